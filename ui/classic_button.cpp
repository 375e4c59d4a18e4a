// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classic_button.h"

#include "enter_key.h"

#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace rodaluz
{
namespace
{

// Inside the two-pixel bevel, with one pixel of face between them.
constexpr int kFocusInset = 4;

} // namespace

ClassicButton::ClassicButton(QWidget* parent) : QPushButton(parent) {}

void ClassicButton::setFocusFrameAfterKeyboardOnly(bool afterKeyboardOnly)
{
    focusFrameAfterKeyboardOnly_ = afterKeyboardOnly;
    // Repaints at once so that the focus frame appears or disappears immediately.
    update();
}

void ClassicButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A checked button is drawn pushed in, the same as one held down.
    const bool pressed = isDown() || isChecked();
    const QBrush face = palette().button();
    qDrawWinButton(&painter, rect(), palette(), pressed, &face);

    const QColor text = palette().color(QPalette::ButtonText);
    painter.setPen(text);
    // The pushed-in face shifts the text one pixel right and down.
    painter.drawText(pressed ? rect().translated(1, 1) : rect(),
                     Qt::AlignCenter | Qt::TextShowMnemonic, this->text());
    // With the flag set, the window also needs WA_KeyboardFocusChange, which Qt sets once the
    // keyboard has moved the focus.
    const bool focusShown = hasFocus() && (!focusFrameAfterKeyboardOnly_ ||
                                           window()->testAttribute(Qt::WA_KeyboardFocusChange));
    if (focusShown) {
        painter.setPen(QPen(text, 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // For a 75 × 23 button this gives a dotted rectangle from (4, 4) to (70, 18); the extra -1
        // allows for drawRect covering one pixel past its width and height.
        painter.drawRect(
            rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }
}

void ClassicButton::keyPressEvent(QKeyEvent* event)
{
    // Return or Enter clicks the button itself; the event is accepted so no parent acts on the key
    // as well. Space is handled by QPushButton.
    if (isPlainEnter(event)) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace rodaluz
