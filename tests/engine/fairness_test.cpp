// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Fairness of the real, clock-seeded random source as the quiz uses it: over many questions the
// letter of the right answer and the asked sign are uniform and independent. A re-seed that reset
// the generator to the clock alone would repeat draws inside one clock tick and fail these tests.
#include "fakes.h"
#include "number_text.h"
#include "sign_catalogue.h"

#include <gtest/gtest.h>

#include <vector>

namespace rodaluz
{
namespace
{

// Upper-tail critical values of the chi-square distribution at p = 1e-6: a fair generator
// exceeds them less than once in a million runs.
double critical(int degreesOfFreedom)
{
    switch (degreesOfFreedom) {
    case 3:
        return 30.665;
    case 34:
        return 88.383;
    case 50:
        return 112.608;
    case 102:
        return 184.791;
    case 150:
        return 247.153;
    }
    ADD_FAILURE() << "no critical value for " << degreesOfFreedom;
    return 0;
}

double chiSquare(const std::vector<double>& observed, const std::vector<double>& expected)
{
    double sum = 0;
    for (std::size_t i = 0; i < observed.size(); ++i)
        sum += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
    return sum;
}

class Fairness : public ::testing::TestWithParam<bool>
{
};

TEST_P(Fairness, LetterAndSignAreUniformAndIndependent)
{
    const bool warning = GetParam();
    const int first = warning ? SignCatalogue::kFirstWarning : SignCatalogue::kFirst;
    const int signs = warning ? 51 : 35;
    constexpr int kQuestions = 60000;

    testing::RecordingView view;
    ClockSeededRandom random;
    NumberText numbers;
    QuizEngine engine{view, random, numbers};
    engine.Form_Load();
    if (warning)
        engine.MnuAdvertência_Click();

    std::vector<double> byLetter(4), bySign(static_cast<std::size_t>(signs)),
        joint(static_cast<std::size_t>(4 * signs));
    for (int n = 0; n < kQuestions; ++n) {
        const auto row = static_cast<std::size_t>(rightRow(engine.state()));
        ASSERT_LT(row, 4u);
        const auto sign =
            static_cast<std::size_t>(static_cast<int>(engine.state().Questao) - first);
        ASSERT_LT(sign, static_cast<std::size_t>(signs));
        ++byLetter[row];
        ++bySign[sign];
        ++joint[row * static_cast<std::size_t>(signs) + sign];
        engine.Label2_Click(static_cast<std::int16_t>(row));
    }

    EXPECT_LT(chiSquare(byLetter, std::vector<double>(4, kQuestions / 4.0)), critical(3));
    EXPECT_LT(chiSquare(bySign, std::vector<double>(bySign.size(), double(kQuestions) / signs)),
              critical(signs - 1));
    std::vector<double> independent(joint.size());
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t s = 0; s < bySign.size(); ++s)
            independent[r * bySign.size() + s] = byLetter[r] * bySign[s] / kQuestions;
    EXPECT_LT(chiSquare(joint, independent), critical(3 * (signs - 1)));
}

INSTANTIATE_TEST_SUITE_P(BothCategories, Fairness, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Warning" : "Regulation";
                         });

} // namespace
} // namespace rodaluz
