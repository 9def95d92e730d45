// SPDX-License-Identifier: GPL-3.0-or-later
// The «How it works» window: what the constant-acceleration window computes and where its figures
// come from, shown modally over it.
#pragma once

#include "platform/form.h"

#include <memory>

namespace Ui {
class AccelerationNotesWindow;
}

namespace farstride::ui {

// One read-only text, selectable and reached by Tab, that a screen reader reads as a document.
// Each showing places the window over the main window, with its size, as the acceleration window
// that opens it stands there too.
class AccelerationNotesWindow : public platform::Form {
    Q_OBJECT

public:
    AccelerationNotesWindow();
    ~AccelerationNotesWindow() override;

protected:
    void FormShow() override;

private:
    void BuildControls();

    std::unique_ptr<Ui::AccelerationNotesWindow> ui;
};

extern AccelerationNotesWindow* FormAccelerationNotes;

} // namespace farstride::ui
