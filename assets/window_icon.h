// The icon the program's windows carry in their title bars and task lists.
#pragma once

#include <QIcon>

namespace farstride {

// The desktop icon's small square sizes. Decoding the 300 × 246 picture for this would cost more
// at start than the whole icon is worth at these sizes, and the window system is handed every
// size the icon has.
QIcon WindowIcon();

} // namespace farstride
