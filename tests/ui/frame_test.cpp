// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutform.h"
#include "dark_palette.h"
#include "picture_box.h"
#include "pictures.h"
#include "window_test_support.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <utility>

using rodaluz::FrameAnimations;
using rodaluz::pictures::TrafficLight;
using rodaluz::testing::darkPalette;
using rodaluz::testing::Program;
using rodaluz::testing::rebuildUnder;
using rodaluz::testing::triggerEnabled;

namespace
{

// The region each watched widget has painted since it was last asked.
class PaintRecorder : public QObject
{
public:
    // Recording starts only here, so paints a widget had before construction are never counted;
    // each watched widget gets this object as its event filter.
    explicit PaintRecorder(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* widget : widgets)
            widget->installEventFilter(this);
    }
    // std::exchange hands back everything painted since the last call and leaves an empty region
    // behind, so two calls in a row measure only the paints between them; a widget that never
    // painted yields an empty region, because operator[] inserts one.
    QRegion take(QWidget* widget) { return std::exchange(painted_[widget], {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted_[watched] += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets every event, the paint included, still reach the widget; the
        // recorder only watches.
        return false;
    }

private:
    QHash<QObject*, QRegion> painted_;
};

// What the window shows where `widget` lies, read back from the screen.
QImage onScreen(QWidget* widget)
{
    // grabWindow takes coordinates inside the native top-level window named by winId, so the
    // widget's origin is mapped into that window first.
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    // Reads the pixels the screen holds rather than asking the widget to render afresh, so shifted
    // pixels and partial updates show exactly as they were left.
    return widget->screen()
        ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage();
}

} // namespace

// Each case gets a fresh Program from init, and cleanup destroys it, restores the palette and
// fails the case if a window is left over.
class FrameTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void iconCyclesThroughTheTrafficLight();
    void iconPhaseOutsideTheTableShowsRedThenStartsOver();
    void carDrivesThroughSixPlacesAndWraps();
    void carPhaseOutsideTheTableLeavesTheCar_data();
    void carPhaseOutsideTheTableLeavesTheCar();
    void carStepRepaintsOnlyTheRoadItUncovers();
    void realTimersDriveBothAnimations();
    void aboutSwitchesTheQuizOffAndEachCloseGivesItBack_data();
    void aboutSwitchesTheQuizOffAndEachCloseGivesItBack();
    void aboutKeepsAnOpenReportAndIgnoresEscape();
    void fecharSobreWithoutAboutChangesNothing();
    void closingTheFrameWithAboutOpenEndsCleanly();
    void okFaceIsFlatLightYellow();
    void aboutStaysReadableUnderADarkScheme();
    void switchedOffQuizKeepsItsLook_data();
    void switchedOffQuizKeepsItsLook();

private:
    [[nodiscard]] qint64 iconKey(TrafficLight lit) const
    {
        // The cache key identifies one icon, so comparing keys checks which picture was set, not
        // just whether the pixels look alike.
        return program->quiz()->trafficLightPicture(lit).cacheKey();
    }
    [[nodiscard]] QWidget* car() const { return program->element(QStringLiteral("PictCarro")); }
    [[nodiscard]] int carLeft() const { return car()->x(); }
    void openAbout();
    [[nodiscard]] QPushButton* okButton() const
    {
        return program->frame->about()->findChild<QPushButton*>(QStringLiteral("CmdSair"));
    }

    // Taken once before any case, so cleanup can undo the dark palette that rebuildUnder installs.
    QPalette systemPalette;
    std::unique_ptr<Program> program;
};

void FrameTest::initTestCase()
{
    systemPalette = QApplication::palette();
}

void FrameTest::init()
{
    program = std::make_unique<Program>();
    QVERIFY(program->show());
}

void FrameTest::cleanup()
{
    program.reset();
    // Restored only after the program is gone, so no widget of the old program repaints under the
    // system palette.
    QApplication::setPalette(systemPalette);
    const QString stray = rodaluz::testing::strayWindow();
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
}

void FrameTest::iconCyclesThroughTheTrafficLight()
{
    rodaluz::CaminelMDI& frame = *program->frame;
    // The frame starts showing green with no image phase set, and the first tick shows green again
    // before moving on to yellow and red.
    QCOMPARE(frame.windowIcon().cacheKey(), iconKey(TrafficLight::Green));
    QVERIFY(!frame.animations().faseImagem().has_value());
    const TrafficLight expected[] = {TrafficLight::Green, TrafficLight::Yellow, TrafficLight::Red,
                                     TrafficLight::Green, TrafficLight::Yellow};
    for (TrafficLight lit : expected) {
        frame.intercalar();
        QCOMPARE(frame.windowIcon().cacheKey(), iconKey(lit));
    }
    // The pictures really differ: the lit lamp moves.
    const QImage green =
        program->quiz()->trafficLightPicture(TrafficLight::Green).pixmap(32).toImage();
    const QImage red = program->quiz()->trafficLightPicture(TrafficLight::Red).pixmap(32).toImage();
    QVERIFY(green != red);
}

