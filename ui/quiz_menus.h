// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz window's menus: "&Arquivo" with the exercise commands and "A&juda". The frame shows
// them in its menu bar while the quiz window is the active child.
#pragma once

#include "quiz_view.h"

#include <QObject>

class QAction;
class QMenu;

namespace rodaluz
{

class QuizMenus : public QObject
{
    Q_OBJECT
public:
    explicit QuizMenus(QObject* parent = nullptr);
    ~QuizMenus() override;

    [[nodiscard]] QList<QMenu*> menus() const { return {MnuArq, MnuAjuda}; }
    [[nodiscard]] QAction* action(QuizMenu item) const;

    QMenu* MnuArq;
    QMenu* mnuExercicio;
    QMenu* MnuAjuda;
    QAction* mnuNovo;
    QAction* MnuAdvertencia;
    QAction* MNuSinalizacao;
    QAction* MnuNotas;
    QAction* MNnusair;
    QAction* MnuHelp;
    QAction* mnuSobre;
};

} // namespace rodaluz
