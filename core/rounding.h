// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding to whole numbers the way the program's counts are rounded: halves to the even neighbour.
#pragma once

#include "extended.h"

#include <cstdint>
#include <optional>

namespace farstride {

// 2^63: the first magnitude a 64-bit count cannot hold.
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended Int64Limit = 9223372036854775808.0_x;

// The nearest whole number, a half going to the even neighbour; non-finite values pass through.
Extended RoundHalfEven(Extended value);

// The same rounding as a 64-bit count, or nothing when the result does not fit one
// (a double beyond ±2^63 must never be converted to an integer).
std::optional<std::int64_t> RoundHalfEvenToInt64(Extended value);

} // namespace farstride
