// SPDX-License-Identifier: GPL-3.0-or-later
// The notes on how the constant-acceleration window works out its journeys.
#include "acceleration_notes_window.h"

namespace farstride::ui {

platform::Form* FormAccelerationNotes = nullptr;

} // namespace farstride::ui
