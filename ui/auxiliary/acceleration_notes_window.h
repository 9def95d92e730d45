// SPDX-License-Identifier: GPL-3.0-or-later
// The notes on how the constant-acceleration window works out its journeys, shown modally.
#pragma once

#include "platform/form.h"

namespace farstride::ui {

extern platform::Form* FormAccelerationNotes;

} // namespace farstride::ui
