// SPDX-License-Identifier: GPL-3.0-or-later
// Journeys at a constant proper acceleration, in light years and years, where light's speed is
// one. A leg of length L from rest at acceleration a has γ − 1 = aL (written x):
//   crew's time  τ = arcosh(1 + x) / a = log1p(x + √(x(x + 2))) / a
//   Earth's time t = √((γ − 1)(γ + 1)) / a = √(x(x + 2)) / a
//   top speed    1 − v = 1 / (γ²(1 + v))
// A coast of length D at speed v takes D/v on Earth and D/(γv) on board.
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

// cosh η − 1, the γ − 1 that a leg of rapidity η ends at, without losing the digits of a small η.
Extended CoshMinusOne(Extended rapidity) {
    const Extended grown = Expm1(rapidity); // e^η − 1
    if (rapidity < 1)
        return grown * grown / (2.0_x * (1.0_x + grown));
    const Extended exp = 1.0_x + grown;
    return exp / 2.0_x + 1.0_x / (2.0_x * exp) - 1.0_x;
}

// How many legs a journey has, and how long each is.
struct Legs {
    int Count;
    // Accelerating or braking legs of one way.
    int OneWay;
    Extended Length;
};

Legs LegsOf(Extended distance, const FlightProfile& profile) {
    const int oneWay = profile.Plan == FlightPlan::BrakeAtHalfway ? 2 : 1;
    return {oneWay * (profile.RoundTrip ? 2 : 1), oneWay, distance / oneWay};
}

// A top speed v, with 1/γ = √((1 − v)(1 + v)), γ − 1 = v² / (γ⁻¹(1 + γ⁻¹)) and its rapidity.
struct Cruise {
    Extended Speed;
    Extended InverseGamma;
    Extended Excess;
    Extended Rapidity;
};

Cruise CruiseAt(Extended speed) {
    const Extended inverseGamma = Sqrt((1.0_x - speed) * (1.0_x + speed));
    return {speed, inverseGamma, speed * speed / (inverseGamma * (1.0_x + inverseGamma)),
            Atanh(speed)};
}

// The crew's time of one leg per light year of it, for a leg whose γ − 1 is x; falls from
// infinity at x = 0 towards zero as x grows.
Extended ShipYearsPerLightYear(Extended x) {
    return LegOf(x).Rapidity / x;
}

FARSTRIDE_EXTENDED_CONSTEXPR Extended Precision = 4 * std::numeric_limits<Extended>::epsilon();

// The acceleration at which a leg that thrusts throughout lasts the crew's time given.
std::optional<Extended> ThrustingAccelerationFor(Extended shipYears, const Legs& legs,
                                                 Extended mostG) {
    // The leg's crew time per light year it must have.
    const Extended wanted = shipYears / legs.Count / legs.Length;
    if (!(wanted > 0) || !IsFinite(wanted))
        return std::nullopt;

    // The leg's γ − 1 is the unknown: bracket it, then halve the bracket's ratio. The highest
    // acceleration's own journey, computed back, must not be refused for its last digit.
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

// The acceleration at which a leg that reaches the top speed lasts the crew's time given. Such a
// leg's crew time is L/(γv) + (η − (γ − 1)/(γv))/a: coasting the whole leg, less what thrusting
// to the speed saves; (γ − 1)/(γv) is v/(1 + 1/γ).
std::optional<Extended> CoastingAccelerationFor(Extended shipYears, const Legs& legs,
                                                const Cruise& cruise, Extended mostG) {
    const Extended coastingAllTheWay = legs.Length * cruise.InverseGamma / cruise.Speed;
    const Extended spare = shipYears / legs.Count - coastingAllTheWay;
    if (!(spare > 0))
        return std::nullopt;
    const Extended thrustSaving = cruise.Rapidity - cruise.Speed / (1.0_x + cruise.InverseGamma);
    const Extended g = thrustSaving / spare / LightYearsPerYearSquared(1.0_x);
    if (!(g <= mostG * (1.0_x + Precision)))
        return std::nullopt;
    return std::min(g, mostG);
}

} // namespace

