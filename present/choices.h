// SPDX-License-Identifier: GPL-3.0-or-later
// The radio groups' items as the engine's choices, in the order of its enumerations.
#pragma once

#include "core/constant_acceleration.h"
#include "core/destinations.h"
#include "core/diy_journey.h"
#include "core/journey_catalogues.h"
#include "core/light_year.h"
#include "core/transport.h"

#include <optional>

namespace farstride::present {

// Nothing for an item outside the group, such as −1 for none.
std::optional<DistanceUnit> DistanceUnitAt(int item);
std::optional<TransportClass> TransportClassAt(int item);
std::optional<DestinationKind> DestinationKindAt(int item);
std::optional<JourneyUnit> JourneyUnitAt(int item);
std::optional<FlightPlan> FlightPlanAt(int item);
std::optional<SpaceUnit> SpaceUnitAt(int item);

} // namespace farstride::present
