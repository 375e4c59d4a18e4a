// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_service.h"

#include <QMessageBox>
#include <QPushButton>

namespace rodaluz
{

void MessageBoxService::show(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("CAMINEL"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("AnswerMessage"));
    // Some styles put an icon on standard buttons; this box's "OK" has none.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

} // namespace rodaluz
