// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Looks at the running program from outside, as its user sees it, on the X display in $DISPLAY:
// waits until the program's main window is mapped and the quiz window's sign is drawn in it,
// saves a screenshot of the window, then asks it to close as a window manager does
// (WM_DELETE_WINDOW). Exits 0 when all of that happened, 1 with a message otherwise.
// Usage: window-check SCREENSHOT.png TIMEOUT_SECONDS [PROGRAM_PID]
// With PROGRAM_PID it gives up as soon as that process has ended.
// Qt before Xlib, whose macros (Status, None, ...) would clash with Qt names.
#include <QColor>
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

// The frame's client area below its menu bar, and the sign's box in it: the quiz window sits at
// the client area's top left, the road scene at (376, 72) in the quiz window and the sign at
// (72, 40) in the road scene (ui/caminelmdi.cpp, ui/sinalizacaoform.ui).
constexpr int kClientHeight = 323;
constexpr int kSignX = 376 + 72;
constexpr int kSignY = 72 + 40;
constexpr int kSignSide = 49;
// Inside the box only the sign is coloured: the scene around it is white and its post black.
constexpr double kColouredShare = 0.10;

struct Box {
    int x, y, width, height;
};

bool isProgramWindow(Display* display, Window window)
{
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return false;
    const bool match = hint.res_name && std::strcmp(hint.res_name, "rodaluz") == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
    if (!match)
        return false;
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) &&
           attributes.map_state == IsViewable && attributes.height > kClientHeight;
}

std::optional<Window> findProgramWindow(Display* display)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::optional<Window> found;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i)
            if (isProgramWindow(display, children[i]))
                found = children[i];
        XFree(children);
    }
    return found;
}

QImage grab(Display* display, Window window)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    XImage* shot = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                             static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!shot)
        return {};
    QImage image(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
            image.setPixel(x, y, static_cast<QRgb>(XGetPixel(shot, x, y) & 0xffffffUL));
    XDestroyImage(shot);
    return image;
}

double colouredShare(const QImage& image, const Box& box)
{
    int coloured = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int high = std::max({pixel.red(), pixel.green(), pixel.blue()});
            const int low = std::min({pixel.red(), pixel.green(), pixel.blue()});
            if (high - low >= 96)
                ++coloured;
        }
    return static_cast<double>(coloured) / (box.width * box.height);
}

void askToClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// A process that has ended is gone or, until its parent collects it, a zombie: state "Z", the
// field after the parenthesised command name in /proc/PID/stat.
bool hasEnded(const char* pid)
{
    std::ifstream file(std::string("/proc/") + pid + "/stat");
    std::string stat;
    std::getline(file, stat);
    const auto nameEnd = stat.rfind(')');
    return nameEnd == std::string::npos || stat.compare(nameEnd + 1, 2, " Z") == 0;
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "window-check: %s\n", message.c_str());
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        return fail("usage: window-check SCREENSHOT.png TIMEOUT_SECONDS [PROGRAM_PID]");
    const auto timeout = std::chrono::seconds(std::atoi(argv[2]));
    const char* pid = argc > 3 ? argv[3] : nullptr;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return fail("cannot open the display");

    const auto deadline = Clock::now() + timeout;
    std::optional<Window> window;
    while (!(window = findProgramWindow(display)) && Clock::now() < deadline) {
        if (pid && hasEnded(pid))
            return fail("the program ended before its window was mapped");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!window)
        return fail("no rodaluz window was mapped");

    QImage shot;
    double share = 0;
    Box sign{};
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        shot = grab(display, *window);
        const int menuBarHeight = shot.height() - kClientHeight;
        sign = {kSignX, menuBarHeight + kSignY, kSignSide, kSignSide};
        share = shot.isNull() ? 0 : colouredShare(shot, sign);
    } while (share < kColouredShare && Clock::now() < deadline);
    if (!shot.isNull() && !shot.save(QString::fromLocal8Bit(argv[1])))
        return fail(std::string("cannot write ") + argv[1]);
    std::printf("window-check: window %dx%d mapped; sign box at (%d, %d) is %.0f %% coloured\n",
                shot.width(), shot.height(), sign.x, sign.y, share * 100);
    if (share < kColouredShare)
        return fail("no sign picture was drawn in the quiz window");

    askToClose(display, *window);
    XCloseDisplay(display);
    return EXIT_SUCCESS;
}
