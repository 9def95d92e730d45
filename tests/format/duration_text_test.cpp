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

// Every form FormatDuration writes, said with its units named: the zero units kept, 1 singular,
// the first count grouped and with its decimal symbol as shown.
TEST(SpellDuration, NamesEveryUnitOfEveryForm) {
    const struct {
        const char* name;
        double years;
        const UserNumberFormat& format;
        const char* shown;
        const char* spoken;
    } cases[] = {
        {"years_months_days", 1.5, test::EnUs, "1 :   6 :   0  Y:M:D",
         "1 year, 6 months and 0 days"},
        {"months_days_hours", 0.4395, test::EnUs, "5 :   8 :   8  M:D:H",
         "5 months, 8 days and 8 hours"},
        {"days_hours_minutes", 0.014249228260000001, test::EnUs, "5 :   5 :   9  D:H:M",
         "5 days, 5 hours and 9 minutes"},
        {"hours_minutes_seconds", 577.0 / 527040.0, test::EnUs, "9 : 36 : 59  H:M:S",
         "9 hours, 36 minutes and 59 seconds"},
        {"each_unit_one", 1.0 + 1.0 / 12 + 1.0 / 366 + 1e-9, test::EnUs, "1 :   1 :   1  Y:M:D",
         "1 year, 1 month and 1 day"},
        {"one_hour_one_minute_one_second", (3661.0 + 0.5) / 31622400.0, test::EnUs,
         "1 :   1 :   1  H:M:S", "1 hour, 1 minute and 1 second"},
        {"zero_units_kept", 1221.5 / 31622400.0, test::EnUs, "0 : 20 : 21  H:M:S",
         "0 hours, 20 minutes and 21 seconds"},
        {"zero_shows_a_second", 0.0, test::EnUs, "0 :   0 :   1  H:M:S",
         "0 hours, 0 minutes and 1 second"},
        {"grouped_comma_format", 1234567.25, test::DeDe, "1.234.567 :   3 :   0  Y:M:D",
         "1.234.567 years, 3 months and 0 days"},
        {"exponent_comma_format", 9223372036854774784.0, test::DeDe,
         "9,22337203685477E18 :   0 :   0  Y:M:D",
         "9,22337203685477 times 10 to the power of 18 years, 0 months and 0 days"},
        {"negative", -1.5, test::EnUs, "-1 :   6 :   0  Y:M:D",
         "minus 1 year, 6 months and 0 days"},
        {"beyond_a_duration", 1e19, test::EnUs, "1E19 years",
         "1 times 10 to the power of 19 years"},
        {"negative_beyond_a_duration", -1e19, test::EnUs, "-1E19 years",
         "minus 1 times 10 to the power of 19 years"},
        {"infinite", INFINITY, test::EnUs, "\u221E years", "infinitely many years"},
        {"not_a_number", NAN, test::EnUs, "NaN", "not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatDuration(c.years, c.format), c.shown);
        EXPECT_EQ(SpellDuration(c.years, c.format), c.spoken);
    }
}

// The whole-year forms, said with "year" for one; the spoken pair takes the form the shown one
// takes.
TEST(SpellDuration, SaysWholeYearsAndPairsInTheirShownForm) {
    EXPECT_EQ(SpellWholeYears(1.0_x, test::EnUs), "1 year");
    EXPECT_EQ(SpellWholeYears(0.5_x, test::EnUs), "1 year");
    EXPECT_EQ(SpellWholeYears(1234567.0_x, test::FrFr), "1\u202F234\u202F567 years");
    EXPECT_EQ(SpellYears("28,6"), "28,6 years");
    const auto durations = SpellTimePair(11.5, 10.0, 1.5, test::EnUs);
    EXPECT_EQ(durations.Ordinary, "11 years, 6 months and 0 days");
    EXPECT_EQ(durations.Passenger, "10 years, 0 months and 0 days");
    const auto wholeYears = SpellTimePair(12.5, 1.0, 10.0, test::EnUs);
    EXPECT_EQ(wholeYears.Ordinary, "13 years");
    EXPECT_EQ(wholeYears.Passenger, "1 year");
    EXPECT_EQ(SpellTimeUpToTenYears(10.0, test::EnUs), "10 years, 0 months and 0 days");
    EXPECT_EQ(SpellTimeUpToTenYears(10.5, test::EnUs), "10 years");
    EXPECT_EQ(SpellTimeBelowTenYears(10.0, test::EnUs), "10 years");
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
