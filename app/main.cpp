// SPDX-License-Identifier: GPL-3.0-or-later
// Farstride's start-up: the application, the number format, its icon, the five windows, then the
// event loop.
#include "assets/window_icon.h"
#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/termination_signals.h"
#include "platform/timeline.h"
#include "platform/window_font.h"
#include "ui/regional_format.h"
#include "ui/window_set.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    farstride::platform::MarkTimeline("main entered");
    // Without a windowing system Qt would abort, and an abort reads as a crash.
    if (const auto missingDesktop = farstride::platform::MissingDesktopMessage()) {
        std::fprintf(stderr, "%s\n", missingDesktop->c_str());
        return EXIT_FAILURE;
    }
    QApplication qtApplication(argc, argv);
    farstride::platform::MarkTimeline("QApplication ready");
    farstride::platform::Application application;
    // The regional number format, read before any window exists.
    farstride::ui::FollowRegionalNumberFormat(application);
    farstride::platform::MarkTimeline("style and number format set");
    QApplication::setWindowIcon(farstride::WindowIcon());
    // Wayland names the windows' program by it, and finds the program's entry and icon by that.
    QGuiApplication::setDesktopFileName(QStringLiteral(FARSTRIDE_APP_ID));
    farstride::platform::MarkTimeline("icon and desktop entry set");
    // A session's end or Ctrl+C closes the windows as the program's own termination does.
    const farstride::platform::TerminationSignals terminationSignals(
        [&application] { application.Terminate(); });
    farstride::ui::CreateWindowSet();
    if (const auto missingFace = farstride::platform::MissingFaceMessage(*application.MainForm()))
        std::fprintf(stderr, "%s\n", qPrintable(*missingFace));
    // 0 once termination has been requested, also after the start-up check refused the decimal
    // symbol: the user has been told, and the run ends as it was meant to. Another code would
    // come only from something outside the program ending the loop through Qt.
    return application.Run();
}
