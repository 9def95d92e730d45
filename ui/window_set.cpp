// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, created in their fixed order.
#include "window_set.h"

#include "platform/application.h"
#include "platform/timeline.h"
#include "ui/acceleration/acceleration_window.h"
#include "ui/auxiliary/acceleration_notes_window.h"
#include "ui/auxiliary/notes_window.h"
#include "ui/auxiliary/splash_window.h"
#include "ui/diy/diy_window.h"
#include "ui/main/main_window.h"

namespace farstride::ui {

void CreateWindowSet() {
    auto& app = platform::App();
    app.CreateForm(Form1);
    platform::MarkTimeline("main window created");
    app.CreateForm(Form2);
    platform::MarkTimeline("splash created");
    app.CreateForm(Form3);
    platform::MarkTimeline("notes window created");
    app.CreateForm(Form4);
    platform::MarkTimeline("do-it-yourself window created");
    app.CreateForm(FormAcceleration);
    platform::MarkTimeline("acceleration window created");
    app.CreateForm(FormAccelerationNotes);
    platform::MarkTimeline("acceleration notes window created");
}

} // namespace farstride::ui
