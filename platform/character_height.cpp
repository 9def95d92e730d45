// Character heights in pixels, as window definitions state them.
#include "character_height.h"

#include <QFont>
#include <QVariant>

namespace farstride::platform {
namespace {

void ApplyCharacterHeight(QWidget& widget) {
    const QVariant height = widget.property("characterHeight");
    if (!height.isValid())
        return;
    QFont font = widget.font();
    font.setPixelSize(height.toInt());
    widget.setFont(font);
}

} // namespace

void ApplyCharacterHeights(QWidget& window) {
    ApplyCharacterHeight(window);
    for (QWidget* child : window.findChildren<QWidget*>())
        ApplyCharacterHeight(*child);
}

} // namespace farstride::platform
