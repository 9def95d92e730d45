// SPDX-License-Identifier: GPL-3.0-or-later
// Transcendental functions of the extended type, computed by MPFR.
#include "extended.h"

#include "mpfr_number.h"

namespace farstride {
namespace {

using mpfr_format::FormatRange;
using mpfr_format::Number;

static_assert(mpfr_format::Precision == std::numeric_limits<Extended>::digits);

void Set(Number& number, Extended x) {
    // Exact: the precisions are the same.
    mpfr_set_ld(number.get(), x, MPFR_RNDN);
}

Extended Rounded(Number& result, int ternary) {
    result.Subnormalize(ternary);
    return mpfr_get_ld(result.get(), MPFR_RNDN);
}

using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

Extended Apply(Unary function, Extended x) {
    const FormatRange range;
    Number argument;
    Set(argument, x);
    Number result;
    return Rounded(result, function(result.get(), argument.get(), MPFR_RNDN));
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
    Number x;
    Set(x, base);
    Number y;
    Set(y, exponent);
    Number result;
    return Rounded(result, mpfr_pow(result.get(), x.get(), y.get(), MPFR_RNDN));
}

} // namespace farstride
