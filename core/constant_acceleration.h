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

// How a journey is flown, whatever its acceleration and distance.
struct FlightProfile {
    FlightPlan Plan = FlightPlan::BrakeAtHalfway;
    // There and back, home the same way.
    bool RoundTrip = false;
    // A speed, as a fraction of light's (above 0 and below 1), at which the ship stops thrusting
    // and coasts, until it brakes under the halfway plan; nothing where it thrusts throughout.
    std::optional<Extended> TopSpeed;
};

// Each figure is held in the form that keeps its digits where they matter: the speed by how far
// it falls short of light, the time factor by how far it exceeds one, the change of speed by its
// rapidity (which the extended format holds for any journey, however long).
struct AcceleratedJourney {
    Extended ShipYears = 0;
    Extended EarthYears = 0;
    // 1 − v/c at the top speed.
    Extended PeakSpeedShortfall = 1;
    // γ − 1 at the top speed: how much slower the crew's clock runs then, less one.
    Extended PeakFactorExcess = 0;
    // The rapidity gained and shed over every burn together: the natural logarithm of a perfect
    // photon rocket's mass ratio, the starting mass for each unit of mass that arrives.
    Extended RapidityChange = 0;
    // Whether the ship reached the profile's top speed and coasted.
    bool Coasted = false;
};

// The journey over a distance at an acceleration in g, both greater than zero. Each leg starts or
// ends at rest, at the acceleration given: the halfway plan is two legs of half the distance, the
// fly-past plan one leg; a round trip makes the journey twice over. With a top speed, a leg that
// reaches it coasts the rest of its length.
AcceleratedJourney AccelerateOver(Extended accelerationG, Extended distanceLightYears,
                                  const FlightProfile& profile);

// ln(m₀/m₁) of a rocket whose exhaust leaves at the speed given, as a fraction of light's (above
// 0, at most 1): the relativistic rocket equation, m₀/m₁ = e^(Δη·c/u).
Extended MassRatioLog(const AcceleratedJourney& journey, Extended exhaustSpeed);

// An acceleration beyond what any crew's time and distance that a double holds can ask for: the
// shortest such time over the longest distance needs some 6 × 10³²⁶ g.
inline FARSTRIDE_EXTENDED_CONSTEXPR Extended AnyJourneysAccelerationG = 1e400_x;

// The acceleration in g at which the crew's time of the journey is the time given (both
// arguments greater than zero), or nothing when even `mostG` does not make it that short. With a
// top speed, no acceleration makes the journey shorter than coasting all the way at that speed.
std::optional<Extended> AccelerationForShipYears(Extended shipYears, Extended distanceLightYears,
                                                 const FlightProfile& profile,
                                                 Extended mostG = MostAccelerationG);

// How far, in light years, a ship at the acceleration given (in g) goes within the crew's time
// given, both greater than zero: the distance whose journey lasts that long. Infinite where the
// distance passes what the extended format holds.
Extended ReachableLightYears(Extended accelerationG, Extended shipYears,
                             const FlightProfile& profile);

// The same journey as Newton would have it, without relativity: the time, the same on board and
// on Earth, and the top speed as a fraction of light's, which may exceed one.
struct NewtonianJourney {
    Extended Years = 0;
    Extended PeakSpeed = 0;
};
NewtonianJourney NewtonOver(Extended accelerationG, Extended distanceLightYears,
                            const FlightProfile& profile);

} // namespace farstride
