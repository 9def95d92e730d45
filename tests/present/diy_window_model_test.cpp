// SPDX-License-Identifier: GPL-3.0-or-later
// The do-it-yourself window's logic without the window: stale results, field checks, journeys.
#include "present/diy_window_model.h"

#include "present/diy_messages.h"
#include "regional_formats.h"

#include <gtest/gtest.h>

#include <string>

namespace farstride::present {
namespace {

using test::DeDe;
using test::EnUs;

TEST(DiyResults, StayWhileTheWindowIsShownAgainAndGoStaleOnARealChange) {
    DiyWindowState unshown;
    WindowCreated(unshown);
    EXPECT_TRUE(KindMakesResultsStale(unshown)) << "no results to keep before a showing";

    DiyWindowState state;
    WindowCreated(state);
    WindowShown(state);
    EXPECT_FALSE(KindMakesResultsStale(state)) << "the showing's own pass";
    EXPECT_TRUE(KindMakesResultsStale(state)) << "the user's change of kind";

    WindowClosed(state);
    WindowShown(state);
    EXPECT_FALSE(KindMakesResultsStale(state)) << "results kept while the window was closed";
}

TEST(DiyResults, AUnitChangeMakesThemStaleUnlessTheShowingRepeatsTheUnit) {
    DiyWindowState state;
    WindowShown(state);
    EXPECT_FALSE(UnitMakesResultsStale(state, UnitChoice::CurrentTechnology, 0));
    EXPECT_TRUE(UnitMakesResultsStale(state, UnitChoice::CurrentTechnology, 1));
    EXPECT_FALSE(UnitMakesResultsStale(state, UnitChoice::CurrentTechnology, 1));
    // Each unit choice remembers its own unit.
    EXPECT_TRUE(UnitMakesResultsStale(state, UnitChoice::Distance, 2));
    EXPECT_FALSE(UnitMakesResultsStale(state, UnitChoice::Distance, 2));

    ResultsHidden(state);
    EXPECT_TRUE(UnitMakesResultsStale(state, UnitChoice::Distance, 2)) << "nothing kept";
}

TEST(DiyUnitWords, FollowTheUnitChoices) {
    EXPECT_EQ(CurrentTechnologyUnitWords(0).Speed, "kph");
    EXPECT_EQ(CurrentTechnologyUnitWords(0).Distance, "kilometers");
    EXPECT_EQ(CurrentTechnologyUnitWords(1).Speed, "mph");
    EXPECT_EQ(CurrentTechnologyUnitWords(1).Distance, "miles");
    EXPECT_FALSE(DistanceUnitWords(2).Speed);
    EXPECT_EQ(DistanceUnitWords(2).Distance, "light years");
}

struct FieldCase {
    const char* name;
    DiyField field;
    const char* text;
    bool full;
    const UserNumberFormat* format;
    bool stale;
    std::optional<std::string> refusal;
    std::optional<std::string> replacement;
};

TEST(DiyFieldCheck, AcceptsNumbersAndSaysWhatIsWrongWithTheRest) {
    using enum DiyField;
    const FieldCase cases[] = {
        {"number", Speed, "1000.5", false, &EnUs, false, std::nullopt, std::nullopt},
        {"emptied", Distance, "", false, &EnUs, true, std::nullopt, "0"},
        {"zero", Multiple, "0", false, &EnUs, true, std::nullopt, std::nullopt},
        {"below_a_double", Distance, "1E-400", false, &EnUs, true, std::nullopt, std::nullopt},
        {"letters", Distance, "12a", false, &EnUs, false,
         "Only enter numbers for the journey distance.", std::nullopt},
        // A paste the field cut short: a number, too large for the field; otherwise no number.
        {"cut_paste", Speed, "123", true, &EnUs, false,
         "The number entered for the required speed is too large.", std::nullopt},
        {"cut_paste_of_letters", Speed, "12a", true, &EnUs, false,
         "Only enter numbers for the required speed.", std::nullopt},
        {"beyond_double", Multiple, "1E400", false, &EnUs, false,
         "The number entered for the multiple is too large.", std::nullopt},
        {"other_decimal", Distance, "1.5", false, &DeDe, false,
         "Only enter numbers for the journey distance.\rYour decimal symbol is the comma, as in "
         "1,5.",
         std::nullopt},
        {"other_decimal_in_english", Multiple, "2,5", false, &EnUs, false,
         "Only enter numbers for the multiple.\rYour decimal symbol is the point, as in 1.5.",
         std::nullopt},
        {"speed_bound", Percentage, "100", false, &DeDe, false,
         "You cannot enter an amount greater that 99,99999%", std::nullopt},
        {"fiction_bound_point", FictionPercentage, "100", false, &DeDe, false,
         "You cannot enter an amount greater that 99.99999%", std::nullopt},
        {"at_the_bound", Percentage, "99.99999", false, &EnUs, false, std::nullopt, std::nullopt},
        {"speed_decimals", Percentage, "1.123456", false, &EnUs, false,
         "Only enter one to five decimal places", std::nullopt},
        {"fiction_decimals", FictionPercentage, "1,123456", false, &DeDe, false,
         "Enter no more than five decimal places", std::nullopt},
        {"zero_decimals", Percentage, "0.000000", false, &EnUs, true,
         "Only enter one to five decimal places", std::nullopt},
        {"leading_separator", Percentage, ",5", false, &DeDe, false, std::nullopt, "0,5"},
        {"not_a_percentage_field", Distance, ".5", false, &EnUs, false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldVerdict verdict = CheckField(c.field, c.text, c.full, *c.format);
        EXPECT_EQ(verdict.ResultsStale, c.stale);
        EXPECT_EQ(verdict.Refusal, c.refusal);
        EXPECT_EQ(verdict.Replacement, c.replacement);
    }
}

DiyFieldTexts Fields(std::string speed, std::string percentage, std::string distance) {
    return {std::move(speed), percentage, "10", percentage, std::move(distance)};
}

TEST(DiyCalculation, TheKindInForceChoosesTheFields) {
    DiyWindowState state;
    const DiyFieldTexts fields = Fields("1000", "50", "4.24");

    state.Kind = TransportClass::CurrentTechnology;
    CalculationView view = Calculate(state, fields, EnUs);
    ASSERT_TRUE(view.Journey);
    EXPECT_EQ(view.Journey->Sentence, "At 1,000 kph a journey of 4 kilometers will take");
    EXPECT_FALSE(view.Journey->Fast);

    state.Kind = TransportClass::Theoretical;
    state.JourneyDistanceUnit = JourneyUnit::LightYears;
    state.ReportedSpeedUnit = DistanceUnit::Miles;
    view = Calculate(state, fields, EnUs);
    ASSERT_TRUE(view.Journey);
    EXPECT_EQ(view.Journey->Sentence,
              "At 50% of the speed of light a journey of 4.24 light years will take");
    ASSERT_TRUE(view.Journey->Fast);
    EXPECT_EQ(view.Journey->Fast->Speed, "335,308,313 mph");
    EXPECT_FALSE(view.Journey->WormholeLength);

    state.Kind = TransportClass::ScienceFiction;
    view = Calculate(state, fields, EnUs);
    ASSERT_TRUE(view.Journey);
    EXPECT_EQ(view.Journey->Sentence, "At a speed equivalent to 10 x 50% of the speed of light a "
                                      "journey of 4.24 light years will take");
    EXPECT_TRUE(view.Journey->WormholeLength);
}

TEST(DiyCalculation, InputsWithoutAJourneyHideTheResultsWithAReason) {
    DiyWindowState state;
    state.Kind = TransportClass::CurrentTechnology;
    const struct {
        const char* name;
        DiyFieldTexts fields;
        bool stale;
        std::optional<std::string> refusal;
    } cases[] = {
        {"zero", Fields("0", "1", "5"), false, std::nullopt},
        // No longer a number in the format in force: read as zero, so no journey and no message.
        {"unreadable", Fields("1.5", "1", "5"), false, std::nullopt},
        {"negative", Fields("-5", "1", "5"), true, std::string(diy::NegativeJourneyMessage)},
        {"too_large", Fields("1E-300", "1", "1E300"), true,
         std::string(diy::TooLargeJourneyMessage)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalculationView view = Calculate(state, c.fields, DeDe);
        EXPECT_FALSE(view.Journey);
        EXPECT_EQ(view.ResultsStale, c.stale);
        EXPECT_EQ(view.Refusal, c.refusal);
    }
}

} // namespace
} // namespace farstride::present