void FrameTest::iconPhaseOutsideTheTableShowsRedThenStartsOver()
{
    // An image phase of 7 lies outside the table: the next light is red and the phase falls back
    // to 0, so the tick after that starts over at green.
    FrameAnimations animations(7, 0);
    QCOMPARE(animations.nextLight(), TrafficLight::Red);
    QCOMPARE(animations.faseImagem(), std::optional<int>(0));
    QCOMPARE(animations.nextLight(), TrafficLight::Green);
}

void FrameTest::carDrivesThroughSixPlacesAndWraps()
{
    QCOMPARE(carLeft(), 112);
    const int y = car()->y();
    // Six places and then a wrap: from 112 the car goes to -64, -48, -8, 16, 40, 64 and back to
    // -64, keeping its height and size, and the seventh step leaves the phase at 1.
    for (int left : {-64, -48, -8, 16, 40, 64, -64}) {
        program->frame->Carro_Anda();
        QCOMPARE(carLeft(), left);
        QCOMPARE(car()->y(), y);
        QCOMPARE(car()->size(), QSize(81, 25));
    }
    QCOMPARE(program->frame->animations().faseCarro(), std::int16_t{1});
}

void FrameTest::carPhaseOutsideTheTableLeavesTheCar_data()
{
    QTest::addColumn<int>("fase");
    QTest::newRow("-1") << -1;
    QTest::newRow("6") << 6;
}

void FrameTest::carPhaseOutsideTheTableLeavesTheCar()
{
    QFETCH(int, fase);
    // Phases -1 and 6 lie on either side of the six places; every tick returns no place and leaves
    // the phase as it was, so the car neither moves nor wraps.
    FrameAnimations animations({}, static_cast<std::int16_t>(fase));
    for (int tick = 0; tick < 3; ++tick) {
        QCOMPARE(animations.nextCarPlace(), std::nullopt);
        QCOMPARE(animations.faseCarro(), static_cast<std::int16_t>(fase));
    }
}

// Each step shifts the car's pixels and repaints only the strip of road it leaves, not the road
// under its new place nor the quiz window around the scene; the screen still shows what a full
// repaint would.
void FrameTest::carStepRepaintsOnlyTheRoadItUncovers()
{
    // With both timers stopped, only the explicit Carro_Anda calls move the car, and no tick
    // paints between two takes.
    for (const char* timer : {"Timer1", "Timer2"})
        program->frame->findChild<QTimer*>(QString::fromLatin1(timer))->stop();
    QWidget* scene = program->element(QStringLiteral("Picture2"));
    // Lets the paints from showing the program finish before the recorder starts, so they are not
    // counted against the first step.
    QCoreApplication::processEvents();
    PaintRecorder painted({scene, program->quiz()});
    for (int step = 0; step < 7; ++step) {
        program->frame->Carro_Anda();
        // Posted update requests are delivered first and the paints they cause then run, so the
        // step's whole repaint is recorded before it is checked.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QString where = QStringLiteral("step %1, car at %2").arg(step).arg(carLeft());
        QVERIFY2(painted.take(program->quiz()).isEmpty(), qPrintable(where));
        // Road repainted under the car's new place would mean a full repaint rather than only the
        // strip the car uncovered.
        QVERIFY2(!painted.take(scene).intersects(car()->geometry()), qPrintable(where));
        const QImage shown = onScreen(scene);
        // A forced full repaint must leave the screen unchanged, which shows the partial update
        // already drew the correct pixels; the take after it drops this repaint so the next step
        // starts empty.
        scene->repaint();
        QVERIFY2(onScreen(scene) == shown, qPrintable(where));
        painted.take(scene);
    }
}

void FrameTest::realTimersDriveBothAnimations()
{
    // With About open, only the timers move the car to 64 and turn the icon red, within three and
    // five seconds.
    openAbout();
    QTRY_COMPARE_WITH_TIMEOUT(carLeft(), 64, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(program->frame->windowIcon().cacheKey(), iconKey(TrafficLight::Red),
                              5000);
}

void FrameTest::openAbout()
{
    QVERIFY(triggerEnabled(program->menus().about()));
    QVERIFY(program->frame->about());
}

void FrameTest::aboutSwitchesTheQuizOffAndEachCloseGivesItBack_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("Ok") << "ok";
    QTest::newRow("Space on Ok") << "space";
    QTest::newRow("Return on Ok") << "return";
    QTest::newRow("Enter on Ok") << "enter";
    QTest::newRow("close button") << "close";
    QTest::newRow("Fechar Sobre") << "menu";
    QTest::newRow("Ctrl+X") << "shortcut";
}

