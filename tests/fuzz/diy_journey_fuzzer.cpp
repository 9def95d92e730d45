// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds typed speeds and distances to the do-it-yourself journey under the sanitizers: a journey is
// either refused for its inputs or shown with finite times that agree with the plain physics, and
// every number in its texts reads back as the figure it stands for.
//
// An input is one byte that chooses the kind of speed, the units and the number format, then the
// typed numbers separated by ';': speed and distance, percentage and distance, or multiple,
// percentage and distance.
#include "core/constants.h"
#include "core/diy_journey.h"
#include "core/extended.h"
#include "expect.h"
#include "format/diy_journey_text.h"
#include "format/parse_number.h"
#include "format/unit_words.h"
#include "format/utf8.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace farstride;

// The formats the window can read typed numbers in: a point or a comma for decimals.
const UserNumberFormat Formats[] = {
    UserNumberFormat::FromSymbols(".", ","),      UserNumberFormat::FromSymbols(",", "."),
    UserNumberFormat::FromSymbols(",", "\u202F"), UserNumberFormat::FromSymbols(".", "\u2019"),
    UserNumberFormat::FromSymbols(",", ""),       UserNumberFormat::FromSymbols(".", " "),
    UserNumberFormat::FromSymbols(".", "'"),
};

enum class Kind { CurrentTechnology, Theoretical, ScienceFiction };

struct Journey {
    Kind kind;
    JourneyUnit unit;
    DistanceUnit speedUnit;
    UserNumberFormat format;
    // As typed: speed, distance | percentage, distance | multiple, percentage, distance.
    std::vector<double> inputs;
};

std::size_t InputCount(Kind kind) {
    return kind == Kind::ScienceFiction ? 3 : 2;
}

// The typed numbers as the window keeps them: read as the user's format reads them, stored as
// doubles. Nothing when one is not a number, which the window would have refused.
std::optional<std::vector<double>> TypedNumbers(std::string_view text, std::size_t count,
                                                const UserNumberFormat& format) {
    std::vector<double> numbers;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t end = text.find(';');
        const auto read = ParseNumber(text.substr(0, end), format);
        if (!read || (end == std::string_view::npos && i + 1 < count))
            return std::nullopt;
        numbers.push_back(static_cast<double>(*read));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return numbers;
}

std::optional<Journey> JourneyFrom(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return std::nullopt;
    const std::uint8_t choice = data[0];
    Journey journey{static_cast<Kind>(choice % 3),
                    static_cast<JourneyUnit>(choice / 3 % 3),
                    static_cast<DistanceUnit>(choice / 9 % 2),
                    Formats[choice / 18 % std::size(Formats)],
                    {}};
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    auto numbers = TypedNumbers(text, InputCount(journey.kind), journey.format);
    if (!numbers)
        return std::nullopt;
    journey.inputs = std::move(*numbers);
    return journey;
}

// The speed as a fraction of light's.
Extended Fraction(const Journey& journey) {
    return journey.kind == Kind::ScienceFiction ? journey.inputs[1] / 100.0_x
                                                : journey.inputs[0] / 100.0_x;
}

// The wormhole's multiple; 1 where there is none.
Extended Multiple(const Journey& journey) {
    return journey.kind == Kind::ScienceFiction ? journey.inputs[0] : 1.0_x;
}

Extended Distance(const Journey& journey) {
    return journey.inputs.back();
}

Extended LightYearsOf(Extended distance, JourneyUnit unit) {
    switch (unit) {
    case JourneyUnit::Kilometers:
        break;
    case JourneyUnit::Miles:
        return distance / KmToMiles / KmPerLightYear;
    case JourneyUnit::LightYears:
        return distance;
    }
    return distance / KmPerLightYear;
}

// The journey's time from distance ÷ speed, independent of how the engine orders its steps.
Extended ExpectedYears(const Journey& journey) {
    if (journey.kind == Kind::CurrentTechnology)
        return Distance(journey) / (journey.inputs[0] * HoursPerYear);
    return LightYearsOf(Distance(journey), journey.unit) / Fraction(journey) / Multiple(journey);
}

