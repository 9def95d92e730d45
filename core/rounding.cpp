// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding to whole numbers.
#include "rounding.h"

namespace farstride {

Extended RoundHalfEven(Extended value) {
    return RoundToIntegral(value);
}

std::optional<std::int64_t> RoundHalfEvenToInt64(Extended value) {
    const Extended rounded = RoundHalfEven(value);
    if (!(rounded >= -Int64Limit && rounded < Int64Limit))
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

} // namespace farstride
