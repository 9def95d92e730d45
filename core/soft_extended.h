// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 80-bit extended format in software, for machines whose long double is another format.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Last: Qt's moc, reading a test that includes this header first, cannot take <compare> before
// another standard header has set the library's configuration.
#include <compare>

namespace farstride {

// A number held exactly as the x87 format holds it: a 64-bit significand with its integer bit,
// and a sign and 15-bit biased exponent. Every operation rounds as x87 does at its full precision:
// to nearest, ties to even, with subnormal numbers, infinities and NaN. MPFR computes each result
// at the format's precision and range.
class SoftExtended {
public:
    constexpr SoftExtended() = default;
    // Exact, for integers that a long long holds.
    template <typename Integer>
    requires std::is_integral_v<Integer> SoftExtended(Integer value)
        : SoftExtended(FromInteger(static_cast<long long>(value))) {}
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
    // The number nearest to a C++ floating literal without its suffix, decimal ("9.80665") or
    // hexadecimal ("0x1.8p-3").
    static SoftExtended FromLiteral(const char* text);
    // The value in scientific notation with `significant` digits, the last rounded to nearest,
    // ties to even, as std::to_chars writes it ("1.25e+03"); "inf", "-inf" or "nan" otherwise.
    std::string ToScientific(int significant) const;

    explicit operator double() const;
    // The value truncated toward zero; only for values that the integer type holds.
    template <typename Integer>
    requires std::is_integral_v<Integer>
    explicit operator Integer() const { return static_cast<Integer>(TruncatedToInteger()); }

    friend SoftExtended operator+(SoftExtended x, SoftExtended y);
    friend SoftExtended operator-(SoftExtended x, SoftExtended y);
    friend SoftExtended operator*(SoftExtended x, SoftExtended y);
    friend SoftExtended operator/(SoftExtended x, SoftExtended y);
    friend SoftExtended operator-(SoftExtended x);
    // The magnitude, also of −0 and of a NaN.
    friend constexpr SoftExtended Abs(SoftExtended x) {
        return FromBits(x.m_significand, x.m_signAndExponent & 0x7fff);
    }
    SoftExtended& operator+=(SoftExtended y) { return *this = *this + y; }
    SoftExtended& operator-=(SoftExtended y) { return *this = *this - y; }
    SoftExtended& operator*=(SoftExtended y) { return *this = *this * y; }
    SoftExtended& operator/=(SoftExtended y) { return *this = *this / y; }

    friend bool operator==(SoftExtended x, SoftExtended y);
    friend std::partial_ordering operator<=>(SoftExtended x, SoftExtended y);

    friend SoftExtended Sqrt(SoftExtended x);
    // To the nearest integer, ties to even.
    friend SoftExtended RoundToIntegral(SoftExtended x);
    // To the nearest integer, ties away from zero.
    friend SoftExtended RoundHalfAway(SoftExtended x);
    friend SoftExtended Floor(SoftExtended x);
    friend SoftExtended Trunc(SoftExtended x);
    friend bool IsNan(SoftExtended x);
    friend bool IsFinite(SoftExtended x);
    friend SoftExtended Log(SoftExtended x);
    friend SoftExtended Log10(SoftExtended x);
    friend SoftExtended Log1p(SoftExtended x);
    friend SoftExtended Exp(SoftExtended x);
    friend SoftExtended Expm1(SoftExtended x);
    friend SoftExtended Atanh(SoftExtended x);
    friend SoftExtended Pow(SoftExtended base, SoftExtended exponent);

private:
    static SoftExtended FromInteger(long long value);
    long long TruncatedToInteger() const;

    std::uint64_t m_significand = 0;
    std::uint16_t m_signAndExponent = 0;
};

} // namespace farstride

template <>
class std::numeric_limits<farstride::SoftExtended> {
    using T = farstride::SoftExtended;
    static constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr int digits = 64;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr T min() { return T::FromBits(IntegerBit, 1); }
    static constexpr T max() { return T::FromBits(~std::uint64_t{0}, 0x7ffe); }
    static constexpr T lowest() { return T::FromBits(~std::uint64_t{0}, 0xfffe); }
    static constexpr T epsilon() { return T::FromBits(IntegerBit, 16383 - 63); }
    static constexpr T denorm_min() { return T::FromBits(1, 0); }
    static constexpr T infinity() { return T::FromBits(IntegerBit, 0x7fff); }
    static constexpr T quiet_NaN() { return T::FromBits(IntegerBit | (IntegerBit >> 1), 0x7fff); }
};
