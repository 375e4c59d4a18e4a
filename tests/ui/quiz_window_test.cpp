// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dark_palette.h"
#include "picture_box.h"
#include "pictures.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTimer>

using rodaluz::testing::contrastRatio;
using rodaluz::testing::darkPalette;
using rodaluz::testing::describe;
using rodaluz::testing::groundOf;
using rodaluz::testing::paintedAlone;
using rodaluz::testing::pixelAt;
using rodaluz::testing::Program;
using rodaluz::testing::rebuildUnder;
using rodaluz::testing::signName;
using rodaluz::testing::strongestContrast;
using rodaluz::testing::triggerEnabled;

namespace
{

// The fixed ground colour of the quiz window and its report panel. Grabbed pixels are compared
// with it exactly, so a shade only one step off fails those checks.
const QColor kLightYellow(255, 255, 192);

} // namespace

// Every test gets a freshly built and shown Program from init, and cleanup destroys it, so no quiz
// state carries over between tests. The palette saved in initTestCase is put back after each test,
// because some tests rebuild the program under a dark palette.
class QuizWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithTheFirstQuestionFilledIn();
    void menusHaveTheirCaptionsShortcutsAndStates();
    void clickOnLetterOrAnswerTextIsTheSameAnswer();
    void answerMessages_data();
    void answerMessages();
    void shortcutsFollowTheirItemsState();
    void helpDoesNothingAndSairEndsTheProgram();
    void reportCoversTheQuizAndClosingItResets();
    void shownPictureIsTheAskedSignAtNaturalSize();
    void answerRowsAreAccessibleButtons();
    void realMessageBoxHasCaptionTextAndOkOnly();
    void elementsHaveTheirFonts_data();
    void elementsHaveTheirFonts();
    void reportPanelIsLightYellowWithItsBorderThroughTheCaption();
    void darkSchemeLeavesNoSystemTextLightOnAFixedGround();
    void darkSchemeKeepsLayoutColoursAndTheSceneFollowsTheSystem();

private:
    // Drives the quiz until the report panel Frame1 shows: a right regulation answer, a switch to
    // warning signs, a wrong answer there, then the grade item. Its QVERIFYs return only from this
    // helper, so each caller checks QTest::currentTestFailed afterwards.
    void showReport();

    // The application palette from before any test ran. cleanup restores it.
    QPalette systemPalette;
    // Created in init and destroyed in cleanup. A test may replace it through rebuildUnder or
    // reset it early to check what dies with it.
    std::unique_ptr<Program> program;
};

void QuizWindowTest::initTestCase()
{
    systemPalette = QApplication::palette();
}

void QuizWindowTest::init()
{
    // Each Program starts its random draws from a seed, so the asked question changes from run to
    // run unless RODALUZ_WINDOW_SEED fixes it.
    program = std::make_unique<Program>();
    // show waits until the frame is the active window, because the shortcuts and clicks in the
    // tests need an active window to reach it.
    QVERIFY(program->show());
}

void QuizWindowTest::cleanup()
{
    // The program is destroyed first, so its windows are gone before the stray check. The palette
    // is reset next, so the next test builds its program under the system's colours.
    program.reset();
    QApplication::setPalette(systemPalette);
    // A top-level window still visible at this point fails the test and is named in the message.
    // An example is a box or dialog that a test left open.
    const QString stray = rodaluz::testing::strayWindow();
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
}

