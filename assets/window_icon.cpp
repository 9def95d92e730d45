// The icon the program's windows carry.
#include "window_icon.h"

#include "pictures.h"

#include <QImageReader>
#include <QPixmap>

namespace farstride {
namespace {

constexpr const Picture* Icon = FindPicture(PictureWindow::Application, "MAINICON");
// Without MAINICON in the table, reading its resource here is no constant and does not compile.
static_assert(Icon->Resource.ends_with(".png"));

} // namespace

QIcon WindowIcon() {
    QImageReader reader(
        QString::fromUtf8(Icon->Resource.data(), static_cast<qsizetype>(Icon->Resource.size())),
        "png");
    // Qt reads PNG itself. Left to detect the format, the reader would first load every image
    // format plugin to ask whether it reads PNG.
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImageReader(&reader));
}

} // namespace farstride
