// SPDX-License-Identifier: GPL-3.0-or-later
// The transport catalogue: list texts, pictures and the years per light year.
#include "core/rounding.h"
#include "core/transport.h"

#include "figures.h"

#include <gtest/gtest.h>

namespace farstride {
namespace {

using test::AllDigits;
using test::TenDigits;

TEST(TransportCatalogue, ListsEveryEntryWithItsExactText) {
    EXPECT_EQ(TransportClassText(TransportClass::Theoretical), "Theoretically possible");
    const auto current = TransportListTexts(TransportClass::CurrentTechnology);
    ASSERT_EQ(current.size(), 5u);
    EXPECT_EQ(current[4], "By Parker Solar probe at 688,000 kph / 430,000 mph");
    EXPECT_EQ(TransportListTexts(TransportClass::Theoretical).at(3),
              "By spaceship at 99% of the speed of light");
    const auto fiction = TransportListTexts(TransportClass::ScienceFiction);
    ASSERT_EQ(fiction.size(), 4u);
    EXPECT_EQ(fiction[0], "By warp drive \u2261 10 times 99% the speed of light");
    EXPECT_EQ(fiction[3], "By hyper drive \u2261 1,000,000 times 99% the speed of light");
}

struct TransportCase {
    const char* name;
    TransportClass transportClass;
    int index;
    std::string years;        // ten significant digits
    std::string yearsDilated; // empty: no passenger time
    PictureId picture;
};

TEST(TransportTimes, GivesYearsPerLightYear) {
    using enum TransportClass;
    const TransportCase cases[] = {
        {"car", CurrentTechnology, 0, "10792528", "", PictureId::Car},
        {"plane", CurrentTechnology, 1, "1349066", "", PictureId::Plane},
        {"parker_stored_not_computed", CurrentTechnology, 4, "1569", "",
         PictureId::ParkerSolarProbe},
        {"one_percent", Theoretical, 0, "100", "99.99499987", PictureId::Spaceship},
        {"fifty_percent", Theoretical, 2, "2", "1.732050808", PictureId::Spaceship},
        {"ninety_nine_percent", Theoretical, 3, "1.01010101", "0.1424922826", PictureId::Spaceship},
        {"warp_10", ScienceFiction, 0, "0.101010101", "0.01424922826", PictureId::WarpDrive},
        {"warp_100", ScienceFiction, 1, "0.0101010101", "0.001424922826", PictureId::WarpDrive},
        {"hyper_1000", ScienceFiction, 2, "0.00101010101", "0.0001424922826", PictureId::Wormhole},
        {"hyper_million", ScienceFiction, 3, "1.01010101e-06", "1.424922826e-07",
         PictureId::Wormhole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto figures = TransportTimes(c.transportClass, c.index);
        ASSERT_TRUE(figures);
        EXPECT_EQ(TenDigits(figures->Years), c.years);
        EXPECT_EQ(figures->YearsDilated ? TenDigits(*figures->YearsDilated) : "", c.yearsDilated);
        EXPECT_EQ(figures->Picture, c.picture);
    }
}

TEST(TransportTimes, StoredFiguresAreExact) {
    EXPECT_EQ(TransportTimes(TransportClass::CurrentTechnology, 0)->Years, 10792528.0);
    EXPECT_EQ(TransportTimes(TransportClass::Theoretical, 3)->Years, 1.0101010101010102);
    // 99 % of light speed is the factor 0.1410673597966586 times 100/99 years.
    EXPECT_EQ(TransportTimes(TransportClass::Theoretical, 2)->YearsDilated, 1.7320508075688774);
}

TEST(TransportTimes, RefusesIndicesOutsideTheList) {
    EXPECT_FALSE(TransportTimes(TransportClass::CurrentTechnology, 5));
    EXPECT_FALSE(TransportTimes(TransportClass::Theoretical, 4));
    EXPECT_FALSE(TransportTimes(TransportClass::ScienceFiction, -1));
}

TEST(TravelStateOf, AddsGenerationsOfTwentyFiveYears) {
    const TravelState car = TravelStateOf(*TransportTimes(TransportClass::CurrentTechnology, 0));
    EXPECT_EQ(car.Years, 10792528.0);
    EXPECT_EQ(car.Generations, 431701.12);
    EXPECT_EQ(car.YearsDilated, 0.0);
    EXPECT_EQ(car.GenerationsDilated, 0.0);

    const TravelState onePercent = TravelStateOf(*TransportTimes(TransportClass::Theoretical, 0));
    EXPECT_EQ(onePercent.Generations, 4.0);
    EXPECT_EQ(TenDigits(onePercent.GenerationsDilated), "3.999799995");

    // The years are handed on as a double and the generations divide that double; dividing the
    // unrounded quotient of the light year instead would end in ...404 here.
    const TravelState warp100 = TravelStateOf(*TransportTimes(TransportClass::ScienceFiction, 1));
    EXPECT_EQ(warp100.Generations, 0.00040404040404040399) << AllDigits(warp100.Generations);
}

TEST(TransportSpeed, StatesTheCraftSpeedInEitherUnit) {
    using enum TransportClass;
    const auto onePercent = TransportSpeed(Theoretical, 0, DistanceUnit::Kilometers);
    ASSERT_TRUE(onePercent);
    EXPECT_EQ(onePercent->Prefix, "... so 1% is");
    EXPECT_EQ(TenDigits(static_cast<double>(onePercent->Speed)), "10792528.49");

    const auto million = TransportSpeed(ScienceFiction, 3, DistanceUnit::Kilometers);
    ASSERT_TRUE(million);
    EXPECT_EQ(million->Prefix, "... so 1,000,000 x 99% \u2261");
    EXPECT_EQ(RoundHalfEven(million->Speed), 1068460320312000.0_x);

    const auto milesAt99 = TransportSpeed(Theoretical, 3, DistanceUnit::Miles);
    ASSERT_TRUE(milesAt99);
    EXPECT_EQ(TenDigits(static_cast<double>(milesAt99->Speed)), "663910460.7");

    EXPECT_FALSE(TransportSpeed(CurrentTechnology, 0, DistanceUnit::Kilometers));
    EXPECT_FALSE(TransportSpeed(ScienceFiction, 4, DistanceUnit::Miles));
}

} // namespace
} // namespace farstride