void FrameTest::aboutSwitchesTheQuizOffAndEachCloseGivesItBack()
{
    QFETCH(QString, route);
    // One wrong answer comes first, and the answers and right letter are kept, so each close can
    // be checked to leave the same question and the one error.
    program->clickQuizAt(program->letterPoint(program->wrongRow()));
    const QStringList answers = program->answers();
    const std::string letter = program->state().LetraCerta;

    // Two openings check that closing restores everything a second opening needs.
    for (int opening = 0; opening < 2; ++opening) {
        openAbout();
        rodaluz::AboutForm* about = program->frame->about();
        QMdiSubWindow* aboutWindow = program->frame->mdiArea()->activeSubWindow();
        QCOMPARE(aboutWindow->widget(), about);
        QCOMPARE(aboutWindow->windowTitle(), QStringLiteral("Sobre Rodaluz"));
        QCOMPARE(about->size(), QSize(382, 167));
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("CmdSair"));
        // Focus sits on Ok although it is not the default button, so the Space, Return and Enter
        // routes reach it through focus.
        QCOMPARE(QApplication::focusWidget(), ok);
        QVERIFY(!ok->isDefault());
        QCOMPARE(ok->toolTip(), QStringLiteral("Obrigado !!!"));
        QVERIFY(!program->frame->quizWindow()->isEnabled());
        QCOMPARE(program->menuBarTitles(), QStringList({"&Arquivo"}));
        QCOMPARE(program->frame->menuBar()->actions().first()->menu()->actions().first()->text(),
                 QStringLiteral("&Fechar Sobre"));

        // A click on the right answer, Ctrl+B and activating the quiz window while About is open
        // must all leave the message count at the earlier one and the mode unchanged.
        program->clickQuizAt(program->letterPoint(program->rightRow()));
        QTest::keyClick(program->frame.get(), Qt::Key_B, Qt::ControlModifier);
        program->frame->mdiArea()->setActiveSubWindow(program->frame->quizWindow());
        QCOMPARE(program->messages.shown.size(), 1);
        QCOMPARE(program->state().Modo, std::string("Sinalização"));

        if (route == "ok")
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (route == "space")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        else if (route == "return")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (route == "enter")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        else if (route == "close")
            aboutWindow->close();
        else if (route == "menu")
            QVERIFY(triggerEnabled(program->frame->fecharSobreAction()));
        else
            QTest::keyClick(program->frame.get(), Qt::Key_X, Qt::ControlModifier);
        // Deferred deletions from the close are delivered before the checks, so the About form is
        // really gone when about() is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!program->frame->about());
        QVERIFY(program->frame->quizWindow()->isEnabled());
        QCOMPARE(program->frame->mdiArea()->activeSubWindow(), program->frame->quizWindow());
        QCOMPARE(program->menuBarTitles(), QStringList({"&Arquivo", "A&juda"}));
        QCOMPARE(program->answers(), answers);
        QCOMPARE(program->state().LetraCerta, letter);
        QCOMPARE(program->state().TotalErroS, 1);
    }
    // After both rounds the quiz takes answers again, and a right answer is counted as the first
    // one.
    program->clickQuizAt(program->letterPoint(program->rightRow()));
    QCOMPARE(program->messages.shown.last(), QStringLiteral("( 1 ) Resposta certa"));
}

void FrameTest::aboutKeepsAnOpenReportAndIgnoresEscape()
{
    // A right answer, then warning signs, a wrong answer and the grade bring up the report, which
    // About must leave open.
    program->clickQuizAt(program->letterPoint(program->rightRow()));
    QVERIFY(triggerEnabled(program->menus().warningSigns()));
    program->clickQuizAt(program->letterPoint(program->wrongRow()));
    QVERIFY(triggerEnabled(program->menus().grade()));
    QWidget* report = program->element(QStringLiteral("Frame1"));
    QVERIFY(report->isVisible());

    openAbout();
    // Escape on the focused Ok must not close About.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(program->frame->about());
    program->frame->MnuSair_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(report->isVisible());
    // The report's figure is unchanged after About closes, showing the report was neither hidden
    // nor rebuilt.
    QCOMPARE(program->element<QLabel>(QStringLiteral("FinalS"))->text(), QStringLiteral("10"));
}

