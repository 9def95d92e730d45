// SPDX-License-Identifier: GPL-3.0-or-later
// The destination catalogue and the journey arithmetic.
#include "core/destinations.h"
#include "core/transport.h"

#include "figures.h"

#include <gtest/gtest.h>

namespace farstride {
namespace {

using test::TenDigits;

// TravelState as the transport panel leaves it for an entry.
TravelState PerLightYear(TransportClass transportClass, int index) {
    const auto figures = TransportTimes(transportClass, index).value();
    const double dilated = figures.YearsDilated.value_or(0.0);
    return {figures.Years, dilated, static_cast<double>(figures.Years / 25.0_x),
            static_cast<double>(dilated / 25.0_x)};
}

TEST(DestinationCatalogue, ListsEveryEntryWithItsExactText) {
    EXPECT_EQ(DestinationKindText(DestinationKind::OuterSpace), "Outer Space");
    const auto solar = DestinationListTexts(DestinationKind::SolarSystem);
    ASSERT_EQ(solar.size(), 3u);
    EXPECT_EQ(solar[1], "Saturn (1,450,000,000 km)");
    const auto outer = DestinationListTexts(DestinationKind::OuterSpace);
    ASSERT_EQ(outer.size(), 7u);
    EXPECT_EQ(outer[4], "Large Magellanic Cloud (163,000 ly)");
}

struct JourneyCase {
    const char* name;
    TransportClass transportClass;
    int transportIndex;
    DestinationKind kind;
    int index;
    std::string years;
    std::string generations;
    std::string yearsDilated;
    std::string generationsDilated;
    PictureId picture;
};

TEST(JourneyTimes, ScalesTheFiguresOfOneLightYear) {
    using enum TransportClass;
    using enum DestinationKind;
    const JourneyCase cases[] = {
        {"car_to_moon", CurrentTechnology, 0, SolarSystem, 0, "0.4380561061", "0.01752224425", "0",
         "0", PictureId::Moon},
        {"car_to_saturn", CurrentTechnology, 0, SolarSystem, 1, "1654.118109", "66.16472436", "0",
         "0", PictureId::Saturn},
        {"car_to_pluto", CurrentTechnology, 0, SolarSystem, 2, "6719.141836", "268.7656735", "0",
         "0", PictureId::Pluto},
        {"voyager_to_pluto", CurrentTechnology, 3, SolarSystem, 2, "10.94297426", "0.4377189702",
         "0", "0", PictureId::Pluto},
        {"voyager_to_saturn", CurrentTechnology, 3, SolarSystem, 1, "2.693941031", "0.1077576412",
         "0", "0", PictureId::Saturn},
        {"parker_to_pluto", CurrentTechnology, 4, SolarSystem, 2, "0.9768178078", "0.03907271231",
         "0", "0", PictureId::Pluto},
        {"car_to_alpha_centauri", CurrentTechnology, 0, OuterSpace, 0, "43170112", "1726804.48",
         "0", "0", PictureId::AlphaCentauri},
        {"one_percent_to_alpha_centauri", Theoretical, 0, OuterSpace, 0, "400", "16", "399.9799995",
         "15.99919998", PictureId::AlphaCentauri},
        {"hyper_million_to_whirlpool", ScienceFiction, 3, OuterSpace, 6, "23.23232323",
         "0.9292929293", "3.2773225", "0.1310929", PictureId::Whirlpool},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto journey =
            JourneyTimes(PerLightYear(c.transportClass, c.transportIndex), c.kind, c.index);
        ASSERT_TRUE(journey);
        EXPECT_EQ(TenDigits(journey->Figures.Years), c.years);
        EXPECT_EQ(TenDigits(journey->Figures.Generations), c.generations);
        EXPECT_EQ(TenDigits(journey->Figures.YearsDilated), c.yearsDilated);
        EXPECT_EQ(TenDigits(journey->Figures.GenerationsDilated), c.generationsDilated);
        EXPECT_EQ(journey->Picture, c.picture);
    }
}

TEST(JourneyTimes, CarToAlphaCentauriIsExact) {
    const auto journey = JourneyTimes(PerLightYear(TransportClass::CurrentTechnology, 0),
                                      DestinationKind::OuterSpace, 0);
    EXPECT_EQ(journey->Figures.Years, 43170112.0);
    EXPECT_EQ(journey->Figures.Generations, 1726804.48);
}

TEST(JourneyTimes, PassengerFiguresAreScaledWhateverTheClass) {
    // After a theoretical entry, current technology leaves the passenger fields in place.
    TravelState state = PerLightYear(TransportClass::Theoretical, 0);
    state.Years = 10792528.0;
    state.Generations = 431701.12;
    const auto journey = JourneyTimes(state, DestinationKind::OuterSpace, 0);
    EXPECT_EQ(TenDigits(journey->Figures.YearsDilated), "399.9799995");
}

TEST(JourneyTimes, EmptyStateAndBadIndices) {
    const auto journey = JourneyTimes({}, DestinationKind::OuterSpace, 6);
    ASSERT_TRUE(journey);
    EXPECT_EQ(journey->Figures.Years, 0.0);
    EXPECT_EQ(journey->Figures.GenerationsDilated, 0.0);
    EXPECT_FALSE(JourneyTimes({}, DestinationKind::SolarSystem, 3));
    EXPECT_FALSE(JourneyTimes({}, DestinationKind::OuterSpace, 7));
    EXPECT_FALSE(JourneyTimes({}, DestinationKind::OuterSpace, -1));
}

} // namespace
} // namespace farstride
