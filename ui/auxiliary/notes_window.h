// SPDX-License-Identifier: GPL-3.0-or-later
// The notes window: five tabs of explanations, shown modally over the main window.
#pragma once

#include "platform/form.h"

#include <memory>

namespace Ui {
class NotesWindow;
}

namespace farstride::ui {

// A tab strip over a stack of pages, one panel of notes each. Each showing places the window over
// the main window, with its size, and shows the page of the selected tab. The window lives for the
// whole run, so it reopens on the tab last chosen.
class NotesWindow : public platform::Form {
    Q_OBJECT

public:
    NotesWindow();
    ~NotesWindow() override;

protected:
    void FormShow() override;

private:
    void BuildControls();
    void TabControl1Change();

    std::unique_ptr<Ui::NotesWindow> ui;
};

extern NotesWindow* Form3;

} // namespace farstride::ui
