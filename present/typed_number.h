// SPDX-License-Identifier: GPL-3.0-or-later
// A number typed into a field with limits, read in the user's format, or the sentence that says
// why it is refused.
#pragma once

#include "core/extended.h"
#include "format/number_format.h"

#include <optional>
#include <string>
#include <string_view>

namespace farstride::present {

// A limit of a typed number, and how a refusal writes it ("1,000,000 g"); no text, no limit.
struct Limit {
    Extended Value = 0;
    std::string Text;
};

// How a typed number is checked, once `Scale` has converted it to the unit its limits are in.
struct TypedField {
    // What the field holds, as a refusal names it: "acceleration", "crew's time".
    std::string_view Noun;
    std::string_view AboveZero; // "greater than 0 g"
    Extended Scale = 1;
    Limit Least;
    Limit Most;
    // The most itself is refused too: "below 100% of light's speed".
    bool BelowMost = false;
};

// A typed number, or why it is refused.
struct Reading {
    std::optional<Extended> Value;
    std::string Problem;
};

// "The acceleration".
std::string The(std::string_view noun);

// Blanks alone.
bool HoldsNothing(std::string_view typed);

Reading Read(std::string_view typed, const TypedField& field, const UserNumberFormat& format);

} // namespace farstride::present
