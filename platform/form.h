// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the program's windows: the creation, show and close events as handlers.
#pragma once

#include <QDialog>
#include <QMargins>

#include <functional>
#include <vector>

class QScreen;
class QScrollArea;

namespace farstride::platform {

// A top-level window. The application object creates it, names its instance and then runs
// FormCreate; FormShow runs each time the window is shown. Closing a window only hides it,
// unless FormCloseQuery refuses; the main window's close ends the run. A window that most runs
// never open builds its controls when it is first shown instead of at creation.
//
// Every window but the main one is only ever shown modally, through QDialog's own loop; the main
// window shares the base, and keeps a plain window's keys: Escape does not close it. Escape closes
// any other window that has a close button, as that button does. Return and Enter press the
// focused push button, as Space does; no button is a default button, nor drawn as one.
//
// The controls stand where their definition places them, for the window's design size. Where the
// window's screen has no room for that size (a small screen, a large scale factor), the window
// takes what room there is and shows its controls in a scroll area at their design size; the
// control that takes the focus is scrolled into view.
class Form : public QDialog {
    Q_OBJECT

public:
    // The title bar's buttons are given here, before any control exists: changing a window's flags
    // later re-applies the style to every control in it.
    explicit Form(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);
    ~Form() override;

    virtual void FormCreate() {}

    // Whether the title bar has a close button: one the window asks for, or one among the window
    // system's usual buttons.
    bool HasCloseButton() const;

    // The window with its controls: builds them now if they wait for the first showing. For code
    // that needs the controls before the window is shown, as tests do.
    Form& Built();

    // Builds the controls before the window first shows.
    void setVisible(bool visible) override;

    // Gives back a hidden window's native window and its drawing buffer; the window and its
    // controls keep their state, and showing it again makes a new native window.
    void ReleaseNativeWindow();

    // The size the controls are laid out for: the window's own size unless it scrolls them.
    QSize DesignSize() const;
    // Lays the controls out for `size`: the window takes that size, or, once FitToScreen has run,
    // as much of it as its screen has room for. A fixed-size window keeps a fixed size.
    void SetDesignSize(QSize size);
    // Gives the window its design size where its screen has room for it, and otherwise as much
    // room as there is, at a fixed size, the controls scrolled from then on. Runs at each showing
    // and when the window's screen or its room changes; the window's frame is counted once it has
    // one.
    void FitToScreen();

protected:
    // Defers `build`, which makes the window's controls (its definition's setupUi and what goes
    // with it), to the first showing or the first Built(). The creation handler still runs at
    // creation: its steps on the controls go through WhenBuilt.
    void BuildOnFirstShow(std::function<void()> build);
    // Runs `step` once the controls are built: at once if they are.
    void WhenBuilt(std::function<void()> step);

    virtual void FormShow() {}
    // Returns whether the window may close.
    virtual bool FormCloseQuery() { return true; }
    // Runs once the window has agreed to close, before it hides.
    virtual void FormClose() {}

    // Escape: the close button's way out, through the close query.
    void reject() override;
    // Return and Enter on the focused push button, which QDialog leaves to a default button.
    void keyPressEvent(QKeyEvent* event) override;

    void showEvent(QShowEvent* event) override;
    // Marks the time line: a window's painting starts with its own paint event.
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A new palette, as when the desktop turns dark, gives the marked figures their colours anew.
    void changeEvent(QEvent* event) override;

private:
    QMargins ExpectedFrameMargins() const;
    void MoveControlsIntoScrollArea();
    void FollowScreen(QScreen* screen);
    void ScrollIntoView(QWidget* focused);

    std::function<void()> m_build;
    std::vector<std::function<void()>> m_whenBuilt;
    // Made the first time the screen has no room for the window; holds the controls from then on.
    QScrollArea* m_scrollArea = nullptr;
    // Scrolls the control that takes the focus into view, once the controls scroll.
    QMetaObject::Connection m_followFocus;
};

} // namespace farstride::platform
