// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz played from the keyboard alone and met through the accessibility interfaces a screen
// reader reads: where the focus goes, what the keys do and what each element is called. What a
// screen reader announces is checked with a real one, in the end-to-end tests.

#include "window_test_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>

using rodaluz::testing::paintedAlone;
using rodaluz::testing::Program;
using rodaluz::testing::triggerEnabled;

namespace
{

// Each widget the focus goes to while the trail lives, in order: a screen reader speaks them all.
class FocusTrail
{
public:
    // Connects at construction, so only focus changes made after the trail exists are recorded.
    // The lambda holds this object's address, which is why copying is deleted.
    FocusTrail()
        : recording_(QObject::connect(qApp, &QApplication::focusChanged,
                                      [this](QWidget*, QWidget* now) { stops_.append(now); }))
    {
    }
    // Disconnecting here keeps the lambda from ever running on a destroyed trail. Each trail
    // should live in a block around just the actions it watches.
    ~FocusTrail() { QObject::disconnect(recording_); }
    FocusTrail(const FocusTrail&) = delete;
    FocusTrail& operator=(const FocusTrail&) = delete;

    // Returns by value, so the caller keeps the list after the trail is destroyed.
    [[nodiscard]] QList<QWidget*> stops() const { return stops_; }

private:
    // Holds the new focus widget of each change, in order. Qt passes null when the focus leaves
    // every widget.
    QList<QWidget*> stops_;
    // Declared after stops_, so stops_ already exists when the constructor connects the lambda
    // that appends to it.
    QMetaObject::Connection recording_;
};

} // namespace

// init gives each test a fresh, shown Program, and cleanup destroys it.
class KeyboardReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void focusStartsOnRowAAndMovesInOrder();
    void keysAnswerAsAClickDoes_data();
    void keysAnswerAsAClickDoes();
    void everyNewQuestionPutsTheFocusOnRowA();
    void focusFrameShowsOnlyOnceTheKeyboardMovedIt();
    void reportTakesTheFocusAndClosesFromTheKeyboard_data();
    void reportTakesTheFocusAndClosesFromTheKeyboard();
    void eachAnswerIsOneButtonReadOnce();
    void reportCoversTheQuizForAReaderToo();
    void reportReadsAsOnePanelInOrder();
    void signPictureIsDescribedWithoutItsName();

private:
    // The application-wide focus widget, or null when nothing has the focus.
    [[nodiscard]] QWidget* focused() const { return QApplication::focusWidget(); }
    [[nodiscard]] QString focusedName() const
    {
        // "nothing" stands for a null focus in failure messages.
        return focused() ? focused()->objectName() : QStringLiteral("nothing");
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(focused(), k, modifiers);
    }
    // Answers in both categories, then opens the report from the menu. focusMoves, if given,
    // receives each widget the focus went to while the report opened.
    void showReport(QList<QWidget*>* focusMoves = nullptr) const;
    [[nodiscard]] QAccessibleInterface* quizWindow() const
    {
        return QAccessible::queryAccessibleInterface(program->quiz());
    }
    [[nodiscard]] QStringList readerChildren() const;

    std::unique_ptr<Program> program;
};

void KeyboardReaderTest::init()
{
    program = std::make_unique<Program>();
    QVERIFY(program->show());
}

void KeyboardReaderTest::cleanup()
{
    // The program is destroyed before the stray-window check, so only windows it failed to close
    // are reported. They are reported by the name strayWindow returns.
    program.reset();
    const QString stray = rodaluz::testing::strayWindow();
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
}

void KeyboardReaderTest::showReport(QList<QWidget*>* focusMoves) const
{
    // A wrong answer in the first category, a switch of category, then a wrong answer in the
    // second. Both categories then have an answer, and the grade command is enabled.
    program->clickQuizAt(program->letterPoint(program->wrongRow()));
    QVERIFY(triggerEnabled(program->menus().warningSigns()));
    program->clickQuizAt(program->letterPoint(program->wrongRow()));
    bool triggered = false;
    {
        // The trail covers only the grade command, so focusMoves holds just the moves made while
        // the report opened.
        const FocusTrail trail;
        triggered = triggerEnabled(program->menus().grade());
        if (focusMoves)
            *focusMoves = trail.stops();
    }
    // Checked after the stops are copied, so focusMoves is filled even when the command could not
    // be triggered.
    QVERIFY(triggered);
    QVERIFY(program->element(QStringLiteral("Frame1"))->isVisible());
}