AcceleratedJourney AccelerateOver(Extended accelerationG, Extended distanceLightYears,
                                  const FlightProfile& profile) {
    const Extended a = LightYearsPerYearSquared(accelerationG);
    const Legs legs = LegsOf(distanceLightYears, profile);
    Extended x = a * legs.Length;
    // The part of each leg coasted, and the time each light year of it takes on board and on Earth.
    Extended coast = 0;
    Extended coastShipYears = 0;
    Extended coastEarthYears = 0;
    if (profile.TopSpeed) {
        const Cruise cruise = CruiseAt(*profile.TopSpeed);
        if (cruise.Excess < x) {
            coast = legs.Length - cruise.Excess / a;
            coastShipYears = cruise.InverseGamma / cruise.Speed;
            coastEarthYears = 1.0_x / cruise.Speed;
            x = cruise.Excess;
        }
    }
    const Leg leg = LegOf(x);
    const Extended gamma = 1.0_x + leg.Excess;
    const Extended speed = leg.Stretch / gamma;

    AcceleratedJourney journey;
    journey.ShipYears = legs.Count * (leg.Rapidity / a + coast * coastShipYears);
    journey.EarthYears = legs.Count * (leg.Stretch / a + coast * coastEarthYears);
    journey.PeakSpeedShortfall = 1.0_x / (gamma * gamma * (1.0_x + speed));
    journey.PeakFactorExcess = leg.Excess;
    journey.RapidityChange = legs.Count * leg.Rapidity;
    journey.Coasted = coast > 0;
    return journey;
}

Extended MassRatioLog(const AcceleratedJourney& journey, Extended exhaustSpeed) {
    return journey.RapidityChange / exhaustSpeed;
}

std::optional<Extended> AccelerationForShipYears(Extended shipYears, Extended distanceLightYears,
                                                 const FlightProfile& profile, Extended mostG) {
    const Legs legs = LegsOf(distanceLightYears, profile);
    // Coasting only makes a journey longer: without an answer thrusting throughout there is none.
    const std::optional<Extended> thrusting = ThrustingAccelerationFor(shipYears, legs, mostG);
    if (!thrusting || !profile.TopSpeed)
        return thrusting;
    const Cruise cruise = CruiseAt(*profile.TopSpeed);
    if (LightYearsPerYearSquared(*thrusting) * legs.Length <= cruise.Excess)
        return thrusting;
    return CoastingAccelerationFor(shipYears, legs, cruise, mostG);
}

Extended ReachableLightYears(Extended accelerationG, Extended shipYears,
                             const FlightProfile& profile) {
    const Extended a = LightYearsPerYearSquared(accelerationG);
    const Legs legs = LegsOf(1.0_x, profile);
    const Extended legShipYears = shipYears / legs.Count;
    const Extended rapidity = a * legShipYears;
    if (profile.TopSpeed) {
        const Cruise cruise = CruiseAt(*profile.TopSpeed);
        if (rapidity > cruise.Rapidity) {
            const Extended coastShipYears = legShipYears - cruise.Rapidity / a;
            return legs.OneWay *
                   (cruise.Excess / a + coastShipYears * cruise.Speed / cruise.InverseGamma);
        }
    }
    return legs.OneWay * CoshMinusOne(rapidity) / a;
}

NewtonianJourney NewtonOver(Extended accelerationG, Extended distanceLightYears,
                            const FlightProfile& profile) {
    const Extended a = LightYearsPerYearSquared(accelerationG);
    const Legs legs = LegsOf(distanceLightYears, profile);
    // From rest over a leg of length L: t = √(2L/a), at the end v = √(2aL).
    Extended peak = Sqrt(2.0_x * a * legs.Length);
    Extended legYears = Sqrt(2.0_x * legs.Length / a);
    if (profile.TopSpeed && *profile.TopSpeed < peak) {
        // v/a to reach the top speed, over v²/(2a); the rest of the leg at that speed.
        peak = *profile.TopSpeed;
        legYears = peak / a + (legs.Length - peak * peak / (2.0_x * a)) / peak;
    }
    return {legs.Count * legYears, peak};
}

} // namespace farstride
