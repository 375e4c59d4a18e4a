#include "message_service.h"

#include <QMessageBox>

namespace rodaluz
{

void MessageBoxService::show(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("CAMINEL"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("AnswerMessage"));
    box.exec();
}

} // namespace rodaluz
