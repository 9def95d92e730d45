// SPDX-License-Identifier: GPL-3.0-or-later
// Duration, time-pair and generations texts, shown and spoken.
#include "duration_text.h"

#include "core/constants.h"
#include "core/rounding.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace farstride {
namespace {

struct UnitName {
    std::string_view One;
    std::string_view Many;
};

// The three units a duration shows, largest first: the suffix that abbreviates them and their
// names.
struct UnitTriple {
    std::string_view Suffix;
    std::array<UnitName, 3> Names;
};

constexpr UnitName Years{"year", "years"};
constexpr UnitName Months{"month", "months"};
constexpr UnitName Days{"day", "days"};
constexpr UnitName Hours{"hour", "hours"};
constexpr UnitName Minutes{"minute", "minutes"};
constexpr UnitName Seconds{"second", "seconds"};

constexpr UnitTriple YearsMonthsDays{"  Y:M:D", {Years, Months, Days}};
constexpr UnitTriple MonthsDaysHours{"  M:D:H", {Months, Days, Hours}};
constexpr UnitTriple DaysHoursMinutes{"  D:H:M", {Days, Hours, Minutes}};
constexpr UnitTriple HoursMinutesSeconds{"  H:M:S", {Hours, Minutes, Seconds}};

struct UnitSet {
    std::int64_t First;
    int Second;
    int Third;
    const UnitTriple& Units;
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
        return {y, months, days, YearsMonthsDays};
    if (months > 0)
        return {months, days, hours, MonthsDaysHours};
    if (days > 0)
        return {days, hours, minutes, DaysHoursMinutes};
    if (hours == 0 && minutes == 0 && seconds == 0)
        return {0, 0, 1, HoursMinutesSeconds};
    return {hours, minutes, seconds, HoursMinutesSeconds};
}

std::string FirstCount(const UnitSet& units, const UserNumberFormat& format) {
    return FormatNumber(NumberPattern::Whole, static_cast<Extended>(units.First), format);
}

// Single digits get two leading spaces so that they line up under two-digit counts.
std::string Aligned(int count) {
    return (count < 10 ? "  " : "") + FormatInteger(count);
}

// A written number read out, an exponent form as a power of ten: "1.5E19" is "1.5 times 10 to the
// power of 19".
std::string SpokenNumber(const std::string& written) {
    const auto exponent = written.find('E');
    if (exponent == std::string::npos)
        return written;
    return written.substr(0, exponent) + " times 10 to the power of " +
           written.substr(exponent + 1);
}

// A written count and its unit's name, singular where the count reads 1.
std::string Counted(const std::string& count, const UnitName& name) {
    if (count.starts_with('-'))
        return "minus " + Counted(count.substr(1), name);
    if (count == "\u221E")
        return "infinitely many " + std::string(name.Many);
    return SpokenNumber(count) + " " + std::string(count == "1" ? name.One : name.Many);
}

// How a time is written in each of its forms; shown and spoken alike choose their form by one
// rule.
struct TimeWriters {
    std::string (*Duration)(double, const UserNumberFormat&);
    std::string (*WholeYears)(Extended, const UserNumberFormat&);
};
constexpr TimeWriters Shown{FormatDuration, FormatWholeYears};
constexpr TimeWriters Spoken{SpellDuration, SpellWholeYears};

TimePairTexts TimePair(double ordinaryYears, double passengerYears, double thresholdYears,
                       const UserNumberFormat& format, const TimeWriters& write) {
    const Extended difference = Abs(static_cast<Extended>(ordinaryYears) - passengerYears);
    if (difference <= thresholdYears)
        return {write.Duration(ordinaryYears, format), write.Duration(passengerYears, format)};
    return {write.WholeYears(ordinaryYears, format), write.WholeYears(passengerYears, format)};
}

std::string TimeUpToTenYears(double years, const UserNumberFormat& format,
                             const TimeWriters& write) {
    return years <= SingleTimeDurationLimitYears ? write.Duration(years, format)
                                                 : write.WholeYears(RoundHalfEven(years), format);
}

std::string TimeBelowTenYears(double years, const UserNumberFormat& format,
                              const TimeWriters& write) {
    return years < SingleTimeDurationLimitYears ? write.Duration(years, format)
                                                : write.WholeYears(years, format);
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
    return FirstCount(units, format) + " : " + Aligned(units.Second) + " : " +
           Aligned(units.Third) + std::string(units.Units.Suffix);
}

std::string SpellDuration(double years, const UserNumberFormat& format) {
    if (std::isnan(years))
        return SpellYears("NaN");
    if (years < 0)
        return "minus " + SpellDuration(-years, format);
    if (years >= Int64Limit)
        return SpellWholeYears(years, format);
    const UnitSet units = LeadingUnits(years);
    const auto& names = units.Units.Names;
    return Counted(FirstCount(units, format), names[0]) + ", " +
           Counted(FormatInteger(units.Second), names[1]) + " and " +
           Counted(FormatInteger(units.Third), names[2]);
}

std::string SpellYears(const std::string& count) {
    if (count == "NaN")
        return "not a number";
    return Counted(count, Years);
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
    return TimePair(ordinaryYears, passengerYears, thresholdYears, format, Shown);
}

TimePairTexts SpellTimePair(double ordinaryYears, double passengerYears, double thresholdYears,
                            const UserNumberFormat& format) {
    return TimePair(ordinaryYears, passengerYears, thresholdYears, format, Spoken);
}

std::string FormatWholeYears(Extended years, const UserNumberFormat& format) {
    return FormatNumber(NumberPattern::Whole, years, format) + " years";
}

std::string SpellWholeYears(Extended years, const UserNumberFormat& format) {
    return SpellYears(FormatNumber(NumberPattern::Whole, years, format));
}

std::string FormatTimeUpToTenYears(double years, const UserNumberFormat& format) {
    return TimeUpToTenYears(years, format, Shown);
}

std::string FormatTimeBelowTenYears(double years, const UserNumberFormat& format) {
    return TimeBelowTenYears(years, format, Shown);
}

std::string SpellTimeUpToTenYears(double years, const UserNumberFormat& format) {
    return TimeUpToTenYears(years, format, Spoken);
}

std::string SpellTimeBelowTenYears(double years, const UserNumberFormat& format) {
    return TimeBelowTenYears(years, format, Spoken);
}

} // namespace farstride
