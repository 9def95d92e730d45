// SPDX-License-Identifier: GPL-3.0-or-later
// Which characters are blanks, as Unicode classes them.
#include "blank.h"

#include "utf8.h"

#include <algorithm>
#include <array>

namespace farstride {
namespace {

struct Range {
    char32_t First;
    char32_t Last;
};

// Unicode's white space, its controls (Cc) and its format characters (Cf), in order.
constexpr std::array Blanks = {
    Range{0x0000, 0x0020},   Range{0x007F, 0x00A0},   Range{0x00AD, 0x00AD},
    Range{0x0600, 0x0605},   Range{0x061C, 0x061C},   Range{0x06DD, 0x06DD},
    Range{0x070F, 0x070F},   Range{0x0890, 0x0891},   Range{0x08E2, 0x08E2},
    Range{0x1680, 0x1680},   Range{0x180E, 0x180E},   Range{0x2000, 0x200F},
    Range{0x2028, 0x202F},   Range{0x205F, 0x2064},   Range{0x2066, 0x206F},
    Range{0x3000, 0x3000},   Range{0xFEFF, 0xFEFF},   Range{0xFFF9, 0xFFFB},
    Range{0x110BD, 0x110BD}, Range{0x110CD, 0x110CD}, Range{0x13430, 0x1343F},
    Range{0x1BCA0, 0x1BCA3}, Range{0x1D173, 0x1D17A}, Range{0xE0001, 0xE0001},
    Range{0xE0020, 0xE007F},
};

} // namespace

bool IsBlank(char32_t character) {
    const auto range =
        std::lower_bound(Blanks.begin(), Blanks.end(), character,
                         [](const Range& blank, char32_t wanted) { return blank.Last < wanted; });
    return range != Blanks.end() && range->First <= character;
}

std::string_view TrimBlanks(std::string_view text) {
    for (auto first = utf8::DecodeFirst(text); first && IsBlank(first->Value);
         first = utf8::DecodeFirst(text))
        text.remove_prefix(first->Size);
    for (auto last = utf8::DecodeLast(text); last && IsBlank(last->Value);
         last = utf8::DecodeLast(text))
        text.remove_suffix(last->Size);
    return text;
}

} // namespace farstride
