// SPDX-License-Identifier: GPL-3.0-or-later
// The transport panel: how long one light year takes with the chosen way of travelling.
#include "main_window.h"

#include "ui/widget_text.h"

#include "ui_main_window.h"

namespace farstride::ui {

// Each class keeps the entry its list shows.
void MainWindow::rgCurrentClick() {
    const auto travel = present::TransportClassAt(ui->rgCurrent->ItemIndex());
    m_state = present::ChooseTravel(m_state, travel, EntryOf(travel));
    ShowView();
}

void MainWindow::cbCurrentTechChange() {
    m_state = present::ChooseTravel(m_state, TransportClass::CurrentTechnology,
                                    ui->cbCurrentTech->ItemIndex());
    ShowView();
}

void MainWindow::cbTheoreticalChange() {
    m_state =
        present::ChooseTravel(m_state, TransportClass::Theoretical, ui->cbTheoretical->ItemIndex());
    ShowView();
}

void MainWindow::cbSFChange() {
    m_state = present::ChooseTravel(m_state, TransportClass::ScienceFiction, ui->cbSF->ItemIndex());
    ShowView();
}

void MainWindow::ShowTransport(const present::TransportView& view) {
    for (const TransportClass transportClass : AllTransportClasses)
        TransportList(transportClass)->setVisible(view.List == transportClass);
    ShowOnly(TransportPictures(), view.Picture);
    if (!view.Times)
        return;
    const present::PerLightYearTexts& times = *view.Times;
    SetText(ui->lblTime, times.Time, times.SpokenTime);
    SetText(ui->lblTimeDilated, times.TimeDilated, times.SpokenTimeDilated);
    SetText(ui->lblGenerations, times.Generations);
    SetText(ui->lblGenerationsDilated, times.GenerationsDilated);
    SetVisible(PassengerPerLightYear(), times.PassengerShown);
}

} // namespace farstride::ui
