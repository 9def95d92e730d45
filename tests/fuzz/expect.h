// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzzers' check: a broken property is named on standard error, and the abort makes libFuzzer
// keep the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void Expect(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "Broken: %s\n", what);
        std::abort();
    }
}
