// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rodaluz
{

inline constexpr std::string_view kModoSinalizacao = "Sinalização";
inline constexpr std::string_view kModoAdvertencia = "Advertência";

// The record of the current exercise. Field names and types follow the quiz's own vocabulary:
// Questao is a single-precision number holding a whole catalogue index, TotalErroA the one tally
// kept in double precision.
struct QuizState {
    std::string LetraCerta;
    std::int16_t GrupoFim = 0;
    std::int16_t GrupoInicio = 0;
    float Questao = 0.0f;
    std::int64_t TotalAcertoS = 0;
    std::int64_t TotalAcertoA = 0;
    std::int64_t TotalErroS = 0;
    double TotalErroA = 0.0;
    std::string Modo{kModoSinalizacao};
};

} // namespace rodaluz
