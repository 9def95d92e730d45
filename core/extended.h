// SPDX-License-Identifier: GPL-3.0-or-later
// The one number type the engine computes in, and the functions beyond arithmetic it needs.
#pragma once

#include <limits>

// Every figure is computed in the 80-bit extended format and rounded to double where it is stored;
// with any other format the shown digits would differ.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "Farstride needs long double to be the x87 80-bit extended format "
              "(64-bit significand), as GCC provides it on x86-64 Linux.");

namespace farstride {

// The x87 80-bit extended format: a 64-bit significand and a 15-bit exponent, rounded to nearest,
// ties to even.
using Extended = long double;

// Logarithms, exponentials and powers correctly rounded to Extended, with its subnormal numbers
// and overflow, so that every machine gets the same bits. The C library's x87 versions are a unit
// or two off in the last place in many calls, in ways no other machine can reproduce.
Extended Log10(Extended x);
Extended Log1p(Extended x);
Extended Exp(Extended x);
Extended Expm1(Extended x);
Extended Pow(Extended base, Extended exponent);

} // namespace farstride
