// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Test doubles for the quiz engine: a view that records what the engine shows, and a random source
// that plays back a script before falling back to a fixed-seed generator.
#pragma once

#include "quiz_engine.h"
#include "random_source.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace rodaluz::testing
{

// Keeps the latest value of each output for assertions. It also keeps a log, in call order, of
// pictures, answer rows, messages and report texts. Menu enabling and report visibility update
// only their own fields and never reach the log.
class RecordingView : public QuizView
{
public:
    std::array<std::string, 4> answers;
    int picture = 0;
    std::vector<std::string> messages;
    // Starting states before the engine touches anything: the Notas menu is disabled, both
    // category menus are enabled, and every report label reads "0".
    std::map<QuizMenu, bool> menuEnabled{
        {QuizMenu::Notas, false}, {QuizMenu::Advertencia, true}, {QuizMenu::Sinalizacao, true}};
    std::map<ReportLabel, std::string> report{
        {ReportLabel::AcertoS, "0"}, {ReportLabel::AcertoA, "0"}, {ReportLabel::ErroS, "0"},
        {ReportLabel::ErroA, "0"},   {ReportLabel::FinalS, "0"},  {ReportLabel::FinalA, "0"}};
    bool reportVisible = false;
    bool ended = false;
    std::vector<std::string> log;

    void showSignPicture(int catalogueIndex) override
    {
        picture = catalogueIndex;
        log.push_back("picture " + std::to_string(catalogueIndex));
    }
    void setAnswerText(int row, const std::string& text) override
    {
        // at() throws std::out_of_range for a row outside 0..3, so a bad row fails the test
        // instead of writing past the array.
        answers.at(static_cast<std::size_t>(row)) = text;
        log.push_back("answer " + std::to_string(row));
    }
    [[nodiscard]] std::string letterCaption(int row) const override
    {
        return std::string(kLetterCaptions.at(static_cast<std::size_t>(row)));
    }
    void showMessage(const std::string& text) override
    {
        messages.push_back(text);
        log.push_back("message " + text);
    }
    void setMenuEnabled(QuizMenu item, bool enabled) override { menuEnabled[item] = enabled; }
    void setReportText(ReportLabel label, const std::string& text) override
    {
        report[label] = text;
        log.push_back("report " + text);
    }
    void setReportVisible(bool visible) override { reportVisible = visible; }
    void endProgram() override { ended = true; }
};

// Returns the scripted values front first, so a test can fix the asked sign and the right row.
// reseed only counts its calls, so re-seeding never disturbs the script.
class ScriptedRandom : public RandomSource
{
public:
    std::deque<float> script;
    int reseeds = 0;

    void reseed() override { ++reseeds; }
    float next() override
    {
        if (script.empty())
            return fallback_.next();
        const float r = script.front();
        script.pop_front();
        return r;
    }

private:
    // A clock fixed at 42 gives the same fallback sequence on every run, so draws after the script
    // runs out are repeatable.
    ClockSeededRandom fallback_{[] { return std::uint64_t{42}; }};
};

// The r that makes `floor(r * count + first)` land on `value`.
inline float pick(int value, int first, int count)
{
    // Adding 0.5 puts r in the middle of its bucket, so float rounding cannot tip floor into a
    // neighbour. For example, pickWarning(40) = 4.5 / 51; times 51 plus 36 is 40.5, which floors
    // to 40.
    return (static_cast<float>(value - first) + 0.5f) / static_cast<float>(count);
}
inline float pickRegulation(int index)
{
    return pick(index, 1, 35);
}
inline float pickWarning(int index)
{
    return pick(index, 36, 51);
}
inline float pickRow(int row)
{
    return pick(row, 0, 4);
}

} // namespace rodaluz::testing
