// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the models' texts into the windows' controls, and switching groups of controls.
#include "widget_text.h"

#include "platform/accessibility.h"

#include <QLabel>

namespace farstride::ui {

void SetText(QLabel* label, const std::string& text) {
    platform::SetValueText(*label, QString::fromStdString(text));
}

void SetText(QLabel* label, const std::optional<std::string>& text) {
    if (text)
        SetText(label, *text);
}

void SetText(QLabel* label, const std::string& text, const std::string& spoken) {
    platform::SetValueText(*label, QString::fromStdString(text), QString::fromStdString(spoken));
}

void SetText(QLabel* label, const std::optional<std::string>& text,
             const std::optional<std::string>& spoken) {
    if (text && spoken)
        SetText(label, *text, *spoken);
}

void SetVisible(const QList<QWidget*>& widgets, bool visible) {
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

} // namespace farstride::ui
