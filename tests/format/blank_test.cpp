// SPDX-License-Identifier: GPL-3.0-or-later
// The one definition of a blank, and trimming UTF-8 texts by it.
#include "format/blank.h"

#include <gtest/gtest.h>

#include <string_view>

namespace farstride {
namespace {

TEST(IsBlank, UnseenCharactersOfEveryKind) {
    for (const char32_t blank :
         {U'\0',     U'\t',     U'\n',         U'\r',        U' ',      U'\x7F',
          U'\x85',   U'\xA0',   U'\xAD',       U'\u061C',    U'\u2007', U'\u200B',
          U'\u200F', U'\u2028', U'\u202E',     U'\u202F',    U'\u2060', U'\u2066',
          U'\u3000', U'\uFEFF', U'\U000E0001', U'\U000E007F'})
        EXPECT_TRUE(IsBlank(blank)) << std::hex << static_cast<unsigned>(blank);
    for (const char32_t seen : {U'0', U'-', U'.', U',', U'e', U'\u066B', U'\u2019', U'\u2212',
                                U'\u2070', U'\uFFFD', U'\U0001F680'})
        EXPECT_FALSE(IsBlank(seen)) << std::hex << static_cast<unsigned>(seen);
}

TEST(TrimBlanks, DropsBlanksAtBothEndsOnly) {
    const struct {
        std::string_view text;
        std::string_view trimmed;
    } cases[] = {
        {"", ""},
        {" \t\n", ""},
        {"\u200F\u202E5\u200F", "5"},
        {"\n-1e400", "-1e400"},
        {"1 000", "1 000"},
        {"\u00A01,5\u00A0", "1,5"},
        {"\U000E00205\U000E0020", "5"},
        // Bytes that are not UTF-8 stay, and so does what lies beyond them.
        {"\xFF 5", "\xFF 5"},
        {"5 \xC3", "5 \xC3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrimBlanks(c.text), c.trimmed) << "text: \"" << c.text << '"';
}

} // namespace
} // namespace farstride
