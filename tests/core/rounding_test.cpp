// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding of counts: halves to even, and no conversion of what a 64-bit integer cannot hold.
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace farstride {
namespace {

TEST(RoundHalfEven, SendsHalvesToTheEvenNeighbour) {
    const struct {
        Extended value;
        Extended rounded;
    } cases[] = {{0.5_x, 0},   {1.5_x, 2},  {2.5_x, 2}, {3.5_x, 4},
                 {-2.5_x, -2}, {1.49_x, 1}, {2.51_x, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << static_cast<double>(c.value);
}

TEST(RoundHalfEvenToInt64, RefusesWhatDoesNotFit) {
    EXPECT_EQ(RoundHalfEvenToInt64(9223372036854775807.0_x), 9223372036854775807LL);
    EXPECT_EQ(RoundHalfEvenToInt64(-9223372036854775808.0_x), INT64_MIN);
    EXPECT_EQ(RoundHalfEvenToInt64(9223372036854775808.0_x), std::nullopt);
    EXPECT_EQ(RoundHalfEvenToInt64(1e300_x), std::nullopt);
    EXPECT_EQ(RoundHalfEvenToInt64(INFINITY), std::nullopt);
    EXPECT_EQ(RoundHalfEvenToInt64(NAN), std::nullopt);
}

} // namespace
} // namespace farstride