void QuizWindowTest::startsWithTheFirstQuestionFilledIn()
{
    QCOMPARE(program->frame->windowTitle(), QStringLiteral("Lumivia"));
    // The window icon must be the very pixmap of the green traffic light picture. Cache keys
    // compare identity, not pixels.
    QCOMPARE(
        program->frame->windowIcon().cacheKey(),
        program->quiz()->trafficLightPicture(rodaluz::pictures::TrafficLight::Green).cacheKey());
    QCOMPARE(program->frame->mdiArea()->activeSubWindow(), program->frame->quizWindow());
    QCOMPARE(program->quiz()->objectName(), QStringLiteral("SinalizaçãoForm"));
    QCOMPARE(program->quiz()->size(), QSize(516, 286));
    QCOMPARE(program->frame->centralWidget()->size(), QSize(532, 323));
    QCOMPARE(program->menuBarTitles(), QStringList({"&Arquivo", "A&juda"}));

    const QStringList answers = program->answers();
    // The four answer texts must all differ from each other.
    QCOMPARE(QSet<QString>(answers.begin(), answers.end()).size(), 4);
    const int asked = static_cast<int>(program->state().Questao);
    // A fresh quiz asks a regulation sign, numbered 1 to 35. Warning signs come after 35, and
    // answerMessages and the shortcut test rely on that split.
    QVERIFY(asked >= 1 && asked <= 35);
    QCOMPARE(answers.at(program->rightRow()), signName(asked));
    for (int row = 0; row < 4; ++row)
        QCOMPARE(program->letter(row)->text(), QStringLiteral("( %1 )").arg(QChar('A' + row)));
    // The report panel stays hidden until the grade item is used.
    QVERIFY(!program->element(QStringLiteral("Frame1"))->isVisible());
}

void QuizWindowTest::menusHaveTheirCaptionsShortcutsAndStates()
{
    const auto& menus = program->menus();
    // Each action becomes text|shortcut|on or off, and a separator becomes a dash. For example,
    // "&Sair|Ctrl+Q|on". One comparison then covers the caption, the shortcut and the enabled
    // state.
    const auto describe = [](QMenu* menu) {
        QStringList items;
        for (QAction* a : menu->actions())
            items.append(a->isSeparator()
                             ? QStringLiteral("-")
                             : a->text() + QLatin1Char('|') + a->shortcut().toString() +
                                   QLatin1Char('|') + (a->isEnabled() ? "on" : "off"));
        return items;
    };
    // At start the grade item is off because nothing has been answered. The regulation-sign item
    // is off while that set is in use; the shortcut test shows the two category items swap after
    // Ctrl+B.
    QCOMPARE(describe(menus.fileMenu()),
             QStringList({"&Novo Exercício||on", "&Exercícios com...||on", "-",
                          "Sua &Nota|Ctrl+G|off", "-", "&Sair|Ctrl+Q|on"}));
    QCOMPARE(describe(menus.categoryMenu()),
             QStringList({"Placas de &Advertência|Ctrl+B|on", "Placa de &Sinalização|Ctrl+S|off"}));
    QCOMPARE(describe(menus.helpMenu()), QStringList({"Como &Jogar||on", "-", "&Sobre||on"}));

    // The quiz window owns its menus: they go with it.
    const QPointer<QMenu> file = menus.fileMenu();
    const QPointer<QMenu> help = menus.helpMenu();
    // Destroying the program must delete both menus. A QPointer turns null once its QMenu is
    // deleted.
    program.reset();
    QVERIFY(file.isNull());
    QVERIFY(help.isNull());
}

void QuizWindowTest::clickOnLetterOrAnswerTextIsTheSameAnswer()
{
    // wrongRow is the row after the right one and wraps from 3 to 0, so it is never the right row.
    const int wrong = program->wrongRow();
    const QStringList before = program->answers();
    // Clicking the letter and then the answer text of the same wrong row gives two messages,
    // numbered 1 and 2. The answers stay as they were, so a wrong answer keeps the same question.
    program->clickQuizAt(program->letterPoint(wrong));
    program->clickQuizAt(program->answerTextPoint(wrong));
    QCOMPARE(program->messages.shown,
             QStringList({"( 1 ) Resposta Errada", "( 2 ) Resposta Errada"}));
    QCOMPARE(program->answers(), before);

    // The answer text reaches 2 pixels below the letter's label; its lowest line answers too.
    const QRect text = program->answer(wrong)->geometry();
    // text.bottom() is the last pixel row inside the label's geometry, so this click lands on the
    // lowest line of the answer text.
    program->clickQuizAt(QPoint(text.center().x(), text.bottom()));
    QCOMPARE(program->messages.shown.size(), 3);

    const int right = program->rightRow();
    // The right answer's message is numbered 1 even after three wrong-answer messages, and
    // TotalAcertoS counts it.
    program->clickQuizAt(program->answerTextPoint(right));
    QCOMPARE(program->messages.shown.last(), QStringLiteral("( 1 ) Resposta certa"));
    QCOMPARE(program->state().TotalAcertoS, 1);
}

