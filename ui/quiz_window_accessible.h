// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology meets of the quiz window. Its elements are met in the window's order,
// leaving out the ones a reader must not meet on their own: the answer texts, which their rows
// already name, and whatever is hidden, such as the quiz while the grade report covers it.
#pragma once

#include <QAccessibleWidget>

namespace rodaluz
{

class QuizWindowAccessible : public QAccessibleWidget
{
public:
    explicit QuizWindowAccessible(QWidget* window);

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;

    // Makes the quiz window's class use this interface; call before the window is first met.
    static void install();

private:
    [[nodiscard]] QList<QWidget*> presented() const;
};

} // namespace rodaluz
