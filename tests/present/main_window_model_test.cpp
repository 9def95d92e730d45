// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's logic without the window: texts, pictures and visibilities of its panels.
#include "present/main_window_model.h"

#include "format/number_format.h"
#include "regional_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

using enum SpokenFigure;
const std::vector<SpokenFigure> OrdinaryTimes{PerLightYearTime, JourneyTime};
const std::vector<SpokenFigure> AllTimes{PerLightYearTime, PerLightYearPassengerTime, JourneyTime,
                                         JourneyPassengerTime};

// One row: the selections, and what the three panels and a screen reader then give.
struct WindowCase {
    const char* name;
    UserNumberFormat format;
    DistanceUnit unit;
    bool inWords;
    TransportClass travel;
    int entry;
    DestinationKind kind;
    int destination;
    const char* distance;
    TextUpdate craftSpeed;
    bool craftSpeedShown;
    PictureId transportPicture;
    const char* time;
    TextUpdate timeDilated;
    const char* generations;
    bool passengers;
    PictureId destinationPicture;
    const char* journeyTime;
    TextUpdate journeyTimeDilated;
    const char* journeyGenerations;
    const char* journeyGenerationsDilated;
    bool journeyPassengers;
    std::vector<SpokenFigure> spoken;
};

TEST_F(MainWindowModel, TheWholeWindowForEachWayOfTravellingAndDestination) {
    using enum TransportClass;
    using enum DestinationKind;
    using enum DistanceUnit;
    using test::DeDe;
    using test::EnUs;
    const char* const one = "Just this one";
    const WindowCase cases[] = {
        {"car_to_moon",
         EnUs,
         Kilometers,
         false,
         CurrentTechnology,
         0,
         SolarSystem,
         0,
         "9,460,730,472,581",
         std::nullopt,
         false,
         PictureId::Car,
         "10,792,528 years",
         std::nullopt,
         "431,701",
         false,
         PictureId::Moon,
         "5 :   7 : 19  M:D:H",
         std::nullopt,
         one,
         one,
         false,
         OrdinaryTimes},
        {"voyager_to_pluto_in_words",
         EnUs,
         Kilometers,
         true,
         CurrentTechnology,
         3,
         SolarSystem,
         2,
         "9.46 trillion",
         std::nullopt,
         false,
         PictureId::Voyager,
         "17,577 years",
         std::nullopt,
         "703",
         false,
         PictureId::Pluto,
         "11 years",
         std::nullopt,
         one,
         one,
         false,
         OrdinaryTimes},
        // Out in space the kept passenger time is written, hidden: zero before any faster choice.
        {"car_to_alpha_centauri",
         EnUs,
         Miles,
         false,
         CurrentTechnology,
         0,
         OuterSpace,
         0,
         "5,878,625,352,017",
         std::nullopt,
         false,
         PictureId::Car,
         "10,792,528 years",
         std::nullopt,
         "431,701",
         false,
         PictureId::AlphaCentauri,
         "43,170,112 years",
         "0 years",
         "1,726,804",
         one,
         false,
         OrdinaryTimes},
        {"one_percent_to_alpha_centauri",
         EnUs,
         Kilometers,
         false,
         Theoretical,
         0,
         OuterSpace,
         0,
         "9,460,730,472,581",
         "... so 1% is       10,792,528 kph",
         true,
         PictureId::Spaceship,
         "100 :   0 :   0  Y:M:D",
         "99 : 11 : 28  Y:M:D",
         "4",
         true,
         PictureId::AlphaCentauri,
         "400 :   0 :   0  Y:M:D",
         "399 : 11 : 23  Y:M:D",
         "16",
         "16",
         true,
         AllTimes},
        {"one_percent_in_miles_and_words",
         EnUs,
         Miles,
         true,
         Theoretical,
         0,
         SolarSystem,
         2,
         "5.88 trillion",
         "... so 1% is       6.71 million mph",
         true,
         PictureId::Spaceship,
         "100 :   0 :   0  Y:M:D",
         "99 : 11 : 28  Y:M:D",
         "4",
         true,
         PictureId::Pluto,
         "22 : 18 : 52  D:H:M",
         "22 : 18 : 50  D:H:M",
         one,
         one,
         true,
         AllTimes},
        {"fifty_percent_to_orion_in_miles",
         EnUs,
         Miles,
         false,
         Theoretical,
         2,
         OuterSpace,
         1,
         "5,878,625,352,017",
         "... so 50% is   335,308,313 mph",
         true,
         PictureId::Spaceship,
         "2 :   0 :   0  Y:M:D",
         "1 :   8 : 23  Y:M:D",
         one,
         true,
         PictureId::OrionNebula,
         "3,200 years",
         "2,771 years",
         "128",
         "111",
         true,
         AllTimes},
        {"warp_ten_to_alpha_centauri_in_words",
         EnUs,
         Kilometers,
         true,
         ScienceFiction,
         0,
         OuterSpace,
         0,
         "9.46 trillion",
         "... so 10 x 99% \u2261       10.68 billion kph",
         true,
         PictureId::WarpDrive,
         "1 :   6 : 11  M:D:H",
         "5 :   5 :   9  D:H:M",
         one,
         true,
         PictureId::AlphaCentauri,
         "4 : 25 : 21  M:D:H",
         "20 : 20 : 39  D:H:M",
         one,
         one,
         true,
         AllTimes},
        {"hyper_million_to_whirlpool",
         EnUs,
         Miles,
         true,
         ScienceFiction,
         3,
         OuterSpace,
         6,
         "5.88 trillion",
         "... so 1,000,000 x 99% \u2261   663.91 trillion mph",
         true,
         PictureId::Wormhole,
         "0 :   0 : 31  H:M:S",
         "0 :   0 :   4  H:M:S",
         one,
         true,
         PictureId::Whirlpool,
         "23 years",
         "3 years",
         one,
         one,
         true,
         AllTimes},
        // The format given, not the current one, writes every figure.
        {"car_to_alpha_centauri_german",
         DeDe,
         Kilometers,
         false,
         CurrentTechnology,
         0,
         OuterSpace,
         0,
         "9.460.730.472.581",
         std::nullopt,
         false,
         PictureId::Car,
         "10.792.528 years",
         std::nullopt,
         "431.701",
         false,
         PictureId::AlphaCentauri,
         "43.170.112 years",
         "0 years",
         "1.726.804",
         one,
         false,
         OrdinaryTimes},
        {"one_percent_german_in_words",
         DeDe,
         Kilometers,
         true,
         Theoretical,
         0,
         OuterSpace,
         6,
         "9,46 trillion",
         "... so 1% is       10,79 million kph",
         true,
         PictureId::Spaceship,
         "100 :   0 :   0  Y:M:D",
         "99 : 11 : 28  Y:M:D",
         "4",
         true,
         PictureId::Whirlpool,
         "2.300.000.000 years",
         "2.299.884.997 years",
         "92.000.000",
         "91.995.400",
         true,
         AllTimes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowState state;
        state.Unit = c.unit;
        state.InWords = c.inWords;
        state = ChooseDestination(ChooseTravel(state, c.travel, c.entry), c.kind, c.destination);
        const MainWindowView view = Update(state, c.format);

        EXPECT_EQ(view.LightYear.Distance, c.distance);
        EXPECT_EQ(view.LightYear.CraftSpeed, c.craftSpeed);
        EXPECT_EQ(view.LightYear.CraftSpeedShown, c.craftSpeedShown);

        EXPECT_EQ(view.Transport.List, c.travel);
        EXPECT_EQ(view.Transport.Picture, c.transportPicture);
        ASSERT_TRUE(view.Transport.Times);
        EXPECT_EQ(view.Transport.Times->Time, c.time);
        EXPECT_EQ(view.Transport.Times->TimeDilated, c.timeDilated);
        EXPECT_EQ(view.Transport.Times->Generations, c.generations);
        EXPECT_EQ(view.Transport.Times->PassengerShown, c.passengers);

        EXPECT_EQ(view.Journey.List, c.kind);
        EXPECT_EQ(view.Journey.Picture, c.destinationPicture);
        ASSERT_TRUE(view.Journey.Times);
        EXPECT_EQ(view.Journey.Times->Time, c.journeyTime);
        EXPECT_EQ(view.Journey.Times->TimeDilated, c.journeyTimeDilated);
        EXPECT_EQ(view.Journey.Times->Generations, c.journeyGenerations);
        EXPECT_EQ(view.Journey.Times->GenerationsDilated, c.journeyGenerationsDilated);
        EXPECT_EQ(view.Journey.Times->PassengerShown, c.journeyPassengers);

        EXPECT_EQ(view.Spoken, c.spoken);
    }
}

TEST_F(MainWindowModel, TheSpeedOfLightIsInTheUnitButNeverInWordsPerSecond) {
    const struct {
        const char* name;
        UserNumberFormat format;
        DistanceUnit unit;
        bool inWords;
        const char* perSecond;
        const char* perHour;
    } cases[] = {
        {"km_words", test::EnUs, DistanceUnit::Kilometers, true, "299,792 kps", "1.08 billion kph"},
        {"miles_german", test::DeDe, DistanceUnit::Miles, false, "186.282 mps", "670.616.627 mph"},
        {"miles_german_words", test::DeDe, DistanceUnit::Miles, true, "186.282 mps",
         "670,62 million mph"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowState state;
        state.Unit = c.unit;
        state.InWords = c.inWords;
        const LightYearView view = Update(state, c.format).LightYear;
        EXPECT_EQ(view.SpeedOfLight, c.perSecond);
        EXPECT_EQ(view.SpeedOfLightPerHour, c.perHour);
    }
}

// The journey after a series of choices of way of travelling: the figures for one light year stay
// those of the last choice with an entry, and current technology keeps the passenger figures of the
// last faster one.
TEST_F(MainWindowModel, TheJourneyScalesTheFiguresKeptFromEarlierChoices) {
    using enum TransportClass;
    using enum DestinationKind;
    using Choice = std::pair<std::optional<TransportClass>, int>;
    const struct {
        const char* name;
        std::vector<Choice> choices;
        DestinationKind kind;
        int destination;
        const char* generations;
        const char* generationsDilated;
        bool passengers;
    } cases[] = {
        {"car_alone", {{CurrentTechnology, 0}}, OuterSpace, 0, "1,726,804", "Just this one", false},
        {"one_percent_then_car",
         {{Theoretical, 0}, {CurrentTechnology, 0}},
         OuterSpace,
         0,
         "1,726,804",
         "16",
         false},
        {"one_percent_then_car_to_orion",
         {{Theoretical, 0}, {CurrentTechnology, 0}},
         OuterSpace,
         1,
         "690,721,792",
         "6,400",
         false},
        {"one_percent_then_plane_then_car",
         {{Theoretical, 0}, {CurrentTechnology, 1}, {CurrentTechnology, 0}},
         OuterSpace,
         0,
         "1,726,804",
         "16",
         false},
        {"the_last_faster_choice_counts",
         {{Theoretical, 0}, {Theoretical, 2}, {CurrentTechnology, 0}},
         OuterSpace,
         1,
         "690,721,792",
         "111",
         false},
        {"car_then_fifty_percent",
         {{CurrentTechnology, 0}, {Theoretical, 2}},
         OuterSpace,
         1,
         "128",
         "111",
         true},
        // Nothing to take: the fifty per cent figures stay, passengers and all.
        {"then_no_class",
         {{Theoretical, 2}, {std::nullopt, -1}},
         OuterSpace,
         1,
         "128",
         "111",
         true},
        {"then_an_entry_outside_the_list",
         {{Theoretical, 2}, {ScienceFiction, 9}},
         OuterSpace,
         1,
         "128",
         "111",
         true},
        {"then_no_entry_of_current_technology",
         {{Theoretical, 2}, {CurrentTechnology, -1}},
         OuterSpace,
         1,
         "128",
         "111",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowState state;
        state.Unit = DistanceUnit::Kilometers;
        state = ChooseDestination(state, c.kind, c.destination);
        for (const auto& [travel, entry] : c.choices)
            state = ChooseTravel(state, travel, entry);
        const MainWindowView view = Shown(state);
        ASSERT_TRUE(view.Journey.Times);
        EXPECT_EQ(view.Journey.Times->Generations, c.generations);
        EXPECT_EQ(view.Journey.Times->GenerationsDilated, c.generationsDilated);
        EXPECT_EQ(view.Journey.Times->PassengerShown, c.passengers);
        EXPECT_EQ(view.Spoken.back() == JourneyPassengerTime, c.passengers);
    }
}

// Nothing chosen in a group, or an entry outside a list: no list of that group, no picture, and
// the figures stay as they are; a passenger time whose panel keeps its figures is still told.
TEST_F(MainWindowModel, NothingChosenShowsNoListAndNoPicture) {
    using enum TransportClass;
    using enum DestinationKind;
    const MainWindowState chosen = Chosen(Theoretical, 1, OuterSpace, 2);
    const auto with = [&](auto change) {
        MainWindowState state = chosen;
        change(state);
        return state;
    };
    const struct {
        const char* name;
        MainWindowState state;
        std::optional<TransportClass> transportList;
        bool transportShown;
        bool craftSpeedShown;
        std::optional<DestinationKind> destinationList;
        bool journeyShown;
        std::vector<SpokenFigure> spoken;
    } cases[] = {
        {"all_chosen", chosen, Theoretical, true, true, OuterSpace, true, AllTimes},
        {"no_class", with([](MainWindowState& s) { s = ChooseTravel(s, std::nullopt, -1); }),
         std::nullopt, false, false, OuterSpace, true, AllTimes},
        {"no_entry", with([](MainWindowState& s) { s = ChooseTravel(s, Theoretical, -1); }),
         Theoretical, false, false, OuterSpace, true, AllTimes},
        {"current_technology_without_entry",
         with([](MainWindowState& s) { s = ChooseTravel(s, CurrentTechnology, -1); }),
         CurrentTechnology,
         false,
         false,
         OuterSpace,
         true,
         {PerLightYearTime, PerLightYearPassengerTime, JourneyTime}},
        {"no_destination_kind",
         with([](MainWindowState& s) { s = ChooseDestination(s, std::nullopt, -1); }), Theoretical,
         true, true, std::nullopt, false, AllTimes},
        {"destination_outside_the_list",
         with([](MainWindowState& s) { s = ChooseDestination(s, SolarSystem, 3); }), Theoretical,
         true, true, SolarSystem, false, AllTimes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainWindowView view = Shown(c.state);
        EXPECT_EQ(view.Transport.List, c.transportList);
        EXPECT_EQ(view.Transport.Picture.has_value(), c.transportShown);
        EXPECT_EQ(view.Transport.Times.has_value(), c.transportShown);
        EXPECT_EQ(view.LightYear.CraftSpeedShown, c.craftSpeedShown);
        EXPECT_EQ(view.Journey.List, c.destinationList);
        EXPECT_EQ(view.Journey.Picture.has_value(), c.journeyShown);
        EXPECT_EQ(view.Journey.Times.has_value(), c.journeyShown);
        EXPECT_EQ(view.Spoken, c.spoken);
    }
}

// The light year's length is news when a change of unit or of figures and words changes it, not
// when the window first shows it, nor at a choice of way of travelling, which its list tells.
TEST_F(MainWindowModel, TellsTheLightYearsLengthWhenItChanges) {
    const MainWindowState car = Chosen(TransportClass::CurrentTechnology, 0);
    MainWindowState miles = car;
    miles.Unit = DistanceUnit::Miles;
    MainWindowState words = car;
    words.InWords = true;
    const std::vector<SpokenFigure> length{SpokenFigure::LightYearLength};
    const struct {
        const char* name;
        MainWindowView before;
        MainWindowState after;
        std::vector<SpokenFigure> told;
    } cases[] = {
        {"miles", Shown(car), miles, length},
        {"words", Shown(car), words, length},
        {"first_shown", MainWindowView{}, car, {}},
        {"rocket", Shown(car), Chosen(TransportClass::CurrentTechnology, 2), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FiguresToTell(c.before, Shown(c.after)), c.told);
    }
}

} // namespace
} // namespace farstride::present
