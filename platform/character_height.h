// SPDX-License-Identifier: GPL-3.0-or-later
// Character heights in pixels, as window definitions state them.
#pragma once

#include <QWidget>

namespace farstride::platform {

// Qt Designer stores font sizes in points only, while the windows' texts are specified by the
// pixel height of their characters. A definition gives it as the dynamic property
// "characterHeight" on a control or on the window; this sets that control's font to that pixel
// size, keeping the rest of the font, and everything inside it that states no height of its own
// inherits it as Qt hands a font down to the children.
void ApplyCharacterHeights(QWidget& window);

} // namespace farstride::platform
