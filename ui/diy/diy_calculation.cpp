// The do-it-yourself journey: read the fields, let the engine compute, show the results.
#include "diy_window.h"

#include "ui_diy_window.h"

#include "diy_messages.h"
#include "format/diy_journey_text.h"
#include "format/parse_number.h"
#include "platform/message_box.h"
#include "ui/widget_text.h"

namespace farstride::ui {
namespace {

// The checks as typed leave only numbers in the fields; one that no longer reads, after a change
// of the regional settings, counts as zero and so gives no journey.
double NumberIn(const QLineEdit* edit) {
    return static_cast<double>(ParseNumber(edit->text().toStdString()).value_or(0.0L));
}

} // namespace

void DiyWindow::btnCalculateClick() {
    const double speed = NumberIn(ui->Edit1);
    const double percentage = NumberIn(ui->Edit2);
    const double fictionPercentage = NumberIn(ui->Edit4);
    const double multiple = NumberIn(ui->Edit3);
    const double distance = NumberIn(ui->Edit5);

    ui->stLength->hide();
    ui->lblWormholeLength->hide();

    // The visible input panel tells the kind of speed in force.
    const auto speedUnit = static_cast<DistanceUnit>(ui->rgKorM->ItemIndex());
    const auto distanceUnit = static_cast<JourneyUnit>(ui->RadioGroup3->ItemIndex());
    DiyJourneyOutcome journey;
    if (!ui->pnlCurrentTechnology->isHidden())
        journey = CurrentTechnologyJourneyText(
            speed, distance, static_cast<DistanceUnit>(ui->RadioGroup2->ItemIndex()));
    else if (!ui->pnlTheoretical->isHidden())
        journey = TheoreticalJourneyText(percentage, distance, distanceUnit, speedUnit);
    else
        journey = ScienceFictionJourneyText(multiple, fictionPercentage, distance, distanceUnit,
                                            speedUnit);

    if (const auto* texts = std::get_if<DiyJourneyTexts>(&journey)) {
        ShowJourney(*texts);
        return;
    }
    switch (std::get<NoJourney>(journey)) {
    case NoJourney::ZeroInput:
        // The field that became zero has already hidden the results.
        break;
    case NoJourney::NegativeInput:
        HideResults();
        platform::ShowMessage(platform::MessageType::Error, diy::NegativeJourneyMessage);
        break;
    case NoJourney::TooLarge:
        HideResults();
        platform::ShowMessage(platform::MessageType::Error, diy::TooLargeJourneyMessage);
        break;
    }
}

void DiyWindow::rgKorMClick() {
    btnCalculateClick();
}

void DiyWindow::ShowJourney(const DiyJourneyTexts& texts) {
    SetText(ui->lblResultTime, texts.Sentence);
    SetText(ui->lblJourneyTime, texts.JourneyTime);
    SetText(ui->lblJourneyGens, texts.JourneyGenerations);
    SetVisible({ui->lblResultTime, ui->lblJourneyTime, ui->lblJourneyGens, ui->pnlGens}, true);

    // The passengers' time and the speed belong to the fast kinds only.
    if (texts.Fast) {
        SetText(ui->lblPassengerTime, texts.Fast->PassengerTime);
        SetText(ui->lblPassengerGens, texts.Fast->PassengerGenerations);
        SetText(ui->lblSpeed, texts.Fast->Speed);
    }
    SetVisible({ui->lblResultPassengers, ui->lblPassengerTime, ui->lblPassengerGens, ui->pnlSpeed},
               texts.Fast.has_value());

    if (texts.WormholeLength) {
        SetText(ui->lblWormholeLength, *texts.WormholeLength);
        ui->stLength->show();
        ui->lblWormholeLength->show();
    }
}

} // namespace farstride::ui
