// SPDX-License-Identifier: GPL-3.0-or-later
// The ways of travelling in their three classes, and the time each needs for one light year.
#pragma once

#include "extended.h"
#include "light_year.h"
#include "picture_id.h"
#include "travel_state.h"

#include <optional>
#include <string_view>
#include <vector>

namespace farstride {

// In the order of the class radio group's items.
enum class TransportClass { CurrentTechnology, Theoretical, ScienceFiction };

inline constexpr TransportClass AllTransportClasses[] = {
    TransportClass::CurrentTechnology, TransportClass::Theoretical, TransportClass::ScienceFiction};

// The radio item text of a class.
std::string_view TransportClassText(TransportClass transportClass);

// The drop-down list items of a class, in order; an entry's index is its position here.
std::vector<std::string_view> TransportListTexts(TransportClass transportClass);

struct TransportFigures {
    double Years = 0.0;
    // Passenger years; none for current technology, whose speeds make dilation meaningless.
    std::optional<double> YearsDilated;
    PictureId Picture = PictureId::Car;
};

// Years per light year of an entry; nothing for an index outside its class's list.
std::optional<TransportFigures> TransportTimes(TransportClass transportClass, int index);

// The figures for one light year as the destination panel scales them: the years, and the same
// in 25-year generations, unrounded. The passenger fields are zero when there is no passenger time.
TravelState TravelStateOf(const TransportFigures& figures);

// The craft's speed as the light-year panel states it: "... so 1% is" and the speed in km/h or
// mph. Nothing for current technology or an index outside the list.
struct CraftSpeed {
    std::string_view Prefix;
    Extended Speed = 0.0_x;
};
std::optional<CraftSpeed> TransportSpeed(TransportClass transportClass, int index,
                                         DistanceUnit unit);

} // namespace farstride
