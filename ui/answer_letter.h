// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The letter of an answer row, "( A )" to "( D )". It lies over the whole row, answer text
// included, so a click anywhere in the row is a click on the letter. Assistive technology sees the
// row as one button named by its letter and answer text.
#pragma once

#include <QLabel>
#include <QPointer>

namespace rodaluz
{

class AnswerLetter : public QLabel
{
    Q_OBJECT
public:
    explicit AnswerLetter(QWidget* parent = nullptr);

    // The label holding this row's answer text, read for the row's accessible name.
    void setAnswerLabel(QLabel* answer);
    [[nodiscard]] QString rowName() const;
    // Tells assistive technology that the row's name changed.
    void announceNameChange();

    static void installAccessibility();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<QLabel> answer_;
    bool pressed_ = false;
};

} // namespace rodaluz