bool Normal(Extended value) {
    return value >= DBL_MIN && value <= DBL_MAX;
}

// The engine keeps the distance in kilometres and the time factor as doubles; where either leaves
// the range of normal doubles, its time may rightly differ from the plain physics or overflow.
bool StoredStepsAreNormal(const Journey& journey) {
    if (journey.kind == Kind::CurrentTechnology)
        return true;
    return Normal(LightYearsOf(Distance(journey), journey.unit) * KmPerLightYear) &&
           Normal(1.0_x / Fraction(journey) / Multiple(journey));
}

std::optional<NoJourney> ExpectedRefusal(const Journey& journey) {
    for (const double input : journey.inputs)
        if (input == 0.0)
            return NoJourney::ZeroInput;
    for (const double input : journey.inputs)
        if (input < 0.0)
            return NoJourney::NegativeInput;
    return std::nullopt;
}

FARSTRIDE_EXTENDED_CONSTEXPR Extended TwoToThe63 = 9223372036854775808.0_x;

// Too large only where a time reaches 2^63 years, a stored step overflows or the speed is beyond
// light's.
void CheckTooLarge(const Journey& journey) {
    const bool beyondLight = journey.kind != Kind::CurrentTechnology && Fraction(journey) > 1.0_x;
    Expect(beyondLight || !StoredStepsAreNormal(journey) ||
               ExpectedYears(journey) >= TwoToThe63 * (1.0_x - 1e-12_x),
           "a journey of writable times refused as too large");
}

// The figures of a shown journey, whatever its kind.
struct Shown {
    double years;
    double generations;
    std::optional<FastFigures> fast;
    std::optional<WormholeLength> wormhole;
};

std::variant<NoJourney, Shown> Compute(const Journey& journey) {
    const auto& in = journey.inputs;
    switch (journey.kind) {
    case Kind::CurrentTechnology: {
        const auto outcome = CurrentTechnologyJourney(in[0], in[1]);
        if (const auto* refusal = std::get_if<NoJourney>(&outcome))
            return *refusal;
        const auto& figures = std::get<CurrentTechnologyFigures>(outcome);
        return Shown{figures.Years, figures.Generations, std::nullopt, std::nullopt};
    }
    case Kind::Theoretical: {
        const auto outcome = TheoreticalJourney(in[0], in[1], journey.unit, journey.speedUnit);
        if (const auto* refusal = std::get_if<NoJourney>(&outcome))
            return *refusal;
        const auto& figures = std::get<FastFigures>(outcome);
        return Shown{figures.Years, figures.Generations, figures, std::nullopt};
    }
    case Kind::ScienceFiction:
        break;
    }
    const auto outcome =
        ScienceFictionJourney(in[0], in[1], in[2], journey.unit, journey.speedUnit);
    if (const auto* refusal = std::get_if<NoJourney>(&outcome))
        return *refusal;
    const auto& figures = std::get<ScienceFictionFigures>(outcome);
    return Shown{figures.Journey.Years, figures.Journey.Generations, figures.Journey,
                 figures.Wormhole};
}

DiyJourneyOutcome Write(const Journey& journey) {
    const auto& in = journey.inputs;
    switch (journey.kind) {
    case Kind::CurrentTechnology:
        return CurrentTechnologyJourneyText(in[0], in[1], journey.speedUnit, journey.format);
    case Kind::Theoretical:
        return TheoreticalJourneyText(in[0], in[1], journey.unit, journey.speedUnit,
                                      journey.format);
    case Kind::ScienceFiction:
        break;
    }
    return ScienceFictionJourneyText(in[0], in[1], in[2], journey.unit, journey.speedUnit,
                                     journey.format);
}

bool Near(Extended value, Extended expected, Extended relative) {
    return Abs(value - expected) <= Abs(expected) * relative;
}

