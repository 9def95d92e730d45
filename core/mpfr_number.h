// SPDX-License-Identifier: GPL-3.0-or-later
// MPFR numbers at the precision and exponent range of the x87 80-bit extended format.
#pragma once

// MPFR declares its intmax_t functions only after <cstdint>.
#include <cstddef>
#include <cstdint>
#include <mpfr.h>

namespace farstride::mpfr_format {

inline constexpr mpfr_prec_t Precision = 64;
// MPFR writes a number as m·2^e with ½ ≤ m < 1: the format's smallest subnormal number, 2^-16445,
// has e = -16444, and its largest number lies below 2^16384.
inline constexpr mpfr_exp_t LeastExponent = -16444;
inline constexpr mpfr_exp_t GreatestExponent = 16384;

// MPFR's exponent range narrowed to the format's, so that results below or above it come out as
// the format rounds them. Set once in each thread, at its first computation, and kept: nothing
// else in the program uses MPFR, and setting and restoring the range around each operation took
// a quarter of the software type's time.
inline void UseFormatRange() {
    thread_local bool set = false;
    if (set)
        return;
    mpfr_set_emin(LeastExponent);
    mpfr_set_emax(GreatestExponent);
    set = true;
}

// An MPFR number of the format's precision, its digits kept in the object itself: the software
// extended type makes several for each operation, and allocating each was most of its cost.
class Number {
public:
    Number() {
        mpfr_custom_init(m_limbs, Precision);
        mpfr_custom_init_set(m_value, MPFR_NAN_KIND, 0, Precision, m_limbs);
    }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    mpfr_ptr get() { return m_value; }
    mpfr_srcptr get() const { return m_value; }

    // The 64 bits of a finite non-zero number's significand, its leading bit set.
    std::uint64_t Significand() const {
        if constexpr (Limbs == 1)
            return m_limbs[0];
        else
            return std::uint64_t{m_limbs[1]} << 32 | m_limbs[0];
    }

    // Rounds a correctly rounded result, whose rounding went the way `ternary` tells, once more
    // to the format's subnormal numbers where it lies among them. Needs the format's range
    // (UseFormatRange).
    void Subnormalize(int ternary) {
        ternary = mpfr_check_range(m_value, ternary, MPFR_RNDN);
        mpfr_subnormalize(m_value, ternary, MPFR_RNDN);
    }

private:
    static constexpr std::size_t Limbs = (Precision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
    mp_limb_t m_limbs[Limbs];
    mpfr_t m_value;
};

} // namespace farstride::mpfr_format