QStringList KeyboardReaderTest::readerChildren() const
{
    // Lists the accessible children of the quiz window in the order a reader walks them. A marker
    // entry is added wherever a child's indexOfChild disagrees with its position, so the compared
    // list shows the mismatch.
    QStringList names;
    QAccessibleInterface* window = quizWindow();
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        names.append(child->object()->objectName());
        if (window->indexOfChild(child) != i)
            names.append(QStringLiteral("(child %1 does not know its place)").arg(i));
    }
    return names;
}

void KeyboardReaderTest::focusStartsOnRowAAndMovesInOrder()
{
    // At start-up the focus is on row A's letter.
    QCOMPARE(focusedName(), QStringLiteral("Label2_0"));
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focus;
    };
    // Tab and Backtab step through the rows. Down and Up move one row and stop at the ends: Down
    // from Label2_3 and Up from Label2_0 leave the focus where it is.
    const Step steps[] = {
        {Qt::Key_Tab, {}, "Label2_1"},  {Qt::Key_Tab, {}, "Label2_2"},
        {Qt::Key_Tab, {}, "Label2_3"},  {Qt::Key_Backtab, Qt::ShiftModifier, "Label2_2"},
        {Qt::Key_Down, {}, "Label2_3"}, {Qt::Key_Down, {}, "Label2_3"},
        {Qt::Key_Up, {}, "Label2_2"},   {Qt::Key_Up, {}, "Label2_1"},
        {Qt::Key_Up, {}, "Label2_0"},   {Qt::Key_Up, {}, "Label2_0"},
    };
    for (const Step& step : steps) {
        const QString from = focusedName();
        key(step.key, step.modifiers);
        // The message names the key combination, the row it left and the row it reached.
        QVERIFY2(focusedName() == QLatin1String(step.focus),
                 qPrintable(QStringLiteral("%1 from %2 gave the focus to %3, not %4")
                                .arg(QKeySequence(step.key | step.modifiers).toString(), from,
                                     focusedName(), QLatin1String(step.focus))));
    }
    // Moving the focus never answers, so no message has been shown.
    QVERIFY(program->messages.shown.isEmpty());
}

void KeyboardReaderTest::keysAnswerAsAClickDoes_data()
{
    // Each key must answer exactly as a click on the focused row does.
    QTest::addColumn<Qt::Key>("answerKey");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
}