// Generations are years ÷ 25, rounded once; below the normal doubles only absolutely near.
bool AreGenerationsOf(double generations, double years) {
    return Abs(generations * 25.0_x - years) <=
           std::max(Abs(years) * 1e-15_x, 25.0_x * DBL_TRUE_MIN);
}

bool Writable(double years) {
    return IsFinite(years) && years >= 0.0 && years < TwoToThe63;
}

void CheckFigures(const Journey& journey, const Shown& shown) {
    Expect(Writable(shown.years), "a shown time is not a finite time below 2^63 years");
    Expect(AreGenerationsOf(shown.generations, shown.years), "generations are not years / 25");
    const Extended expected = ExpectedYears(journey);
    if (StoredStepsAreNormal(journey) && Normal(expected))
        Expect(Near(shown.years, expected, 1e-12_x), "the time is not distance / speed");
    if (!shown.fast)
        return;
    const FastFigures& fast = *shown.fast;
    Expect(Writable(fast.PassengerYears), "a shown passenger time is not finite");
    Expect(fast.PassengerYears <= fast.Years, "the passengers age more than those at rest");
    Expect(AreGenerationsOf(fast.PassengerGenerations, fast.PassengerYears),
           "passenger generations are not years / 25");
    // Near light speed 1 - β² cancels, and the stored speed's rounding grows with it.
    const Extended fraction = Fraction(journey);
    if (fraction < 1.0_x && Normal(shown.years))
        Expect(Near(fast.PassengerYears, shown.years * std::sqrt(1.0_x - fraction * fraction),
                    1e-12_x + 1e-15_x / (1.0_x - fraction * fraction)),
               "the passenger time is not the time dilated");
}

// The text with the format's grouping characters taken out, as the user would have to type it.
std::string Ungrouped(std::string_view text, const UserNumberFormat& format) {
    std::string result(text);
    if (!format.ThousandsChar || *format.ThousandsChar == format.DecimalChar)
        return result;
    const std::string grouping = utf8::Encode(*format.ThousandsChar);
    for (auto at = result.find(grouping); at != std::string::npos; at = result.find(grouping, at))
        result.erase(at, grouping.size());
    return result;
}

// A number written with `decimals` decimals reads back as the value within that rounding; from
// 10^18 on it is written with 15 significant digits.
void ExpectReadsBack(std::string_view text, Extended value, int decimals,
                     const UserNumberFormat& format, const char* what) {
    const auto read = ParseNumber(Ungrouped(text, format), format);
    Expect(read.has_value(), what);
    const Extended error = Abs(*read - value);
    if (Abs(value) >= 1e18_x)
        Expect(error <= Abs(value) * 5.1e-15_x, what);
    else
        Expect(error <= 0.5_x * std::pow(10.0_x, -decimals) + Abs(value) * 1e-18_x, what);
}

// The pieces of the text between the literals, which stand in it in this order, the first at its
// start and the last at its end.
std::vector<std::string_view> Between(std::string_view text,
                                      std::initializer_list<std::string> literals) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (const std::string& literal : literals) {
        const std::size_t at = text.find(literal, from);
        Expect(at != std::string_view::npos, "a sentence lacks its words");
        pieces.push_back(text.substr(from, at - from));
        from = at + literal.size();
    }
    Expect(pieces.front().empty() && from == text.size(), "a sentence has more than its words");
    pieces.erase(pieces.begin());
    return pieces;
}

std::string Word(std::string_view word) {
    return " " + std::string(word);
}

