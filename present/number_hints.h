// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows tell a user whose number reads as none only for its decimal symbol.
#pragma once

#include "format/number_format.h"

#include <string>

namespace farstride::present {

// "Your decimal symbol is the point, as in 1.5." in the format given: the comma, or any other
// symbol, likewise.
std::string DecimalSymbolHint(const UserNumberFormat& format);

} // namespace farstride::present
