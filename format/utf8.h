// SPDX-License-Identifier: GPL-3.0-or-later
// The little UTF-8 handling that separator characters need.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace farstride::utf8 {

void Append(std::string& text, char32_t character);
std::string Encode(char32_t character);

// A code point and the number of bytes that encode it.
struct Character {
    char32_t Value;
    std::size_t Size;
};

// The code point at a text's start or end, or nothing when the text is empty or those bytes are
// not valid UTF-8.
std::optional<Character> DecodeFirst(std::string_view text);
std::optional<Character> DecodeLast(std::string_view text);

// The code points of a text, or nothing when it is not valid UTF-8.
std::optional<std::u32string> Decode(std::string_view text);

} // namespace farstride::utf8
