// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes PNG screenshots of the main window in its key states: at start, after an answer, with
// the grade report shown, with the About window open, and with the focus moved by the keyboard;
// and the frame's icon over five ticks.
// Usage: screenshots OUT_DIR [--dark]   (run with QT_QPA_PLATFORM=offscreen, or on a display)
// --dark draws everything under a dark system colour scheme.
#include "aboutform.h"
#include "caminelmdi.h"
#include "dark_palette.h"
#include "message_service.h"
#include "quiz_menus.h"
#include "random_source.h"
#include "sinalizacaoform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>

namespace
{

class SilentMessages : public rodaluz::MessageService
{
public:
    void show(QWidget*, const QString& text) override
    {
        std::printf("message: %s\n", qPrintable(text));
    }
};

void save(QWidget& window, const QDir& dir, const QString& name)
{
    QCoreApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

void clickRow(rodaluz::SinalizacaoForm* quiz, int row)
{
    auto* letter = quiz->findChild<QAbstractButton*>(QStringLiteral("Label2_%1").arg(row));
    QTest::mouseClick(letter, Qt::LeftButton, {}, QPoint(200, 12));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: screenshots OUT_DIR [--dark]\n", stderr);
        return 2;
    }
    if (argc > 2 && QByteArray(argv[2]) == "--dark")
        QApplication::setPalette(rodaluz::testing::darkPalette());
    QDir dir(QString::fromLocal8Bit(argv[1]));
    dir.mkpath(QStringLiteral("."));

    SilentMessages messages;
    rodaluz::ClockSeededRandom random;
    rodaluz::CaminelMDI frame(messages, random);
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame))
        return 1;
    for (int i = 0; i < 4; ++i)
        frame.Carro_Anda();
    save(frame, dir, QStringLiteral("1-start"));

    rodaluz::SinalizacaoForm* quiz = frame.quiz();
    clickRow(quiz, rodaluz::rightRow(quiz->engine().state()));
    save(frame, dir, QStringLiteral("2-after-answer"));

    quiz->menus().warningSigns()->trigger();
    clickRow(quiz, (rodaluz::rightRow(quiz->engine().state()) + 1) % 4);
    quiz->menus().grade()->trigger();
    save(frame, dir, QStringLiteral("3-report"));

    quiz->menus().about()->trigger();
    save(frame, dir, QStringLiteral("4-about"));

    // Last, as the focus shows from then on: the report's "x", then row B, once the keyboard has
    // moved the focus.
    frame.MnuSair_Click();
    frame.activateWindow();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    save(frame, dir, QStringLiteral("5-keyboard-focus-report"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    save(frame, dir, QStringLiteral("6-keyboard-focus-row"));

    // The frame's icon at start and after each of the next four ticks.
    for (int tick = 0; tick <= 4; ++tick) {
        if (tick > 0)
            frame.intercalar();
        const QString path = dir.filePath(QStringLiteral("icon-%1.png").arg(tick));
        frame.windowIcon().pixmap(32).save(path);
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
