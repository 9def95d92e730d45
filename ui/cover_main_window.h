// Placing an auxiliary window exactly over the main window.
#pragma once

#include "platform/form.h"

namespace farstride::ui {

// Moves the window's frame to the main window's top-left corner.
void MoveToMainWindow(platform::Form& window);

// Takes the main window's width and height (of the client area) as a fixed size, and its top and
// left (of the frame), so that the two coincide. Called by the fixed-size auxiliary windows
// whenever they are shown, so that they always cover the main window wherever it stands.
void CoverMainWindow(platform::Form& window);

} // namespace farstride::ui
