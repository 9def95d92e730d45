// SPDX-License-Identifier: GPL-3.0-or-later
// The constant-acceleration window's logic without its widgets: what the user chose and typed in,
// every text and switch the window shows out.
#pragma once

#include "core/constant_acceleration.h"
#include "core/journey_catalogues.h"
#include "format/number_format.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace farstride::present {

// The destination list's entries: the main window's ten destinations as it lists them (the
// Solar System's, then outer space's), the farther ones, then «Other distance».
std::vector<std::string_view> AccelerationDestinationTexts();

// The entry that lets the user type a distance.
int OtherDistanceEntry();

// The engine list's entries: the rockets, then «Other exhaust speed».
std::vector<std::string_view> AccelerationEngineTexts();

// The entry that lets the user type an exhaust speed.
int OtherEngineEntry();

// The typed fields.
enum class AccelerationField { Acceleration, Distance, ShipYears, TopSpeed, ExhaustSpeed, Payload };

// The most characters a field takes, its blanks dropped; a longer text, typed or pasted, is
// refused as a whole.
inline constexpr int MostTypedCharacters = 40;

// What the window's controls hold. Typed texts are kept as typed, in the user's number format.
struct AccelerationState {
    std::string Acceleration = "1";
    // An entry of AccelerationDestinationTexts().
    int Destination = 0;
    std::string Distance;
    SpaceUnit DistanceUnit = SpaceUnit::LightYears;
    FlightPlan Plan = FlightPlan::BrakeAtHalfway;
    bool RoundTrip = false;
    // «Stop accelerating at» this percentage of light's speed, when checked.
    bool StopsAtTopSpeed = false;
    std::string TopSpeed = "50";
    // An entry of AccelerationEngineTexts().
    int Engine = 0;
    // A percentage of light's speed, for «Other exhaust speed».
    std::string ExhaustSpeed = "50";
    // In tonnes.
    std::string Payload = "1";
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
    // The top speed's field is in use while the check asks for one, the exhaust speed's while
    // «Other exhaust speed» is chosen.
    bool TopSpeedOn = false;
    bool ExhaustSpeedOn = false;
    // Why a field holds no acceptable number; empty when all do.
    std::string InputProblem;
    std::string EarthTime;
    std::string ShipTime;
    // The times as a screen reader says them, each unit named.
    std::string SpokenEarthTime;
    std::string SpokenShipTime;
    std::string PeakSpeed;
    std::string PeakFactor;
    std::string EarthGenerations;
    std::string ShipGenerations;
    std::string Fuel;
    // The rocket the fuel figures are for.
    std::string FuelNote;
    // The fuel to carry for the payload.
    std::string FuelMass;
    // Says that the top speed asked for is never reached, where it is not.
    std::string TopSpeedNote;
    // The same journey without relativity, and how much younger the crew are for it.
    std::string NewtonTime;
    std::string SpokenNewtonTime;
    std::string AgeDifference;
    std::string NeededAcceleration;
    // The needed acceleration as the acceleration field takes it, where it lies within the
    // window's limits; empty otherwise.
    std::string UsableAcceleration;
    // How far the ship goes within the crew's time.
    std::string ReachableDistance;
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
    TopSpeedNote,
    FuelNote,
    FuelMass,
    NewtonTime,
    AgeDifference,
    ReachableDistance,
};
// What is news from the view last told to the one shown: each text that changed to something to
// read, a problem that appears among them. A text emptied is no news.
std::vector<AccelerationFigure> FiguresToTell(const AccelerationView& told,
                                              const AccelerationView& shown);

} // namespace farstride::present
