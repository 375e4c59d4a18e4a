// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_guard.h"

#include <QStringList>

#include <cstdlib>

#include <unistd.h>

namespace rodaluz
{

PlatformGuard* PlatformGuard::installed_ = nullptr;

// The toolkit's own messages come through handle(). Standard error is captured as well only for
// what the C display libraries print straight to it.
PlatformGuard::PlatformGuard()
    : toolkitHandler_(qInstallMessageHandler(&PlatformGuard::handle)),
      standardError_(dup(STDERR_FILENO)), held_(std::tmpfile())
{
    installed_ = this;
    if (held_ && standardError_ >= 0)
        dup2(fileno(held_), STDERR_FILENO);
}

PlatformGuard::~PlatformGuard()
{
    qInstallMessageHandler(toolkitHandler_);
    installed_ = nullptr;
    dup2(standardError_, STDERR_FILENO);
    close(standardError_);
    if (!held_)
        return;
    std::rewind(held_);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, held_)) > 0;)
        std::fwrite(buffer, 1, n, stderr);
    std::fclose(held_);
}

QString PlatformGuard::failureLine()
{
    QStringList displays;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        displays.append(QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY"));
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        displays.append(QStringLiteral("WAYLAND_DISPLAY=") +
                        qEnvironmentVariable("WAYLAND_DISPLAY"));
    else if (qgetenv("QT_QPA_PLATFORM").contains("wayland"))
        displays.append(QStringLiteral("the Wayland display wayland-0"));

    const QString advice = QStringLiteral("; without one, run it as 'xvfb-run rodaluz'.");
    if (displays.isEmpty())
        return QStringLiteral("rodaluz: needs a graphical display, and DISPLAY and "
                              "WAYLAND_DISPLAY name none") +
               advice;
    return QStringLiteral("rodaluz: cannot open the graphical display %1")
               .arg(displays.join(QStringLiteral(" or "))) +
           advice;
}

// Other messages go to the toolkit's handler, which writes them to the held standard error in
// order with the display libraries' lines. Only the platform's start can be fatal while the guard
// is installed.
void PlatformGuard::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        installed_->toolkitHandler_(type, context, text);
        return;
    }
    dup2(installed_->standardError_, STDERR_FILENO);
    std::fprintf(stderr, "%s\n", qPrintable(failureLine()));
    std::_Exit(EXIT_FAILURE);
}

} // namespace rodaluz
