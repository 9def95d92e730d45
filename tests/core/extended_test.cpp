// SPDX-License-Identifier: GPL-3.0-or-later
// The extended type's logarithms, exponentials and powers: exact where the answer is exact, the
// format's subnormal numbers and overflow at its edges, and within two units in the last place of
// the C library's x87 results everywhere else.
#include "core/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace farstride {
namespace {

using Limits = std::numeric_limits<Extended>;

TEST(Extended, ExactAnswersAreExact) {
    Extended power = 1;
    for (int k = 0; k <= 27; ++k, power *= 10) {
        EXPECT_EQ(Log10(power), k);
        EXPECT_EQ(Pow(10, k), power);
    }
    EXPECT_EQ(Exp(0), 1);
    EXPECT_EQ(Expm1(0), 0);
    EXPECT_EQ(Log1p(0), 0);
    EXPECT_EQ(Atanh(0), 0);
    // Below 2^-64 of its argument, e^x − 1, ln(1 + x) and artanh x round to x itself.
    EXPECT_EQ(Expm1(0x1p-80_x), 0x1p-80_x);
    EXPECT_EQ(Log1p(-0x1p-80_x), -0x1p-80_x);
    EXPECT_EQ(Atanh(0x1p-80_x), 0x1p-80_x);
}

#ifdef FARSTRIDE_NATIVE_EXTENDED
TEST(Extended, Ln10IsTheLibrarys) {
    EXPECT_EQ(Ln10, std::numbers::ln10_v<long double>);
}
#endif

TEST(Extended, EdgesOfTheFormat) {
    EXPECT_EQ(Pow(2, -16445), Limits::denorm_min());
    // Halfway between zero and the smallest subnormal number: to the even neighbour, zero.
    EXPECT_EQ(Pow(2, -16446), 0);
    EXPECT_EQ(Pow(2, -16444.5_x), Limits::denorm_min());
    EXPECT_EQ(Pow(2, -16382), Limits::min());
    EXPECT_EQ(Pow(2, 16383), 0x1p16383_x);
    EXPECT_EQ(Pow(2, 16384), Limits::infinity());
    EXPECT_EQ(Exp(12000), Limits::infinity());
    EXPECT_EQ(Exp(-12000), 0);
    EXPECT_EQ(Expm1(-12000), -1);
    EXPECT_EQ(Log10(0), -Limits::infinity());
    EXPECT_EQ(Log1p(-1), -Limits::infinity());
    EXPECT_EQ(Atanh(1), Limits::infinity());
    EXPECT_EQ(Log10(Limits::infinity()), Limits::infinity());
    for (const Extended nan :
         {Log10(-1), Log1p(-2), Exp(Limits::quiet_NaN()), Pow(-8, 0.5_x), Atanh(1.5_x)})
        EXPECT_TRUE(IsNan(nan));
}

#ifdef FARSTRIDE_NATIVE_EXTENDED
// Correctly rounded results may differ from the C library's x87 ones, which are up to two units off
// in the last place, by no more than that: a wrong argument, precision or exponent range would.
TEST(Extended, AgreesWithTheCLibraryWithinTwoUnits) {
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> exponent(-60, 60);
    const auto withinTwoUnits = [](Extended ours, Extended theirs) {
        const Extended step = std::nextafter(ours, theirs);
        return ours == theirs || step == theirs || std::nextafter(step, theirs) == theirs;
    };
    for (int i = 0; i < 2000; ++i) {
        const Extended x = std::pow(10.0L, static_cast<Extended>(exponent(random)));
        EXPECT_TRUE(withinTwoUnits(Log10(x), std::log10(x))) << static_cast<double>(x);
        EXPECT_TRUE(withinTwoUnits(Log1p(x), std::log1p(x))) << static_cast<double>(x);
        const Extended small = x / 1e60L;
        EXPECT_TRUE(withinTwoUnits(Expm1(small), std::expm1(small))) << static_cast<double>(small);
        EXPECT_TRUE(withinTwoUnits(Exp(-small), std::exp(-small))) << static_cast<double>(small);
        const Extended below1 = x / (1 + x);
        EXPECT_TRUE(withinTwoUnits(Atanh(below1), std::atanh(below1)))
            << static_cast<double>(below1);
        const Extended power = exponent(random);
        EXPECT_TRUE(withinTwoUnits(Pow(10, power), std::pow(10.0L, power)))
            << static_cast<double>(power);
    }
}

#endif

} // namespace
} // namespace farstride
