// SPDX-License-Identifier: GPL-3.0-or-later
// Journeys at constant acceleration, checked from first principles and against a published
// calculation of the 1 g rocket.
#include "core/constant_acceleration.h"

#include "core/constants.h"
#include "core/destinations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace farstride {
namespace {

FARSTRIDE_EXTENDED_CONSTEXPR Extended SecondsPerYear = HoursPerYear * SecondsPerHour;
FARSTRIDE_EXTENDED_CONSTEXPR Extended MetresPerLightYear = KmPerLightYear * 1000.0_x;
// One g in light years per year squared, where light's speed is one.
const Extended OneG = StandardGravity * SecondsPerYear / (LightSpeedKmPerSecond * 1000.0_x);

constexpr FlightPlan Halfway = FlightPlan::BrakeAtHalfway;
constexpr FlightPlan FlyPast = FlightPlan::AccelerateAllTheWay;

FlightProfile Flown(FlightPlan plan, bool roundTrip, std::optional<Extended> topSpeed = {}) {
    return {plan, roundTrip, topSpeed};
}

void ExpectRelativelyNear(Extended actual, Extended expected, Extended tolerance) {
    EXPECT_LE(Abs(actual - expected), tolerance * Abs(expected))
        << "actual " << static_cast<double>(actual) << ", expected "
        << static_cast<double>(expected);
}

// Accelerations and distances spread over the whole range, ten to a decade or so.
std::vector<Extended> Accelerations() {
    std::vector<Extended> values;
    for (Extended g = 1e-6_x; g <= MostAccelerationG; g *= 7.3_x)
        values.push_back(g);
    values.push_back(MostAccelerationG);
    return values;
}

std::vector<Extended> Distances() {
    std::vector<Extended> values;
    for (Extended km = 1.0_x; km / KmPerLightYear <= FarthestLightYears; km *= 9.1_x)
        values.push_back(km / KmPerLightYear);
    values.push_back(FarthestLightYears);
    return values;
}

TEST(ConstantAcceleration, ShortJourneysAreNewtons) {
    // Braking at halfway over d takes t = 2√(d/a), on board and on Earth alike, when the top speed
    // is a tiny fraction of light's.
    struct Case {
        const char* name;
        Extended g;
        Extended metres;
    };
    const Case cases[] = {
        {"one_km_at_1g", 1, 1000},
        {"one_km_at_a_millionth_g", 1e-6_x, 1000},
        {"one_km_at_a_million_g", 1e6_x, 1000},
        {"moon_at_1g", 1, 384000e3_x},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto journey =
            AccelerateOver(c.g, c.metres / MetresPerLightYear, Flown(Halfway, false));
        const Extended newton = 2 * Sqrt(c.metres / (c.g * StandardGravity));
        // The first relativistic correction is of the order of the top speed squared.
        const Extended speed = Sqrt(c.metres * c.g * StandardGravity) / 299792458.0_x;
        const Extended tolerance = 1e-15_x + speed * speed;
        ExpectRelativelyNear(journey.ShipYears * SecondsPerYear, newton, tolerance);
        ExpectRelativelyNear(journey.EarthYears * SecondsPerYear, newton, tolerance);
    }
}

TEST(ConstantAcceleration, BrakingMirrorsAccelerating) {
    for (const Extended g : Accelerations()) {
        for (const Extended d : Distances()) {
            SCOPED_TRACE(static_cast<double>(g));
            SCOPED_TRACE(static_cast<double>(d));
            const auto halfway = AccelerateOver(g, d, Flown(Halfway, false));
            const auto firstHalf = AccelerateOver(g, d / 2, Flown(FlyPast, false));
            // The braking half takes what the accelerating half took, on both clocks and in fuel,
            // and the top speed is where they meet.
            ExpectRelativelyNear(halfway.ShipYears, 2 * firstHalf.ShipYears, 1e-18_x);
            ExpectRelativelyNear(halfway.EarthYears, 2 * firstHalf.EarthYears, 1e-18_x);
            ExpectRelativelyNear(halfway.RapidityChange, 2 * firstHalf.RapidityChange, 1e-18_x);
            ExpectRelativelyNear(halfway.PeakSpeedShortfall, firstHalf.PeakSpeedShortfall, 1e-18_x);
            // Coming home the same way is the same journey again; its fuel ratio is squared.
            const auto roundTrip = AccelerateOver(g, d, Flown(Halfway, true));
            ExpectRelativelyNear(roundTrip.ShipYears, 2 * halfway.ShipYears, 1e-18_x);
            ExpectRelativelyNear(roundTrip.EarthYears, 2 * halfway.EarthYears, 1e-18_x);
            ExpectRelativelyNear(roundTrip.RapidityChange, 2 * halfway.RapidityChange, 1e-18_x);
        }
    }
}

TEST(ConstantAcceleration, TheCrewAgesLessThanEarth) {
    for (const FlightPlan plan : {Halfway, FlyPast}) {
        for (const Extended g : Accelerations()) {
            for (const Extended d : Distances()) {
                const auto journey = AccelerateOver(g, d, Flown(plan, false));
                EXPECT_GT(journey.ShipYears, 0);
                // Over the shortest journeys the two differ in the twentieth digit, which the
                // extended format no longer holds.
                if (journey.PeakFactorExcess > 1e-15_x)
                    EXPECT_LT(journey.ShipYears, journey.EarthYears)
                        << static_cast<double>(g) << " g over " << static_cast<double>(d) << " ly";
                else
                    EXPECT_LE(journey.ShipYears, journey.EarthYears);
                // Earth's time is always more than light's.
                EXPECT_GT(journey.EarthYears, d);
                EXPECT_TRUE(IsFinite(journey.EarthYears));
                EXPECT_GT(journey.PeakSpeedShortfall, 0);
                EXPECT_LT(journey.PeakSpeedShortfall, 1);
                EXPECT_TRUE(IsFinite(journey.RapidityChange));
            }
        }
    }
}

TEST(ConstantAcceleration, FarJourneysGrowWithTheLogarithmOfTheDistance) {
    // Far beyond c²/a (about a light year at 1 g), each leg's crew time is ln(2ad/c²)·c/a: ten
    // times the distance adds ln 10 · c/a to each leg.
    for (const Extended g : {1.0_x, 0.01_x, 1000.0_x}) {
        const Extended a = g * OneG;
        for (Extended d = 1e7_x / g; d * 10 <= FarthestLightYears; d *= 10) {
            const auto nearer = AccelerateOver(g, d, Flown(Halfway, false));
            const auto farther = AccelerateOver(g, d * 10, Flown(Halfway, false));
            ExpectRelativelyNear(farther.ShipYears - nearer.ShipYears, 2 * Ln10 / a, 1e-6_x);
        }
    }
}

TEST(ConstantAcceleration, NoOverflowAtTheFarEndOfTheRange) {
    const auto journey =
        AccelerateOver(MostAccelerationG, FarthestLightYears, Flown(FlyPast, true));
    EXPECT_TRUE(IsFinite(journey.ShipYears));
    EXPECT_NEAR(static_cast<double>(journey.EarthYears), 2e11, 1);
    EXPECT_GT(journey.PeakSpeedShortfall, 0);
    EXPECT_LT(journey.PeakSpeedShortfall, 1e-34_x);
    EXPECT_GT(journey.PeakFactorExcess, 1e17_x);
    // Each of the two legs multiplies the mass by e^(arcosh γ), near 2γ.
    ExpectRelativelyNear(journey.RapidityChange, 2 * Log(2 * journey.PeakFactorExcess), 1e-15_x);
}

TEST(ConstantAcceleration, SolvingBackwardsThenForwardsGivesTheSameJourney) {
    for (const FlightPlan plan : {Halfway, FlyPast}) {
        for (const bool roundTrip : {false, true}) {
            for (const Extended g : Accelerations()) {
                for (const Extended d : Distances()) {
                    SCOPED_TRACE(static_cast<double>(g));
                    SCOPED_TRACE(static_cast<double>(d));
                    const auto journey = AccelerateOver(g, d, Flown(plan, roundTrip));
                    const auto found =
                        AccelerationForShipYears(journey.ShipYears, d, Flown(plan, roundTrip));
                    ASSERT_TRUE(found.has_value());
                    ExpectRelativelyNear(*found, g, 1e-12_x);
                    const auto again = AccelerateOver(*found, d, Flown(plan, roundTrip));
                    ExpectRelativelyNear(again.ShipYears, journey.ShipYears, 1e-15_x);
                    ExpectRelativelyNear(again.EarthYears, journey.EarthYears, 1e-12_x);
                }
            }
        }
    }
}

TEST(ConstantAcceleration, NoAccelerationIsEnoughForTooShortACrewTime) {
    const Extended moon = *DestinationLightYears(DestinationKind::SolarSystem, 0);
    // A million g takes the Moon in a little over two minutes.
    const auto fastest = AccelerateOver(MostAccelerationG, moon, Flown(Halfway, false));
    EXPECT_FALSE(
        AccelerationForShipYears(fastest.ShipYears * 0.999_x, moon, Flown(Halfway, false)));
    ASSERT_TRUE(AccelerationForShipYears(fastest.ShipYears * 1.001_x, moon, Flown(Halfway, false)));
    EXPECT_LT(*AccelerationForShipYears(fastest.ShipYears * 1.001_x, moon, Flown(Halfway, false)),
              MostAccelerationG);
    // However long the crew may take, some acceleration brings them there.
    ASSERT_TRUE(AccelerationForShipYears(1e300_x, moon, Flown(Halfway, false)));
    EXPECT_GT(*AccelerationForShipYears(1e300_x, moon, Flown(Halfway, false)), 0);
}

// Top speeds spread from a crawl to a hair below light's, the last one held exactly by a double
// too, so that a double's working keeps the digits of its shortfall.
const Extended TopSpeeds[] = {1e-6_x, 0.08_x, 0.5_x, 0.99_x, 1 - 0x1p-40_x};

// A top speed above what the journey reaches changes nothing; one below it is reached and coasted
// at, each leg taking what a leg thrusting up to that speed takes and coasting the rest:
// thrusting to rapidity η takes τ = η/a, t = sinh η / a over (cosh η − 1)/a, and coasting D at v
// takes D/v on Earth, D/(γv) on board. The times are checked against those forms, worked here in
// double precision.
TEST(ConstantAcceleration, ATopSpeedIsCoastedAtOnceReached) {
    for (const FlightPlan plan : {Halfway, FlyPast}) {
        for (const Extended g : {1e-3_x, 1.0_x, 1e3_x}) {
            for (const Extended d : {1e-6_x, 0.5_x, 4.37_x, 2.5e6_x}) {
                SCOPED_TRACE(static_cast<double>(g));
                SCOPED_TRACE(static_cast<double>(d));
                const auto free = AccelerateOver(g, d, Flown(plan, false));
                const Extended reached = 1 - free.PeakSpeedShortfall;
                const auto above =
                    AccelerateOver(g, d, Flown(plan, false, (1 + reached) / 2 + 1e-3_x));
                if (reached < 0.99_x) {
                    EXPECT_FALSE(above.Coasted);
                    EXPECT_EQ(above.ShipYears, free.ShipYears);
                    EXPECT_EQ(above.EarthYears, free.EarthYears);
                    EXPECT_EQ(above.RapidityChange, free.RapidityChange);
                }
                for (const Extended v : TopSpeeds) {
                    if (v >= reached)
                        continue;
                    const auto coasting = AccelerateOver(g, d, Flown(plan, false, v));
                    EXPECT_TRUE(coasting.Coasted);
                    const double a = static_cast<double>(g * OneG);
                    const double eta = std::atanh(static_cast<double>(v));
                    const int legs = plan == Halfway ? 2 : 1;
                    // cosh η − 1 as 2 sinh²(η/2), which keeps its digits for a small η.
                    const double coshLess1 = 2 * std::pow(std::sinh(eta / 2), 2);
                    const double coast = static_cast<double>(d) - legs * coshLess1 / a;
                    const double vd = static_cast<double>(v);
                    const double ship =
                        legs * eta / a + coast * std::sqrt((1 - vd) * (1 + vd)) / vd;
                    const double earth = legs * std::sinh(eta) / a + coast / vd;
                    ExpectRelativelyNear(coasting.ShipYears, ship, 1e-9_x);
                    ExpectRelativelyNear(coasting.EarthYears, earth, 1e-9_x);
                    ExpectRelativelyNear(1 - coasting.PeakSpeedShortfall, v, 1e-12_x);
                    ExpectRelativelyNear(coasting.RapidityChange, legs * eta, 1e-12_x);
                }
            }
        }
    }
}

// The relativistic rocket equation from first principles: one burn from rest to v with exhaust
// at u needs m₀/m₁ = ((1 + v)/(1 − v))^(1/(2u)), at light's speed the photon rocket's.
TEST(ConstantAcceleration, TheMassRatioFollowsTheExhaustSpeed) {
    for (const Extended d : {1e-3_x, 4.37_x, 2.5e6_x}) {
        const auto journey = AccelerateOver(1, d, Flown(FlyPast, false));
        const Extended shortfall = journey.PeakSpeedShortfall;
        const Extended logRatio = Log((2 - shortfall) / shortfall) / 2;
        EXPECT_EQ(MassRatioLog(journey, 1), journey.RapidityChange);
        for (const Extended u : {1.0_x, 1 / 3.0_x, 0.08_x, 1e-4_x})
            ExpectRelativelyNear(MassRatioLog(journey, u), logRatio / u, 1e-12_x);
    }
}

// Solving backwards with a top speed gives the acceleration that was flown, as without one,
// wherever thrusting leaves its mark on the crew's time; a crew's time shorter than coasting the
// whole way at the top speed asks for more than any acceleration gives.
TEST(ConstantAcceleration, SolvingBackwardsWithATopSpeed) {
    for (const bool roundTrip : {false, true}) {
        for (const Extended v : TopSpeeds) {
            for (const Extended d : {1e-5_x, 4.37_x, 2.5e6_x}) {
                SCOPED_TRACE(static_cast<double>(v));
                SCOPED_TRACE(static_cast<double>(d));
                const FlightProfile profile = Flown(Halfway, roundTrip, v);
                const Extended coastingAllTheWay =
                    (roundTrip ? 2 : 1) * d * Sqrt((1 - v) * (1 + v)) / v;
                EXPECT_FALSE(AccelerationForShipYears(coastingAllTheWay * 0.999_x, d, profile,
                                                      AnyJourneysAccelerationG));
                for (const Extended g : {1e-4_x, 1.0_x, 1e4_x}) {
                    SCOPED_TRACE(static_cast<double>(g));
                    const auto journey = AccelerateOver(g, d, profile);
                    // Where thrusting takes less than a billionth of the time, every acceleration
                    // from this one up gives the same crew's time to the format's last digit.
                    if (journey.ShipYears < coastingAllTheWay * (1 + 1e-9_x))
                        continue;
                    const auto found = AccelerationForShipYears(journey.ShipYears, d, profile);
                    ASSERT_TRUE(found.has_value());
                    ExpectRelativelyNear(AccelerateOver(*found, d, profile).ShipYears,
                                         journey.ShipYears, 1e-12_x);
                }
            }
        }
    }
}

// The distance reached within a crew's time is the distance whose journey lasts that long, with a
// top speed or without, and beyond what the format holds it is infinite.
TEST(ConstantAcceleration, TheReachableDistanceIsTheJourneysOwn) {
    for (const FlightPlan plan : {Halfway, FlyPast}) {
        for (const std::optional<Extended> v : {std::optional<Extended>{}, {0.5_x}, {0.999_x}}) {
            for (const Extended g : {1e-6_x, 1.0_x, 1e6_x}) {
                for (const Extended d : {1e-9_x, 4.37_x, 1e10_x}) {
                    SCOPED_TRACE(static_cast<double>(g));
                    SCOPED_TRACE(static_cast<double>(d));
                    const FlightProfile profile = Flown(plan, false, v);
                    const auto journey = AccelerateOver(g, d, profile);
                    ExpectRelativelyNear(ReachableLightYears(g, journey.ShipYears, profile), d,
                                         1e-12_x);
                }
            }
        }
    }
    EXPECT_EQ(ReachableLightYears(MostAccelerationG, 1e6_x, Flown(Halfway, false)),
              std::numeric_limits<Extended>::infinity());
}

// Newton and Einstein agree where the top speed is a crawl, and part where Newton's ship would
// pass light: at 1 g to Andromeda, some eighteen hundred times light's speed.
TEST(ConstantAcceleration, NewtonAgreesOverShortDistancesOnly) {
    const Extended km = 1 / KmPerLightYear;
    for (const std::optional<Extended> v : {std::optional<Extended>{}, {1e-7_x}}) {
        const auto einstein = AccelerateOver(1, km, Flown(Halfway, false, v));
        const auto newton = NewtonOver(1, km, Flown(Halfway, false, v));
        ExpectRelativelyNear(newton.Years, einstein.EarthYears, 1e-12_x);
        ExpectRelativelyNear(newton.PeakSpeed, 1 - einstein.PeakSpeedShortfall, 1e-12_x);
    }
    const auto andromeda = NewtonOver(1, 2.5e6_x, Flown(Halfway, false));
    ExpectRelativelyNear(andromeda.PeakSpeed, Sqrt(2.5e6_x * OneG), 1e-15_x);
    EXPECT_GT(andromeda.PeakSpeed, 1500);
    ExpectRelativelyNear(andromeda.Years, 2 * Sqrt(2.5e6_x / OneG), 1e-15_x);
    // Coasting at half light's speed: 0.5/a to reach it over 0.125/a, the rest at that speed.
    const auto coasting = NewtonOver(1, 10, Flown(FlyPast, false, 0.5_x));
    ExpectRelativelyNear(coasting.Years, 0.5_x / OneG + (10 - 0.125_x / OneG) / 0.5_x, 1e-15_x);
    EXPECT_EQ(coasting.PeakSpeed, 0.5_x);
}

// Jay Tanner, «Basic Relativistic Space Travel Type 3 Computations», PHP Science Labs (2018,
// v1.02), neoprogrammics.com/relativistic_space_travel/Relativistic_Travel_Type-3.php: its worked
// example of a round trip of 1 light year each way at 1 g, braking at the halfway point. It uses
// the same 1 g (its «acceleration potential» of 1.03229527555359 light years per year squared is
// 9.80665 m/s² in years of 365.25 days), so its figures are compared to all the digits it gives,
// less one for its rounding.
TEST(ConstantAcceleration, AgreesWithAPublishedOneGRoundTrip) {
    ExpectRelativelyNear(OneG, 1.03229527555359_x, 1e-14_x);
    const auto oneWay = AccelerateOver(1, 1, Flown(Halfway, false));
    ExpectRelativelyNear(oneWay.EarthYears, 2.20790858467672_x, 1e-13_x);
    ExpectRelativelyNear(oneWay.ShipYears, 1.8923437798616_x, 1e-13_x);
    ExpectRelativelyNear(1 - oneWay.PeakSpeedShortfall, 0.75164632520818_x, 1e-13_x);
    const auto roundTrip = AccelerateOver(1, 1, Flown(Halfway, true));
    ExpectRelativelyNear(roundTrip.EarthYears, 4.4158171693534_x, 1e-13_x);
    ExpectRelativelyNear(roundTrip.ShipYears, 3.7846875597232_x, 1e-13_x);
}

// What people ask of the 1 g ship, braking at halfway, to the catalogue's destinations: Alpha
// Centauri in about three and a half years of the crew's time, the centre of the galaxy in about
// twenty, Andromeda between 28 and 29 while two and a half million pass on Earth.
TEST(ConstantAcceleration, TheOneGShipToTheCataloguesDestinations) {
    struct Case {
        const char* name;
        int entry;
        Extended fewestShipYears;
        Extended mostShipYears;
    };
    const Case cases[] = {
        {"alpha_centauri", 0, 3.4_x, 3.5_x},
        {"milky_way_centre", 3, 19.5_x, 20.5_x},
        {"andromeda", 5, 28, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Extended d = *DestinationLightYears(DestinationKind::OuterSpace, c.entry);
        const auto journey = AccelerateOver(1, d, Flown(Halfway, false));
        EXPECT_GT(journey.ShipYears, c.fewestShipYears);
        EXPECT_LT(journey.ShipYears, c.mostShipYears);
        // Earth's time exceeds light's by the time the ship spends getting up to speed and
        // slowing down, about two years.
        EXPECT_GT(journey.EarthYears - d, c.entry == 0 ? 1 : 1.9);
        EXPECT_LT(journey.EarthYears - d, 2);
    }
}

} // namespace
} // namespace farstride
