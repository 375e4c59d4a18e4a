// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caminelmdi.h"
#include "message_service.h"
#include "platform_guard.h"
#include "random_source.h"
#include "toolkit_translations.h"

#include <QApplication>

#include <cstdlib>
#include <optional>

int main(int argc, char* argv[])
{
    // Built before QApplication so that the display opening in its constructor is watched; reset
    // right after, which restores standard error and passes on whatever was held back during the
    // start.
    std::optional<rodaluz::PlatformGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    QGuiApplication::setDesktopFileName(QStringLiteral(RODALUZ_APP_ID));
    rodaluz::installToolkitTranslations(app);

    rodaluz::MessageBoxService messages;
    rodaluz::ClockSeededRandom random;
    rodaluz::CaminelMDI frame(messages, random);
    // The frame's end request leaves the event loop with success status, which exec() then
    // returns.
    QObject::connect(&frame, &rodaluz::CaminelMDI::programEndRequested, &app,
                     [] { QCoreApplication::exit(EXIT_SUCCESS); });
    frame.show();
    return QApplication::exec();
}
