// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 80-bit extended format in software, for machines whose long double is another format.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace farstride {

// A number held exactly as the x87 format holds it: a 64-bit significand with its integer bit,
// and a sign and 15-bit biased exponent. Every operation rounds as x87 does at its full precision:
// to nearest, ties to even, with subnormal numbers, infinities and NaN. MPFR computes each result
// at the format's precision and range.
class SoftExtended {
public:
    constexpr SoftExtended() = default;
    SoftExtended(int value);
    SoftExtended(double value);

    // The format's stored bits: the significand, then the sign and biased exponent.
    static constexpr SoftExtended FromBits(std::uint64_t significand,
                                           std::uint16_t signAndExponent) {
        SoftExtended x;
        x.m_significand = significand;
        x.m_signAndExponent = signAndExponent;
        return x;
    }
    constexpr std::uint64_t Significand() const { return m_significand; }
    constexpr std::uint16_t SignAndExponent() const { return m_signAndExponent; }

    // The number nearest to a decimal text such as "-1.5e-300", or nothing when it is not one.
    static std::optional<SoftExtended> FromDecimal(std::string_view text);
    // The value in scientific notation with `significant` digits, the last rounded to nearest,
    // ties to even, as std::to_chars writes it ("1.25e+03"); "inf", "-inf" or "nan" otherwise.
    std::string ToScientific(int significant) const;

    explicit operator double() const;
    // The value truncated toward zero; only for values that a 64-bit integer holds.
    explicit operator std::int64_t() const;

    friend SoftExtended operator+(SoftExtended x, SoftExtended y);
    friend SoftExtended operator-(SoftExtended x, SoftExtended y);
    friend SoftExtended operator*(SoftExtended x, SoftExtended y);
    friend SoftExtended operator/(SoftExtended x, SoftExtended y);
    friend SoftExtended operator-(SoftExtended x);
    SoftExtended& operator+=(SoftExtended y) { return *this = *this + y; }
    SoftExtended& operator-=(SoftExtended y) { return *this = *this - y; }
    SoftExtended& operator*=(SoftExtended y) { return *this = *this * y; }
    SoftExtended& operator/=(SoftExtended y) { return *this = *this / y; }

    friend bool operator==(SoftExtended x, SoftExtended y);
    friend std::partial_ordering operator<=>(SoftExtended x, SoftExtended y);

    friend SoftExtended Sqrt(SoftExtended x);
    // To the nearest integer, ties to even.
    friend SoftExtended RoundToIntegral(SoftExtended x);
    friend SoftExtended Floor(SoftExtended x);
    friend SoftExtended Trunc(SoftExtended x);
    friend bool IsNan(SoftExtended x);
    friend bool IsFinite(SoftExtended x);

private:
    std::uint64_t m_significand = 0;
    std::uint16_t m_signAndExponent = 0;
};

} // namespace farstride
