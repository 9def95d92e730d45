// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a number that the user typed, in the user's number format.
#pragma once

#include "core/extended.h"
#include "number_format.h"

#include <optional>
#include <string_view>

namespace farstride {

// The value of a typed decimal number, rounded to extended precision, or nothing when the text is
// not one. Grouping characters are refused, surrounding spaces and control characters ignored.
// Words for infinity or not-a-number and values beyond the range of a double are refused too, so
// that every number read can be stored and computed with.
std::optional<Extended> ParseNumber(std::string_view text,
                                    const UserNumberFormat& format = CurrentNumberFormat());

// Whether a text that ParseNumber refuses is a number all the same, only one beyond the range of
// a double, so that the user can be told it is too large rather than no number.
bool IsNumberBeyondDouble(std::string_view text,
                          const UserNumberFormat& format = CurrentNumberFormat());

} // namespace farstride
