// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_guard.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <unistd.h>

namespace rodaluz
{

namespace
{

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage>& heldMessages()
{
    static std::vector<HeldMessage> messages;
    return messages;
}

// Where the failure line goes while standard error is being captured.
int failureOutput = STDERR_FILENO;

bool platformAsks(const char* name)
{
    return qgetenv("QT_QPA_PLATFORM").contains(name);
}

} // namespace

PlatformGuard::PlatformGuard() : previous_(qInstallMessageHandler(&PlatformGuard::handle))
{
    // The display libraries write some complaints straight to standard error.
    std::fflush(stderr);
    captured_ = std::tmpfile();
    savedStderr_ = captured_ ? dup(STDERR_FILENO) : -1;
    if (savedStderr_ >= 0 && dup2(fileno(captured_), STDERR_FILENO) >= 0)
        failureOutput = savedStderr_;
}

PlatformGuard::~PlatformGuard()
{
    release();
}

void PlatformGuard::release()
{
    if (released_)
        return;
    released_ = true;
    if (failureOutput == savedStderr_) {
        std::fflush(stderr);
        dup2(savedStderr_, STDERR_FILENO);
        failureOutput = STDERR_FILENO;
        std::rewind(captured_);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, captured_)) > 0;)
            std::fwrite(buffer, 1, n, stderr);
    }
    if (savedStderr_ >= 0)
        close(savedStderr_);
    if (captured_)
        std::fclose(captured_);
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : std::exchange(heldMessages(), {})) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isNull() ? nullptr
                                                                   : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

QString PlatformGuard::failureLine()
{
    QStringList displays;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        displays.append(QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY"));
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        displays.append(QStringLiteral("WAYLAND_DISPLAY=") +
                        qEnvironmentVariable("WAYLAND_DISPLAY"));
    else if (platformAsks("wayland"))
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

void PlatformGuard::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Only the platform's start can be fatal while the guard is installed.
        const QByteArray line = failureLine().toLocal8Bit() + '\n';
        if (write(failureOutput, line.constData(), static_cast<std::size_t>(line.size())) < 0)
            std::_Exit(EXIT_FAILURE);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages().push_back({type, QByteArray(context.category), text});
}

} // namespace rodaluz
