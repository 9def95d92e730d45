// The do-it-yourself window's messages, each written once.
#pragma once

#include <QChar>
#include <QLatin1StringView>
#include <QString>

namespace farstride::diy {

// The nouns of the number message, one per field.
inline constexpr QLatin1StringView RequiredSpeedNoun{"required speed"};
inline constexpr QLatin1StringView MultipleNoun{"multiple"};
inline constexpr QLatin1StringView PercentageNoun{"percentage"};
inline constexpr QLatin1StringView JourneyDistanceNoun{"journey distance"};

// A text that does not read as a number.
inline QString NumberMessage(QLatin1StringView noun) {
    return QLatin1StringView("Only enter numbers for the ") + noun + QLatin1Char('.');
}

// A number, but beyond what the calculation can hold.
inline QString TooLargeNumberMessage(QLatin1StringView noun) {
    return QLatin1StringView("The number entered for the ") + noun +
           QLatin1StringView(" is too large.");
}

// A percentage above the limit; the speed field writes the limit with the decimal separator in
// force, the science-fiction percentage always with a point.
inline QString BoundMessage(QChar separator) {
    return QLatin1StringView("You cannot enter an amount greater that 99") + separator +
           QLatin1StringView("99999%");
}

// More than five characters after a percentage's decimal separator.
inline constexpr QLatin1StringView SpeedDecimalsMessage{"Only enter one to five decimal places"};
inline constexpr QLatin1StringView PercentageDecimalsMessage{
    "Enter no more than five decimal places"};

// Calculate with typed numbers that give no journey.
inline constexpr QLatin1StringView NegativeJourneyMessage{
    "A journey cannot be calculated from negative numbers.\r"
    "Enter a speed and a distance greater than zero."};
inline constexpr QLatin1StringView TooLargeJourneyMessage{
    "The results of this journey are too large to be shown.\r"
    "Enter a shorter distance or a higher speed."};

} // namespace farstride::diy
