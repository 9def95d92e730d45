// SPDX-License-Identifier: GPL-3.0-or-later
// The do-it-yourself journey: read the fields, let the engine compute, show the results.
#include "diy_window.h"

#include "ui_diy_window.h"

#include "platform/accessibility.h"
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
    else
        TellResults();
}

// A screen reader tells the results once, as they come.
void DiyWindow::TellResults() {
    using enum present::DiyFigure;
    const std::vector<std::pair<present::DiyFigure, const QLabel*>> labels{
        {Sentence, ui->lblResultTime},
        {JourneyTime, ui->lblJourneyTime},
        {JourneyGenerations, ui->lblJourneyGens},
        {PassengerTime, ui->lblPassengerTime},
        {PassengerGenerations, ui->lblPassengerGens}};
    platform::SpeakFigures(*this,
                           LabelsOf(labels, present::FiguresToTell(present::ViewOf(m_state))));
}

void DiyWindow::rgKorMClick() {
    btnCalculateClick();
}

} // namespace farstride::ui
