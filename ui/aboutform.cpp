// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutform.h"

#include "classic_fonts.h"
#include "pictures.h"
#include "ui_aboutform.h"

#include <QCloseEvent>

namespace rodaluz
{

AboutForm::AboutForm(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::AboutForm>())
{
    mapClassicFonts();
    ui_->setupUi(this);
    setFixedSize(size());
    ui_->Image1->setPictureSource(pictures::picturePath(QStringLiteral("banner")));
    connect(ui_->CmdSair, &QPushButton::clicked, this, &AboutForm::CmdSair_Click);
}

AboutForm::~AboutForm() = default;

void AboutForm::focusOk()
{
    ui_->CmdSair->setFocus(Qt::OtherFocusReason);
}

void AboutForm::CmdSair_Click()
{
    emit switchQuizOn();
    // Closing the sub-window that holds this form unloads the form as well.
    (parentWidget() ? parentWidget() : this)->close();
}

void AboutForm::closeEvent(QCloseEvent* event)
{
    emit switchQuizOn();
    event->accept();
}

} // namespace rodaluz
