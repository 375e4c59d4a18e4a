// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows are laid out for the classic "MS Sans Serif" face at fixed point sizes. Liberation
// Sans, embedded in the program as "Rodaluz Sans" (cut down to the Latin-1 characters by
// tools/subset-fonts.py), stands in for it everywhere, so the layout (where answer texts wrap, for
// instance) is the same on every machine whatever fonts it has.
#pragma once

class QWidget;

namespace rodaluz
{

void mapClassicFonts();
// A form's font sizes are whole points. Where the layout needs a fraction, such as 13.5, the form
// gives the widget a dynamic property "pointSizeF" beside its font; this applies every such size
// among the form's children.
void applyFractionalPointSizes(QWidget* form);

} // namespace rodaluz
