// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a number that the user typed, in the user's number format.
#pragma once

#include "core/extended.h"
#include "number_format.h"

#include <optional>
#include <string_view>

namespace farstride {

// The value of a typed decimal number, rounded to extended precision, or nothing when the text is
// not one. Grouping characters are refused, blanks around the number ignored.
// Words for infinity or not-a-number and values beyond the range of a double are refused too, so
// that every number read can be stored and computed with.
std::optional<Extended> ParseNumber(std::string_view text,
                                    const UserNumberFormat& format = CurrentNumberFormat());

// Whether a text that ParseNumber refuses is a number all the same, only one beyond the range of
// a double, so that the user can be told it is too large rather than no number.
bool IsNumberBeyondDouble(std::string_view text,
                          const UserNumberFormat& format = CurrentNumberFormat());

// Whether a text that ParseNumber refuses would be a number with its one point or comma read as
// the format's decimal symbol: "1,5" where the point is that symbol, "1.5" where the comma is.
bool ReadsWithOtherDecimalSymbol(std::string_view text,
                                 const UserNumberFormat& format = CurrentNumberFormat());

} // namespace farstride
