// SPDX-License-Identifier: GPL-3.0-or-later
// Journeys at a constant proper acceleration: the crew's and Earth's times, the top speed and the
// least fuel any rocket could need, and the acceleration that makes a journey last a given time.
#pragma once

#include "extended.h"

#include <optional>

namespace farstride {

// One g, the standard acceleration of gravity, in metres per second squared.
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended StandardGravity = 9.80665_x;

// The lowest and the highest acceleration and the longest distance a journey may have.
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended LeastAccelerationG = 1e-6_x;
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended MostAccelerationG = 1e6_x;
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended FarthestLightYears = 1e11_x;

// In the order of the flight plan's radio items.
enum class FlightPlan {
    // Accelerate to the halfway point, turn and brake, and arrive at rest.
    BrakeAtHalfway,
    // Accelerate the whole way and fly past.
    AccelerateAllTheWay,
};

// Each figure is held in the form that keeps its digits where they matter: the speed by how far
// it falls short of light, the time factor by how far it exceeds one, the mass ratio by its
// natural logarithm (which the extended format holds for any journey, however long).
struct AcceleratedJourney {
    Extended ShipYears = 0;
    Extended EarthYears = 0;
    // 1 − v/c at the top speed.
    Extended PeakSpeedShortfall = 1;
    // γ − 1 at the top speed: how much slower the crew's clock runs then, less one.
    Extended PeakFactorExcess = 0;
    // ln(m₀/m₁) of a perfect photon rocket: the starting mass for each unit of mass that arrives.
    Extended MassRatioLog = 0;
};

// The journey over a distance at an acceleration in g, both greater than zero. Each leg starts or
// ends at rest, at the acceleration given: the halfway plan is two legs of half the distance, the
// fly-past plan one leg; a round trip makes the journey twice over.
AcceleratedJourney AccelerateOver(Extended accelerationG, Extended distanceLightYears,
                                  FlightPlan plan, bool roundTrip);

// An acceleration beyond what any crew's time and distance that a double holds can ask for: the
// shortest such time over the longest distance needs some 6 × 10³²⁶ g.
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended AnyJourneysAccelerationG = 1e400_x;

// The acceleration in g at which the crew's time of the journey is the time given (both
// arguments greater than zero), or nothing when even `mostG` does not make it that short.
std::optional<Extended> AccelerationForShipYears(Extended shipYears, Extended distanceLightYears,
                                                 FlightPlan plan, bool roundTrip,
                                                 Extended mostG = MostAccelerationG);

} // namespace farstride
