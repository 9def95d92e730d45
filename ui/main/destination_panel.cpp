// SPDX-License-Identifier: GPL-3.0-or-later
// The destination panel: the journey to the chosen destination at the chosen way of travelling.
#include "main_window.h"

#include "ui/widget_text.h"

#include "ui_main_window.h"

namespace farstride::ui {

// Each kind keeps the entry its list shows.
void MainWindow::rgSolarOrOuterClick() {
    const auto kind = present::DestinationKindAt(ui->rgSolarOrOuter->ItemIndex());
    m_state = present::ChooseDestination(m_state, kind, EntryOf(kind));
    ShowView();
}

void MainWindow::cbSolarChange() {
    m_state =
        present::ChooseDestination(m_state, DestinationKind::SolarSystem, ui->cbSolar->ItemIndex());
    ShowView();
}

void MainWindow::cbOuterChange() {
    m_state =
        present::ChooseDestination(m_state, DestinationKind::OuterSpace, ui->cbOuter->ItemIndex());
    ShowView();
}

void MainWindow::ShowJourney(const present::JourneyView& view) {
    for (const DestinationKind kind : AllDestinationKinds)
        DestinationList(kind)->setVisible(view.List == kind);
    ShowOnly(DestinationPictures(), view.Picture);
    if (!view.Times)
        return;
    const present::JourneyTexts& times = *view.Times;
    SetText(ui->lblTravelTime, times.Time, times.SpokenTime);
    SetText(ui->lblTravelTimeDilated, times.TimeDilated, times.SpokenTimeDilated);
    SetText(ui->lblFarGenerations, times.Generations);
    SetText(ui->lblFarGenerationsDilated, times.GenerationsDilated);
    SetVisible(PassengerJourney(), times.PassengerShown);
}

} // namespace farstride::ui
