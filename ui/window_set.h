// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, created in their fixed order.
#pragma once

namespace farstride::ui {

// Creates Form1 (the main window, whose creation handler checks the number format), Form2,
// Form3, Form4, FormAcceleration and FormAccelerationNotes, all hidden and owned by the application
// object. Runs no event loop, so tests get the real windows in their start state. The application
// object clears the windows' names when it lets the windows go.
void CreateWindowSet();

} // namespace farstride::ui
