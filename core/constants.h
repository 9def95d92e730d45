// SPDX-License-Identifier: GPL-3.0-or-later
// The physical constants and unit conversions that every figure of the program derives from.
#pragma once

#include "extended.h"

namespace farstride {

inline FARSTRIDE_EXTENDED_CONSTEXPR Extended KmPerLightYear = 9460730472580.8_x;
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended LightSpeedKmPerSecond = 299792.458_x;
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended SecondsPerHour = 3600.0_x;
// The product of the two above, held as the extended value nearest to the exact figure.
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended LightSpeedKmPerHour = 1079252848.8_x;
// Nearest extended value to the exact square; only the relativistic factor uses it.
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended LightSpeedSquared = 1164786711642915661.44_x;
// A year of 365.25 days of 24 hours.
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended HoursPerYear = 8766.0_x;
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended KmToMiles = 0.62137119_x;
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended MilesPerLightYear = KmPerLightYear * KmToMiles;
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended LightSpeedMilesPerSecond =
    LightSpeedKmPerSecond * KmToMiles;
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended YearsPerGeneration = 25.0_x;

// The calendar of the duration texts: every month has 30.5 days, so a year there has 366 days.
inline constexpr int MonthsPerYear = 12;
inline constexpr double DaysPerMonth = 30.5;
inline constexpr int HoursPerDay = 24;
inline constexpr int MinutesPerHour = 60;
inline constexpr int SecondsPerMinute = 60;

} // namespace farstride
