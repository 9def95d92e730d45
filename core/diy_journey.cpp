// SPDX-License-Identifier: GPL-3.0-or-later
// The do-it-yourself journey. Each figure is computed in extended precision and rounded to
// double once, where it is stored; thresholds compare the stored doubles.
#include "diy_journey.h"

#include "constants.h"
#include "dilation.h"
#include "generations.h"
#include "rounding.h"

#include <cmath>
#include <optional>

namespace farstride {
namespace {

// Whether a time in years can be written as a duration and counted in generations.
bool Writable(double years) {
    return std::isfinite(years) && years < Int64Limit;
}

double KilometersOf(double distance, JourneyUnit unit) {
    switch (unit) {
    case JourneyUnit::Kilometers:
        break;
    case JourneyUnit::Miles:
        return static_cast<double>(distance / KmToMiles);
    case JourneyUnit::LightYears:
        return static_cast<double>(distance * KmPerLightYear);
    }
    return distance;
}

// The figures of a ship at `percentage` of light speed whose journey takes `timeFactor` times
// as long as light's.
JourneyOutcome<FastFigures> FastJourney(double percentage, double kilometers, double timeFactor,
                                        DistanceUnit speedUnit) {
    FastFigures figures;
    figures.Years =
        static_cast<double>(static_cast<Extended>(kilometers) * timeFactor / KmPerLightYear);
    const auto speedKmPerHour =
        static_cast<double>(percentage / 100.0_x * LightSpeedKmPerSecond * SecondsPerHour);
    figures.PassengerYears =
        static_cast<double>(static_cast<Extended>(DilationFactor(speedKmPerHour)) * figures.Years);
    figures.Generations = GenerationsIn(figures.Years);
    figures.PassengerGenerations = GenerationsIn(figures.PassengerYears);

    auto speed = static_cast<double>(percentage * LightSpeedKmPerHour / 100.0_x);
    if (speedUnit == DistanceUnit::Miles)
        speed = static_cast<double>(speed * KmToMiles);
    const std::optional<std::int64_t> rounded = RoundHalfEvenToInt64(speed);

    if (!Writable(figures.Years) || !Writable(figures.PassengerYears) || !rounded)
        return NoJourney::TooLarge;
    figures.RoundedSpeed = *rounded;
    return figures;
}

// Where a wormhole's length changes how it is written: in light years, below a tenth it reads
// better in kilometres or miles, below ten with two decimals; in kilometres or miles, below one
// with four decimals and never less than their smallest, below ten with one decimal.
FARSTRIDE_EXTENDED_CONSTEXPR Extended LightYearsWrittenInSmallerUnits = 0.1_x;
FARSTRIDE_EXTENDED_CONSTEXPR Extended FewDecimalsBelow = 10.0_x;
FARSTRIDE_EXTENDED_CONSTEXPR Extended FourDecimalsBelow = 1.0_x;
FARSTRIDE_EXTENDED_CONSTEXPR Extended ShortestWrittenLength = 0.0001_x;

// The wormhole shortens the distance as typed by the multiple.
WormholeLength WormholeOf(double distance, double multiple, JourneyUnit unit,
                          DistanceUnit speedUnit) {
    auto length = static_cast<double>(static_cast<Extended>(distance) / multiple);
    if (unit == JourneyUnit::LightYears) {
        if (length < LightYearsWrittenInSmallerUnits) {
            length = static_cast<double>(length * KmPerLightYear);
            if (speedUnit == DistanceUnit::Miles)
                return {static_cast<double>(length * KmToMiles), JourneyUnit::Miles,
                        LengthDecimals::None};
            return {length, JourneyUnit::Kilometers, LengthDecimals::None};
        }
        return {length, unit,
                length < FewDecimalsBelow ? LengthDecimals::Two : LengthDecimals::None};
    }
    if (length < ShortestWrittenLength)
        length = static_cast<double>(ShortestWrittenLength);
    if (length < FourDecimalsBelow)
        return {length, unit, LengthDecimals::Four};
    return {length, unit, length < FewDecimalsBelow ? LengthDecimals::One : LengthDecimals::None};
}

} // namespace

JourneyOutcome<CurrentTechnologyFigures> CurrentTechnologyJourney(double speedPerHour,
                                                                  double distance) {
    if (speedPerHour == 0.0 || distance == 0.0)
        return NoJourney::ZeroInput;
    if (speedPerHour < 0.0 || distance < 0.0)
        return NoJourney::NegativeInput;
    const auto years = static_cast<double>(distance / (speedPerHour * HoursPerYear));
    if (!Writable(years))
        return NoJourney::TooLarge;
    return CurrentTechnologyFigures{years, GenerationsIn(years)};
}

JourneyOutcome<FastFigures> TheoreticalJourney(double percentage, double distance, JourneyUnit unit,
                                               DistanceUnit speedUnit) {
    if (percentage == 0.0 || distance == 0.0)
        return NoJourney::ZeroInput;
    if (percentage < 0.0 || distance < 0.0)
        return NoJourney::NegativeInput;
    const auto timeFactor =
        static_cast<double>(LightSpeedKmPerHour / (percentage * LightSpeedKmPerHour / 100.0_x));
    return FastJourney(percentage, KilometersOf(distance, unit), timeFactor, speedUnit);
}

JourneyOutcome<ScienceFictionFigures> ScienceFictionJourney(double multiple, double percentage,
                                                            double distance, JourneyUnit unit,
                                                            DistanceUnit speedUnit) {
    if (multiple == 0.0 || percentage == 0.0 || distance == 0.0)
        return NoJourney::ZeroInput;
    if (multiple < 0.0 || percentage < 0.0 || distance < 0.0)
        return NoJourney::NegativeInput;
    const auto timeFactor = static_cast<double>(
        LightSpeedKmPerHour / (percentage * LightSpeedKmPerHour / 100.0_x) / multiple);
    const auto journey =
        FastJourney(percentage, KilometersOf(distance, unit), timeFactor, speedUnit);
    if (const auto* refusal = std::get_if<NoJourney>(&journey))
        return *refusal;
    // The wormhole is no longer than the way light travels in the journey's time, so it is
    // finite whenever that time is writable.
    return ScienceFictionFigures{std::get<FastFigures>(journey),
                                 WormholeOf(distance, multiple, unit, speedUnit)};
}

} // namespace farstride
