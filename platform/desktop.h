// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a window can be opened at all, asked before Qt starts: Qt aborts when it finds no
// windowing system, and desktops record an abort as a crash.
#pragma once

#include <optional>
#include <string>

namespace farstride::platform {

// Nothing when Qt can be left to open its windowing system: WAYLAND_SOCKET hands it one, a
// platform QT_QPA_PLATFORM chooses can start (its server answers, or it needs none), or, with no
// platform chosen, the Wayland compositor at WAYLAND_DISPLAY or the X server at DISPLAY accepts a
// connection. Otherwise the one line that tells the user why the program cannot start.
std::optional<std::string> MissingDesktopMessage();

} // namespace farstride::platform
