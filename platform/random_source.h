// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Random numbers for drawing questions. The engine only sees RandomSource, so tests can hand it a
// scripted sequence; the program uses ClockSeededRandom.
#pragma once

#include <cstdint>
#include <functional>

namespace rodaluz
{

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Mixes the clock into the generator's state.
    virtual void reseed() = 0;
    // Uniform single-precision number r with 0 <= r < 1.
    virtual float next() = 0;
};

// A 64-bit mixing generator. Re-seeding folds the clock into the existing state instead of
// replacing it, so re-seeds that fall inside the same clock tick still lead to fresh numbers.
class ClockSeededRandom final : public RandomSource
{
public:
    using Clock = std::function<std::uint64_t()>;

    ClockSeededRandom();
    explicit ClockSeededRandom(Clock clock);

    void reseed() override;
    float next() override;

private:
    std::uint64_t nextBits();

    Clock clock_;
    std::uint64_t state_;
};

} // namespace rodaluz
