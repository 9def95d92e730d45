// SPDX-License-Identifier: GPL-3.0-or-later
// The do-it-yourself window's logic without the window: stale results, field checks, journeys.
#include "present/diy_window_model.h"

#include "present/choices.h"
#include "present/diy_messages.h"
#include "regional_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    EXPECT_FALSE(UnitMakesResultsStale(state, DistanceUnit::Kilometers));
    EXPECT_TRUE(UnitMakesResultsStale(state, DistanceUnit::Miles));
    EXPECT_FALSE(UnitMakesResultsStale(state, DistanceUnit::Miles));
    // Each unit choice remembers its own unit.
    EXPECT_TRUE(UnitMakesResultsStale(state, JourneyUnit::LightYears));
    EXPECT_FALSE(UnitMakesResultsStale(state, JourneyUnit::LightYears));

    HideResults(state);
    EXPECT_TRUE(UnitMakesResultsStale(state, JourneyUnit::LightYears)) << "nothing kept";
}

TEST(DiyUnitWords, FollowTheUnitChoices) {
    EXPECT_EQ(CurrentTechnologyUnitWords(DistanceUnit::Kilometers).Speed, "kph");
    EXPECT_EQ(CurrentTechnologyUnitWords(DistanceUnit::Kilometers).Distance, "kilometers");
    EXPECT_EQ(CurrentTechnologyUnitWords(DistanceUnit::Miles).Speed, "mph");
    EXPECT_EQ(CurrentTechnologyUnitWords(DistanceUnit::Miles).Distance, "miles");
    EXPECT_FALSE(DistanceUnitWords(JourneyUnit::LightYears).Speed);
    EXPECT_EQ(DistanceUnitWords(JourneyUnit::LightYears).Distance, "light years");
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

// A calculation is told as its sentence, times and generations, the passengers' with the fast
// kinds only; results hidden by a refusal are not told.
TEST(DiyCalculation, TellsTheResultsShownAndNoOthers) {
    using enum DiyFigure;
    const DiyFieldTexts fields = Fields("1000", "50", "4.24");
    const struct {
        const char* name;
        TransportClass kind;
        DiyFieldTexts fields;
        std::vector<DiyFigure> told;
    } cases[] = {
        {"current_technology",
         TransportClass::CurrentTechnology,
         fields,
         {Sentence, JourneyTime, JourneyGenerations}},
        {"theoretical",
         TransportClass::Theoretical,
         fields,
         {Sentence, JourneyTime, JourneyGenerations, PassengerTime, PassengerGenerations}},
        {"refused", TransportClass::CurrentTechnology, Fields("-5", "1", "5"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiyWindowState state;
        state.Kind = c.kind;
        Calculated(state, Calculate(state, c.fields, EnUs));
        EXPECT_EQ(FiguresToTell(ViewOf(state)), c.told);
    }
}

// The radio groups' items as the window hands them over: each one, and nothing outside a group.
TEST(DiyChoices, ItemsNameTheirUnitsAndNothingBeyond) {
    EXPECT_EQ(JourneyUnitAt(0), JourneyUnit::Kilometers);
    EXPECT_EQ(JourneyUnitAt(1), JourneyUnit::Miles);
    EXPECT_EQ(JourneyUnitAt(2), JourneyUnit::LightYears);
    EXPECT_EQ(JourneyUnitAt(3), std::nullopt);
    EXPECT_EQ(JourneyUnitAt(-1), std::nullopt);
}

// A choice as the window makes it: its selections, then the kind or a unit chosen.
struct Step {
    enum What { Kind, Unit, Calculate, ZeroField, Show, Close } what;
    TransportClass kind = TransportClass::CurrentTechnology;
    DistanceUnit currentTechnologyUnit = DistanceUnit::Kilometers;
    JourneyUnit distanceUnit = JourneyUnit::Kilometers;
};

DiyWindowView After(const std::vector<Step>& steps) {
    DiyWindowState state;
    WindowCreated(state);
    WindowShown(state);
    KindChosen(state);
    const DiyFieldTexts fields{"1000", "50", "10", "50", "4.24"};
    for (const Step& step : steps) {
        state.Kind = step.kind;
        state.CurrentTechnologyUnit = step.currentTechnologyUnit;
        state.JourneyDistanceUnit = step.distanceUnit;
        switch (step.what) {
        case Step::Kind:
            KindChosen(state);
            break;
        case Step::Unit:
            UnitChosen(state, step.kind == TransportClass::CurrentTechnology
                                  ? UnitChoice::CurrentTechnology
                                  : UnitChoice::Distance);
            break;
        case Step::Calculate:
            Calculated(state, present::Calculate(state, fields, EnUs));
            break;
        case Step::ZeroField:
            FieldChecked(state, CheckField(DiyField::Distance, "0", false, EnUs));
            break;
        case Step::Show:
            WindowShown(state);
            KindChosen(state);
            break;
        case Step::Close:
            WindowClosed(state);
            break;
        }
    }
    return ViewOf(state);
}

TEST(DiyView, EachKindShowsItsPanelUnitsAndWords) {
    using enum TransportClass;
    const struct {
        const char* name;
        Step step;
        UnitChoice units;
        const char* speedWord;
        const char* distanceWord;
    } cases[] = {
        {"current_technology_in_kilometers",
         {Step::Kind},
         UnitChoice::CurrentTechnology,
         "kph",
         "kilometers"},
        {"current_technology_in_miles",
         {Step::Unit, CurrentTechnology, DistanceUnit::Miles},
         UnitChoice::CurrentTechnology,
         "mph",
         "miles"},
        {"theoretical_in_light_years",
         {Step::Kind, Theoretical, DistanceUnit::Kilometers, JourneyUnit::LightYears},
         UnitChoice::Distance,
         "kph",
         "light years"},
        // Current technology's speed word stays with its hidden panel.
        {"science_fiction_in_miles",
         {Step::Kind, ScienceFiction, DistanceUnit::Miles, JourneyUnit::Miles},
         UnitChoice::Distance,
         "mph",
         "miles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DiyWindowView view = After({c.step});
        EXPECT_EQ(view.Kind, c.step.kind);
        EXPECT_EQ(view.Units, c.units);
        EXPECT_EQ(view.Words.Speed, c.speedWord);
        EXPECT_EQ(view.Words.Distance, c.distanceWord);
    }
}

TEST(DiyView, ResultsShowUntilAChoiceOrAZeroMakesThemStale) {
    using enum TransportClass;
    const Step current{Step::Calculate};
    const Step theoretical{Step::Calculate, Theoretical};
    const Step fiction{Step::Calculate, ScienceFiction};
    const struct {
        const char* name;
        std::vector<Step> steps;
        bool journey;
        bool fast;
        bool wormhole;
    } cases[] = {
        {"none_before_a_calculation", {}, false, false, false},
        {"current_technology", {current}, true, false, false},
        {"theoretical", {{Step::Kind, Theoretical}, theoretical}, true, true, false},
        {"science_fiction", {{Step::Kind, ScienceFiction}, fiction}, true, true, true},
        {"other_kind", {current, {Step::Kind, Theoretical}}, false, false, false},
        {"same_unit_again", {current, {Step::Unit}}, true, false, false},
        {"other_unit",
         {current, {Step::Unit, CurrentTechnology, DistanceUnit::Miles}},
         false,
         false,
         false},
        {"zero_field", {current, {Step::ZeroField}}, false, false, false},
        {"closed_and_shown_again", {current, {Step::Close}, {Step::Show}}, true, false, false},
        // A unit change only hides them; a kind change forgets them for the next showing too.
        {"unit_change_then_shown_again",
         {current,
          {Step::Unit, CurrentTechnology, DistanceUnit::Miles},
          {Step::Close},
          {Step::Show, CurrentTechnology, DistanceUnit::Miles}},
         false,
         false,
         false},
        // The wormhole's length stays with its calculation while the rest goes stale.
        {"wormhole_after_a_zero",
         {{Step::Kind, ScienceFiction}, fiction, {Step::ZeroField, ScienceFiction}},
         false,
         false,
         true},
        {"wormhole_gone_with_the_next_calculation",
         {{Step::Kind, ScienceFiction}, fiction, {Step::Kind, Theoretical}, theoretical},
         true,
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DiyWindowView view = After(c.steps);
        EXPECT_EQ(view.JourneyShown, c.journey);
        EXPECT_EQ(view.FastShown, c.fast);
        EXPECT_EQ(view.WormholeLengthShown, c.wormhole);
    }
}

TEST(DiyView, HiddenResultsKeepTheirTexts) {
    const DiyWindowView view = After({{Step::Calculate}, {Step::ZeroField}});
    EXPECT_FALSE(view.JourneyShown);
    ASSERT_TRUE(view.Journey);
    EXPECT_EQ(view.Journey->Sentence, "At 1,000 kph a journey of 4 kilometers will take");
    EXPECT_FALSE(After({}).Journey) << "nothing to show before the first journey";
}

} // namespace
} // namespace farstride::present
