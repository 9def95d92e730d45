// SPDX-License-Identifier: GPL-3.0-or-later
// Duration, time-pair and generations texts.
#include "duration_text.h"

#include "core/constants.h"
#include "core/rounding.h"

#include <cmath>
#include <cstdint>

namespace farstride {
namespace {

struct UnitSet {
    std::int64_t First;
    int Second;
    int Third;
    std::string_view Suffix;
};

// Splits off the whole part, leaving the fraction in `rest`.
int TakeWhole(double& rest, double unitsPerWhole) {
    rest *= unitsPerWhole;
    const double whole = std::trunc(rest);
    rest -= whole;
    return static_cast<int>(whole);
}

UnitSet LeadingUnits(double years) {
    const double wholeYears = std::trunc(years);
    double rest = years - wholeYears;
    const auto y = static_cast<std::int64_t>(wholeYears);
    const int months = TakeWhole(rest, MonthsPerYear);
    const int days = TakeWhole(rest, DaysPerMonth);
    const int hours = TakeWhole(rest, HoursPerDay);
    const int minutes = TakeWhole(rest, MinutesPerHour);
    const int seconds = TakeWhole(rest, SecondsPerMinute);
    if (y > 0)
        return {y, months, days, "  Y:M:D"};
    if (months > 0)
        return {months, days, hours, "  M:D:H"};
    if (days > 0)
        return {days, hours, minutes, "  D:H:M"};
    if (hours == 0 && minutes == 0 && seconds == 0)
        return {0, 0, 1, "  H:M:S"};
    return {hours, minutes, seconds, "  H:M:S"};
}

// Single digits get two leading spaces so that they line up under two-digit counts.
std::string Aligned(int count) {
    return (count < 10 ? "  " : "") + FormatInteger(count);
}

} // namespace

std::string FormatDuration(double years, const UserNumberFormat& format) {
    if (std::isnan(years))
        return "NaN";
    if (years < 0)
        return "-" + FormatDuration(-years, format);
    if (years >= Int64Limit)
        return FormatWholeYears(years, format);
    const UnitSet units = LeadingUnits(years);
    return FormatNumber(NumberPattern::Whole, static_cast<Extended>(units.First), format) + " : " +
           Aligned(units.Second) + " : " + Aligned(units.Third) + std::string(units.Suffix);
}

std::string FormatGenerations(Extended generations, NumberPattern pattern,
                              const UserNumberFormat& format) {
    if (IsNan(generations))
        return "NaN";
    const Extended rounded = RoundHalfEven(generations);
    if (rounded < 2)
        return "Just this one";
    if (const auto count = RoundHalfEvenToInt64(rounded))
        return FormatNumber(pattern, static_cast<Extended>(*count), format);
    return FormatNumber(pattern, rounded, format);
}

TimePairTexts FormatTimePair(double ordinaryYears, double passengerYears, double thresholdYears,
                             const UserNumberFormat& format) {
    const Extended difference = Abs(static_cast<Extended>(ordinaryYears) - passengerYears);
    if (difference <= thresholdYears)
        return {FormatDuration(ordinaryYears, format), FormatDuration(passengerYears, format)};
    return {FormatWholeYears(ordinaryYears, format), FormatWholeYears(passengerYears, format)};
}

std::string FormatWholeYears(Extended years, const UserNumberFormat& format) {
    return FormatNumber(NumberPattern::Whole, years, format) + " years";
}

std::string FormatTimeUpToTenYears(double years, const UserNumberFormat& format) {
    return years <= SingleTimeDurationLimitYears ? FormatDuration(years, format)
                                                 : FormatWholeYears(RoundHalfEven(years), format);
}

std::string FormatTimeBelowTenYears(double years, const UserNumberFormat& format) {
    return years < SingleTimeDurationLimitYears ? FormatDuration(years, format)
                                                : FormatWholeYears(years, format);
}

} // namespace farstride
