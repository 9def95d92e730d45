// SPDX-License-Identifier: GPL-3.0-or-later
// Placing an auxiliary window exactly over the main window.
#pragma once

#include "platform/form.h"

namespace farstride::ui {

// Moves the window so that its client area starts where the main window's does.
void MoveToMainWindow(platform::Form& window);

// Takes the main window's design size as a fixed size, and its top and left, so that the two
// coincide, also where a small screen makes both scroll their controls. Called by the fixed-size
// auxiliary windows whenever they are shown, so that they always cover the main window wherever
// it stands.
void CoverMainWindow(platform::Form& window);

} // namespace farstride::ui