void QuizWindowTest::answerMessages_data()
{
    // The rows cross the sign set (regulation or warning) with a right or wrong click. Each row
    // expects exactly one message.
    QTest::addColumn<bool>("warning");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("message");
    QTest::newRow("regulation right") << false << true << "( 1 ) Resposta certa";
    QTest::newRow("regulation wrong") << false << false << "( 1 ) Resposta Errada";
    QTest::newRow("warning right") << true << true << "( 1 ) Resposta certa";
    QTest::newRow("warning wrong") << true << false << "( 1 ) Resposta Errada";
}

void QuizWindowTest::answerMessages()
{
    QFETCH(bool, warning);
    QFETCH(bool, right);
    QFETCH(QString, message);
    // Switching to warning signs happens before any answer, so the only message is the one from
    // the click.
    if (warning)
        QVERIFY(triggerEnabled(program->menus().warningSigns()));
    program->clickQuizAt(program->letterPoint(right ? program->rightRow() : program->wrongRow()));
    QCOMPARE(program->messages.shown, QStringList({message}));
    const int asked = static_cast<int>(program->state().Questao);
    // After the answer, the asked question is above 35 exactly when warning signs are on. The
    // right row must still hold the asked sign's name.
    QCOMPARE(asked > 35, warning);
    QCOMPARE(program->answers().at(program->rightRow()), signName(asked));
}

