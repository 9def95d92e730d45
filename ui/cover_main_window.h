// Placing an auxiliary window exactly over the main window.
#pragma once

#include "platform/form.h"

namespace farstride::ui {

// Takes the main window's width and height (of the client area) and its top and left (of the
// frame), so that the two coincide. Called by each auxiliary window whenever it is shown, so it
// always covers the main window wherever that stands.
void CoverMainWindow(platform::Form& window);

} // namespace farstride::ui
