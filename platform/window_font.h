// SPDX-License-Identifier: GPL-3.0-or-later
// The face the windows are laid out in, which a machine may lack.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace farstride::platform {

// Nothing when the window's face is installed; otherwise the one line that tells the user which
// face is missing and how to install it: without it the texts are drawn in another face, which may
// not fit, or as boxes where the machine has no font at all.
std::optional<QString> MissingFaceMessage(const QWidget& window);

} // namespace farstride::platform
