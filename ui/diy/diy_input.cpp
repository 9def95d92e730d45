// The do-it-yourself window's input fields, checked at every change of their text.
#include "diy_window.h"

#include "ui_diy_window.h"

#include "diy_messages.h"
#include "format/number_format.h"
#include "format/parse_number.h"
#include "platform/message_box.h"

#include <QStringView>

#include <algorithm>
#include <string>

namespace farstride::ui {
namespace {

// The largest percentage accepted, read at the precision of typed numbers so that a typed
// 99.99999 equals it.
constexpr long double PercentLimit = 99.99999L;

// Detected before any window is created; a point until then.
QChar Separator() {
    return QLatin1Char(DecimalSeparator().value_or('.'));
}

// Characters that would sit in a field without the user seeing them.
bool IsBlank(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control ||
           c.category() == QChar::Other_Format;
}

QStringView WithoutBlanks(QStringView text) {
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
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

} // namespace

void DiyWindow::EditEnter(QLineEdit* edit) {
    m_enteredEdit = edit;
    m_lastGoodText = edit->text();
}

// Every text put back, stripped or completed here changes the field again and so comes back through
// this handler, which accepts it as the last good text.
void DiyWindow::EditChange(const InputField& field) {
    QLineEdit* edit = field.Edit;
    const QString text = edit->text();
    if (text.isEmpty()) {
        edit->setText(QStringLiteral("0"));
        HideResults();
        return;
    }
    // The field cuts a paste at its maximum length, so a full field may hold only the start of a
    // number.
    if (text.size() >= edit->maxLength()) {
        Refuse(edit, diy::NumberMessage(field.Noun));
        return;
    }
    if (StripPaste(edit))
        return;
    const std::optional<long double> number = CheckNumber(text, field.Noun);
    if (!number) {
        edit->setText(m_lastGoodText);
        return;
    }
    // Zero as the calculation holds it: a number too small for a double gives no journey either.
    if (static_cast<double>(*number) == 0)
        HideResults();
    if (field.Percent) {
        if (*number > PercentLimit) {
            Refuse(edit, diy::BoundMessage(field.Percent->BoundSeparator.value_or(Separator())));
            return;
        }
        if (!CheckFiveDecimals(text)) {
            Refuse(edit, field.Percent->DecimalsMessage);
            return;
        }
        if (text.startsWith(Separator()))
            edit->setText(QLatin1Char('0') + text);
    }
    m_lastGoodText = edit->text();
}

// A pasted text loses the line breaks and spaces around it, so that the field never holds a
// character the user cannot see. What was pasted is what the change added to the last good text,
// which the field held until then. The cursor stays after it, unless the stripped text was
// refused or completed.
bool DiyWindow::StripPaste(QLineEdit* edit) {
    const QString text = edit->text();
    const auto [start, length] = InsertionInto(m_lastGoodText, text);
    const QStringView inserted = QStringView(text).sliced(start, length);
    const QStringView kept = WithoutBlanks(inserted);
    if (IsTyped(inserted) || kept.size() == inserted.size())
        return false;
    const QString stripped = text.first(start) + kept.toString() + text.sliced(start + length);
    edit->setText(stripped);
    if (edit->text() == stripped)
        edit->setCursorPosition(static_cast<int>(start + kept.size()));
    return true;
}

std::optional<long double> DiyWindow::CheckNumber(const QString& text,
                                                  QLatin1StringView noun) const {
    const std::string typed = text.toStdString();
    const std::optional<long double> number = ParseNumber(typed);
    if (!number) {
        const QString message = IsNumberBeyondDouble(typed) ? diy::TooLargeNumberMessage(noun)
                                                            : diy::NumberMessage(noun);
        platform::ShowMessage(platform::MessageType::Error, message);
    }
    return number;
}

// Counts every character after a separator, an exponent's too.
bool DiyWindow::CheckFiveDecimals(const QString& text) const {
    const qsizetype separator = text.indexOf(Separator());
    return separator < 0 || text.size() - separator - 1 <= 5;
}

// The message comes while the field still shows the refused text.
void DiyWindow::Refuse(QLineEdit* edit, const QString& message) {
    platform::ShowMessage(platform::MessageType::Error, message);
    edit->setText(m_lastGoodText);
}

} // namespace farstride::ui
