// SPDX-License-Identifier: GPL-3.0-or-later
// The relativistic factor.
#include "dilation.h"

#include "constants.h"

#include <cmath>

namespace farstride {

double DilationFactor(double speedKmPerHour) {
    const Extended square = static_cast<Extended>(speedKmPerHour) * speedKmPerHour;
    const Extended remaining = 1.0L - square / LightSpeedSquared;
    if (remaining < 0.0L)
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(std::sqrt(remaining));
}

} // namespace farstride
