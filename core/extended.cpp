// SPDX-License-Identifier: GPL-3.0-or-later
// Transcendental functions of the extended type, computed by MPFR.
#include "extended.h"

#include <mpfr.h>

namespace farstride {
namespace {

constexpr mpfr_prec_t Precision = std::numeric_limits<Extended>::digits;
// MPFR writes a number as m·2^e with ½ ≤ m < 1: the format's smallest subnormal number, 2^-16445,
// has e = -16444, and its largest number lies below 2^16384.
constexpr mpfr_exp_t LeastExponent = std::numeric_limits<Extended>::min_exponent - Precision + 1;
constexpr mpfr_exp_t GreatestExponent = std::numeric_limits<Extended>::max_exponent;

// MPFR's exponent range narrowed to the format's while one result is computed, so that results
// below or above it come out as the format rounds them; the range in force before comes back.
class FormatRange {
public:
    FormatRange()
        : m_least(mpfr_get_emin())
        , m_greatest(mpfr_get_emax()) {
        mpfr_set_emin(LeastExponent);
        mpfr_set_emax(GreatestExponent);
    }
    ~FormatRange() {
        mpfr_set_emin(m_least);
        mpfr_set_emax(m_greatest);
    }
    FormatRange(const FormatRange&) = delete;
    FormatRange& operator=(const FormatRange&) = delete;

private:
    mpfr_exp_t m_least;
    mpfr_exp_t m_greatest;
};

// An MPFR number of the format's precision.
class Number {
public:
    Number() { mpfr_init2(m_value, Precision); }
    explicit Number(Extended x)
        : Number() {
        // Exact: the precisions are the same.
        mpfr_set_ld(m_value, x, MPFR_RNDN);
    }
    ~Number() { mpfr_clear(m_value); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    mpfr_ptr get() { return m_value; }

    // Rounded once to the format, from the correctly rounded result whose rounding went the way
    // `ternary` tells.
    Extended Rounded(int ternary) {
        ternary = mpfr_check_range(m_value, ternary, MPFR_RNDN);
        mpfr_subnormalize(m_value, ternary, MPFR_RNDN);
        return mpfr_get_ld(m_value, MPFR_RNDN);
    }

private:
    mpfr_t m_value;
};

using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

Extended Apply(Unary function, Extended x) {
    const FormatRange range;
    Number argument(x);
    Number result;
    return result.Rounded(function(result.get(), argument.get(), MPFR_RNDN));
}

} // namespace

Extended Log10(Extended x) {
    return Apply(mpfr_log10, x);
}

Extended Log1p(Extended x) {
    return Apply(mpfr_log1p, x);
}

Extended Exp(Extended x) {
    return Apply(mpfr_exp, x);
}

Extended Expm1(Extended x) {
    return Apply(mpfr_expm1, x);
}

Extended Pow(Extended base, Extended exponent) {
    const FormatRange range;
    Number x(base);
    Number y(exponent);
    Number result;
    return result.Rounded(mpfr_pow(result.get(), x.get(), y.get(), MPFR_RNDN));
}

} // namespace farstride