void QuizWindowTest::shortcutsFollowTheirItemsState()
{
    QWidget* frame = program->frame.get();
    // fecharSobreAction must not fire on Ctrl+X at this point; the spy counts its triggers.
    QSignalSpy fecharSobre(program->frame->fecharSobreAction(), &QAction::triggered);
    QTest::keyClick(frame, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(fecharSobre.count(), 0);

    // With no answers yet the grade item is off, so Ctrl+G leaves the panel hidden. Ctrl+S changes
    // nothing either, because regulation signs are already in use.
    QTest::keyClick(frame, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(!program->element(QStringLiteral("Frame1"))->isVisible());
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(program->state().Modo, std::string("Sinalização"));

    // Ctrl+B turns to warning signs. Modo changes, the question jumps to 36 or above, and the two
    // category items swap their enabled states.
    QTest::keyClick(frame, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(program->state().Modo, std::string("Advertência"));
    QVERIFY(program->state().Questao >= 36);
    QVERIFY(!program->menus().warningSigns()->isEnabled());
    QVERIFY(program->menus().regulationSigns()->isEnabled());
    // One wrong answer among the warning signs, then Ctrl+S back to regulation signs. One right
    // answer there enables the grade item, and Ctrl+G then shows the panel.
    program->clickQuizAt(program->letterPoint(program->wrongRow()));
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(program->state().Modo, std::string("Sinalização"));
    program->clickQuizAt(program->letterPoint(program->rightRow()));
    QVERIFY(program->menus().grade()->isEnabled());
    QTest::keyClick(frame, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(program->element(QStringLiteral("Frame1"))->isVisible());
}

void QuizWindowTest::helpDoesNothingAndSairEndsTheProgram()
{
    const QStringList before = program->answers();
    // How-to-play must leave the question, the messages and the about state as they were.
    QVERIFY(triggerEnabled(program->menus().howToPlay()));
    QCOMPARE(program->answers(), before);
    QVERIFY(program->messages.shown.isEmpty());
    QVERIFY(!program->frame->about());

    // Ctrl+Q must emit programEndRequested once. The spy counts the emissions.
    QSignalSpy end(program->frame.get(), &rodaluz::CaminelMDI::programEndRequested);
    QTest::keyClick(program->frame.get(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(end.count(), 1);
}

void QuizWindowTest::reportCoversTheQuizAndClosingItResets()
{
    // The answers are one right regulation answer, then one wrong and one right among the warning
    // signs. That gives the figures below: regulation 1 right, 0 wrong, final 10; warning 1 right,
    // 1 wrong, final 5.
    program->clickQuizAt(program->letterPoint(program->rightRow()));
    QVERIFY(triggerEnabled(program->menus().warningSigns()));
    program->clickQuizAt(program->letterPoint(program->wrongRow()));
    program->clickQuizAt(program->letterPoint(program->rightRow()));
    QVERIFY(triggerEnabled(program->menus().grade()));

    auto* frame1 = program->element<QGroupBox>(QStringLiteral("Frame1"));
    QVERIFY(frame1->isVisible());
    QCOMPARE(frame1->title(), QStringLiteral("Notas"));
    const auto figure = [this](const char* name) {
        return program->element<QLabel>(QString::fromLatin1(name))->text();
    };
    QCOMPARE(figure("AcertoS"), QStringLiteral("1"));
    QCOMPARE(figure("ErroS"), QStringLiteral("0"));
    QCOMPARE(figure("FinalS"), QStringLiteral("10"));
    QCOMPARE(figure("AcertoA"), QStringLiteral("1"));
    QCOMPARE(figure("ErroA"), QStringLiteral("1"));
    QCOMPARE(figure("FinalA"), QStringLiteral("5"));

    // While the panel is shown, clicks on any letter or answer text give no message at all.
    const qsizetype shown = program->messages.shown.size();
    for (int row = 0; row < 4; ++row) {
        program->clickQuizAt(program->letterPoint(row));
        program->clickQuizAt(program->answerTextPoint(row));
    }
    QCOMPARE(program->messages.shown.size(), shown);

    QTest::mouseClick(program->element<QPushButton>(QStringLiteral("CmdFecharFrame")),
                      Qt::LeftButton);
    QVERIFY(!frame1->isVisible());
    // Closing the panel zeroes the totals, returns Modo to Sinalização and turns the grade item
    // off. FinalA still shows its last text, 5.
    QCOMPARE(program->state().TotalAcertoS + program->state().TotalAcertoA, 0);
    QCOMPARE(program->state().TotalErroA, 0.0);
    QCOMPARE(program->state().Modo, std::string("Sinalização"));
    QVERIFY(!program->menus().grade()->isEnabled());
    QCOMPARE(figure("FinalA"), QStringLiteral("5"));
}

void QuizWindowTest::shownPictureIsTheAskedSignAtNaturalSize()
{
    auto* image = program->element<rodaluz::PictureBox>(QStringLiteral("Image_Question"));
    // Across 20 steps, a right answer moves the quiz on at every step except step 10, which
    // switches to warning signs instead. Each asked sign must keep its natural size and position
    // and match a render at the window's pixel ratio.
    for (int question = 0; question < 20; ++question) {
        const int asked = static_cast<int>(program->state().Questao);
        const QString path = rodaluz::pictures::signPath(asked);
        QCOMPARE(image->size(), rodaluz::pictures::naturalSize(path));
        QCOMPARE(image->pos(), QPoint(72, 40));
        QCOMPARE(image->picture().devicePixelRatio(), program->quiz()->devicePixelRatioF());
        QCOMPARE(image->picture().toImage(),
                 rodaluz::pictures::render(path, program->quiz()->devicePixelRatioF()).toImage());
        // When run with QT_SCALE_FACTOR=2, the picture must carry a ratio of exactly 2.
        if (qgetenv("QT_SCALE_FACTOR") == "2")
            QCOMPARE(image->picture().devicePixelRatio(), 2.0);
        if (question == 10)
            QVERIFY(triggerEnabled(program->menus().warningSigns()));
        else
            program->clickQuizAt(program->letterPoint(program->rightRow()));
    }
}

void QuizWindowTest::answerRowsAreAccessibleButtons()
{
    const QString asked = signName(static_cast<int>(program->state().Questao));
    for (int row = 0; row < 4; ++row) {
        // Each letter must be exposed as a button with a press action. Its name is the letter
        // followed by the answer text of its row.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(program->letter(row));
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name),
                 QStringLiteral("( %1 ) ").arg(QChar('A' + row)) + program->answer(row)->text());
        QVERIFY(iface->actionInterface());
        QVERIFY(iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    QAccessibleInterface* picture =
        QAccessible::queryAccessibleInterface(program->element(QStringLiteral("Image_Question")));
    QVERIFY(picture);
    // The picture's accessible name and description must not contain the asked sign's name, so
    // reading them out does not give away the answer.
    QVERIFY(!picture->text(QAccessible::Name).contains(asked));
    QVERIFY(!picture->text(QAccessible::Description).contains(asked));

    QAccessibleInterface* wrong =
        QAccessible::queryAccessibleInterface(program->letter(program->wrongRow()));
    // Pressing through the accessibility action must answer as a click does. QTRY waits in case
    // the press is delivered through the event loop.
    wrong->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(program->messages.shown, QStringList({"( 1 ) Resposta Errada"}));

    const int rightRow = program->rightRow();
    QAccessibleInterface* right = QAccessible::queryAccessibleInterface(program->letter(rightRow));
    right->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(program->messages.shown.last(), QStringLiteral("( 1 ) Resposta certa"));
    // After the right answer, the row's accessible name still matches the texts the row now shows.
    QCOMPARE(right->text(QAccessible::Name), QStringLiteral("( %1 ) ").arg(QChar('A' + rightRow)) +
                                                 program->answer(rightRow)->text());
}

// A style that puts icons on the standard buttons of dialogs, as some desktops' styles do.
class ButtonIconStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    // Returns 1 for SH_DialogButtonBox_ButtonsHaveIcons and passes every other hint to the wrapped
    // style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void QuizWindowTest::realMessageBoxHasCaptionTextAndOkOnly()
{
    const QString systemStyle = QApplication::style()->name();
    // Wraps the current style so that a standard OK button would get an icon unless the message
    // service removes it. The style name is kept so the style can be restored afterwards.
    QApplication::setStyle(new ButtonIconStyle(QStyleFactory::create(systemStyle)));
    QString caption;
    QString text;
    QStringList buttons;
    // The start values are the opposite of what is expected. A box that never appears therefore
    // fails the checks instead of passing by default.
    bool okHasIcon = true;
    QMessageBox::Icon icon = QMessageBox::Warning;
    // Polls for the box while it waits for an answer; past the deadline it closes whatever modal
    // window there is, so a box that never turns up fails the test instead of blocking it.
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        QMessageBox* box = nullptr;
        // The last visible QMessageBox among the top-level windows is the one read.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && qobject_cast<QMessageBox*>(window))
                box = qobject_cast<QMessageBox*>(window);
        if (box) {
            poll.stop();
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                buttons.append(box->standardButton(b) == QMessageBox::Ok ? "Ok" : b->text());
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                okHasIcon = !ok->icon().isNull();
            // Accepting the box ends its modal loop, so the show call below returns.
            box->accept();
        } else if (waited.hasExpired(5000)) {
            poll.stop();
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    poll.start();
    // show blocks in the box's own event loop, and the poll timer runs inside that loop.
    rodaluz::MessageBoxService().show(program->quiz(), QStringLiteral("( 1 ) Resposta certa"));
    poll.stop();
    // The system style goes back before the comparisons, so a failed check does not leave the
    // wrapper in place.
    QApplication::setStyle(systemStyle);
    QCOMPARE(caption, QStringLiteral("CAMINEL"));
    QCOMPARE(text, QStringLiteral("( 1 ) Resposta certa"));
    QCOMPARE(buttons, QStringList({"Ok"}));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QVERIFY2(!okHasIcon, "the OK button shows an icon");
}

void QuizWindowTest::showReport()
{
    program->clickQuizAt(program->letterPoint(program->rightRow()));
    QVERIFY(triggerEnabled(program->menus().warningSigns()));
    program->clickQuizAt(program->letterPoint(program->wrongRow()));
    QVERIFY(triggerEnabled(program->menus().grade()));
    QVERIFY(program->element(QStringLiteral("Frame1"))->isVisible());
}

void QuizWindowTest::elementsHaveTheirFonts_data()
{
    QTest::addColumn<QString>("element");
    // Sizes are point sizes as the font system reports them. Fractional sizes such as 13.5 and
    // 9.75 must therefore be matched, not rounded.
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("prompt") << "Label3" << 18.0 << false << false;
    QTest::newRow("letter") << "Label2_0" << 13.5 << true << false;
    QTest::newRow("answer text") << "Label1_0" << 12.0 << true << true;
    QTest::newRow("caption Notas") << "Frame1" << 18.0 << true << false;
    QTest::newRow("Placa") << "Label4_0" << 12.0 << false << false;
    QTest::newRow("Sinalização") << "Label4_4" << 12.0 << false << false;
    QTest::newRow("Advertência") << "Label4_5" << 12.0 << false << false;
    QTest::newRow("Acertos") << "Label4_1" << 13.5 << true << false;
    QTest::newRow("Nota Final") << "Label4_3" << 13.5 << true << false;
    QTest::newRow("figure") << "FinalA" << 18.0 << true << false;
    QTest::newRow("close button") << "CmdFecharFrame" << 9.75 << true << false;
}

// The font each element is drawn with, as the font system matched it.
void QuizWindowTest::elementsHaveTheirFonts()
{
    QFETCH(QString, element);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QWidget* widget = program->element(element);
    QVERIFY(widget);
    // QFontInfo reports the font actually matched rather than the one requested, so a missing
    // size, weight or slant shows up here.
    const QFontInfo drawn(widget->font());
    QCOMPARE(drawn.pointSizeF(), points);
    QCOMPARE(drawn.bold(), bold);
    QCOMPARE(drawn.italic(), italic);
}

void QuizWindowTest::reportPanelIsLightYellowWithItsBorderThroughTheCaption()
{
    showReport();
    // showReport's QVERIFYs return only from itself, so this check stops the test after a failure
    // there.
    if (QTest::currentTestFailed())
        return;
    QWidget* frame1 = program->element(QStringLiteral("Frame1"));
    // The grab is at the window's pixel ratio; pixelAt maps logical points to device pixels.
    const QImage window = program->quiz()->grab().toImage();
    // Inside the border, clear of the table, the word-art and the close button.
    for (const QRect clear : {QRect(6, 40, 68, 215), QRect(400, 40, 82, 215)}) {
        for (int y = clear.top(); y <= clear.bottom(); ++y)
            for (int x = clear.left(); x <= clear.right(); ++x) {
                // Panel-relative points are moved into quiz window coordinates by adding the
                // panel's position.
                const QColor fill = pixelAt(window, frame1->pos() + QPoint(x, y));
                QVERIFY2(
                    fill == kLightYellow,
                    qPrintable(QStringLiteral("%1 at %2, %3").arg(describe(fill)).arg(x).arg(y)));
            }
    }
    // Right of the table, from the panel's top down to the table's first row, the only line is the
    // border's top edge, and it runs through the middle of the caption's line.
    const int captionHeight = QFontMetrics(frame1->font()).height();
    QList<int> borderRows;
    // At x 440 in the panel, every pixel in the top 64 rows that is not the yellow ground counts
    // as a border row.
    for (int y = 0; y < 64; ++y)
        if (pixelAt(window, frame1->pos() + QPoint(440, y)) != kLightYellow)
            borderRows.append(y);
    QVERIFY2(!borderRows.isEmpty(), "no border");
    QVERIFY2(borderRows.first() >= captionHeight / 2 - 2 &&
                 borderRows.last() <= captionHeight / 2 + 2,
             qPrintable(QStringLiteral("border rows %1 to %2, caption line %3 high")
                            .arg(borderRows.first())
                            .arg(borderRows.last())
                            .arg(captionHeight)));
}

// On a dark scheme the system's text colour is light; text and lines that take it on the window's
// fixed light-yellow ground would vanish.
void QuizWindowTest::darkSchemeLeavesNoSystemTextLightOnAFixedGround()
{
    // Rebuilding makes the widgets take the dark palette as they are built. cleanup puts the
    // system palette back.
    QVERIFY(rebuildUnder(program, darkPalette()));
    showReport();
    if (QTest::currentTestFailed())
        return;
    const QStringList texts = {"Label2_0", "Label2_1", "Label2_2", "Label2_3",
                               "Label4_0", "Label4_1", "Label4_2", "Label4_3",
                               "Label4_4", "Label4_5", "AcertoS",  "AcertoA",
                               "ErroS",    "ErroA",    "FinalS",   "FinalA"};
    for (const QString& name : texts) {
        // Each text is painted on its own. Its ground must be the fixed yellow, and some pixel
        // must reach a contrast of at least 7 with that ground.
        const QImage painted = paintedAlone(program->element(name));
        QCOMPARE(groundOf(painted), kLightYellow);
        QVERIFY2(strongestContrast(painted) >= 7.0, qPrintable(name));
    }
    auto* frame1 = program->element<QGroupBox>(QStringLiteral("Frame1"));
    // The caption Notas is checked through its palette colour rather than painted pixels.
    QVERIFY2(contrastRatio(frame1->palette().color(QPalette::WindowText), kLightYellow) >= 7.0,
             "caption Notas");

    // Every pixel of the grid that is not ground is a line pixel and must contrast at least 7 with
    // the yellow. linePixels > 0 ensures the loop checked something, so a grid with no lines
    // fails.
    const QImage grid = paintedAlone(program->element(QStringLiteral("GradeGrid")));
    QCOMPARE(groundOf(grid), kLightYellow);
    int linePixels = 0;
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x) {
            const QColor pixel = grid.pixelColor(x, y);
            if (pixel == kLightYellow)
                continue;
            ++linePixels;
            QVERIFY2(contrastRatio(pixel, kLightYellow) >= 7.0, qPrintable(describe(pixel)));
        }
    QVERIFY(linePixels > 0);
}

void QuizWindowTest::darkSchemeKeepsLayoutColoursAndTheSceneFollowsTheSystem()
{
    QVERIFY(rebuildUnder(program, darkPalette()));
    // Each label's colour is read from its foreground role under the dark palette. The prompt must
    // stay blue, the answer texts red, and the quiz ground yellow.
    const auto textColour = [this](const char* name) {
        QWidget* label = program->element(QString::fromLatin1(name));
        return label->palette().color(label->foregroundRole());
    };
    QCOMPARE(textColour("Label3"), QColor(0, 0, 255));
    QCOMPARE(textColour("Label1_0"), QColor(255, 0, 0));
    QCOMPARE(groundOf(paintedAlone(program->quiz())), kLightYellow);

    // The scene alone, without the sign and the car: the system's ground with the post in the
    // system's line colour.
    const QPalette dark = darkPalette();
    const QImage scene = paintedAlone(program->element(QStringLiteral("Picture2")));
    QCOMPARE(groundOf(scene), dark.color(QPalette::Base));
    // (96, 100) is a logical point on the post; pixelAt reads the matching device pixel at the
    // screen's ratio.
    QCOMPARE(pixelAt(scene, QPoint(96, 100)), dark.color(QPalette::WindowText));
}

// QTEST_MAIN builds the application and runs each private test slot in turn, with init before and
// cleanup after every one.
QTEST_MAIN(QuizWindowTest)
#include "quiz_window_test.moc"
