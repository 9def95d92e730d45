// SPDX-License-Identifier: GPL-3.0-or-later
// Fusion, with outlines that show on a dark palette.
#pragma once

#include <QProxyStyle>

namespace farstride::platform {

// Fusion draws the outlines of fields, check boxes and radio buttons a little darker than the
// window colour, which on a dark palette leaves them at about 1.2:1 against the panel: hardly
// there. On a dark palette this style hands Fusion, for those outlines alone, a window colour
// lifted just enough that the outlines it derives from it reach 3:1 against both the window and
// the control's own fill, as the accessibility guidelines ask of a control's parts, also where
// they are smoothed. On a light palette it is plain Fusion.
class OutlineStyle : public QProxyStyle {
public:
    OutlineStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    template <typename Option>
    void DrawLifted(PrimitiveElement element, Option option, QPainter* painter,
                    const QWidget* widget) const;
};

} // namespace farstride::platform
