// SPDX-License-Identifier: GPL-3.0-or-later
// The physical constants and unit conversions that every figure of the program derives from.
#pragma once

#include "extended.h"

namespace farstride {

inline constexpr Extended KmPerLightYear = 9460730472580.8L;
inline constexpr Extended LightSpeedKmPerSecond = 299792.458L;
inline constexpr Extended SecondsPerHour = 3600.0L;
// The product of the two above, held as the extended value nearest to the exact figure.
inline constexpr Extended LightSpeedKmPerHour = 1079252848.8L;
// Nearest extended value to the exact square; only the relativistic factor uses it.
inline constexpr Extended LightSpeedSquared = 1164786711642915661.44L;
// A year of 365.25 days of 24 hours.
inline constexpr Extended HoursPerYear = 8766.0L;
inline constexpr Extended KmToMiles = 0.62137119L;
inline constexpr Extended MilesPerLightYear = KmPerLightYear * KmToMiles;
inline constexpr Extended LightSpeedMilesPerSecond = LightSpeedKmPerSecond * KmToMiles;
inline constexpr Extended YearsPerGeneration = 25.0L;

// The calendar of the duration texts: every month has 30.5 days, so a year there has 366 days.
inline constexpr int MonthsPerYear = 12;
inline constexpr double DaysPerMonth = 30.5;
inline constexpr int HoursPerDay = 24;
inline constexpr int MinutesPerHour = 60;
inline constexpr int SecondsPerMinute = 60;

} // namespace farstride
