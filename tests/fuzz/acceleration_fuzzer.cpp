// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds typed accelerations, distances and crew's times to the constant-acceleration window's
// model under the sanitizers: no text reads as not-a-number or infinite, the crew's time is never
// longer than Earth's, and the acceleration that the window answers backwards, fed forwards, gives
// the crew's time asked for.
//
// An input is two bytes that choose the destination, the unit, the plan, the round trip and the
// number format, then the typed acceleration, distance and crew's time separated by 0xFF bytes.
#include "core/constant_acceleration.h"
#include "core/extended.h"
#include "expect.h"
#include "format/parse_number.h"
#include "present/acceleration_model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace farstride;

const UserNumberFormat Formats[] = {UserNumberFormat::FromSymbols(".", ","),
                                    UserNumberFormat::FromSymbols(",", ".")};

// The next typed text, up to a 0xFF byte or the end.
std::string NextText(std::string_view& rest) {
    const std::size_t end = rest.find('\xFF');
    std::string text(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return text;
}

bool Writable(const std::string& text) {
    for (const std::string_view word : {"nan", "NaN", "inf", "\u221E"})
        if (text.find(word) != std::string::npos)
            return false;
    return true;
}

// A typed number the window accepts as one greater than zero.
std::optional<Extended> Positive(const std::string& text, const UserNumberFormat& format) {
    const auto value = ParseNumber(text, format);
    if (!value || !(static_cast<double>(*value) > 0))
        return std::nullopt;
    return value;
}

// The physics behind a journey the window showed, where its distance was typed in light years;
// the round trip as the window flew it.
void CheckPhysics(const present::AccelerationState& state, bool roundTrip,
                  const UserNumberFormat& format) {
    const auto g = Positive(state.Acceleration, format);
    const auto distance = Positive(state.Distance, format);
    if (!g || !distance)
        return;
    const FlightProfile profile{state.Plan, roundTrip, {}};
    const AcceleratedJourney journey = AccelerateOver(*g, *distance, profile);
    Expect(journey.ShipYears <= journey.EarthYears, "the crew's time is longer than Earth's");
    const auto shipYears = Positive(state.ShipYears, format);
    if (!shipYears)
        return;
    // Within the window's limit, or beyond it, as the window answers.
    auto needed = AccelerationForShipYears(*shipYears, *distance, profile);
    if (!needed)
        needed = AccelerationForShipYears(*shipYears, *distance, profile, AnyJourneysAccelerationG);
    Expect(needed.has_value(), "no acceleration answers the crew's time");
    const Extended met = AccelerateOver(*needed, *distance, profile).ShipYears;
    Expect(Abs(met - *shipYears) <= 1e-9_x * *shipYears,
           "the backward answer, fed forwards, misses the crew's time");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    present::AccelerationState state;
    const int destinations = static_cast<int>(present::AccelerationDestinationTexts().size());
    state.Destination = data[0] % destinations;
    state.DistanceUnit = static_cast<SpaceUnit>(data[1] % 5);
    state.Plan = static_cast<FlightPlan>(data[1] / 3 % 2);
    state.RoundTrip = data[1] / 6 % 2 != 0;
    const UserNumberFormat& format = Formats[data[1] / 12 % 2];
    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    state.Acceleration = NextText(rest);
    state.Distance = NextText(rest);
    state.ShipYears = NextText(rest);

    const present::AccelerationView view = present::ShowAcceleration(state, format);
    for (const std::string* text : std::array{
             &view.InputProblem, &view.EarthTime, &view.ShipTime, &view.PeakSpeed, &view.PeakFactor,
             &view.EarthGenerations, &view.ShipGenerations, &view.Fuel, &view.NeededAcceleration})
        Expect(Writable(*text), "a text reads as not a number or infinite");
    if (view.InputProblem.empty() && view.OtherDistance &&
        state.DistanceUnit == SpaceUnit::LightYears)
        CheckPhysics(state, view.RoundTrip, format);
    return 0;
}
