// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// A dark colour scheme like the ones desktops hand to Qt programs: light text on dark window,
// base and button colours. Tests and screenshots use it to check the windows stay readable when
// the system's default colours are not the classic black on white.
#pragma once

#include <QPalette>

namespace rodaluz::testing
{

inline QPalette darkPalette()
{
    const QColor window(46, 46, 46);
    const QColor base(30, 30, 30);
    const QColor button(58, 58, 58);
    const QColor text(238, 238, 236);
    QPalette dark(button, window);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, button);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::BrightText, Qt::white);
        dark.setColor(group, QPalette::Light, QColor(88, 88, 88));
        dark.setColor(group, QPalette::Midlight, QColor(72, 72, 72));
        dark.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        dark.setColor(group, QPalette::Dark, QColor(24, 24, 24));
        dark.setColor(group, QPalette::Shadow, QColor(10, 10, 10));
        dark.setColor(group, QPalette::Highlight, QColor(53, 132, 228));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::ToolTipBase, QColor(20, 20, 20));
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::Link, QColor(120, 174, 237));
    }
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(146, 146, 146));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(146, 146, 146));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(146, 146, 146));
    return dark;
}

} // namespace rodaluz::testing
