// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_letter.h"

#include "enter_key.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace rodaluz
{

AnswerLetter::AnswerLetter(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Drawn as a label on the window's ground, not as a button face.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
}

void AnswerLetter::setAnswerLabel(QLabel* answer)
{
    answer_ = answer;
    // The answer text reaches a little below the letter's label; the row answers a click there too.
    if (answer && answer->parentWidget() == parentWidget())
        setGeometry(geometry().united(answer->geometry()));
    answerChanged();
}

const QLabel* AnswerLetter::answerLabel() const
{
    return answer_;
}

void AnswerLetter::answerChanged()
{
    setAccessibleName(answer_ ? text() + QLatin1Char(' ') + answer_->text() : text());
}

void AnswerLetter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignTop, option.palette,
                          isEnabled(), text(), foregroundRole());
    // Only a learner who moves the focus with the keyboard needs to see where it is; with the
    // mouse the row looks as laid out.
    if (hasFocus() && (option.state & QStyle::State_KeyboardFocusChange)) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().color(backgroundRole());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void AnswerLetter::keyPressEvent(QKeyEvent* event)
{
    // The arrows move the focus between the rows as Tab does, and show it as Tab does.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
    if (isPlainEnter(event)) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace rodaluz
