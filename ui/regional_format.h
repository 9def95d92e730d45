// SPDX-License-Identifier: GPL-3.0-or-later
// The user's regional number format, as Qt reports it, handed to the engine.
#pragma once

#include "format/number_format.h"

#include <QLocale>

namespace farstride::platform {
class Application;
}

namespace farstride::ui {

UserNumberFormat NumberFormatOf(const QLocale& locale);

// Makes the system locale's format the engine's current one now and again at every change of the
// regional settings the application hears of.
void FollowRegionalNumberFormat(platform::Application& application);

} // namespace farstride::ui
