// SPDX-License-Identifier: GPL-3.0-or-later
// Duration, time-pair and generations texts.
#include "format/duration_text.h"

#include "regional_formats.h"

#include <gtest/gtest.h>

#include <cmath>

namespace farstride {
namespace {

TEST(FormatDuration, WritesTheThreeLeadingUnitsTruncated) {
    const struct {
        const char* name;
        double years;
        const char* text;
    } cases[] = {
        {"half_year", 0.5, "6 :   0 :   0  M:D:H"},
        {"year_and_half", 1.5, "1 :   6 :   0  Y:M:D"},
        {"root_three", 1.7320508075688774, "1 :   8 : 23  Y:M:D"},
        {"one_percent_passenger", 99.99499987499375, "99 : 11 : 28  Y:M:D"},
        {"hundred", 100.0, "100 :   0 :   0  Y:M:D"},
        {"warp_ten", 0.10101010101010102, "1 :   6 : 11  M:D:H"},
        {"one_hour", 1.0 / 8766.0, "1 :   0 :   7  H:M:S"},
        {"seconds", 2.5e-7, "0 :   0 :   7  H:M:S"},
        {"zero_shows_a_second", 0.0, "0 :   0 :   1  H:M:S"},
        {"one_year", 1.0, "1 :   0 :   0  Y:M:D"},
        {"padding_below_ten_only", 1.75, "1 :   9 :   0  Y:M:D"},
        {"grouped_years", 1234567.25, "1,234,567 :   3 :   0  Y:M:D"},
        {"beyond_32_bits", 3000000000.0, "3,000,000,000 :   0 :   0  Y:M:D"},
        {"truncated_not_rounded", 577.0 / 527040.0, "9 : 36 : 59  H:M:S"},
        {"ninety_nine_percent", 1.0101010101010102, "1 :   0 :   3  Y:M:D"},
        {"ninety_nine_percent_passenger", 0.1424922826, "1 : 21 : 15  M:D:H"},
        {"warp_ten_passenger", 0.014249228260000001, "5 :   5 :   9  D:H:M"},
        {"hyper_million", 1.0101010101010101e-06, "0 :   0 : 31  H:M:S"},
        {"largest_count", 9223372036854774784.0, "9.22337203685477E18 :   0 :   0  Y:M:D"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDuration(c.years, test::EnUs), c.text) << c.name;
}

TEST(FormatDuration, WritesTimesNoDurationCanHoldHonestly) {
    const struct {
        const char* name;
        double years;
        const char* text;
    } cases[] = {
        {"two_to_the_63", 9223372036854775808.0, "9.22337203685478E18 years"},
        {"huge", 1e300, "1E300 years"},
        {"infinite", INFINITY, "\u221E years"},
        {"negative", -1.5, "-1 :   6 :   0  Y:M:D"},
        {"negative_huge", -1e19, "-1E19 years"},
        {"not_a_number", NAN, "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDuration(c.years, test::EnUs), c.text) << c.name;
}

TEST(FormatDuration, GroupsTheFirstNumberRegionally) {
    EXPECT_EQ(FormatDuration(1234567.25, test::DeDe), "1.234.567 :   3 :   0  Y:M:D");
    EXPECT_EQ(FormatDuration(1234567.25, test::FrFr), "1\u202F234\u202F567 :   3 :   0  Y:M:D");
}

TEST(FormatTimePair, ChoosesOneFormForBothByTheirDifference) {
    const struct {
        const char* name;
        double ordinary;
        double passenger;
        double threshold;
        const char* ordinaryText;
        const char* passengerText;
    } cases[] = {
        {"difference_at_threshold", 11.5, 10.0, 1.5, "11 :   6 :   0  Y:M:D",
         "10 :   0 :   0  Y:M:D"},
        {"difference_above_threshold", 11.5000001, 10.0, 1.5, "12 years", "10 years"},
        {"one_years", 1.0, 12.0, 10.0, "1 years", "12 years"},
        {"half_away_from_zero", 12.5, 1.0, 10.0, "13 years", "1 years"},
        {"slow_craft_long_journey", 1000000.0, 999995.0, 10.0, "1,000,000 :   0 :   0  Y:M:D",
         "999,995 :   0 :   0  Y:M:D"},
        {"fast_craft", 2000.0, 1732.05, 10.0, "2,000 years", "1,732 years"},
        {"one_percent_to_whirlpool", 2300000000.0, 2299884997.1244, 10.0, "2,300,000,000 years",
         "2,299,884,997 years"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texts = FormatTimePair(c.ordinary, c.passenger, c.threshold, test::EnUs);
        EXPECT_EQ(texts.Ordinary, c.ordinaryText);
        EXPECT_EQ(texts.Passenger, c.passengerText);
    }
}

TEST(FormatGenerations, RoundsHalvesToEvenAndSaysJustThisOneBelowTwo) {
    using enum NumberPattern;
    const struct {
        Extended generations;
        NumberPattern pattern;
        const char* text;
    } cases[] = {
        {1.49_x, WholeOrEmpty, "Just this one"},
        {1.5_x, WholeOrEmpty, "2"},
        {2.5_x, Whole, "2"},
        {3.5_x, Whole, "4"},
        {0.0_x, Whole, "Just this one"},
        {-7.0_x, Whole, "Just this one"},
        {431701.12_x, WholeOrEmpty, "431,701"},
        {1726804.48_x, Whole, "1,726,804"},
        {1e19_x, Whole, "1E19"},
        {-INFINITY, Whole, "Just this one"},
        {INFINITY, Whole, "\u221E"},
        {NAN, Whole, "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGenerations(c.generations, c.pattern, test::EnUs), c.text)
            << static_cast<double>(c.generations);
}

} // namespace
} // namespace farstride
