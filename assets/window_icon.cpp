// The icon the program's windows carry.
#include "window_icon.h"

namespace farstride {

QIcon WindowIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1x%1.png").arg(side), QSize(side, side));
    return icon;
}

} // namespace farstride
