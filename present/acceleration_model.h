// SPDX-License-Identifier: GPL-3.0-or-later
// The constant-acceleration window's logic without its widgets: what the user chose and typed in,
// every text and switch the window shows out.
#pragma once

#include "core/constant_acceleration.h"
#include "core/diy_journey.h"
#include "format/number_format.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace farstride::present {

// The destination list's entries: the main window's ten destinations as it lists them (the
// Solar System's, then outer space's), then «Other distance».
std::vector<std::string_view> AccelerationDestinationTexts();

// The entry that lets the user type a distance.
int OtherDistanceEntry();

// The typed fields, in the window's order.
enum class AccelerationField { Acceleration, Distance, ShipYears };

// The most characters a field takes, its blanks dropped; a longer text, typed or pasted, is
// refused as a whole.
inline constexpr int MostTypedCharacters = 40;

// What the window's controls hold. Typed texts are kept as typed, in the user's number format.
struct AccelerationState {
    std::string Acceleration = "1";
    // An entry of AccelerationDestinationTexts().
    int Destination = 0;
    std::string Distance;
    JourneyUnit DistanceUnit = JourneyUnit::LightYears;
    FlightPlan Plan = FlightPlan::BrakeAtHalfway;
    bool RoundTrip = false;
    // «Arrive within this many years of the crew's time»; empty asks nothing.
    std::string ShipYears;
    // The field whose last change was refused for its length: it kept its text, and the refusal
    // is told until the next change.
    std::optional<AccelerationField> TooLong;
};

// What the window shows. A result that cannot be computed is the empty text.
struct AccelerationView {
    // The typed distance and its unit are in use.
    bool OtherDistance = false;
    // A ship that flies past never stops, so it cannot come home the same way: the round trip
    // is offered under the halfway plan only, and the check shows whether it is flown.
    bool RoundTripOffered = true;
    bool RoundTrip = false;
    // Why a field holds no acceptable number; empty when all do.
    std::string InputProblem;
    std::string EarthTime;
    std::string ShipTime;
    std::string PeakSpeed;
    std::string PeakFactor;
    std::string EarthGenerations;
    std::string ShipGenerations;
    std::string Fuel;
    std::string NeededAcceleration;
};

AccelerationView ShowAcceleration(const AccelerationState& state,
                                  const UserNumberFormat& format = CurrentNumberFormat());

// The texts a screen reader is told, in this order: a problem first, then the crew's time and
// Earth's, then the other results.
enum class AccelerationFigure {
    InputProblem,
    ShipTime,
    EarthTime,
    PeakSpeed,
    PeakFactor,
    EarthGenerations,
    ShipGenerations,
    Fuel,
    NeededAcceleration,
};
// What is news from the view last told to the one shown: each text that changed to something to
// read, a problem that appears among them. A text emptied is no news.
std::vector<AccelerationFigure> FiguresToTell(const AccelerationView& told,
                                              const AccelerationView& shown);

} // namespace farstride::present