// A wrong answer leaves the focus on its row and the question standing; a right one brings the
// next question with the focus on row A.
void KeyboardReaderTest::keysAnswerAsAClickDoes()
{
    QFETCH(Qt::Key, answerKey);
    // Row 0 has the focus, so wrong Tabs reach the wrong row. For example, wrong = 2 takes two
    // Tabs.
    const int wrong = program->wrongRow();
    for (int row = 0; row < wrong; ++row)
        key(Qt::Key_Tab);
    QCOMPARE(focused(), program->letter(wrong));
    const QStringList question = program->answers();
    key(answerKey);
    QCOMPARE(program->messages.shown, QStringList({"( 1 ) Resposta Errada"}));
    // The answers are unchanged, so the same question is still standing.
    QCOMPARE(program->answers(), question);
    QCOMPARE(focused(), program->letter(wrong));

    const int right = program->rightRow();
    // Moves one row per step, up or down. For example, wrong = 3 and right = 1 takes two Ups.
    for (int step = 0; step < std::abs(right - wrong); ++step)
        key(right < wrong ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(focused(), program->letter(right));
    key(answerKey);
    QCOMPARE(program->messages.shown.last(), QStringLiteral("( 1 ) Resposta certa"));
    QCOMPARE(program->state().TotalAcertoS, 1);
    QCOMPARE(focused(), program->letter(0));
}

void KeyboardReaderTest::everyNewQuestionPutsTheFocusOnRowA()
{
    // The two category commands alternate, because only one of them is enabled at a time.
    const QList<QPair<QString, QAction*>> commands = {
        {"Placas de Advertência", program->menus().warningSigns()},
        {"Placa de Sinalização", program->menus().regulationSigns()},
        {"Novo Exercício", program->menus().newExercise()},
    };
    for (const auto& [name, command] : commands) {
        // Two Tabs put the focus on row C, so the return to row A is a real move.
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        QCOMPARE(focused(), program->letter(2));
        QVERIFY(triggerEnabled(command));
        QVERIFY2(focused() == program->letter(0), qPrintable(name + ": " + focusedName()));
    }
}

void KeyboardReaderTest::focusFrameShowsOnlyOnceTheKeyboardMovedIt()
{
    // Row A has the focus from the start, and a wrong row takes it by a click: neither shows it.
    QAbstractButton* a = program->letter(0);
    // Renderings taken before any keyboard move, to compare against after the focus changes.
    const QImage aAtStart = paintedAlone(a);
    const int clicked = program->wrongRow();
    QAbstractButton* row = program->letter(clicked);
    program->clickQuizAt(program->letterPoint(clicked));
    QCOMPARE(focused(), row);
    const QImage rowClicked = paintedAlone(row);
    // The row below the clicked one, or row C when the clicked row is the last.
    QAbstractButton* next = program->letter(clicked == 3 ? 2 : clicked + 1);
    // Moving the focus to the quiz window leaves every row unfocused for the comparisons.
    program->quiz()->setFocus();
    QCOMPARE(paintedAlone(a), aAtStart);
    QCOMPARE(paintedAlone(row), rowClicked);
    const QImage nextUnfocused = paintedAlone(next);

    // Moved by the keyboard, the focus shows on its row and nowhere else.
    row->setFocus();
    key(clicked == 3 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(focused(), next);
    // The keyboard-focused row must draw differently, while the row it left must not.
    QVERIFY(paintedAlone(next) != nextUnfocused);
    QCOMPARE(paintedAlone(row), rowClicked);
}

void KeyboardReaderTest::reportTakesTheFocusAndClosesFromTheKeyboard_data()
{
    QTest::addColumn<Qt::Key>("closeKey");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
}

void KeyboardReaderTest::reportTakesTheFocusAndClosesFromTheKeyboard()
{
    QFETCH(Qt::Key, closeKey);
    QList<QWidget*> focusMoves;
    showReport(&focusMoves);
    // A failed check inside showReport returns only from showReport, so the test stops here
    // itself.
    if (QTest::currentTestFailed())
        return;
    auto* x = program->element<QPushButton>(QStringLiteral("CmdFecharFrame"));
    QCOMPARE(focused(), x);
    // Straight to the "x": a screen reader speaks each row the focus passes on its way.
    QCOMPARE(focusMoves, QList<QWidget*>{x});
    // Nothing the report covers is in the keyboard's way.
    key(Qt::Key_Tab);
    QCOMPARE(focusedName(), QStringLiteral("CmdFecharFrame"));

    QList<QWidget*> closingMoves;
    {
        const FocusTrail trail;
        key(closeKey);
        closingMoves = trail.stops();
    }
    QVERIFY(!program->element(QStringLiteral("Frame1"))->isVisible());
    // The grade command is disabled again after closing, as it is whenever the categories are not
    // both answered.
    QVERIFY(!program->menus().grade()->isEnabled());
    QCOMPARE(focused(), program->letter(0));
    // A screen reader reads where the focus went last: row A, not the window around it.
    QVERIFY(!closingMoves.isEmpty());
    QCOMPARE(closingMoves.last(), static_cast<QWidget*>(program->letter(0)));
    // Every letter and answer label is visible again once the report is gone.
    for (int row = 0; row < 4; ++row)
        QVERIFY(program->letter(row)->isVisible() && program->answer(row)->isVisible());
}

void KeyboardReaderTest::eachAnswerIsOneButtonReadOnce()
{
    const QStringList answers = program->answers();
    for (int row = 0; row < 4; ++row) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(program->letter(row));
        QCOMPARE(button->role(), QAccessible::Button);
        // The name joins the row letter and its answer. For example, row 1 gives "( B ) " followed
        // by answers.at(1).
        QCOMPARE(button->text(QAccessible::Name),
                 QStringLiteral("( %1 ) %2").arg(QChar('A' + row)).arg(answers.at(row)));
        QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Sinalização"));
        QVERIFY(button->state().focusable);
        QVERIFY(button->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    // The answer labels are named by their rows and are not met on their own.
    QCOMPARE(readerChildren(),
             QStringList({"Label3", "Label2_0", "Label2_1", "Label2_2", "Label2_3", "Picture2"}));
    // The answer labels are no children of the window, so indexOfChild finds none and gives -1.
    QCOMPARE(quizWindow()->indexOfChild(QAccessible::queryAccessibleInterface(program->answer(0))),
             -1);

    // The press action answers as a click does, once the caller has had its reply.
    QAccessibleInterface* wrong =
        QAccessible::queryAccessibleInterface(program->letter(program->wrongRow()));
    // The press action answers only after it returns: no message yet. QTRY_COMPARE runs the event
    // loop until the message appears.
    wrong->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(program->messages.shown.isEmpty());
    QTRY_COMPARE(program->messages.shown, QStringList({"( 1 ) Resposta Errada"}));
}

void KeyboardReaderTest::reportCoversTheQuizForAReaderToo()
{
    showReport();
    if (QTest::currentTestFailed())
        return;
    // While the report is open, it is the window's only accessible child.
    QCOMPARE(readerChildren(), QStringList({"Frame1"}));
    // Space on the focused "x" closes the report, and the quiz's children come back in their usual
    // order.
    QTest::keyClick(focused(), Qt::Key_Space);
    QCOMPARE(readerChildren(),
             QStringList({"Label3", "Label2_0", "Label2_1", "Label2_2", "Label2_3", "Picture2"}));
}

void KeyboardReaderTest::reportReadsAsOnePanelInOrder()
{
    showReport();
    if (QTest::currentTestFailed())
        return;
    auto* x = program->element<QPushButton>(QStringLiteral("CmdFecharFrame"));
    QAccessibleInterface* close = QAccessible::queryAccessibleInterface(x);
    QCOMPARE(close->text(QAccessible::Name), QStringLiteral("x"));
    // The description carries the whole report in reading order. Here it shows one wrong answer in
    // each category, as showReport left them.
    QCOMPARE(close->text(QAccessible::Description),
             QStringLiteral("Notas. Sinalização: Acertos 0, Erros 1, Nota Final 0. "
                            "Advertência: Acertos 0, Erros 1, Nota Final 0."));
    // The close button's parent is the report panel, named after it.
    QCOMPARE(close->parent()->text(QAccessible::Name), QStringLiteral("Notas"));
}

void KeyboardReaderTest::signPictureIsDescribedWithoutItsName()
{
    QWidget* picture = program->element(QStringLiteral("Image_Question"));
    // Six questions, switching category before the fourth so both categories are covered. Each is
    // answered right to bring the next.
    for (int question = 0; question < 6; ++question) {
        if (question == 3)
            QVERIFY(triggerEnabled(program->menus().warningSigns()));
        // Questao is the catalogue index of the sign being asked.
        const int asked = static_cast<int>(program->state().Questao);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picture);
        // The name is the same for every sign, and the description comes from the catalogue.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Placa"));
        const QString description = iface->text(QAccessible::Description);
        QVERIFY(!description.isEmpty());
        QCOMPARE(description, QString::fromUtf8(rodaluz::SignCatalogue::description(asked)));
        program->clickQuizAt(program->letterPoint(program->rightRow()));
    }
}

QTEST_MAIN(KeyboardReaderTest)
#include "keyboard_reader_test.moc"
