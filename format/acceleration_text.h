// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a journey at constant acceleration as text: each is written so that the digits
// that tell something stay in sight, however close to light or to one the figure comes.
#pragma once

#include "core/extended.h"
#include "number_format.h"

#include <string>

namespace farstride {

// A speed as a percentage of light's, from how far it falls short of light (1 − v/c). Close to
// light, enough decimals show the first two digits of what is left to 100%: "99.9999999996%",
// never "100%"; past forty decimals, what is left as a power of ten: "100% − 3.6 × 10⁻⁴⁹⁴⁹%".
// Below 1%, two significant digits: "0.000033%". Otherwise up to two decimals.
std::string FormatPercentOfLight(Extended shortfall,
                                 const UserNumberFormat& format = CurrentNumberFormat());

// A factor of one and a bit, from the bit: below 0.01 enough decimals show its first two digits
// ("1.000000000000055"), otherwise three significant digits and every whole digit ("2.03",
// "1,290,404").
std::string FormatFactor(Extended excess, const UserNumberFormat& format = CurrentNumberFormat());

// A mass ratio from its natural logarithm: close to one as FormatFactor writes it, then three
// significant digits up to a million, millions to quadrillions in words ("6.66 trillion"), and
// beyond that a power of ten ("4.4 × 10⁶⁷"), which has room for any ratio.
std::string FormatMassRatio(Extended logRatio,
                            const UserNumberFormat& format = CurrentNumberFormat());

// A positive value with three significant digits and every whole digit ("1.03", "0.0123",
// "12,345"); below a millionth or from 10^18 on, a power of ten ("1.6 × 10⁻¹¹").
std::string FormatSignificant(Extended value,
                              const UserNumberFormat& format = CurrentNumberFormat());

// The number whose base-ten logarithm is given, as two significant digits times a power of ten,
// its exponent in superscript: "1.2 × 10⁶⁸", "1 × 10⁻⁹". A logarithm beyond what any number of the
// extended format has is written "∞" or "0".
//
// Every function here writes "NaN" for a value that is not a number, and "∞" where it is infinite.
std::string FormatPowerOfTen(Extended log10Value,
                             const UserNumberFormat& format = CurrentNumberFormat());

} // namespace farstride
