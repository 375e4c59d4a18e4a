// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed catalogue of the 86 road signs the quiz asks about. An entry's index decides its
// category (1..35 regulation, 36..86 warning) and its similarity group, so names and pictures stay
// bound to exactly the index listed here.
#pragma once

#include <string_view>

namespace rodaluz
{

enum class Category { Regulation, Warning };

class SignCatalogue
{
public:
    static constexpr int kFirst = 1;
    static constexpr int kLastRegulation = 35;
    static constexpr int kFirstWarning = 36;
    static constexpr int kLast = 86;
    static constexpr int kSize = kLast - kFirst + 1;

    // The sign's Portuguese name, exactly as the learner reads it (UTF-8).
    [[nodiscard]] static std::string_view name(int index);
    [[nodiscard]] static Category category(int index);
    // The sign's code in the national sign manual: "R-…" for regulation, "A-…" for warning signs.
    [[nodiscard]] static std::string_view code(int index);
    // The key under which the sign's picture is stored: its two-digit index, except that entry 85
    // shows the very picture of entry 72.
    [[nodiscard]] static std::string_view pictureKey(int index);
    // What the sign's picture shows, in Portuguese (UTF-8): frame, colours and symbol, for a
    // learner who cannot see it well. It never names the sign nor says what it means.
    [[nodiscard]] static std::string_view description(int index);
};

} // namespace rodaluz
