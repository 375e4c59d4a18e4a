// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes.h"
#include "number_text.h"
#include "report_cases.h"
#include "sign_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

namespace rodaluz
{
namespace testing
{

// gtest finds this overload by argument-dependent lookup, since it sits in the namespace of
// ReportCase, and uses it to name each report case in failure output as regulation right/wrong and
// warning right/wrong.
void PrintTo(const ReportCase& c, std::ostream* os)
{
    *os << c.acertoS << "/" << c.erroS << " and " << c.acertoA << "/" << c.erroA;
}

} // namespace testing

namespace
{

using testing::kReportCases;
using testing::pickRegulation;
using testing::pickRow;
using testing::pickWarning;
using testing::RecordingView;
using testing::ReportCase;
using testing::ScriptedRandom;
using testing::withSeparator;

// The float just under 1.0, used as the top extreme of a scripted random number so that tests can
// check a draw never lands one past its range.
const float kLargestBelowOne = std::nextafter(1.0f, 0.0f);

// Returns the catalogue name as a std::string so it can be compared with the view's answers and
// stored in std::set and std::multiset.
std::string name(int index)
{
    return std::string(SignCatalogue::name(index));
}

// Members are built in declaration order, so view, random and numbers exist before engine is
// constructed from them; numbers uses "." as its separator.
class QuizEngineTest : public ::testing::Test
{
protected:
    RecordingView view;
    ScriptedRandom random;
    NumberText numbers{"."};
    QuizEngine engine{view, random, numbers};

    [[nodiscard]] int rightRow() const { return rodaluz::rightRow(engine.state()); }
    // Any row but the right one will do; for example, right row 3 gives (3 + 1) % 4 = 0, so the
    // result stays in 0..3 and always differs from rightRow().
    [[nodiscard]] int wrongRow() const { return (rightRow() + 1) % 4; }
    void answerRight() { engine.Label2_Click(static_cast<std::int16_t>(rightRow())); }
    void answerWrong() { engine.Label2_Click(static_cast<std::int16_t>(wrongRow())); }

