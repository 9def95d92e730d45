// Farstride's start-up: the application, its icon, the four windows, then the event loop.
#include "platform/application.h"
#include "ui/window_set.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    // Reads the regional number format before any window exists.
    farstride::platform::Application application;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app/MAINICON.png")));
    farstride::ui::CreateWindowSet();
    application.Run();
    return 0;
}
