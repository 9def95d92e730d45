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
    // Already in words: said as shown.
    const std::string time = FormatNumber(NumberPattern::WholeOrEmpty, perLightYear.Years, format) +
                             (perLightYear.Years <= 1 ? " year" : " years");
    return {time,
            std::nullopt,
            time,
            std::nullopt,
            FormatGenerations(perLightYear.Generations, NumberPattern::WholeOrEmpty, format),
            std::nullopt,
            false};
}

// How the times are written, shown or spoken; both choose their form by the same rules.
struct TimeWriting {
    std::string (*Duration)(double, const UserNumberFormat&);
    std::string (*UpToTenYears)(double, const UserNumberFormat&);
    TimePairTexts (*Pair)(double, double, double, const UserNumberFormat&);
};
constexpr TimeWriting ShownTimes{FormatDuration, FormatTimeUpToTenYears, FormatTimePair};
constexpr TimeWriting SpokenTimes{SpellDuration, SpellTimeUpToTenYears, SpellTimePair};

TimePairTexts PerLightYearTimes(TransportClass transportClass, const TravelState& perLightYear,
                                const UserNumberFormat& format, const TimeWriting& write) {
    // Always durations for science fiction: none of its journeys of one light year takes a year.
    if (transportClass == TransportClass::ScienceFiction)
        return {write.Duration(perLightYear.Years, format),
                write.Duration(perLightYear.YearsDilated, format)};
    return write.Pair(perLightYear.Years, perLightYear.YearsDilated,
                      LightYearTimePairThresholdYears, format);
}

PerLightYearTexts FasterTexts(TransportClass transportClass, const TravelState& perLightYear,
                              const UserNumberFormat& format) {
    const TimePairTexts times = PerLightYearTimes(transportClass, perLightYear, format, ShownTimes);
    const TimePairTexts spoken =
        PerLightYearTimes(transportClass, perLightYear, format, SpokenTimes);
    return {times.Ordinary,
            times.Passenger,
            spoken.Ordinary,
            spoken.Passenger,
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

struct JourneyTimeTexts {
    std::string Time;
    TextUpdate TimeDilated;
};

// A Solar System journey by current technology is one time alone. Further out, the pair is
// written whatever the class: with current technology the ordinary time is always far more than
// ten years longer than the kept passenger time, so it comes out in whole years.
JourneyTimeTexts JourneyTimesOf(const TravelState& figures, bool alone,
                                const UserNumberFormat& format, const TimeWriting& write) {
    if (alone)
        return {write.UpToTenYears(figures.Years, format), std::nullopt};
    const TimePairTexts pair =
        write.Pair(figures.Years, figures.YearsDilated, JourneyTimePairThresholdYears, format);
    return {pair.Ordinary, pair.Passenger};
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
    const bool alone = *state.Destination == DestinationKind::SolarSystem && !passengers;
    const JourneyTimeTexts times = JourneyTimesOf(figures, alone, format, ShownTimes);
    const JourneyTimeTexts spoken = JourneyTimesOf(figures, alone, format, SpokenTimes);
    view.Times =
        JourneyTexts{times.Time,
                     times.TimeDilated,
                     spoken.Time,
                     spoken.TimeDilated,
                     FormatGenerations(figures.Generations, NumberPattern::Whole, format),
                     FormatGenerations(figures.GenerationsDilated, NumberPattern::Whole, format),
                     passengers};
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
