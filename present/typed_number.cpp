// SPDX-License-Identifier: GPL-3.0-or-later
// Typed numbers and their refusals.
#include "typed_number.h"

#include "format/blank.h"
#include "format/parse_number.h"
#include "number_hints.h"

namespace farstride::present {
namespace {

bool IsNegative(std::string_view typed) {
    return TrimBlanks(typed).starts_with('-');
}

std::string NotANumber(const std::string& the, std::string_view typed,
                       const UserNumberFormat& format) {
    if (ReadsWithOtherDecimalSymbol(typed, format))
        return the + " is not a number. " + DecimalSymbolHint(format);
    return the + " is not a number.";
}

} // namespace

std::string The(std::string_view noun) {
    return "The " + std::string(noun);
}

bool HoldsNothing(std::string_view typed) {
    return TrimBlanks(typed).empty();
}

Reading Read(std::string_view typed, const TypedField& field, const UserNumberFormat& format) {
    const std::string the = The(field.Noun);
    const std::string aboveZero = the + " must be " + std::string(field.AboveZero) + ".";
    const std::string atMost =
        the + (field.BelowMost ? " must be below " : " must be at most ") + field.Most.Text + ".";
    const std::optional<Extended> number = ParseNumber(typed, format);
    if (!number) {
        if (HoldsNothing(typed))
            return {std::nullopt, "Type the " + std::string(field.Noun) + "."};
        if (IsNumberBeyondDouble(typed, format)) {
            if (IsNegative(typed))
                return {std::nullopt, aboveZero};
            if (!field.Most.Text.empty())
                return {std::nullopt, atMost};
            return {std::nullopt, the + " is too large."};
        }
        return {std::nullopt, NotANumber(the, typed, format)};
    }
    // Zero as the figures are stored: a number too small for a double counts as none, as in the
    // do-it-yourself window.
    if (!(static_cast<double>(*number) > 0))
        return {std::nullopt, aboveZero};
    const Extended value = *number * field.Scale;
    if (!field.Least.Text.empty() && value < field.Least.Value)
        return {std::nullopt, the + " must be at least " + field.Least.Text + "."};
    if (!field.Most.Text.empty() &&
        (value > field.Most.Value || (field.BelowMost && value == field.Most.Value)))
        return {std::nullopt, atMost};
    return {value, {}};
}

} // namespace farstride::present
