// SPDX-License-Identifier: GPL-3.0-or-later
// The do-it-yourself window's input fields, checked at every change of their text.
#include "diy_window.h"

#include "ui_diy_window.h"

#include "platform/deferred_call.h"
#include "platform/message_box.h"
#include "ui/field_blanks.h"

#include <string>
#include <utility>

namespace farstride::ui {

void DiyWindow::EditEnter(QLineEdit* edit) {
    ShowRefusal();
    m_enteredEdit = edit;
    m_lastGoodText = edit->text();
}

// Every text put back, stripped or completed here changes the field again and so comes back through
// this handler, which accepts it as the last good text.
void DiyWindow::EditChange(const InputField& field) {
    // A change that comes before the last refusal was shown is undone with it.
    if (m_refusal) {
        ShowRefusal();
        return;
    }
    QLineEdit* edit = field.Edit;
    const QString text = edit->text();
    // The field cuts a paste at its maximum length, so a full field may hold only the start of a
    // number.
    const bool full = text.size() >= edit->maxLength();
    // What was brought is what the change added to the last good text, which the field held until
    // then.
    if (!text.isEmpty() && !full && DropUnseenBlanks(*edit, m_lastGoodText))
        return;
    const present::FieldVerdict verdict =
        present::CheckField(field.Field, text.toStdString(), full);
    present::FieldChecked(m_state, verdict);
    ShowView();
    if (verdict.Refusal) {
        // Shown once the change has been handled, not from inside the field's signal, and while
        // the field still shows the refused text.
        m_refusal = Refusal{edit, QString::fromStdString(*verdict.Refusal), m_lastGoodText};
        platform::CallAfterPostedEvents(*this, [this] { ShowRefusal(); });
        return;
    }
    if (verdict.Replacement) {
        edit->setText(QString::fromStdString(*verdict.Replacement));
        return;
    }
    m_lastGoodText = edit->text();
}

void DiyWindow::ShowRefusal() {
    if (!m_refusal)
        return;
    const Refusal refusal = *std::exchange(m_refusal, std::nullopt);
    platform::ShowMessage(platform::MessageType::Error, refusal.Message);
    // Comes back through the change handler, which accepts it as the last good text.
    m_lastGoodText = refusal.LastGoodText;
    refusal.Edit->setText(refusal.LastGoodText);
}

} // namespace farstride::ui
