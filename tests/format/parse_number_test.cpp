// SPDX-License-Identifier: GPL-3.0-or-later
// Reading typed numbers.
#include "format/parse_number.h"

#include "regional_formats.h"

#include <gtest/gtest.h>

namespace farstride {
namespace {

struct ParseCase {
    const char* text;
    std::optional<Extended> value;
};

void ExpectReadings(const UserNumberFormat& format, std::initializer_list<ParseCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(ParseNumber(c.text, format), c.value) << "text: \"" << c.text << '"';
}

TEST(ParseNumber, ReadsDecimalNumbersInEnglishFormat) {
    ExpectReadings(test::EnUs, {
                                   {" 12 ", 12.0_x},
                                   {"\t7\n", 7.0_x},
                                   // Blanks that a paste brings: direction marks and overrides,
                                   // a no-break space, a byte order mark.
                                   {"\u200F5\u202E", 5.0_x},
                                   {"\u00A0\uFEFF8\u2029", 8.0_x},
                                   {"+5", 5.0_x},
                                   {"-2.5", -2.5_x},
                                   {"1.5E3", 1500.0_x},
                                   {"1e-2", 0.01_x},
                                   {"5.", 5.0_x},
                                   {".5", 0.5_x},
                                   {".", 0.0_x},
                                   {"-.", 0.0_x},
                                   {"E5", 0.0_x},
                                   {"1e+", 1.0_x},
                                   {"1e-", 1.0_x},
                                   {"99.99999", 99.99999_x},
                                   {"0.1", 0.1_x},
                               });
}

TEST(ParseNumber, RefusesWhatIsNotANumber) {
    ExpectReadings(test::EnUs, {
                                   {"", std::nullopt},
                                   {"  ", std::nullopt},
                                   {"-", std::nullopt},
                                   {"+", std::nullopt},
                                   {"1e", std::nullopt},
                                   {"E", std::nullopt},
                                   {"1.2.3", std::nullopt},
                                   {"12a", std::nullopt},
                                   {"1 000", std::nullopt},
                                   {"12,345", std::nullopt},
                                   {"--5", std::nullopt},
                                   {"0x10", std::nullopt},
                                   {"5%", std::nullopt},
                               });
}

TEST(ParseNumber, RefusesInfinityNotANumberAndValuesBeyondADouble) {
    ExpectReadings(test::EnUs, {
                                   {"inf", std::nullopt},
                                   {"-INF", std::nullopt},
                                   {"Infinity", std::nullopt},
                                   {"NaN", std::nullopt},
                                   {"+nan", std::nullopt},
                                   {"1e400", std::nullopt},
                                   {"-1e309", std::nullopt},
                                   {"1e99999999999999999999", std::nullopt},
                                   {"1.7976931348623158e308", 1.7976931348623158e308_x},
                                   {"1e-400", 1e-400_x},
                                   {"1e-99999999999999999999", 0.0_x},
                               });
}

TEST(IsNumberBeyondDouble, TellsATooLargeNumberFromNoNumber) {
    struct BeyondCase {
        const UserNumberFormat& format;
        const char* text;
        bool beyond;
    };
    for (const auto& c : std::initializer_list<BeyondCase>{
             {test::EnUs, "1e400", true},
             {test::EnUs, "-1e309", true},
             {test::EnUs, "1e4932", true},
             {test::EnUs, "1e99999999999999999999", true},
             {test::EnUs, " 1e400\n", true},
             {test::DeDe, "1,5e400", true},
             {test::EnUs, "1.7976931348623159e308", true},
             {test::EnUs, "1.7976931348623158e308", false},
             {test::EnUs, "1e-400", false},
             {test::EnUs, "12", false},
             {test::EnUs, "inf", false},
             {test::EnUs, "1e400x", false},
             {test::EnUs, "1,0e400", false},
             {test::DeDe, "1.5e400", false},
             {test::EnUs, "", false},
         })
        EXPECT_EQ(IsNumberBeyondDouble(c.text, c.format), c.beyond) << "text: \"" << c.text << '"';
}

TEST(ParseNumber, FollowsTheRegionalCharacters) {
    ExpectReadings(test::DeDe, {{"1,5", 1.5_x}, {"1.5", std::nullopt}, {"1.000", std::nullopt}});
    ExpectReadings(test::FrFr, {{"-0,25", -0.25_x}, {"1\u202F000", std::nullopt}});
    ExpectReadings(test::DeCh, {{"2.5", 2.5_x}, {"1\u2019000", std::nullopt}});
    ExpectReadings(test::Arabic,
                   {{"1\u066B5", 1.5_x}, {"1.5", std::nullopt}, {"9,9", std::nullopt}});
    ExpectReadings(test::Ungrouped, {{"1,5", 1.5_x}, {"1,5,5", std::nullopt}});
}

TEST(ReadsWithOtherDecimalSymbol, TellsANumberWrittenWithTheOtherSymbol) {
    struct SymbolCase {
        const UserNumberFormat& format;
        const char* text;
        bool other;
    };
    for (const auto& c : std::initializer_list<SymbolCase>{
             {test::EnUs, "1,5", true},
             {test::EnUs, " -0,25e3 ", true},
             {test::EnUs, "1,5e400", true},
             {test::DeDe, "1.5", true},
             {test::Arabic, "1.5", true},
             {test::Arabic, "9,9", true},
             {test::EnUs, "1.5", false},
             {test::EnUs, "1,5,5", false},
             {test::EnUs, "1,5.5", false},
             {test::EnUs, "a,5", false},
             {test::DeDe, "1,5", false},
             {test::EnUs, "", false},
         })
        EXPECT_EQ(ReadsWithOtherDecimalSymbol(c.text, c.format), c.other)
            << "text: \"" << c.text << '"';
}

} // namespace
} // namespace farstride
