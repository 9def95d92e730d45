// SPDX-License-Identifier: GPL-3.0-or-later
// The constant-acceleration window's logic: reading the typed numbers, refusing those out of
// range, and the texts of the journey forwards and of the acceleration it needs backwards.
#include "acceleration_model.h"

#include "core/constants.h"
#include "core/destinations.h"
#include "format/acceleration_text.h"
#include "format/blank.h"
#include "format/duration_text.h"
#include "format/number_text.h"
#include "format/parse_number.h"
#include "number_hints.h"

#include <optional>
#include <utility>

namespace farstride::present {
namespace {

constexpr std::string_view OtherDistanceText = "Other distance";

// In the order of AccelerationField.
constexpr std::string_view Nouns[] = {"acceleration", "distance", "crew's time"};

std::string The(AccelerationField field) {
    return "The " + std::string(Nouns[static_cast<int>(field)]);
}

// A limit of a typed number, and how a refusal writes it ("1,000,000 g"); no text, no limit.
struct Limit {
    Extended Value = 0;
    std::string Text;
};

// How a typed number is checked, once `Scale` has converted it to the unit its limits are in.
struct Field {
    AccelerationField Which;
    std::string_view AboveZero; // "greater than 0 g"
    Extended Scale = 1;
    Limit Least;
    Limit Most;
};

// A typed number, or why it is refused.
struct Reading {
    std::optional<Extended> Value;
    std::string Problem;
};

bool HoldsNothing(std::string_view typed) {
    return TrimBlanks(typed).empty();
}

bool IsNegative(std::string_view typed) {
    return TrimBlanks(typed).starts_with('-');
}

std::string NotANumber(const std::string& the, std::string_view typed,
                       const UserNumberFormat& format) {
    if (ReadsWithOtherDecimalSymbol(typed, format))
        return the + " is not a number. " + DecimalSymbolHint(format);
    return the + " is not a number.";
}

Reading Read(std::string_view typed, const Field& field, const UserNumberFormat& format) {
    const std::string the = The(field.Which);
    const std::string aboveZero = the + " must be " + std::string(field.AboveZero) + ".";
    const std::string atMost = the + " must be at most " + field.Most.Text + ".";
    const std::optional<Extended> number = ParseNumber(typed, format);
    if (!number) {
        if (HoldsNothing(typed))
            return {std::nullopt,
                    "Type the " + std::string(Nouns[static_cast<int>(field.Which)]) + "."};
        if (IsNumberBeyondDouble(typed, format)) {
            if (IsNegative(typed))
                return {std::nullopt, aboveZero};
            if (!field.Most.Text.empty())
                return {std::nullopt, atMost};
            return {std::nullopt, the + " is too large."};
        }
        return {std::nullopt, NotANumber(the, typed, format)};
    }
    // Zero as the figures are stored: a number too small for a double counts as none, as in the
    // do-it-yourself window.
    if (!(static_cast<double>(*number) > 0))
        return {std::nullopt, aboveZero};
    const Extended value = *number * field.Scale;
    if (!field.Least.Text.empty() && value < field.Least.Value)
        return {std::nullopt, the + " must be at least " + field.Least.Text + "."};
    if (!field.Most.Text.empty() && value > field.Most.Value)
        return {std::nullopt, atMost};
    return {value, {}};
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
    const Limit most = {FarthestLightYears,
                        FormatLargeNumber(static_cast<double>(FarthestLightYears), format) +
                            " light years"};
    return Read(state.Distance,
                {AccelerationField::Distance,
                 "greater than 0",
                 LightYearsPer(state.DistanceUnit),
                 {},
                 most},
                format);
}

void ShowJourney(const AcceleratedJourney& journey, AccelerationView& view,
                 const UserNumberFormat& format) {
    view.EarthTime = FormatJourneyTime(journey.EarthYears, format);
    view.ShipTime = FormatJourneyTime(journey.ShipYears, format);
    view.PeakSpeed = FormatPercentOfLight(journey.PeakSpeedShortfall, format);
    view.PeakFactor = FormatFactor(journey.PeakFactorExcess, format);
    view.EarthGenerations =
        FormatGenerations(journey.EarthYears / YearsPerGeneration, NumberPattern::Whole, format);
    view.ShipGenerations =
        FormatGenerations(journey.ShipYears / YearsPerGeneration, NumberPattern::Whole, format);
    view.Fuel = FormatMassRatio(journey.MassRatioLog, format) + " tonnes";
}

// The acceleration's limits as the format writes them.
struct AccelerationLimits {
    Limit Least;
    Limit Most;
};

AccelerationLimits LimitsIn(const UserNumberFormat& format) {
    return {
        {LeastAccelerationG, FormatSignificant(LeastAccelerationG, format) + " g"},
        {MostAccelerationG, FormatNumber(NumberPattern::Whole, MostAccelerationG, format) + " g"}};
}

// The acceleration that keeps to the crew's time; one outside the window's limits is still given,
// with the limit it passes.
std::string NeededAcceleration(Extended shipYears, Extended distance, FlightPlan plan,
                               bool roundTrip, const AccelerationLimits& limits,
                               const UserNumberFormat& format) {
    if (const auto needed = AccelerationForShipYears(shipYears, distance, plan, roundTrip)) {
        const std::string text = FormatSignificant(*needed, format) + " g";
        if (*needed < LeastAccelerationG)
            return text + ", below this window's limit of " + limits.Least.Text;
        return text;
    }
    const auto beyond =
        AccelerationForShipYears(shipYears, distance, plan, roundTrip, AnyJourneysAccelerationG);
    if (!beyond)
        return "Not even " + FormatPowerOfTen(Log10(AnyJourneysAccelerationG), format) +
               " g is enough";
    return FormatSignificant(*beyond, format) + " g, beyond this window's limit of " +
           limits.Most.Text;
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
    view.RoundTripOffered = state.Plan == FlightPlan::BrakeAtHalfway;
    view.RoundTrip = view.RoundTripOffered && state.RoundTrip;

    const AccelerationLimits limits = LimitsIn(format);
    const Reading acceleration = Read(
        state.Acceleration,
        {AccelerationField::Acceleration, "greater than 0 g", 1.0_x, limits.Least, limits.Most},
        format);
    const Reading distance = DistanceOf(state, format);
    // The crew's time is a question the user may leave unasked.
    const bool asked = !HoldsNothing(state.ShipYears);
    const Reading shipYears =
        asked ? Read(state.ShipYears,
                     {AccelerationField::ShipYears, "greater than 0 years", 1.0_x, {}, {}}, format)
              : Reading{};

    if (state.TooLong)
        view.InputProblem = The(*state.TooLong) + " cannot be longer than " +
                            std::to_string(MostTypedCharacters) + " characters.";
    for (const Reading* reading : {&acceleration, &distance, &shipYears}) {
        if (view.InputProblem.empty() && !reading->Problem.empty())
            view.InputProblem = reading->Problem;
    }

    if (acceleration.Value && distance.Value)
        ShowJourney(
            AccelerateOver(*acceleration.Value, *distance.Value, state.Plan, view.RoundTrip), view,
            format);
    if (shipYears.Value && distance.Value)
        view.NeededAcceleration = NeededAcceleration(*shipYears.Value, *distance.Value, state.Plan,
                                                     view.RoundTrip, limits, format);
    return view;
}

std::vector<AccelerationFigure> FiguresToTell(const AccelerationView& told,
                                              const AccelerationView& shown) {
    using enum AccelerationFigure;
    const std::pair<AccelerationFigure, std::string AccelerationView::*> texts[] = {
        {InputProblem, &AccelerationView::InputProblem},
        {ShipTime, &AccelerationView::ShipTime},
        {EarthTime, &AccelerationView::EarthTime},
        {PeakSpeed, &AccelerationView::PeakSpeed},
        {PeakFactor, &AccelerationView::PeakFactor},
        {EarthGenerations, &AccelerationView::EarthGenerations},
        {ShipGenerations, &AccelerationView::ShipGenerations},
        {Fuel, &AccelerationView::Fuel},
        {NeededAcceleration, &AccelerationView::NeededAcceleration},
    };
    std::vector<AccelerationFigure> news;
    for (const auto& [figure, text] : texts)
        if (!(shown.*text).empty() && shown.*text != told.*text)
            news.push_back(figure);
    return news;
}

} // namespace farstride::present
