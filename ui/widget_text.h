// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the models' texts into the windows' controls, and switching groups of controls.
#pragma once

#include <QList>
#include <QWidget>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLabel;

namespace farstride::ui {

void SetText(QLabel* label, const std::string& text);
// Writes the text where there is one; otherwise the label keeps what it shows.
void SetText(QLabel* label, const std::optional<std::string>& text);
// The same, with the words a screen reader is to say for the text.
void SetText(QLabel* label, const std::string& text, const std::string& spoken);
void SetText(QLabel* label, const std::optional<std::string>& text,
             const std::optional<std::string>& spoken);

void SetVisible(const QList<QWidget*>& widgets, bool visible);

// Of a group of controls that stand for one choice each, shows the chosen one and hides the rest;
// with no choice, hides them all.
template <typename Choice, typename Control>
void ShowOnly(const std::vector<std::pair<Choice, Control*>>& controls,
              const std::optional<Choice>& chosen) {
    for (const auto& [choice, control] : controls)
        control->setVisible(chosen == choice);
}

// The labels that show the figures named, in the order named, from a table of each figure's label.
template <typename Figure>
QList<const QLabel*> LabelsOf(const std::vector<std::pair<Figure, const QLabel*>>& labels,
                              const std::vector<Figure>& figures) {
    QList<const QLabel*> named;
    for (const Figure figure : figures)
        for (const auto& [shown, label] : labels)
            if (shown == figure)
                named << label;
    return named;
}

} // namespace farstride::ui
