// Writing the engine's texts into the windows' controls, and switching groups of controls.
#pragma once

#include <QWidget>

#include <initializer_list>
#include <string>

class QLabel;

namespace farstride::ui {

void SetText(QLabel* label, const std::string& text);

// Writes an ordinary and a passenger time in the same form: durations when they differ by the
// threshold or less, whole years otherwise.
void ShowTimePair(double ordinaryYears, double passengerYears, double thresholdYears,
                  QLabel* ordinaryLabel, QLabel* passengerLabel);

void SetVisible(std::initializer_list<QWidget*> widgets, bool visible);

// The control's own visible flag, which the handlers read to tell which overlapping list is
// in use; it does not depend on whether the window is on screen.
inline bool IsShown(const QWidget* widget) {
    return !widget->isHidden();
}

} // namespace farstride::ui
