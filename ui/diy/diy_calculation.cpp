// SPDX-License-Identifier: GPL-3.0-or-later
// The do-it-yourself journey: read the fields, let the engine compute, show the results.
#include "diy_window.h"

#include "ui_diy_window.h"

#include "platform/message_box.h"
#include "ui/widget_text.h"

namespace farstride::ui {

void DiyWindow::btnCalculateClick() {
    ShowRefusal();
    if (!ReadSelections())
        return;
    const present::CalculationView view = present::Calculate(
        m_state, {ui->Edit1->text().toStdString(), ui->Edit2->text().toStdString(),
                  ui->Edit3->text().toStdString(), ui->Edit4->text().toStdString(),
                  ui->Edit5->text().toStdString()});
    present::Calculated(m_state, view);
    ShowView();
    if (view.Refusal)
        platform::ShowMessage(platform::MessageType::Error, QString::fromStdString(*view.Refusal));
}

void DiyWindow::rgKorMClick() {
    btnCalculateClick();
}

} // namespace farstride::ui
