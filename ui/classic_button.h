// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// A push button drawn and worked as on the classic desktop the windows were laid out for: its face
// flat in its own button colour inside a raised bevel, a dotted focus rectangle while it has the
// focus, and pressed from the keyboard by Space, Return or Enter while it has the focus.
#pragma once

#include <QPushButton>

namespace rodaluz
{

class ClassicButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ClassicButton(QWidget* parent = nullptr);

    // Draws the focus rectangle only once the keyboard has moved the focus in the window, for a
    // button that a mouse user never saw focused.
    void setFocusFrameAfterKeyboardOnly(bool afterKeyboardOnly);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool focusFrameAfterKeyboardOnly_ = false;
};

} // namespace rodaluz
