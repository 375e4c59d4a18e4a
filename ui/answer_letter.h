// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The letter of an answer row, "( A )" to "( D )", and the button that answers with it. It lies
// over the whole row, answer text included, so a click anywhere in the row is a click on the
// letter. It is drawn as a plain label: only its letter, on the window's ground, with no face and
// no pressed look, and a focus frame once the keyboard has moved the focus.
//
// Unlike the layout's labels, it takes the focus and answers to Space and Return, so the quiz can
// be played from the keyboard. Assistive technology meets it as one button, named by its letter
// and answer text.
#pragma once

#include <QAbstractButton>
#include <QPointer>

class QLabel;

namespace rodaluz
{

class AnswerLetter : public QAbstractButton
{
    Q_OBJECT
public:
    explicit AnswerLetter(QWidget* parent = nullptr);

    // The label beside the letter that shows this row's answer text. The row takes over its name
    // and its place: the row's click area grows to cover it.
    void setAnswerLabel(QLabel* answer);
    [[nodiscard]] const QLabel* answerLabel() const;
    // Call once the answer text has changed.
    void answerChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QLabel> answer_;
};

} // namespace rodaluz
