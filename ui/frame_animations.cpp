// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame_animations.h"

#include <array>

namespace rodaluz
{
namespace
{

// The car's left edges for phases 0 to 5; a negative value puts it partly left of the scene. After
// 64 it wraps to -64.
constexpr std::array<int, 6> kCarPlaces = {-64, -48, -8, 16, 40, 64};

} // namespace

FrameAnimations::FrameAnimations(std::optional<int> faseImagem, std::int16_t faseCarro)
    : FaseImagem_(faseImagem), FaseCarro_(faseCarro)
{
}

pictures::TrafficLight FrameAnimations::nextLight()
{
    // No phase counts as 0, so a default instance shows green first.
    const int fase = FaseImagem_.value_or(0);
    if (fase == 0) {
        FaseImagem_ = 1;
        return pictures::TrafficLight::Green;
    }
    if (fase == 1) {
        FaseImagem_ = 2;
        return pictures::TrafficLight::Yellow;
    }
    // Phase 2 and any other value, such as 7 or -1, show red and restart the cycle at 0.
    FaseImagem_ = 0;
    return pictures::TrafficLight::Red;
}

std::optional<int> FrameAnimations::nextCarPlace()
{
    // With a phase such as -1 or 6, the phase is never advanced, so the car stays still on every
    // later tick.
    if (FaseCarro_ < 0 || FaseCarro_ >= static_cast<std::int16_t>(kCarPlaces.size()))
        return std::nullopt;
    const int left = kCarPlaces.at(static_cast<std::size_t>(FaseCarro_));
    // Phase 5 wraps to 0, so the tick after place 64 returns -64.
    FaseCarro_ = static_cast<std::int16_t>((FaseCarro_ + 1) % static_cast<int>(kCarPlaces.size()));
    return left;
}

} // namespace rodaluz
