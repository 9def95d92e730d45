// SPDX-License-Identifier: GPL-3.0-or-later
// MPFR numbers at the precision and exponent range of the x87 80-bit extended format.
#pragma once

// MPFR declares its intmax_t functions only after <cstdint>.
#include <cstdint>
#include <mpfr.h>

namespace farstride::mpfr_format {

inline constexpr mpfr_prec_t Precision = 64;
// MPFR writes a number as m·2^e with ½ ≤ m < 1: the format's smallest subnormal number, 2^-16445,
// has e = -16444, and its largest number lies below 2^16384.
inline constexpr mpfr_exp_t LeastExponent = -16444;
inline constexpr mpfr_exp_t GreatestExponent = 16384;

// MPFR's exponent range narrowed to the format's while results are computed, so that results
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
    ~Number() { mpfr_clear(m_value); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    mpfr_ptr get() { return m_value; }
    mpfr_srcptr get() const { return m_value; }

    // Rounds a correctly rounded result, whose rounding went the way `ternary` tells, once more
    // to the format's subnormal numbers where it lies among them. Needs the FormatRange.
    void Subnormalize(int ternary) {
        ternary = mpfr_check_range(m_value, ternary, MPFR_RNDN);
        mpfr_subnormalize(m_value, ternary, MPFR_RNDN);
    }

private:
    mpfr_t m_value;
};

} // namespace farstride::mpfr_format
