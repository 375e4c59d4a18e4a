// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's pictures when its window moves to a screen with another device pixel ratio, as on
// a desktop with a laptop panel scaled to 200 % beside a monitor at 100 %. The test runs on two
// offscreen screens side by side, the second at twice the pixel ratio of the first.
#include "picture_box.h"
#include "pictures.h"
#include "window_test_support.h"

#include <QScreen>
#include <QTemporaryFile>

using rodaluz::testing::Program;

class PixelRatioTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void picturesAreRedrawnForTheScreenTheWindowMovesTo();

private:
    std::unique_ptr<Program> program;
};

void PixelRatioTest::cleanup()
{
    program.reset();
}

void PixelRatioTest::picturesAreRedrawnForTheScreenTheWindowMovesTo()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens.at(1)->devicePixelRatio(), 2 * screens.at(0)->devicePixelRatio());
    program = std::make_unique<Program>();
    QVERIFY(program->show());
    QCOMPARE(program->frame->screen(), screens.at(0));

    const QString sign = rodaluz::pictures::signPath(static_cast<int>(program->state().Questao));
    const QList<std::pair<QString, QString>> pictures = {
        {QStringLiteral("Image_Question"), sign},
        {QStringLiteral("PictCarro"), rodaluz::pictures::picturePath(QStringLiteral("car"))},
    };
    for (QScreen* screen : {screens.at(1), screens.at(0)}) {
        program->frame->move(screen->geometry().topLeft());
        QTRY_COMPARE(program->frame->screen(), screen);
        const qreal ratio = screen->devicePixelRatio();
        for (const auto& [name, path] : pictures) {
            auto* box = program->element<rodaluz::PictureBox>(name);
            QTRY_COMPARE(box->picture().devicePixelRatio(), ratio);
            QCOMPARE(box->picture().toImage(), rodaluz::pictures::render(path, ratio).toImage());
        }
        QCOMPARE(program->element(QStringLiteral("Image_Question"))->size(),
                 rodaluz::pictures::naturalSize(sign));
    }
}

int main(int argc, char* argv[])
{
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [
        {"name": "first", "x": 0, "y": 0, "width": 800, "height": 600},
        {"name": "second", "x": 800, "y": 0, "width": 800, "height": 600}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    qputenv("QT_SCREEN_SCALE_FACTORS", "first=1;second=2");
    QApplication app(argc, argv);
    PixelRatioTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "pixel_ratio_test.moc"
