// A figure to ten significant digits, the precision the expected values are quoted in.
#pragma once

#include <cstdio>
#include <string>

namespace farstride::test {

inline std::string TenDigits(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

} // namespace farstride::test