void CheckSentence(const Journey& journey, const std::string& sentence) {
    const auto& in = journey.inputs;
    const auto& format = journey.format;
    switch (journey.kind) {
    case Kind::CurrentTechnology: {
        const auto numbers = Between(
            sentence, {"At ", Word(SpeedWord(journey.speedUnit)) + " a journey of ",
                       Word(DistanceWord(JourneyUnitOf(journey.speedUnit))) + " will take"});
        ExpectReadsBack(numbers[0], in[0], 0, format, "the typed speed");
        ExpectReadsBack(numbers[1], in[1], 0, format, "the typed distance");
        return;
    }
    case Kind::Theoretical: {
        const auto numbers = Between(sentence, {"At ", "% of the speed of light a journey of ",
                                                Word(DistanceWord(journey.unit)) + " will take"});
        ExpectReadsBack(numbers[0], in[0], 5, format, "the typed percentage");
        ExpectReadsBack(numbers[1], in[1], 5, format, "the typed distance");
        return;
    }
    case Kind::ScienceFiction:
        break;
    }
    const auto numbers = Between(sentence, {"At a speed equivalent to ", " x ",
                                            "% of the speed of light a journey of ",
                                            Word(DistanceWord(journey.unit)) + " will take"});
    ExpectReadsBack(numbers[0], in[0], 5, format, "the typed multiple");
    ExpectReadsBack(numbers[1], in[1], 5, format, "the typed percentage");
    ExpectReadsBack(numbers[2], in[2], 5, format, "the typed distance");
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool IsDuration(std::string_view text) {
    for (const std::string_view units : {"  Y:M:D", "  M:D:H", "  D:H:M", "  H:M:S"})
        if (EndsWith(text, units))
            return true;
    return false;
}

// A time is a duration or whole years; the caller says which.
void CheckTime(std::string_view text, double years, bool inWholeYears,
               const UserNumberFormat& format) {
    if (!inWholeYears) {
        Expect(IsDuration(text), "a time is not a duration");
        return;
    }
    constexpr std::string_view unit = " years";
    Expect(EndsWith(text, unit), "a time is not in whole years");
    text.remove_suffix(unit.size());
    ExpectReadsBack(text, years, 0, format, "a time in whole years");
}

void CheckGenerations(std::string_view text, double generations, const UserNumberFormat& format) {
    // A count that rounds to one or less reads "Just this one"; 1.5 rounds to 2.
    if (generations < 1.5) {
        Expect(text == "Just this one", "fewer than two generations counted");
        return;
    }
    ExpectReadsBack(text, generations, 0, format, "a generation count");
}

int DecimalsOf(LengthDecimals decimals) {
    switch (decimals) {
    case LengthDecimals::None:
        break;
    case LengthDecimals::One:
        return 1;
    case LengthDecimals::Two:
        return 2;
    case LengthDecimals::Four:
        return 4;
    }
    return 0;
}

void CheckFast(const Journey& journey, const FastFigures& fast, const DiyJourneyTexts& texts) {
    const FastJourneyTexts& passengers = *texts.Fast;
    const bool inWholeYears = Abs(static_cast<Extended>(fast.Years) - fast.PassengerYears) > 10.0_x;
    CheckTime(texts.JourneyTime, fast.Years, inWholeYears, journey.format);
    CheckTime(passengers.PassengerTime, fast.PassengerYears, inWholeYears, journey.format);
    CheckGenerations(passengers.PassengerGenerations, fast.PassengerGenerations, journey.format);

    const std::string unit = Word(SpeedWord(journey.speedUnit));
    Expect(EndsWith(passengers.Speed, unit), "the speed lacks its unit");
    const std::string_view speed(passengers.Speed.data(), passengers.Speed.size() - unit.size());
    ExpectReadsBack(speed, static_cast<Extended>(fast.RoundedSpeed), 0, journey.format,
                    "the speed");
    const Extended perHour = journey.speedUnit == DistanceUnit::Miles
                                 ? LightSpeedKmPerHour * KmToMiles
                                 : LightSpeedKmPerHour;
    Expect(Abs(fast.RoundedSpeed - Fraction(journey) * perHour) <=
               0.5_x + Fraction(journey) * perHour * 1e-15_x,
           "the speed is not the percentage of light's");
}

// The unit and decimals a wormhole of the typed length (a double) is written with.
WormholeLength ExpectedForm(const Journey& journey) {
    const auto length = static_cast<double>(Distance(journey) / Multiple(journey));
    if (journey.unit == JourneyUnit::LightYears) {
        if (length < 0.1)
            return {0, JourneyUnitOf(journey.speedUnit), LengthDecimals::None};
        return {0, journey.unit, length < 10 ? LengthDecimals::Two : LengthDecimals::None};
    }
    if (std::max(length, 0.0001) < 1)
        return {0, journey.unit, LengthDecimals::Four};
    return {0, journey.unit, length < 10 ? LengthDecimals::One : LengthDecimals::None};
}

void CheckWormhole(const Journey& journey, const WormholeLength& wormhole,
                   const std::string& text) {
    const WormholeLength form = ExpectedForm(journey);
    Expect(wormhole.Unit == form.Unit && wormhole.Decimals == form.Decimals,
           "the wormhole is written in another unit or with other decimals");
    const std::string word = Word(DistanceWord(wormhole.Unit));
    Expect(EndsWith(text, word), "the wormhole length lacks its unit");
    ExpectReadsBack(std::string_view(text).substr(0, text.size() - word.size()), wormhole.Length,
                    DecimalsOf(wormhole.Decimals), journey.format, "the wormhole length");
    // The length is kept as a double in the typed unit before any conversion.
    const Extended typedLength = Distance(journey) / Multiple(journey);
    if (!Normal(typedLength))
        return;
    Extended expected = typedLength;
    if (wormhole.Unit != journey.unit)
        expected *=
            wormhole.Unit == JourneyUnit::Miles ? KmPerLightYear * KmToMiles : KmPerLightYear;
    else if (journey.unit != JourneyUnit::LightYears)
        expected = std::max(expected, 0.0001_x);
    Expect(Near(wormhole.Length, expected, 1e-12_x), "the wormhole is not distance / multiple");
}

std::vector<std::string> Every(const DiyJourneyTexts& texts) {
    std::vector<std::string> every{texts.Sentence, texts.JourneyTime, texts.JourneyGenerations};
    if (texts.Fast)
        every.insert(every.end(), {texts.Fast->PassengerTime, texts.Fast->PassengerGenerations,
                                   texts.Fast->Speed});
    if (texts.WormholeLength)
        every.push_back(*texts.WormholeLength);
    return every;
}

void CheckTexts(const Journey& journey, const Shown& shown, const DiyJourneyTexts& texts) {
    for (const std::string& text : Every(texts))
        Expect(text.find("NaN") == std::string::npos && text.find("\u221E") == std::string::npos,
               "a text shows a figure that is not finite");
    CheckSentence(journey, texts.Sentence);
    CheckGenerations(texts.JourneyGenerations, shown.generations, journey.format);
    Expect(texts.Fast.has_value() == shown.fast.has_value(), "passenger texts of the wrong kind");
    Expect(texts.WormholeLength.has_value() == shown.wormhole.has_value(),
           "a wormhole of the wrong kind");
    if (shown.fast)
        CheckFast(journey, *shown.fast, texts);
    else
        CheckTime(texts.JourneyTime, shown.years, shown.years >= 10.0, journey.format);
    if (shown.wormhole)
        CheckWormhole(journey, *shown.wormhole, *texts.WormholeLength);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto journey = JourneyFrom(data, size);
    if (!journey)
        return 0;
    const auto figures = Compute(*journey);
    const DiyJourneyOutcome texts = Write(*journey);
    Expect(figures.index() == texts.index(), "the texts and the figures disagree on refusing");

    if (const auto* refusal = std::get_if<NoJourney>(&figures)) {
        Expect(std::get<NoJourney>(texts) == *refusal, "the texts refuse for another reason");
        const auto expected = ExpectedRefusal(*journey);
        Expect(expected ? *refusal == *expected : *refusal == NoJourney::TooLarge,
               "a refusal for the wrong reason");
        if (*refusal == NoJourney::TooLarge)
            CheckTooLarge(*journey);
        return 0;
    }
    Expect(!ExpectedRefusal(*journey), "a journey shown for a zero or negative input");
    const auto& shown = std::get<Shown>(figures);
    CheckFigures(*journey, shown);
    CheckTexts(*journey, shown, std::get<DiyJourneyTexts>(texts));
    return 0;
}
