// SPDX-License-Identifier: GPL-3.0-or-later
// The do-it-yourself window's logic: which kind of speed is in force, when results on display
// become stale, how a field's text is checked as it changes, and the journey's texts.
#pragma once

#include "core/diy_journey.h"
#include "core/light_year.h"
#include "core/transport.h"
#include "format/diy_journey_text.h"
#include "format/number_format.h"

#include <optional>
#include <string>
#include <vector>

namespace farstride::present {

// The window's choices, and what decides whether the results on display are still those of the
// inputs. The results stay on display until a choice or an emptied or zero field makes them
// stale, also while the window is closed.
struct DiyWindowState {
    // The kind of speed, in the order of the kind radio group's items.
    TransportClass Kind = TransportClass::CurrentTechnology;
    // Current technology's unit of speed and distance.
    DistanceUnit CurrentTechnologyUnit = DistanceUnit::Kilometers;
    // The faster kinds' unit of distance and unit of the reported speed.
    JourneyUnit JourneyDistanceUnit = JourneyUnit::Kilometers;
    DistanceUnit ReportedSpeedUnit = DistanceUnit::Kilometers;

    // Set while the window is being shown again, so that its own pass through the choices keeps
    // the results.
    bool KeepResults = false;
    // Whether a kind has been applied since the window was shown.
    bool KindApplied = false;
    // The units the results on display were computed in.
    DistanceUnit LastCurrentTechnologyUnit = DistanceUnit::Kilometers;
    JourneyUnit LastDistanceUnit = JourneyUnit::Kilometers;

    // The last journey computed, kept while hidden, and what of it is on display. The wormhole's
    // length goes only with a calculation, not with the rest of the results.
    std::optional<DiyJourneyTexts> Journey;
    bool JourneyShown = false;
    bool WormholeLengthShown = false;
};

// The window's life: created with no results, shown again keeping them, closed.
void WindowCreated(DiyWindowState& state);
void WindowShown(DiyWindowState& state);
void WindowClosed(DiyWindowState& state);
// Hides the results; results hidden for any reason are not kept by the next showing.
void HideResults(DiyWindowState& state);

// Applying the chosen kind: true when it makes the results stale, which a real change of kind
// does and the showing's own pass does not.
bool KindMakesResultsStale(DiyWindowState& state);

// The unit words that current technology's unit and the distance unit give.
struct UnitWords {
    std::optional<std::string> Speed;
    std::string Distance;
};
UnitWords CurrentTechnologyUnitWords(DistanceUnit unit);
UnitWords DistanceUnitWords(JourneyUnit unit);

// Applying a unit choice: true when results computed in another unit are on display.
enum class UnitChoice { CurrentTechnology, Distance };
bool UnitMakesResultsStale(DiyWindowState& state, DistanceUnit currentTechnologyUnit);
bool UnitMakesResultsStale(DiyWindowState& state, JourneyUnit distanceUnit);

// The choices as the window's handlers apply them, the state's selections already read: a kind
// brings its own unit choice back into force.
void KindChosen(DiyWindowState& state);
void UnitChosen(DiyWindowState& state, UnitChoice choice);

// The five input fields.
enum class DiyField { Speed, Percentage, Multiple, FictionPercentage, Distance };

// What to do with a field's text after a change.
struct FieldVerdict {
    // The results on display no longer belong to the inputs.
    bool ResultsStale = false;
    // A message to show, after which the field gets its last good text back.
    std::optional<std::string> Refusal;
    // A text to put in its place, which is checked in turn.
    std::optional<std::string> Replacement;
};
// `full` tells that the field has reached its maximum length, at which a paste was cut short.
FieldVerdict CheckField(DiyField field, const std::string& text, bool full,
                        const UserNumberFormat& format = CurrentNumberFormat());

// The fields' texts as the calculation reads them.
struct DiyFieldTexts {
    std::string Speed;
    std::string Percentage;
    std::string Multiple;
    std::string FictionPercentage;
    std::string Distance;
};

struct CalculationView {
    std::optional<DiyJourneyTexts> Journey;
    bool ResultsStale = false;
    std::optional<std::string> Refusal;
};
CalculationView Calculate(const DiyWindowState& state, const DiyFieldTexts& fields,
                          const UserNumberFormat& format = CurrentNumberFormat());
// What a field's check and a calculation leave on display.
void FieldChecked(DiyWindowState& state, const FieldVerdict& verdict);
void Calculated(DiyWindowState& state, const CalculationView& view);

// Everything the window shows: the kind's input panel and picture, its unit choice and words, and
// the results.
struct DiyWindowView {
    TransportClass Kind = TransportClass::CurrentTechnology;
    UnitChoice Units = UnitChoice::CurrentTechnology;
    UnitWords Words;
    // The results' texts, also while hidden; none before the first journey.
    std::optional<DiyJourneyTexts> Journey;
    bool JourneyShown = false;
    // The passengers' time and the speed: the fast kinds' only.
    bool FastShown = false;
    bool WormholeLengthShown = false;
};
DiyWindowView ViewOf(const DiyWindowState& state);

// The results a screen reader is told after a calculation, in this order: the sentence with its
// journey time and generations, and the passengers' for the fast kinds; none while hidden.
enum class DiyFigure {
    Sentence,
    JourneyTime,
    JourneyGenerations,
    PassengerTime,
    PassengerGenerations,
};
std::vector<DiyFigure> FiguresToTell(const DiyWindowView& view);

} // namespace farstride::present
