// SPDX-License-Identifier: GPL-3.0-or-later
// The do-it-yourself window's result texts, from the journey's figures.
#include "diy_journey_text.h"

#include "duration_text.h"
#include "number_text.h"
#include "unit_words.h"

#include <utility>

namespace farstride {
namespace {

// The sentence restates typed numbers with up to five decimals.
constexpr NumberPattern TypedNumber = NumberPattern::UpToFiveDecimals;

// A unit word after a number.
std::string Unit(std::string_view word) {
    return " " + std::string(word);
}

NumberPattern PatternOf(LengthDecimals decimals) {
    switch (decimals) {
    case LengthDecimals::None:
        break;
    case LengthDecimals::One:
        return NumberPattern::UpToOneDecimal;
    case LengthDecimals::Two:
        return NumberPattern::UpToTwoDecimals;
    case LengthDecimals::Four:
        return NumberPattern::UpToFourDecimals;
    }
    return NumberPattern::Whole;
}

DiyJourneyTexts FastTexts(std::string sentence, const FastFigures& figures, DistanceUnit speedUnit,
                          const UserNumberFormat& format) {
    const TimePairTexts times = FormatTimePair(figures.Years, figures.PassengerYears,
                                               JourneyTimePairThresholdYears, format);
    const TimePairTexts spoken =
        SpellTimePair(figures.Years, figures.PassengerYears, JourneyTimePairThresholdYears, format);
    return DiyJourneyTexts{
        std::move(sentence),
        times.Ordinary,
        spoken.Ordinary,
        FormatGenerations(figures.Generations, NumberPattern::Whole, format),
        FastJourneyTexts{
            times.Passenger, spoken.Passenger,
            FormatGenerations(figures.PassengerGenerations, NumberPattern::Whole, format),
            FormatNumber(NumberPattern::Whole, static_cast<Extended>(figures.RoundedSpeed),
                         format) +
                Unit(SpeedWord(speedUnit))},
        std::nullopt};
}

} // namespace

DiyJourneyOutcome CurrentTechnologyJourneyText(double speedPerHour, double distance,
                                               DistanceUnit unit, const UserNumberFormat& format) {
    const auto journey = CurrentTechnologyJourney(speedPerHour, distance);
    if (const auto* refusal = std::get_if<NoJourney>(&journey))
        return *refusal;
    const auto& figures = std::get<CurrentTechnologyFigures>(journey);
    return DiyJourneyTexts{"At " + FormatNumber(NumberPattern::Whole, speedPerHour, format) +
                               Unit(SpeedWord(unit)) + " a journey of " +
                               FormatNumber(NumberPattern::Whole, distance, format) +
                               Unit(DistanceWord(JourneyUnitOf(unit))) + " will take",
                           FormatTimeBelowTenYears(figures.Years, format),
                           SpellTimeBelowTenYears(figures.Years, format),
                           FormatGenerations(figures.Generations, NumberPattern::Whole, format),
                           std::nullopt,
                           std::nullopt};
}

DiyJourneyOutcome TheoreticalJourneyText(double percentage, double distance, JourneyUnit unit,
                                         DistanceUnit speedUnit, const UserNumberFormat& format) {
    const auto journey = TheoreticalJourney(percentage, distance, unit, speedUnit);
    if (const auto* refusal = std::get_if<NoJourney>(&journey))
        return *refusal;
    return FastTexts("At " + FormatNumber(TypedNumber, percentage, format) +
                         "% of the speed of light a journey of " +
                         FormatNumber(TypedNumber, distance, format) + Unit(DistanceWord(unit)) +
                         " will take",
                     std::get<FastFigures>(journey), speedUnit, format);
}

DiyJourneyOutcome ScienceFictionJourneyText(double multiple, double percentage, double distance,
                                            JourneyUnit unit, DistanceUnit speedUnit,
                                            const UserNumberFormat& format) {
    const auto journey = ScienceFictionJourney(multiple, percentage, distance, unit, speedUnit);
    if (const auto* refusal = std::get_if<NoJourney>(&journey))
        return *refusal;
    const auto& figures = std::get<ScienceFictionFigures>(journey);
    DiyJourneyTexts texts = FastTexts(
        "At a speed equivalent to " + FormatNumber(TypedNumber, multiple, format) + " x " +
            FormatNumber(TypedNumber, percentage, format) +
            "% of the speed of light a journey of " + FormatNumber(TypedNumber, distance, format) +
            Unit(DistanceWord(unit)) + " will take",
        figures.Journey, speedUnit, format);
    texts.WormholeLength =
        FormatNumber(PatternOf(figures.Wormhole.Decimals), figures.Wormhole.Length, format) +
        Unit(DistanceWord(figures.Wormhole.Unit));
    return texts;
}

} // namespace farstride
