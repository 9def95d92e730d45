// SPDX-License-Identifier: GPL-3.0-or-later
// Travel times as text: durations of three calendar units, time pairs, and generations; and the
// times as a screen reader is to say them, each unit named.
#pragma once

#include "core/extended.h"
#include "number_format.h"
#include "number_text.h"

#include <string>

namespace farstride {

// The three leading units of a time in years, each truncated, as "1 :   6 :   0  Y:M:D",
// "6 :   0 :   0  M:D:H", "5 :   5 :   9  D:H:M" or "0 :   0 : 31  H:M:S"; a zero time shows one
// second.
//
// Times no duration text can hold are still written honestly:
// - 2^63 years or more (infinity included): the years in the whole pattern and " years",
//   for example "1E19 years" or "∞ years";
// - a negative time: "-" and the text of its size, for example "-1 :   6 :   0  Y:M:D";
// - not a number: "NaN".
std::string FormatDuration(double years, const UserNumberFormat& format = CurrentNumberFormat());

// FormatDuration's text as spoken, every unit named and kept, a zero one too, as the figure shows
// it: "9 hours, 37 minutes and 10 seconds", "1 year, 6 months and 0 days", "0 hours, 0 minutes
// and 1 second". Read as shown, "5 :   7 : 19  M:D:H" would leave M to mean months or minutes.
// A negative time is said with "minus", a number in exponent form as a power of ten
// ("1 times 10 to the power of 19 years"), infinity as "infinitely many years" and not a number
// as "not a number".
std::string SpellDuration(double years, const UserNumberFormat& format = CurrentNumberFormat());

// A count of years as FormatNumber wrote it, spoken with its unit: "1 year", "28.6 years",
// "1.5 times 10 to the power of 19 years", "infinitely many years", "not a number".
std::string SpellYears(const std::string& count);

// A number of generations, rounded halves to even: "Just this one" below two (zero and negative
// counts included), otherwise the count with the pattern given. A count beyond 64 bits is
// written rounded with the pattern as well ("1E19", "∞"); not a number gives "NaN".
std::string FormatGenerations(Extended generations, NumberPattern pattern,
                              const UserNumberFormat& format = CurrentNumberFormat());

// An ordinary and a passenger time written in the same form: both as durations when they differ
// by the threshold or less, otherwise both as whole years ("12 years", also "1 years").
struct TimePairTexts {
    std::string Ordinary;
    std::string Passenger;
};
TimePairTexts FormatTimePair(double ordinaryYears, double passengerYears, double thresholdYears,
                             const UserNumberFormat& format = CurrentNumberFormat());
// The same pair as spoken, in the same form: SpellDuration's or SpellWholeYears's.
TimePairTexts SpellTimePair(double ordinaryYears, double passengerYears, double thresholdYears,
                            const UserNumberFormat& format = CurrentNumberFormat());

// The thresholds times are paired with. For one light year the theoretical speeds are close
// enough to light for both times to differ by little; journeys are long, so their times drift
// further apart.
inline constexpr double LightYearTimePairThresholdYears = 1.5;
inline constexpr double JourneyTimePairThresholdYears = 10.0;

// A time in whole years: the pattern's rounding of the value and " years".
std::string FormatWholeYears(Extended years,
                             const UserNumberFormat& format = CurrentNumberFormat());
// The same as spoken: "12 years", "1 year".
std::string SpellWholeYears(Extended years, const UserNumberFormat& format = CurrentNumberFormat());

// A journey time shown alone turns from a duration into whole years at ten years. The main window
// still writes exactly ten years as a duration and rounds whole years halves to even; the
// do-it-yourself window writes ten years in whole years, rounded by the pattern.
inline constexpr double SingleTimeDurationLimitYears = 10.0;
std::string FormatTimeUpToTenYears(double years,
                                   const UserNumberFormat& format = CurrentNumberFormat());
std::string FormatTimeBelowTenYears(double years,
                                    const UserNumberFormat& format = CurrentNumberFormat());
// The same times as spoken.
std::string SpellTimeUpToTenYears(double years,
                                  const UserNumberFormat& format = CurrentNumberFormat());
std::string SpellTimeBelowTenYears(double years,
                                   const UserNumberFormat& format = CurrentNumberFormat());

} // namespace farstride
