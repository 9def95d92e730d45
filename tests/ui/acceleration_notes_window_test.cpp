// SPDX-License-Identifier: GPL-3.0-or-later
// The «How it works» window driven as a user drives it: opened over the acceleration window and
// the main window, its text reached by Tab, read as a screen reader reads it, and closed by Escape.
#include "answerers.h"
#include "controls.h"
#include "platform/application.h"
#include "ui/acceleration/acceleration_window.h"
#include "ui/auxiliary/acceleration_notes_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <functional>

using namespace farstride;
using namespace farstride::ui;
using namespace Qt::StringLiterals;
using platform::App;

namespace {

// Stands in for the main window, whose bounds are all the two windows read of it.
test::MainStandIn* Main = nullptr;

QTextEdit* Notes() {
    return test::Control<QTextEdit>(FormAccelerationNotes, "memNotes");
}

// Opens the window as the acceleration window's «How it works» button does, the user acting once
// it is the active window.
void OpenNotes(const std::function<void()>& user) {
    test::ModalAnswerer answerer([&](platform::Form* shown) {
        QCOMPARE(shown, FormAccelerationNotes);
        shown->activateWindow();
        QVERIFY(QTest::qWaitFor([shown] { return QApplication::activeWindow() == shown; }));
        user();
    });
    App().ShowModal(FormAccelerationNotes);
    QCOMPARE(answerer.Shown().size(), 1);
    QVERIFY(!FormAccelerationNotes->isVisible());
}

// What a screen reader reads of the text box: its name, role and whole text.
QAccessibleInterface* AccessibleNotes() {
    return QAccessible::queryAccessibleInterface(Notes());
}

QString SpokenText() {
    QAccessibleTextInterface* text = AccessibleNotes()->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

} // namespace

class AccelerationNotesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        App().CreateForm(Main);
        Main->resize(777, 657);
        Main->move(120, 80);
        Main->show();
        App().CreateForm(FormAcceleration);
        App().CreateForm(FormAccelerationNotes);
    }

    void cleanup() { App().Reset(); }

    void opensModallyOverTheMainWindowWhereverItStands() {
        const auto coversTheMainWindow = [] {
            QCOMPARE(FormAccelerationNotes->objectName(), u"FormAccelerationNotes"_s);
            QCOMPARE(FormAccelerationNotes->windowTitle(), u"How it works"_s);
            QVERIFY(FormAccelerationNotes->isModal());
            QCOMPARE(FormAccelerationNotes->geometry(), Main->geometry());
            // Not resizable: the user cannot drag it to another size.
            QCOMPARE(FormAccelerationNotes->minimumSize(), Main->size());
            QCOMPARE(FormAccelerationNotes->maximumSize(), Main->size());
        };
        OpenNotes(coversTheMainWindow);
        Main->move(430, 215);
        OpenNotes(coversTheMainWindow);
    }

    // Opened by the acceleration window's «How it works», it lies exactly over that one and
    // belongs to it, so that the window system keeps it on top; closing it returns to the
    // acceleration window.
    void opensOverTheAccelerationWindowAndBelongsToIt() {
        bool ownedByAcceleration = false;
        QRect notesAt;
        QRect accelerationAt;
        bool accelerationShownAfter = false;
        test::ModalAnswerer answerer([&](platform::Form* shown) {
            if (shown != FormAcceleration) {
                ownedByAcceleration =
                    shown->windowHandle()->transientParent() == FormAcceleration->windowHandle();
                notesAt = shown->geometry();
                return;
            }
            accelerationAt = shown->geometry();
            QTest::mouseClick(test::Control<QPushButton>(shown, "btnAccelerationNotes"),
                              Qt::LeftButton);
            accelerationShownAfter =
                shown->isVisible() && QApplication::activeModalWidget() == shown;
        });
        App().ShowModal(FormAcceleration);
        QCOMPARE(answerer.Shown(),
                 (QList<platform::Form*>{FormAcceleration, FormAccelerationNotes}));
        QVERIFY(ownedByAcceleration);
        QCOMPARE(notesAt, accelerationAt);
        QVERIFY(accelerationShownAfter);
    }

    // The text is one read-only document that Tab reaches, named for a screen reader, which reads
    // the whole of it.
    void textIsReachedByTabAndReadOut() {
        OpenNotes([] {
            if (QWidget* focus = QApplication::focusWidget())
                focus->clearFocus();
            QTest::keyClick(FormAccelerationNotes, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Notes());
            QAccessibleInterface* accessible = AccessibleNotes();
            QVERIFY(accessible->state().focused);
            QVERIFY(accessible->state().readOnly);
            QCOMPARE(accessible->text(QAccessible::Name), u"How it works"_s);
            // The plain text shows a no-break space as a space; a screen reader gets it as it is.
            QCOMPARE(SpokenText().replace(QChar::Nbsp, u' '), Notes()->toPlainText());
        });
    }

    void textCarriesTheFormulas_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("one_g") << u"1 g is 9.80665 m/s²"_s;
        QTest::newRow("time_factor") << u"γ = 1 / √(1 − v²/c²)"_s;
        QTest::newRow("leg_factor") << u"γ = 1 + aL"_s;
        QTest::newRow("crew_time") << u"τ = arcosh(1 + aL) / a"_s;
        QTest::newRow("earth_time") << u"t = √((1 + aL)² − 1) / a"_s;
        QTest::newRow("coast") << u"D/v on Earth and D/(γv) on board"_s;
        QTest::newRow("mass_ratio") << u"m₀ / m₁ = e^(Δη·c/u)"_s;
        QTest::newRow("fuel") << u"fuel = (m₀/m₁ − 1) × P"_s;
        QTest::newRow("pion_rocket") << u"AIAA 2003-4676"_s;
        QTest::newRow("logarithm") << u"arcosh(1 + aL) ≈ ln(2aL)"_s;
        QTest::newRow("newton") << u"t = 2√(L/a)"_s;
        QTest::newRow("astronomical_unit") << u"149,597,870.7 km"_s;
        QTest::newRow("parsec") << u"648,000/π au"_s;
    }

    // As a screen reader gets it, whatever the regional format.
    void textCarriesTheFormulas() {
        QFETCH(QString, text);
        QVERIFY2(SpokenText().contains(text), qPrintable(text));
    }

    void textCanBeSelectedAndCopiedButNotEdited() {
        OpenNotes([] {
            QTextEdit* box = Notes();
            const QString text = box->toPlainText();
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
            QTest::keyClicks(box, u"typed"_s);
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(box->toPlainText(), text);

            QApplication::clipboard()->clear();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), text);
        });
    }

    void escapeClosesIt() {
        OpenNotes([] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!FormAccelerationNotes->isVisible());
        });
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Application application;
    AccelerationNotesWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "acceleration_notes_window_test.moc"
