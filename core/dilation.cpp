// SPDX-License-Identifier: GPL-3.0-or-later
// The relativistic factor.
#include "dilation.h"

#include "constants.h"

#include <cmath>

namespace farstride {

double DilationFactor(double speedKmPerHour) {
    const Extended square = static_cast<Extended>(speedKmPerHour) * speedKmPerHour;
    const Extended remaining = 1.0_x - square / LightSpeedSquared;
    if (remaining < 0.0_x)
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(Sqrt(remaining));
}

} // namespace farstride
