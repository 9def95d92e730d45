// SPDX-License-Identifier: GPL-3.0-or-later
// The do-it-yourself window's logic.
#include "diy_window_model.h"

#include "diy_messages.h"
#include "format/parse_number.h"
#include "format/unit_words.h"
#include "format/utf8.h"
#include "number_hints.h"

#include <array>
#include <cstddef>

namespace farstride::present {
namespace {

// The largest percentage accepted, read at the precision of typed numbers so that a typed
// 99.99999 equals it.
FARSTRIDE_EXTENDED_CONSTEXPR Extended PercentLimit = 99.99999_x;
constexpr std::size_t MostPercentDecimals = 5;

struct PercentChecks {
    // The separator the bound message writes: none for the one in force.
    std::optional<char32_t> BoundSeparator;
    std::string_view DecimalsMessage;
};

struct FieldRules {
    std::string_view Noun;
    std::optional<PercentChecks> Percent;
};

// In the order of DiyField.
constexpr std::array<FieldRules, 5> Fields = {{
    {diy::RequiredSpeedNoun, std::nullopt},
    {diy::RequiredSpeedNoun, PercentChecks{std::nullopt, diy::SpeedDecimalsMessage}},
    {diy::MultipleNoun, std::nullopt},
    {diy::PercentageNoun, PercentChecks{U'.', diy::PercentageDecimalsMessage}},
    {diy::JourneyDistanceNoun, std::nullopt},
}};

// Counts every character after the separator, an exponent's too.
bool HasAtMostFiveDecimals(const std::u32string& text, char32_t separator) {
    const std::size_t at = text.find(separator);
    return at == std::u32string::npos || text.size() - at - 1 <= MostPercentDecimals;
}

std::optional<std::string> PercentRefusal(const PercentChecks& checks, Extended number,
                                          const std::u32string& text,
                                          const UserNumberFormat& format) {
    if (number > PercentLimit)
        return diy::BoundMessage(utf8::Encode(checks.BoundSeparator.value_or(format.DecimalChar)));
    if (!HasAtMostFiveDecimals(text, format.DecimalChar))
        return std::string(checks.DecimalsMessage);
    return std::nullopt;
}

// A text that is not a number; one that would be with the format's decimal symbol says so.
std::string NumberRefusal(std::string_view noun, const std::string& text,
                          const UserNumberFormat& format) {
    if (ReadsWithOtherDecimalSymbol(text, format))
        return diy::NumberMessage(noun) + "\r" + DecimalSymbolHint(format);
    return diy::NumberMessage(noun);
}

// The checks as typed leave only numbers in the fields; one that no longer reads, after a change
// of the regional settings, counts as zero and so gives no journey.
double NumberIn(const std::string& text, const UserNumberFormat& format) {
    return static_cast<double>(ParseNumber(text, format).value_or(0.0_x));
}

DiyJourneyOutcome JourneyOf(const DiyWindowState& state, const DiyFieldTexts& fields,
                            const UserNumberFormat& format) {
    const double distance = NumberIn(fields.Distance, format);
    switch (state.Kind) {
    case TransportClass::CurrentTechnology:
        break;
    case TransportClass::Theoretical:
        return TheoreticalJourneyText(NumberIn(fields.Percentage, format), distance,
                                      state.JourneyDistanceUnit, state.ReportedSpeedUnit, format);
    case TransportClass::ScienceFiction:
        return ScienceFictionJourneyText(
            NumberIn(fields.Multiple, format), NumberIn(fields.FictionPercentage, format), distance,
            state.JourneyDistanceUnit, state.ReportedSpeedUnit, format);
    }
    return CurrentTechnologyJourneyText(NumberIn(fields.Speed, format), distance,
                                        state.CurrentTechnologyUnit, format);
}

} // namespace

void WindowCreated(DiyWindowState& state) {
    state.KeepResults = false;
    state.KindApplied = false;
}

void WindowShown(DiyWindowState& state) {
    state.KeepResults = true;
}

void WindowClosed(DiyWindowState& state) {
    state.KindApplied = false;
}

void HideResults(DiyWindowState& state) {
    state.JourneyShown = false;
    state.KeepResults = false;
}

bool KindMakesResultsStale(DiyWindowState& state) {
    const bool stale = !state.KeepResults || state.KindApplied;
    state.KindApplied = true;
    return stale;
}

UnitWords CurrentTechnologyUnitWords(DistanceUnit unit) {
    return {std::string(SpeedWord(unit)), std::string(DistanceWord(JourneyUnitOf(unit)))};
}

UnitWords DistanceUnitWords(JourneyUnit unit) {
    return {std::nullopt, std::string(DistanceWord(unit))};
}

namespace {

template <typename Unit>
bool UnitChangesResults(const DiyWindowState& state, Unit& last, Unit unit) {
    const bool stale = !(state.KeepResults && unit == last);
    last = unit;
    return stale;
}

} // namespace

bool UnitMakesResultsStale(DiyWindowState& state, DistanceUnit currentTechnologyUnit) {
    return UnitChangesResults(state, state.LastCurrentTechnologyUnit, currentTechnologyUnit);
}

bool UnitMakesResultsStale(DiyWindowState& state, JourneyUnit distanceUnit) {
    return UnitChangesResults(state, state.LastDistanceUnit, distanceUnit);
}

void KindChosen(DiyWindowState& state) {
    UnitChosen(state, state.Kind == TransportClass::CurrentTechnology
                          ? UnitChoice::CurrentTechnology
                          : UnitChoice::Distance);
    // The pass that showing the window makes keeps the last results; a real change of kind
    // makes them stale.
    if (KindMakesResultsStale(state))
        HideResults(state);
}

void UnitChosen(DiyWindowState& state, UnitChoice choice) {
    const bool stale = choice == UnitChoice::CurrentTechnology
                           ? UnitMakesResultsStale(state, state.CurrentTechnologyUnit)
                           : UnitMakesResultsStale(state, state.JourneyDistanceUnit);
    // Hidden only: a showing still keeps results that a unit change hid.
    if (stale)
        state.JourneyShown = false;
}

FieldVerdict CheckField(DiyField field, const std::string& text, bool full,
                        const UserNumberFormat& format) {
    const FieldRules& rules = Fields.at(static_cast<std::size_t>(field));
    if (text.empty())
        return {true, std::nullopt, "0"};
    const std::optional<Extended> number = ParseNumber(text, format);
    // A number cut short by the field's length was longer still: too large for the field.
    const bool tooLarge = IsNumberBeyondDouble(text, format) || (full && number);
    if (tooLarge)
        return {false, diy::TooLargeNumberMessage(rules.Noun), std::nullopt};
    if (!number)
        return {false, NumberRefusal(rules.Noun, text, format), std::nullopt};
    FieldVerdict verdict;
    // Zero as the calculation holds it: a number too small for a double gives no journey either.
    verdict.ResultsStale = static_cast<double>(*number) == 0;
    if (!rules.Percent)
        return verdict;
    const std::u32string characters = utf8::Decode(text).value_or(std::u32string());
    verdict.Refusal = PercentRefusal(*rules.Percent, *number, characters, format);
    if (!verdict.Refusal && !characters.empty() && characters.front() == format.DecimalChar)
        verdict.Replacement = "0" + text;
    return verdict;
}

CalculationView Calculate(const DiyWindowState& state, const DiyFieldTexts& fields,
                          const UserNumberFormat& format) {
    const DiyJourneyOutcome journey = JourneyOf(state, fields, format);
    if (const auto* texts = std::get_if<DiyJourneyTexts>(&journey))
        return {*texts, false, std::nullopt};
    switch (std::get<NoJourney>(journey)) {
    case NoJourney::ZeroInput:
        // The field that became zero has already made the results stale.
        break;
    case NoJourney::NegativeInput:
        return {std::nullopt, true, std::string(diy::NegativeJourneyMessage)};
    case NoJourney::TooLarge:
        return {std::nullopt, true, std::string(diy::TooLargeJourneyMessage)};
    }
    return {};
}

void FieldChecked(DiyWindowState& state, const FieldVerdict& verdict) {
    if (verdict.ResultsStale)
        HideResults(state);
}

void Calculated(DiyWindowState& state, const CalculationView& view) {
    state.WormholeLengthShown = false;
    if (view.Journey) {
        state.Journey = view.Journey;
        state.JourneyShown = true;
        state.WormholeLengthShown = view.Journey->WormholeLength.has_value();
    }
    if (view.ResultsStale)
        HideResults(state);
}

DiyWindowView ViewOf(const DiyWindowState& state) {
    DiyWindowView view;
    view.Kind = state.Kind;
    const bool currentTechnology = state.Kind == TransportClass::CurrentTechnology;
    view.Units = currentTechnology ? UnitChoice::CurrentTechnology : UnitChoice::Distance;
    const UnitWords currentTechnologyWords =
        CurrentTechnologyUnitWords(state.CurrentTechnologyUnit);
    // Current technology's speed unit keeps its word while its panel is hidden.
    view.Words = {currentTechnologyWords.Speed,
                  currentTechnology ? currentTechnologyWords.Distance
                                    : DistanceUnitWords(state.JourneyDistanceUnit).Distance};
    view.Journey = state.Journey;
    view.JourneyShown = state.JourneyShown && state.Journey;
    view.FastShown = view.JourneyShown && state.Journey->Fast;
    view.WormholeLengthShown = state.WormholeLengthShown;
    return view;
}

std::vector<DiyFigure> FiguresToTell(const DiyWindowView& view) {
    using enum DiyFigure;
    if (!view.JourneyShown)
        return {};
    if (!view.FastShown)
        return {Sentence, JourneyTime, JourneyGenerations};
    return {Sentence, JourneyTime, JourneyGenerations, PassengerTime, PassengerGenerations};
}

} // namespace farstride::present
