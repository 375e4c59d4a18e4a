// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches the toolkit while it opens the display. The toolkit picks the platform itself (its own
// fallback list included); when none of them can open a display it would abort with a core dump
// and a screen of advice about reinstalling. This guard turns exactly that failure into one plain
// line and exit status 1. Meanwhile it holds back what the toolkit and the display libraries
// write, and on a start that succeeded passes it on as it was.
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace rodaluz
{

class PlatformGuard
{
public:
    // From here until the guard is destroyed, the program's standard error is held back.
    PlatformGuard();
    // The display is open: passes on what was held back.
    ~PlatformGuard();
    PlatformGuard(const PlatformGuard&) = delete;
    PlatformGuard& operator=(const PlatformGuard&) = delete;

    // The line printed when no display could be opened, naming the displays the environment
    // points at.
    [[nodiscard]] static QString failureLine();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    // A message handler is a plain function; it finds the guard here.
    static PlatformGuard* installed_;
    QtMessageHandler toolkitHandler_;
    int standardError_;
    std::FILE* held_;
};

} // namespace rodaluz
