// SPDX-License-Identifier: GPL-3.0-or-later
// Character heights in pixels, as window definitions state them.
#include "character_height.h"

#include <QFont>
#include <QVariant>

namespace farstride::platform {
namespace {

// Outer controls first, so that the inner ones that state their own height get it over the one
// they inherit.
void ApplyCharacterHeight(QWidget& widget) {
    const QVariant height = widget.property("characterHeight");
    if (height.isValid() && widget.font().pixelSize() != height.toInt()) {
        QFont font = widget.font();
        font.setPixelSize(height.toInt());
        widget.setFont(font);
    }
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            ApplyCharacterHeight(*child);
}

} // namespace

void ApplyCharacterHeights(QWidget& window) {
    ApplyCharacterHeight(window);
}

} // namespace farstride::platform
