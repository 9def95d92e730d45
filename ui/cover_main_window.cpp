// Placing an auxiliary window exactly over the main window.
#include "cover_main_window.h"

#include "platform/application.h"

#include <QWindow>

namespace farstride::ui {

void CoverMainWindow(platform::Form& window) {
    const QWidget* main = platform::App().MainForm();
    // The auxiliary windows have fixed sizes, so their size limits move with the main window's.
    window.setFixedSize(main->width(), main->height());
    // QWidget::move on a window that exists but is not on screen yet places its client area,
    // since it has no frame to measure; the window manager must be told that the point is the
    // frame's, as it is for the main window, which is placed before it exists.
    if (QWindow* handle = window.windowHandle())
        handle->setFramePosition(main->pos());
    else
        window.move(main->pos());
}

} // namespace farstride::ui
