// SPDX-License-Identifier: GPL-3.0-or-later
// Fusion, with outlines that show on a dark palette.
#include "outline_style.h"

#include "palette_tone.h"

#include <QStyleOptionButton>

namespace farstride::platform {
namespace {

// The accessibility guidelines ask 3:1 of the parts of a control against what is next to them
// (WCAG 2, level AA). Fusion smooths a radio button's circle, so that none of its pixels has quite
// the outline's colour: the colour aims higher for them to reach it.
constexpr double OutlineContrast = 3.5;
// Fusion darkens the window colour for each outline, a radio button's most: by half.
constexpr int FaintestOutline = 150;

// The window colour, made lighter step by step until Fusion's faintest outline from it stands
// out from both the window and the control's fill.
QColor LiftedWindow(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor base = palette.color(QPalette::Base);
    const auto standsOut = [&](const QColor& lifted) {
        const QColor outline = lifted.darker(FaintestOutline);
        return Contrast(outline, window) >= OutlineContrast &&
               Contrast(outline, base) >= OutlineContrast;
    };
    QColor lifted = window;
    for (int value = window.value() + 1; value <= 255 && !standsOut(lifted); ++value)
        lifted.setHsv(window.hsvHue(), window.hsvSaturation(), value);
    return lifted;
}

bool IsOutline(QStyle::PrimitiveElement element) {
    return element == QStyle::PE_FrameLineEdit || element == QStyle::PE_IndicatorCheckBox ||
           element == QStyle::PE_IndicatorRadioButton;
}

} // namespace

OutlineStyle::OutlineStyle()
    : QProxyStyle(QStringLiteral("Fusion")) {}

void OutlineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (!IsOutline(element) || !IsDark(option->palette)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion reads a check box's state from the button's options; the other outlines need only
    // the common ones.
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
        DrawLifted(element, *button, painter, widget);
    else
        DrawLifted(element, *option, painter, widget);
}

template <typename Option>
void OutlineStyle::DrawLifted(PrimitiveElement element, Option option, QPainter* painter,
                              const QWidget* widget) const {
    option.palette.setColor(QPalette::Window, LiftedWindow(option.palette));
    QProxyStyle::drawPrimitive(element, &option, painter, widget);
}

} // namespace farstride::platform
