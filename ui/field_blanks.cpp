// SPDX-License-Identifier: GPL-3.0-or-later
// Dropping blanks from typed fields, by the engine's one definition of a blank.
#include "field_blanks.h"

#include "format/blank.h"

#include <QLineEdit>
#include <QStringView>

#include <algorithm>
#include <optional>

namespace farstride::ui {
namespace {

// A code point of a UTF-16 text, and how many units it takes.
struct CodePoint {
    char32_t Value;
    qsizetype Size;
};

CodePoint First(QStringView text) {
    if (text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[0], text[1]), 2};
    return {text[0].unicode(), 1};
}

CodePoint Last(QStringView text) {
    const qsizetype end = text.size();
    if (end >= 2 && text[end - 2].isHighSurrogate() && text[end - 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[end - 2], text[end - 1]), 2};
    return {text[end - 1].unicode(), 1};
}

QStringView Trimmed(QStringView text) {
    while (!text.isEmpty() && IsBlank(First(text).Value))
        text = text.sliced(First(text).Size);
    while (!text.isEmpty() && IsBlank(Last(text).Value))
        text.chop(Last(text).Size);
    return text;
}

// The run of text a change put in place of part of the previous text.
struct Insertion {
    qsizetype Start;
    qsizetype Length;
};

Insertion InsertionInto(const QString& previous, const QString& text) {
    const auto start = std::mismatch(previous.begin(), previous.end(), text.begin(), text.end());
    const qsizetype common = start.first - previous.begin();
    const auto end = std::mismatch(previous.rbegin(), previous.rend() - common, text.rbegin(),
                                   text.rend() - common);
    const qsizetype unchanged = end.first - previous.rbegin();
    return {common, text.size() - common - unchanged};
}

// A key types one printable character, a space too; a paste or a drop brings a run at once.
bool IsTyped(QStringView inserted) {
    return inserted.size() == 1 && inserted.front().isPrint();
}

// A field's text without its unseen blanks, and where the cursor goes in it.
struct FieldText {
    QString Text;
    qsizetype Cursor;
};

std::optional<FieldText> WithoutUnseenBlanks(const QString& previous, const QString& text) {
    const auto [start, length] = InsertionInto(previous, text);
    const QStringView inserted = QStringView(text).sliced(start, length);
    const QStringView kept = IsTyped(inserted) ? inserted : Trimmed(inserted);
    const QString joined = text.first(start) + kept.toString() + text.sliced(start + length);
    const QStringView whole = Trimmed(joined);
    if (whole.size() == text.size())
        return std::nullopt;
    const qsizetype leading = whole.data() - joined.data();
    const qsizetype cursor = std::clamp(start + kept.size() - leading, qsizetype{0}, whole.size());
    return FieldText{whole.toString(), cursor};
}

} // namespace

bool DropUnseenBlanks(QLineEdit& edit, const QString& previous) {
    const auto stripped = WithoutUnseenBlanks(previous, edit.text());
    if (!stripped)
        return false;
    edit.setText(stripped->Text);
    if (edit.text() == stripped->Text)
        edit.setCursorPosition(static_cast<int>(stripped->Cursor));
    return true;
}

} // namespace farstride::ui
