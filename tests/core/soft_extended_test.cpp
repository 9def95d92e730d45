// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended type against the x87 hardware, bit for bit: random operands over the whole
// exponent range, subnormal numbers, infinities and NaN, operands close enough to cancel, and
// decimal text read and written. FARSTRIDE_DIFFERENTIAL_ROUNDS sets how many rounds run.
#include "core/soft_extended.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#if defined(__x86_64__) || defined(__i386__)

namespace farstride {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64);

SoftExtended Soft(long double x) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + 8, sizeof signAndExponent);
    return SoftExtended::FromBits(significand, signAndExponent);
}

std::string Hex(SoftExtended x) {
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", x.SignAndExponent(),
                  static_cast<unsigned long long>(x.Significand()));
    return text;
}

// The same bits, every NaN counting as the same.
::testing::AssertionResult Same(SoftExtended soft, long double native, const char* what) {
    const SoftExtended expected = Soft(native);
    if (std::isnan(native) ? IsNan(soft)
                           : soft.Significand() == expected.Significand() &&
                                 soft.SignAndExponent() == expected.SignAndExponent())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << what << ": software " << Hex(soft) << ", x87 " << Hex(expected);
}

// Operands drawn to reach every corner: any exponent, subnormal numbers, the format's edges,
// special values, and neighbours of the other operand.
class Operands {
public:
    explicit Operands(std::uint64_t seed)
        : m_random(seed) {}

    long double Any() {
        switch (Pick(8)) {
        case 0:
            return Special();
        case 1:
            return Bits(static_cast<std::uint16_t>(Pick(2) * 0x8000)); // subnormal
        case 2:
            return Bits(static_cast<std::uint16_t>(Pick(2) * 0x8000 + 16383 - 70 + Pick(140)));
        default:
            return Bits(static_cast<std::uint16_t>(Pick(2) * 0x8000 + 1 + Pick(0x7ffe)));
        }
    }

    // Close to x, so that subtraction cancels and division lands near one.
    long double Near(long double x) {
        long double y = x;
        for (int steps = static_cast<int>(Pick(4)); steps > 0; --steps)
            y = std::nextafter(y, Pick(2) ? std::numeric_limits<long double>::infinity() : 0.0L);
        return Pick(2) ? y : -y;
    }

    std::uint64_t Pick(std::uint64_t count) { return m_random() % count; }

private:
    long double Bits(std::uint16_t signAndExponent) {
        std::uint64_t significand = m_random();
        if ((signAndExponent & 0x7fff) == 0)
            significand &= ~(std::uint64_t{1} << 63);
        else
            significand |= std::uint64_t{1} << 63;
        long double x = 0;
        std::memcpy(&x, &significand, sizeof significand);
        std::memcpy(reinterpret_cast<char*>(&x) + 8, &signAndExponent, sizeof signAndExponent);
        return x;
    }

    long double Special() {
        using Limits = std::numeric_limits<long double>;
        const long double values[] = {0.0L,
                                      -0.0L,
                                      1.0L,
                                      Limits::max(),
                                      Limits::min(),
                                      Limits::denorm_min(),
                                      Limits::infinity(),
                                      Limits::quiet_NaN(),
                                      0.5L,
                                      3.0L};
        const long double x = values[Pick(std::size(values))];
        return Pick(2) ? x : -x;
    }

    std::mt19937_64 m_random;
};

long Rounds() {
    const char* set = std::getenv("FARSTRIDE_DIFFERENTIAL_ROUNDS");
    return set ? std::atol(set) : 100000;
}

TEST(SoftExtended, ArithmeticMatchesTheHardware) {
    Operands operands(1);
    for (long round = 0; round < Rounds(); ++round) {
        const long double x = operands.Any();
        const long double y = operands.Pick(3) == 0 ? operands.Near(x) : operands.Any();
        const SoftExtended a = Soft(x);
        const SoftExtended b = Soft(y);
        ASSERT_TRUE(Same(a + b, x + y, "sum"));
        ASSERT_TRUE(Same(a - b, x - y, "difference"));
        ASSERT_TRUE(Same(a * b, x * y, "product"));
        ASSERT_TRUE(Same(a / b, x / y, "quotient"));
        ASSERT_TRUE(Same(-a, -x, "negation"));
        ASSERT_TRUE(Same(Abs(a), std::fabs(x), "magnitude"));
        ASSERT_TRUE(Same(RoundHalfAway(a), std::round(x), "rounded away"));
        ASSERT_TRUE(Same(Sqrt(a), std::sqrt(x), "square root"));
        ASSERT_TRUE(Same(RoundToIntegral(a), std::nearbyint(x), "rounded"));
        ASSERT_TRUE(Same(Floor(a), std::floor(x), "floor"));
        ASSERT_TRUE(Same(Trunc(a), std::trunc(x), "truncated"));
        ASSERT_EQ(a == b, x == y);
        ASSERT_EQ(a < b, x < y);
        ASSERT_EQ(a <= b, x <= y);
        ASSERT_EQ(IsFinite(a), std::isfinite(x));
        const double narrowed = static_cast<double>(a);
        const double expected = static_cast<double>(x);
        ASSERT_TRUE(std::isnan(expected) ? std::isnan(narrowed)
                                         : std::memcmp(&narrowed, &expected, sizeof narrowed) == 0)
            << static_cast<double>(x);
        const double wide = std::ldexp(static_cast<double>(operands.Pick(1u << 30)),
                                       static_cast<int>(operands.Pick(2100)) - 1100);
        ASSERT_TRUE(Same(SoftExtended(wide), static_cast<long double>(wide), "from double"));
    }
}

TEST(SoftExtended, DecimalTextMatchesTheCLibrary) {
    Operands operands(2);
    for (long round = 0; round < Rounds() / 10; ++round) {
        const long double x = operands.Any();
        if (!std::isfinite(x))
            continue;
        // Written with more digits than the format holds, then read back near a halfway point.
        const int significant = 1 + static_cast<int>(operands.Pick(25));
        char buffer[64];
        const auto written = std::to_chars(std::begin(buffer), std::end(buffer), x,
                                           std::chars_format::scientific, significant - 1);
        const std::string text(buffer, written.ptr);
        ASSERT_EQ(Soft(x).ToScientific(significant), text);
        const std::optional<SoftExtended> read = SoftExtended::FromDecimal(text);
        ASSERT_TRUE(read);
        // The C library's reading in the "C" locale: the tests run under a comma format.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
        ASSERT_TRUE(Same(*read, strtold_l(text.c_str(), nullptr, cLocale), text.c_str()));
    }
    EXPECT_FALSE(SoftExtended::FromDecimal("1.5x"));
    EXPECT_FALSE(SoftExtended::FromDecimal(""));
}

TEST(SoftExtended, SmallIntegersAndInt64) {
    for (const int n : {0, 1, -1, 7, 1000000, -2147483647})
        EXPECT_TRUE(Same(SoftExtended(n), static_cast<long double>(n), "from int"));
    EXPECT_EQ(static_cast<std::int64_t>(SoftExtended(-2.75)), -2);
    EXPECT_EQ(static_cast<std::int64_t>(Soft(9223372036854775807.0L - 1024)),
              static_cast<std::int64_t>(9223372036854775807.0L - 1024));
}

} // namespace
} // namespace farstride

#endif
