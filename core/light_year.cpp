// SPDX-License-Identifier: GPL-3.0-or-later
// The light-year figures in kilometres and miles.
#include "light_year.h"

#include "constants.h"

namespace farstride {

Extended LightSpeedPerHour(DistanceUnit unit) {
    return unit == DistanceUnit::Kilometers ? LightSpeedKmPerHour : LightSpeedKmPerHour * KmToMiles;
}

LightYearFigures LightYearFiguresIn(DistanceUnit unit) {
    if (unit == DistanceUnit::Kilometers)
        return {KmPerLightYear, LightSpeedKmPerSecond, LightSpeedPerHour(unit)};
    return {MilesPerLightYear, LightSpeedMilesPerSecond, LightSpeedPerHour(unit)};
}

} // namespace farstride
