// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears and what a keyboard alone can do: accessible names, roles and shown
// figures read through Qt's accessibility interface, and the windows driven by keys only.
#include "answerers.h"
#include "controls.h"
#include "regional_formats.h"
#include "start.h"

#include "format/number_format.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/fixed_list.h"
#include "platform/message_box.h"
#include "platform/panel.h"
#include "platform/radio_group.h"
#include "platform/stretched_picture.h"
#include "ui/acceleration/acceleration_window.h"
#include "ui/auxiliary/notes_window.h"
#include "ui/auxiliary/splash_window.h"
#include "ui/diy/diy_window.h"
#include "ui/main/main_window.h"
#include "ui/window_set.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace farstride;
using namespace Qt::StringLiterals;
using test::Control;
using ui::Form1;
using ui::Form2;
using ui::Form3;
using ui::Form4;
using ui::FormAcceleration;

namespace {

using farstride::test::EnUs;

QWidget* Window(const QString& name) {
    for (QWidget* window :
         std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, FormAcceleration})
        if (test::WithControls(window)->objectName() == name)
            return window;
    qFatal("No window %s", qPrintable(name));
}

template <typename Widget = QWidget>
Widget* Main(const char* name) {
    return Control<Widget>(Form1, QString::fromLatin1(name));
}

QAccessibleInterface* Accessible(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        qFatal("No accessible interface for %s", qPrintable(widget->objectName()));
    return accessible;
}

QString Name(QWidget* widget) {
    return Accessible(widget)->text(QAccessible::Name);
}

QString Value(QWidget* widget) {
    return Accessible(widget)->text(QAccessible::Value);
}

// The text a screen reader on Linux reads, or "(no text)".
QString ReadText(QWidget* widget) {
    const QAccessibleTextInterface* text = Accessible(widget)->textInterface();
    return text ? text->text(0, text->characterCount()) : u"(no text)"_s;
}

// The labels that show a time, whose names say it in words.
bool IsTime(const QLabel* label) {
    static const QStringList times{
        u"lblTime"_s,        u"lblTimeDilated"_s,   u"lblTravelTime"_s, u"lblTravelTimeDilated"_s,
        u"lblJourneyTime"_s, u"lblPassengerTime"_s, u"lblEarthTime"_s,  u"lblShipTime"_s,
        u"lblNewtonTime"_s};
    return times.contains(label->objectName());
}

// A time label's name says the time in words after its meaning; its value and text stay what it
// shows.
void ExpectSpelt(QLabel* label, const QString& shown, const QString& words) {
    QCOMPARE(label->text(), shown);
    QCOMPARE(Value(label), shown);
    QCOMPARE(ReadText(label), shown);
    QCOMPARE(Name(label), label->accessibleName() + u": "_s + words);
}

QStringList Actions(QWidget* widget) {
    return Accessible(widget)->actionInterface()->actionNames();
}

// Does an accessible action, as assistive technology does over the accessibility bus.
void Act(QWidget* widget, const QString& action) {
    if (!Actions(widget).contains(action))
        QTest::qFail(qPrintable(widget->objectName() + u" offers no "_s + action), __FILE__,
                     __LINE__);
    else
        Accessible(widget)->actionInterface()->doAction(action);
}

// The control that has the keyboard focus, a radio group standing for its items.
QString Focused() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return u"(none)"_s;
    if (qobject_cast<QRadioButton*>(focus))
        focus = focus->parentWidget();
    return focus->objectName();
}

// Qt counts a window that belongs to the active main window as active too; the keys reach it only
// once it is the active window itself.
bool WaitUntilActiveItself(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// What the windows tell a screen reader as news: announcements where Qt has them, otherwise the
// texts of notifications as they appear.
QStringList& Told() {
    static QStringList told;
    return told;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void ObserveNews(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Announcement)
        Told() << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
}
#else
// Qt sends no accessibility events on the offscreen platform, so a notification is seen appear.
class NewsObserver : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            Accessible(static_cast<QWidget*>(watched))->role() == QAccessible::Notification)
            Told() << Accessible(static_cast<QWidget*>(watched))->text(QAccessible::Name);
        return QObject::eventFilter(watched, event);
    }
};
#endif

