// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the frame's two decorative animations stand: FaseImagem, the traffic light its icon shows
// next, and FaseCarro, the car's next place on the road. The frame's timers step them and show
// the result; the steps touch no window, so any phase, even one the animations never reach by
// themselves, can be stepped on its own.
#pragma once

#include "pictures.h"

#include <cstdint>
#include <optional>

namespace rodaluz
{

class FrameAnimations
{
public:
    FrameAnimations() = default;
    FrameAnimations(std::optional<int> faseImagem, std::int16_t faseCarro);

    // One tick of the icon: the traffic light to show now. A phase outside the cycle shows red.
    [[nodiscard]] pictures::TrafficLight nextLight();
    // One tick of the car: its left edge, in pixels from the road scene's left edge; none when
    // FaseCarro lies outside the table, and then the car stays where it is.
    [[nodiscard]] std::optional<int> nextCarPlace();

    [[nodiscard]] std::optional<int> faseImagem() const { return FaseImagem_; }
    [[nodiscard]] std::int16_t faseCarro() const { return FaseCarro_; }

private:
    std::optional<int> FaseImagem_;
    std::int16_t FaseCarro_ = 0;
};

} // namespace rodaluz
