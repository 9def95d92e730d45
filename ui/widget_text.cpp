// Writing the engine's texts into the windows' controls, and switching groups of controls.
#include "widget_text.h"

#include "format/duration_text.h"
#include "platform/accessibility.h"

#include <QLabel>

namespace farstride::ui {

void SetText(QLabel* label, const std::string& text) {
    platform::SetValueText(*label, QString::fromStdString(text));
}

void ShowTimePair(double ordinaryYears, double passengerYears, double thresholdYears,
                  QLabel* ordinaryLabel, QLabel* passengerLabel) {
    const TimePairTexts texts = FormatTimePair(ordinaryYears, passengerYears, thresholdYears);
    SetText(ordinaryLabel, texts.Ordinary);
    SetText(passengerLabel, texts.Passenger);
}

void SetVisible(std::initializer_list<QWidget*> widgets, bool visible) {
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

} // namespace farstride::ui
