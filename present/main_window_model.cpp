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
std::string Figure(Extended value, bool inWords, const UserNumberFormat& format) {
    return inWords ? FormatLargeNumber(static_cast<double>(value), format)
                   : FormatNumber(NumberPattern::Whole, value, format);
}

std::string WithUnit(std::string number, std::string_view unit) {
    return number + " " + std::string(unit);
}

bool FasterThanCurrentTechnology(const std::optional<TransportClass>& travel) {
    return travel && *travel != TransportClass::CurrentTechnology;
}

// The chosen entry's figures, none for no class or an entry outside its list.
std::optional<TransportFigures> ChosenTransport(const MainWindowState& state) {
    if (!state.Travel)
        return std::nullopt;
    return TransportTimes(*state.Travel, state.TransportEntry);
}

LightYearView ShowLightYear(const MainWindowState& state, const UserNumberFormat& format) {
    LightYearView view;
    if (state.Unit) {
        const LightYearFigures figures = LightYearFiguresIn(*state.Unit);
        view.Distance = Figure(figures.Distance, state.InWords, format);
        // The speed per second is never written in words.
        view.SpeedOfLight =
            WithUnit(FormatNumber(NumberPattern::Whole, figures.SpeedPerSecond, format),
                     SpeedPerSecondWord(*state.Unit));
        view.SpeedOfLightPerHour =
            WithUnit(Figure(figures.SpeedPerHour, state.InWords, format), SpeedWord(*state.Unit));
    }
    if (FasterThanCurrentTechnology(state.Travel)) {
        if (state.Unit)
            view.CraftSpeed = FormatCraftSpeed(*state.Travel, state.TransportEntry, *state.Unit,
                                               state.InWords, format);
        view.CraftSpeedShown = ChosenTransport(state).has_value();
    }
    return view;
}

PerLightYearTexts CurrentTechnologyTexts(const TravelState& perLightYear,
                                         const UserNumberFormat& format) {
    return {FormatNumber(NumberPattern::WholeOrEmpty, perLightYear.Years, format) +
                (perLightYear.Years <= 1 ? " year" : " years"),
            std::nullopt,
            FormatGenerations(perLightYear.Generations, NumberPattern::WholeOrEmpty, format),
            std::nullopt, false};
}

PerLightYearTexts FasterTexts(TransportClass transportClass, const TravelState& perLightYear,
                              const UserNumberFormat& format) {
    // Always durations for science fiction: none of its journeys of one light year takes a year.
    const TimePairTexts times =
        transportClass == TransportClass::ScienceFiction
            ? TimePairTexts{FormatDuration(perLightYear.Years, format),
                            FormatDuration(perLightYear.YearsDilated, format)}
            : FormatTimePair(perLightYear.Years, perLightYear.YearsDilated,
                             LightYearTimePairThresholdYears, format);
    return {times.Ordinary, times.Passenger,
            FormatGenerations(perLightYear.Generations, NumberPattern::WholeOrEmpty, format),
            FormatGenerations(perLightYear.GenerationsDilated, NumberPattern::WholeOrEmpty, format),
            true};
}

TransportView ShowTransport(const MainWindowState& state, const UserNumberFormat& format) {
    TransportView view;
    view.List = state.Travel;
    const auto figures = ChosenTransport(state);
    if (!figures)
        return view;
    view.Picture = figures->Picture;
    const TravelState perLightYear = TravelStateOf(*figures);
    view.Times = *state.Travel == TransportClass::CurrentTechnology
                     ? CurrentTechnologyTexts(perLightYear, format)
                     : FasterTexts(*state.Travel, perLightYear, format);
    return view;
}

JourneyView ShowJourney(const MainWindowState& state, const UserNumberFormat& format) {
    JourneyView view;
    view.List = state.Destination;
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
                       FormatGenerations(figures.Generations, NumberPattern::Whole, format),
                       FormatGenerations(figures.GenerationsDilated, NumberPattern::Whole, format),
                       passengers};
    // A Solar System journey by current technology is one time alone. Further out, the pair is
    // written whatever the class: with current technology the ordinary time is always far more
    // than ten years longer than the kept passenger time, so it comes out in whole years.
    if (*state.Destination == DestinationKind::SolarSystem && !passengers) {
        texts.Time = FormatTimeUpToTenYears(figures.Years, format);
    } else {
        const TimePairTexts pair = FormatTimePair(figures.Years, figures.YearsDilated,
                                                  JourneyTimePairThresholdYears, format);
        texts.Time = pair.Ordinary;
        texts.TimeDilated = pair.Passenger;
    }
    view.Times = texts;
    return view;
}

// A passenger time is told unless its panel hides it.
template <typename Times>
bool PassengerTold(const std::optional<Times>& times) {
    return !times || times->PassengerShown;
}

std::vector<SpokenFigure> Spoken(const TransportView& transport, const JourneyView& journey) {
    std::vector<SpokenFigure> spoken{SpokenFigure::PerLightYearTime};
    if (PassengerTold(transport.Times))
        spoken.push_back(SpokenFigure::PerLightYearPassengerTime);
    spoken.push_back(SpokenFigure::JourneyTime);
    if (PassengerTold(journey.Times))
        spoken.push_back(SpokenFigure::JourneyPassengerTime);
    return spoken;
}

} // namespace

MainWindowState ChooseTravel(const MainWindowState& state, std::optional<TransportClass> travel,
                             int entry) {
    MainWindowState chosen = state;
    chosen.Travel = travel;
    chosen.TransportEntry = entry;
    const auto figures = ChosenTransport(chosen);
    if (!figures)
        return chosen;
    const TravelState perLightYear = TravelStateOf(*figures);
    if (*travel == TransportClass::CurrentTechnology) {
        chosen.PerLightYear.Years = perLightYear.Years;
        chosen.PerLightYear.Generations = perLightYear.Generations;
    } else {
        chosen.PerLightYear = perLightYear;
    }
    return chosen;
}

MainWindowState ChooseDestination(const MainWindowState& state, std::optional<DestinationKind> kind,
                                  int entry) {
    MainWindowState chosen = state;
    chosen.Destination = kind;
    chosen.DestinationEntry = entry;
    return chosen;
}

MainWindowView Update(const MainWindowState& state, const UserNumberFormat& format) {
    MainWindowView view{
        ShowLightYear(state, format), ShowTransport(state, format), ShowJourney(state, format), {}};
    view.Spoken = Spoken(view.Transport, view.Journey);
    return view;
}

std::vector<SpokenFigure> FiguresToTell(const MainWindowView& before, const MainWindowView& after) {
    const TextUpdate& shown = before.LightYear.Distance;
    const TextUpdate& next = after.LightYear.Distance;
    if (shown && next && *shown != *next)
        return {SpokenFigure::LightYearLength};
    return {};
}

} // namespace farstride::present