void FrameTest::fecharSobreWithoutAboutChangesNothing()
{
    const QStringList answers = program->answers();
    // Closing About when none is open leaves the quiz switched on, its answers as they were and
    // both menus in place.
    program->frame->MnuSair_Click();
    QVERIFY(program->frame->quizWindow()->isEnabled());
    QCOMPARE(program->answers(), answers);
    QCOMPARE(program->menuBarTitles(), QStringList({"&Arquivo", "A&juda"}));
}

void FrameTest::closingTheFrameWithAboutOpenEndsCleanly()
{
    openAbout();
    // Closing the frame may delete the quiz window, so a guarded pointer lets the checks accept
    // either a deleted or a hidden window.
    QPointer<QMdiSubWindow> quizWindow = program->frame->quizWindow();
    QVERIFY(program->frame->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!program->frame->isVisible());
    QVERIFY(!program->frame->about());
    QVERIFY(quizWindow.isNull() || quizWindow->isHidden());
    QVERIFY(quizWindow.isNull() || !quizWindow->isVisible());
}

// The button draws its face flat in its own colour, with no shading from top to bottom.
void FrameTest::okFaceIsFlatLightYellow()
{
    openAbout();
    QPushButton* ok = okButton();
    // The ground colour, a pixel near the top-left corner and one near the bottom-right must all
    // be the same light yellow, which rules out any shading from top to bottom.
    const QImage face = ok->grab().toImage();
    const QColor lightYellow(255, 255, 192);
    QCOMPARE(rodaluz::testing::groundOf(face), lightYellow);
    QCOMPARE(rodaluz::testing::pixelAt(face, QPoint(3, 3)), lightYellow);
    QCOMPARE(rodaluz::testing::pixelAt(face, QPoint(ok->width() - 4, ok->height() - 4)),
             lightYellow);
}

void FrameTest::aboutStaysReadableUnderADarkScheme()
{
    // The program is rebuilt under the dark palette so every widget takes its colours from it from
    // the start.
    QVERIFY(rebuildUnder(program, darkPalette()));
    openAbout();

    QWidget* version = program->frame->about()->findChild<QWidget*>(QStringLiteral("Label1"));
    // Label1 is painted on its own and must keep its yellow ground with strong contrast, whatever
    // the palette.
    const QImage label = rodaluz::testing::paintedAlone(version);
    QCOMPARE(rodaluz::testing::groundOf(label), QColor(255, 255, 0));
    QVERIFY(rodaluz::testing::strongestContrast(label) >= 7.0);

    // The caption inside the button's edge.
    QPushButton* ok = okButton();
    // Three pixels are cut from each side so the button's edge does not count towards the
    // caption's contrast.
    const QImage inside =
        rodaluz::testing::logicalCrop(ok->grab().toImage(), ok->rect().adjusted(3, 3, -3, -3));
    QVERIFY(rodaluz::testing::strongestContrast(inside) >= 7.0);
}

// While the About window is open the quiz window takes no input, but neither the question nor the
// report may change its look, whatever colours the system gives switched-off windows.
void FrameTest::switchedOffQuizKeepsItsLook_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("system colours") << false;
    QTest::newRow("dark scheme") << true;
}

void FrameTest::switchedOffQuizKeepsItsLook()
{
    QFETCH(bool, dark);
    if (dark)
        QVERIFY(rebuildUnder(program, darkPalette()));
    // The car stands still between the two grabs.
    auto* carTimer = program->frame->findChild<QTimer*>(QStringLiteral("Timer2"));
    QVERIFY(carTimer);
    // A moving car would change the quiz picture between the two grabs and fail the comparison for
    // reasons unrelated to switching off.
    carTimer->stop();

    // First pass with only the question shown, second with the report open after a right and a
    // wrong answer.
    for (bool report : {false, true}) {
        if (report) {
            program->clickQuizAt(program->letterPoint(program->rightRow()));
            QVERIFY(triggerEnabled(program->menus().warningSigns()));
            program->clickQuizAt(program->letterPoint(program->wrongRow()));
            QVERIFY(triggerEnabled(program->menus().grade()));
        }
        const QImage switchedOn = program->quiz()->grab().toImage();
        openAbout();
        QVERIFY(!program->quiz()->isEnabled());
        // The switched-off quiz must match, pixel for pixel, the grab taken before About opened.
        QCOMPARE(program->quiz()->grab().toImage(), switchedOn);
        // About is closed and its deletion delivered so the next pass opens it afresh.
        program->frame->MnuSair_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
