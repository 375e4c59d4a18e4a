// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz: draws questions, judges answers, keeps the tallies and the grade report, and runs the
// quiz window's menu commands. It owns all quiz state and reaches the window only through
// QuizView, so it runs and is tested without any toolkit.
//
// The window forwards its events to the handlers below, named after the element and event they
// handle (Label2_Click for a click on a letter, MnuNotas_Click for "Sua Nota", ...).
#pragma once

#include "quiz_state.h"
#include "quiz_view.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace rodaluz
{

class RandomSource;
class NumberText;

inline constexpr std::array<std::string_view, 4> kLetterCaptions = {"( A )", "( B )", "( C )",
                                                                    "( D )"};

// The row (0..3) whose letter caption LetraCerta holds: the row of the right answer. 4 while no
// question has been asked.
[[nodiscard]] inline int rightRow(const QuizState& state)
{
    return static_cast<int>(
        std::find(kLetterCaptions.begin(), kLetterCaptions.end(), state.LetraCerta) -
        kLetterCaptions.begin());
}

struct SimilarityGroup {
    std::int16_t first;
    std::int16_t last;
};

inline constexpr std::array<SimilarityGroup, 4> kRegulationGroups = {
    {{1, 7}, {8, 16}, {17, 23}, {24, 35}}};
inline constexpr std::array<SimilarityGroup, 7> kWarningGroups = {
    {{36, 39}, {40, 50}, {51, 59}, {60, 64}, {65, 73}, {74, 80}, {81, 86}}};

class QuizEngine
{
public:
    QuizEngine(QuizView& view, RandomSource& random, const NumberText& numbers);

    [[nodiscard]] const QuizState& state() const { return state_; }

    // A new exercise in the regulation category.
    void Form_Load();
    // A click on the letter of answer row `Index` (0..3).
    void Label2_Click(std::int16_t Index);
    // "Sua Nota": fills and shows the grade report once both categories have answers.
    void MnuNotas_Click();
    // The report's "x": hides the report and starts a new exercise.
    void CmdFecharFrame_Click();
    void mnuNovo_Click();
    void MnuAdvertência_Click();
    void MNuSinalização_Click();
    void MNnusair_Click();

private:
    void Sinal();
    void Adv();
    void Respostas();

    void drawQuestion(int count, int first, std::span<const SimilarityGroup> groups);
    float groupDraw();
    void answer(bool regulation, bool right);
    void enableNotasWhenBothCategoriesAnswered();
    [[nodiscard]] bool bothCategoriesAnswered() const;

    QuizView& view_;
    RandomSource& random_;
    const NumberText& numbers_;
    QuizState state_;
};

} // namespace rodaluz
