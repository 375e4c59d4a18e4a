// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captioned_panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace rodaluz
{
namespace
{

// The caption starts 8 pixels from the left and has 2 pixels of padding on each side of its text.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

} // namespace

CaptionedPanel::CaptionedPanel(QWidget* parent) : QGroupBox(parent) {}

void CaptionedPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // Half the line height, e.g. 6 for a 13-pixel font, puts the border's top edge through the
    // caption's middle.
    const int borderTop = metrics.height() / 2;
    // Sunken shading gives the etched look; QGroupBox's own drawing is never called.
    qDrawShadeRect(&painter, QRect(0, borderTop, width(), height() - borderTop), palette(), true);
    if (title().isEmpty())
        return;
    // The caption width is the text advance plus 4 pixels; filling it with the window colour hides
    // the border behind the text.
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                        metrics.height());
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

} // namespace rodaluz
