// SPDX-License-Identifier: GPL-3.0-or-later
// The constant-acceleration window's presentation model: for what the controls hold, every text
// and switch the window shows, with no widget in sight.
#include "present/acceleration_model.h"

#include "core/destinations.h"
#include "present/choices.h"
#include "regional_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace farstride::present {
namespace {

using test::DeDe;
using test::EnUs;
using test::FrFr;

// Entries of the destination list.
constexpr int Moon = 0;
constexpr int AlphaCentauri = 3;
constexpr int MilkyWayCentre = 6;
constexpr int Andromeda = 8;
constexpr int Whirlpool = 9;
constexpr int Proxima = 10;
constexpr int LargeMagellanicCloud = 20;
constexpr int Other = 21;

TEST(AccelerationModel, ListsTheMainWindowsDestinationsThenFartherOnesThenOtherDistance) {
    const auto texts = AccelerationDestinationTexts();
    ASSERT_EQ(texts.size(), 22u);
    EXPECT_EQ(texts[Moon], "Moon (384,000 km)");
    EXPECT_EQ(texts[2], DestinationListTexts(DestinationKind::SolarSystem)[2]);
    EXPECT_EQ(texts[AlphaCentauri], "Alpha Centauri (4 ly)");
    EXPECT_EQ(texts[Andromeda], "Andromeda Galaxy (2,500,000 ly)");
    EXPECT_EQ(texts[Whirlpool], DestinationListTexts(DestinationKind::OuterSpace)[6]);
    EXPECT_EQ(texts[Proxima], "Proxima Centauri (4.25 ly)");
    EXPECT_EQ(texts[Proxima + 1], "Barnard's Star (5.96 ly)");
    EXPECT_EQ(texts[LargeMagellanicCloud], "The Large Magellanic Cloud (162,000 ly)");
    EXPECT_EQ(texts[Other], "Other distance");
    EXPECT_EQ(OtherDistanceEntry(), Other);
}

struct JourneyCase {
    const char* name;
    AccelerationState state;
    const UserNumberFormat* format;
    const char* earthTime;
    const char* shipTime;
    const char* peakSpeed;
    const char* peakFactor;
    const char* earthGenerations;
    const char* shipGenerations;
    const char* fuel;
};

AccelerationState At(int destination, FlightPlan plan = FlightPlan::BrakeAtHalfway,
                     bool roundTrip = false) {
    AccelerationState state;
    state.Destination = destination;
    state.Plan = plan;
    state.RoundTrip = roundTrip;
    return state;
}

AccelerationState Typed(const char* acceleration, const char* distance, SpaceUnit unit,
                        FlightPlan plan = FlightPlan::BrakeAtHalfway) {
    AccelerationState state = At(Other, plan);
    state.Acceleration = acceleration;
    state.Distance = distance;
    state.DistanceUnit = unit;
    return state;
}

constexpr auto FlyPast = FlightPlan::AccelerateAllTheWay;

TEST(AccelerationModel, WritesTheJourneyAsTheMainWindowWritesItsTimes) {
    // Each time on its own terms: a duration below ten years, then years to one decimal;
    // generations as the main window counts them.
    const JourneyCase cases[] = {
        {"moon_at_1g", At(Moon), &EnUs, "3 : 29 :   0  H:M:S", "3 : 29 :   0  H:M:S", "0.02%",
         "1.000000021", "Just this one", "Just this one", "1.00041 tonnes"},
        {"alpha_centauri_at_1g", At(AlphaCentauri), &EnUs, "5 :   7 : 10  Y:M:D",
         "3 :   5 : 15  Y:M:D", "94.53%", "3.06", "Just this one", "Just this one", "35.5 tonnes"},
        {"alpha_centauri_and_back", At(AlphaCentauri, FlightPlan::BrakeAtHalfway, true), &EnUs,
         "11.2 years", "6 : 11 :   0  Y:M:D", "94.53%", "3.06", "Just this one", "Just this one",
         "1,260 tonnes"},
        {"milky_way_centre_at_1g", At(MilkyWayCentre), &EnUs, "26,001.9 years", "19.8 years",
         "99.99999972%", "13,400", "1,040", "Just this one", "720 million tonnes"},
        {"andromeda_at_1g", At(Andromeda), &EnUs, "2,500,001.9 years", "28.6 years",
         "99.99999999997%", "1.29 million", "100,000", "Just this one", "6.66 trillion tonnes"},
        {"andromeda_flying_past", At(Andromeda, FlyPast), &EnUs, "2,500,001 years", "15 years",
         "99.9999999999925%", "2.58 million", "100,000", "Just this one", "5.16 million tonnes"},
        {"andromeda_in_german", At(Andromeda), &DeDe, "2.500.001,9 years", "28,6 years",
         "99,99999999997%", "1,29 million", "100.000", "Just this one", "6,66 trillion tonnes"},
        {"farthest_at_most", Typed("1000000", "100000000000", SpaceUnit::LightYears, FlyPast),
         &EnUs, "100,000,000,000 years", "0 : 20 : 21  H:M:S",
         "99.9999999999999999999999999999999953%", "103 quadrillion", "4,000,000,000",
         "Just this one", "206 quadrillion tonnes"},
        {"one_km_at_1g", Typed("1", "1", SpaceUnit::Kilometers), &EnUs, "0 :   0 : 20  H:M:S",
         "0 :   0 : 20  H:M:S", "0.000033%", "1.000000000000055", "Just this one", "Just this one",
         "1.00000066 tonnes"},
        {"miles_in_french", Typed("0,5", "1000000000", SpaceUnit::Miles), &FrFr,
         "13 :   6 : 56  D:H:M", "13 :   6 : 55  D:H:M", "0,94%", "1,000044", "Just this one",
         "Just this one", "1,02 tonnes"},
    };
    for (const JourneyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AccelerationView view = ShowAcceleration(c.state, *c.format);
        EXPECT_EQ(view.InputProblem, "");
        EXPECT_EQ(view.EarthTime, c.earthTime);
        EXPECT_EQ(view.ShipTime, c.shipTime);
        EXPECT_EQ(view.PeakSpeed, c.peakSpeed);
        EXPECT_EQ(view.PeakFactor, c.peakFactor);
        EXPECT_EQ(view.EarthGenerations, c.earthGenerations);
        EXPECT_EQ(view.ShipGenerations, c.shipGenerations);
        EXPECT_EQ(view.Fuel, c.fuel);
    }
}

TEST(AccelerationModel, OnlyOtherDistanceTakesTheTypedDistance) {
    AccelerationState state = At(Andromeda);
    state.Distance = "not a number";
    state.DistanceUnit = SpaceUnit::Kilometers;
    AccelerationView view = ShowAcceleration(state, EnUs);
    EXPECT_FALSE(view.OtherDistance);
    EXPECT_EQ(view.InputProblem, "");
    EXPECT_EQ(view.ShipTime, "28.6 years");

    state.Destination = Other;
    view = ShowAcceleration(state, EnUs);
    EXPECT_TRUE(view.OtherDistance);
    EXPECT_EQ(view.InputProblem, "The distance is not a number.");
    EXPECT_EQ(view.ShipTime, "");
}

struct RefusalCase {
    const char* name;
    AccelerationState state;
    const UserNumberFormat* format;
    const char* problem;
    bool journeyShown;
    bool neededShown;
};

AccelerationState WithAcceleration(const char* typed) {
    AccelerationState state = At(AlphaCentauri);
    state.Acceleration = typed;
    state.ShipYears = "3";
    return state;
}

AccelerationState WithDistance(const char* typed, SpaceUnit unit) {
    AccelerationState state = Typed("1", typed, unit);
    state.ShipYears = "3";
    return state;
}

AccelerationState WithShipYears(const char* typed) {
    AccelerationState state = At(AlphaCentauri);
    state.ShipYears = typed;
    return state;
}

TEST(AccelerationModel, RefusalsSayWhichLimitWasBrokenAndClearWhatDependsOnTheField) {
    constexpr auto Km = SpaceUnit::Kilometers;
    constexpr auto Miles = SpaceUnit::Miles;
    constexpr auto Ly = SpaceUnit::LightYears;
    const RefusalCase cases[] = {
        {"acceleration_empty", WithAcceleration(""), &EnUs, "Type the acceleration.", false, true},
        {"acceleration_blank", WithAcceleration("  "), &EnUs, "Type the acceleration.", false,
         true},
        {"acceleration_letters", WithAcceleration("1g"), &EnUs, "The acceleration is not a number.",
         false, true},
        {"acceleration_grouped", WithAcceleration("1,000"), &EnUs,
         "The acceleration is not a number. Your decimal symbol is the point, as in 1.5.", false,
         true},
        {"acceleration_comma_in_english", WithAcceleration("1,5"), &EnUs,
         "The acceleration is not a number. Your decimal symbol is the point, as in 1.5.", false,
         true},
        {"acceleration_pasted_blanks", WithAcceleration("\u200F1,5\u202E\t"), &DeDe, "", true,
         true},
        {"acceleration_zero", WithAcceleration("0"), &EnUs,
         "The acceleration must be greater than 0 g.", false, true},
        {"acceleration_negative", WithAcceleration("-2"), &EnUs,
         "The acceleration must be greater than 0 g.", false, true},
        {"acceleration_too_small_for_a_double", WithAcceleration("1e-400"), &EnUs,
         "The acceleration must be greater than 0 g.", false, true},
        {"acceleration_over_a_million", WithAcceleration("1000000.1"), &EnUs,
         "The acceleration must be at most 1,000,000 g.", false, true},
        {"acceleration_beyond_a_double", WithAcceleration("1e400"), &EnUs,
         "The acceleration must be at most 1,000,000 g.", false, true},
        {"acceleration_negative_beyond_a_double", WithAcceleration("-1e400"), &EnUs,
         "The acceleration must be greater than 0 g.", false, true},
        {"acceleration_negative_after_a_line_break", WithAcceleration("\n-1e400"), &EnUs,
         "The acceleration must be greater than 0 g.", false, true},
        {"acceleration_over_a_million_in_german", WithAcceleration("1000000,5"), &DeDe,
         "The acceleration must be at most 1.000.000 g.", false, true},
        {"acceleration_point_in_german", WithAcceleration("1.5"), &DeDe,
         "The acceleration is not a number. Your decimal symbol is the comma, as in 1,5.", false,
         true},
        {"acceleration_a_million", WithAcceleration("1000000"), &EnUs, "", true, true},
        {"acceleration_a_millionth", WithAcceleration("0.000001"), &EnUs, "", true, true},
        {"acceleration_under_a_millionth", WithAcceleration("0.00000099"), &EnUs,
         "The acceleration must be at least 0.000001 g.", false, true},
        {"acceleration_tiny", WithAcceleration("1e-300"), &EnUs,
         "The acceleration must be at least 0.000001 g.", false, true},
        {"acceleration_tiny_in_french", WithAcceleration("1e-40"), &FrFr,
         "The acceleration must be at least 0,000001 g.", false, true},
        {"distance_empty", WithDistance("", Ly), &EnUs, "Type the distance.", false, false},
        {"distance_zero", WithDistance("0", Km), &EnUs, "The distance must be greater than 0.",
         false, false},
        {"distance_letters", WithDistance("far", Km), &EnUs, "The distance is not a number.", false,
         false},
        {"distance_over_100_billion_ly", WithDistance("100000000001", Ly), &EnUs,
         "The distance must be at most 100 billion light years.", false, false},
        {"distance_100_billion_ly", WithDistance("100000000000", Ly), &EnUs, "", true, true},
        {"distance_over_100_billion_ly_in_km", WithDistance("1e24", Km), &EnUs,
         "The distance must be at most 100 billion light years.", false, false},
        {"distance_under_100_billion_ly_in_km", WithDistance("9e23", Km), &EnUs, "", true, true},
        {"distance_over_100_billion_ly_in_miles", WithDistance("5.9e23", Miles), &EnUs,
         "The distance must be at most 100 billion light years.", false, false},
        {"distance_over_in_french", WithDistance("1e12", Ly), &FrFr,
         "The distance must be at most 100 billion light years.", false, false},
        {"ship_years_zero", WithShipYears("0"), &EnUs,
         "The crew's time must be greater than 0 years.", true, false},
        {"ship_years_letters", WithShipYears("ten"), &EnUs, "The crew's time is not a number.",
         true, false},
        {"ship_years_point_in_german", WithShipYears("2.5"), &DeDe,
         "The crew's time is not a number. Your decimal symbol is the comma, as in 1,5.", true,
         false},
        {"ship_years_unasked", WithShipYears(""), &EnUs, "", true, false},
        {"ship_years_beyond_a_double", WithShipYears("1e400"), &EnUs,
         "The crew's time is too large.", true, false},
        {"ship_years_huge", WithShipYears("1e300"), &EnUs, "", true, true},
        // The first field in the window's order speaks.
        {"acceleration_before_distance", Typed("0", "0", Ly), &EnUs,
         "The acceleration must be greater than 0 g.", false, false},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AccelerationView view = ShowAcceleration(c.state, *c.format);
        EXPECT_EQ(view.InputProblem, c.problem);
        for (const std::string* result :
             {&view.EarthTime, &view.ShipTime, &view.PeakSpeed, &view.PeakFactor,
              &view.EarthGenerations, &view.ShipGenerations, &view.Fuel})
            EXPECT_EQ(!result->empty(), c.journeyShown);
        EXPECT_EQ(!view.NeededAcceleration.empty(), c.neededShown);
    }
}

// The flight plan's radio items as the window hands them over, and nothing outside the group.
TEST(AccelerationChoices, ItemsNameTheirPlansAndNothingBeyond) {
    EXPECT_EQ(FlightPlanAt(0), FlightPlan::BrakeAtHalfway);
    EXPECT_EQ(FlightPlanAt(1), FlightPlan::AccelerateAllTheWay);
    EXPECT_EQ(FlightPlanAt(2), std::nullopt);
    EXPECT_EQ(FlightPlanAt(-1), std::nullopt);
}

TEST(AccelerationModel, OffersTheRoundTripUnderTheHalfwayPlanOnly) {
    AccelerationState state = At(Andromeda, FlightPlan::BrakeAtHalfway, true);
    AccelerationView view = ShowAcceleration(state, EnUs);
    EXPECT_TRUE(view.RoundTripOffered);
    EXPECT_TRUE(view.RoundTrip);
    EXPECT_EQ(view.EarthTime, "5,000,003.9 years");

    // Flying past, the ship is not brought home: the journey is one way and the check is cleared.
    state.Plan = FlyPast;
    view = ShowAcceleration(state, EnUs);
    EXPECT_FALSE(view.RoundTripOffered);
    EXPECT_FALSE(view.RoundTrip);
    EXPECT_EQ(view.EarthTime, ShowAcceleration(At(Andromeda, FlyPast), EnUs).EarthTime);
}

TEST(AccelerationModel, TellsATextRefusedForItsLengthUntilTheNextChange) {
    const struct {
        const char* name;
        AccelerationField field;
        const char* problem;
    } cases[] = {
        {"acceleration", AccelerationField::Acceleration,
         "The acceleration cannot be longer than 40 characters."},
        {"distance", AccelerationField::Distance,
         "The distance cannot be longer than 40 characters."},
        {"ship_years", AccelerationField::ShipYears,
         "The crew's time cannot be longer than 40 characters."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The field kept its last text, whatever problem that has: the refusal speaks first.
        AccelerationState state = Typed("0", "1", SpaceUnit::LightYears);
        state.TooLong = c.field;
        EXPECT_EQ(ShowAcceleration(state, EnUs).InputProblem, c.problem);
    }
}

struct NeededCase {
    const char* name;
    int destination;
    FlightPlan plan;
    bool roundTrip;
    const char* shipYears;
    const UserNumberFormat* format;
    const char* needed;
};

TEST(AccelerationModel, SolvesForTheAccelerationThatKeepsToTheCrewsTime) {
    const NeededCase cases[] = {
        {"andromeda_in_20_years", Andromeda, FlightPlan::BrakeAtHalfway, false, "20", &EnUs,
         "1.47 g"},
        {"andromeda_in_its_1g_time", Andromeda, FlightPlan::BrakeAtHalfway, false,
         "28.6034183441362", &EnUs, "1 g"},
        {"andromeda_and_back_in_20_years", Andromeda, FlightPlan::BrakeAtHalfway, true, "20", &EnUs,
         "3.08 g"},
        {"alpha_centauri_in_a_year", AlphaCentauri, FlightPlan::BrakeAtHalfway, false, "1", &DeDe,
         "6,51 g"},
        // Outside the window's limits the answer is still given, with the limit it passes.
        {"moon_in_a_century", Moon, FlightPlan::AccelerateAllTheWay, false, "100", &EnUs,
         "7.9 \u00D7 10\u207B\u00B9\u00B2 g, below this window's limit of 0.000001 g"},
        {"moon_in_a_second", Moon, FlightPlan::BrakeAtHalfway, false, "0.00000003", &EnUs,
         "127,529,941 g, beyond this window's limit of 1,000,000 g"},
        {"moon_in_a_second_in_french", Moon, FlightPlan::BrakeAtHalfway, false, "0,00000003", &FrFr,
         "127\u202F529\u202F941 g, beyond this window's limit of 1\u202F000\u202F000 g"},
        // The shortest crew's time a double holds, over the longest distance.
        {"farthest_in_the_least_time", Other, FlightPlan::BrakeAtHalfway, true, "4.9e-324", &EnUs,
         "6.2 \u00D7 10\u00B3\u00B2\u2076 g, beyond this window's limit of 1,000,000 g"},
        // A round trip is flown under the halfway plan only.
        {"andromeda_flying_past_and_back_in_20_years", Andromeda, FlightPlan::AccelerateAllTheWay,
         true, "20", &EnUs, "0.734 g"},
    };
    for (const NeededCase& c : cases) {
        SCOPED_TRACE(c.name);
        AccelerationState state = At(c.destination, c.plan, c.roundTrip);
        state.Distance = "100000000000";
        state.ShipYears = c.shipYears;
        const AccelerationView view = ShowAcceleration(state, *c.format);
        EXPECT_EQ(view.InputProblem, "");
        EXPECT_EQ(view.NeededAcceleration, c.needed);
    }
}

TEST(AccelerationModel, ListsTheEnginesThenOtherExhaustSpeed) {
    const auto texts = AccelerationEngineTexts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "Perfect photon rocket");
    EXPECT_EQ(texts[1], "Antimatter (pion) rocket");
    EXPECT_EQ(texts[2], "Fusion rocket");
    EXPECT_EQ(texts[3], "Other exhaust speed");
    EXPECT_EQ(OtherEngineEntry(), 3);
}

struct TopSpeedCase {
    const char* name;
    bool asked;
    const char* typed;
    const char* problem;
    const char* shipTime;
    const char* note;
};

// To Proxima Centauri at 1 g, braking at halfway: about three and a half years for the crew; at
// a top speed of a tenth of light's, some 42 years of coasting; a top speed the ship never
// reaches changes nothing but is told. A refused top speed leaves no journey.
TEST(AccelerationModel, ATopSpeedIsCoastedAtOrToldToBeNeverReached) {
    const char* const noteOfTooShort =
        "The ship never reaches that speed: the journey is too short.";
    const TopSpeedCase cases[] = {
        {"none", false, "50", "", "3 :   6 : 15  Y:M:D", ""},
        {"unchecked_ignores_its_field", false, "abc", "", "3 :   6 : 15  Y:M:D", ""},
        {"a_tenth_of_light", true, "10", "", "42.3 years", ""},
        {"never_reached", true, "99.9", "", "3 :   6 : 15  Y:M:D", noteOfTooShort},
        {"zero", true, "0", "The top speed must be greater than 0% of light's speed.", "", ""},
        {"light", true, "100", "The top speed must be below 100% of light's speed.", "", ""},
        {"beyond_light", true, "150", "The top speed must be below 100% of light's speed.", "", ""},
        {"letters", true, "fast", "The top speed is not a number.", "", ""},
    };
    for (const TopSpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        AccelerationState state = At(Proxima);
        state.StopsAtTopSpeed = c.asked;
        state.TopSpeed = c.typed;
        const AccelerationView view = ShowAcceleration(state, EnUs);
        EXPECT_EQ(view.TopSpeedOn, c.asked);
        EXPECT_EQ(view.InputProblem, c.problem);
        EXPECT_EQ(view.ShipTime, c.shipTime);
        EXPECT_EQ(view.TopSpeedNote, c.note);
    }
}

struct EngineCase {
    const char* name;
    int engine;
    const char* exhaustSpeed;
    const char* payload;
    const UserNumberFormat* format;
    const char* problem;
    const char* fuel;
    const char* note;
    const char* fuelMass;
};

// The fuel to Proxima Centauri at 1 g: the mass ratio of the engine's exhaust speed, and the
// fuel that ratio less one gives for the payload.
TEST(AccelerationModel, TheFuelFollowsTheEngineAndThePayload) {
    const EngineCase cases[] = {
        {"photon_rocket", 0, "50", "1", &EnUs, "", "38.7 tonnes",
         "with a perfect photon rocket, which turns all of its fuel into light: no rocket could "
         "need less.",
         "37.7 tonnes"},
        {"pion_rocket", 1, "50", "1", &EnUs, "", "58,100 tonnes",
         "with an antimatter rocket, its exhaust of charged pions at a third of light's speed.",
         "58,100 tonnes"},
        {"fusion_rocket_for_a_thousand_tonnes", 2, "50", "1000", &EnUs, "",
         "7.1 \u00D7 10\u00B9\u2079 tonnes",
         "with a fusion rocket, its exhaust at 8% of light's speed.",
         "7.1 \u00D7 10\u00B2\u00B2 tonnes"},
        {"half_light_in_german", 3, "50", "0,5", &DeDe, "", "1.500 tonnes",
         "with a rocket whose exhaust leaves at 50% of light's speed.", "749 tonnes"},
        {"exhaust_too_slow", 3, "0.00001", "1", &EnUs,
         "The exhaust speed must be at least 0.0001% of light's speed.", "", "", ""},
        {"exhaust_beyond_light", 3, "101", "1", &EnUs,
         "The exhaust speed must be at most 100% of light's speed.", "", "", ""},
        {"no_payload", 0, "50", "0", &EnUs, "The payload must be greater than 0 tonnes.",
         "38.7 tonnes",
         "with a perfect photon rocket, which turns all of its fuel into light: no rocket could "
         "need less.",
         ""},
    };
    for (const EngineCase& c : cases) {
        SCOPED_TRACE(c.name);
        AccelerationState state = At(Proxima);
        state.Engine = c.engine;
        state.ExhaustSpeed = c.exhaustSpeed;
        state.Payload = c.payload;
        const AccelerationView view = ShowAcceleration(state, *c.format);
        EXPECT_EQ(view.ExhaustSpeedOn, c.engine == OtherEngineEntry());
        EXPECT_EQ(view.InputProblem, c.problem);
        EXPECT_EQ(view.Fuel, c.fuel);
        EXPECT_EQ(view.FuelNote, c.note);
        EXPECT_EQ(view.FuelMass, c.fuelMass);
    }
}

// Newton's ship takes Andromeda at 1 g in 3,112 years, at up to 1,606 times light's speed; below
// light's speed nothing is said of it. The twins: a round trip brings the crew home younger, a
// journey one way leaves Earth's clocks ahead.
TEST(AccelerationModel, NewtonBesideEinsteinAndWhatTheTwinsSee) {
    const AccelerationView andromeda = ShowAcceleration(At(Andromeda), EnUs);
    EXPECT_EQ(andromeda.NewtonTime, "3,112.4 years, at up to 1,606 times light's speed");
    EXPECT_EQ(andromeda.AgeDifference, "On arrival, Earth's clocks are 2,499,973.3 years ahead of "
                                       "the crew's.");
    AccelerationState moonAtAMillionth = At(Moon);
    moonAtAMillionth.Acceleration = "0.000001";
    EXPECT_EQ(ShowAcceleration(moonAtAMillionth, EnUs).NewtonTime, "4 : 23 :   3  M:D:H");
    const AccelerationView home =
        ShowAcceleration(At(AlphaCentauri, FlightPlan::BrakeAtHalfway, true), EnUs);
    EXPECT_EQ(home.AgeDifference,
              "The crew come home 4 years, 3 months and 20 days younger than those who stayed.");
    const AccelerationView moon = ShowAcceleration(At(Moon), EnUs);
    EXPECT_EQ(moon.NewtonTime, moon.EarthTime);
    EXPECT_EQ(moon.AgeDifference, "On arrival, Earth's clocks are less than a second ahead of "
                                  "the crew's.");
}

// The needed acceleration, typed back in with the digits it shows, keeps to the crew's time as
// the window writes it; one outside the window's limits is not offered.
TEST(AccelerationModel, TheNeededAccelerationIsOfferedForUseWithinTheLimits) {
    AccelerationState state = At(Andromeda);
    state.ShipYears = "20";
    const AccelerationView asked = ShowAcceleration(state, DeDe);
    EXPECT_EQ(asked.UsableAcceleration, "1,47");
    state.Acceleration = asked.UsableAcceleration;
    EXPECT_EQ(ShowAcceleration(state, DeDe).ShipTime, "20 years");

    for (const char* beyond : {"100", "0.00000003"}) {
        AccelerationState moon = At(Moon);
        moon.ShipYears = beyond;
        const AccelerationView view = ShowAcceleration(moon, EnUs);
        EXPECT_NE(view.NeededAcceleration.find("limit"), std::string::npos) << beyond;
        EXPECT_EQ(view.UsableAcceleration, "") << beyond;
    }
}

struct ReachCase {
    const char* name;
    const char* acceleration;
    const char* shipYears;
    const char* reachable;
};

// How far the crew's years take the ship, in a unit that suits the distance; past what any
// number here holds, it says so.
TEST(AccelerationModel, TheReachableDistanceTakesAUnitThatSuitsIt) {
    const ReachCase cases[] = {
        {"kilometres", "1", "0.0001", "24,416 km"},
        {"astronomical_units", "1", "0.01", "1.63 astronomical units"},
        {"light_years", "1", "20", "29,469 light years"},
        {"beyond_any_number", "1000000", "1000000",
         "Farther than any distance this window can write"},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        AccelerationState state = At(Moon);
        state.Acceleration = c.acceleration;
        state.ShipYears = c.shipYears;
        EXPECT_EQ(ShowAcceleration(state, EnUs).ReachableDistance, c.reachable);
    }
}

// The IAU's units: a parsec is 648,000/π astronomical units, and an astronomical unit
// 149,597,870.7 km; the same distance in any unit flies the same journey.
TEST(AccelerationModel, AstronomicalUnitsAndParsecsAreTheIausOwn) {
    const auto times = [](const char* distance, SpaceUnit unit) {
        const AccelerationView view = ShowAcceleration(Typed("1", distance, unit), EnUs);
        return view.EarthTime + " / " + view.ShipTime;
    };
    EXPECT_EQ(times("1", SpaceUnit::Parsecs), "4 :   9 : 27  Y:M:D / 3 :   2 :   6  Y:M:D");
    EXPECT_EQ(times("206264.806247", SpaceUnit::AstronomicalUnits), times("1", SpaceUnit::Parsecs));
    EXPECT_EQ(times("149597870.7", SpaceUnit::Kilometers),
              times("1", SpaceUnit::AstronomicalUnits));
}

// What a screen reader is told when typing pauses: a problem that appears, and otherwise each
// result that changed to a text, the crew's and Earth's times first, the notes and the rocket's,
// Newton's and the twins' figures after the journey's own.
TEST(AccelerationModel, TellsWhatChangedSinceItLastTold) {
    using enum AccelerationFigure;
    const struct {
        const char* name;
        const char* told;
        const char* shown;
        std::vector<AccelerationFigure> news;
    } cases[] = {
        {"unchanged", "1", "1", {}},
        {"acceleration_typed",
         "1",
         "2",
         {ShipTime, EarthTime, PeakSpeed, PeakFactor, Fuel, FuelMass, NewtonTime, AgeDifference,
          ReachableDistance}},
        {"problem_appears", "1", "10x", {InputProblem}},
        {"same_problem", "10x", "10xy", {}},
        {"problem_gone",
         "10x",
         "2",
         {ShipTime, EarthTime, PeakSpeed, PeakFactor, EarthGenerations, ShipGenerations, Fuel,
          FuelMass, NewtonTime, AgeDifference, ReachableDistance}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FiguresToTell(ShowAcceleration(WithAcceleration(c.told), EnUs),
                                ShowAcceleration(WithAcceleration(c.shown), EnUs)),
                  c.news);
    }
}

} // namespace
} // namespace farstride::present
