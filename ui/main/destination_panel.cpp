// The destination panel: the journey to the chosen destination at the chosen way of travelling.
#include "main_window.h"

#include "core/destinations.h"
#include "core/rounding.h"
#include "format/duration_text.h"
#include "format/number_text.h"
#include "ui/widget_text.h"

#include "ui_main_window.h"

namespace farstride::ui {
namespace {

// A Solar System journey by current technology is a duration up to this, whole years above.
constexpr double LongestDurationYears = 10.0;

} // namespace

void MainWindow::rgSolarOrOuterClick() {
    HideDestinationPictures();
    SetVisible({ui->cbSolar, ui->cbOuter}, false);
    switch (ui->rgSolarOrOuter->ItemIndex()) {
    case 0:
        ui->cbSolar->show();
        cbSolarChange();
        break;
    case 1:
        ui->cbOuter->show();
        cbOuterChange();
        break;
    default:
        break;
    }
}

// Current technology is selected exactly while its list is shown; it has no passenger time.
void MainWindow::cbSolarChange() {
    const auto journey = ShowJourney(DestinationKind::SolarSystem, ui->cbSolar->ItemIndex());
    if (!journey)
        return;
    const TravelState& figures = *journey;
    const bool currentTechnology = IsShown(ui->cbCurrentTech);
    if (currentTechnology)
        SetText(ui->lblTravelTime, figures.Years <= LongestDurationYears
                                       ? FormatDuration(figures.Years)
                                       : FormatWholeYears(RoundHalfEven(figures.Years)));
    else
        ShowTimePair(figures.Years, figures.YearsDilated, JourneyTimePairThresholdYears,
                     ui->lblTravelTime, ui->lblTravelTimeDilated);
    SetVisible(
        {ui->lblTravelTimeDilated, ui->stAsterix3, ui->lblFarGenerationsDilated, ui->stAsterix4},
        !currentTechnology);
    ShowJourneyGenerations(figures);
}

void MainWindow::cbOuterChange() {
    const auto journey = ShowJourney(DestinationKind::OuterSpace, ui->cbOuter->ItemIndex());
    if (!journey)
        return;
    const TravelState& figures = *journey;
    // Whatever the class: with current technology the ordinary time is always far more than ten
    // years longer than the stale passenger time, so it comes out in whole years.
    ShowTimePair(figures.Years, figures.YearsDilated, JourneyTimePairThresholdYears,
                 ui->lblTravelTime, ui->lblTravelTimeDilated);
    SetVisible(
        {ui->lblTravelTimeDilated, ui->stAsterix3, ui->lblFarGenerationsDilated, ui->stAsterix4},
        !IsShown(ui->cbCurrentTech));
    ShowJourneyGenerations(figures);
}

std::optional<TravelState> MainWindow::ShowJourney(DestinationKind kind, int entry) {
    HideDestinationPictures();
    const auto journey = JourneyTimes(m_travelState, kind, entry);
    if (!journey)
        return std::nullopt;
    ShowPicture(journey->Picture);
    return journey->Figures;
}

// Both are written even while the passenger one is hidden.
void MainWindow::ShowJourneyGenerations(const TravelState& journey) {
    SetText(ui->lblFarGenerations, FormatGenerations(journey.Generations, NumberPattern::Whole));
    SetText(ui->lblFarGenerationsDilated,
            FormatGenerations(journey.GenerationsDilated, NumberPattern::Whole));
}

} // namespace farstride::ui
