// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 extended format in software, each operation computed by MPFR.
#include "soft_extended.h"

#include "mpfr_number.h"

#include <cstdlib>
#include <memory>

namespace farstride {
namespace {

using mpfr_format::Number;

constexpr std::uint16_t SignBit = 0x8000;
constexpr std::uint16_t ExponentBits = 0x7fff;
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
constexpr int ExponentBias = 16383;
// A finite number is significand·2^(exponent − Scale), exponent 1 standing in for 0.
constexpr int Scale = ExponentBias + 63;

void Set(Number& number, SoftExtended x) {
    const bool negative = (x.SignAndExponent() & SignBit) != 0;
    const int exponent = x.SignAndExponent() & ExponentBits;
    if (exponent == ExponentBits) {
        if ((x.Significand() << 1) != 0)
            mpfr_set_nan(number.get());
        else
            mpfr_set_inf(number.get(), negative ? -1 : 1);
        return;
    }
    // Exact: 64 bits into 64 bits, scaled by a power of two well inside MPFR's range.
    mpfr_set_uj_2exp(number.get(), x.Significand(), (exponent == 0 ? 1 : exponent) - Scale,
                     MPFR_RNDN);
    if (negative)
        mpfr_neg(number.get(), number.get(), MPFR_RNDN);
}

// A number already rounded to the format's precision and range, in the format's bits.
SoftExtended Stored(const Number& number) {
    mpfr_srcptr value = number.get();
    const std::uint16_t sign = mpfr_signbit(value) ? SignBit : std::uint16_t{0};
    if (mpfr_nan_p(value))
        return SoftExtended::FromBits(IntegerBit | (IntegerBit >> 1), ExponentBits);
    if (mpfr_inf_p(value))
        return SoftExtended::FromBits(IntegerBit, sign | ExponentBits);
    if (mpfr_zero_p(value))
        return SoftExtended::FromBits(0, sign);
    // m·2^e with ½ ≤ m < 1 is (m·2^64)·2^(e − 64), and m·2^64 is MPFR's 64 bits.
    const long exponent = mpfr_get_exp(value) + Scale - 64;
    if (exponent >= 1)
        return SoftExtended::FromBits(number.Significand(),
                                      static_cast<std::uint16_t>(sign | exponent));
    // Below the least normal exponent the format keeps the scale of its least normal numbers and
    // loses leading bits instead; subnormalised, the number has no bits below that scale.
    return SoftExtended::FromBits(number.Significand() >> (1 - exponent), sign);
}

SoftExtended Rounded(Number& result, int ternary) {
    result.Subnormalize(ternary);
    return Stored(result);
}

using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

SoftExtended Apply(Binary operation, SoftExtended x, SoftExtended y) {
    mpfr_format::UseFormatRange();
    Number a;
    Set(a, x);
    Number b;
    Set(b, y);
    Number result;
    return Rounded(result, operation(result.get(), a.get(), b.get(), MPFR_RNDN));
}

SoftExtended Apply(Unary operation, SoftExtended x) {
    mpfr_format::UseFormatRange();
    Number a;
    Set(a, x);
    Number result;
    return Rounded(result, operation(result.get(), a.get(), MPFR_RNDN));
}

// mpfr_rint and its kin take a rounding mode, which the integral functions do not.
int RoundEven(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t) {
    return mpfr_rint(result, x, MPFR_RNDN);
}
int RoundDown(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t) {
    return mpfr_rint(result, x, MPFR_RNDD);
}
int RoundTowardZero(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t) {
    return mpfr_rint(result, x, MPFR_RNDZ);
}
int RoundAway(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t) {
    return mpfr_round(result, x);
}

int Compare(SoftExtended x, SoftExtended y, bool& unordered) {
    Number a;
    Set(a, x);
    Number b;
    Set(b, y);
    unordered = mpfr_unordered_p(a.get(), b.get()) != 0;
    return unordered ? 0 : mpfr_cmp(a.get(), b.get());
}

// The number a whole text denotes in a base (0 for a C literal's prefix), or nothing.
std::optional<SoftExtended> Read(const std::string& text, int base) {
    mpfr_format::UseFormatRange();
    Number number;
    char* end = nullptr;
    const int ternary = mpfr_strtofr(number.get(), text.c_str(), &end, base, MPFR_RNDN);
    if (text.empty() || end != text.c_str() + text.size())
        return std::nullopt;
    return Rounded(number, ternary);
}

} // namespace

SoftExtended SoftExtended::FromInteger(long long value) {
    Number number;
    // Exact: 64 bits into 64.
    mpfr_set_sj(number.get(), value, MPFR_RNDN);
    return Stored(number);
}

SoftExtended::SoftExtended(double value) {
    Number number;
    // Exact: a double's 53 bits fit into 64, its exponents into the format's.
    mpfr_set_d(number.get(), value, MPFR_RNDN);
    *this = Stored(number);
}

std::optional<SoftExtended> SoftExtended::FromDecimal(std::string_view text) {
    return Read(std::string(text), 10);
}

SoftExtended SoftExtended::FromLiteral(const char* text) {
    // The compiler has checked the literal's form.
    return *Read(text, 0);
}

std::string SoftExtended::ToScientific(int significant) const {
    Number number;
    Set(number, *this);
    if (mpfr_nan_p(number.get()))
        return "nan";
    if (mpfr_inf_p(number.get()))
        return mpfr_signbit(number.get()) ? "-inf" : "inf";
    mpfr_exp_t exponent = 0;
    const std::unique_ptr<char, void (*)(char*)> digits(
        mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(significant), number.get(),
                     MPFR_RNDN),
        mpfr_free_str);
    std::string text(digits.get());
    const std::size_t first = text[0] == '-' ? 1 : 0;
    // mpfr_get_str writes 0.DIGITS·10^exponent; zero comes with exponent 0.
    const long power = mpfr_zero_p(number.get()) ? 0 : exponent - 1;
    if (significant > 1)
        text.insert(first + 1, ".");
    const long magnitude = std::labs(power);
    return text + (power < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
}

SoftExtended::operator double() const {
    Number number;
    Set(number, *this);
    // Rounded once, to a double's precision and subnormal numbers.
    return mpfr_get_d(number.get(), MPFR_RNDN);
}

long long SoftExtended::TruncatedToInteger() const {
    Number number;
    Set(number, *this);
    return static_cast<long long>(mpfr_get_sj(number.get(), MPFR_RNDZ));
}

SoftExtended operator+(SoftExtended x, SoftExtended y) {
    return Apply(mpfr_add, x, y);
}

SoftExtended operator-(SoftExtended x, SoftExtended y) {
    return Apply(mpfr_sub, x, y);
}

SoftExtended operator*(SoftExtended x, SoftExtended y) {
    return Apply(mpfr_mul, x, y);
}

SoftExtended operator/(SoftExtended x, SoftExtended y) {
    return Apply(mpfr_div, x, y);
}

SoftExtended operator-(SoftExtended x) {
    return SoftExtended::FromBits(x.m_significand, x.m_signAndExponent ^ SignBit);
}

bool operator==(SoftExtended x, SoftExtended y) {
    bool unordered = false;
    return Compare(x, y, unordered) == 0 && !unordered;
}

std::partial_ordering operator<=>(SoftExtended x, SoftExtended y) {
    bool unordered = false;
    const int order = Compare(x, y, unordered);
    if (unordered)
        return std::partial_ordering::unordered;
    return order < 0   ? std::partial_ordering::less
           : order > 0 ? std::partial_ordering::greater
                       : std::partial_ordering::equivalent;
}

SoftExtended Sqrt(SoftExtended x) {
    return Apply(mpfr_sqrt, x);
}

SoftExtended RoundToIntegral(SoftExtended x) {
    return Apply(RoundEven, x);
}

SoftExtended RoundHalfAway(SoftExtended x) {
    return Apply(RoundAway, x);
}

SoftExtended Floor(SoftExtended x) {
    return Apply(RoundDown, x);
}

SoftExtended Trunc(SoftExtended x) {
    return Apply(RoundTowardZero, x);
}

bool IsNan(SoftExtended x) {
    return (x.m_signAndExponent & ExponentBits) == ExponentBits && (x.m_significand << 1) != 0;
}

bool IsFinite(SoftExtended x) {
    return (x.m_signAndExponent & ExponentBits) != ExponentBits;
}

SoftExtended Log(SoftExtended x) {
    return Apply(mpfr_log, x);
}

SoftExtended Log10(SoftExtended x) {
    return Apply(mpfr_log10, x);
}

SoftExtended Log1p(SoftExtended x) {
    return Apply(mpfr_log1p, x);
}

SoftExtended Exp(SoftExtended x) {
    return Apply(mpfr_exp, x);
}

SoftExtended Expm1(SoftExtended x) {
    return Apply(mpfr_expm1, x);
}

SoftExtended Atanh(SoftExtended x) {
    return Apply(mpfr_atanh, x);
}

SoftExtended Pow(SoftExtended base, SoftExtended exponent) {
    return Apply(mpfr_pow, base, exponent);
}

} // namespace farstride
