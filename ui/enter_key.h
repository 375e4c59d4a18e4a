// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Return or Enter with no modifier but the keypad's: our buttons take it as Space, the way the
// learner presses "OK" in a dialog.
#pragma once

#include <QKeyEvent>

namespace rodaluz
{

[[nodiscard]] inline bool isPlainEnter(const QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    return enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace rodaluz
