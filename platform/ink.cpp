// SPDX-License-Identifier: GPL-3.0-or-later
// The colours that carry meaning.
#include "ink.h"

#include "palette_tone.h"

#include <QColor>
#include <QPalette>
#include <QVariant>

namespace farstride::platform {
namespace {

const QColor Maroon(128, 0, 0);
const QColor Olive(128, 128, 0);
// A burnt red: apart from maroon at a glance, and clear of both light and dark panels.
const QColor Rust(170, 57, 0);

QColor ForPalette(const QColor& designed, const QPalette& palette) {
    if (!IsDark(palette))
        return designed;
    return QColor::fromHsl(designed.hslHue(), designed.hslSaturation(), 255 - designed.lightness());
}

} // namespace

void ApplyInks(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QString ink = control->property("ink").toString();
        if (ink.isEmpty())
            continue;
        Q_ASSERT(ink == u"ordinary" || ink == u"passenger" || ink == u"error");
        const QColor& designed = ink == u"ordinary" ? Maroon : ink == u"passenger" ? Olive : Rust;
        QPalette palette = control->palette();
        palette.setColor(QPalette::WindowText, ForPalette(designed, window.palette()));
        control->setPalette(palette);
    }
}

} // namespace farstride::platform
