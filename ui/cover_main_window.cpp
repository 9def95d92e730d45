// SPDX-License-Identifier: GPL-3.0-or-later
// Placing an auxiliary window exactly over the main window.
#include "cover_main_window.h"

#include "platform/application.h"

namespace farstride::ui {

void MoveToMainWindow(platform::Form& window) {
    // Client areas, not frames: a window that is not on screen yet has no frame to measure, and
    // the window manager places client areas where they are asked to be. The frames are alike.
    const QWidget* main = platform::App().MainForm();
    window.setGeometry(QRect(main->geometry().topLeft(), window.size()));
}

void CoverMainWindow(platform::Form& window) {
    // The auxiliary windows have fixed sizes, so their size limits move with the main window's.
    // Laid out for the main window's design size, a window fits a small screen as the main window
    // does: the two scroll their controls in windows of one size.
    window.SetDesignSize(platform::App().MainForm()->DesignSize());
    MoveToMainWindow(window);
}

} // namespace farstride::ui
