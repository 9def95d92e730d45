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
#include "typed_number.h"

#include <array>
#include <optional>
#include <utility>

namespace farstride::present {
namespace {

constexpr std::string_view OtherDistanceText = "Other distance";
constexpr std::string_view OtherEngineText = "Other exhaust speed";

// In the order of AccelerationField.
constexpr std::string_view Nouns[] = {"acceleration", "distance",      "crew's time",
                                      "top speed",    "exhaust speed", "payload"};

std::string_view NounOf(AccelerationField field) {
    return Nouns[static_cast<int>(field)];
}

// The rocket each engine entry's fuel figures are for, «Other exhaust speed» last.
constexpr std::array<std::string_view, 3> EngineNotes = {
    "with a perfect photon rocket, which turns all of its fuel into light: no rocket could need "
    "less.",
    "with an antimatter rocket, its exhaust of charged pions at a third of light's speed.",
    "with a fusion rocket, its exhaust at 8% of light's speed.",
};

const std::string PercentOfLight = "% of light's speed";

// The chosen destination's distance in light years, or why there is none.
Reading DistanceOf(const AccelerationState& state, const UserNumberFormat& format) {
    const int solar = static_cast<int>(DestinationListTexts(DestinationKind::SolarSystem).size());
    const int outer = static_cast<int>(DestinationListTexts(DestinationKind::OuterSpace).size());
    if (state.Destination < solar)
        return {DestinationLightYears(DestinationKind::SolarSystem, state.Destination), {}};
    if (state.Destination < solar + outer)
        return {DestinationLightYears(DestinationKind::OuterSpace, state.Destination - solar), {}};
    if (state.Destination < OtherDistanceEntry())
        return {FartherDestinations()[static_cast<std::size_t>(state.Destination - solar - outer)]
                    .LightYears,
                {}};
    const Limit most = {FarthestLightYears,
                        FormatLargeNumber(static_cast<double>(FarthestLightYears), format) +
                            " light years"};
    return Read(state.Distance,
                {NounOf(AccelerationField::Distance),
                 "greater than 0",
                 LightYearsPer(state.DistanceUnit),
                 {},
                 most},
                format);
}

// The top speed, as a fraction of light's, where one is asked for.
Reading TopSpeedOf(const AccelerationState& state, const UserNumberFormat& format) {
    if (!state.StopsAtTopSpeed)
        return {};
    return Read(state.TopSpeed,
                {NounOf(AccelerationField::TopSpeed),
                 "greater than 0" + PercentOfLight,
                 0.01_x,
                 {},
                 {1, "100" + PercentOfLight},
                 true},
                format);
}

// The least exhaust speed typed, a tenth of a chemical rocket's, keeps every mass ratio within
// what its text can write.
FARSTRIDE_EXTENDED_CONSTEXPR Extended LeastExhaustSpeed = 1e-6_x;

// The chosen engine's exhaust speed, as a fraction of light's.
Reading ExhaustSpeedOf(const AccelerationState& state, const UserNumberFormat& format) {
    if (state.Engine != OtherEngineEntry()) {
        const auto engines = RocketEngines();
        const auto entry = static_cast<std::size_t>(state.Engine);
        return {entry < engines.size() ? engines[entry].ExhaustSpeed : 1.0_x, {}};
    }
    return Read(state.ExhaustSpeed,
                {NounOf(AccelerationField::ExhaustSpeed),
                 "greater than 0" + PercentOfLight,
                 0.01_x,
                 {LeastExhaustSpeed, "0.0001" + PercentOfLight},
                 {1, "100" + PercentOfLight}},
                format);
}

std::string FuelNoteOf(const AccelerationState& state, const Reading& exhaustSpeed,
                       const UserNumberFormat& format) {
    const auto entry = static_cast<std::size_t>(state.Engine);
    if (entry < EngineNotes.size())
        return std::string(EngineNotes[entry]);
    if (!exhaustSpeed.Value)
        return {};
    return "with a rocket whose exhaust leaves at " +
           FormatSignificant(*exhaustSpeed.Value * 100, format) + PercentOfLight + ".";
}

// A mass in tonnes from its natural logarithm, as a mass ratio is written ("6.66 trillion"), and
// below a tonne with three significant digits.
std::string TonnesText(Extended logTonnes, const UserNumberFormat& format) {
    if (logTonnes < 0)
        return FormatSignificant(Exp(logTonnes), format) + " tonnes";
    return FormatMassRatio(logTonnes, format) + " tonnes";
}

// ln(e^x − 1) for x > 0, without overflow for a large x or loss of digits for a small one.
Extended LogExpm1(Extended x) {
    return x < 1 ? Log(Expm1(x)) : x + Log1p(-Exp(-x));
}

void ShowJourney(const AcceleratedJourney& journey, AccelerationView& view,
                 const UserNumberFormat& format) {
    view.EarthTime = FormatJourneyTime(journey.EarthYears, format);
    view.ShipTime = FormatJourneyTime(journey.ShipYears, format);
    view.SpokenEarthTime = SpellJourneyTime(journey.EarthYears, format);
    view.SpokenShipTime = SpellJourneyTime(journey.ShipYears, format);
    view.PeakSpeed = FormatPercentOfLight(journey.PeakSpeedShortfall, format);
    view.PeakFactor = FormatFactor(journey.PeakFactorExcess, format);
    view.EarthGenerations =
        FormatGenerations(journey.EarthYears / YearsPerGeneration, NumberPattern::Whole, format);
    view.ShipGenerations =
        FormatGenerations(journey.ShipYears / YearsPerGeneration, NumberPattern::Whole, format);
    // A sentence reads the time in words, the same that a screen reader says.
    const std::string gained = SpellJourneyTime(journey.EarthYears - journey.ShipYears, format);
    view.AgeDifference = view.RoundTrip
                             ? "The crew come home " + gained + " younger than those who stayed."
                             : "On arrival, Earth's clocks are " + gained + " ahead of the crew's.";
}

void ShowFuel(const AcceleratedJourney& journey, Extended exhaustSpeed,
              const std::optional<Extended>& payload, AccelerationView& view,
              const UserNumberFormat& format) {
    const Extended logRatio = MassRatioLog(journey, exhaustSpeed);
    view.Fuel = TonnesText(logRatio, format);
    if (payload && logRatio > 0)
        view.FuelMass = TonnesText(LogExpm1(logRatio) + Log(*payload), format);
    else if (payload)
        view.FuelMass = "0 tonnes";
}

// Newton's time, and where his ship would pass light's speed, by how much.
void ShowNewton(const NewtonianJourney& newton, AccelerationView& view,
                const UserNumberFormat& format) {
    view.NewtonTime = FormatJourneyTime(newton.Years, format);
    view.SpokenNewtonTime = SpellJourneyTime(newton.Years, format);
    if (newton.PeakSpeed > 1) {
        const std::string faster =
            ", at up to " + FormatSignificant(newton.PeakSpeed, format) + " times light's speed";
        view.NewtonTime += faster;
        view.SpokenNewtonTime += faster;
    }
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
// with the limit it passes, and only one within them can be used.
void ShowNeededAcceleration(Extended shipYears, Extended distance, const FlightProfile& profile,
                            const AccelerationLimits& limits, AccelerationView& view,
                            const UserNumberFormat& format) {
    if (const auto needed = AccelerationForShipYears(shipYears, distance, profile)) {
        const std::string digits = FormatSignificant(*needed, format);
        view.NeededAcceleration = digits + " g";
        if (*needed < LeastAccelerationG)
            view.NeededAcceleration += ", below this window's limit of " + limits.Least.Text;
        else
            view.UsableAcceleration = digits;
        return;
    }
    const auto beyond =
        AccelerationForShipYears(shipYears, distance, profile, AnyJourneysAccelerationG);
    if (!beyond)
        view.NeededAcceleration = "Not even " +
                                  FormatPowerOfTen(Log10(AnyJourneysAccelerationG), format) +
                                  " g is enough";
    else
        view.NeededAcceleration = FormatSignificant(*beyond, format) +
                                  " g, beyond this window's limit of " + limits.Most.Text;
}

// A distance in the unit that suits it: kilometres within ten million of them, astronomical
// units within a tenth of a light year, light years beyond.
std::string DistanceText(Extended lightYears, const UserNumberFormat& format) {
    if (!IsFinite(lightYears))
        return "Farther than any distance this window can write";
    const Extended km = lightYears * KmPerLightYear;
    if (km < 1e7_x)
        return FormatSignificant(km, format) + " km";
    if (lightYears < 0.1_x)
        return FormatSignificant(km / KmPerAstronomicalUnit, format) + " astronomical units";
    return FormatSignificant(lightYears, format) + " light years";
}

} // namespace

std::vector<std::string_view> AccelerationDestinationTexts() {
    std::vector<std::string_view> texts;
    for (const DestinationKind kind : AllDestinationKinds)
        for (const std::string_view text : DestinationListTexts(kind))
            texts.push_back(text);
    for (const FartherDestination& destination : FartherDestinations())
        texts.push_back(destination.Text);
    texts.push_back(OtherDistanceText);
    return texts;
}

int OtherDistanceEntry() {
    return static_cast<int>(AccelerationDestinationTexts().size()) - 1;
}

std::vector<std::string_view> AccelerationEngineTexts() {
    std::vector<std::string_view> texts;
    for (const RocketEngine& engine : RocketEngines())
        texts.push_back(engine.Text);
    texts.push_back(OtherEngineText);
    return texts;
}

int OtherEngineEntry() {
    return static_cast<int>(RocketEngines().size());
}

AccelerationView ShowAcceleration(const AccelerationState& state, const UserNumberFormat& format) {
    AccelerationView view;
    view.OtherDistance = state.Destination == OtherDistanceEntry();
    view.RoundTripOffered = state.Plan == FlightPlan::BrakeAtHalfway;
    view.RoundTrip = view.RoundTripOffered && state.RoundTrip;
    view.TopSpeedOn = state.StopsAtTopSpeed;
    view.ExhaustSpeedOn = state.Engine == OtherEngineEntry();

    const AccelerationLimits limits = LimitsIn(format);
    const Reading acceleration = Read(state.Acceleration,
                                      {NounOf(AccelerationField::Acceleration), "greater than 0 g",
                                       1.0_x, limits.Least, limits.Most},
                                      format);
    const Reading distance = DistanceOf(state, format);
    const Reading topSpeed = TopSpeedOf(state, format);
    const Reading exhaustSpeed = ExhaustSpeedOf(state, format);
    const Reading payload =
        Read(state.Payload,
             {NounOf(AccelerationField::Payload), "greater than 0 tonnes", 1.0_x, {}, {}}, format);
    // The crew's time is a question the user may leave unasked.
    const bool asked = !HoldsNothing(state.ShipYears);
    const Reading shipYears =
        asked ? Read(state.ShipYears,
                     {NounOf(AccelerationField::ShipYears), "greater than 0 years", 1.0_x, {}, {}},
                     format)
              : Reading{};

    if (state.TooLong)
        view.InputProblem = The(NounOf(*state.TooLong)) + " cannot be longer than " +
                            std::to_string(MostTypedCharacters) + " characters.";
    for (const Reading* reading :
         {&acceleration, &distance, &topSpeed, &exhaustSpeed, &payload, &shipYears}) {
        if (view.InputProblem.empty() && !reading->Problem.empty())
            view.InputProblem = reading->Problem;
    }

    // A top speed asked for but refused leaves no journey to fly.
    if (state.StopsAtTopSpeed && !topSpeed.Value)
        return view;
    const FlightProfile profile{state.Plan, view.RoundTrip, topSpeed.Value};
    view.FuelNote = FuelNoteOf(state, exhaustSpeed, format);
    if (acceleration.Value && distance.Value) {
        const AcceleratedJourney journey =
            AccelerateOver(*acceleration.Value, *distance.Value, profile);
        ShowJourney(journey, view, format);
        if (exhaustSpeed.Value)
            ShowFuel(journey, *exhaustSpeed.Value, payload.Value, view, format);
        ShowNewton(NewtonOver(*acceleration.Value, *distance.Value, profile), view, format);
        if (profile.TopSpeed && !journey.Coasted)
            view.TopSpeedNote = "The ship never reaches that speed: the journey is too short.";
    }
    if (shipYears.Value && distance.Value)
        ShowNeededAcceleration(*shipYears.Value, *distance.Value, profile, limits, view, format);
    if (shipYears.Value && acceleration.Value)
        view.ReachableDistance = DistanceText(
            ReachableLightYears(*acceleration.Value, *shipYears.Value, profile), format);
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
        {TopSpeedNote, &AccelerationView::TopSpeedNote},
        {FuelNote, &AccelerationView::FuelNote},
        {FuelMass, &AccelerationView::FuelMass},
        {NewtonTime, &AccelerationView::NewtonTime},
        {AgeDifference, &AccelerationView::AgeDifference},
        {ReachableDistance, &AccelerationView::ReachableDistance},
    };
    std::vector<AccelerationFigure> news;
    for (const auto& [figure, text] : texts)
        if (!(shown.*text).empty() && shown.*text != told.*text)
            news.push_back(figure);
    return news;
}

} // namespace farstride::present
