// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_menus.h"

#include <QAction>
#include <QMenu>

namespace rodaluz
{
namespace
{

QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                 const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

// The menus have no parent widget until the frame puts them in its menu bar, so they are
// deleted here.
QuizMenus::QuizMenus(QObject* parent)
    : QObject(parent), MnuArq(new QMenu(QStringLiteral("&Arquivo"))),
      mnuExercicio(new QMenu(QStringLiteral("&Exercícios com..."), MnuArq)),
      MnuAjuda(new QMenu(QStringLiteral("A&juda")))
{
    MnuArq->setObjectName(QStringLiteral("MnuArq"));
    mnuExercicio->setObjectName(QStringLiteral("mnuExercício"));
    MnuAjuda->setObjectName(QStringLiteral("MnuAjuda"));

    mnuNovo = addItem(MnuArq, QStringLiteral("mnuNovo"), QStringLiteral("&Novo Exercício"));
    MnuArq->addMenu(mnuExercicio);
    MnuAdvertencia =
        addItem(mnuExercicio, QStringLiteral("MnuAdvertência"),
                QStringLiteral("Placas de &Advertência"), QKeySequence(Qt::CTRL | Qt::Key_B));
    MNuSinalizacao =
        addItem(mnuExercicio, QStringLiteral("MNuSinalização"),
                QStringLiteral("Placa de &Sinalização"), QKeySequence(Qt::CTRL | Qt::Key_S));
    MnuArq->addSeparator()->setObjectName(QStringLiteral("space_0"));
    MnuNotas = addItem(MnuArq, QStringLiteral("MnuNotas"), QStringLiteral("Sua &Nota"),
                       QKeySequence(Qt::CTRL | Qt::Key_G));
    MnuNotas->setEnabled(false);
    MnuArq->addSeparator()->setObjectName(QStringLiteral("Mnuespaço"));
    MNnusair = addItem(MnuArq, QStringLiteral("MNnusair"), QStringLiteral("&Sair"),
                       QKeySequence(Qt::CTRL | Qt::Key_Q));

    MnuHelp = addItem(MnuAjuda, QStringLiteral("MnuHelp"), QStringLiteral("Como &Jogar"));
    MnuAjuda->addSeparator()->setObjectName(QStringLiteral("Mnuspace_2"));
    mnuSobre = addItem(MnuAjuda, QStringLiteral("mnuSobre"), QStringLiteral("&Sobre"));
}

QuizMenus::~QuizMenus()
{
    delete MnuArq;
    delete MnuAjuda;
}

QAction* QuizMenus::action(QuizMenu item) const
{
    switch (item) {
    case QuizMenu::Notas:
        return MnuNotas;
    case QuizMenu::Advertencia:
        return MnuAdvertencia;
    case QuizMenu::Sinalizacao:
        return MNuSinalizacao;
    }
    return nullptr;
}

} // namespace rodaluz
