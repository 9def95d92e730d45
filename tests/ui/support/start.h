// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the window set as the program does, past the splash, for the window tests.
#pragma once

#include "answerers.h"
#include "controls.h"

#include <QPoint>

#include <optional>

namespace farstride::test {

// Creates the window set without running the event loop and shows the main window, placed at
// `at` where given; the splash that follows is answered by `answer` as soon as it shows. Gives
// the modal windows shown meanwhile: the splash, unless it never came.
QList<platform::Form*> StartPastTheSplash(const ModalAnswerer::Handler& answer = ClickSplashAway,
                                          std::optional<QPoint> at = std::nullopt);

} // namespace farstride::test
