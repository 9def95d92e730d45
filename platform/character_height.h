// Character heights in pixels, as window definitions state them.
#pragma once

#include <QWidget>

namespace farstride::platform {

// Qt Designer stores font sizes in points only, while the windows' texts are specified by the
// pixel height of their characters. A definition gives it as the dynamic property
// "characterHeight" on a control; this sets the font of every such control in the window (the
// window included) to that pixel size, keeping the rest of its font.
void ApplyCharacterHeights(QWidget& window);

} // namespace farstride::platform
