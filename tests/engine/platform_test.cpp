// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"
#include "random_source.h"
#include "report_cases.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <set>
#include <tuple>

namespace rodaluz
{
namespace
{

// `expected` is written with a decimal point; each case also runs with a comma in its place.
struct FloatingCase {
    // Value as a double; when single is set, it is cast to float and formatted by fromSingle,
    // otherwise by fromDouble.
    double value;
    bool single;
    std::string_view expected;
};

// gtest finds this by argument lookup and names each failing case by its expected text instead of
// dumping its bytes.
void PrintTo(const FloatingCase& c, std::ostream* os)
{
    *os << c.expected;
}

// The toolkit hands the environment's locale to the C library at start, so the texts must come out
// the same whatever the C library's numeric locale is. A missing locale fails the test: it must
// not pass by quietly running in "C" only.
class CLocale
{
public:
    // setlocale's returned string may be overwritten by the next call, so the name is copied. The
    // destructor restores it even when an ASSERT returns early.
    explicit CLocale(const char* name) : saved_(std::setlocale(LC_ALL, nullptr))
    {
        installed_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~CLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    // Copying would restore the saved locale twice.
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

    [[nodiscard]] bool installed() const { return installed_; }

private:
    std::string saved_;
    bool installed_ = false;
};

constexpr const char* brazilianLocale = "pt_BR.UTF-8";

class NumberTextFloating
    : public ::testing::TestWithParam<std::tuple<FloatingCase, std::string_view, const char*>>
{
};

// Each of the 15 cases runs with both separators under both C locales, 60 runs in all. For
// example, 0.0625 as a double becomes "6.25000000000000e-02": exponent -2 gives whole "0" and
// fraction "0" + "625000000000000", trimmed to "0625". The single-precision 9.99999999 checks that
// rounding to seven digits carries up to a bare "10".
TEST_P(NumberTextFloating, RoundsToSignificantDigitsWithoutExponent)
{
    const auto& [c, separator, localeName] = GetParam();
    const CLocale locale(localeName);
    ASSERT_TRUE(locale.installed()) << localeName << " is not installed; run scripts/install-deps";
    const NumberText numbers{std::string(separator)};
    const std::string text =
        c.single ? numbers.fromSingle(static_cast<float>(c.value)) : numbers.fromDouble(c.value);
    EXPECT_EQ(text, testing::withSeparator(c.expected, separator));
}

INSTANTIATE_TEST_SUITE_P(
    Grades, NumberTextFloating,
    ::testing::Combine(
        ::testing::Values(FloatingCase{2 * (10.0 / 3), true, "6.666667"},
                          FloatingCase{2 * (10.0 / 3), false, "6.66666666666667"},
                          FloatingCase{10.0 / 3, true, "3.333333"},
                          FloatingCase{10.0 / 3, false, "3.33333333333333"},
                          FloatingCase{10.0, true, "10"}, FloatingCase{10.0, false, "10"},
                          FloatingCase{0.0, false, "0"}, FloatingCase{1.0, false, "1"},
                          FloatingCase{0.5, true, "0.5"}, FloatingCase{0.0625, false, "0.0625"},
                          FloatingCase{7.5, false, "7.5"}, FloatingCase{9.99999999, true, "10"},
                          FloatingCase{12345.0, false, "12345"},
                          FloatingCase{1234567.0, true, "1234567"},
                          FloatingCase{100000000.0, false, "100000000"}),
        ::testing::Values(std::string_view("."), std::string_view(",")),
        ::testing::Values("C", brazilianLocale)));

TEST(NumberText, IntegersArePlainDigits)
{
    const CLocale locale(brazilianLocale);
    ASSERT_TRUE(locale.installed());
    // With a comma separator under the Brazilian locale, integers still get no separator or
    // grouping.
    const NumberText numbers{","};
    EXPECT_EQ(numbers.fromInteger(0), "0");
    EXPECT_EQ(numbers.fromInteger(1), "1");
    EXPECT_EQ(numbers.fromInteger(12345), "12345");
}

TEST(ClockSeededRandom, StaysInsideTheUnitInterval)
{
    std::uint64_t tick = 0;
    // The clock advances on each call, and reseed runs every 7 draws. Over 200000 draws the values
    // must stay in [0, 1) yet reach below 0.001 and above 0.999, so a generator stuck in a narrow
    // band fails.
    ClockSeededRandom random{[&tick] { return tick++; }};
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        if (i % 7 == 0)
            random.reseed();
        const float r = random.next();
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LT(highest, 1.0f);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(ClockSeededRandom, ReseedsWithinOneClockTickGiveFreshNumbers)
{
    // With the clock frozen, five reseeds must still give five distinct first draws. A reseed that
    // reset the state to the clock alone would give five equal values.
    ClockSeededRandom random{[] { return std::uint64_t{1'700'000'000'000'000'000}; }};
    std::set<float> firsts;
    for (int i = 0; i < 5; ++i) {
        random.reseed();
        firsts.insert(random.next());
    }
    EXPECT_EQ(firsts.size(), 5u);
}

TEST(ClockSeededRandom, ReseedKeepsTheGeneratorsHistory)
{
    // a and b start from the same state, and only b draws once. After identical reseeds they must
    // differ, so the earlier state carries through the reseed.
    const auto frozen = [] { return std::uint64_t{99}; };
    ClockSeededRandom a{frozen};
    ClockSeededRandom b{frozen};
    b.next();
    a.reseed();
    b.reseed();
    EXPECT_NE(a.next(), b.next());
}

} // namespace
} // namespace rodaluz
