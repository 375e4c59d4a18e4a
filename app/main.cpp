// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caminelmdi.h"
#include "message_service.h"
#include "random_source.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace
{

// Without a display Qt would abort with a core dump and a screen of warnings; say it plainly.
bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    if (platform.startsWith("wayland"))
        return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform.startsWith("xcb"))
        return !qEnvironmentVariableIsEmpty("DISPLAY");
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fputs("rodaluz: needs a graphical display; without one, run it as "
                   "'xvfb-run rodaluz'.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.rodaluz.Rodaluz"));

    rodaluz::MessageBoxService messages;
    rodaluz::ClockSeededRandom random;
    rodaluz::CaminelMDI frame(messages, random);
    QObject::connect(&frame, &rodaluz::CaminelMDI::programEndRequested, &app,
                     [] { QCoreApplication::exit(EXIT_SUCCESS); });
    frame.show();
    return QApplication::exec();
}
