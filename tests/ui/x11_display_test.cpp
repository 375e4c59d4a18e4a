// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs on an X server (on_xvfb.sh) and looks at the program's window through an X connection of
// its own, as the desktop sees it.

#include "window_test_support.h"

#include <QDeadlineTimer>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>

using rodaluz::testing::Program;

class X11DisplayTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachIconChangeReachesTheDisplayAtOnce();

private:
    [[nodiscard]] QByteArray windowIcon(xcb_window_t window) const;

    xcb_connection_t* display_ = nullptr;
    xcb_atom_t iconAtom_ = XCB_ATOM_NONE;
};

void X11DisplayTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    display_ = xcb_connect(nullptr, nullptr);
    QVERIFY(display_ && !xcb_connection_has_error(display_));
    const char name[] = "_NET_WM_ICON";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        display_, xcb_intern_atom(display_, 0, sizeof name - 1, name), nullptr);
    QVERIFY(atom);
    iconAtom_ = atom->atom;
    std::free(atom);
}

void X11DisplayTest::cleanupTestCase()
{
    if (display_)
        xcb_disconnect(display_);
}

QByteArray X11DisplayTest::windowIcon(xcb_window_t window) const
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        display_, xcb_get_property(display_, 0, window, iconAtom_, XCB_ATOM_CARDINAL, 0, 1 << 20),
        nullptr);
    if (!reply)
        return {};
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

// The toolkit sends a new icon along with the window's next drawing; the car's 200 ms moves made
// that up to 200 ms late, and a minimised window drew nothing, so its changes came in bursts.
void X11DisplayTest::eachIconChangeReachesTheDisplayAtOnce()
{
    Program program;
    program.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.frame.get()));
    const auto window = static_cast<xcb_window_t>(program.frame->winId());
    QTRY_VERIFY(!windowIcon(window).isEmpty());

    // The first tick shows the green light the frame starts with; every tick after it changes the
    // light.
    program.frame->intercalar();
    for (int tick = 1; tick <= 3; ++tick) {
        const QByteArray before = windowIcon(window);
        program.frame->intercalar();
        // From here on the program handles no event and draws nothing.
        QDeadlineTimer deadline(1000);
        QByteArray shown = windowIcon(window);
        while (shown == before && !deadline.hasExpired()) {
            QThread::msleep(5);
            shown = windowIcon(window);
        }
        QVERIFY2(shown != before,
                 qPrintable(QStringLiteral("tick %1 did not reach the display").arg(tick)));
    }
}

QTEST_MAIN(X11DisplayTest)
#include "x11_display_test.moc"
