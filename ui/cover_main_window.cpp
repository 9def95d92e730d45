// Placing an auxiliary window exactly over the main window.
#include "cover_main_window.h"

#include "platform/application.h"

namespace farstride::ui {

void CoverMainWindow(platform::Form& window) {
    const QWidget* main = platform::App().MainForm();
    // The auxiliary windows have fixed sizes, so their size limits move with the main window's.
    window.setFixedSize(main->width(), main->height());
    window.move(main->pos());
}

} // namespace farstride::ui
