// The application object.
#include "application.h"

#include "regional_format.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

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
        main->show();
    }
    do {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } while (!m_terminated);
}

void Application::ShowModal(Form* form) {
    if (m_terminated)
        return;
    form->setWindowModality(Qt::ApplicationModal);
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
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    // Every widget hears of a locale change; reading the format again is cheap and idempotent.
    if (event->type() == QEvent::LocaleChange)
        ApplyRegionalNumberFormat();
    return QObject::eventFilter(watched, event);
}

void Application::CentreOnDesktop(QWidget* window) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The client area is centred: before the window is on screen its frame cannot be measured.
    QRect client(QPoint(), window->size());
    client.moveCenter(screen->availableGeometry().center());
    window->setGeometry(client);
}

} // namespace farstride::platform
