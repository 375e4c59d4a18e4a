// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_letter.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace rodaluz
{
namespace
{

class AnswerRowAccessible : public QAccessibleWidget
{
public:
    explicit AnswerRowAccessible(AnswerLetter* letter)
        : QAccessibleWidget(letter, QAccessible::Button)
    {
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return letter()->rowName();
        return QAccessibleWidget::text(t);
    }
    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }
    // The press runs from the event loop, after the reply has gone back: a right or wrong answer
    // opens a modal message box, and a caller waiting for the reply must not wait on that box.
    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            QMetaObject::invokeMethod(
                letter(), [row = letter()] { emit row->clicked(); }, Qt::QueuedConnection);
    }

private:
    [[nodiscard]] AnswerLetter* letter() const { return static_cast<AnswerLetter*>(widget()); }
};

QAccessibleInterface* answerRowFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(AnswerLetter::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AnswerRowAccessible(static_cast<AnswerLetter*>(object));
    return nullptr;
}

} // namespace

AnswerLetter::AnswerLetter(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void AnswerLetter::setAnswerLabel(QLabel* answer)
{
    answer_ = answer;
}

QString AnswerLetter::rowName() const
{
    return answer_ ? text() + QLatin1Char(' ') + answer_->text() : text();
}

void AnswerLetter::announceNameChange()
{
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void AnswerLetter::installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(answerRowFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void AnswerLetter::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void AnswerLetter::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace rodaluz
