// SPDX-License-Identifier: GPL-3.0-or-later
// What the constant-acceleration window plans a journey with beyond the main window's
// catalogues: real rockets, the nearby stars and farther sights, and the astronomers' units.
#pragma once

#include "extended.h"

#include <span>
#include <string_view>

namespace farstride {

// The astronomical unit, as the IAU fixed it in 2012, and the parsec, 648,000/π of them (2015).
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended KmPerAstronomicalUnit = 149597870.7_x;
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended AstronomicalUnitsPerParsec =
    648000.0_x / 3.14159265358979323846264338327950288_x;

// The units a distance may be typed in, in the order of the unit radio items.
enum class SpaceUnit { Kilometers, Miles, LightYears, AstronomicalUnits, Parsecs };

// The light years in one of the unit.
Extended LightYearsPer(SpaceUnit unit);

// A rocket engine by the speed of its exhaust, as a fraction of light's.
struct RocketEngine {
    std::string_view Text;
    Extended ExhaustSpeed;
};

// In the order of the engine list, the perfect photon rocket first; «Other exhaust speed» follows
// them in the list and takes the speed the user types.
std::span<const RocketEngine> RocketEngines();

struct FartherDestination {
    std::string_view Text;
    Extended LightYears;
};

// Nearby stars and farther sights, in order of distance.
std::span<const FartherDestination> FartherDestinations();

} // namespace farstride
