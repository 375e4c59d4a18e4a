// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Random use of the real windows: thousands of events drawn from a seeded generator (clicks
// anywhere in the quiz window, menu commands and shortcuts, the About window opened and closed by
// every route, the report, ticks of both timers), with the program's invariants checked after
// every event. A failure names the seed and the event, so it can be replayed with
// RODALUZ_MONKEY_SEED=<seed>.
#include "aboutform.h"
#include "window_test_support.h"

#include <QMdiArea>
#include <QPixmapCache>
#include <QPushButton>

#include <array>
#include <malloc.h>
#include <random>
#include <set>
#include <vector>

using rodaluz::testing::Program;
using rodaluz::testing::signName;

namespace
{

// The ordinal of each kind is what failure messages print as "kind".
enum class Event {
    Click,
    CloseReport,
    MenuCommand,
    Shortcut,
    OpenAbout,
    CloseAboutWithOk,
    CloseAboutWindow,
    FecharSobre,
    TickIcon,
    TickCar,
};

// How often each event is drawn, relative to the others.
struct Frequency {
    Event event;
    double weight;
};
// The weights add up to 90, so Click, at 45, is drawn for half of all events.
constexpr auto kFrequencies = std::to_array<Frequency>({
    {Event::Click, 45},
    {Event::CloseReport, 4},
    {Event::MenuCommand, 12},
    {Event::Shortcut, 8},
    {Event::OpenAbout, 2},
    {Event::CloseAboutWithOk, 3},
    {Event::CloseAboutWindow, 3},
    {Event::FecharSobre, 3},
    {Event::TickIcon, 5},
    {Event::TickCar, 5},
});

// What the event loop does between two user events: deliver posted events, then delete what was
// scheduled for deletion.
void settle()
{
    // Without a running event loop, deleteLater objects go only when DeferredDelete events are
    // sent explicitly.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT
private slots:
    void invariantsHoldUnderRandomUse();
    void openingAndClosingAboutLeavesMemoryFlat();

private:
    void apply(Event event, std::mt19937& rng);
    [[nodiscard]] QString checkInvariants(Event event) const;
    [[nodiscard]] bool aboutOpen() const
    {
        // Null once the About window has been closed and deleted.
        return program->frame->about() && program->frame->about()->isVisible();
    }

    std::unique_ptr<Program> program;
    // The four tallies after the previous event, zero to begin with.
    std::array<double, 4> previousTallies{};
};

void MonkeyTest::apply(Event event, std::mt19937& rng)
{
    const auto& menus = program->menus();
    // True while the menu bar holds the quiz's file menu. It gates the commands that only the quiz
    // menus offer, and FecharSobre is applied only while it is false.
    const bool quizMenusShown =
        program->frame->menuBar()->actions().contains(menus.fileMenu()->menuAction());
    switch (event) {
    case Event::Click: {
        // A uniform point in the fixed rectangle below, in quiz-window coordinates.
        std::uniform_int_distribution<int> x(0, 515);
        std::uniform_int_distribution<int> y(0, 285);
        // Clicks are skipped while the quiz window is disabled, as it is while About is open.
        if (program->frame->quizWindow()->isEnabled())
            program->clickQuizAt(QPoint(x(rng), y(rng)));
        break;
    }
    case Event::CloseReport: {
        auto* close = program->element<QPushButton>(QStringLiteral("CmdFecharFrame"));
        if (close->isVisible() && program->frame->quizWindow()->isEnabled())
            program->clickQuizAt(close->mapTo(program->quiz(), close->rect().center()));
        break;
    }
    case Event::MenuCommand: {
        const std::array<QAction*, 5> commands = {menus.newExercise(), menus.warningSigns(),
                                                  menus.regulationSigns(), menus.grade(),
                                                  menus.howToPlay()};
        QAction* command = commands.at(std::uniform_int_distribution<std::size_t>(0, 4)(rng));
        if (quizMenusShown && command->isEnabled())
            command->trigger();
        break;
    }
    case Event::Shortcut: {
        const std::array<Qt::Key, 4> keys = {Qt::Key_B, Qt::Key_S, Qt::Key_G, Qt::Key_X};
        // Sent to the frame in every state, so shortcuts are also tried while the menus they
        // belong to are not shown.
        QTest::keyClick(program->frame.get(),
                        keys.at(std::uniform_int_distribution<std::size_t>(0, 3)(rng)),
                        Qt::ControlModifier);
        break;
    }
    case Event::OpenAbout:
        if (quizMenusShown)
            menus.about()->trigger();
        break;
    case Event::CloseAboutWithOk:
        if (aboutOpen())
            QTest::mouseClick(
                program->frame->about()->findChild<QPushButton*>(QStringLiteral("CmdSair")),
                Qt::LeftButton);
        break;
    case Event::CloseAboutWindow:
        // Closes the window that holds the About form, rather than pressing its button.
        if (aboutOpen())
            program->frame->about()->parentWidget()->close();
        break;
    case Event::FecharSobre:
        if (!quizMenusShown)
            program->frame->fecharSobreAction()->trigger();
        break;
    case Event::TickIcon:
        // The timer slots are called directly, one tick per event.
        program->frame->intercalar();
        break;
    case Event::TickCar:
        program->frame->Carro_Anda();
        break;
    }
    // Every event is settled before the invariants are checked.
    settle();
}

QString MonkeyTest::checkInvariants(Event event) const
{
    const auto& menus = program->menus();
    const rodaluz::QuizState& s = program->state();
    if (menus.warningSigns()->isEnabled() == menus.regulationSigns()->isEnabled())
        return QStringLiteral("not exactly one category command enabled");
    // True only when each category has at least one answer.
    const bool bothAnswered = s.TotalAcertoS + s.TotalErroS != 0 &&
                              static_cast<double>(s.TotalAcertoA) + s.TotalErroA != 0;
    if (menus.grade()->isEnabled() != bothAnswered)
        return QStringLiteral("Sua Nota enabled %1 with both answered %2")
            .arg(menus.grade()->isEnabled())
            .arg(bothAnswered);
    const bool warning = s.Modo == "Advertência";
    // The warning command is enabled exactly when the category is not the warning one.
    if (menus.warningSigns()->isEnabled() == warning)
        return QStringLiteral("category command does not match the category");

    const QStringList answers = program->answers();
    // Four rows must hold four different names.
    if (std::set<QString>(answers.begin(), answers.end()).size() != 4)
        return QStringLiteral("answers are not four different names: ") + answers.join('|');
    const int asked = static_cast<int>(s.Questao);
    if (answers.at(program->rightRow()) != signName(asked))
        return QStringLiteral("the right name is not under LetraCerta");
    // The asked sign lies within its group, and on the same side of 35 as the group's start.
    if (asked < s.GrupoInicio || asked > s.GrupoFim || (asked > 35) != (s.GrupoInicio > 35))
        return QStringLiteral("the asked sign is outside its group");
    for (const QString& answer : answers) {
        bool inGroup = false;
        for (int i = s.GrupoInicio; i <= s.GrupoFim; ++i)
            inGroup = inGroup || answer == signName(i);
        if (!inGroup)
            return QStringLiteral("answer outside the asked sign's group: ") + answer;
    }

    // The quiz window is enabled exactly when About is closed.
    if (program->frame->quizWindow()->isEnabled() == aboutOpen())
        return QStringLiteral("quiz window switched %1 while About is %2")
            .arg(program->frame->quizWindow()->isEnabled() ? "on" : "off")
            .arg(aboutOpen() ? "open" : "closed");

    const std::array<double, 4> tallies = {static_cast<double>(s.TotalAcertoS),
                                           static_cast<double>(s.TotalErroS),
                                           static_cast<double>(s.TotalAcertoA), s.TotalErroA};
    // A tally may drop only to all-zero, and only after an event that can start a new exercise.
    const bool reset = std::all_of(tallies.begin(), tallies.end(), [](double t) { return t == 0; });
    const bool mayReset =
        event == Event::MenuCommand || event == Event::CloseReport || event == Event::Click;
    // Compared against the tallies stored after the previous event.
    for (std::size_t i = 0; i < tallies.size(); ++i)
        if (tallies.at(i) < previousTallies.at(i) && !(reset && mayReset))
            return QStringLiteral("a tally decreased without a new exercise");
    return {};
}

void MonkeyTest::invariantsHoldUnderRandomUse()
{
    const QByteArray fixed = qgetenv("RODALUZ_MONKEY_SEED");
    // A fixed seed replays a run; otherwise a fresh one is drawn and printed.
    const std::uint64_t seed = fixed.isEmpty() ? std::random_device{}() : fixed.toULongLong();
    qInfo("monkey seed %llu (replay with RODALUZ_MONKEY_SEED=%llu)",
          static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
    // The seed is narrowed to the generator's result type, and Program gets the full seed.
    std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
    program = std::make_unique<Program>(seed);
    QVERIFY(program->show());

    constexpr int kEvents = 20000;
    std::vector<double> weights;
    for (const Frequency& frequency : kFrequencies)
        weights.push_back(frequency.weight);
    // Indices drawn here are positions in kFrequencies, in the same order as the weights.
    std::discrete_distribution<std::size_t> kinds(weights.begin(), weights.end());
    int answered = 0;
    for (int index = 0; index < kEvents; ++index) {
        const Event event = kFrequencies.at(kinds(rng)).event;
        const qsizetype messagesBefore = program->messages.shown.size();
        apply(event, rng);
        // Counts the events that showed at least one new message.
        answered += program->messages.shown.size() > messagesBefore;
        const QString broken = checkInvariants(event);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1, event %2 (kind %3): %4")
                                                  .arg(seed)
                                                  .arg(index)
                                                  .arg(static_cast<int>(event))
                                                  .arg(broken)));
        const rodaluz::QuizState& s = program->state();
        // Stored only after the checks pass, for comparison with the next event.
        previousTallies = {static_cast<double>(s.TotalAcertoS), static_cast<double>(s.TotalErroS),
                           static_cast<double>(s.TotalAcertoA), s.TotalErroA};
    }
    qInfo("%d of %d events answered a question", answered, kEvents);
    // More than 2000 of the 20000 events must have answered a question.
    QVERIFY2(answered > kEvents / 10, "the monkey hardly ever answered: the clicks miss the rows");
    program.reset();
}