// A figure as told: its meaning, then what its label shows.
// A figure as a screen reader is told it: its meaning, then its words.
QString Figure(QWidget* window, const char* label) {
    return platform::SpokenFigure(*Control<QLabel>(window, QString::fromLatin1(label)));
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        QTest::qFail("No control has the focus", __FILE__, __LINE__);
    else
        QTest::keyClick(focus, key, modifiers);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScopedNumberFormat> m_format;

    // The window set with the main window on screen; the splash is closed from the keyboard.
    void Start() {
        m_format = std::make_unique<ScopedNumberFormat>(EnUs);
        const auto shown = test::StartPastTheSplash([](platform::Form* form) {
            QCOMPARE(form, static_cast<platform::Form*>(Form2));
            form->activateWindow();
            QVERIFY(WaitUntilActiveItself(form));
            QCOMPARE(Focused(), u"Image1"_s);
            Press(Qt::Key_Return);
            QVERIFY(!form->isVisible());
        });
        QCOMPARE(shown.size(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

private slots:
    void cleanup() {
        platform::App().Reset();
        m_format.reset();
    }

    // What each figure, picture, choice and field is called, and what it is.
    void namesAndRoles_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        const auto row = [](const char* window, const char* control, const char* name,
                            QAccessible::Role role) {
            QTest::addRow("%s_%s", window, control)
                << QString::fromLatin1(window) << QString::fromLatin1(control)
                << QString::fromUtf8(name) << role;
        };
        constexpr auto Label = QAccessible::StaticText;
        constexpr auto Picture = QAccessible::Graphic;
        constexpr auto List = QAccessible::ComboBox;
        constexpr auto Group = QAccessible::Grouping;
        constexpr auto Field = QAccessible::EditableText;
        constexpr auto CheckBox = QAccessible::CheckBox;
        constexpr auto Button = QAccessible::Button;

        row("Form1", "rgKmOrM", "Unit of length", Group);
        row("Form1", "lblDistance", "Length of a light year", Label);
        row("Form1", "lblSpeedOfLight", "Speed of light per second", Label);
        row("Form1", "lblSpeedOfLightH", "Speed of light per hour", Label);
        row("Form1", "lblPctSpeedOfLight", "Speed compared with the speed of light", Label);
        row("Form1", "rgCurrent", "Class of travel", Group);
        row("Form1", "cbCurrentTech", "Way of travelling with current technology", List);
        row("Form1", "cbTheoretical", "Theoretically possible way of travelling", List);
        row("Form1", "cbSF", "Science-fiction way of travelling", List);
        row("Form1", "lblTime", "Time to travel one light year", Label);
        row("Form1", "lblTimeDilated", "Passenger time to travel one light year", Label);
        row("Form1", "lblGenerations", "Generations to travel one light year", Label);
        row("Form1", "lblGenerationsDilated", "Passenger generations to travel one light year",
            Label);
        row("Form1", "rgSolarOrOuter", "Kind of destination", Group);
        row("Form1", "cbSolar", "Destination in the Solar System", List);
        row("Form1", "cbOuter", "Destination in outer space", List);
        row("Form1", "lblTravelTime", "Time to reach the destination", Label);
        row("Form1", "lblTravelTimeDilated", "Passenger time to reach the destination", Label);
        row("Form1", "lblFarGenerations", "Generations to reach the destination", Label);
        row("Form1", "lblFarGenerationsDilated", "Passenger generations to reach the destination",
            Label);
        row("Form1", "imgRocket", "Picture: the Apollo Moon rocket", Picture);
        row("Form1", "imgVoyager", "Picture: the Voyager space probe", Picture);
        row("Form1", "imgParkerSolarProbe", "Picture: the Parker Solar probe", Picture);
        row("Form1", "imgCar", "Picture: a motor car", Picture);
        row("Form1", "imgPlane", "Picture: a commercial jet plane", Picture);
        row("Form1", "imgWormhole", "Picture: a wormhole", Picture);
        row("Form1", "imgWarp", "Picture: warp drive", Picture);
        row("Form1", "imgSpaceship", "Picture: a spaceship", Picture);
        row("Form1", "imgMoon", "Picture: the Moon", Picture);
        row("Form1", "imgSaturn", "Picture: Saturn", Picture);
        row("Form1", "imgPluto", "Picture: Pluto", Picture);
        row("Form1", "imgOrion", "Picture: the Orion Nebula", Picture);
        row("Form1", "imgLagoon", "Picture: the Lagoon Nebula", Picture);
        row("Form1", "imgLMC", "Picture: the Large Magellanic Cloud", Picture);
        row("Form1", "imgCentre", "Picture: the centre of the Milky Way", Picture);
        row("Form1", "imgAlpha", "Picture: Alpha Centauri", Picture);
        row("Form1", "imgAndromeda", "Picture: the Andromeda Galaxy", Picture);
        row("Form1", "imgWhirlpool", "Picture: the Whirlpool Galaxy", Picture);

        row("Form2", "Image1",
            "Picture: Farstride, how far is one light year? Click or press Enter to begin",
            Picture);

        row("Form3", "Memo6", "General notes", Field);
        row("Form3", "Memo1", "Time dilation", Field);
        row("Form3", "Memo2", "Time dilation, the formula explained", Field);
        row("Form3", "Image1",
            "Picture: the formula t1 = t times the square root of 1 minus v squared over c "
            "squared",
            Picture);
        row("Form3", "Memo3", "Warp drive", Field);
        row("Form3", "Memo4", "Warp drive, the short-cut", Field);
        row("Form3", "Image3", "Picture: space-time bent back on itself", Picture);
        row("Form3", "Memo5", "Hyper drive", Field);
        row("Form3", "Memo7", "Units and precision", Field);

        row("Form4", "RadioGroup1", "Kind of speed", Group);
        row("Form4", "imgCurrTech",
            "Picture: a car, an airliner, a Moon rocket and two space probes", Picture);
        row("Form4", "imgMillenium", "Picture: an imagined starship", Picture);
        row("Form4", "imgWormhole", "Picture: a ship entering a wormhole", Picture);
        row("Form4", "RadioGroup2", "Unit of speed and distance", Group);
        row("Form4", "RadioGroup3", "Unit of distance", Group);
        row("Form4", "Edit1", "Speed per hour", Field);
        row("Form4", "lblCTSpeedUnits", "Unit of the speed", Label);
        row("Form4", "Edit2", "Speed as a percentage of the speed of light", Field);
        row("Form4", "Edit3", "Multiple of the percentage of the speed of light", Field);
        row("Form4", "Edit4", "Percentage of the speed of light", Field);
        row("Form4", "Edit5", "Journey distance", Field);
        row("Form4", "lblDistanceUnit", "Unit of the journey distance", Label);
        row("Form4", "lblResultTime", "The journey calculated", Label);
        row("Form4", "lblJourneyTime", "Journey time", Label);
        row("Form4", "lblPassengerTime", "Passenger time of the journey", Label);
        row("Form4", "lblJourneyGens", "Generations for the journey", Label);
        row("Form4", "lblPassengerGens", "Passenger generations for the journey", Label);
        row("Form4", "rgKorM", "Unit of the travel speed", Group);
        row("Form4", "lblSpeed", "Travel speed", Label);
        row("Form4", "lblWormholeLength", "Length of the wormhole", Label);

        row("FormAcceleration", "imgShip", "Picture: a spaceship", Picture);
        row("FormAcceleration", "edtAcceleration", "Acceleration in g", Field);
        row("FormAcceleration", "cbDestination", "Destination", List);
        row("FormAcceleration", "edtDistance", "Other distance", Field);
        row("FormAcceleration", "rgDistanceUnit", "Unit of the other distance", Group);
        row("FormAcceleration", "rgProfile", "Flight plan", Group);
        row("FormAcceleration", "edtShipYears", "Years of the crew's time to arrive within", Field);
        row("FormAcceleration", "lblInputProblem", "Problem with the input", Label);
        row("FormAcceleration", "lblEarthTime", "Journey time on Earth", Label);
        row("FormAcceleration", "lblShipTime", "Journey time for the crew", Label);
        row("FormAcceleration", "lblPeakSpeed", "Top speed compared with the speed of light",
            Label);
        row("FormAcceleration", "lblPeakFactor", "Time dilation at top speed", Label);
        row("FormAcceleration", "lblEarthGenerations", "Generations on Earth", Label);
        row("FormAcceleration", "lblShipGenerations", "Crew generations", Label);
        row("FormAcceleration", "lblFuel", "Starting mass per tonne arriving", Label);
        row("FormAcceleration", "lblFuelNote", "Rocket of the fuel figures", Label);
        row("FormAcceleration", "cbTopSpeed", "Stop accelerating at", CheckBox);
        row("FormAcceleration", "edtTopSpeed", "Top speed as a percentage of the speed of light",
            Field);
        row("FormAcceleration", "cbEngine", "Engine", List);
        row("FormAcceleration", "edtExhaustSpeed",
            "Exhaust speed as a percentage of the speed of light", Field);
        row("FormAcceleration", "edtPayload", "Payload in tonnes", Field);
        row("FormAcceleration", "lblFuelMass", "Fuel to carry for the payload", Label);
        row("FormAcceleration", "lblTopSpeedNote", "Note on the top speed", Label);
        row("FormAcceleration", "lblNewtonTime", "Journey time without relativity", Label);
        row("FormAcceleration", "lblAgeDifference", "What the twins see", Label);
        row("FormAcceleration", "lblReachableDistance",
            "Distance the ship goes in the crew's years", Label);
        row("FormAcceleration", "btnUseAcceleration", "Use this acceleration", Button);
        row("FormAcceleration", "btnAccelerationNotes", "How it works", Button);
        row("FormAcceleration", "lblNeededAcceleration",
            "Acceleration needed to arrive within that time", Label);
    }

    void namesAndRoles() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        ui::CreateWindowSet();
        QWidget* widget = Control(Window(window), control);
        // A figure is read as its meaning and then the figure itself, a time in words, which
        // shownTimesAreSpeltOut reads; a label that shows nothing yet by its meaning alone.
        const auto* figure = qobject_cast<QLabel*>(widget);
        if (!figure || figure->text().isEmpty())
            QCOMPARE(Name(widget), name);
        else if (IsTime(figure))
            QVERIFY2(Name(widget).startsWith(name + u": "_s), qPrintable(Name(widget)));
        else
            QCOMPARE(Name(widget), name + u": "_s + figure->text());
        QCOMPARE(Accessible(widget)->role(), role);
    }

    // The main window is a window, the others dialogs, modal while shown over it; a bevelled
    // panel is a grouping, not a frame a screen reader would take for a window.
    void windowsAndPanelsAreWhatTheyLookLike() {
        Start();
        QCOMPARE(Accessible(Form1)->role(), QAccessible::Window);
        for (QWidget* panel : Form1->findChildren<platform::Panel*>())
            QCOMPARE(Accessible(panel)->role(), QAccessible::Grouping);
        test::ModalAnswerer modal([](platform::Form* form) {
            QCOMPARE(Accessible(form)->role(), QAccessible::Dialog);
            QVERIFY(Accessible(form)->state().modal);
        });
        QTest::mouseClick(Main<QPushButton>("Button2"), Qt::LeftButton);
        QTest::mouseClick(Main<QPushButton>("btnDIY"), Qt::LeftButton);
        QTest::mouseClick(Main<QPushButton>("btnAcceleration"), Qt::LeftButton);
        QCOMPARE(modal.Shown().size(), 3);
    }

    // No figure, picture, choice or field is left for a screen reader to guess at: a control
    // added without a name fails here even before it has a row above.
    void nothingIsNameless() {
        ui::CreateWindowSet();
        for (QWidget* window :
             std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, FormAcceleration}) {
            for (QWidget* control : test::WithControls(window)->findChildren<QWidget*>()) {
                const QString name = control->objectName();
                const bool valueLabel = (window == Form1 || window == FormAcceleration) &&
                                        qobject_cast<QLabel*>(control) && name.startsWith(u"lbl"_s);
                const bool needsName =
                    valueLabel || qobject_cast<platform::StretchedPicture*>(control) ||
                    qobject_cast<platform::FixedList*>(control) ||
                    qobject_cast<platform::RadioGroup*>(control) ||
                    qobject_cast<QLineEdit*>(control) || qobject_cast<QTextEdit*>(control);
                if (needsName)
                    QVERIFY2(!Name(control).isEmpty(), qPrintable(name));
            }
        }
    }

    // No label, shown or hidden, is announced by a control's name or a placeholder standing in for
    // its text, in any window as built.
    void noLabelIsNamedLikeAControl() {
        ui::CreateWindowSet();
        static const QRegularExpression controlName(u"(^|\\W)(lbl|st|ed|cb|rg|pnl|img)[A-Z]"_s);
        for (QWidget* window :
             std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, FormAcceleration}) {
            for (QLabel* label : test::WithControls(window)->findChildren<QLabel*>()) {
                const QString name = Name(label);
                const QString where = label->objectName() + u": "_s + name;
                QVERIFY2(!controlName.match(name).hasMatch(), qPrintable(where));
                QVERIFY2(label->objectName().isEmpty() || !name.contains(label->objectName()),
                         qPrintable(where));
            }
        }
    }

    // What a click on the splash and a title bar's close button do, assistive technology does
    // through the actions of the picture and of the windows. A window without a close button
    // and a picture that reacts to no click offer no such action.
    void actionsOffered_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control"); // none: the window itself
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("offered");
        const QString press = QAccessibleActionInterface::pressAction();
        QTest::newRow("splash_picture") << u"Form2"_s << u"Image1"_s << press << true;
        QTest::newRow("main_window_picture") << u"Form1"_s << u"imgCar"_s << press << false;
        QTest::newRow("main_window") << u"Form1"_s << QString() << u"Close"_s << true;
        QTest::newRow("splash") << u"Form2"_s << QString() << u"Close"_s << false;
        QTest::newRow("notes_window") << u"Form3"_s << QString() << u"Close"_s << true;
        QTest::newRow("diy_window") << u"Form4"_s << QString() << u"Close"_s << true;
        QTest::newRow("acceleration_window")
            << u"FormAcceleration"_s << QString() << u"Close"_s << true;
    }

    void actionsOffered() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, action);
        ui::CreateWindowSet();
        QWidget* target = control.isEmpty() ? Window(window) : Control(Window(window), control);
        QTEST(Actions(target).contains(action), "offered");
    }

    // The actions do what the click and the close button do: the splash and the other windows
    // close, and the main window asks first. Each is carried out after it has been answered.
    void actionsCloseAsTheClickAndTheCloseButton() {
        m_format = std::make_unique<ScopedNumberFormat>(EnUs);
        ui::CreateWindowSet();
        test::ModalAnswerer modal([](platform::Form* form) {
            if (form == Form2)
                Act(Control(Form2, u"Image1"_s), QAccessibleActionInterface::pressAction());
            else
                Act(form, u"Close"_s);
            QVERIFY(QTest::qWaitFor([&] { return !form->isVisible(); }));
        });
        Form1->show();
        QVERIFY(QTest::qWaitFor([&] { return modal.Shown().size() == 1; }));
        for (const char* button : {"Button2", "btnDIY", "btnAcceleration"})
            QTest::mouseClick(Main<QPushButton>(button), Qt::LeftButton);
        QCOMPARE(modal.Shown(), (QList<platform::Form*>{Form2, Form3, Form4, FormAcceleration}));

        test::MessageAnswerer messages;
        // The action returns before the confirmation waits for its answer.
        messages.Expect(platform::MessageButton::No);
        Act(Form1, u"Close"_s);
        QVERIFY(messages.Shown().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return messages.Shown().size() == 1; }));
        QCOMPARE(messages.Shown().size(), 1);
        QVERIFY(Form1->isVisible());
        messages.Expect(platform::MessageButton::Yes);
        Act(Form1, u"Close"_s);
        QVERIFY(QTest::qWaitFor([&] { return platform::App().Terminated(); }));
        QVERIFY(!Form1->isVisible());
    }

    // A named label reads out the figure it shows as its value and its text; a list its current
    // entry.
    void shownFiguresAreReadAsValues() {
        Start();
        int figures = 0;
        for (QLabel* label : Form1->findChildren<QLabel*>()) {
            if (!label->objectName().startsWith(u"lbl"_s) || !label->isVisible())
                continue;
            QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
            QCOMPARE(Value(label), label->text());
            QCOMPARE(ReadText(label), label->text());
            ++figures;
        }
        QVERIFY(figures > 0);
        QCOMPARE(Value(Main("lblTime")), u"10,792,528 years"_s);
        QCOMPARE(Value(Main("cbSolar")), u"Moon (384,000 km)"_s);
        QCOMPARE(Name(Main("cbSolar")), u"Destination in the Solar System"_s);
    }

    // Every window's times are named in words, each unit spelt out, where a screen reader would
    // read "M" in "M:D:H" and "H:M:S" as it liked.
    void shownTimesAreSpeltOut() {
        Start();
        test::ClickItem(Form1, "rgCurrent", 1);
        ExpectSpelt(Main<QLabel>("lblTime"), u"100 :   0 :   0  Y:M:D"_s,
                    u"100 years, 0 months and 0 days"_s);
        ExpectSpelt(Main<QLabel>("lblTimeDilated"), u"99 : 11 : 28  Y:M:D"_s,
                    u"99 years, 11 months and 28 days"_s);
        ExpectSpelt(Main<QLabel>("lblTravelTime"), u"0 :   2 :   8  H:M:S"_s,
                    u"0 hours, 2 minutes and 8 seconds"_s);

        const test::MessageAnswerer noMessages;
        test::ModalAnswerer modal([](platform::Form* form) {
            if (form == Form4) {
                test::TypeOver(Control<QLineEdit>(Form4, u"Edit1"_s), u"100"_s);
                test::TypeOver(Control<QLineEdit>(Form4, u"Edit5"_s), u"384000"_s);
                QTest::mouseClick(Control<QPushButton>(Form4, u"btnCalculate"_s), Qt::LeftButton);
                ExpectSpelt(Control<QLabel>(Form4, u"lblJourneyTime"_s), u"5 :   7 : 19  M:D:H"_s,
                            u"5 months, 7 days and 19 hours"_s);
            } else {
                ExpectSpelt(Control<QLabel>(FormAcceleration, u"lblShipTime"_s),
                            u"3 : 29 :   0  H:M:S"_s, u"3 hours, 29 minutes and 0 seconds"_s);
            }
        });
        QTest::mouseClick(Main<QPushButton>("btnDIY"), Qt::LeftButton);
        QTest::mouseClick(Main<QPushButton>("btnAcceleration"), Qt::LeftButton);
        QCOMPARE(modal.Shown().size(), 2);
    }

    // Tab follows the designed order; arrow keys pick a class and list entries; the figures
    // that a screen reader reads follow.
    void keyboardAloneDrivesTheMainWindow() {
        Start();
        Main("rgKmOrM_item0")->setFocus();
        const QString distanceInKilometres = Value(Main("lblDistance"));

        Press(Qt::Key_Down);
        QCOMPARE(Main<platform::RadioGroup>("rgKmOrM")->ItemIndex(), 1);
        QVERIFY(Value(Main("lblDistance")) != distanceInKilometres);

        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), u"cbShort"_s);
        Press(Qt::Key_Space);
        QVERIFY(Main<QCheckBox>("cbShort")->isChecked());

        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), u"rgCurrent"_s);
        const QString carTime = Value(Main("lblTime"));
        Press(Qt::Key_Down);
        QCOMPARE(Main<platform::RadioGroup>("rgCurrent")->ItemIndex(), 1);
        QVERIFY(Main("cbTheoretical")->isVisible());
        QVERIFY(Main("lblTimeDilated")->isVisible());
        const QString onePercentTime = Value(Main("lblTime"));
        QVERIFY(onePercentTime != carTime);
        // The list shown reads out the figures of the class just chosen.
        QVERIFY2(ReadText(Main("cbTheoretical")).contains(Name(Main("lblTime"))),
                 qPrintable(ReadText(Main("cbTheoretical"))));

        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), u"cbTheoretical"_s);
        Press(Qt::Key_Down);
        QCOMPARE(Main<platform::FixedList>("cbTheoretical")->ItemIndex(), 1);
        QCOMPARE(Value(Main("cbTheoretical")),
                 Main<platform::FixedList>("cbTheoretical")->itemText(1));
        QVERIFY(Value(Main("lblTime")) != onePercentTime);
        // A list is read out with the figures its entry gives, the passenger times included.
        QCOMPARE(
            ReadText(Main("cbTheoretical")),
            u"By spaceship at 10% of the speed of light. Time to travel one light year: 10 "
            u"years, 0 months and 0 days. Passenger time to travel one light year: 9 years, 11 "
            u"months and 12 days. Time to reach the destination: 0 hours, 0 minutes and 12 "
            u"seconds. Passenger time to reach the destination: 0 hours, 0 minutes and 12 "
            u"seconds"_s);

        // The hidden lists are skipped.
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), u"rgSolarOrOuter"_s);
        const QString moonTime = Value(Main("lblTravelTime"));
        Press(Qt::Key_Down);
        QVERIFY(Main("cbOuter")->isVisible());
        QVERIFY(Value(Main("lblTravelTime")) != moonTime);

        // The outer-space list follows the choice that shows it.
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), u"cbOuter"_s);

        // The list opened from the keyboard, an entry chosen in it.
        auto* outer = Main<platform::FixedList>("cbOuter");
        const QString firstOuterTime = Value(Main("lblTravelTime"));
        Press(Qt::Key_Down, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([&] { return outer->view()->isVisible(); }));
        QVERIFY(Accessible(outer)->state().expanded);
        QTest::keyClick(outer->view(), Qt::Key_Down);
        QTest::keyClick(outer->view(), Qt::Key_Down);
        QTest::keyClick(outer->view(), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return !outer->view()->isVisible(); }));
        QCOMPARE(outer->ItemIndex(), 2);
        QCOMPARE(Value(outer), outer->itemText(2));
        QVERIFY(Value(Main("lblTravelTime")) != firstOuterTime);

        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), u"Button1"_s);
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), u"Button2"_s);
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), u"btnDIY"_s);
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), u"btnAcceleration"_s);
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), u"rgKmOrM"_s);
    }

    // Each window the main window opens is used by keys alone: the notes by their tab strip,
    // the do-it-yourself and acceleration windows by their fields, lists and radio groups.
    void keyboardAloneOpensAndUsesTheOtherWindows() {
        Start();
        const test::MessageAnswerer noMessages;
        QStringList seen;
        test::ModalAnswerer modal([&](platform::Form* form) {
            form->activateWindow();
            QVERIFY(WaitUntilActiveItself(form));
            if (form == Form3) {
                Control(Form3, u"TabControl1"_s)->setFocus();
                Press(Qt::Key_Right);
                QCOMPARE(Control<QTabBar>(Form3, u"TabControl1"_s)->currentIndex(), 1);
                QVERIFY(Control(Form3, u"pnlGeneral"_s)->isVisible());
                Press(Qt::Key_Tab);
                seen << Focused();
            } else if (form == Form4) {
                QCOMPARE(Focused(), u"Edit1"_s);
                Press(Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), u"100"_s);
                Press(Qt::Key_Tab);
                QCOMPARE(Focused(), u"Edit5"_s);
                QTest::keyClicks(QApplication::focusWidget(), u"384400"_s);
                Press(Qt::Key_Tab);
                QCOMPARE(Focused(), u"btnCalculate"_s);
                Press(Qt::Key_Space);
                auto* journey = Control<QLabel>(Form4, u"lblJourneyTime"_s);
                QVERIFY(journey->isVisible());
                QCOMPARE(Value(journey), journey->text());
                QVERIFY(!journey->text().isEmpty());
                Press(Qt::Key_Tab);
                QCOMPARE(Focused(), u"RadioGroup1"_s);
                Press(Qt::Key_Down);
                QVERIFY(Control(Form4, u"pnlTheoretical"_s)->isVisible());
                Press(Qt::Key_Tab);
                QCOMPARE(Focused(), u"Edit2"_s);
                seen << Focused();
            } else {
                // The acceleration window: a typed distance, its unit, the round trip.
                QCOMPARE(Focused(), u"edtAcceleration"_s);
                Press(Qt::Key_Tab);
                QCOMPARE(Focused(), u"cbDestination"_s);
                Press(Qt::Key_End);
                QCOMPARE(Value(Control(FormAcceleration, u"cbDestination"_s)), u"Other distance"_s);
                Press(Qt::Key_Tab);
                QCOMPARE(Focused(), u"edtDistance"_s);
                QTest::keyClicks(QApplication::focusWidget(), u"4"_s);
                auto* shipTime = Control<QLabel>(FormAcceleration, u"lblShipTime"_s);
                QCOMPARE(Value(shipTime), u"3 :   5 : 15  Y:M:D"_s);
                Press(Qt::Key_Tab);
                QCOMPARE(Focused(), u"rgDistanceUnit"_s);
                Press(Qt::Key_Tab);
                QCOMPARE(Focused(), u"rgProfile"_s);
                Press(Qt::Key_Tab);
                QCOMPARE(Focused(), u"cbRoundTrip"_s);
                Press(Qt::Key_Space);
                QCOMPARE(Value(shipTime), u"6 : 11 :   0  Y:M:D"_s);
                // Past the top speed and the notes' button to the results' tabs, whose second
                // page asks for the crew's time.
                for (const char* next :
                     {"cbTopSpeed", "btnAccelerationNotes", "qt_tabwidget_tabbar"}) {
                    Press(Qt::Key_Tab);
                    QCOMPARE(Focused(), QString::fromLatin1(next));
                }
                Press(Qt::Key_Right);
                Press(Qt::Key_Tab);
                QCOMPARE(Focused(), u"edtShipYears"_s);
                seen << Focused();
            }
        });
        Main("Button2")->setFocus();
        Press(Qt::Key_Space);
        // The window manager gives the focus back to the main window when a modal one closes.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Main("btnDIY")->setFocus();
        Press(Qt::Key_Space);
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Main("btnAcceleration")->setFocus();
        Press(Qt::Key_Space);
        QCOMPARE(modal.Shown().size(), 3);
        QCOMPARE(seen, (QStringList{u"Memo1"_s, u"Edit2"_s, u"edtShipYears"_s}));
    }

    // Each window tells what changes as the user works, once per change: the main window the light
    // year's length at a change of unit or of figures and words, the do-it-yourself window its
    // results after a calculation, the acceleration window its changed results and problems once
    // typing pauses.
    void windowsTellTheirNewsOnce() {
        Start();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessible::installUpdateHandler(ObserveNews);
        const auto stopObserving = qScopeGuard([] { QAccessible::installUpdateHandler(nullptr); });
        if (!QAccessible::isActive())
            QSKIP("Accessibility events are not sent on this platform");
#else
        NewsObserver observer;
        qApp->installEventFilter(&observer);
#endif
        Told().clear();
        Main("rgKmOrM_item0")->setFocus();
        Press(Qt::Key_Down);
        QCOMPARE(Told(), QStringList{Figure(Form1, "lblDistance")});
        Press(Qt::Key_Tab);
        Press(Qt::Key_Space);
        QCOMPARE(Told().size(), 2);
        QCOMPARE(Told().last(), Figure(Form1, "lblDistance"));

        test::ModalAnswerer modal([](platform::Form* form) {
            form->activateWindow();
            QVERIFY(WaitUntilActiveItself(form));
            Told().clear();
            if (form == Form4) {
                Press(Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), u"100"_s);
                Press(Qt::Key_Tab);
                QTest::keyClicks(QApplication::focusWidget(), u"384400"_s);
                Press(Qt::Key_Tab);
                Press(Qt::Key_Space);
                const QString results =
                    QStringList{Figure(Form4, "lblResultTime"), Figure(Form4, "lblJourneyTime"),
                                Figure(Form4, "lblJourneyGens")}
                        .join(u". "_s);
                QCOMPARE(Told(), QStringList{results});
                return;
            }
            Press(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), u"2"_s);
            QVERIFY(Told().isEmpty());
            QVERIFY(QTest::qWaitFor([] { return !Told().isEmpty(); }));
            QVERIFY2(Told().first().startsWith(Figure(FormAcceleration, "lblShipTime") + u". "_s +
                                               Figure(FormAcceleration, "lblEarthTime") + u". "_s),
                     qPrintable(Told().first()));
            QTest::keyClicks(QApplication::focusWidget(), u"x"_s);
            QVERIFY(QTest::qWaitFor([] { return Told().size() > 1; }));
            QCOMPARE(Told(),
                     (QStringList{Told().first(), Figure(FormAcceleration, "lblInputProblem")}));
        });
        for (const char* button : {"btnDIY", "btnAcceleration"}) {
            Form1->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form1));
            Main(button)->setFocus();
            Press(Qt::Key_Space);
        }
        QCOMPARE(modal.Shown().size(), 2);
    }

    // In every radio group the arrow keys move the choice and raise the group's click, as a
    // mouse click on the item would.
    void arrowKeysChooseInEveryRadioGroup() {
        Start();
        for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form4, FormAcceleration}) {
            // The main window is up already: showing it again would, under Qt 6.8, give it a
            // showing of its own, and with it the splash once more.
            if (!window->isVisible())
                window->show();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            for (auto* group : window->findChildren<platform::RadioGroup*>()) {
                if (!group->isVisible() || !group->isEnabled())
                    continue;
                const QString name = group->objectName();
                const int before = std::max(group->ItemIndex(), 0);
                group->SetItemIndex(before);
                test::RadioItem(window, name, before)->setFocus();
                const int count = static_cast<int>(group->Items().size());
                const bool forward = before + 1 < count;
                QSignalSpy clicks(group, &platform::RadioGroup::Click);
                Press(forward ? Qt::Key_Down : Qt::Key_Up);
                QCOMPARE(group->ItemIndex(), forward ? before + 1 : before - 1);
                QVERIFY2(clicks.count() == 1, qPrintable(name));
            }
            if (window != Form1)
                window->hide();
        }
    }

    // Tab and Shift+Tab come into every radio group on its chosen item, also where the choice was
    // made by the window's definition or its code rather than by the focus.
    void tabEntersEveryRadioGroupOnItsChosenItem_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << u"Form1"_s;
        QTest::newRow("diy") << u"Form4"_s;
        QTest::newRow("acceleration") << u"FormAcceleration"_s;
    }

    void tabEntersEveryRadioGroupOnItsChosenItem() {
        QFETCH(QString, window);
        Start();
        QWidget* form = Window(window);
        if (!form->isVisible())
            form->show();
        form->activateWindow();
        QVERIFY(WaitUntilActiveItself(form));
        // The groups that wait for another choice, shown: the distance's units with a
        // theoretically possible speed, and the other distance's units with that distance.
        if (form == Form4) {
            test::ClickItem(Form4, "RadioGroup1", 1);
        } else if (form == FormAcceleration) {
            Control(FormAcceleration, u"cbDestination"_s)->setFocus();
            Press(Qt::Key_End);
        }
        QSet<QString> groups;
        for (const auto* group : form->findChildren<platform::RadioGroup*>())
            if (group->isVisible() && group->isEnabled())
                groups << group->objectName();
        for (const Qt::KeyboardModifiers direction : {Qt::NoModifier, Qt::ShiftModifier}) {
            QSet<QString> entered;
            const QWidget* previous = QApplication::focusWidget();
            for (int press = 0; press < 40; ++press) {
                Press(Qt::Key_Tab, direction);
                const auto* item = qobject_cast<QRadioButton*>(QApplication::focusWidget());
                if (item && previous->parentWidget() != item->parentWidget()) {
                    QVERIFY2(item->isChecked(), qPrintable(item->objectName()));
                    entered << item->parentWidget()->objectName();
                }
                previous = QApplication::focusWidget();
            }
            QCOMPARE(entered, groups);
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Application application;
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
