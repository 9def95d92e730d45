// SPDX-License-Identifier: GPL-3.0-or-later
// Writing numbers: the seven patterns, the general form and large numbers in words.
#include "format/number_text.h"

#include "core/constants.h"
#include "regional_formats.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace farstride {
namespace {

using enum NumberPattern;

constexpr NumberPattern AllPatterns[] = {Whole,           WholeOrEmpty,     UpToOneDecimal,
                                         UpToTwoDecimals, UpToFourDecimals, UpToFiveDecimals};

// How a pattern is written, for the messages of failed checks.
std::string_view PatternText(NumberPattern pattern) {
    static constexpr std::string_view Texts[] = {"###,0",    "###,#",      "###,0.#",
                                                 "###,0.##", "###,0.####", "###,0.#####"};
    return Texts[static_cast<int>(pattern)];
}

struct PatternCase {
    const char* name;
    NumberPattern pattern;
    Extended value;
    const char* text;
};

void ExpectTexts(const UserNumberFormat& format, std::initializer_list<PatternCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.pattern, c.value, format), c.text)
            << c.name << " with " << PatternText(c.pattern);
}

TEST(FormatNumber, RoundsHalvesAwayFromZeroOnTheExactBinaryValue) {
    ExpectTexts(
        test::EnUs,
        {
            {"light_year_km", Whole, KmPerLightYear, "9,460,730,472,581"},
            {"light_year_miles", Whole, MilesPerLightYear, "5,878,625,352,017"},
            {"light_speed_kmh", Whole, LightSpeedKmPerHour, "1,079,252,849"},
            {"below_half", Whole, 0.4_x, "0"},
            {"half", Whole, 0.5_x, "1"},
            {"one_and_half", Whole, 1.5_x, "2"},
            {"two_and_half", Whole, 2.5_x, "3"},
            {"carry_to_thousand", Whole, 999.5_x, "1,000"},
            {"big_half", Whole, 1234567.5_x, "1,234,568"},
            {"eighth", UpToTwoDecimals, 0.125_x, "0.13"},
            {"double_above_half", UpToTwoDecimals, 2.345, "2.35"},
            {"double_below_half", UpToTwoDecimals, 1.005, "1"},
            {"two_decimals", UpToTwoDecimals, 1234.5678_x, "1,234.57"},
            {"one_decimal_whole", UpToOneDecimal, 3.0_x, "3"},
            {"one_decimal", UpToOneDecimal, 3.25_x, "3.3"},
            {"one_decimal_low", UpToOneDecimal, 0.04_x, "0"},
            {"one_decimal_half", UpToOneDecimal, 0.05_x, "0.1"},
            {"four_decimals", UpToFourDecimals, 0.00012345_x, "0.0001"},
            {"five_decimals", UpToFiveDecimals, 1234.56789_x, "1,234.56789"},
            {"five_decimals_tiny", UpToFiveDecimals, 0.0000049_x, "0"},
            {"zero", UpToFiveDecimals, 0.0_x, "0"},
            {"negative", UpToTwoDecimals, -1234.5678_x, "-1,234.57"},
            {"negative_half", Whole, -2.5_x, "-3"},
            {"negative_rounds_to_zero", Whole, -0.3_x, "-0"},
            {"negative_zero", Whole, -0.0_x, "0"},
            {"just_below_exponent_form", Whole, 999999999999999999.0_x, "999,999,999,999,999,999"},
            {"exponent_form", Whole, 1.5e18_x, "1.5E18"},
            {"exponent_form_negative", UpToTwoDecimals, -1e20_x, "-1E20"},
            {"exponent_form_15_digits", Whole, 1234567890123456789.0_x, "1.23456789012346E18"},
            {"exponent_form_rounds_through_17_digits", Whole, 3.78160276564141497942899e40,
             "3.78160276564142E40"},
            {"infinity", Whole, INFINITY, "\u221E"},
            {"minus_infinity", UpToOneDecimal, -INFINITY, "-\u221E"},
            {"not_a_number", Whole, NAN, "NaN"},
        });
}

