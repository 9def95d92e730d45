// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers written as text in the user's number format.
#pragma once

#include "core/extended.h"
#include "number_format.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace farstride {

// The six number patterns the program writes with. Every pattern writes all whole digits
// grouped in threes; they differ in their decimals.
enum class NumberPattern {
    Whole,            // "###,0"
    WholeOrEmpty,     // "###,#": like "###,0", but the empty text below 1
    UpToOneDecimal,   // "###,0.#"
    UpToTwoDecimals,  // "###,0.##"
    UpToFourDecimals, // "###,0.####"
    UpToFiveDecimals, // "###,0.#####"; also stands for "#,##0.#####", which writes the same
};

// The value rounded to the pattern's decimals, a half away from zero, deciding on the exact binary
// value carried to 21 significant digits; trailing zeros of the decimals are dropped. From 10^18
// on, the value is written in exponent form as FormatGeneral writes it. Non-finite values are
// written "∞", "-∞" and "NaN".
std::string FormatNumber(NumberPattern pattern, Extended value,
                         const UserNumberFormat& format = CurrentNumberFormat());

// 15 significant digits without grouping; plain from 0.00001 up to 10^15, else exponent form
// such as "1.5E-7" or "1E15".
std::string FormatGeneral(double value, const UserNumberFormat& format = CurrentNumberFormat());

// Plain decimal digits.
std::string FormatInteger(std::int32_t value);

// Decimal digits without the zeros at their end.
std::string WithoutTrailingZeros(std::string digits);

// The word for a thousand to the power given, from a million (2) to a quadrillion (5).
std::string_view LargeNumberWord(int thousandsPower);

// From a million on, the value in millions, billions, trillions or quadrillions, rounded to
// hundredths (halves to even): "9.46 trillion". Below a million, FormatNumber's whole pattern.
std::string FormatLargeNumber(double value, const UserNumberFormat& format = CurrentNumberFormat());

} // namespace farstride
