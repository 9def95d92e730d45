// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's logic: from its selections and the figures it keeps, every text, picture and
// visibility its three panels show, and the figures a screen reader tells.
#pragma once

#include "choices.h"
#include "core/picture_id.h"
#include "core/travel_state.h"
#include "format/number_format.h"

#include <optional>
#include <string>
#include <vector>

namespace farstride::present {

struct MainWindowState {
    std::optional<DistanceUnit> Unit;
    // Large numbers in words instead of full figures.
    bool InWords = false;
    // The kind of travel selected, and the entry chosen in its list.
    std::optional<TransportClass> Travel;
    int TransportEntry = -1;
    // The kind of destination selected, and the entry chosen in its list.
    std::optional<DestinationKind> Destination;
    int DestinationEntry = -1;
    // The figures for one light year of the way of travelling last chosen with an entry, which the
    // journey scales. Current technology has no passenger time and leaves the passenger figures of
    // the last faster way of travelling here.
    TravelState PerLightYear;
};

// The state once a way of travelling is chosen: its class and entry, and its figures for one light
// year where the entry has any; otherwise the figures kept stay.
MainWindowState ChooseTravel(const MainWindowState& state, std::optional<TransportClass> travel,
                             int entry);
// The state once a destination is chosen: its kind and its entry.
MainWindowState ChooseDestination(const MainWindowState& state, std::optional<DestinationKind> kind,
                                  int entry);

// A text to write, or nothing where the label keeps what it shows.
using TextUpdate = std::optional<std::string>;

// The light-year panel: the length of a light year and the speed of light in the chosen unit, and
// the line on the craft's speed, shown while a faster way of travelling is chosen. The line keeps
// its last text while current technology hides it.
struct LightYearView {
    TextUpdate Distance;
    TextUpdate SpeedOfLight;
    TextUpdate SpeedOfLightPerHour;
    TextUpdate CraftSpeed;
    bool CraftSpeedShown = false;
};

// The transport panel for one light year. Passenger texts are nothing for current technology,
// which hides them.
struct PerLightYearTexts {
    std::string Time;
    TextUpdate TimeDilated;
    // The times as a screen reader says them, each unit named.
    std::string SpokenTime;
    TextUpdate SpokenTimeDilated;
    std::string Generations;
    TextUpdate GenerationsDilated;
    bool PassengerShown = false;
};
struct TransportView {
    // The class whose list is shown; none shows no list.
    std::optional<TransportClass> List;
    // The one transport picture shown; none when the list has no entry chosen.
    std::optional<PictureId> Picture;
    // Nothing when the list has no entry chosen: the figures stay as they are.
    std::optional<PerLightYearTexts> Times;
};

// The destination panel: the journey at the figures kept for one light year.
struct JourneyTexts {
    std::string Time;
    TextUpdate TimeDilated;
    // The times as a screen reader says them, each unit named.
    std::string SpokenTime;
    TextUpdate SpokenTimeDilated;
    std::string Generations;
    // Written even while hidden.
    std::string GenerationsDilated;
    bool PassengerShown = false;
};
struct JourneyView {
    // The kind whose list is shown; none shows no list.
    std::optional<DestinationKind> List;
    std::optional<PictureId> Picture;
    // Nothing when the list has no entry chosen: the figures stay as they are.
    std::optional<JourneyTexts> Times;
};

// The figures a screen reader tells with a list's choice, in this order, and the light year's
// length, told when it changes.
enum class SpokenFigure {
    PerLightYearTime,
    PerLightYearPassengerTime,
    JourneyTime,
    JourneyPassengerTime,
    LightYearLength,
};

struct MainWindowView {
    LightYearView LightYear;
    TransportView Transport;
    JourneyView Journey;
    // Passenger times are left out where their panel hides them; a panel that keeps its figures
    // keeps them in, to be told as long as they are on screen.
    std::vector<SpokenFigure> Spoken;
};

// The whole window for the state, with numbers written in the format given.
MainWindowView Update(const MainWindowState& state, const UserNumberFormat& format);

// The figures a screen reader is told as news when the window goes from one view to the next: the
// light year's length once it has been shown and changes, as a change of unit or of figures and
// words changes it. The lists tell the times themselves.
std::vector<SpokenFigure> FiguresToTell(const MainWindowView& before, const MainWindowView& after);

} // namespace farstride::present
