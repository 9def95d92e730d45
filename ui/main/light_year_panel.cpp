// SPDX-License-Identifier: GPL-3.0-or-later
// The light-year panel: the length of a light year, the speed of light, and the craft's speed.
#include "main_window.h"

#include "ui/widget_text.h"

#include "ui_main_window.h"

namespace farstride::ui {

void MainWindow::rgKmOrMClick() {
    m_state.Unit = present::DistanceUnitAt(ui->rgKmOrM->ItemIndex());
    ShowView();
}

void MainWindow::cbShortChange() {
    m_state.InWords = ui->cbShort->isChecked();
    ShowView();
}

void MainWindow::ShowLightYear(const present::LightYearView& view) {
    SetText(ui->lblDistance, view.Distance);
    SetText(ui->lblSpeedOfLight, view.SpeedOfLight);
    SetText(ui->lblSpeedOfLightH, view.SpeedOfLightPerHour);
    SetText(ui->lblPctSpeedOfLight, view.CraftSpeed);
    ui->lblPctSpeedOfLight->setVisible(view.CraftSpeedShown);
}

} // namespace farstride::ui
