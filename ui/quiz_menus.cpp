// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_menus.h"

#include <QAction>
#include <QMenu>

namespace rodaluz
{
namespace
{

// Sets the action's object name; the default empty key sequence means no shortcut.
QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                 const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

// The top menus are owned by the window, and the category submenu by the file menu, so all three
// go with the window.
QuizMenus::QuizMenus(QWidget* window)
    : fileMenu_(new QMenu(QStringLiteral("&Arquivo"), window)),
      categoryMenu_(new QMenu(QStringLiteral("&Exercícios com..."), fileMenu_)),
      helpMenu_(new QMenu(QStringLiteral("A&juda"), window))
{
    fileMenu_->setObjectName(QStringLiteral("MnuArq"));
    categoryMenu_->setObjectName(QStringLiteral("mnuExercício"));
    helpMenu_->setObjectName(QStringLiteral("MnuAjuda"));

    // "&Arquivo" holds "&Novo Exercício", the category submenu, "Sua &Nota" and "&Sair", with
    // separators between; "A&juda" holds "Como &Jogar" and "&Sobre".
    newExercise_ = addItem(fileMenu_, QStringLiteral("mnuNovo"), QStringLiteral("&Novo Exercício"));
    fileMenu_->addMenu(categoryMenu_);
    warningSigns_ =
        addItem(categoryMenu_, QStringLiteral("MnuAdvertência"),
                QStringLiteral("Placas de &Advertência"), QKeySequence(Qt::CTRL | Qt::Key_B));
    regulationSigns_ =
        addItem(categoryMenu_, QStringLiteral("MNuSinalização"),
                QStringLiteral("Placa de &Sinalização"), QKeySequence(Qt::CTRL | Qt::Key_S));
    // The separator actions are named as well; addSeparator returns the QAction it inserts.
    fileMenu_->addSeparator()->setObjectName(QStringLiteral("space_0"));
    grade_ = addItem(fileMenu_, QStringLiteral("MnuNotas"), QStringLiteral("Sua &Nota"),
                     QKeySequence(Qt::CTRL | Qt::Key_G));
    // "Sua &Nota" starts disabled; its Ctrl+G shortcut does not fire while the action is disabled.
    grade_->setEnabled(false);
    fileMenu_->addSeparator()->setObjectName(QStringLiteral("Mnuespaço"));
    quit_ = addItem(fileMenu_, QStringLiteral("MNnusair"), QStringLiteral("&Sair"),
                    QKeySequence(Qt::CTRL | Qt::Key_Q));

    howToPlay_ = addItem(helpMenu_, QStringLiteral("MnuHelp"), QStringLiteral("Como &Jogar"));
    helpMenu_->addSeparator()->setObjectName(QStringLiteral("Mnuspace_2"));
    about_ = addItem(helpMenu_, QStringLiteral("mnuSobre"), QStringLiteral("&Sobre"));
}

// Only these three items can be looked up; a QuizMenu value outside the three cases, such as one
// cast from an integer, gives nullptr.
QAction* QuizMenus::action(QuizMenu item) const
{
    switch (item) {
    case QuizMenu::Notas:
        return grade_;
    case QuizMenu::Advertencia:
        return warningSigns_;
    case QuizMenu::Sinalizacao:
        return regulationSigns_;
    }
    return nullptr;
}

} // namespace rodaluz
