// The light-year panel: the length of a light year, the speed of light, and the craft's speed.
#include "main_window.h"

#include "core/light_year.h"
#include "core/rounding.h"
#include "core/transport.h"
#include "format/number_text.h"
#include "ui/widget_text.h"

#include "ui_main_window.h"

namespace farstride::ui {
namespace {

// Large numbers in words for the short version, otherwise in full figures.
std::string Figure(long double value, bool inWords) {
    return inWords ? FormatLargeNumber(static_cast<double>(value))
                   : FormatNumber(NumberPattern::Whole, value);
}

} // namespace

void MainWindow::rgKmOrMClick() {
    if (const int unit = ui->rgKmOrM->ItemIndex(); unit >= 0) {
        const LightYearFigures figures = LightYearFiguresIn(static_cast<DistanceUnit>(unit));
        const bool inWords = ui->cbShort->isChecked();
        SetText(ui->lblDistance, Figure(figures.Distance, inWords));
        // The speed per second is never written in words.
        SetText(ui->lblSpeedOfLight, FormatNumber(NumberPattern::Whole, figures.SpeedPerSecond) +
                                         std::string(figures.PerSecondUnit));
        SetText(ui->lblSpeedOfLightH,
                Figure(figures.SpeedPerHour, inWords) + std::string(figures.PerHourUnit));
    }
    ShowPctSpeedOfLight();
}

void MainWindow::cbShortChange() {
    rgKmOrMClick();
}

// Only rewrites the line; the transport panel shows and hides it.
void MainWindow::ShowPctSpeedOfLight() {
    const int unit = ui->rgKmOrM->ItemIndex();
    if (unit < 0)
        return;
    const auto write = [&](TransportClass transportClass, int index) {
        const auto unitKind = static_cast<DistanceUnit>(unit);
        const auto speed = TransportSpeed(transportClass, index, unitKind);
        if (!speed)
            return;
        const std::string number =
            ui->cbShort->isChecked()
                ? FormatLargeNumber(static_cast<double>(speed->Speed))
                : FormatNumber(NumberPattern::Whole, RoundHalfEven(speed->Speed));
        SetText(ui->lblPctSpeedOfLight, std::string(speed->Prefix) + number +
                                            std::string(LightYearFiguresIn(unitKind).PerHourUnit));
    };
    if (IsShown(ui->cbTheoretical))
        write(TransportClass::Theoretical, ui->cbTheoretical->ItemIndex());
    if (IsShown(ui->cbSF))
        write(TransportClass::ScienceFiction, ui->cbSF->ItemIndex());
}

} // namespace farstride::ui
