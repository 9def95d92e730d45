// SPDX-License-Identifier: GPL-3.0-or-later
// The one definition of a blank: a character that a field can hold without the user seeing it.
#pragma once

#include <string_view>

namespace farstride {

// White space of every kind (spaces, tabs, line and paragraph breaks), control characters, and
// the invisible format characters that a paste brings along: direction marks and overrides,
// zero-width spaces and joiners, the byte order mark, the soft hyphen.
bool IsBlank(char32_t character);

// A UTF-8 text without the blanks at its ends. Bytes that are not UTF-8 are kept.
std::string_view TrimBlanks(std::string_view text);

} // namespace farstride
