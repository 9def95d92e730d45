// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a journey at constant acceleration as text: each is written so that the digits
// that tell something stay in sight, however close to light or to one the figure comes.
#pragma once

#include "core/extended.h"
#include "number_format.h"

#include <string>

namespace farstride {

// A journey's time on its own terms: below ten years a duration as FormatDuration writes it
// ("5 :   5 :   4  Y:M:D"), from ten years on years to one decimal ("28.6 years",
// "2,500,002.3 years"), and below a second "less than a second".
std::string FormatJourneyTime(Extended years,
                              const UserNumberFormat& format = CurrentNumberFormat());
// The same time as spoken: SpellDuration's words below ten years, "28.6 years" from then on.
std::string SpellJourneyTime(Extended years,
                             const UserNumberFormat& format = CurrentNumberFormat());

// A speed as a percentage of light's, from how far it falls short of light (1 − v/c). Close to
// light, enough decimals show the first two digits of what is left to 100%: "99.9999999996%",
// never "100%"; past forty decimals, what is left as a power of ten: "100% − 3.6 × 10⁻⁴⁹⁴⁹%".
// Below 1%, two significant digits: "0.000033%". Otherwise up to two decimals.
std::string FormatPercentOfLight(Extended shortfall,
                                 const UserNumberFormat& format = CurrentNumberFormat());

// A factor of one and a bit, from the bit: below 0.01 enough decimals show its first two digits
// ("1.000000000000055"), otherwise three significant digits, with a word from a million on and a
// power of ten from 10^18 on ("2.03", "13,400", "1.29 million", "5.2 × 10²²").
std::string FormatFactor(Extended excess, const UserNumberFormat& format = CurrentNumberFormat());

// A mass ratio from its natural logarithm, as FormatFactor writes a factor ("35.5",
// "6.66 trillion", "52 quadrillion"); its power of ten ("4.4 × 10⁶⁷") has room for any ratio.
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
