// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to number reading, and arbitrary values to every formatter, under the
// sanitizers: nothing may crash, hit undefined behaviour or break the read-back of a written
// number.
#include "core/extended.h"
#include "format/duration_text.h"
#include "format/number_text.h"
#include "format/parse_number.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

using namespace farstride;

constexpr char32_t Separators[] = {U'.',      U',',      U' ',      U'\'', U'\u2019', U'\u202F',
                                   U'\u00A0', U'\u066B', U'\u066C', U'e',  U'\0'};

UserNumberFormat FormatFrom(std::uint8_t selector) {
    UserNumberFormat format;
    format.DecimalChar = Separators[selector % 9];
    const auto grouping = Separators[(selector / 9) % 11];
    if (grouping == U'\0')
        format.ThousandsChar.reset();
    else
        format.ThousandsChar = grouping;
    return format;
}

void WriteEverything(Extended value, const UserNumberFormat& format) {
    for (int p = 0; p <= static_cast<int>(NumberPattern::UpToFiveDecimals); ++p)
        FormatNumber(static_cast<NumberPattern>(p), value, format);
    const auto asDouble = static_cast<double>(value);
    FormatGeneral(asDouble, format);
    FormatLargeNumber(asDouble, format);
    FormatDuration(asDouble, format);
    FormatGenerations(value, NumberPattern::Whole, format);
    FormatTimePair(asDouble, asDouble / 3, 10, format);
}

// A number written with five decimals and no grouping reads back within the rounding.
void CheckReadBack(Extended value, UserNumberFormat format) {
    if (!(Abs(value) < 1e15_x) || (format.DecimalChar != U'.' && format.DecimalChar != U','))
        return;
    format.ThousandsChar.reset();
    const auto text = FormatNumber(NumberPattern::UpToFiveDecimals, value, format);
    const auto read = ParseNumber(text, format);
    if (!read || Abs(*read - value) > 0.000005_x + Abs(value) * 1e-18_x)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const UserNumberFormat format = FormatFrom(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    if (const auto value = ParseNumber(text, format)) {
        if (!IsFinite(*value) || Abs(*value) > 1.8e308_x)
            std::abort();
        WriteEverything(*value, format);
        CheckReadBack(*value, format);
    }

    // The same bytes as raw binary values, NaNs and infinities included.
    if (text.size() >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, text.data(), sizeof raw);
        WriteEverything(raw, format);
    }
    return 0;
}
