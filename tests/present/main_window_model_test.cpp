// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's logic without the window: texts, pictures and visibilities of its panels.
#include "present/main_window_model.h"

#include "format/number_format.h"
#include "regional_formats.h"

#include <gtest/gtest.h>

#include <string>

namespace farstride::present {
namespace {

// The current format is another than the one each view is asked for, so that a view written in the
// current format shows.
class MainWindowModel : public ::testing::Test {
    ScopedNumberFormat m_format{test::DeCh};
};

MainWindowState Chosen(TransportClass travel, int entry,
                       DestinationKind kind = DestinationKind::SolarSystem, int destination = 0) {
    MainWindowState state;
    state.Unit = DistanceUnit::Kilometers;
    return ChooseDestination(ChooseTravel(state, travel, entry), kind, destination);
}

// The texts below are written in the English format unless a case names another.
MainWindowView Shown(const MainWindowState& state, const UserNumberFormat& format = test::EnUs) {
    return Update(state, format);
}

LightYearView ShowLightYear(const MainWindowState& state) {
    return Shown(state).LightYear;
}

JourneyView ShowJourney(const MainWindowState& state) {
    return Shown(state).Journey;
}

TEST_F(MainWindowModel, LightYearInEitherUnitInFiguresOrWords) {
    const struct {
        const char* name;
        DistanceUnit unit;
        bool inWords;
        const char* distance;
        const char* perSecond;
        const char* perHour;
    } cases[] = {
        {"km", DistanceUnit::Kilometers, false, "9,460,730,472,581", "299,792 kps",
         "1,079,252,849 kph"},
        {"km_words", DistanceUnit::Kilometers, true, "9.46 trillion", "299,792 kps",
         "1.08 billion kph"},
        {"miles", DistanceUnit::Miles, false, "5,878,625,352,017", "186,282 mps",
         "670,616,627 mph"},
        {"miles_words", DistanceUnit::Miles, true, "5.88 trillion", "186,282 mps",
         "670.62 million mph"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowState state;
        state.Unit = c.unit;
        state.InWords = c.inWords;
        const LightYearView view = ShowLightYear(state);
        EXPECT_EQ(view.Distance, c.distance);
        EXPECT_EQ(view.SpeedOfLight, c.perSecond);
        EXPECT_EQ(view.SpeedOfLightPerHour, c.perHour);
    }
}

TEST_F(MainWindowModel, CraftSpeedOnlyForTheFasterClasses) {
    MainWindowState state = Chosen(TransportClass::Theoretical, 0);
    EXPECT_EQ(ShowLightYear(state).CraftSpeed, "... so 1% is       10,792,528 kph");
    state.InWords = true;
    EXPECT_EQ(ShowLightYear(state).CraftSpeed, "... so 1% is       10.79 million kph");
    state = Chosen(TransportClass::ScienceFiction, 3);
    EXPECT_EQ(ShowLightYear(state).CraftSpeed,
              "... so 1,000,000 x 99% \u2261   1,068,460,320,312,000 kph");

    // No line to write: current technology, no class yet, no unit.
    EXPECT_FALSE(ShowLightYear(Chosen(TransportClass::CurrentTechnology, 0)).CraftSpeed);
    state = Chosen(TransportClass::Theoretical, 0);
    state.Travel.reset();
    EXPECT_FALSE(ShowLightYear(state).CraftSpeed);
    state = Chosen(TransportClass::Theoretical, 0);
    state.Unit.reset();
    const LightYearView noUnit = ShowLightYear(state);
    EXPECT_FALSE(noUnit.Distance);
    EXPECT_FALSE(noUnit.CraftSpeed);
}

TEST_F(MainWindowModel, FasterWaysOfTravellingShowThePassengers) {
    const struct {
        const char* name;
        TransportClass travel;
        int entry;
        PictureId picture;
        const char* time;
        const char* passengerTime;
        const char* generations;
    } cases[] = {
        {"one_percent", TransportClass::Theoretical, 0, PictureId::Spaceship,
         "100 :   0 :   0  Y:M:D", "99 : 11 : 28  Y:M:D", "4"},
        {"ninety_nine_percent", TransportClass::Theoretical, 3, PictureId::Spaceship,
         "1 :   0 :   3  Y:M:D", "1 : 21 : 15  M:D:H", "Just this one"},
        {"warp_ten", TransportClass::ScienceFiction, 0, PictureId::WarpDrive, "1 :   6 : 11  M:D:H",
         "5 :   5 :   9  D:H:M", "Just this one"},
        {"hyper_million", TransportClass::ScienceFiction, 3, PictureId::Wormhole,
         "0 :   0 : 31  H:M:S", "0 :   0 :   4  H:M:S", "Just this one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainWindowState state = Chosen(c.travel, c.entry);
        const MainWindowView shown = Shown(state);
        const TransportView& view = shown.Transport;
        EXPECT_EQ(view.Picture, c.picture);
        EXPECT_TRUE(shown.LightYear.CraftSpeedShown);
        EXPECT_TRUE(shown.LightYear.CraftSpeed);
        ASSERT_TRUE(view.Times);
        EXPECT_EQ(view.Times->Time, c.time);
        EXPECT_EQ(view.Times->TimeDilated, c.passengerTime);
        EXPECT_EQ(view.Times->Generations, c.generations);
        EXPECT_TRUE(view.Times->PassengerShown);
        EXPECT_GT(state.PerLightYear.YearsDilated, 0.0);
    }
}

TEST_F(MainWindowModel, CurrentTechnologyKeepsThePassengerFiguresOfTheLastFasterChoice) {
    MainWindowState state = Chosen(TransportClass::Theoretical, 0);
    const TravelState faster = state.PerLightYear;

    state = ChooseTravel(state, TransportClass::CurrentTechnology, state.TransportEntry);
    const MainWindowView shown = Shown(state);
    const TransportView& car = shown.Transport;
    EXPECT_EQ(car.Picture, PictureId::Car);
    EXPECT_FALSE(shown.LightYear.CraftSpeedShown);
    ASSERT_TRUE(car.Times);
    EXPECT_EQ(car.Times->Time, "10,792,528 years");
    EXPECT_EQ(car.Times->Generations, "431,701");
    EXPECT_FALSE(car.Times->TimeDilated);
    EXPECT_FALSE(car.Times->GenerationsDilated);
    EXPECT_FALSE(car.Times->PassengerShown);
    EXPECT_EQ(state.PerLightYear.Years, 10792528.0);
    EXPECT_EQ(state.PerLightYear.YearsDilated, faster.YearsDilated);
    EXPECT_EQ(state.PerLightYear.GenerationsDilated, faster.GenerationsDilated);
}

TEST_F(MainWindowModel, AnEntryOutsideTheListChangesNothing) {
    MainWindowState state = Chosen(TransportClass::ScienceFiction, 0);
    state.PerLightYear.Years = 3.0;
    state = ChooseTravel(state, TransportClass::ScienceFiction, 4);
    const MainWindowView view = Shown(state);
    EXPECT_FALSE(view.Transport.Picture);
    EXPECT_FALSE(view.Transport.Times);
    EXPECT_FALSE(view.LightYear.CraftSpeedShown);
    EXPECT_EQ(state.PerLightYear.Years, 3.0);

    state = ChooseTravel(state, std::nullopt, 4);
    EXPECT_FALSE(Shown(state).Transport.Times) << "no kind of travel selected";
    EXPECT_EQ(state.PerLightYear.Years, 3.0);

    state = ChooseDestination(state, state.Destination, 3);
    const JourneyView journey = ShowJourney(state);
    EXPECT_FALSE(journey.Picture);
    EXPECT_FALSE(journey.Times);
    state = ChooseDestination(state, std::nullopt, 3);
    EXPECT_FALSE(ShowJourney(state).Picture);
}

struct JourneyCase {
    const char* name;
    TransportClass travel;
    int entry;
    DestinationKind kind;
    int destination;
    PictureId picture;
    const char* time;
    std::optional<std::string> passengerTime;
    const char* generations;
    bool passengerShown;
};

TEST_F(MainWindowModel, JourneysScaleTheFiguresOfOneLightYear) {
    using enum TransportClass;
    using enum DestinationKind;
    const JourneyCase cases[] = {
        {"car_moon", CurrentTechnology, 0, SolarSystem, 0, PictureId::Moon, "5 :   7 : 19  M:D:H",
         std::nullopt, "Just this one", false},
        {"car_saturn", CurrentTechnology, 0, SolarSystem, 1, PictureId::Saturn, "1,654 years",
         std::nullopt, "66", false},
        {"voyager_pluto_above_ten", CurrentTechnology, 3, SolarSystem, 2, PictureId::Pluto,
         "11 years", std::nullopt, "Just this one", false},
        // No faster way of travelling chosen yet: the kept passenger time is zero.
        {"car_alpha", CurrentTechnology, 0, OuterSpace, 0, PictureId::AlphaCentauri,
         "43,170,112 years", "0 years", "1,726,804", false},
        {"one_percent_whirlpool", Theoretical, 0, OuterSpace, 6, PictureId::Whirlpool,
         "2,300,000,000 years", "2,299,884,997 years", "92,000,000", true},
        {"hyper_whirlpool", ScienceFiction, 3, OuterSpace, 6, PictureId::Whirlpool, "23 years",
         "3 years", "Just this one", true},
        {"one_percent_moon", Theoretical, 0, SolarSystem, 0, PictureId::Moon,
         "0 :   2 :   8  H:M:S", "0 :   2 :   8  H:M:S", "Just this one", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const JourneyView view = ShowJourney(Chosen(c.travel, c.entry, c.kind, c.destination));
        EXPECT_EQ(view.Picture, c.picture);
        ASSERT_TRUE(view.Times);
        EXPECT_EQ(view.Times->Time, c.time);
        EXPECT_EQ(view.Times->TimeDilated, c.passengerTime);
        EXPECT_EQ(view.Times->Generations, c.generations);
        EXPECT_EQ(view.Times->PassengerShown, c.passengerShown);
    }
}

TEST_F(MainWindowModel, ASolarJourneyOfExactlyTenYearsIsADuration) {
    MainWindowState state = Chosen(TransportClass::CurrentTechnology, 0);
    // The years per light year that the Moon's distance scales to ten years.
    state.PerLightYear.Years = static_cast<double>(10.0_x * 9460730472580.8_x / 384000.0_x);
    ASSERT_EQ(JourneyTimes(state.PerLightYear, DestinationKind::SolarSystem, 0)->Figures.Years,
              10.0);
    const JourneyView view = ShowJourney(state);
    ASSERT_TRUE(view.Times);
    EXPECT_EQ(view.Times->Time, "10 :   0 :   0  Y:M:D");
}

} // namespace
} // namespace farstride::present
