// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of one whole question through the engine: the draw, five re-seeds of the real random source
// and the four answer choices, with a view that does nothing.
// DoNotOptimize is given pointers held in variables: Google Benchmark 1.9 deprecates it for const
// references, and its forms for non-const ones (which also make the compiler write out all memory)
// exist in 1.7 as well.
#include "number_text.h"
#include "quiz_engine.h"
#include "random_source.h"

#include <benchmark/benchmark.h>

namespace
{

class NullView : public rodaluz::QuizView
{
public:
    void showSignPicture(int) override {}
    void setAnswerText(int, const std::string& text) override
    {
        const char* characters = text.data();
        benchmark::DoNotOptimize(characters);
    }
    [[nodiscard]] std::string letterCaption(int row) const override
    {
        return std::string(rodaluz::kLetterCaptions.at(static_cast<std::size_t>(row)));
    }
    void showMessage(const std::string&) override {}
    void setMenuEnabled(rodaluz::QuizMenu, bool) override {}
    void setReportText(rodaluz::ReportLabel, const std::string&) override {}
    void setReportVisible(bool) override {}
    void endProgram() override {}
};

void OneQuestion(benchmark::State& state)
{
    NullView view;
    rodaluz::ClockSeededRandom random;
    rodaluz::NumberText numbers;
    rodaluz::QuizEngine engine{view, random, numbers};
    engine.Form_Load();
    if (state.range(0) != 0)
        engine.MnuAdvertência_Click();
    for (auto _ : state) {
        // A right answer shows its message and draws the next question of the same category.
        engine.Label2_Click(static_cast<std::int16_t>(rodaluz::rightRow(engine.state())));
        const rodaluz::QuizState* after = &engine.state();
        benchmark::DoNotOptimize(after);
    }
}
BENCHMARK(OneQuestion)->Arg(0)->Arg(1)->ArgName("warning");

} // namespace

BENCHMARK_MAIN();
