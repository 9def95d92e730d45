// SPDX-License-Identifier: GPL-3.0-or-later
// What the extended type needs beyond arithmetic: from the hardware and MPFR where the type is
// the hardware's, from the software type otherwise.
#include "extended.h"

#include "mpfr_number.h"

#include <cfenv>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <iterator>

namespace farstride {

#ifdef FARSTRIDE_NATIVE_EXTENDED
namespace {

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
    mpfr_format::UseFormatRange();
    Number argument;
    Set(argument, x);
    Number result;
    return Rounded(result, function(result.get(), argument.get(), MPFR_RNDN));
}

} // namespace

Extended RoundToIntegral(Extended x) {
    // nearbyint rounds in the current mode, which the program never changes from to-nearest-even;
    // the guard keeps it so even if a library did.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const Extended rounded = std::nearbyint(x);
    std::fesetround(mode);
    return rounded;
}

std::string Scientific(Extended x, int significant) {
    char buffer[64];
    const auto written = std::to_chars(std::begin(buffer), std::end(buffer), x,
                                       std::chars_format::scientific, significant - 1);
    return std::string(buffer, written.ptr);
}

std::optional<Extended> ReadDecimal(std::string_view text) {
    // The C library's reading in the "C" locale, whatever locale the GUI library has set.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string terminated(text);
    char* end = nullptr;
    const Extended value = strtold_l(terminated.c_str(), &end, cLocale);
    if (terminated.empty() || end != terminated.c_str() + terminated.size())
        return std::nullopt;
    return value;
}

Extended Log(Extended x) {
    return Apply(mpfr_log, x);
}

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

Extended Atanh(Extended x) {
    return Apply(mpfr_atanh, x);
}

Extended Pow(Extended base, Extended exponent) {
    mpfr_format::UseFormatRange();
    Number x;
    Set(x, base);
    Number y;
    Set(y, exponent);
    Number result;
    return Rounded(result, mpfr_pow(result.get(), x.get(), y.get(), MPFR_RNDN));
}
#else
std::string Scientific(Extended x, int significant) {
    return x.ToScientific(significant);
}

std::optional<Extended> ReadDecimal(std::string_view text) {
    return SoftExtended::FromDecimal(text);
}
#endif

} // namespace farstride
