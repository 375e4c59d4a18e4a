// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers as the learner reads them: whole numbers as plain digits, floating-point values rounded
// to 7 (single) or 15 (double) significant digits, without exponent, trailing zeros or thousands
// separators, using the decimal separator of the user's locale.
#pragma once

#include <cstdint>
#include <string>

namespace rodaluz
{

class NumberText
{
public:
    explicit NumberText(std::string decimalSeparator = ".");

    [[nodiscard]] std::string fromInteger(std::int64_t value) const;
    [[nodiscard]] std::string fromSingle(float value) const;
    [[nodiscard]] std::string fromDouble(double value) const;

private:
    [[nodiscard]] std::string fromFloating(double value, int significantDigits) const;

    std::string separator_;
};

} // namespace rodaluz
