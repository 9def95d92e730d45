// SPDX-License-Identifier: GPL-3.0-or-later
// Writing numbers: the patterns, the general form, and large numbers in words.
#include "number_text.h"

#include "core/rounding.h"
#include "utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace farstride {
namespace {

struct PatternRow {
    int Decimals;
    bool EmptyBelowOne;
};

// In the order of NumberPattern.
constexpr PatternRow PatternRows[] = {
    {0, false}, {0, true}, {1, false}, {2, false}, {4, false}, {5, false},
};

const PatternRow& RowOf(NumberPattern pattern) {
    return PatternRows[static_cast<int>(pattern)];
}

// Significant digits of a magnitude: value = 0.Digits × 10^PointAt.
struct Decimal {
    std::string Digits;
    int PointAt = 0;
};

// The exact binary value correctly rounded to `significant` digits, halves to even; written
// without the C library's locale, which would put the user's decimal comma into the digits.
Decimal Carried(Extended magnitude, int significant) {
    const std::string written = Scientific(magnitude, significant);
    const std::string_view text = written;
    const auto e = text.find('e');
    Decimal decimal;
    for (const char c : text.substr(0, e))
        if (c != '.')
            decimal.Digits += c;
    const std::string_view exponent = text.substr(text[e + 1] == '+' ? e + 2 : e + 1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.PointAt);
    ++decimal.PointAt;
    return decimal;
}

// Adds one to the last digit, carrying; a carry out of the first digit adds a leading '1'.
// Returns whether the string grew.
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Keeps the first `keep` digits (zero-padded), rounding a half away from zero.
std::string RoundedDigits(const std::string& digits, int keep) {
    if (keep < 0)
        return {};
    const auto count = static_cast<std::size_t>(keep);
    std::string kept = digits.substr(0, std::min(count, digits.size()));
    kept.resize(count, '0');
    if (count < digits.size() && digits[count] >= '5')
        Increment(kept);
    return kept;
}

std::string Grouped(std::string_view whole, const UserNumberFormat& format) {
    if (!format.ThousandsChar)
        return std::string(whole);
    std::string result;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            utf8::Append(result, *format.ThousandsChar);
        result += whole[i];
    }
    return result;
}

std::string NonFiniteText(Extended value) {
    if (IsNan(value))
        return "NaN";
    return value < 0 ? "-\u221E" : "\u221E";
}

// 15 significant digits, a half away from zero, from the value carried to 17 digits first (every
// double is told apart by 17); FormatNumber's huge values share this so that both write alike.
std::string GeneralText(bool negative, Extended magnitude, const UserNumberFormat& format) {
    constexpr int CarriedDigits = 17;
    constexpr int Significant = 15;
    Decimal carried = Carried(magnitude, CarriedDigits);
    std::string digits = RoundedDigits(carried.Digits, Significant);
    if (digits.size() > static_cast<std::size_t>(Significant)) {
        digits.pop_back();
        ++carried.PointAt;
    }
    digits = WithoutTrailingZeros(digits);
    if (digits.empty())
        return "0";

    std::string text = negative ? "-" : "";
    const int exponent = carried.PointAt - 1;
    if (exponent >= -5 && exponent < Significant) {
        const auto whole = static_cast<std::size_t>(std::max(carried.PointAt, 0));
        std::string padded =
            std::string(static_cast<std::size_t>(std::max(-carried.PointAt, 0)), '0') + digits;
        padded.resize(std::max(padded.size(), whole), '0');
        text += whole == 0 ? "0" : padded.substr(0, whole);
        if (padded.size() > whole) {
            utf8::Append(text, format.DecimalChar);
            text += padded.substr(whole);
        }
        return text;
    }
    text += digits.front();
    if (digits.size() > 1) {
        utf8::Append(text, format.DecimalChar);
        text += digits.substr(1);
    }
    text += 'E';
    text += std::to_string(exponent);
    return text;
}

} // namespace

std::string FormatNumber(NumberPattern pattern, Extended value, const UserNumberFormat& format) {
    if (!IsFinite(value))
        return NonFiniteText(value);
    const bool negative = value < 0;
    const Extended magnitude = Abs(value);
    if (magnitude >= 1e18_x)
        return GeneralText(negative, magnitude, format);

    const PatternRow& row = RowOf(pattern);
    if (row.EmptyBelowOne && magnitude < 1)
        return {};
    constexpr int CarriedDigits = 21;
    const Decimal carried = Carried(magnitude, CarriedDigits);
    std::string scaled = RoundedDigits(carried.Digits, carried.PointAt + row.Decimals);
    const auto decimals = static_cast<std::size_t>(row.Decimals);
    if (scaled.size() <= decimals)
        scaled.insert(0, decimals + 1 - scaled.size(), '0');

    const std::string_view all(scaled);
    const std::string_view whole = all.substr(0, all.size() - decimals);
    const std::string fraction = WithoutTrailingZeros(std::string(all.substr(whole.size())));
    std::string text = negative ? "-" : "";
    text += Grouped(whole.substr(std::min(whole.find_first_not_of('0'), whole.size() - 1)), format);
    if (!fraction.empty()) {
        utf8::Append(text, format.DecimalChar);
        text += fraction;
    }
    return text;
}

std::string FormatGeneral(double value, const UserNumberFormat& format) {
    if (!std::isfinite(value))
        return NonFiniteText(value);
    return GeneralText(value < 0, Abs(static_cast<Extended>(value)), format);
}

std::string FormatInteger(std::int32_t value) {
    return std::to_string(value);
}

std::string WithoutTrailingZeros(std::string digits) {
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

std::string_view LargeNumberWord(int thousandsPower) {
    static constexpr std::string_view Words[] = {"million", "billion", "trillion", "quadrillion"};
    return Words[std::clamp(thousandsPower, 2, 5) - 2];
}

std::string FormatLargeNumber(double value, const UserNumberFormat& format) {
    struct Scale {
        double Limit;
        Extended Divisor;
        int ThousandsPower;
    };
    static FARSTRIDE_EXTENDED_CONSTEXPR Scale Scales[] = {
        {1e15, 1e12_x, 5},
        {1e12, 1e9_x, 4},
        {1e9, 1e6_x, 3},
        {1e6, 1e3_x, 2},
    };
    if (!std::isfinite(value))
        return FormatNumber(NumberPattern::Whole, value, format);
    for (const Scale& scale : Scales) {
        if (value >= scale.Limit) {
            const auto thousandths = static_cast<double>(value / scale.Divisor);
            const auto hundredths = static_cast<double>(thousandths / 10.0_x);
            // Rounded without a 64-bit detour: beyond 2^53 a double is already whole.
            const auto units = static_cast<double>(RoundHalfEven(hundredths) / 100.0_x);
            return FormatGeneral(units, format) + " " +
                   std::string(LargeNumberWord(scale.ThousandsPower));
        }
    }
    return FormatNumber(NumberPattern::Whole, value, format);
}

} // namespace farstride
