// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: owns the window set, runs the event loop and shows windows modally.
#pragma once

#include "form.h"

#include <QEventLoop>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace farstride::platform {

class Application : public QObject {
    Q_OBJECT

public:
    // Needs the QApplication to exist.
    Application();
    ~Application() override;

    // Creates a window, names its instance before its creation handler runs, then runs it.
    // The first window created is the main window. The instance is cleared when the window set
    // goes, so it must outlive the application object, as a program-wide name does.
    template <typename FormClass>
    void CreateForm(FormClass*& instance) {
        auto form = std::make_unique<FormClass>();
        instance = form.get();
        Adopt(std::move(form), [&instance] { instance = nullptr; });
        instance->FormCreate();
    }

    Form* MainForm() const;

    // Sets the flag and hides the modal windows, closing none: the main loop ends after its
    // current pass, a modal loop at its next.
    void Terminate();
    bool Terminated() const;

    // Shows the main window centred on the desktop, its title bar on screen, and handles events
    // until termination is requested, making at least one pass. Returns the loop's exit code:
    // 0 after termination, or the code of a QCoreApplication::exit that ended the loop instead.
    int Run();

    // Shows a window modally, in its own dialog loop, and returns once it is hidden again; returns
    // at once when termination has been requested. The main window is on screen and in its place
    // before the window shows. The window belongs to the one that opens it: the modal window
    // showing on top, or else the main window.
    void ShowModal(Form* form);

    // Tests take over each modal showing: the observer gets the shown window and should close it.
    using ModalObserver = std::function<void(Form*)>;
    void SetModalObserver(ModalObserver observer);

    // Forgets the window set, clearing its instances, and the flag, so that tests can create the
    // windows again.
    void Reset();

signals:
    // The regional settings changed, as every widget hears.
    void LocaleChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A window of the set and what clears the instance that names it.
    struct OwnedForm {
        std::unique_ptr<Form> form;
        std::function<void()> clearInstance;
    };

    void Adopt(std::unique_ptr<Form> form, std::function<void()> clearInstance);
    void DestroyForms();
    // Runs a loop until it is quit or termination is requested; returns its exit code.
    int Spin(QEventLoop& loop, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
    void CentreOnDesktop(QWidget* window) const;
    void FinishCentringMainWindow();
    void BelongToOpener(Form& window) const;

    std::vector<OwnedForm> m_forms;
    bool m_terminated = false;
    // The loops of our own running now, innermost last, and the modal windows showing, the one on
    // top last: termination ends them all.
    std::vector<QEventLoop*> m_loops;
    std::vector<Form*> m_modalForms;
    // Until the window manager has framed the main window, its centring cannot be exact.
    bool m_centringMainWindow = false;
    ModalObserver m_modalObserver;
};

// The one application object of the run.
Application& App();

} // namespace farstride::platform
