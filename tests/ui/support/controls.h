// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the windows' controls by their object names and using them as a user does: the helpers
// every window test and the handler benchmark share.
#pragma once

#include "platform/form.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QRadioButton;

namespace farstride::test {

// Stands in for the main window in a test of a window alone: all such a window reads of the main
// window is its bounds.
class MainStandIn : public platform::Form {};

// Ends the test program: a control the test names does not exist, so nothing after it can run.
[[noreturn]] void NoControl(const QWidget* window, const QString& name);

// The window with its controls: a window that builds them on its first showing builds them now,
// as looking one up is what first needs them.
const QWidget* WithControls(const QWidget* window);

// The control of this object name within the window.
template <typename Widget = QWidget>
Widget* Control(const QWidget* window, const QString& name) {
    auto* control = WithControls(window)->findChild<Widget*>(name);
    if (!control)
        NoControl(window, name);
    return control;
}

template <typename Widget = QWidget>
Widget* Control(const QWidget* window, const char* name) {
    return Control<Widget>(window, QString::fromLatin1(name));
}

// Item number `item` (from 0) of a radio group, the button named GROUP_itemN.
QRadioButton* RadioItem(const QWidget* window, const QString& group, int item);
QRadioButton* RadioItem(const QWidget* window, const char* group, int item);

// A left click in the middle of the control.
void Click(QWidget* control);
void ClickItem(const QWidget* window, const char* group, int item);

// Lets the event loop do what the last key left for later, as it does between the user's keys.
void Settle();

// Clicks into the field, selects its text and types over it key by key; no keys delete it.
void TypeOver(QLineEdit* edit, const QString& keys);
// Clicks into the field, selects its text and pastes over it through the clipboard.
void PasteOver(QLineEdit* edit, const QString& text);

// Clicks the splash's picture, as the user does to begin.
void ClickSplashAway(platform::Form* splash);

// Shows a window and waits until it is the active window, so that keys reach it.
bool ShowActive(QWidget* window);

} // namespace farstride::test
