// SPDX-License-Identifier: GPL-3.0-or-later
// The one number type the engine computes in, and the functions beyond arithmetic it needs.
#pragma once

#include "soft_extended.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The x87 80-bit extended format: a 64-bit significand and a 15-bit exponent, rounded to nearest,
// ties to even. Every figure is computed in it and rounded to double where it is stored, so that
// every machine shows the same digits. It is the hardware's long double on x86, and the same
// format in software elsewhere, or wherever FARSTRIDE_SOFT_EXTENDED asks for it.
#if (defined(__x86_64__) || defined(__i386__)) && !defined(FARSTRIDE_SOFT_EXTENDED)
#define FARSTRIDE_NATIVE_EXTENDED 1
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "long double on x86 is the x87 80-bit extended format");
#endif

// Constants of the type are worked out by the compiler where the type is the hardware's, and once
// at start where it is in software.
#ifdef FARSTRIDE_NATIVE_EXTENDED
#define FARSTRIDE_EXTENDED_CONSTEXPR constexpr
#else
#define FARSTRIDE_EXTENDED_CONSTEXPR const
#endif

namespace farstride {

#ifdef FARSTRIDE_NATIVE_EXTENDED
using Extended = long double;

// A literal of the type, such as 9.80665_x: the compiler rounds it to the format.
consteval Extended operator""_x(long double value) {
    return value;
}

inline Extended Abs(Extended x) {
    return std::fabs(x);
}
inline Extended Sqrt(Extended x) {
    return std::sqrt(x);
}
inline Extended Floor(Extended x) {
    return std::floor(x);
}
inline Extended Trunc(Extended x) {
    return std::trunc(x);
}
inline bool IsNan(Extended x) {
    return std::isnan(x);
}
inline bool IsFinite(Extended x) {
    return std::isfinite(x);
}
// To the nearest integer, ties away from zero; only for values that a 64-bit integer holds.
inline long long LlRound(Extended x) {
    return std::llround(x);
}
#else
using Extended = SoftExtended;

// A literal of the type, such as 9.80665_x or 0x1p-3_x, rounded to the format as a compiler for
// x86 rounds it.
inline Extended operator""_x(const char* text) {
    return SoftExtended::FromLiteral(text);
}

inline long long LlRound(Extended x) {
    return static_cast<long long>(RoundHalfAway(x));
}
#endif

// ln 10, as std::numbers::ln10_v holds it.
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended Ln10 = 2.302585092994045684017991454684364208_x;

// To the nearest integer, ties to even, whatever the rounding mode of the machine.
Extended RoundToIntegral(Extended x);

// The value in scientific notation with `significant` digits, the last rounded to nearest, ties
// to even, as std::to_chars writes it ("1.25e+03").
std::string Scientific(Extended x, int significant);

// The number nearest to a decimal text such as "-1.5e-300", infinite beyond the format's range,
// or nothing when the text is not one.
std::optional<Extended> ReadDecimal(std::string_view text);

// Logarithms, exponentials and powers correctly rounded to Extended, with its subnormal numbers
// and overflow, so that every machine gets the same bits. The C library's x87 versions are a unit
// or two off in the last place in many calls, in ways no other machine can reproduce.
Extended Log(Extended x);
Extended Log10(Extended x);
Extended Log1p(Extended x);
Extended Exp(Extended x);
Extended Expm1(Extended x);
Extended Atanh(Extended x);
Extended Pow(Extended base, Extended exponent);

} // namespace farstride
