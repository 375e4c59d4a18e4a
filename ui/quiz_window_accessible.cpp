// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_window_accessible.h"

#include "answer_letter.h"
#include "sinalizacaoform.h"

#include <QLabel>

namespace rodaluz
{
namespace
{

// Gives the quiz window's class this interface; returning null for any other object leaves it to
// the other installed factories or the default interface.
QAccessibleInterface* quizWindowFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(SinalizacaoForm::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new QuizWindowAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

QuizWindowAccessible::QuizWindowAccessible(QWidget* window) : QAccessibleWidget(window) {}

QList<QWidget*> QuizWindowAccessible::presented() const
{
    QList<QWidget*> elements;
    // Answer labels that some row names through its answerLabel are gathered here and dropped
    // after the loop, because a label may come before its row in the children's order.
    QList<const QLabel*> namedByRows;
    for (QObject* child : widget()->children()) {
        auto* element = qobject_cast<QWidget*>(child);
        // Hidden children drop out, so the quiz elements vanish while the report covers them.
        if (!element || element->isWindow() || element->isHidden())
            continue;
        if (auto* row = qobject_cast<AnswerLetter*>(element))
            namedByRows.append(row->answerLabel());
        elements.append(element);
    }
    elements.removeIf([&](QWidget* element) {
        return namedByRows.contains(qobject_cast<const QLabel*>(element));
    });
    return elements;
}

int QuizWindowAccessible::childCount() const
{
    return static_cast<int>(presented().size());
}

// Each call rebuilds the list, so indices always match the current childCount and visibility.
QAccessibleInterface* QuizWindowAccessible::child(int index) const
{
    const QList<QWidget*> elements = presented();
    if (index < 0 || index >= elements.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(elements.at(index));
}

int QuizWindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return static_cast<int>(presented().indexOf(static_cast<QWidget*>(child->object())));
}

void QuizWindowAccessible::install()
{
    // The static initialiser runs once, so constructing several quiz windows installs the factory
    // only once.
    static const bool installed = [] {
        QAccessible::installFactory(quizWindowFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace rodaluz
