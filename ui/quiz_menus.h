// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz window's menus: "&Arquivo" with the exercise commands and "A&juda". The quiz window
// owns them; the frame shows them in its menu bar while the quiz window is the active child.
#pragma once

#include "quiz_view.h"

#include <QList>

class QAction;
class QMenu;
class QWidget;

namespace rodaluz
{

class QuizMenus
{
public:
    // Creates the menus as children of `window`, which deletes them with itself.
    explicit QuizMenus(QWidget* window);

    [[nodiscard]] QList<QMenu*> menus() const { return {fileMenu_, helpMenu_}; }
    [[nodiscard]] QAction* action(QuizMenu item) const;

    [[nodiscard]] QMenu* fileMenu() const { return fileMenu_; }
    [[nodiscard]] QMenu* categoryMenu() const { return categoryMenu_; }
    [[nodiscard]] QMenu* helpMenu() const { return helpMenu_; }
    [[nodiscard]] QAction* newExercise() const { return newExercise_; }
    [[nodiscard]] QAction* warningSigns() const { return warningSigns_; }
    [[nodiscard]] QAction* regulationSigns() const { return regulationSigns_; }
    [[nodiscard]] QAction* grade() const { return grade_; }
    [[nodiscard]] QAction* quit() const { return quit_; }
    [[nodiscard]] QAction* howToPlay() const { return howToPlay_; }
    [[nodiscard]] QAction* about() const { return about_; }

private:
    QMenu* fileMenu_;
    QMenu* categoryMenu_;
    QMenu* helpMenu_;
    QAction* newExercise_;
    QAction* warningSigns_;
    QAction* regulationSigns_;
    QAction* grade_;
    QAction* quit_;
    QAction* howToPlay_;
    QAction* about_;
};

} // namespace rodaluz
