// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a windowed program on the current X display and reports, on one line:
//   startup_ms  time from starting the process until its top-level window named NAME is mapped
//   rss_kb      resident memory 2 s after the start
//   cpu_pct     CPU used over the next SECONDS s, as a percentage of one core (all threads)
//   wakeups     times per second, over the same SECONDS s, that a thread went to sleep and was
//               woken again (voluntary context switches, all threads)
// Usage: window-probe NAME SECONDS PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

using Clock = std::chrono::steady_clock;

bool hasName(Display* display, Window window, const char* wanted)
{
    char* name = nullptr;
    const bool match = XFetchName(display, window, &name) && name && std::strcmp(name, wanted) == 0;
    if (name)
        XFree(name);
    return match;
}

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

struct Usage {
    unsigned long long cpuNs = 0;
    unsigned long long wakeups = 0;
};

unsigned long long voluntarySwitches(const std::string& statusPath)
{
    std::ifstream status(statusPath);
    std::string key;
    while (status >> key) {
        if (key == "voluntary_ctxt_switches:") {
            unsigned long long count = 0;
            status >> count;
            return count;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// Summed over the process's threads.
Usage usage(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    Usage total;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            const std::string task = tasks + "/" + entry->d_name;
            std::ifstream schedstat(task + "/schedstat");
            unsigned long long ns = 0;
            if (schedstat >> ns)
                total.cpuNs += ns;
            total.wakeups += voluntarySwitches(task + "/status");
        }
        closedir(dir);
    }
    return total;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fputs("usage: window-probe NAME SECONDS PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    const char* name = argv[1];
    const int seconds = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("window-probe: no X display\n", stderr);
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        std::perror("window-probe: exec");
        _exit(127);
    }

    double startupMs = -1;
    while (startupMs < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && hasName(display, event.xmap.window, name))
            startupMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    std::this_thread::sleep_until(start + std::chrono::seconds(2));
    const long rss = residentKb(pid);
    const Usage before = usage(pid);
    const auto from = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const Usage after = usage(pid);
    const double elapsedNs = std::chrono::duration<double, std::nano>(Clock::now() - from).count();
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);

    std::printf("%.1f %ld %.3f %.2f\n", startupMs, rss,
                100.0 * double(after.cpuNs - before.cpuNs) / elapsedNs,
                1e9 * double(after.wakeups - before.wakeups) / elapsedNs);
    return 0;
}