void MonkeyTest::openingAndClosingAboutLeavesMemoryFlat()
{
    program = std::make_unique<Program>();
    QVERIFY(program->show());
    // One cycle opens About from the menu, closes it with its button and settles.
    const auto cycle = [this] {
        program->menus().about()->trigger();
        // click() takes the same route through CmdSair_Click as a mouse click. Synthetic
        // QTest mouse clicks on a new window each time grow the heap by about 600 bytes per
        // click inside the toolkit's input handling, which would hide what the windows keep.
        program->frame->about()->findChild<QPushButton*>(QStringLiteral("CmdSair"))->click();
        settle();
    };
    // Twenty warm-up cycles come before the first reading, so one-time allocations are not
    // counted.
    for (int i = 0; i < 20; ++i)
        cycle();
    // The style keeps drawn pieces in QPixmapCache, a cache bounded by its own limit; it is emptied
    // before each reading so the readings show what the windows themselves keep.
    QPixmapCache::clear();
    // Bytes the glibc allocator has handed out and not yet freed.
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 1000; ++i)
        cycle();
    QPixmapCache::clear();
    const std::size_t after = mallinfo2().uordblks;
    QVERIFY(!program->frame->about());
    QVERIFY(program->frame->quizWindow()->isEnabled());
    program.reset();
#if defined(__SANITIZE_ADDRESS__)
    Q_UNUSED(before);
    Q_UNUSED(after);
    QSKIP("under AddressSanitizer the heap is the sanitizer's; LeakSanitizer checks leaks at exit");
#else
    // 256 KiB over 1000 cycles allows about 262 bytes per cycle.
    QVERIFY2(after < before + 256 * 1024,
             qPrintable(QStringLiteral("heap grew from %1 to %2 bytes").arg(before).arg(after)));
#endif
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
