// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping characters the user cannot see out of the typed fields.
#pragma once

#include <QString>

#include <optional>

namespace farstride::ui {

// A field's text without its unseen blanks, and where the cursor goes in it.
struct FieldText {
    QString Text;
    qsizetype Cursor;
};

// What a change of a field from `previous` to `text` should leave in it: a paste or a drop loses
// the blanks around what it brought, and the field keeps no blank at either end, such as a space
// typed after a number. Nothing when the text has no blank to drop.
std::optional<FieldText> WithoutUnseenBlanks(const QString& previous, const QString& text);

} // namespace farstride::ui
