// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercises and the figures the grade report shows for them, written with a decimal point. A locale
// with a decimal comma changes the point and nothing else, so each test derives its texts from
// these with withSeparator(): the engine's for both separators, the window's in the learner's
// locale.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rodaluz::testing
{

// Answered in this order: the regulation rights, then its wrongs, then the warning rights and
// wrongs.
struct ReportCase {
    int acertoS, erroS, acertoA, erroA;
    std::array<std::string_view, 6> figures; // AcertoS, AcertoA, ErroS, ErroA, FinalS, FinalA
};

inline constexpr std::array kReportCases = {
    ReportCase{1, 0, 0, 1, {"1", "0", "0", "1", "10", "0"}},
    ReportCase{2, 1, 2, 1, {"2", "2", "1", "1", "6.666667", "6.66666666666667"}},
    ReportCase{1, 2, 1, 2, {"1", "1", "2", "2", "3.333333", "3.33333333333333"}},
    ReportCase{2, 1, 1, 3, {"2", "1", "1", "3", "6.666667", "2.5"}},
    ReportCase{3, 1, 1, 3, {"3", "1", "1", "3", "7.5", "2.5"}},
    ReportCase{4, 0, 3, 0, {"4", "3", "0", "0", "10", "10"}},
};

// `text`, written with a decimal point, as it reads with `separator` in its place.
inline std::string withSeparator(std::string_view text, std::string_view separator)
{
    std::string result(text);
    if (const auto point = result.find('.'); point != std::string::npos)
        result.replace(point, 1, separator);
    return result;
}

} // namespace rodaluz::testing
