// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 encoding and strict decoding.
#include "utf8.h"

#include <algorithm>

namespace farstride::utf8 {

void Append(std::string& text, char32_t c) {
    auto byte = [&text](char32_t value) {
        text.push_back(static_cast<char>(value));
    };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

std::string Encode(char32_t character) {
    std::string text;
    Append(text, character);
    return text;
}

std::optional<Character> DecodeFirst(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        length = 1, c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not characters.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return Character{c, length};
}

std::optional<Character> DecodeLast(std::string_view text) {
    // A character's lead byte is the last byte before it that is not a continuation byte.
    for (std::size_t size = 1; size <= std::min<std::size_t>(4, text.size()); ++size) {
        const auto byte = static_cast<unsigned char>(text[text.size() - size]);
        if ((byte & 0xC0) != 0x80) {
            const auto character = DecodeFirst(text.substr(text.size() - size));
            if (character && character->Size == size)
                return character;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::u32string> Decode(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        const auto character = DecodeFirst(text);
        if (!character)
            return std::nullopt;
        result.push_back(character->Value);
        text.remove_prefix(character->Size);
    }
    return result;
}

} // namespace farstride::utf8
