// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a journey at constant acceleration: percentages near light's, factors and ratios
// near one, huge ratios and tiny accelerations.
#include "format/acceleration_text.h"

#include "regional_formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace farstride {
namespace {

using test::DeDe;
using test::EnUs;
using test::FrFr;

struct Case {
    const char* name;
    Extended value;
    std::string text;
};

TEST(FormatJourneyTime, EachTimeOnItsOwnTerms) {
    const Extended second = 1 / (8766.0_x * 3600);
    const Case cases[] = {
        {"crew_to_andromeda_at_100_g", 0.3744_x, "4 : 15 :   0  M:D:H"},
        {"crew_to_pluto_in_days", 0.05_x, "18 :   7 : 12  D:H:M"},
        {"just_under_ten_years", 9.999_x, "9 : 11 : 30  Y:M:D"},
        {"ten_years", 10, "10 years"},
        {"crew_to_andromeda_at_1g", 28.6034_x, "28.6 years"},
        {"earth_to_andromeda_at_1g", 2500002.3_x, "2,500,002.3 years"},
        {"a_second", second, "0 :   0 :   1  H:M:S"},
        {"under_a_second", second / 2, "less than a second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatJourneyTime(c.value, EnUs), c.text);
    }
    EXPECT_EQ(FormatJourneyTime(28.6034_x, DeDe), "28,6 years");
    EXPECT_EQ(FormatJourneyTime(std::numeric_limits<Extended>::quiet_NaN(), EnUs), "NaN");
}

// Each form of a journey time as spoken: durations with their units named, the rest in words.
TEST(SpellJourneyTime, SaysEachFormInWords) {
    const Extended second = 1 / (8766.0_x * 3600);
    const Case cases[] = {
        {"duration", 0.3744_x, "4 months, 15 days and 0 hours"},
        {"ten_years", 10, "10 years"},
        {"years_to_a_decimal", 28.6034_x, "28.6 years"},
        {"a_second", second, "0 hours, 0 minutes and 1 second"},
        {"under_a_second", second / 2, "less than a second"},
        {"infinite", std::numeric_limits<Extended>::infinity(), "infinitely many years"},
        {"not_a_number", std::numeric_limits<Extended>::quiet_NaN(), "not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpellJourneyTime(c.value, EnUs), c.text);
    }
    EXPECT_EQ(SpellJourneyTime(2500002.3_x, DeDe), "2.500.002,3 years");
}

TEST(FormatPercentOfLight, KeepsWhatIsLeftToLightInSight) {
    const Case cases[] = {
        {"four_parts_in_ten_trillion", 4e-12_x, "99.9999999996%"},
        {"first_two_digits_left", 1.234e-12_x, "99.99999999988%"},
        {"ninety_nine_and_a_half", 0.005_x, "99.5%"},
        {"rounding_to_a_whole_percent", 0.00999_x, "99%"},
        {"a_third_of_a_percent_left", 0.0033333_x, "99.67%"},
        {"half_of_light", 0.5_x, "50%"},
        {"three_quarters", 0.2483536747918137_x, "75.16%"},
        {"one_percent", 0.99_x, "1%"},
        {"slow_two_digits", 1 - 3.3e-7_x, "0.000033%"},
        {"slower_than_a_millionth_of_a_percent", 1 - 3.3e-10_x, "3.3 \u00D7 10\u207B\u2078%"},
        {"close_to_light_at_the_far_end", 4.7e-35_x, "99.9999999999999999999999999999999953%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatPercentOfLight(c.value, EnUs), c.text);
    }
}

TEST(FormatPercentOfLight, NeverWritesLightsOwnSpeed) {
    for (Extended shortfall = 0.5_x; shortfall > 1e-36_x; shortfall /= 3) {
        const std::string text = FormatPercentOfLight(shortfall, EnUs);
        EXPECT_NE(text, "100%") << static_cast<double>(shortfall);
        EXPECT_EQ(text.rfind("100", 0), std::string::npos) << text;
    }
}

TEST(FormatPercentOfLight, WritesTheUsersDecimalCharacter) {
    EXPECT_EQ(FormatPercentOfLight(4e-12_x, DeDe), "99,9999999996%");
    EXPECT_EQ(FormatPercentOfLight(1 - 3.3e-7_x, FrFr), "0,000033%");
}

TEST(FormatFactor, ShowsTheFirstDigitsOfWhatExceedsOne) {
    const Case cases[] = {
        {"one_km_at_1g", 5.4567e-14_x, "1.000000000000055"},
        {"a_hundredth_less_a_bit", 0.00999_x, "1.01"},
        {"a_thousandth", 0.001234_x, "1.0012"},
        {"a_hundredth", 0.01_x, "1.01"},
        {"alpha_centauri", 1.0645915_x, "2.06"},
        {"centre_of_the_galaxy", 13418.8_x, "13,400"},
        {"andromeda", 1290369.4_x, "1.29 million"},
        {"rounds_up_to_a_million", 999599.0_x, "1 million"},
        {"tens_of_quadrillions", 5.2e16_x, "52 quadrillion"},
        {"from_ten_to_the_eighteen", 5.2e22_x, "5.2 \u00D7 10\u00B2\u00B2"},
        {"nothing", 0, "1"},
        {"beyond_plain_decimals", 1e-30_x, "1 + 1 \u00D7 10\u207B\u00B3\u2070"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatFactor(c.value, EnUs), c.text);
    }
    EXPECT_EQ(FormatFactor(5.4567e-14_x, DeDe), "1,000000000000055");
    EXPECT_EQ(FormatFactor(1290369.4_x, FrFr), "1,29 million");
    EXPECT_EQ(FormatFactor(13418.8_x, FrFr), "13\u202F400");
}

TEST(FormatMassRatio, FromOneToBeyondWhatTheExtendedFormatHolds) {
    const Case cases[] = {
        {"one_km", 6.6e-7_x, "1.00000066"},
        {"alpha_centauri", Log(35.5387_x), "35.5"},
        {"a_little_over_one", Log(1.0123_x), "1.01"},
        {"just_under_a_million", Log(999400.0_x), "999,000"},
        {"rounds_up_to_a_billion", Log(999.6e6_x), "1 billion"},
        {"andromeda", Log(6.66022e12_x), "6.66 trillion"},
        {"just_under_a_quintillion", Log(9.9e17_x), "990 quadrillion"},
        {"a_hundred_billion_light_years", 157.9_x, "3.8 \u00D7 10\u2076\u2078"},
        // e^20000 is far beyond the largest extended number, near e^11356.
        {"beyond_long_double", 20000, "7.8 \u00D7 10\u2078\u2076\u2078\u2075"},
        {"none", 0, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatMassRatio(c.value, EnUs), c.text);
    }
    EXPECT_EQ(FormatMassRatio(Log(6.66022e12_x), DeDe), "6,66 trillion");
}

TEST(FormatSignificant, ThreeDigitsAndEveryWholeDigit) {
    const Case cases[] = {
        {"one_g_and_a_bit", 1.03227_x, "1.03"},
        {"a_hundredth", 0.0123456_x, "0.0123"},
        {"whole_digits_kept", 12345.6_x, "12,346"},
        {"rounds_up_to_a_thousand", 999.6_x, "1,000"},
        {"a_millionth", 1e-6_x, "0.000001"},
        {"below_a_millionth", 1.6e-11_x, "1.6 \u00D7 10\u207B\u00B9\u00B9"},
        {"from_ten_to_the_eighteen", 2.5e18_x, "2.5 \u00D7 10\u00B9\u2078"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatSignificant(c.value, EnUs), c.text);
    }
    EXPECT_EQ(FormatSignificant(12345.6_x, FrFr), "12\u202F346");
}

TEST(FormatPowerOfTen, TwoDigitsCarried) {
    EXPECT_EQ(FormatPowerOfTen(68.0_x, EnUs), "1 \u00D7 10\u2076\u2078");
    EXPECT_EQ(FormatPowerOfTen(Log10(9.96e20_x), EnUs), "1 \u00D7 10\u00B2\u00B9");
    EXPECT_EQ(FormatPowerOfTen(Log10(1.26e-9_x), DeDe), "1,3 \u00D7 10\u207B\u2079");
}

// No caller passes these today; each must still give a short, true text, never undefined
// behaviour (the sanitizer stage runs this).
TEST(AccelerationTexts, AnyArgumentGivesASoundText) {
    const Extended infinity = std::numeric_limits<Extended>::infinity();
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended least = std::numeric_limits<Extended>::denorm_min();
    const Extended most = std::numeric_limits<Extended>::max();
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"percent_nan", FormatPercentOfLight(nan, EnUs), "NaN"},
        {"percent_least_shortfall", FormatPercentOfLight(least, EnUs),
         "100% \u2212 3.6 \u00D7 10\u207B\u2074\u2079\u2074\u2079%"},
        {"percent_far_below_light", FormatPercentOfLight(infinity, EnUs), "0%"},
        {"factor_nan", FormatFactor(nan, EnUs), "NaN"},
        {"factor_least", FormatFactor(least, EnUs),
         "1 + 3.6 \u00D7 10\u207B\u2074\u2079\u2075\u00B9"},
        {"factor_most", FormatFactor(most, EnUs), "1.2 \u00D7 10\u2074\u2079\u00B3\u00B2"},
        {"factor_infinite", FormatFactor(infinity, EnUs), "\u221E"},
        {"ratio_nan", FormatMassRatio(nan, EnUs), "NaN"},
        {"ratio_infinite", FormatMassRatio(infinity, EnUs), "\u221E"},
        {"ratio_most", FormatMassRatio(most, EnUs), "\u221E"},
        {"power_nan", FormatPowerOfTen(nan, EnUs), "NaN"},
        {"power_infinite", FormatPowerOfTen(infinity, EnUs), "\u221E"},
        {"power_of_nothing", FormatPowerOfTen(-infinity, EnUs), "0"},
        {"power_beyond_a_long_long", FormatPowerOfTen(1e19_x, EnUs), "\u221E"},
        {"power_below_a_long_long", FormatPowerOfTen(-1e19_x, EnUs), "0"},
        {"significant_nan", FormatSignificant(nan, EnUs), "NaN"},
        {"significant_most", FormatSignificant(most, EnUs),
         "1.2 \u00D7 10\u2074\u2079\u00B3\u00B2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

} // namespace
} // namespace farstride
