// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's logic.
#include "main_window_model.h"

#include "format/craft_speed_text.h"
#include "format/duration_text.h"
#include "format/number_text.h"
#include "format/unit_words.h"

namespace farstride::present {
namespace {

// Large numbers in words for the short version, otherwise in full figures.
std::string Figure(Extended value, bool inWords) {
    return inWords ? FormatLargeNumber(static_cast<double>(value))
                   : FormatNumber(NumberPattern::Whole, value);
}

std::string WithUnit(std::string number, std::string_view unit) {
    return number + " " + std::string(unit);
}

bool FasterThanCurrentTechnology(const std::optional<TransportClass>& travel) {
    return travel && *travel != TransportClass::CurrentTechnology;
}

TextUpdate CraftSpeedOf(const MainWindowState& state) {
    if (!state.Unit || !FasterThanCurrentTechnology(state.Travel))
        return std::nullopt;
    return FormatCraftSpeed(*state.Travel, state.TransportEntry, *state.Unit, state.InWords);
}

PerLightYearTexts CurrentTechnologyTexts(const TravelState& perLightYear) {
    return {FormatNumber(NumberPattern::WholeOrEmpty, perLightYear.Years) +
                (perLightYear.Years <= 1 ? " year" : " years"),
            std::nullopt, FormatGenerations(perLightYear.Generations, NumberPattern::WholeOrEmpty),
            std::nullopt, false};
}

PerLightYearTexts FasterTexts(TransportClass transportClass, const TravelState& perLightYear) {
    // Always durations for science fiction: none of its journeys of one light year takes a year.
    const TimePairTexts times = transportClass == TransportClass::ScienceFiction
                                    ? TimePairTexts{FormatDuration(perLightYear.Years),
                                                    FormatDuration(perLightYear.YearsDilated)}
                                    : FormatTimePair(perLightYear.Years, perLightYear.YearsDilated,
                                                     LightYearTimePairThresholdYears);
    return {times.Ordinary, times.Passenger,
            FormatGenerations(perLightYear.Generations, NumberPattern::WholeOrEmpty),
            FormatGenerations(perLightYear.GenerationsDilated, NumberPattern::WholeOrEmpty), true};
}

} // namespace

LightYearView ShowLightYear(const MainWindowState& state) {
    LightYearView view;
    if (state.Unit) {
        const LightYearFigures figures = LightYearFiguresIn(*state.Unit);
        view.Distance = Figure(figures.Distance, state.InWords);
        // The speed per second is never written in words.
        view.SpeedOfLight = WithUnit(FormatNumber(NumberPattern::Whole, figures.SpeedPerSecond),
                                     SpeedPerSecondWord(*state.Unit));
        view.SpeedOfLightPerHour =
            WithUnit(Figure(figures.SpeedPerHour, state.InWords), SpeedWord(*state.Unit));
    }
    view.CraftSpeed = CraftSpeedOf(state);
    return view;
}

TransportView ChooseTransport(MainWindowState& state) {
    TransportView view;
    if (!state.Travel)
        return view;
    const auto figures = TransportTimes(*state.Travel, state.TransportEntry);
    if (!figures)
        return view;
    view.Picture = figures->Picture;
    const TravelState perLightYear = TravelStateOf(*figures);
    if (*state.Travel == TransportClass::CurrentTechnology) {
        view.Times = CurrentTechnologyTexts(perLightYear);
        state.PerLightYear.Years = perLightYear.Years;
        state.PerLightYear.Generations = perLightYear.Generations;
        return view;
    }
    view.CraftSpeed = CraftSpeedOf(state);
    view.CraftSpeedShown = true;
    view.Times = FasterTexts(*state.Travel, perLightYear);
    state.PerLightYear = perLightYear;
    return view;
}

JourneyView ShowJourney(const MainWindowState& state) {
    JourneyView view;
    if (!state.Destination)
        return view;
    const auto journey =
        JourneyTimes(state.PerLightYear, *state.Destination, state.DestinationEntry);
    if (!journey)
        return view;
    view.Picture = journey->Picture;
    const TravelState& figures = journey->Figures;
    const bool passengers = !(state.Travel == TransportClass::CurrentTechnology);
    JourneyTexts texts{{},
                       std::nullopt,
                       FormatGenerations(figures.Generations, NumberPattern::Whole),
                       FormatGenerations(figures.GenerationsDilated, NumberPattern::Whole),
                       passengers};
    // A Solar System journey by current technology is one time alone. Further out, the pair is
    // written whatever the class: with current technology the ordinary time is always far more
    // than ten years longer than the kept passenger time, so it comes out in whole years.
    if (*state.Destination == DestinationKind::SolarSystem && !passengers) {
        texts.Time = FormatTimeUpToTenYears(figures.Years);
    } else {
        const TimePairTexts pair =
            FormatTimePair(figures.Years, figures.YearsDilated, JourneyTimePairThresholdYears);
        texts.Time = pair.Ordinary;
        texts.TimeDilated = pair.Passenger;
    }
    view.Times = texts;
    return view;
}

} // namespace farstride::present
