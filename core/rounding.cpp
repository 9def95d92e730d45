// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding to whole numbers.
#include "rounding.h"

#include <cfenv>
#include <cmath>

namespace farstride {

Extended RoundHalfEven(Extended value) {
    // nearbyint rounds in the current mode, which the program never changes from to-nearest-even;
    // the guard keeps it so even if a library did.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const Extended rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
}

std::optional<std::int64_t> RoundHalfEvenToInt64(Extended value) {
    const Extended rounded = RoundHalfEven(value);
    if (!(rounded >= -Int64Limit && rounded < Int64Limit))
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

} // namespace farstride
