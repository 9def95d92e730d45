// SPDX-License-Identifier: GPL-3.0-or-later
// Reading typed numbers.
#include "parse_number.h"

#include "blank.h"
#include "utf8.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace farstride {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count]))
        ++count;
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

// Checks the number's grammar and rewrites it in the one form the C library reads the same in
// every locale: [-]digits.digits[e[-]digits]. Missing parts read as zero: ".", "-." and "E5"
// are 0, "5." is 5, and an exponent sign without digits ("1e+") is exponent 0.
std::optional<std::string> Canonical(std::string_view text) {
    std::string canonical;
    if (TakeChar(text, '-'))
        canonical += '-';
    else
        TakeChar(text, '+');
    if (text.empty())
        return std::nullopt;
    const std::string_view whole = TakeDigits(text);
    std::string_view fraction;
    if (TakeChar(text, '.'))
        fraction = TakeDigits(text);
    canonical.append(whole.empty() ? "0" : whole);
    canonical += '.';
    canonical.append(fraction.empty() ? "0" : fraction);
    if (TakeChar(text, 'E') || TakeChar(text, 'e')) {
        if (text.empty())
            return std::nullopt;
        const bool negative = TakeChar(text, '-');
        if (!negative)
            TakeChar(text, '+');
        const std::string_view exponent = TakeDigits(text);
        canonical += negative ? "e-" : "e";
        canonical.append(exponent.empty() ? "0" : exponent);
    }
    if (!text.empty())
        return std::nullopt;
    return canonical;
}

// Values at or beyond this round to infinity when stored as a double: 2^1024 - 2^970.
FARSTRIDE_EXTENDED_CONSTEXPR Extended DoubleOverflow = 0x1.fffffffffffffcp+1023_x;

bool FitsADouble(Extended value) {
    return Abs(value) < DoubleOverflow;
}

// The number a text denotes, however large (infinite beyond extended precision), or nothing when
// the text is not a number.
std::optional<Extended> ReadNumber(std::string_view typed, const UserNumberFormat& format) {
    const std::string_view text = TrimBlanks(typed);
    const std::string decimal = utf8::Encode(format.DecimalChar);
    if (format.ThousandsChar && *format.ThousandsChar != format.DecimalChar &&
        text.find(utf8::Encode(*format.ThousandsChar)) != std::string_view::npos)
        return std::nullopt;
    if (format.DecimalChar != U'.' && text.find('.') != std::string_view::npos)
        return std::nullopt;

    std::string replaced(text);
    if (const auto at = text.find(decimal); at != std::string_view::npos)
        replaced =
            std::string(text.substr(0, at)) + '.' + std::string(text.substr(at + decimal.size()));

    const auto canonical = Canonical(replaced);
    if (!canonical)
        return std::nullopt;
    // The canonical form is always a number.
    return *ReadDecimal(*canonical);
}

} // namespace

std::optional<Extended> ParseNumber(std::string_view text, const UserNumberFormat& format) {
    const std::optional<Extended> value = ReadNumber(text, format);
    if (!value || !FitsADouble(*value))
        return std::nullopt;
    return value;
}

bool ReadsWithOtherDecimalSymbol(std::string_view text, const UserNumberFormat& format) {
    const std::string decimal = utf8::Encode(format.DecimalChar);
    if (text.find(decimal) != std::string_view::npos)
        return false;
    for (const char other : {'.', ','}) {
        const std::size_t at = text.find(other);
        if (at == std::string_view::npos || text.find(other, at + 1) != std::string_view::npos)
            continue;
        const std::string mended =
            std::string(text.substr(0, at)) + decimal + std::string(text.substr(at + 1));
        if (ReadNumber(mended, format))
            return true;
    }
    return false;
}

bool IsNumberBeyondDouble(std::string_view text, const UserNumberFormat& format) {
    const std::optional<Extended> value = ReadNumber(text, format);
    return value && !FitsADouble(*value);
}

} // namespace farstride
