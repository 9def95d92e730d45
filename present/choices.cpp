// SPDX-License-Identifier: GPL-3.0-or-later
// The radio groups' items as the engine's choices.
#include "choices.h"

#include <cstddef>

namespace farstride::present {
namespace {

template <typename Choice, std::size_t N>
std::optional<Choice> ItemOf(const Choice (&choices)[N], int item) {
    if (item < 0 || static_cast<std::size_t>(item) >= N)
        return std::nullopt;
    return choices[static_cast<std::size_t>(item)];
}

constexpr DistanceUnit AllDistanceUnits[] = {DistanceUnit::Kilometers, DistanceUnit::Miles};
constexpr JourneyUnit AllJourneyUnits[] = {JourneyUnit::Kilometers, JourneyUnit::Miles,
                                           JourneyUnit::LightYears};
constexpr FlightPlan AllFlightPlans[] = {FlightPlan::BrakeAtHalfway,
                                         FlightPlan::AccelerateAllTheWay};
constexpr SpaceUnit AllSpaceUnits[] = {SpaceUnit::Kilometers, SpaceUnit::Miles,
                                       SpaceUnit::LightYears, SpaceUnit::AstronomicalUnits,
                                       SpaceUnit::Parsecs};

} // namespace

std::optional<DistanceUnit> DistanceUnitAt(int item) {
    return ItemOf(AllDistanceUnits, item);
}

std::optional<TransportClass> TransportClassAt(int item) {
    return ItemOf(AllTransportClasses, item);
}

std::optional<DestinationKind> DestinationKindAt(int item) {
    return ItemOf(AllDestinationKinds, item);
}

std::optional<JourneyUnit> JourneyUnitAt(int item) {
    return ItemOf(AllJourneyUnits, item);
}

std::optional<FlightPlan> FlightPlanAt(int item) {
    return ItemOf(AllFlightPlans, item);
}

std::optional<SpaceUnit> SpaceUnitAt(int item) {
    return ItemOf(AllSpaceUnits, item);
}

} // namespace farstride::present
