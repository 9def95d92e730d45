// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer driven as a user drives it: clicks, keys, closing windows.
#include "platform/application.h"
#include "platform/character_height.h"
#include "platform/deferred_call.h"
#include "platform/fixed_list.h"
#include "platform/message_box.h"
#include "platform/paint_order.h"
#include "platform/radio_group.h"
#include "platform/stretched_picture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <optional>

using namespace farstride::platform;
using namespace Qt::StringLiterals;

namespace {

class ProbeForm;
ProbeForm* Probe = nullptr;
// Whether the last probe destroyed was still named as it went.
bool ProbeNamedWhenDestroyed = false;

// Records what its handlers saw.
class ProbeForm : public Form {
public:
    bool namedBeforeCreation = false;
    int shows = 0;
    bool allowClose = true;
    int closes = 0;

    ~ProbeForm() override { ProbeNamedWhenDestroyed = (Probe == this); }

    void FormCreate() override { namedBeforeCreation = (Probe == this); }

protected:
    void FormShow() override { ++shows; }
    bool FormCloseQuery() override { return allowClose; }
    void FormClose() override { ++closes; }
};

class SecondForm : public Form {};

// Fusion laying a box's buttons out as a desktop's platform theme has them laid out, as GTK's does
// under GNOME.
class ButtonLayoutStyle : public QProxyStyle {
public:
    explicit ButtonLayoutStyle(QDialogButtonBox::ButtonLayout layout)
        : QProxyStyle(u"Fusion"_s)
        , m_layout(layout) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        return hint == SH_DialogButtonLayout
                   ? m_layout
                   : QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    QDialogButtonBox::ButtonLayout m_layout;
};
SecondForm* Second = nullptr;
SecondForm* Third = nullptr;

// Records the order in which windows are painted.
class PaintLog : public QObject {
public:
    QStringList painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted << watched->objectName();
        return QObject::eventFilter(watched, event);
    }
};

class DeferringForm;
DeferringForm* Deferring = nullptr;

// Builds its one control on its first showing; logs the building, its creation handler, the
// handler's step on the control and its show handler.
class DeferringForm : public Form {
public:
    QStringList log;

    DeferringForm() {
        BuildOnFirstShow([this] {
            log << u"built"_s;
            (new QLabel(u"kept"_s, this))->setObjectName(u"label"_s);
        });
    }

    void FormCreate() override {
        log << u"created"_s;
        WhenBuilt([this] { log << u"creation step on "_s + findChild<QLabel*>()->objectName(); });
    }

protected:
    void FormShow() override { log << u"shown"_s; }
};

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT

    // Each test has an application object of its own, which a test may let go.
    std::optional<Application> m_application;

