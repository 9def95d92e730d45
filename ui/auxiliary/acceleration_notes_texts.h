// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the constant-acceleration window's «How it works» window.
#pragma once

#include <span>
#include <string_view>

namespace farstride::ui {

// What a block of the text is, which decides how it is set.
enum class NotesBlockKind {
    Heading,
    Paragraph,
    // A formula on a line of its own.
    Formula,
};

struct NotesBlock {
    NotesBlockKind kind;
    std::u16string_view text;
};

// The whole text, block by block in reading order.
std::span<const NotesBlock> AccelerationNotesTexts();

} // namespace farstride::ui
