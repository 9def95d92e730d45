// SPDX-License-Identifier: GPL-3.0-or-later
// The length of a light year and the speed of light in the unit the user chose.
#pragma once

#include "extended.h"

namespace farstride {

// In the order of the unit radio group's items.
enum class DistanceUnit { Kilometers, Miles };

// The speed of light per hour; in miles it is converted each time, never stored.
Extended LightSpeedPerHour(DistanceUnit unit);

struct LightYearFigures {
    Extended Distance = 0.0_x;
    Extended SpeedPerSecond = 0.0_x;
    Extended SpeedPerHour = 0.0_x;
};

LightYearFigures LightYearFiguresIn(DistanceUnit unit);

} // namespace farstride
