// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_source.h"

#include <chrono>

namespace rodaluz
{
namespace
{

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ULL;

std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t systemClockNanoseconds()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

} // namespace

ClockSeededRandom::ClockSeededRandom() : ClockSeededRandom(systemClockNanoseconds) {}

ClockSeededRandom::ClockSeededRandom(Clock clock) : clock_(std::move(clock)), state_(mix(clock_()))
{
}

void ClockSeededRandom::reseed()
{
    state_ = mix(state_ ^ mix(clock_() + kGolden));
}

std::uint64_t ClockSeededRandom::nextBits()
{
    state_ += kGolden;
    return mix(state_);
}

float ClockSeededRandom::next()
{
    // The top 24 bits fill a float's mantissa exactly: the largest value is 1 - 2^-24, and no
    // rounding can carry it up to 1.0 as rounding a double in [0, 1) to float could.
    constexpr float kUnit = 1.0f / 16777216.0f;
    return static_cast<float>(nextBits() >> 40) * kUnit;
}

} // namespace rodaluz
