// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared helpers for the window tests: a message service that records instead of showing boxes,
// and a frame built the way the program builds it.
#pragma once

#include "caminelmdi.h"
#include "message_service.h"
#include "quiz_menus.h"
#include "random_source.h"
#include "sign_catalogue.h"
#include "sinalizacaoform.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace rodaluz::testing
{

class RecordingMessages : public MessageService
{
public:
    QStringList shown;
    void show(QWidget*, const QString& text) override { shown.append(text); }
};

struct Program {
    RecordingMessages messages;
    ClockSeededRandom random;
    std::unique_ptr<CaminelMDI> frame;

    explicit Program(ClockSeededRandom source = ClockSeededRandom())
        : random(std::move(source)), frame(std::make_unique<CaminelMDI>(messages, random))
    {
    }

    [[nodiscard]] SinalizacaoForm* quiz() const { return frame->quiz(); }
    [[nodiscard]] const QuizMenus& menus() const { return quiz()->menus(); }
    [[nodiscard]] const QuizState& state() const { return quiz()->engine().state(); }
    [[nodiscard]] int rightRow() const { return state().LetraCerta[2] - 'A'; }
    [[nodiscard]] int wrongRow() const { return (rightRow() + 1) % 4; }

    template <typename T = QWidget> [[nodiscard]] T* element(const QString& name) const
    {
        return quiz()->findChild<T*>(name);
    }
    [[nodiscard]] QLabel* letter(int row) const
    {
        return element<QLabel>(QStringLiteral("Label2_%1").arg(row));
    }
    [[nodiscard]] QLabel* answer(int row) const
    {
        return element<QLabel>(QStringLiteral("Label1_%1").arg(row));
    }
    [[nodiscard]] QStringList answers() const
    {
        QStringList texts;
        for (int row = 0; row < 4; ++row)
            texts.append(answer(row)->text());
        return texts;
    }
    [[nodiscard]] QStringList menuBarTitles() const
    {
        QStringList titles;
        for (QAction* action : frame->menuBar()->actions())
            titles.append(action->text());
        return titles;
    }
    // Clicks the quiz window at `pos` (quiz window coordinates), on whatever element lies in front
    // there, as a mouse would.
    void clickQuizAt(QPoint pos) const
    {
        QWidget* target = quiz()->childAt(pos);
        if (!target)
            target = quiz();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(quiz(), pos));
    }
    // The middle of the red answer text of `row`, and a point on its letter.
    [[nodiscard]] QPoint answerTextPoint(int row) const { return answer(row)->geometry().center(); }
    [[nodiscard]] QPoint letterPoint(int row) const
    {
        return letter(row)->geometry().topLeft() + QPoint(20, 12);
    }
    bool show() const
    {
        frame->show();
        frame->activateWindow();
        return QTest::qWaitForWindowActive(frame.get());
    }
};

// The name of a top-level window still visible once the program is gone, or an empty text.
inline QString strayWindow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                             : w->objectName();
    return {};
}

inline QString signName(int index)
{
    const std::string_view name = SignCatalogue::name(index);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace rodaluz::testing
