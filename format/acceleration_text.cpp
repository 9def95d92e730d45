// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a journey at constant acceleration as text.
#include "acceleration_text.h"

#include "duration_text.h"
#include "number_text.h"
#include "utf8.h"

#include "core/constants.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace farstride {
namespace {

// Beyond this many decimals a plain figure is no longer read at a glance.
constexpr int MostPlainDecimals = 20;
// A percentage close to light's keeps its decimals longer: the farthest journeys the window
// computes come within 10⁻³⁶ of light's speed, which takes 37 decimals. Beyond, what is left to
// light is written as a power of ten.
constexpr int MostPercentDecimals = 40;
// A base-ten logarithm this large stands for a number far beyond any that the extended format
// holds (whose exponents stay within ±4,951): written as infinite, or as zero.
FARSTRIDE_EXTENDED_CONSTEXPR Extended LargestExponent = 1e15_x;
FARSTRIDE_EXTENDED_CONSTEXPR Extended PlainFrom = 1e-6_x;
// From 10^18 on, a number is written as a power of ten.
constexpr int PowerOfTenExponent = 18;
FARSTRIDE_EXTENDED_CONSTEXPR Extended PlainBelow = 1e18_x;
FARSTRIDE_EXTENDED_CONSTEXPR Extended YearsPerSecond = 1.0_x / (HoursPerYear * SecondsPerHour);

// Digits padded with leading zeros to a width.
std::string Padded(std::string digits, int width) {
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

// A whole part and decimals, in the format's characters; decimals without trailing zeros.
std::string Joined(std::string_view whole, const std::string& decimals,
                   const UserNumberFormat& format) {
    std::string text(whole);
    const std::string kept = WithoutTrailingZeros(decimals);
    if (!kept.empty()) {
        utf8::Append(text, format.DecimalChar);
        text += kept;
    }
    return text;
}

int TenExponent(Extended value) {
    return static_cast<int>(Floor(Log10(value)));
}

// A value from 0 up to 10^18, rounded to the decimals given (a half away from zero), with its
// whole part grouped; the rounded value times 10^decimals must stay below 2^63.
std::string Plain(Extended value, int decimals, const UserNumberFormat& format) {
    const auto scaled = LlRound(value * Pow(10.0_x, decimals));
    const std::string digits = Padded(std::to_string(scaled), decimals + 1);
    const std::size_t wholeDigits = digits.size() - static_cast<std::size_t>(decimals);
    const Extended whole = std::stoll(digits.substr(0, wholeDigits));
    return Joined(FormatNumber(NumberPattern::Whole, whole, format), digits.substr(wholeDigits),
                  format);
}

// One and a small positive excess, with the excess's first two digits in sight.
std::string CloseToOne(Extended excess, const UserNumberFormat& format) {
    const int decimals = 1 - TenExponent(excess);
    if (decimals > MostPlainDecimals)
        return "1 + " + FormatPowerOfTen(Log10(excess), format);
    const auto digits = LlRound(excess * Pow(10.0_x, decimals));
    return Joined("1", Padded(std::to_string(digits), decimals), format);
}

// An exponent in superscript digits: "²⁵", "⁻¹¹".
std::string Superscript(long long exponent) {
    static constexpr std::string_view Digits[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                                  "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string text = exponent < 0 ? "\u207B" : "";
    for (const char digit : std::to_string(exponent < 0 ? -exponent : exponent))
        text += Digits[digit - '0'];
    return text;
}

// A finite value from 1 on to three significant digits (a half away from zero): every whole
// digit below a million ("13,400"), millions to quadrillions in words ("1.29 million"), and a
// power of ten from 10^18 on.
std::string ThreeSignificantWithWords(Extended value, const UserNumberFormat& format) {
    constexpr int Significant = 3;
    int exponent = TenExponent(value);
    auto digits = LlRound(value / Pow(10.0_x, exponent - (Significant - 1)));
    if (digits >= 1000) {
        digits /= 10;
        ++exponent;
    }
    constexpr int WordsFrom = 6;
    if (exponent >= PowerOfTenExponent)
        return FormatPowerOfTen(Log10(value), format);
    const int thousandsPower = exponent >= WordsFrom ? exponent / 3 : 0;
    const std::string shown = std::to_string(digits);
    const auto wholeDigits = static_cast<std::size_t>(exponent - 3 * thousandsPower + 1);
    const std::size_t kept = std::min(wholeDigits, shown.size());
    const auto whole = static_cast<Extended>(
        std::stoll(shown.substr(0, kept) + std::string(wholeDigits - kept, '0')));
    const std::string text =
        Joined(FormatNumber(NumberPattern::Whole, whole, format), shown.substr(kept), format);
    if (thousandsPower == 0)
        return text;
    return text + " " + std::string(LargeNumberWord(thousandsPower));
}

// 10^width − count for a count from 0 to 100, as `width` digits (width at least 2).
std::string ComplementDigits(long long count, int width) {
    if (width == 2)
        return Padded(std::to_string(100 - count), 2);
    return std::string(static_cast<std::size_t>(width - 3), '9') +
           Padded(std::to_string(1000 - count), 3);
}

} // namespace

std::string FormatJourneyTime(Extended years, const UserNumberFormat& format) {
    if (IsNan(years))
        return "NaN";
    if (years < YearsPerSecond)
        return "less than a second";
    if (years < SingleTimeDurationLimitYears)
        return FormatDuration(static_cast<double>(years), format);
    return FormatNumber(NumberPattern::UpToOneDecimal, years, format) + " years";
}

std::string SpellJourneyTime(Extended years, const UserNumberFormat& format) {
    if (years < YearsPerSecond)
        return FormatJourneyTime(years, format);
    // Not a number is said as a duration says it.
    if (IsNan(years) || years < SingleTimeDurationLimitYears)
        return SpellDuration(static_cast<double>(years), format);
    return SpellYears(FormatNumber(NumberPattern::UpToOneDecimal, years, format));
}

std::string FormatPercentOfLight(Extended shortfall, const UserNumberFormat& format) {
    if (IsNan(shortfall))
        return "NaN";
    if (!(shortfall > 0))
        return "100%";
    const Extended missing = 100.0_x * shortfall;
    if (missing < 1) {
        // 100 − missing: 99 and the decimals' complement of missing's first two digits.
        const int decimals = 1 - TenExponent(missing);
        if (decimals > MostPercentDecimals)
            return "100% \u2212 " + FormatPowerOfTen(Log10(missing), format) + "%";
        const auto digits = LlRound(missing * Pow(10.0_x, decimals));
        return Joined("99", ComplementDigits(digits, decimals), format) + "%";
    }
    const Extended percentage = 100.0_x * (1.0_x - shortfall);
    if (!(percentage > 0))
        return "0%";
    if (percentage >= 1)
        return Plain(percentage, 2, format) + "%";
    if (percentage < PlainFrom)
        return FormatPowerOfTen(Log10(percentage), format) + "%";
    return Plain(percentage, 1 - TenExponent(percentage), format) + "%";
}

std::string FormatFactor(Extended excess, const UserNumberFormat& format) {
    if (IsNan(excess))
        return "NaN";
    if (!(excess > 0))
        return "1";
    if (excess < 0.01_x)
        return CloseToOne(excess, format);
    if (!IsFinite(excess))
        return "\u221E";
    return ThreeSignificantWithWords(1.0_x + excess, format);
}

std::string FormatMassRatio(Extended logRatio, const UserNumberFormat& format) {
    if (IsNan(logRatio))
        return "NaN";
    if (!(logRatio > 0))
        return "1";
    if (Expm1(logRatio) < 0.01_x)
        return CloseToOne(Expm1(logRatio), format);
    const Extended log10Ratio = logRatio / Ln10;
    // The ratio itself overflows long before its logarithm does.
    if (log10Ratio < PowerOfTenExponent)
        return ThreeSignificantWithWords(Exp(logRatio), format);
    return FormatPowerOfTen(log10Ratio, format);
}

std::string FormatSignificant(Extended value, const UserNumberFormat& format) {
    if (!IsFinite(value) || !(value > 0))
        return FormatNumber(NumberPattern::Whole, value, format);
    if (value < PlainFrom || value >= PlainBelow)
        return FormatPowerOfTen(Log10(value), format);
    constexpr int Significant = 3;
    return Plain(value, std::max(0, Significant - 1 - TenExponent(value)), format);
}

std::string FormatPowerOfTen(Extended log10Value, const UserNumberFormat& format) {
    if (IsNan(log10Value))
        return "NaN";
    if (!(Abs(log10Value) < LargestExponent))
        return log10Value > 0 ? "\u221E" : "0";
    auto exponent = static_cast<long long>(Floor(log10Value));
    auto tenths = LlRound(10.0_x * Pow(10.0_x, log10Value - exponent));
    if (tenths >= 100) {
        tenths = 10;
        ++exponent;
    }
    return Joined(std::to_string(tenths / 10), std::to_string(tenths % 10), format) + " \u00D7 10" +
           Superscript(exponent);
}

} // namespace farstride
