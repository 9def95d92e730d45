// SPDX-License-Identifier: GPL-3.0-or-later
// The destinations in their two lists, and the journey figures for each.
#pragma once

#include "extended.h"
#include "picture_id.h"
#include "travel_state.h"

#include <optional>
#include <string_view>
#include <vector>

namespace farstride {

// In the order of the destination radio group's items.
enum class DestinationKind { SolarSystem, OuterSpace };

inline constexpr DestinationKind AllDestinationKinds[] = {DestinationKind::SolarSystem,
                                                          DestinationKind::OuterSpace};

// The radio item text of a list.
std::string_view DestinationKindText(DestinationKind kind);

// The drop-down list items of a list, in order; an entry's index is its position here.
std::vector<std::string_view> DestinationListTexts(DestinationKind kind);

struct Journey {
    TravelState Figures;
    PictureId Picture = PictureId::Moon;
};

// The per-light-year figures scaled by the entry's distance, all four fields whatever the class
// of travel; nothing for an index outside the list.
std::optional<Journey> JourneyTimes(const TravelState& state, DestinationKind kind, int index);

// The entry's distance in light years, in extended precision; nothing for an index outside the
// list.
std::optional<Extended> DestinationLightYears(DestinationKind kind, int index);

} // namespace farstride