private slots:
    void init() { m_application.emplace(); }

    void cleanup() {
        m_application.reset();
        SetMessagePresenter({});
    }

    void radioGroupReportsUserChangesOnly() {
        RadioGroup group;
        group.SetItems({QStringLiteral("Kilometers"), QStringLiteral("Miles")});
        group.resize(200, 80);
        group.show();
        group.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&group));
        QSignalSpy clicks(&group, &RadioGroup::Click);

        group.SetItemIndex(0);
        QCOMPARE(group.ItemIndex(), 0);
        QCOMPARE(clicks.count(), 0);

        const auto buttons = group.findChildren<QRadioButton*>();
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        QCOMPARE(group.ItemIndex(), 1);
        QCOMPARE(clicks.count(), 1);

        QTest::mouseClick(buttons[1], Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);

        buttons[1]->setFocus();
        QTest::keyClick(buttons[1], Qt::Key_Up);
        QCOMPARE(group.ItemIndex(), 0);
        QCOMPARE(clicks.count(), 2);

        group.SetItemIndex(-1);
        QCOMPARE(group.ItemIndex(), -1);
        QCOMPARE(clicks.count(), 2);
    }

    void radioGroupFillsColumnsTopToBottom() {
        RadioGroup group;
        group.SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        group.SetColumns(2);
        group.resize(200, 80);
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        const auto buttons = group.findChildren<QRadioButton*>();
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(buttons[0]->x(), buttons[1]->x());
        QVERIFY(buttons[0]->y() < buttons[1]->y());
        QVERIFY(buttons[2]->x() > buttons[0]->x());
        QCOMPARE(buttons[2]->y(), buttons[0]->y());

        group.SetColumns(1);
        QVERIFY(QTest::qWaitFor([&] { return buttons[1]->y() < buttons[2]->y(); }));
        QCOMPARE(buttons[2]->x(), buttons[0]->x());

        // A heading over the group's top keeps the items clear of it.
        constexpr int Heading = 20;
        group.SetHeadingSpace(Heading);
        QVERIFY(QTest::qWaitFor([&] { return buttons[0]->y() >= Heading; }));
        QVERIFY(buttons[2]->geometry().bottom() < group.height());
    }

    // A group whose top lies under another control places its items by its own edges: the room
    // given above them, whatever margins the style, a font change or a style change give a group.
    void itemsTopHoldsTheItemsWhereverTheStylePutsAGroupsContents() {
        // Inside a window of its own size, so that a font change does not resize it.
        QWidget window;
        window.resize(180, 50);
        auto& group = *new RadioGroup(&window);
        group.SetItems({QStringLiteral("kilometers"), QStringLiteral("miles")});
        group.SetColumns(2);
        group.setGeometry(window.rect());
        constexpr int Room = 18;
        group.SetItemsTop(Room);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto buttons = group.findChildren<QRadioButton*>();
        QCOMPARE(buttons.size(), 2);
        QVERIFY(QTest::qWaitFor([&] { return buttons[0]->y() >= Room; }));
        const QList<QRect> placed = {buttons[0]->geometry(), buttons[1]->geometry()};

        QFont font = group.font();
        font.setItalic(!font.italic());
        group.setFont(font);
        font.setItalic(!font.italic());
        group.setFont(font);
        group.setStyle(QApplication::style());
        // Waited for, then compared so that a failure shows where the item went.
        static_cast<void>(QTest::qWaitFor([&] { return buttons[0]->geometry() == placed[0]; }));
        QCOMPARE(buttons[0]->geometry(), placed[0]);
        QCOMPARE(buttons[1]->geometry(), placed[1]);

        // Without it the items sit within the style's margins, which lie closer to the top.
        group.SetItemsTop(-1);
        QVERIFY(QTest::qWaitFor([&] { return buttons[0]->y() < placed[0].y(); }));
    }

    void fixedListReportsUserChangesOnly() {
        FixedList list;
        list.SetItems({QStringLiteral("Moon"), QStringLiteral("Saturn"), QStringLiteral("Pluto")});
        QCOMPARE(list.ItemIndex(), -1);
        list.show();
        list.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        QSignalSpy changes(&list, &FixedList::Change);

        list.SetItemIndex(0);
        list.SetItemIndex(2);
        QCOMPARE(list.ItemIndex(), 2);
        QCOMPARE(changes.count(), 0);

        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(list.ItemIndex(), 1);
        QCOMPARE(changes.count(), 1);
        QVERIFY(!list.isEditable());
    }

    void createFormNamesTheInstanceFirstAndTheFirstIsMain() {
        App().CreateForm(Probe);
        App().CreateForm(Second);
        QVERIFY(Probe->namedBeforeCreation);
        QCOMPARE(App().MainForm(), Probe);
        QVERIFY(!Probe->isVisible());
        QVERIFY(!Second->isVisible());
    }

    // The windows' names are cleared, before any window goes, when the application object forgets
    // its windows and when it goes itself.
    void instancesAreClearedWithTheWindows_data() {
        QTest::addColumn<bool>("applicationGoes");
        QTest::newRow("reset") << false;
        QTest::newRow("application_destroyed") << true;
    }

    void instancesAreClearedWithTheWindows() {
        QFETCH(bool, applicationGoes);
        App().CreateForm(Probe);
        App().CreateForm(Second);
        const QPointer<Form> probe = Probe;
        const QPointer<Form> second = Second;
        if (applicationGoes)
            m_application.reset();
        else
            App().Reset();
        QVERIFY(!Probe);
        QVERIFY(!Second);
        QVERIFY(probe.isNull() && second.isNull());
        QVERIFY(!ProbeNamedWhenDestroyed);
    }

    void showModalRunsUntilTheWindowCloses() {
        App().CreateForm(Probe);
        App().CreateForm(Second);
        bool wasVisible = false;
        App().SetModalObserver([&](Form* form) {
            wasVisible = form->isVisible() && form->isModal();
            form->close();
        });
        App().ShowModal(Second);
        QVERIFY(wasVisible);
        QVERIFY(!Second->isVisible());
        QVERIFY(!App().Terminated());
    }

    // Escape closes a modal window as its close button does, through the close query; a window
    // without a close button, as the splash, and the main window, whose close ends the run, stay.
    void escapeClosesAWindowAsItsCloseButtonDoes_data() {
        QTest::addColumn<bool>("main");
        QTest::addColumn<Qt::WindowFlags>("flags");
        QTest::addColumn<bool>("allowClose");
        QTest::addColumn<int>("closes");
        const Qt::WindowFlags titleOnly =
            Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        QTest::newRow("usual_buttons") << false << Qt::WindowFlags(Qt::Dialog) << true << 1;
        QTest::newRow("close_button")
            << false << (titleOnly | Qt::WindowCloseButtonHint) << true << 1;
        QTest::newRow("close_refused") << false << Qt::WindowFlags(Qt::Dialog) << false << 0;
        QTest::newRow("no_close_button") << false << titleOnly << true << 0;
        QTest::newRow("main_window") << true << Qt::WindowFlags(Qt::Window) << true << 0;
    }

    void escapeClosesAWindowAsItsCloseButtonDoes() {
        QFETCH(bool, main);
        QFETCH(Qt::WindowFlags, flags);
        QFETCH(bool, allowClose);
        if (!main)
            App().CreateForm(Second);
        App().CreateForm(Probe);
        Probe->setWindowFlags(flags);
        Probe->allowClose = allowClose;
        bool stayed = false;
        const auto pressEscape = [&](Form* form) {
            QTest::keyClick(form, Qt::Key_Escape);
            stayed = form->isVisible();
            form->hide();
        };
        if (main) {
            Probe->show();
            pressEscape(Probe);
        } else {
            App().SetModalObserver(pressEscape);
            App().ShowModal(Probe);
        }
        QTEST(Probe->closes, "closes");
        QCOMPARE(stayed, Probe->closes == 0);
        QVERIFY(!App().Terminated());
    }

    // A closed modal window gives back its native window and buffer, yet shows again as it was:
    // modal, at its place and size, with what its controls hold, its show handler run anew.
    void closedModalWindowLetsGoOfItsNativeWindowOnly() {
        App().CreateForm(Second); // the main window, which would end the run when closed
        App().CreateForm(Probe);
        auto* label = new QLabel(QStringLiteral("kept"), Probe);
        const QRect place(120, 90, 300, 200);
        Probe->setGeometry(place);
        QRect shownAt;
        bool modal = false;
        App().SetModalObserver([&](Form* form) {
            QVERIFY(QTest::qWaitForWindowExposed(form));
            shownAt = form->geometry();
            modal = form->isModal() && form->isVisible();
            label->setText(label->text() + QStringLiteral(" and changed"));
            form->close();
        });
        App().ShowModal(Probe);
        QVERIFY(!Probe->windowHandle());
        QVERIFY(!Probe->testAttribute(Qt::WA_WState_Created));

        App().ShowModal(Probe);
        QCOMPARE(Probe->shows, 2);
        QVERIFY(modal);
        QCOMPARE(shownAt, place);
        QCOMPARE(Probe->geometry(), place);
        QCOMPARE(label->text(), QStringLiteral("kept and changed and changed"));
        QVERIFY(!Probe->windowHandle());
    }

    // Controls built on the first showing, or on the first lookup before it, once; the creation
    // handler's step on them runs as soon as they exist, and what they hold is kept.
    void deferredControlsAreBuiltOnceWhenFirstNeeded_data() {
        QTest::addColumn<bool>("lookedUpFirst");
        QTest::addColumn<QStringList>("log");
        const QStringList built{u"created"_s, u"built"_s, u"creation step on label"_s};
        QTest::newRow("first_showing") << false << built + QStringList{u"shown"_s, u"shown"_s};
        QTest::newRow("lookup_before_showing")
            << true << built + QStringList{u"looked up"_s, u"shown"_s, u"shown"_s};
    }

    void deferredControlsAreBuiltOnceWhenFirstNeeded() {
        QFETCH(bool, lookedUpFirst);
        App().CreateForm(Second);
        App().CreateForm(Deferring);
        QVERIFY(!Deferring->findChild<QLabel*>());
        if (lookedUpFirst) {
            QVERIFY(Deferring->Built().findChild<QLabel*>(u"label"_s));
            Deferring->log << u"looked up"_s;
        }
        App().SetModalObserver([](Form* form) { form->close(); });
        App().ShowModal(Deferring);
        Deferring->Built().findChild<QLabel*>()->setText(u"changed"_s);
        App().ShowModal(Deferring);
        QTEST(Deferring->log, "log");
        QCOMPARE(Deferring->findChildren<QLabel*>().size(), 1);
        QCOMPARE(Deferring->findChild<QLabel*>()->text(), u"changed"_s);
    }

    // A window held back behind its cover paints once the cover has painted, also when a control
    // that fills the cover is all that paints, or once the cover has been hidden without painting.
    void paintingHeldBackUntilTheCoverPaintsOrHides_data() {
        QTest::addColumn<bool>("coverPaints");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QStringList>("painted");
        QTest::newRow("cover_paints") << true << false << QStringList{u"cover"_s, u"covered"_s};
        QTest::newRow("control_filling_the_cover_paints")
            << true << true << QStringList{u"control"_s, u"covered"_s};
        QTest::newRow("cover_hidden_first") << false << false << QStringList{u"covered"_s};
    }

    void paintingHeldBackUntilTheCoverPaintsOrHides() {
        QFETCH(bool, coverPaints);
        QFETCH(bool, filled);
        QWidget covered;
        QWidget cover;
        covered.setObjectName(u"covered"_s);
        cover.setObjectName(u"cover"_s);
        cover.resize(100, 80);
        PaintLog log;
        covered.installEventFilter(&log);
        cover.installEventFilter(&log);
        if (filled) {
            auto* control = new QWidget(&cover);
            control->setObjectName(u"control"_s);
            control->setAttribute(Qt::WA_OpaquePaintEvent);
            control->setGeometry(cover.rect());
            control->installEventFilter(&log);
        }
        PaintAfter(covered, cover);
        covered.show();
        QVERIFY(QTest::qWaitForWindowExposed(&covered));
        QCoreApplication::processEvents();
        QCOMPARE(log.painted, QStringList());
        cover.show();
        if (!coverPaints)
            cover.hide();
        QVERIFY(QTest::qWaitFor([&] { return log.painted.contains(u"covered"_s); }));
        QTEST(log.painted.mid(0, coverPaints ? 2 : 1), "painted");
    }

    // A deferred call runs after the events posted at normal priority, also those posted after
    // it, in the same pass; with its context gone it is dropped.
    void deferredCallComesAfterThePostedEvents() {
        QStringList order;
        QObject context;
        CallAfterPostedEvents(context, [&] { order << u"deferred"_s; });
        {
            QObject gone;
            CallAfterPostedEvents(gone, [&] { order << u"dropped"_s; });
        }
        QMetaObject::invokeMethod(
            &context, [&] { order << u"posted after"_s; }, Qt::QueuedConnection);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(order, (QStringList{u"posted after"_s, u"deferred"_s}));
    }

    void terminationEndsModalShowingAndTheLoop() {
        App().CreateForm(Probe);
        App().CreateForm(Second);
        App().Terminate();
        int observed = 0;
        App().SetModalObserver([&](Form*) { ++observed; });
        App().ShowModal(Second);
        QCOMPARE(observed, 0);

        QCOMPARE(App().Run(), 0); // one pass, then ends: the flag is already set
        QVERIFY(Probe->isVisible());
        QCOMPARE(Probe->shows, 1);
    }

    // Termination from a modal window shown over another ends both modal loops, innermost first,
    // and then the run, with exit code 0; the modal windows are hidden and let go of their native
    // windows, the main window stays.
    void terminationEndsNestedModalLoopsAndTheRun() {
        App().CreateForm(Probe);
        App().CreateForm(Second);
        App().CreateForm(Third);
        QStringList returned;
        App().SetModalObserver([&](Form* form) {
            if (form == Second)
                QTimer::singleShot(0, Third, [&] {
                    App().ShowModal(Third);
                    returned << u"third"_s;
                });
            else
                QTimer::singleShot(0, Third, [] { App().Terminate(); });
        });
        QTimer::singleShot(0, Second, [&] {
            App().ShowModal(Second);
            returned << u"second"_s;
        });
        QCOMPARE(App().Run(), 0);
        QCOMPARE(returned, (QStringList{u"third"_s, u"second"_s}));
        for (const Form* modal : {static_cast<Form*>(Second), static_cast<Form*>(Third)}) {
            QVERIFY(!modal->isVisible());
            QVERIFY(!modal->windowHandle());
        }
        QVERIFY(Probe->isVisible());
    }

    // The loop centres the main window's frame on the desktop, by the frame's real size once the
    // window is on screen and before a modal window goes over it; a window larger than the desktop
    // takes the desktop's room, its frame and the scroll bars it needs included. The offscreen
    // desktop is 800 x 800, and its frames add two pixels on every side.
    void runCentresTheMainWindowsFrame_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("frame");
        const int withScrollBar = 504 + QScrollBar(Qt::Vertical).sizeHint().width();
        QTest::newRow("fits") << QSize(400, 300) << QRect(198, 248, 404, 304);
        QTest::newRow("taller_than_the_desktop")
            << QSize(500, 900) << QRect((800 - withScrollBar) / 2, 0, withScrollBar, 800);
        QTest::newRow("larger_than_the_desktop") << QSize(900, 900) << QRect(0, 0, 800, 800);
    }

    void runCentresTheMainWindowsFrame() {
        QFETCH(QSize, client);
        App().CreateForm(Probe);
        App().CreateForm(Second);
        Probe->setFixedSize(client);
        QRect frame;
        App().SetModalObserver([&](Form* form) {
            frame = Probe->frameGeometry();
            form->close();
            App().Terminate();
        });
        QTimer::singleShot(0, Second, [] { App().ShowModal(Second); });
        QCOMPARE(App().Run(), 0);
        QTEST(frame, "frame");
    }

    // A window that its screen has no room for shows its controls in a scroll area, with a scroll
    // bar only where the screen is short of room; the controls keep their places, visibility and
    // names, and the one that takes the focus, by Tab or otherwise, is scrolled into view. A
    // window that fits keeps its controls as they are.
    void formTooLargeForTheScreenScrollsItsControls_data() {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<bool>("scrollsAcross");
        QTest::addColumn<bool>("scrollsDown");
        QTest::newRow("fits") << QSize(700, 700) << false << false;
        QTest::newRow("taller") << QSize(500, 1200) << false << true;
        QTest::newRow("wider") << QSize(1200, 500) << true << false;
        QTest::newRow("larger") << QSize(1200, 1200) << true << true;
    }

    void formTooLargeForTheScreenScrollsItsControls() {
        QFETCH(QSize, design);
        QFETCH(bool, scrollsAcross);
        QFETCH(bool, scrollsDown);
        App().CreateForm(Probe);
        Probe->setFixedSize(design);
        auto* top = new QPushButton(u"top"_s, Probe);
        top->setGeometry(10, 10, 80, 25);
        auto* hidden = new QLabel(u"hidden"_s, Probe);
        hidden->hide();
        auto* bottom = new QPushButton(u"bottom"_s, Probe);
        bottom->setObjectName(u"bottom"_s);
        const QRect bottomPlace(design.width() - 90, design.height() - 35, 80, 25);
        bottom->setGeometry(bottomPlace);
        auto* wide = new QPushButton(u"wide"_s, Probe);
        wide->setGeometry(0, design.height() / 2, design.width(), 25);
        Probe->show();
        QVERIFY(QTest::qWaitForWindowActive(Probe));

        auto* area = Probe->findChild<QScrollArea*>();
        QCOMPARE(area != nullptr, scrollsAcross || scrollsDown);
        QCOMPARE(Probe->DesignSize(), design);
        QVERIFY(Probe->screen()->availableGeometry().contains(Probe->frameGeometry()));
        QCOMPARE(Probe->findChild<QPushButton*>(u"bottom"_s), bottom);
        QCOMPARE(bottom->geometry(), bottomPlace);
        QVERIFY(!hidden->isVisible());
        QVERIFY(bottom->isVisible());
        if (!area) {
            QCOMPARE(Probe->size(), design);
            QCOMPARE(bottom->parentWidget(), Probe);
            return;
        }
        QCOMPARE(area->horizontalScrollBar()->isVisible(), scrollsAcross);
        QCOMPARE(area->verticalScrollBar()->isVisible(), scrollsDown);
        const auto inView = [area](const QWidget* control, QSize shown) {
            return area->viewport()->rect().contains(
                QRect(control->mapTo(area->viewport(), QPoint()), shown));
        };
        const auto wholeInView = [&](const QWidget* control) {
            return inView(control, control->size());
        };
        top->setFocus();
        QVERIFY(wholeInView(top) && !wholeInView(bottom));
        QTest::keyClick(top, Qt::Key_Tab);
        QVERIFY(QTest::qWaitFor([&] { return bottom->hasFocus(); }));
        QVERIFY(wholeInView(bottom));
        // Wider than the view, a control shows from its start.
        QTest::keyClick(bottom, Qt::Key_Tab);
        QVERIFY(QTest::qWaitFor([&] { return wide->hasFocus(); }));
        QVERIFY(scrollsAcross ? inView(wide, QSize(1, wide->height())) : wholeInView(wide));
        top->setFocus();
        QVERIFY(wholeInView(top));
    }

    // A window's own layout goes on laying its controls out for the design size once they scroll.
    void scrolledLayoutKeepsTheDesignSize() {
        App().CreateForm(Probe);
        const QSize design(500, 1200);
        Probe->setFixedSize(design);
        auto* layout = new QVBoxLayout(Probe);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        auto* upper = new QLabel(Probe);
        auto* lower = new QLabel(Probe);
        layout->addWidget(upper);
        layout->addWidget(lower);
        Probe->show();
        QVERIFY(QTest::qWaitForWindowExposed(Probe));
        auto* area = Probe->findChild<QScrollArea*>();
        QVERIFY(area);
        QCOMPARE(area->geometry(), Probe->rect());
        QCOMPARE(upper->geometry(), QRect(0, 0, 500, 600));
        QCOMPARE(lower->geometry(), QRect(0, 600, 500, 600));
    }

    // A window given another's design size fits the screen as that one does, so that it can lie
    // exactly over it; where both fit, it takes the size itself, and a resizable window stays so.
    void windowsOfOneDesignSizeFitAlike_data() {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<bool>("staysResizable");
        QTest::newRow("fits") << QSize(600, 500) << false << false;
        QTest::newRow("fits_resizable") << QSize(600, 500) << true << true;
        QTest::newRow("too_large") << QSize(1000, 1200) << false << false;
        QTest::newRow("too_large_resizable") << QSize(1000, 1200) << true << false;
    }

    void windowsOfOneDesignSizeFitAlike() {
        QFETCH(QSize, design);
        QFETCH(bool, resizable);
        App().CreateForm(Probe);
        App().CreateForm(Second);
        Probe->setFixedSize(design);
        Probe->show();
        QVERIFY(QTest::qWaitForWindowExposed(Probe));
        if (resizable)
            Second->resize(300, 200);
        else
            Second->setFixedSize(300, 200);
        Second->SetDesignSize(Probe->DesignSize());
        Second->show();
        QVERIFY(QTest::qWaitForWindowExposed(Second));
        QCOMPARE(Second->DesignSize(), design);
        QCOMPARE(Second->size(), Probe->size());
        QTEST(Second->minimumSize() != Second->maximumSize(), "staysResizable");
    }

    void closingTheMainWindowTerminatesUnlessRefused() {
        App().CreateForm(Probe);
        Probe->show();
        Probe->allowClose = false;
        Probe->close();
        QVERIFY(Probe->isVisible());
        QVERIFY(!App().Terminated());
        QCOMPARE(Probe->closes, 0);

        Probe->allowClose = true;
        Probe->close();
        QVERIFY(!Probe->isVisible());
        QVERIFY(App().Terminated());
        QCOMPARE(Probe->closes, 1);
    }

    void messagesGoThroughThePresenter() {
        QList<MessageRequest> seen;
        SetMessagePresenter([&](const MessageRequest& request) {
            seen << request;
            return MessageButton::No;
        });
        const auto answer = ShowMessage(
            MessageType::Confirmation, QStringLiteral("Line one\rLine two"), MessageButtons::YesNo);
        QCOMPARE(answer, MessageButton::No);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].Text, QStringLiteral("Line one\rLine two"));
        QCOMPARE(seen[0].Type, MessageType::Confirmation);
    }

    // The real box, answered as a user answers it. Only the No button is No: a Yes/No box closed
    // by Escape or by its own close button answers None.
    void realMessageBoxAnswers_data() {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<QString>("action");
        QTest::addColumn<MessageButton>("answer");
        QTest::newRow("yes_clicked") << MessageButtons::YesNo << u"Yes"_s << MessageButton::Yes;
        QTest::newRow("no_clicked") << MessageButtons::YesNo << u"No"_s << MessageButton::No;
        QTest::newRow("no_key") << MessageButtons::YesNo << u"N"_s << MessageButton::No;
        QTest::newRow("escape") << MessageButtons::YesNo << u"Escape"_s << MessageButton::None;
        QTest::newRow("closed") << MessageButtons::YesNo << u"Close"_s << MessageButton::None;
        QTest::newRow("ok_clicked") << MessageButtons::Ok << u"OK"_s << MessageButton::Ok;
        QTest::newRow("ok_escape") << MessageButtons::Ok << u"Escape"_s << MessageButton::Ok;
        QTest::newRow("ok_closed") << MessageButtons::Ok << u"Close"_s << MessageButton::Ok;
    }

    void realMessageBoxAnswers() {
        QFETCH(MessageButtons, buttons);
        QFETCH(QString, action);
        QStringList shownButtons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box && box->isVisible());
            for (const QPushButton* button : box->findChildren<QPushButton*>())
                if (button->isVisible())
                    shownButtons << button->text().remove(QLatin1Char('&'));
            if (action == u"Escape"_s || action == u"N"_s)
                QTest::keyClick(box, QKeySequence::fromString(action)[0].key());
            else if (action == u"Close"_s)
                box->windowHandle()->close(); // as the title bar's close button does
            else
                QTest::mouseClick(box->button(action == u"Yes"_s  ? QMessageBox::Yes
                                              : action == u"No"_s ? QMessageBox::No
                                                                  : QMessageBox::Ok),
                                  Qt::LeftButton);
        });
        QTEST(ShowMessage(MessageType::Confirmation, u"Sure?"_s, buttons), "answer");
        const QStringList offered = buttons == MessageButtons::YesNo
                                        ? QStringList{u"Yes"_s, u"No"_s}
                                        : QStringList{u"OK"_s};
        QCOMPARE(shownButtons, offered);
    }

    // Whatever order the desktop lays the buttons out in, a Yes/No box opens with Yes focused and
    // the default, so that Return answers Yes; its hidden escape button has a name for a screen
    // reader and is never the default.
    void realConfirmationOpensOnYes_data() {
        QTest::addColumn<QDialogButtonBox::ButtonLayout>("layout");
        QTest::newRow("windows") << QDialogButtonBox::WinLayout;
        QTest::newRow("mac") << QDialogButtonBox::MacLayout;
        QTest::newRow("kde") << QDialogButtonBox::KdeLayout;
        QTest::newRow("gnome") << QDialogButtonBox::GnomeLayout;
        QTest::newRow("android") << QDialogButtonBox::AndroidLayout;
    }

    void realConfirmationOpensOnYes() {
        QFETCH(QDialogButtonBox::ButtonLayout, layout);
        // The next test's application object brings Fusion back.
        QApplication::setStyle(new ButtonLayoutStyle(layout));
        QString focused = u"(none)"_s;
        QStringList defaults;
        QString escapeName;
        bool escapeShown = true;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !QTest::qWaitForWindowActive(box))
                return;
            if (const auto* button = qobject_cast<const QPushButton*>(QApplication::focusWidget()))
                focused = button->text();
            for (const QPushButton* button : box->findChildren<QPushButton*>())
                if (button->isDefault())
                    defaults << button->text();
            escapeName = box->escapeButton()->accessibleName();
            escapeShown = box->escapeButton()->isVisible();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                            Qt::Key_Return);
            // Not answered: closed without an answer, so that the test goes on.
            if (box->isVisible())
                box->done(0);
        });
        const MessageButton answer =
            ShowMessage(MessageType::Confirmation, u"Sure?"_s, MessageButtons::YesNo);
        QCOMPARE(focused, u"&Yes"_s);
        QCOMPARE(defaults, QStringList{u"&Yes"_s});
        QVERIFY(!escapeShown);
        QCOMPARE(escapeName, u"Close without an answer"_s);
        QCOMPARE(answer, MessageButton::Yes);
    }

    // A modal window belongs to the window that opens it, so that the window system keeps it
    // above that one: a window opened from another modal window belongs to that one, while the
    // next opened from the main window, once that one has closed, belongs to the main window.
    void modalWindowBelongsToTheWindowThatOpensIt() {
        App().CreateForm(Probe);
        App().CreateForm(Second);
        App().CreateForm(Third);
        Probe->show();
        QHash<Form*, QList<bool>> ownedByOpener;
        const QWindow* opener = Probe->windowHandle();
        App().SetModalObserver([&](Form* form) {
            ownedByOpener[form] << (form->windowHandle()->transientParent() == opener);
            if (form == Second) {
                opener = Second->windowHandle();
                App().ShowModal(Third);
                opener = Probe->windowHandle();
            }
            form->close();
        });
        App().ShowModal(Second);
        App().ShowModal(Third);
        QCOMPARE(ownedByOpener.value(Second), QList<bool>{true});
        QCOMPARE(ownedByOpener.value(Third), (QList<bool>{true, true}));
    }

    // A real box belongs to the window it answers for, so that the window system keeps it above
    // that window: the modal window on top, else the main window on screen, else none.
    void realMessageBoxBelongsToTheWindowOnTop_data() {
        QTest::addColumn<QString>("shown");
        QTest::newRow("no_window") << u"none"_s;
        QTest::newRow("main_window") << u"main"_s;
        QTest::newRow("modal_window") << u"modal"_s;
    }

    void realMessageBoxBelongsToTheWindowOnTop() {
        QFETCH(QString, shown);
        App().CreateForm(Probe);
        App().CreateForm(Second);
        QWidget* owner = nullptr;
        bool ownerIsTransientParent = false;
        const auto showBox = [&] {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                owner = box->parentWidget();
                ownerIsTransientParent = box->windowHandle()->transientParent() ==
                                         (owner ? owner->windowHandle() : nullptr);
                box->button(QMessageBox::Ok)->click();
            });
            ShowMessage(MessageType::Information, u"Noted."_s);
        };
        if (shown != u"none"_s)
            Probe->show();
        if (shown == u"modal"_s) {
            App().SetModalObserver([&](Form* form) {
                showBox();
                form->close();
            });
            App().ShowModal(Second);
        } else {
            showBox();
        }
        const QWidget* expected = shown == u"none"_s   ? nullptr
                                  : shown == u"main"_s ? static_cast<QWidget*>(Probe)
                                                       : static_cast<QWidget*>(Second);
        QCOMPARE(owner, expected);
        QVERIFY(ownerIsTransientParent);
    }

    void characterHeightsBecomePixelSizes() {
        QWidget window;
        auto* sized = new QLabel(&window);
        sized->setProperty("characterHeight", 19);
        QFont bold = sized->font();
        bold.setBold(true);
        sized->setFont(bold);
        auto* plain = new QLabel(&window);
        const QFont before = plain->font();

        ApplyCharacterHeights(window);
        QCOMPARE(sized->font().pixelSize(), 19);
        QVERIFY(sized->font().bold());
        QCOMPARE(plain->font(), before);
    }

    // The smallest of the stored size's half, quarter and eighth that still covers the frame.
    void decodingSizeIsAFastFractionCoveringTheFrame_data() {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("half_of_a_square")
            << QSize(1600, 1600) << QSize(777, 657) << QSize(800, 800);
        QTest::newRow("exactly_the_frame") << QSize(777, 657) << QSize(777, 657) << QSize(777, 657);
        QTest::newRow("twice_the_frame") << QSize(354, 220) << QSize(177, 110) << QSize(177, 110);
        QTest::newRow("one_pixel_too_wide_for_a_half")
            << QSize(354, 220) << QSize(178, 110) << QSize(354, 220);
        QTest::newRow("height_decides")
            << QSize(1200, 1200) << QSize(500, 601) << QSize(1200, 1200);
        QTest::newRow("odd_size_rounds_down")
            << QSize(355, 221) << QSize(177, 110) << QSize(177, 110);
        QTest::newRow("quarter") << QSize(1600, 1600) << QSize(400, 300) << QSize(400, 400);
        QTest::newRow("eighth_at_most") << QSize(1600, 1600) << QSize(16, 16) << QSize(200, 200);
        QTest::newRow("shown_larger_than_stored")
            << QSize(300, 200) << QSize(600, 400) << QSize(300, 200);
    }

    void decodingSizeIsAFastFractionCoveringTheFrame() {
        QFETCH(QSize, stored);
        QFETCH(QSize, shown);
        QTEST(FastDecodingSize(stored, shown), "decoded");
    }

    void pictureStretchesAndReportsClicks() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("square.png"));
        QImage square(40, 40, QImage::Format_RGB32);
        square.fill(Qt::darkBlue);
        QVERIFY(square.save(path));

        StretchedPicture picture;
        picture.SetPicture(path);
        picture.resize(120, 30);
        picture.show();
        QVERIFY(picture.IsLoaded());
        const QImage shown = picture.grab().toImage();
        QCOMPARE(shown.pixelColor(110, 25), QColor(Qt::darkBlue));

        QSignalSpy clicks(&picture, &StretchedPicture::Click);
        QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(60, 15));
        QCOMPARE(clicks.count(), 1);

        // A JPEG is decoded at a fraction of its size and stretched the rest of the way.
        const QString jpeg = dir.filePath(QStringLiteral("halves.jpg"));
        QImage halves(400, 200, QImage::Format_RGB32);
        halves.fill(Qt::red);
        for (int y = 0; y < halves.height(); ++y)
            for (int x = halves.width() / 2; x < halves.width(); ++x)
                halves.setPixelColor(x, y, Qt::blue);
        QVERIFY(halves.save(jpeg, "JPEG", 95));
        QWidget window;
        auto* photo = new StretchedPicture(&window);
        photo->SetPicture(jpeg);
        photo->resize(150, 60);
        // Drawn again after its window has been closed and let go of the decoded picture.
        for (int showing = 0; showing < 2; ++showing) {
            window.show();
            QVERIFY(photo->IsLoaded());
            const QImage photoShown = photo->grab().toImage();
            QCOMPARE(photoShown.size(), QSize(150, 60));
            for (const QPoint left : {QPoint(2, 2), QPoint(70, 57)})
                QVERIFY(photoShown.pixelColor(left).red() > 220 &&
                        photoShown.pixelColor(left).blue() < 40);
            for (const QPoint right : {QPoint(80, 2), QPoint(147, 57)})
                QVERIFY(photoShown.pixelColor(right).blue() > 220 &&
                        photoShown.pixelColor(right).red() < 40);
            window.hide();
        }

        StretchedPicture missing;
        missing.SetPicture(dir.filePath(QStringLiteral("none.jpg")));
        missing.resize(10, 10);
        QVERIFY(!missing.IsLoaded());
    }

    // A picture shows no focus: the focus coming to it or leaving it does not repaint it (nor
    // decode it again).
    void pictureIsNotRepaintedForTheFocus() {
        QWidget window;
        auto* picture = new StretchedPicture(&window);
        picture->setObjectName(u"picture"_s);
        picture->setFocusPolicy(Qt::StrongFocus);
        auto* button = new QPushButton(&window);
        button->setObjectName(u"button"_s);
        button->move(0, 40);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        PaintLog log;
        picture->installEventFilter(&log);
        button->installEventFilter(&log);
        picture->setFocus();
        button->setFocus();
        // The button shows its focus: it is repainted, in the same pass as anything else.
        QVERIFY(QTest::qWaitFor([&] { return log.painted.contains(u"button"_s); }));
        QCOMPARE(log.painted, QStringList{u"button"_s});
    }

    // A JPEG whose fast decoding size is its frame's is decoded and drawn with no copy kept, when
    // painted whole: at its place, and nowhere else. Painted in part, it is drawn from a decoded
    // copy; the pixels are the same either way, from a colour or a grey JPEG.
    void pictureDrawnAtItsPlace_data() {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<QRect>("painted");
        const QRect whole(0, 0, 60, 40);
        QTest::newRow("exactly_the_frame") << QSize(60, 40) << false << whole;
        QTest::newRow("twice_the_frame") << QSize(120, 80) << false << whole;
        QTest::newRow("painted_in_part") << QSize(60, 40) << false << QRect(10, 5, 30, 20);
        QTest::newRow("grey") << QSize(60, 40) << true << whole;
    }

    void pictureDrawnAtItsPlace() {
        QFETCH(QSize, stored);
        QFETCH(bool, grey);
        QFETCH(QRect, painted);
        QTemporaryDir dir;
        const QString jpeg = dir.filePath(u"quarters.jpg"_s);
        QImage quarters(stored, QImage::Format_RGB32);
        for (int y = 0; y < stored.height(); ++y)
            for (int x = 0; x < stored.width(); ++x)
                quarters.setPixelColor(x, y,
                                       QColor::fromRgb(x < stored.width() / 2 ? 250 : 10, 40,
                                                       y < stored.height() / 2 ? 10 : 250));
        if (grey)
            quarters.convertTo(QImage::Format_Grayscale8);
        QVERIFY(quarters.save(jpeg, "JPEG", 95));
        StretchedPicture picture;
        picture.SetPicture(jpeg);
        picture.resize(60, 40);

        const QPoint place(7, 9);
        QImage target(80, 60, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::green);
        picture.render(&target, place + painted.topLeft(), QRegion(painted));
        QImage expected(target.size(), target.format());
        expected.fill(Qt::green);
        QPainter(&expected).drawImage(QRect(place + painted.topLeft(), painted.size()),
                                      quarters.scaled(60, 40).convertToFormat(target.format()),
                                      painted);
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                const QColor shown = target.pixelColor(x, y);
                const QColor wanted = expected.pixelColor(x, y);
                // JPEG's losses, a few steps at most in the middle of each quarter
                const bool edge =
                    std::abs(x - place.x() - 30) < 3 || std::abs(y - place.y() - 20) < 3;
                if (!edge && (std::abs(shown.red() - wanted.red()) > 12 ||
                              std::abs(shown.blue() - wanted.blue()) > 12 ||
                              std::abs(shown.green() - wanted.green()) > 12))
                    QFAIL(qPrintable(u"pixel %1,%2"_s.arg(x).arg(y)));
            }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PlatformTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "platform_test.moc"
