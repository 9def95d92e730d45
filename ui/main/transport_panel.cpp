// The transport panel: how long one light year takes with the chosen way of travelling.
#include "main_window.h"

#include "core/transport.h"
#include "format/duration_text.h"
#include "format/number_text.h"
#include "ui/widget_text.h"

#include "ui_main_window.h"

namespace farstride::ui {

void MainWindow::rgCurrentClick() {
    HideTransportLists();
    switch (ui->rgCurrent->ItemIndex()) {
    case 0:
        ui->cbCurrentTech->show();
        cbCurrentTechChange();
        break;
    case 1:
        ui->cbTheoretical->show();
        cbTheoreticalChange();
        break;
    case 2:
        ui->cbSF->show();
        cbSFChange();
        break;
    default:
        break;
    }
}

void MainWindow::cbCurrentTechChange() {
    HideTransportPictures();
    ui->lblPctSpeedOfLight->hide();
    const auto figures =
        TransportTimes(TransportClass::CurrentTechnology, ui->cbCurrentTech->ItemIndex());
    if (!figures)
        return;
    ShowPicture(figures->Picture);
    const TravelState perLightYear = TravelStateOf(*figures);
    SetText(ui->lblTime, FormatNumber(NumberPattern::WholeOrEmpty, perLightYear.Years) +
                             (perLightYear.Years <= 1 ? " year" : " years"));
    SetVisible({ui->lblTimeDilated, ui->stAsterix1, ui->stPassengerTime, ui->lblGenerationsDilated,
                ui->stAsterix2},
               false);
    SetText(ui->lblGenerations,
            FormatGenerations(perLightYear.Generations, NumberPattern::WholeOrEmpty));
    // Current technology has no passenger time: the passenger figures of the last faster
    // choice stay as they are.
    m_travelState.Years = perLightYear.Years;
    m_travelState.Generations = perLightYear.Generations;
    rgSolarOrOuterClick();
}

void MainWindow::cbTheoreticalChange() {
    const auto perLightYear =
        ShowFasterTransport(TransportClass::Theoretical, ui->cbTheoretical->ItemIndex());
    if (!perLightYear)
        return;
    ShowTimePair(perLightYear->Years, perLightYear->YearsDilated, LightYearTimePairThresholdYears,
                 ui->lblTime, ui->lblTimeDilated);
    ShowPassengerTransport(*perLightYear);
}

void MainWindow::cbSFChange() {
    const auto perLightYear =
        ShowFasterTransport(TransportClass::ScienceFiction, ui->cbSF->ItemIndex());
    if (!perLightYear)
        return;
    // Always durations: no science-fiction journey of one light year takes even a year.
    SetText(ui->lblTime, FormatDuration(perLightYear->Years));
    SetText(ui->lblTimeDilated, FormatDuration(perLightYear->YearsDilated));
    ShowPassengerTransport(*perLightYear);
}

std::optional<TravelState> MainWindow::ShowFasterTransport(TransportClass transportClass,
                                                           int entry) {
    HideTransportPictures();
    const auto figures = TransportTimes(transportClass, entry);
    if (!figures)
        return std::nullopt;
    ShowPicture(figures->Picture);
    ShowPctSpeedOfLight();
    ui->lblPctSpeedOfLight->show();
    return TravelStateOf(*figures);
}

void MainWindow::ShowPassengerTransport(const TravelState& perLightYear) {
    SetText(ui->lblGenerations,
            FormatGenerations(perLightYear.Generations, NumberPattern::WholeOrEmpty));
    SetText(ui->lblGenerationsDilated,
            FormatGenerations(perLightYear.GenerationsDilated, NumberPattern::WholeOrEmpty));
    SetVisible({ui->lblTimeDilated, ui->stAsterix1, ui->stPassengerTime, ui->lblGenerationsDilated,
                ui->stAsterix2},
               true);
    m_travelState = perLightYear;
    rgSolarOrOuterClick();
}

} // namespace farstride::ui