    // Every shown question holds four different names of the asked sign's group, the right one
    // under LetraCerta.
    void expectConsistentQuestion() const
    {
        const QuizState& s = engine.state();
        const int q = static_cast<int>(s.Questao);
        // Questao is a float; converting it to int and back must give the same value, so the
        // question is a whole catalogue index.
        EXPECT_EQ(static_cast<float>(q), s.Questao);
        EXPECT_EQ(view.picture, q);
        EXPECT_LE(s.GrupoInicio, q);
        EXPECT_LE(q, s.GrupoFim);
        // ASSERT rather than EXPECT, so that a bad row stops the check before it is used to index
        // answers.
        ASSERT_LT(rightRow(), 4);
        EXPECT_EQ(view.answers[static_cast<std::size_t>(rightRow())], name(q));
        // Four distinct strings in the set means no name is offered twice.
        std::set<std::string> distinct(view.answers.begin(), view.answers.end());
        EXPECT_EQ(distinct.size(), 4u);
        for (const std::string& answer : view.answers) {
            bool inGroup = false;
            // An answer counts as in the group when it matches the name of some index from
            // GrupoInicio to GrupoFim inclusive.
            for (int i = s.GrupoInicio; i <= s.GrupoFim; ++i)
                inGroup = inGroup || answer == name(i);
            EXPECT_TRUE(inGroup) << answer;
        }
    }
};

// A fresh load starts in regulation mode with all four tallies at zero and Notas disabled; only
// the warning menu is enabled, and the question comes from 1..35.
TEST_F(QuizEngineTest, FormLoadStartsARegulationExercise)
{
    engine.Form_Load();
    const QuizState& s = engine.state();
    EXPECT_EQ(s.Modo, kModoSinalizacao);
    EXPECT_EQ(s.TotalAcertoS, 0);
    EXPECT_EQ(s.TotalAcertoA, 0);
    EXPECT_EQ(s.TotalErroS, 0);
    EXPECT_EQ(s.TotalErroA, 0.0);
    EXPECT_FALSE(view.menuEnabled[QuizMenu::Notas]);
    EXPECT_TRUE(view.menuEnabled[QuizMenu::Advertencia]);
    EXPECT_FALSE(view.menuEnabled[QuizMenu::Sinalizacao]);
    EXPECT_GE(s.Questao, 1.0f);
    EXPECT_LE(s.Questao, 35.0f);
    expectConsistentQuestion();
}

TEST_F(QuizEngineTest, OneQuestionReseedsFiveTimesEvenWhenDrawsRepeat)
{
    // Question 1 in group 1..7; the first group draws hit the asked sign and must be redrawn
    // without a re-seed inside the loops.
    const float first = 0.0f;
    random.script = {pickRegulation(1),
                     pickRow(0),
                     first,
                     first,
                     0.2f,
                     first,
                     0.2f,
                     0.5f,
                     first,
                     0.2f,
                     0.5f,
                     0.9f};
    engine.Form_Load();
    EXPECT_EQ(random.reseeds, 5);
    EXPECT_TRUE(random.script.empty());
    EXPECT_EQ(view.answers[1], name(2));
    EXPECT_EQ(view.answers[2], name(4));
    EXPECT_EQ(view.answers[3], name(7));
}

// One boundary case: the category, the question index and the group the engine must report for it.
struct GroupCase {
    bool warning;
    int questao;
    int first;
    int last;
};

void PrintTo(const GroupCase& c, std::ostream* os)
{
    *os << (c.warning ? "warning " : "regulation ") << c.questao << " in " << c.first << ".."
        << c.last;
}

class GroupBounds : public QuizEngineTest, public ::testing::WithParamInterface<GroupCase>
{
};

TEST_P(GroupBounds, QuestionFindsItsGroup)
{
    const GroupCase& c = GetParam();
    // A warning question needs a loaded engine before the menu switch, so only the switch is
    // scripted; a regulation question is picked by Form_Load itself.
    if (c.warning) {
        engine.Form_Load();
        random.script = {pickWarning(c.questao)};
        engine.MnuAdvertência_Click();
    } else {
        random.script = {pickRegulation(c.questao)};
        engine.Form_Load();
    }
    EXPECT_EQ(engine.state().Questao, static_cast<float>(c.questao));
    EXPECT_EQ(engine.state().GrupoInicio, c.first);
    EXPECT_EQ(engine.state().GrupoFim, c.last);
    expectConsistentQuestion();
}

// The first and last index of every group: four regulation groups covering 1..35 and seven warning
// groups covering 36..86.
INSTANTIATE_TEST_SUITE_P(
    EveryBoundary, GroupBounds,
    ::testing::Values(
        GroupCase{false, 1, 1, 7}, GroupCase{false, 7, 1, 7}, GroupCase{false, 8, 8, 16},
        GroupCase{false, 16, 8, 16}, GroupCase{false, 17, 17, 23}, GroupCase{false, 23, 17, 23},
        GroupCase{false, 24, 24, 35}, GroupCase{false, 35, 24, 35}, GroupCase{true, 36, 36, 39},
        GroupCase{true, 39, 36, 39}, GroupCase{true, 40, 40, 50}, GroupCase{true, 50, 40, 50},
        GroupCase{true, 51, 51, 59}, GroupCase{true, 59, 51, 59}, GroupCase{true, 60, 60, 64},
        GroupCase{true, 64, 60, 64}, GroupCase{true, 65, 65, 73}, GroupCase{true, 73, 65, 73},
        GroupCase{true, 74, 74, 80}, GroupCase{true, 80, 74, 80}, GroupCase{true, 81, 81, 86},
        GroupCase{true, 86, 81, 86}));

// r = 0 must give the first sign of a category and the largest r below 1 its last one: 1 and 35
// for regulation, 36 and 86 for warning. Leaving warning mode first lets MnuAdvertência draw its
// question again.
TEST_F(QuizEngineTest, ExtremeRandomNumbersStayInsideTheCategory)
{
    random.script = {0.0f};
    engine.Form_Load();
    EXPECT_EQ(engine.state().Questao, 1.0f);
    random.script = {kLargestBelowOne};
    engine.mnuNovo_Click();
    EXPECT_EQ(engine.state().Questao, 35.0f);
    random.script = {0.0f};
    engine.MnuAdvertência_Click();
    EXPECT_EQ(engine.state().Questao, 36.0f);
    random.script = {kLargestBelowOne};
    engine.MNuSinalização_Click();
    random.script = {kLargestBelowOne};
    engine.MnuAdvertência_Click();
    EXPECT_EQ(engine.state().Questao, 86.0f);
    EXPECT_EQ(view.picture, 86);
}

// A group together with the category whose menu asks it.
struct CategoryGroup {
    bool warning;
    SimilarityGroup group;
};

void PrintTo(const CategoryGroup& g, std::ostream* os)
{
    *os << "group " << g.group.first << ".." << g.group.last;
}

class GroupDraws : public QuizEngineTest, public ::testing::WithParamInterface<CategoryGroup>
{
};

// With the asked sign second in its group, r = 0 must draw the group's first sign and the largest
// r below 1 its last sign, never the one past it.
TEST_P(GroupDraws, ExtremeRandomNumbersDrawTheGroupsEnds)
{
    const auto [warning, group] = GetParam();
    // Asking the group's second sign keeps both ends free, so the end draws are not rejected as
    // the asked sign.
    const int asked = group.first + 1;
    const float r = warning ? pickWarning(asked) : pickRegulation(asked);
    if (warning) {
        engine.Form_Load();
        // Numbers in the order the engine draws them: the question, right row A, then 0.0 for the
        // first wrong sign and the largest value below 1 for the second.
        random.script = {r, pickRow(0), 0.0f, kLargestBelowOne};
        engine.MnuAdvertência_Click();
    } else {
        random.script = {r, pickRow(0), 0.0f, kLargestBelowOne};
        engine.Form_Load();
    }
    EXPECT_EQ(view.answers[0], name(asked));
    EXPECT_EQ(view.answers[1], name(group.first));
    EXPECT_EQ(view.answers[2], name(group.last));
    expectConsistentQuestion();
}

// Builds one parameter per similarity group, regulation groups first, marking each with its
// category.
std::vector<CategoryGroup> allGroups()
{
    std::vector<CategoryGroup> groups;
    for (const SimilarityGroup& g : kRegulationGroups)
        groups.push_back({false, g});
    for (const SimilarityGroup& g : kWarningGroups)
        groups.push_back({true, g});
    return groups;
}

INSTANTIATE_TEST_SUITE_P(EveryGroup, GroupDraws, ::testing::ValuesIn(allGroups()));

// Group 36..39 holds exactly four signs, so the three wrong answers must be the other three. Each
// sign is asked five times, and switching back to regulation lets the next warning click draw a
// new question.
TEST_F(QuizEngineTest, SmallestGroupOffersItsOtherThreeSigns)
{
    engine.Form_Load();
    for (int asked = 36; asked <= 39; ++asked) {
        for (int round = 0; round < 5; ++round) {
            random.script = {pickWarning(asked)};
            engine.MnuAdvertência_Click();
            std::multiset<std::string> offered(view.answers.begin(), view.answers.end());
            std::multiset<std::string> expected;
            for (int i = 36; i <= 39; ++i)
                expected.insert(name(i));
            EXPECT_EQ(offered, expected);
            EXPECT_EQ(view.answers[static_cast<std::size_t>(rightRow())], name(asked));
            engine.MNuSinalização_Click();
        }
    }
}

// p is the row, 0 for A through 3 for D, where the right answer must land.
struct PlacementCase {
    int p;
    std::array<int, 4> rows; // catalogue index expected in rows A..D
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << "p = " << c.p;
}

class Placement : public QuizEngineTest, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(Placement, WrongSignsFollowTheFixedTable)
{
    // Asked sign 10, wrong signs drawn in the order 12, 14, 9 (group 8..16).
    const PlacementCase& c = GetParam();
    // Gives the scripted number that draws the given index from group 8..16.
    const auto groupPick = [](int index) { return testing::pick(index, 8, 9); };
    random.script = {pickRegulation(10), pickRow(c.p), groupPick(12), groupPick(14), groupPick(9)};
    engine.Form_Load();
    // LetraCerta must be the caption of row p, both in the engine's caption table and as the view
    // shows it.
    EXPECT_EQ(engine.state().LetraCerta, kLetterCaptions[static_cast<std::size_t>(c.p)]);
    EXPECT_EQ(engine.state().LetraCerta, view.letterCaption(c.p));
    for (std::size_t row = 0; row < 4; ++row)
        EXPECT_EQ(view.answers[row], name(c.rows[row])) << "row " << row;
}

// The wrong signs fill rows B, C and D in draw order (12, 14, 9), and the right sign 10 then swaps
// with row p. For p = 2, 14 moves to A and 10 takes C, giving 14, 12, 10, 9; p = 0 leaves 10 in A.
INSTANTIATE_TEST_SUITE_P(EveryPosition, Placement,
                         ::testing::Values(PlacementCase{0, {10, 12, 14, 9}},
                                           PlacementCase{1, {12, 10, 14, 9}},
                                           PlacementCase{2, {14, 12, 10, 9}},
                                           PlacementCase{3, {9, 12, 14, 10}}));

// Wrong answers only raise the tally and keep the same question on screen. A right answer shows
// its message before the next picture.
TEST_F(QuizEngineTest, AnswersInTheRegulationCategory)
{
    engine.Form_Load();
    const std::string firstQuestion = view.answers[0] + view.answers[1];
    const float asked = engine.state().Questao;

    answerWrong();
    EXPECT_EQ(view.messages.back(), "( 1 ) Resposta Errada");
    answerWrong();
    EXPECT_EQ(view.messages.back(), "( 2 ) Resposta Errada");
    EXPECT_EQ(engine.state().TotalErroS, 2);
    EXPECT_EQ(engine.state().Questao, asked);
    EXPECT_EQ(view.answers[0] + view.answers[1], firstQuestion);

    // Clearing the log makes the right answer's message its first entry.
    view.log.clear();
    answerRight();
    EXPECT_EQ(view.messages.back(), "( 1 ) Resposta certa");
    EXPECT_EQ(engine.state().TotalAcertoS, 1);
    ASSERT_GE(view.log.size(), 2u);
    EXPECT_EQ(view.log[0], "message ( 1 ) Resposta certa");
    // rfind with position 0 tests whether the entry starts with "picture ".
    EXPECT_EQ(view.log[1].rfind("picture ", 0), 0u) << "the next question comes after the box";
    EXPECT_LE(engine.state().Questao, 35.0f);
    EXPECT_FALSE(view.menuEnabled[QuizMenu::Notas]);
    expectConsistentQuestion();
}

// Warning answers count in TotalAcertoA and the double TotalErroA and leave the regulation tallies
// at zero.
TEST_F(QuizEngineTest, AnswersInTheWarningCategory)
{
    engine.Form_Load();
    engine.MnuAdvertência_Click();
    answerWrong();
    EXPECT_EQ(view.messages.back(), "( 1 ) Resposta Errada");
    EXPECT_EQ(engine.state().TotalErroA, 1.0);
    for (int i = 1; i <= 3; ++i) {
        answerRight();
        EXPECT_GE(engine.state().Questao, 36.0f) << "a right answer stays in its category";
        expectConsistentQuestion();
    }
    EXPECT_EQ(view.messages.back(), "( 3 ) Resposta certa");
    EXPECT_EQ(engine.state().TotalAcertoA, 3);
    EXPECT_EQ(engine.state().TotalAcertoS + engine.state().TotalErroS, 0);
}

// Even with "." as the separator, a wrong tally of 12345 is shown as plain digits.
TEST_F(QuizEngineTest, WrongTalliesBeyondThousandsHaveNoSeparator)
{
    engine.Form_Load();
    engine.MnuAdvertência_Click();
    for (int i = 0; i < 12345; ++i)
        answerWrong();
    EXPECT_EQ(view.messages.back(), "( 12345 ) Resposta Errada");
}

// Notas needs at least one answer in each category: three rounds in one category leave it off, and
// the first answer after switching turns it on. Both orders are run, and Form_Load resets the
// tallies between them.
TEST_F(QuizEngineTest, NotasIsEnabledOnceBothCategoriesHaveAnAnswer)
{
    for (const bool warningFirst : {false, true}) {
        engine.Form_Load();
        if (warningFirst)
            engine.MnuAdvertência_Click();
        for (int i = 0; i < 3; ++i) {
            answerRight();
            answerWrong();
        }
        EXPECT_FALSE(view.menuEnabled[QuizMenu::Notas]);
        if (warningFirst)
            engine.MNuSinalização_Click();
        else
            engine.MnuAdvertência_Click();
        EXPECT_FALSE(view.menuEnabled[QuizMenu::Notas]);
        answerWrong();
        EXPECT_TRUE(view.menuEnabled[QuizMenu::Notas]);
    }
}

// Tallies are kept per category across switches, so the second right regulation answer shows "( 2
// )" although a warning answer came between.
TEST_F(QuizEngineTest, SwitchingCategoryKeepsTallies)
{
    engine.Form_Load();
    answerRight();
    answerWrong();
    engine.MnuAdvertência_Click();
    answerWrong();
    engine.MNuSinalização_Click();
    answerRight();
    EXPECT_EQ(view.messages.back(), "( 2 ) Resposta certa");
    engine.MnuAdvertência_Click();
    answerWrong();
    EXPECT_EQ(view.messages.back(), "( 2 ) Resposta Errada");
    EXPECT_EQ(engine.state().TotalAcertoS, 2);
    EXPECT_EQ(engine.state().TotalErroS, 1);
    EXPECT_EQ(engine.state().TotalErroA, 2.0);
}

// In the order of ReportCase::figures.
constexpr std::array kReportLabels = {ReportLabel::AcertoS, ReportLabel::AcertoA,
                                      ReportLabel::ErroS,   ReportLabel::ErroA,
                                      ReportLabel::FinalS,  ReportLabel::FinalA};

// Each case runs with every separator.
class Report : public QuizEngineTest,
               public ::testing::WithParamInterface<std::tuple<ReportCase, std::string_view>>
{
};

TEST_P(Report, ShowsTalliesAndGrades)
{
    const ReportCase& c = std::get<0>(GetParam());
    const std::string_view separator = std::get<1>(GetParam());
    // A separate NumberText and engine using the case's separator; view and random are shared with
    // the fixture.
    NumberText localNumbers{std::string(separator)};
    QuizEngine quiz{view, random, localNumbers};
    quiz.Form_Load();
    // Answers the current question times times, either in the right row or in the row after it.
    auto answerTimes = [&](int times, bool right) {
        for (int i = 0; i < times; ++i) {
            const int row = rodaluz::rightRow(quiz.state());
            quiz.Label2_Click(static_cast<std::int16_t>(right ? row : (row + 1) % 4));
        }
    };
    answerTimes(c.acertoS, true);
    answerTimes(c.erroS, false);
    quiz.MnuAdvertência_Click();
    answerTimes(c.acertoA, true);
    answerTimes(c.erroA, false);
    quiz.MnuNotas_Click();

    EXPECT_TRUE(view.reportVisible);
    for (std::size_t i = 0; i < kReportLabels.size(); ++i)
        EXPECT_EQ(view.report[kReportLabels[i]], withSeparator(c.figures[i], separator)) << i;
}

INSTANTIATE_TEST_SUITE_P(Grades, Report,
                         ::testing::Combine(::testing::ValuesIn(kReportCases),
                                            ::testing::Values(std::string_view("."),
                                                              std::string_view(","))));

// Before both categories have an answer, MnuNotas_Click makes no view call at all: the log stays
// empty, and the report stays hidden.
TEST_F(QuizEngineTest, ReportIsGuardedUntilBothCategoriesHaveAnswers)
{
    engine.Form_Load();
    answerRight();
    view.log.clear();
    engine.MnuNotas_Click();
    EXPECT_FALSE(view.reportVisible);
    EXPECT_TRUE(view.log.empty());
    engine.MnuAdvertência_Click();
    view.log.clear();
    engine.MnuNotas_Click();
    EXPECT_FALSE(view.reportVisible);
    EXPECT_TRUE(view.log.empty());
}

// One right regulation answer and one wrong warning answer grade as 10 and 0. The report is still
// visible after a second Notas click, and closing it resets the exercise but leaves the last
// figures in the labels.
TEST_F(QuizEngineTest, ClosingTheReportStartsANewExercise)
{
    engine.Form_Load();
    answerRight();
    engine.MnuAdvertência_Click();
    answerWrong();
    engine.MnuNotas_Click();
    engine.MnuNotas_Click();
    EXPECT_EQ(view.report[ReportLabel::FinalS], "10");
    EXPECT_EQ(view.report[ReportLabel::FinalA], "0");
    ASSERT_TRUE(view.reportVisible);

    engine.CmdFecharFrame_Click();
    EXPECT_FALSE(view.reportVisible);
    EXPECT_EQ(engine.state().Modo, kModoSinalizacao);
    EXPECT_EQ(engine.state().TotalAcertoS + engine.state().TotalErroS, 0);
    EXPECT_EQ(engine.state().TotalAcertoA, 0);
    EXPECT_EQ(engine.state().TotalErroA, 0.0);
    EXPECT_FALSE(view.menuEnabled[QuizMenu::Notas]);
    EXPECT_LE(engine.state().Questao, 35.0f);
    EXPECT_EQ(view.report[ReportLabel::FinalS], "10") << "labels keep their last figures";
}

// The mode switch swaps which menu is enabled. A category switch or a new exercise leaves the
// report open. A new exercise clears the tallies, disables Notas and returns to regulation mode,
// and the exit command ends the view.
TEST_F(QuizEngineTest, CommandsFollowTheStateTable)
{
    engine.Form_Load();
    answerRight();
    engine.MnuAdvertência_Click();
    EXPECT_EQ(engine.state().Modo, kModoAdvertencia);
    EXPECT_FALSE(view.menuEnabled[QuizMenu::Advertencia]);
    EXPECT_TRUE(view.menuEnabled[QuizMenu::Sinalizacao]);
    EXPECT_GE(engine.state().Questao, 36.0f);
    answerWrong();
    ASSERT_TRUE(view.menuEnabled[QuizMenu::Notas]);

    engine.MnuNotas_Click();
    const int pictureBehindReport = view.picture;
    engine.MNuSinalização_Click();
    EXPECT_TRUE(view.reportVisible) << "a category switch leaves the report";
    EXPECT_NE(view.picture, pictureBehindReport);
    EXPECT_TRUE(view.menuEnabled[QuizMenu::Advertencia]);
    EXPECT_FALSE(view.menuEnabled[QuizMenu::Sinalizacao]);
    EXPECT_TRUE(view.menuEnabled[QuizMenu::Notas]);
    EXPECT_EQ(engine.state().TotalAcertoS, 1);
    EXPECT_EQ(engine.state().TotalErroA, 1.0);

    engine.mnuNovo_Click();
    EXPECT_TRUE(view.reportVisible) << "a new exercise leaves the report";
    EXPECT_EQ(view.report[ReportLabel::AcertoS], "1");
    EXPECT_FALSE(view.menuEnabled[QuizMenu::Notas]);
    EXPECT_EQ(engine.state().TotalAcertoS, 0);
    EXPECT_EQ(engine.state().TotalErroA, 0.0);
    EXPECT_EQ(engine.state().Modo, kModoSinalizacao);

    EXPECT_FALSE(view.ended);
    engine.MNnusair_Click();
    EXPECT_TRUE(view.ended);
}

} // namespace
} // namespace rodaluz
