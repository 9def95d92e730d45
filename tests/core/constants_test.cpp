// SPDX-License-Identifier: GPL-3.0-or-later
// The constants' stored forms and the relativistic factor.
#include "core/constants.h"
#include "core/dilation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace farstride {
namespace {

TEST(Constants, HoldTheirExtendedAndDoubleForms) {
    EXPECT_EQ(KmPerLightYear, 9460730472580.80000019073486328125_x);
    EXPECT_EQ(static_cast<double>(KmPerLightYear), 9460730472580.80078125);
    EXPECT_EQ(static_cast<double>(LightSpeedKmPerHour), 1079252848.7999999523162841796875);
    EXPECT_EQ(LightSpeedSquared, 1164786711642915661.5_x);
    EXPECT_EQ(MilesPerLightYear, 5878625352016.7940673828125_x);
    EXPECT_EQ(static_cast<double>(MilesPerLightYear), 5878625352016.7939453125);
}

TEST(Constants, LightTakesExactlyOneYearPerLightYear) {
    EXPECT_EQ(KmPerLightYear / LightSpeedKmPerHour / HoursPerYear, 1.0_x);
    // The reason the constants are held in extended precision:
    const double km = static_cast<double>(KmPerLightYear);
    const double kmh = static_cast<double>(LightSpeedKmPerHour);
    EXPECT_EQ(km / kmh / 8766.0, 1.0000000000000002);
}

TEST(DilationFactor, MatchesTheCatalogueSpeeds) {
    const struct {
        double speed;
        double factor;
    } cases[] = {
        {10792528.488, 0.9999499987499375},
        {107925284.88, 0.99498743710662},
        {539626424.4, 0.8660254037844387},
        {1068460320.312, 0.1410673597966586},
        {0.0, 1.0},
        {-539626424.4, 0.8660254037844387},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DilationFactor(c.speed), c.factor) << "at " << c.speed << " km/h";
}

TEST(DilationFactor, VanishesAtLightSpeedAndIsNotANumberBeyond) {
    // The double nearest the speed of light lies a hair below it.
    EXPECT_LT(DilationFactor(static_cast<double>(LightSpeedKmPerHour)), 1e-8);
    EXPECT_TRUE(std::isnan(DilationFactor(2e9)));
    EXPECT_TRUE(std::isnan(DilationFactor(-2e9)));
    EXPECT_TRUE(std::isnan(DilationFactor(INFINITY)));
}

} // namespace
} // namespace farstride
