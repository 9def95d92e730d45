// SPDX-License-Identifier: GPL-3.0-or-later
// The application object.
#include "application.h"

#include "outline_style.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace farstride::platform {
namespace {

Application* theApplication = nullptr;

// The windows place their controls to the pixel, for Fusion's indicators and margins: a style with
// larger ones, such as Adwaita, clips their captions. The desktop's colours stay, also those that
// a replaced style brought along (Adwaita-Dark's); Fusion's outlines are made to show on them.
void UseFusionStyle() {
    QPalette desktop = QApplication::palette();
    QApplication::setStyle(new OutlineStyle);
    if (QApplication::palette() == desktop)
        return;
    // Every colour counts as set, so that none is taken from Fusion's own palette instead.
    desktop.setResolveMask(~QPalette::ResolveMask{});
    QApplication::setPalette(desktop);
}

// Ends a loop once the watched object has had an event of the given type after which the
// condition holds: a window hidden (a minimised one is still visible), a window exposed.
class LoopEnd : public QObject {
public:
    LoopEnd(QObject& watched, QEvent::Type type, QEventLoop& loop, std::function<bool()> reached)
        : m_type(type)
        , m_loop(loop)
        , m_reached(std::move(reached)) {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == m_type && m_reached())
            m_loop.quit();
        return false;
    }

private:
    QEvent::Type m_type;
    QEventLoop& m_loop;
    std::function<bool()> m_reached;
};

} // namespace

Application::Application() {
    Q_ASSERT(!theApplication);
    theApplication = this;
    QGuiApplication::setQuitOnLastWindowClosed(false);
    UseFusionStyle();
    qApp->installEventFilter(this);
}

Application::~Application() {
    DestroyForms();
    theApplication = nullptr;
}

Application& App() {
    Q_ASSERT(theApplication);
    return *theApplication;
}

void Application::Adopt(std::unique_ptr<Form> form, std::function<void()> clearInstance) {
    m_forms.push_back({std::move(form), std::move(clearInstance)});
}

// Every instance is cleared before any window goes, so that no name ever points at a window being
// destroyed.
void Application::DestroyForms() {
    for (OwnedForm& owned : m_forms)
        owned.clearInstance();
    m_forms.clear();
}

Form* Application::MainForm() const {
    return m_forms.empty() ? nullptr : m_forms.front().form.get();
}

void Application::Terminate() {
    m_terminated = true;
    for (QEventLoop* loop : m_loops)
        loop->exit(0);
    // Hiding a modal window ends its loop.
    for (Form* form : m_modalForms)
        form->hide();
}

bool Application::Terminated() const {
    return m_terminated;
}

int Application::Run() {
    if (Form* main = MainForm()) {
        CentreOnDesktop(main);
        m_centringMainWindow = true;
        main->show();
    }
    QEventLoop loop;
    // Termination requested before the loop starts still leaves it its one pass.
    if (m_terminated)
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    return Spin(loop);
}

int Application::Spin(QEventLoop& loop, QEventLoop::ProcessEventsFlags flags) {
    m_loops.push_back(&loop);
    const int exitCode = loop.exec(flags);
    m_loops.pop_back();
    return exitCode;
}

void Application::ShowModal(Form* form) {
    FinishCentringMainWindow();
    if (m_terminated)
        return;
    form->setWindowModality(Qt::ApplicationModal);
    BelongToOpener(*form);
    form->show();
    // Showing from here on, also while an observer has it: a window it opens belongs to this one.
    m_modalForms.push_back(form);
    if (m_modalObserver)
        m_modalObserver(form);
    // The observer may have closed the window or ended the run already.
    if (form->isVisible() && !m_terminated)
        form->exec();
    m_modalForms.pop_back();
    form->hide();
    // A hidden window would otherwise keep a buffer of its whole size until the end of the run.
    form->ReleaseNativeWindow();
}

void Application::SetModalObserver(ModalObserver observer) {
    m_modalObserver = std::move(observer);
}

void Application::Reset() {
    DestroyForms();
    m_terminated = false;
    m_centringMainWindow = false;
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    // Every widget hears of a locale change; what follows it must be cheap and idempotent.
    if (event->type() == QEvent::LocaleChange)
        emit LocaleChange();
    return QObject::eventFilter(watched, event);
}

// Places the frame, not the client area, so that the title bar is where the window is asked to be.
// The frame is centred as far as its size is known; a frame larger than the desktop keeps its top
// and left on screen, where the title bar and the start of every row are.
void Application::CentreOnDesktop(QWidget* window) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(desktop.center());
    window->move(std::max(frame.left(), desktop.left()), std::max(frame.top(), desktop.top()));
}

// Tells the window system that the window belongs to the window that opens it, the modal window
// on top or else the main window: that window then never covers it, and where the program cannot
// place its windows the window system knows what to place it over. A hidden window has no native
// window to tell it to, so it gets one first, once its controls are built: a native window made
// before then would start at Qt's default size, and the window manager may still answer with that
// size after the window has taken its own.
void Application::BelongToOpener(Form& window) const {
    Form* opener = m_modalForms.empty() ? MainForm() : m_modalForms.back();
    window.Built().winId();
    window.windowHandle()->setTransientParent(opener->windowHandle());
}

// An X11 window manager tells the size of the frame only once it has framed the window, which it
// has done when the window is first exposed: the main window is centred again by its real frame
// before anything goes over it. Until then the user's input waits.
void Application::FinishCentringMainWindow() {
    Form* main = MainForm();
    if (!m_centringMainWindow || !main->isVisible())
        return;
    QWindow* window = main->windowHandle();
    if (!window->isExposed() && !m_terminated) {
        QEventLoop loop;
        const LoopEnd exposed(*window, QEvent::Expose, loop,
                              [window] { return window->isExposed(); });
        Spin(loop, QEventLoop::ExcludeUserInputEvents);
    }
    // Where the screen is too small for the window, the room it takes counts the real frame now.
    main->FitToScreen();
    CentreOnDesktop(main);
    m_centringMainWindow = false;
}

} // namespace farstride::platform
