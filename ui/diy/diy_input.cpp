// The do-it-yourself window's input fields, checked at every change of their text.
#include "diy_window.h"

#include "ui_diy_window.h"

#include "diy_messages.h"
#include "format/number_format.h"
#include "format/parse_number.h"
#include "platform/message_box.h"

namespace farstride::ui {
namespace {

// The largest percentage accepted, read at the precision of typed numbers so that a typed
// 99.99999 equals it.
constexpr long double PercentLimit = 99.99999L;

// Detected before any window is created; a point until then.
QChar Separator() {
    return QLatin1Char(DecimalSeparator().value_or('.'));
}

} // namespace

void TForm4::EditEnter(QLineEdit* edit) {
    m_enteredEdit = edit;
    m_lastGoodText = edit->text();
}

// Every text put back or completed here changes the field again and so comes back through this
// handler, which accepts it as the last good text.
void TForm4::EditChange(const InputField& field) {
    QLineEdit* edit = field.Edit;
    const QString text = edit->text();
    if (text.isEmpty()) {
        edit->setText(QStringLiteral("0"));
        HideResults();
        return;
    }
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

std::optional<long double> TForm4::CheckNumber(const QString& text, QLatin1StringView noun) const {
    const std::optional<long double> number = ParseNumber(text.toStdString());
    if (!number)
        platform::ShowMessage(platform::MessageType::Error, diy::NumberMessage(noun));
    return number;
}

// Counts every character after a separator, an exponent's too.
bool TForm4::CheckFiveDecimals(const QString& text) const {
    const qsizetype separator = text.indexOf(Separator());
    return separator < 0 || text.size() - separator - 1 <= 5;
}

// The message comes while the field still shows the refused text.
void TForm4::Refuse(QLineEdit* edit, const QString& message) {
    platform::ShowMessage(platform::MessageType::Error, message);
    edit->setText(m_lastGoodText);
}

} // namespace farstride::ui
