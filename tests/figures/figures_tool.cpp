// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every text the three windows' models give over a fixed, large table of states, one line
// each, under a point and a comma format. Every machine must write the same bytes as an x86 one:
// the digest of its output is checked in (figures.sha256).
//
// Usage: farstride_figures > figures.txt
#include "core/destinations.h"
#include "core/transport.h"
#include "present/acceleration_model.h"
#include "present/diy_window_model.h"
#include "present/main_window_model.h"

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace farstride {
namespace {

using present::TextUpdate;

// SplitMix64: the same sequence on every machine, where the standard library's distributions are
// free to differ.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed)
        : m_state(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
    bool OneIn(int chances) { return Below(chances) == 0; }

private:
    std::uint64_t m_state;
};

struct NamedFormat {
    std::string_view Name;
    UserNumberFormat Format;
};

const NamedFormat Formats[] = {{"point", UserNumberFormat::FromSymbols(".", ",")},
                               {"comma", UserNumberFormat::FromSymbols(",", ".")}};

// Texts a user may well type at a field's limits, beyond a double's range and into subnormals.
constexpr std::string_view Extremes[] = {
    "",         "0",        "-1",       "1",      "100",     "99.99999", "99.999999",
    "0.000001", "1e-6",     "1000000",  "1e6",    "1e15",    "1e300",    "1.7976931348623157e308",
    "1.8e308",  "2.2e-308", "4.9e-324", "1e-320", "1e-4951", "1e4932",   "1e5000",
    "abc",      "1..2",     " 7 ",      "1,000",  "0.0",     "-0",       "3.0000000000000000001"};

// A typed number: an extreme now and then, else up to 18 digits with a decimal point somewhere
// and, sometimes, an exponent reaching deep into the extended range.
std::string TypedNumber(Sequence& sequence, int typicalExponent) {
    if (sequence.OneIn(8))
        return std::string(Extremes[sequence.Below(std::size(Extremes))]);
    std::string digits;
    const int count = 1 + sequence.Below(18);
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + sequence.Below(10));
    const auto point = static_cast<std::size_t>(sequence.Below(count + 1));
    std::string text = digits.substr(0, point) + "." + digits.substr(point);
    if (point == digits.size())
        text.pop_back();
    if (text.front() == '.')
        text.insert(0, "0");
    const int spread = sequence.Below(10);
    if (spread == 0)
        text += "e" + std::to_string(sequence.Below(9900) - 4960);
    else if (spread < 3)
        text += "e" + std::to_string(sequence.Below(660) - 330);
    else if (spread < 6)
        text += "e" + std::to_string(typicalExponent + sequence.Below(7) - 3);
    return text;
}

// The same text as the comma format has it.
std::string InFormat(std::string text, const UserNumberFormat& format) {
    if (format.DecimalChar != U',')
        return text;
    for (char& c : text) {
        if (c == '.')
            c = ',';
        else if (c == ',')
            c = '.';
    }
    return text;
}

class Writer {
public:
    explicit Writer(std::string_view format)
        : m_line(format) {}
    Writer& operator<<(std::string_view text) {
        (m_line += '|') += text;
        return *this;
    }
    Writer& operator<<(const char* text) { return *this << std::string_view(text); }
    Writer& operator<<(const std::string& text) { return *this << std::string_view(text); }
    Writer& operator<<(const TextUpdate& text) { return *this << (text ? *text : "-"); }
    Writer& operator<<(bool flag) { return *this << (flag ? "yes" : "no"); }
    Writer& operator<<(int number) { return *this << std::string_view(std::to_string(number)); }
    ~Writer() { std::cout << m_line << '\n'; }

private:
    std::string m_line;
};

int EntryCount(TransportClass travel) {
    return static_cast<int>(TransportListTexts(travel).size());
}
int EntryCount(DestinationKind kind) {
    return static_cast<int>(DestinationListTexts(kind).size());
}

// Every choice of the main window, each entry from none to the last.
void MainWindow(const NamedFormat& named) {
    using namespace present;
    for (const DistanceUnit unit : {DistanceUnit::Kilometers, DistanceUnit::Miles})
        for (const bool inWords : {false, true})
            for (const TransportClass travel : AllTransportClasses)
                for (int transport = -1; transport < EntryCount(travel); ++transport)
                    for (const DestinationKind kind : AllDestinationKinds)
                        for (int destination = -1; destination < EntryCount(kind); ++destination) {
                            MainWindowState state;
                            state.Unit = unit;
                            state.InWords = inWords;
                            state = ChooseTravel(state, travel, transport);
                            state = ChooseDestination(state, kind, destination);
                            Writer line(named.Name);
                            line << "main" << static_cast<int>(unit) << inWords
                                 << static_cast<int>(travel) << transport << static_cast<int>(kind)
                                 << destination;
                            const MainWindowView view = Update(state, named.Format);
                            const LightYearView& year = view.LightYear;
                            // The line's text is written twice, as the light-year and the
                            // transport panel each wrote it.
                            line << year.Distance << year.SpeedOfLight << year.SpeedOfLightPerHour
                                 << year.CraftSpeed << year.CraftSpeed << year.CraftSpeedShown;
                            const TransportView& shown = view.Transport;
                            if (shown.Times)
                                line << shown.Times->Time << shown.Times->TimeDilated
                                     << shown.Times->SpokenTime << shown.Times->SpokenTimeDilated
                                     << shown.Times->Generations << shown.Times->GenerationsDilated
                                     << shown.Times->PassengerShown;
                            const JourneyView& journey = view.Journey;
                            if (journey.Times)
                                line << journey.Times->Time << journey.Times->TimeDilated
                                     << journey.Times->SpokenTime
                                     << journey.Times->SpokenTimeDilated
                                     << journey.Times->Generations
                                     << journey.Times->GenerationsDilated
                                     << journey.Times->PassengerShown;
                        }
}

constexpr present::DiyField DiyFields[] = {
    present::DiyField::Speed, present::DiyField::Percentage, present::DiyField::Multiple,
    present::DiyField::FictionPercentage, present::DiyField::Distance};

// Do-it-yourself journeys of every kind and unit, each field checked as typed, then calculated.
void DoItYourself(const NamedFormat& named, int count) {
    using namespace present;
    Sequence sequence(20261216);
    for (int i = 0; i < count; ++i) {
        DiyWindowState state;
        state.Kind = static_cast<TransportClass>(sequence.Below(3));
        state.CurrentTechnologyUnit = static_cast<DistanceUnit>(sequence.Below(2));
        state.JourneyDistanceUnit = static_cast<JourneyUnit>(sequence.Below(3));
        state.ReportedSpeedUnit = static_cast<DistanceUnit>(sequence.Below(2));
        const DiyFieldTexts fields{InFormat(TypedNumber(sequence, 4), named.Format),
                                   InFormat(TypedNumber(sequence, 1), named.Format),
                                   InFormat(TypedNumber(sequence, 3), named.Format),
                                   InFormat(TypedNumber(sequence, 1), named.Format),
                                   InFormat(TypedNumber(sequence, 9), named.Format)};
        const std::string* texts[] = {&fields.Speed, &fields.Percentage, &fields.Multiple,
                                      &fields.FictionPercentage, &fields.Distance};
        Writer line(named.Name);
        line << "diy" << static_cast<int>(state.Kind)
             << static_cast<int>(state.CurrentTechnologyUnit)
             << static_cast<int>(state.JourneyDistanceUnit)
             << static_cast<int>(state.ReportedSpeedUnit);
        for (std::size_t field = 0; field < std::size(DiyFields); ++field) {
            const FieldVerdict verdict =
                CheckField(DiyFields[field], *texts[field], false, named.Format);
            line << *texts[field] << verdict.ResultsStale << verdict.Refusal << verdict.Replacement;
        }
        const CalculationView view = Calculate(state, fields, named.Format);
        line << view.ResultsStale << view.Refusal;
        if (view.Journey) {
            line << view.Journey->Sentence << view.Journey->JourneyTime
                 << view.Journey->SpokenJourneyTime << view.Journey->JourneyGenerations
                 << view.Journey->WormholeLength;
            if (view.Journey->Fast)
                line << view.Journey->Fast->PassengerTime << view.Journey->Fast->SpokenPassengerTime
                     << view.Journey->Fast->PassengerGenerations << view.Journey->Fast->Speed;
        }
    }
}

// Constant-acceleration journeys to every destination and typed distances, under every plan, now
// and then with a top speed, with every engine and a payload, asked forwards and, now and then,
// backwards from the crew's time.
void Acceleration(const NamedFormat& named, int count) {
    using namespace present;
    Sequence sequence(20261217);
    const int destinations = static_cast<int>(AccelerationDestinationTexts().size());
    for (int i = 0; i < count; ++i) {
        AccelerationState state;
        state.Acceleration = InFormat(TypedNumber(sequence, 0), named.Format);
        state.Destination = sequence.Below(destinations);
        if (sequence.OneIn(2)) {
            state.Destination = OtherDistanceEntry();
            state.Distance = InFormat(TypedNumber(sequence, 3), named.Format);
            state.DistanceUnit = static_cast<SpaceUnit>(sequence.Below(5));
        }
        state.Plan = static_cast<FlightPlan>(sequence.Below(2));
        state.RoundTrip = sequence.OneIn(3);
        state.StopsAtTopSpeed = sequence.OneIn(3);
        if (state.StopsAtTopSpeed)
            state.TopSpeed = InFormat(TypedNumber(sequence, 1), named.Format);
        state.Engine = sequence.Below(OtherEngineEntry() + 1);
        if (state.Engine == OtherEngineEntry())
            state.ExhaustSpeed = InFormat(TypedNumber(sequence, 1), named.Format);
        if (sequence.OneIn(2))
            state.Payload = InFormat(TypedNumber(sequence, 2), named.Format);
        if (sequence.OneIn(4))
            state.ShipYears = InFormat(TypedNumber(sequence, 1), named.Format);
        const AccelerationView view = ShowAcceleration(state, named.Format);
        Writer line(named.Name);
        line << "acceleration" << state.Acceleration << state.Destination << state.Distance
             << static_cast<int>(state.DistanceUnit) << static_cast<int>(state.Plan)
             << state.RoundTrip << state.StopsAtTopSpeed << state.TopSpeed << state.Engine
             << state.ExhaustSpeed << state.Payload << state.ShipYears << view.OtherDistance
             << view.TopSpeedOn << view.ExhaustSpeedOn << view.InputProblem << view.EarthTime
             << view.ShipTime << view.SpokenEarthTime << view.SpokenShipTime << view.PeakSpeed
             << view.PeakFactor << view.EarthGenerations << view.ShipGenerations << view.Fuel
             << view.FuelNote << view.FuelMass << view.TopSpeedNote << view.NewtonTime
             << view.SpokenNewtonTime << view.AgeDifference << view.NeededAcceleration
             << view.UsableAcceleration << view.ReachableDistance;
    }
}

} // namespace
} // namespace farstride

int main() {
    std::ios::sync_with_stdio(false);
    for (const auto& format : farstride::Formats) {
        farstride::MainWindow(format);
        farstride::DoItYourself(format, 40000);
        farstride::Acceleration(format, 10000);
    }
    return std::cout.flush() ? 0 : 1;
}
