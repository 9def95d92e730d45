// SPDX-License-Identifier: GPL-3.0-or-later
// Journeys at a constant proper acceleration, in light years and years, where light's speed is
// one. A leg of length L from rest at acceleration a has γ − 1 = aL (written x):
//   crew's time  τ = arcosh(1 + x) / a = log1p(x + √(x(x + 2))) / a
//   Earth's time t = √((γ − 1)(γ + 1)) / a = √(x(x + 2)) / a
//   top speed    1 − v = 1 / (γ²(1 + v))
// Each form keeps its digits from a kilometre at a millionth of a g, where x is near 10⁻¹⁹, to a
// hundred billion light years at a million g, where x is near 10¹⁷; none of them overflows.
#include "constant_acceleration.h"

#include "constants.h"

#include <cmath>
#include <limits>

namespace farstride {
namespace {

FARSTRIDE_EXTENDED_CONSTEXPR Extended SecondsPerYear = HoursPerYear * SecondsPerHour;
FARSTRIDE_EXTENDED_CONSTEXPR Extended LightSpeedMetresPerSecond = LightSpeedKmPerSecond * 1000.0_x;

// An acceleration in g in light years per year squared.
Extended LightYearsPerYearSquared(Extended accelerationG) {
    return accelerationG * StandardGravity * SecondsPerYear / LightSpeedMetresPerSecond;
}

struct Leg {
    Extended Rapidity; // a·τ: the crew's time in units of 1/a
    Extended Stretch;  // a·t: Earth's time in units of 1/a
    Extended Excess;   // γ − 1 at the end of the leg
};

// A leg whose γ − 1 is x.
Leg LegOf(Extended x) {
    const Extended stretch = Sqrt(x * (x + 2.0_x));
    return {Log1p(x + stretch), stretch, x};
}

// How many legs a journey has, and how long each is.
struct Legs {
    int Count;
    Extended Length;
};

Legs LegsOf(Extended distance, FlightPlan plan, bool roundTrip) {
    const bool halfway = plan == FlightPlan::BrakeAtHalfway;
    return {(halfway ? 2 : 1) * (roundTrip ? 2 : 1), halfway ? distance / 2.0_x : distance};
}

// The crew's time of one leg per light year of it, for a leg whose γ − 1 is x; falls from
// infinity at x = 0 towards zero as x grows.
Extended ShipYearsPerLightYear(Extended x) {
    return LegOf(x).Rapidity / x;
}

} // namespace

AcceleratedJourney AccelerateOver(Extended accelerationG, Extended distanceLightYears,
                                  FlightPlan plan, bool roundTrip) {
    const Extended a = LightYearsPerYearSquared(accelerationG);
    const Legs legs = LegsOf(distanceLightYears, plan, roundTrip);
    const Leg leg = LegOf(a * legs.Length);
    const Extended gamma = 1.0_x + leg.Excess;
    const Extended speed = leg.Stretch / gamma;

    AcceleratedJourney journey;
    journey.ShipYears = legs.Count * leg.Rapidity / a;
    journey.EarthYears = legs.Count * leg.Stretch / a;
    journey.PeakSpeedShortfall = 1.0_x / (gamma * gamma * (1.0_x + speed));
    journey.PeakFactorExcess = leg.Excess;
    // A photon rocket's mass ratio is e^(a·τ) over all the time it thrusts: here, always.
    journey.MassRatioLog = legs.Count * leg.Rapidity;
    return journey;
}

std::optional<Extended> AccelerationForShipYears(Extended shipYears, Extended distanceLightYears,
                                                 FlightPlan plan, bool roundTrip, Extended mostG) {
    const Legs legs = LegsOf(distanceLightYears, plan, roundTrip);
    // The leg's crew time per light year it must have.
    const Extended wanted = shipYears / legs.Count / legs.Length;
    if (!(wanted > 0) || !IsFinite(wanted))
        return std::nullopt;

    // The leg's γ − 1 is the unknown: bracket it, then halve the bracket's ratio. The highest
    // acceleration's own journey, computed back, must not be refused for its last digit.
    FARSTRIDE_EXTENDED_CONSTEXPR Extended Precision = 4 * std::numeric_limits<Extended>::epsilon();
    Extended high = LightYearsPerYearSquared(mostG) * legs.Length;
    if (ShipYearsPerLightYear(high) > wanted * (1.0_x + Precision))
        return std::nullopt;
    // Newton's leg is always longer than relativity's: at 2/wanted² the crew's time is already
    // short enough, so the answer lies at or below it.
    Extended low = std::min(2.0_x / (wanted * wanted), high);
    while (ShipYearsPerLightYear(low) < wanted) {
        high = low;
        low /= 4.0_x;
    }
    for (int step = 0; step < 200 && high / low - 1.0_x > Precision; ++step) {
        const Extended middle = Sqrt(low) * Sqrt(high);
        (ShipYearsPerLightYear(middle) < wanted ? high : low) = middle;
    }
    const Extended x = Sqrt(low) * Sqrt(high);
    return x / legs.Length / LightYearsPerYearSquared(1.0_x);
}

} // namespace farstride
