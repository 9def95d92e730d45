// SPDX-License-Identifier: GPL-3.0-or-later
// How long the windows' models take to recompute what one user action changes, without any
// widget: the part of each action that depends on the engine's number type. Every choice of each
// kind is timed, and the slowest is held against half a millisecond, which leaves the frame to
// the drawing.
//
// Usage: farstride_recompute_timing   (exits 3 when an action misses its budget, unless
//        FARSTRIDE_RECOMPUTE_NO_GOAL is set: under emulation the times are for reference only)
#include "present/acceleration_model.h"
#include "present/diy_window_model.h"
#include "present/main_window_model.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace farstride {
namespace {

using namespace present;
using Clock = std::chrono::steady_clock;

constexpr double BudgetMicroseconds = 500;
constexpr int Repeats = 31;

// The median time of one call, in microseconds.
double MedianMicroseconds(const std::function<void()>& action) {
    std::vector<double> times;
    for (int i = 0; i < Repeats; ++i) {
        const auto start = Clock::now();
        action();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + Repeats / 2, times.end());
    return times[Repeats / 2];
}

struct Action {
    const char* Name;
    // Every variant of the action, each one call.
    std::vector<std::function<void()>> Variants;
};

MainWindowState MainState(TransportClass travel, int transport, DestinationKind kind,
                          int destination) {
    MainWindowState state;
    state.Unit = DistanceUnit::Kilometers;
    return ChooseDestination(ChooseTravel(state, travel, transport), kind, destination);
}

Action ChoosingTransport() {
    Action action{"main window: a way of travelling chosen", {}};
    for (const TransportClass travel : AllTransportClasses)
        for (int entry = 0; entry < static_cast<int>(TransportListTexts(travel).size()); ++entry)
            action.Variants.push_back([=] {
                Update(MainState(travel, entry, DestinationKind::OuterSpace, 0),
                       CurrentNumberFormat());
            });
    return action;
}

Action ChoosingUnit() {
    Action action{"main window: kilometres or miles, figures or words", {}};
    for (const bool inWords : {false, true})
        action.Variants.push_back([=] {
            MainWindowState state =
                MainState(TransportClass::ScienceFiction, 0, DestinationKind::OuterSpace, 0);
            state.InWords = inWords;
            Update(state, CurrentNumberFormat());
        });
    return action;
}

Action ChoosingDestination() {
    Action action{"main window: a destination chosen", {}};
    for (const DestinationKind kind : AllDestinationKinds)
        for (int entry = 0; entry < static_cast<int>(DestinationListTexts(kind).size()); ++entry)
            action.Variants.push_back([=] {
                Update(MainState(TransportClass::Theoretical, 1, kind, entry),
                       CurrentNumberFormat());
            });
    return action;
}

Action DiyKeystroke() {
    Action action{"do it yourself: a key typed in a field", {}};
    for (const DiyField field : {DiyField::Speed, DiyField::Percentage, DiyField::Distance})
        action.Variants.push_back([=] { CheckField(field, "99.99999", false); });
    return action;
}

Action DiyCalculation() {
    Action action{"do it yourself: Calculate", {}};
    const DiyFieldTexts fields{"1000", "99.99999", "1000000", "99.99999", "2537000"};
    for (const TransportClass kind : AllTransportClasses)
        action.Variants.push_back([=] {
            DiyWindowState state;
            state.Kind = kind;
            state.JourneyDistanceUnit = JourneyUnit::LightYears;
            Calculate(state, fields);
        });
    return action;
}

Action AccelerationKeystroke(bool backwards) {
    Action action{backwards ? "constant acceleration: solved backwards from the crew's time"
                            : "constant acceleration: a key typed",
                  {}};
    const int destinations = static_cast<int>(AccelerationDestinationTexts().size()) - 1;
    for (int destination = 0; destination < destinations; ++destination)
        for (const FlightPlan plan : {FlightPlan::BrakeAtHalfway, FlightPlan::AccelerateAllTheWay})
            for (const bool roundTrip : {false, true})
                action.Variants.push_back([=] {
                    AccelerationState state;
                    state.Destination = destination;
                    state.Plan = plan;
                    state.RoundTrip = roundTrip;
                    if (backwards)
                        state.ShipYears = "20";
                    ShowAcceleration(state);
                });
    return action;
}

} // namespace
} // namespace farstride

int main() {
    using namespace farstride;
    const Action actions[] = {ChoosingTransport(),        ChoosingUnit(),
                              ChoosingDestination(),      DiyKeystroke(),
                              DiyCalculation(),           AccelerationKeystroke(false),
                              AccelerationKeystroke(true)};
    bool met = true;
    std::printf("%-62s %12s\n", "action (slowest of its variants, median)", "µs");
    for (const Action& action : actions) {
        double slowest = 0;
        for (const auto& variant : action.Variants)
            slowest = std::max(slowest, MedianMicroseconds(variant));
        met = met && slowest <= BudgetMicroseconds;
        std::printf("%-62s %12.1f\n", action.Name, slowest);
    }
    if (std::getenv("FARSTRIDE_RECOMPUTE_NO_GOAL")) {
        std::printf("no budget: times for reference\n");
        return 0;
    }
    std::printf("budget: %.0f µs each: %s\n", BudgetMicroseconds, met ? "met" : "MISSED");
    return met ? 0 : 3;
}
