// A figure to ten significant digits, the precision the expected values are quoted in.
#pragma once

#include <charconv>
#include <iterator>
#include <string>

namespace farstride::test {

// Written as "%.10g" writes it, but with a point under every process locale.
inline std::string TenDigits(double value) {
    char buffer[32];
    const auto written =
        std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::general, 10);
    return std::string(buffer, written.ptr);
}

} // namespace farstride::test
