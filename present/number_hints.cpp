// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal symbol, named for the user.
#include "number_hints.h"

#include "format/utf8.h"

namespace farstride::present {

std::string DecimalSymbolHint(const UserNumberFormat& format) {
    const std::string symbol = utf8::Encode(format.DecimalChar);
    const std::string name = format.DecimalChar == U'.'   ? "the point"
                             : format.DecimalChar == U',' ? "the comma"
                                                          : "\u201C" + symbol + "\u201D";
    return "Your decimal symbol is " + name + ", as in 1" + symbol + "5.";
}

} // namespace farstride::present
