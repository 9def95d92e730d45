// SPDX-License-Identifier: GPL-3.0-or-later
// The constant-acceleration window's logic: reading the typed numbers, refusing those out of
// range, and the texts of the journey forwards and of the acceleration it needs backwards.
#include "acceleration_model.h"

#include "core/constants.h"
#include "core/destinations.h"
#include "format/acceleration_text.h"
#include "format/duration_text.h"
#include "format/number_text.h"
#include "format/parse_number.h"

#include <optional>

namespace farstride::present {
namespace {

constexpr std::string_view OtherDistanceText = "Other distance";

// How a typed number is checked: what it is called in a refusal, and its limits as written there.
struct Field {
    std::string_view Noun;
    std::string_view AboveZero; // "greater than 0 g"
    std::string_view AtMost;    // "1,000,000 g" as the format writes it; empty: no upper limit
};

// A typed number, or why it is refused.
struct Reading {
    std::optional<Extended> Value;
    std::string Problem;
};

bool IsBlank(std::string_view typed) {
    return typed.find_first_not_of(" \t") == std::string_view::npos;
}

bool IsNegative(std::string_view typed) {
    const std::size_t first = typed.find_first_not_of(" \t");
    return first != std::string_view::npos && typed[first] == '-';
}

// `most` is compared with the value converted by `scale`, in the unit the limit is written in.
Reading Read(std::string_view typed, const Field& field, Extended scale, Extended most,
             const UserNumberFormat& format) {
    const std::string the = "The " + std::string(field.Noun);
    const std::string atMost = the + " must be at most " + std::string(field.AtMost) + ".";
    const std::optional<Extended> number = ParseNumber(typed, format);
    if (!number) {
        if (IsBlank(typed))
            return {std::nullopt, "Type the " + std::string(field.Noun) + "."};
        if (IsNumberBeyondDouble(typed, format)) {
            if (IsNegative(typed))
                return {std::nullopt, the + " must be " + std::string(field.AboveZero) + "."};
            if (!field.AtMost.empty())
                return {std::nullopt, atMost};
            return {std::nullopt, the + " is too large."};
        }
        return {std::nullopt, the + " is not a number."};
    }
    // Zero as the figures are stored: a number too small for a double counts as none, as in the
    // do-it-yourself window.
    if (!(static_cast<double>(*number) > 0))
        return {std::nullopt, the + " must be " + std::string(field.AboveZero) + "."};
    if (!field.AtMost.empty() && *number * scale > most)
        return {std::nullopt, atMost};
    return {*number * scale, {}};
}

Extended LightYearsPer(JourneyUnit unit) {
    switch (unit) {
    case JourneyUnit::Kilometers:
        return 1.0_x / KmPerLightYear;
    case JourneyUnit::Miles:
        return 1.0_x / MilesPerLightYear;
    case JourneyUnit::LightYears:
        break;
    }
    return 1.0_x;
}

// The chosen destination's distance in light years, or why there is none.
Reading DistanceOf(const AccelerationState& state, const UserNumberFormat& format) {
    const int solar = static_cast<int>(DestinationListTexts(DestinationKind::SolarSystem).size());
    if (state.Destination < solar)
        return {DestinationLightYears(DestinationKind::SolarSystem, state.Destination), {}};
    if (state.Destination < OtherDistanceEntry())
        return {DestinationLightYears(DestinationKind::OuterSpace, state.Destination - solar), {}};
    const std::string most =
        FormatLargeNumber(static_cast<double>(FarthestLightYears), format) + " light years";
    return Read(state.Distance, {"distance", "greater than 0", most},
                LightYearsPer(state.DistanceUnit), FarthestLightYears, format);
}

void ShowJourney(const AcceleratedJourney& journey, AccelerationView& view,
                 const UserNumberFormat& format) {
    const auto earthYears = static_cast<double>(journey.EarthYears);
    const auto shipYears = static_cast<double>(journey.ShipYears);
    const TimePairTexts times =
        FormatTimePair(earthYears, shipYears, JourneyTimePairThresholdYears, format);
    view.EarthTime = times.Ordinary;
    view.ShipTime = times.Passenger;
    view.PeakSpeed = FormatPercentOfLight(journey.PeakSpeedShortfall, format);
    view.PeakFactor = FormatFactor(journey.PeakFactorExcess, format);
    view.EarthGenerations =
        FormatGenerations(journey.EarthYears / YearsPerGeneration, NumberPattern::Whole, format);
    view.ShipGenerations =
        FormatGenerations(journey.ShipYears / YearsPerGeneration, NumberPattern::Whole, format);
    view.Fuel = FormatMassRatio(journey.MassRatioLog, format) + " tonnes";
}

} // namespace

std::vector<std::string_view> AccelerationDestinationTexts() {
    std::vector<std::string_view> texts;
    for (const DestinationKind kind : AllDestinationKinds)
        for (const std::string_view text : DestinationListTexts(kind))
            texts.push_back(text);
    texts.push_back(OtherDistanceText);
    return texts;
}

int OtherDistanceEntry() {
    return static_cast<int>(AccelerationDestinationTexts().size()) - 1;
}

AccelerationView ShowAcceleration(const AccelerationState& state, const UserNumberFormat& format) {
    AccelerationView view;
    view.OtherDistance = state.Destination == OtherDistanceEntry();

    const std::string mostG = FormatNumber(NumberPattern::Whole, MostAccelerationG, format) + " g";
    const Reading acceleration =
        Read(state.Acceleration, {"acceleration", "greater than 0 g", mostG}, 1.0_x,
             MostAccelerationG, format);
    const Reading distance = DistanceOf(state, format);
    // The crew's time is a question the user may leave unasked.
    const bool asked = !IsBlank(state.ShipYears);
    const Reading shipYears =
        asked ? Read(state.ShipYears, {"crew's time", "greater than 0 years", {}}, 1.0_x, 0.0_x,
                     format)
              : Reading{};

    for (const Reading* reading : {&acceleration, &distance, &shipYears}) {
        if (!reading->Problem.empty()) {
            view.InputProblem = reading->Problem;
            break;
        }
    }

    if (acceleration.Value && distance.Value)
        ShowJourney(
            AccelerateOver(*acceleration.Value, *distance.Value, state.Plan, state.RoundTrip), view,
            format);
    if (shipYears.Value && distance.Value) {
        const std::optional<Extended> needed = AccelerationForShipYears(
            *shipYears.Value, *distance.Value, state.Plan, state.RoundTrip);
        view.NeededAcceleration =
            needed ? FormatSignificant(*needed, format) + " g" : "Not even " + mostG + " is enough";
    }
    return view;
}

} // namespace farstride::present
