// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace rodaluz
{

NumberText::NumberText(std::string decimalSeparator) : separator_(std::move(decimalSeparator)) {}

std::string NumberText::fromInteger(std::int64_t value) const
{
    return std::to_string(value);
}

std::string NumberText::fromSingle(float value) const
{
    return fromFloating(static_cast<double>(value), 7);
}

std::string NumberText::fromDouble(double value) const
{
    return fromFloating(value, 15);
}

std::string NumberText::fromFloating(double value, int significantDigits) const
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    if (value == 0.0)
        return "0";

    // Scientific notation rounds to the wanted number of significant digits once; the digits and
    // the exponent are then laid out in positional form. std::to_chars ignores the C library's
    // locale, which the toolkit sets from the environment, so no other separator slips in.
    char buffer[64];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, significantDigits - 1)
                          .ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const auto e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    std::string whole;
    std::string fraction;
    if (exponent >= 0) {
        const auto wholeLength = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeLength) {
            whole = digits + std::string(wholeLength - digits.size(), '0');
        } else {
            whole = digits.substr(0, wholeLength);
            fraction = digits.substr(wholeLength);
        }
    } else {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();

    std::string result = value < 0 ? "-" : "";
    result += whole;
    if (!fraction.empty())
        result += separator_ + fraction;
    return result;
}

} // namespace rodaluz
