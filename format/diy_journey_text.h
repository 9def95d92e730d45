// SPDX-License-Identifier: GPL-3.0-or-later
// The result texts of the do-it-yourself window.
#pragma once

#include "core/diy_journey.h"
#include "number_format.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace farstride {

// What the two fast kinds add to a journey: the passengers' time and generations, and the
// reported speed, such as "539,626,424 kph".
struct FastJourneyTexts {
    std::string PassengerTime;
    // The passengers' time as a screen reader says it, each unit named.
    std::string SpokenPassengerTime;
    std::string PassengerGenerations;
    std::string Speed;
};

struct DiyJourneyTexts {
    // Restates the inputs: "At 1,000 kph a journey of 1,000,000,000 kilometers will take".
    std::string Sentence;
    std::string JourneyTime;
    // The journey time as a screen reader says it, each unit named.
    std::string SpokenJourneyTime;
    std::string JourneyGenerations;
    // Only for the fast kinds.
    std::optional<FastJourneyTexts> Fast;
    // Only for science fiction, such as "2,500 light years".
    std::optional<std::string> WormholeLength;
};

using DiyJourneyOutcome = std::variant<NoJourney, DiyJourneyTexts>;

// A speed per hour and a distance in kilometres or miles, both written as whole numbers; the
// time as a duration below ten years, else in whole years.
DiyJourneyOutcome
CurrentTechnologyJourneyText(double speedPerHour, double distance, DistanceUnit unit,
                             const UserNumberFormat& format = CurrentNumberFormat());

// The ordinary and passenger times as a pair that differ by ten years at most as durations,
// else both in whole years.
DiyJourneyOutcome TheoreticalJourneyText(double percentage, double distance, JourneyUnit unit,
                                         DistanceUnit speedUnit,
                                         const UserNumberFormat& format = CurrentNumberFormat());

DiyJourneyOutcome ScienceFictionJourneyText(double multiple, double percentage, double distance,
                                            JourneyUnit unit, DistanceUnit speedUnit,
                                            const UserNumberFormat& format = CurrentNumberFormat());

} // namespace farstride