// From 10^18 on every pattern writes the general form, so both must round a double alike.
TEST(FormatNumber, FromTenToTheEighteenWritesWhatFormatGeneralWrites) {
    // Bit patterns drawn evenly between 10^18 and the largest double: every exponent, with
    // random significands.
    std::mt19937_64 generator(20240518);
    std::uniform_int_distribution<std::uint64_t> bits(
        std::bit_cast<std::uint64_t>(1e18),
        std::bit_cast<std::uint64_t>(std::numeric_limits<double>::max()));
    int disagreeing = 0;
    std::string example;
    for (int i = 0; i < 20000; ++i) {
        const double magnitude = std::bit_cast<double>(bits(generator));
        const double value = generator() % 2 == 0 ? magnitude : -magnitude;
        const std::string general = FormatGeneral(value, test::DeDe);
        for (const NumberPattern pattern : AllPatterns) {
            const std::string text = FormatNumber(pattern, value, test::DeDe);
            if (text != general && disagreeing++ == 0)
                example = text + " with " + std::string(PatternText(pattern)) + ", not " + general;
        }
    }
    EXPECT_EQ(disagreeing, 0) << "for example " << example;
}

TEST(FormatNumber, WholeOrEmptyIsEmptyBelowOne) {
    ExpectTexts(test::EnUs, {
                                {"zero", WholeOrEmpty, 0.0_x, ""},
                                {"would_round_to_one", WholeOrEmpty, 0.99_x, ""},
                                {"negative_small", WholeOrEmpty, -0.5_x, ""},
                                {"one", WholeOrEmpty, 1.0_x, "1"},
                                {"grouped", WholeOrEmpty, 1234567.0_x, "1,234,567"},
                            });
}

TEST(FormatNumber, FollowsTheRegionalCharacters) {
    ExpectTexts(test::DeDe, {{"de_DE", UpToTwoDecimals, 1234567.5_x, "1.234.567,5"}});
    ExpectTexts(test::Ungrouped, {{"no_grouping", UpToTwoDecimals, 1234567.5_x, "1234567,5"}});
    ExpectTexts(test::FrFr, {{"fr_FR", UpToFiveDecimals, 9876543.21_x, "9\u202F876\u202F543,21"}});
    ExpectTexts(test::DeCh,
                {{"de_CH", Whole, KmPerLightYear, "9\u2019460\u2019730\u2019472\u2019581"}});
    ExpectTexts(test::Arabic, {{"arabic", UpToOneDecimal, 1234.5_x, "1\u066C234\u066B5"}});
    ExpectTexts(test::DeDe, {{"exponent_decimal", Whole, 2.5e19_x, "2,5E19"}});
}

TEST(FormatGeneral, WritesFifteenSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1000.0, "1000"},
        {9.46, "9.46"},
        {0.0, "0"},
        {-0.5, "-0.5"},
        {1e15, "1E15"},
        {999999999999999.0, "999999999999999"},
        {1.5e-7, "1.5E-7"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345678.0, "1.23456789012346E17"},
        {-2.5e-300, "-2.5E-300"},
        {9.999999999999999e14, "1E15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value, test::EnUs), c.text) << c.value;
    EXPECT_EQ(FormatGeneral(9.46, test::DeDe), "9,46");
}

TEST(FormatInteger, WritesPlainDigits) {
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(1234567), "1234567");
    EXPECT_EQ(FormatInteger(-2147483647 - 1), "-2147483648");
}

TEST(FormatLargeNumber, WritesHundredthsOfTheLargestWord) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {static_cast<double>(KmPerLightYear), "9.46 trillion"},
        {static_cast<double>(MilesPerLightYear), "5.88 trillion"},
        {static_cast<double>(LightSpeedKmPerHour), "1.08 billion"},
        {670616626.97, "670.62 million"},
        {1e6, "1 million"},
        {1005000.0, "1 million"},
        {1015000.0, "1.02 million"},
        {999999999999999.0, "1000 trillion"},
        {1068460320312000.0, "1.07 quadrillion"},
        {10792528.488, "10.79 million"},
        {999999.4, "999,999"},
        {999999.5, "1,000,000"},
        {0.0, "0"},
        {1e300, "1E285 quadrillion"},
        {INFINITY, "\u221E"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatLargeNumber(c.value, test::EnUs), c.text) << c.value;
    EXPECT_EQ(FormatLargeNumber(static_cast<double>(KmPerLightYear), test::DeDe), "9,46 trillion");
}

} // namespace
} // namespace farstride
