// The icon the program's windows carry.
#include "window_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace farstride {

QIcon WindowIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/%1x%1.png").arg(side), "png");
        // Qt reads PNG itself. Left to detect the format, the reader would first load every
        // image format plugin to ask whether it reads PNG.
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImageReader(&reader));
    }
    return icon;
}

} // namespace farstride
