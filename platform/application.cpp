// The application object.
#include "application.h"

#include "regional_format.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace farstride::platform {
namespace {

Application* theApplication = nullptr;

// The windows place their controls to the pixel, for Fusion's indicators and margins: a style with
// larger ones, such as Adwaita, clips their captions. The desktop's colours stay, also those that
// a replaced style brought along (Adwaita-Dark's).
void UseFusionStyle() {
    QPalette desktop = QApplication::palette();
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (QApplication::palette() == desktop)
        return;
    // Every colour counts as set, so that none is taken from Fusion's own palette instead.
    desktop.setResolveMask(~QPalette::ResolveMask{});
    QApplication::setPalette(desktop);
}

} // namespace

Application::Application() {
    Q_ASSERT(!theApplication);
    theApplication = this;
    QGuiApplication::setQuitOnLastWindowClosed(false);
    UseFusionStyle();
    ApplyRegionalNumberFormat();
    qApp->installEventFilter(this);
}

Application::~Application() {
    m_forms.clear();
    theApplication = nullptr;
}

Application& App() {
    Q_ASSERT(theApplication);
    return *theApplication;
}

void Application::Adopt(std::unique_ptr<Form> form) {
    m_forms.push_back(std::move(form));
}

Form* Application::MainForm() const {
    return m_forms.empty() ? nullptr : m_forms.front().get();
}

void Application::Terminate() {
    m_terminated = true;
}

bool Application::Terminated() const {
    return m_terminated;
}

void Application::Run() {
    if (Form* main = MainForm()) {
        CentreOnDesktop(main);
        m_centringMainWindow = true;
        main->show();
    }
    do {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } while (!m_terminated);
}

void Application::ShowModal(Form* form) {
    FinishCentringMainWindow();
    if (m_terminated)
        return;
    form->setWindowModality(Qt::ApplicationModal);
    BelongToMainWindow(*form);
    form->show();
    if (m_modalObserver)
        m_modalObserver(form);
    while (form->isVisible() && !m_terminated)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    form->hide();
    // A hidden window would otherwise keep a buffer of its whole size until the end of the run.
    form->ReleaseNativeWindow();
}

void Application::SetModalObserver(ModalObserver observer) {
    m_modalObserver = std::move(observer);
}

void Application::Reset() {
    m_forms.clear();
    m_terminated = false;
    m_centringMainWindow = false;
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    // Every widget hears of a locale change; reading the format again is cheap and idempotent.
    if (event->type() == QEvent::LocaleChange)
        ApplyRegionalNumberFormat();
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

// Tells the window system that the window belongs to the main window: the main window then never
// covers it, and where the program cannot place its windows the window system knows what to place
// it over. A hidden window has no native window to tell it to, so it gets one first.
void Application::BelongToMainWindow(Form& window) const {
    window.winId();
    window.windowHandle()->setTransientParent(MainForm()->windowHandle());
}

// An X11 window manager tells the size of the frame only once it has framed the window, which it
// has done when the window is first exposed: the main window is centred again by its real frame
// before anything goes over it. Until then the user's input waits.
void Application::FinishCentringMainWindow() {
    Form* main = MainForm();
    if (!m_centringMainWindow || !main->isVisible())
        return;
    while (!main->windowHandle()->isExposed() && !m_terminated)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents |
                                        QEventLoop::ExcludeUserInputEvents);
    CentreOnDesktop(main);
    m_centringMainWindow = false;
}

} // namespace farstride::platform
