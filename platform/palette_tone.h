// SPDX-License-Identifier: GPL-3.0-or-later
// How light a palette is, and how far two colours stand apart as the accessibility guidelines
// measure it.
#pragma once

#include <QColor>
#include <QPalette>

namespace farstride::platform {

// Light text on a darker window.
bool IsDark(const QPalette& palette);

// The contrast ratio of two colours by WCAG 2, from 1:1 to 21:1.
double Contrast(const QColor& one, const QColor& other);

} // namespace farstride::platform
