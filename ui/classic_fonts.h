// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows are laid out for the classic "MS Sans Serif" face at fixed point sizes. Liberation
// Sans, embedded in the program, stands in for it everywhere, so the layout (where answer texts
// wrap, for instance) is the same on every machine whatever fonts it has.
#pragma once

class QWidget;

namespace rodaluz
{

void mapClassicFonts();
// Point sizes with a fraction, such as 13.5, which Designer forms cannot hold.
void setPointSize(QWidget* widget, double points);

} // namespace rodaluz
