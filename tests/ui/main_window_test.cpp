// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user drives it: the splash, the three panels, start and close.
#include "answerers.h"
#include "bevels.h"
#include "controls.h"
#include "regional_formats.h"
#include "start.h"

#include "assets/picture_credits.h"
#include "format/number_format.h"
#include "platform/application.h"
#include "platform/fixed_list.h"
#include "platform/panel.h"
#include "platform/radio_group.h"
#include "platform/stretched_picture.h"
#include "ui/auxiliary/notes_window.h"
#include "ui/auxiliary/splash_window.h"
#include "ui/diy/diy_window.h"
#include "ui/main/main_window.h"
#include "ui/window_set.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace farstride;
using namespace Qt::StringLiterals;
using farstride::platform::MessageButton;
using farstride::platform::MessageButtons;
using farstride::platform::MessageType;
using farstride::ui::Form1;
using farstride::ui::Form2;

namespace {

using farstride::test::EnUs;

const char* const TransportLists[] = {"cbCurrentTech", "cbTheoretical", "cbSF"};
const char* const DestinationLists[] = {"cbSolar", "cbOuter"};
const char* const TransportPictures[] = {
    "imgCar",       "imgPlane",    "imgRocket", "imgVoyager", "imgParkerSolarProbe",
    "imgSpaceship", "imgWormhole", "imgWarp"};
const char* const DestinationPictures[] = {"imgMoon",      "imgSaturn",   "imgPluto",  "imgAlpha",
                                           "imgOrion",     "imgLagoon",   "imgCentre", "imgLMC",
                                           "imgAndromeda", "imgWhirlpool"};

// A control of the main window.
template <typename Widget = QWidget>
Widget* Control(const QString& name) {
    return test::Control<Widget>(Form1, name);
}

QString Text(const char* label) {
    return Control<QLabel>(QString::fromLatin1(label))->text();
}

bool Shown(const QString& name) {
    return Control(name)->isVisible();
}

bool Shown(const char* name) {
    return Shown(QString::fromLatin1(name));
}

// The only picture of a group that is visible, or "" when none or several are.
QString ShownPicture(const auto& pictures) {
    QString shown;
    for (const char* picture : pictures) {
        if (Shown(picture)) {
            if (!shown.isEmpty())
                return {};
            shown = QString::fromLatin1(picture);
        }
    }
    return shown;
}

void ClickItem(const char* radioGroup, int item) {
    test::ClickItem(Form1, radioGroup, item);
}

// Picks an entry with the keyboard, as a user of a closed drop-down list does.
void Choose(const char* list, int entry) {
    auto* combo = Control<platform::FixedList>(QString::fromLatin1(list));
    QVERIFY2(combo->isVisible(), list);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < entry; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), entry);
}

void SetShortVersion(bool on) {
    auto* box = Control<QCheckBox>(QStringLiteral("cbShort"));
    if (box->isChecked() != on)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QCOMPARE(box->isChecked(), on);
}

// A label's text, or "hidden".
QString Shows(const char* label) {
    return Shown(label) ? Text(label) : QStringLiteral("hidden");
}

// Whether a label's text fits its fixed width, so that no figure is cut off on screen.
bool Fits(const char* name) {
    const QLabel* label = Control<QLabel>(QString::fromLatin1(name));
    return label->fontMetrics().horizontalAdvance(label->text()) <= label->width();
}

// Every label of the window with its text, to tell that an action changed nothing.
QStringList AllLabelTexts() {
    QStringList texts;
    for (const QLabel* label : Form1->findChildren<QLabel*>())
        texts << label->objectName() + QLatin1Char('=') + label->text() +
                     (label->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
    return texts;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScopedNumberFormat> m_format;

    // Creates the window set under a number format and shows the main window; the splash that
    // follows is clicked away as soon as it shows, after the given user action on it.
    void Start(const UserNumberFormat& format = EnUs,
               const std::function<void(platform::Form*)>& onSplash = {}) {
        m_format = std::make_unique<ScopedNumberFormat>(format);
        const auto shown = test::StartPastTheSplash(
            [&](platform::Form* form) {
                QCOMPARE(form, static_cast<platform::Form*>(Form2));
                if (onSplash)
                    onSplash(form);
                test::ClickSplashAway(form);
            },
            QPoint(100, 80));
        QCOMPARE(shown.size(), 1);
        QVERIFY(!Form2->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

private slots:
    void cleanup() {
        platform::App().Reset();
        m_format.reset();
    }

    // Every control at its place and size within its parent.
    void windowDefinitionPlaces_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("Panel1") << 8 << 16 << 760 << 136;
        QTest::newRow("Panel3") << 8 << 160 << 760 << 274;
        QTest::newRow("Panel4") << 8 << 448 << 760 << 200;
        QTest::newRow("StaticText1") << 16 << 8 << 257 << 30;
        QTest::newRow("rgKmOrM") << 24 << 16 << 136 << 80;
        QTest::newRow("lblDistance") << 172 << 56 << 179 << 25;
        QTest::newRow("Panel5") << 373 << 15 << 8 << 69;
        QTest::newRow("StaticText4") << 407 << 8 << 233 << 27;
        QTest::newRow("lblSpeedOfLight") << 540 << 42 << 183 << 25;
        QTest::newRow("lblSpeedOfLightH") << 525 << 70 << 198 << 25;
        QTest::newRow("lblPctSpeedOfLight") << 263 << 98 << 460 << 25;
        // Wider than designed (139) so that "Short version" is not clipped in our face.
        QTest::newRow("cbShort") << 32 << 98 << 146 << 29;
        QTest::newRow("StaticText2") << 16 << 0 << 440 << 30;
        QTest::newRow("rgCurrent") << 10 << 8 << 272 << 105;
        QTest::newRow("cbCurrentTech") << 18 << 128 << 518 << 33;
        QTest::newRow("cbTheoretical") << 18 << 129 << 518 << 33;
        // Wider than designed (518) so that its longest entry is not cut off in our face.
        QTest::newRow("cbSF") << 18 << 128 << 525 << 33;
        QTest::newRow("lblTime") << 490 << 0 << 234 << 32;
        QTest::newRow("lblTimeDilated") << 492 << 24 << 234 << 32;
        QTest::newRow("stAsterix1") << 736 << 24 << 21 << 17;
        QTest::newRow("stPassengerTime") << 362 << 61 << 168 << 33;
        QTest::newRow("Panel6") << 8 << 208 << 746 << 56;
        QTest::newRow("StaticText3") << 8 << 6 << 480 << 30;
        QTest::newRow("lblGenerations") << 587 << 6 << 130 << 26;
        QTest::newRow("lblGenerationsDilated") << 517 << 30 << 200 << 28;
        QTest::newRow("stAsterix2") << 728 << 34 << 21 << 17;
        QTest::newRow("StaticText5") << 16 << 0 << 249 << 48;
        QTest::newRow("rgSolarOrOuter") << 16 << 24 << 185 << 81;
        QTest::newRow("cbSolar") << 17 << 117 << 348 << 33;
        QTest::newRow("cbOuter") << 16 << 116 << 348 << 33;
        QTest::newRow("lblTravelTime") << 433 << 24 << 290 << 25;
        QTest::newRow("lblTravelTimeDilated") << 436 << 48 << 290 << 25;
        QTest::newRow("stAsterix3") << 735 << 50 << 21 << 40;
        QTest::newRow("Panel2") << 394 << 88 << 360 << 65;
        QTest::newRow("StaticText6") << 10 << 17 << 129 << 41;
        QTest::newRow("lblFarGenerations") << 128 << 8 << 206 << 25;
        QTest::newRow("lblFarGenerationsDilated") << 66 << 32 << 268 << 25;
        QTest::newRow("stAsterix4") << 341 << 34 << 21 << 17;
        QTest::newRow("Button1") << 16 << 164 << 75 << 25;
        QTest::newRow("Button2") << 96 << 164 << 59 << 25;
        QTest::newRow("btnDIY") << 160 << 164 << 75 << 25;
        QTest::newRow("btnAcceleration") << 240 << 164 << 75 << 25;
        QTest::newRow("imgRocket") << 562 << 32 << 170 << 170;
        QTest::newRow("imgVoyager") << 560 << 43 << 176 << 112;
        QTest::newRow("imgParkerSolarProbe") << 557 << 40 << 180 << 115;
        QTest::newRow("imgCar") << 559 << 40 << 177 << 110;
        QTest::newRow("imgPlane") << 560 << 56 << 176 << 90;
        QTest::newRow("imgWormhole") << 559 << 54 << 180 << 112;
        QTest::newRow("imgWarp") << 558 << 54 << 179 << 115;
        QTest::newRow("imgSpaceship") << 561 << 67 << 168 << 80;
        QTest::newRow("imgMoon") << 260 << -3 << 107 << 113;
        QTest::newRow("imgSaturn") << 241 << 0 << 134 << 107;
        QTest::newRow("imgPluto") << 255 << 1 << 109 << 108;
        QTest::newRow("imgOrion") << 233 << 0 << 147 << 109;
        QTest::newRow("imgLagoon") << 238 << 0 << 136 << 109;
        QTest::newRow("imgLMC") << 237 << -3 << 136 << 109;
        QTest::newRow("imgCentre") << 232 << 9 << 160 << 90;
        QTest::newRow("imgAlpha") << 232 << 10 << 148 << 90;
        QTest::newRow("imgAndromeda") << 237 << 1 << 139 << 106;
        QTest::newRow("imgWhirlpool") << 246 << -4 << 129 << 111;
    }

    void windowDefinitionPlaces() {
        ui::CreateWindowSet();
        QTEST(Control(QString::fromLatin1(QTest::currentDataTag()))->x(), "left");
        QTEST(Control(QString::fromLatin1(QTest::currentDataTag()))->y(), "top");
        QTEST(Control(QString::fromLatin1(QTest::currentDataTag()))->width(), "width");
        QTEST(Control(QString::fromLatin1(QTest::currentDataTag()))->height(), "height");
    }

    // Texts are bold with characters 19 pixels high; figures end at their label's right edge;
    // maroon marks ordinary figures, olive passenger ones; pictures lie beneath everything else.
    void windowDefinitionLooks() {
        ui::CreateWindowSet();
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Farstride"));
        QCOMPARE(Form1->minimumSize(), QSize(777, 657));
        QCOMPARE(Form1->maximumSize(), QSize(777, 657));
        QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
        const QColor maroon(128, 0, 0);
        const QColor olive(128, 128, 0);
        for (QWidget* control : Form1->findChildren<QWidget*>()) {
            const QString name = control->objectName();
            if (qobject_cast<QPushButton*>(control)) {
                QVERIFY2(control->font().bold(), qPrintable(name));
                continue;
            }
            const bool text =
                qobject_cast<QLabel*>(control) || qobject_cast<platform::RadioGroup*>(control) ||
                qobject_cast<platform::FixedList*>(control) || qobject_cast<QCheckBox*>(control);
            if (text) {
                QVERIFY2(control->font().bold(), qPrintable(name));
                QCOMPARE(control->font().pixelSize(), 19);
            }
            const QColor colour = control->palette().color(QPalette::WindowText);
            if (name.startsWith(QStringLiteral("lbl"))) {
                QVERIFY2(static_cast<QLabel*>(control)->alignment() & Qt::AlignRight,
                         qPrintable(name));
                QCOMPARE(colour, name.endsWith(QStringLiteral("Dilated")) ? olive : maroon);
            } else if (name.startsWith(QStringLiteral("st"))) {
                QCOMPARE(colour, olive);
            } else if (text) {
                QVERIFY2(colour != olive && colour != maroon, qPrintable(name));
            }
        }
        for (const char* panel : {"Panel3", "Panel4"}) {
            bool pastPictures = false;
            for (const QObject* child : Control(QString::fromLatin1(panel))->children()) {
                const bool picture = qobject_cast<const platform::StretchedPicture*>(child);
                QVERIFY2(!(picture && pastPictures), qPrintable(child->objectName()));
                pastPictures = pastPictures || !picture;
            }
        }
        QCOMPARE(Control<platform::Panel>(QStringLiteral("Panel5"))->BevelWidth(), 3);
        QVERIFY(Control<platform::Panel>(QStringLiteral("Panel6"))->InnerBevel());
        QVERIFY(Control<platform::Panel>(QStringLiteral("Panel2"))->InnerBevel());
        QCOMPARE(Control<platform::StretchedPicture>(QStringLiteral("imgCar"))->Picture(),
                 QStringLiteral(":/pictures/main/imgCar.jpg"));
        QVERIFY(Control<platform::StretchedPicture>(QStringLiteral("imgWhirlpool"))->IsLoaded());
    }

    // As created, before the first showing picks the start selections: kilometres chosen, the
    // other radio groups and every list without a selection.
    void selectionsAsCreated_data() {
        QTest::addColumn<int>("itemIndex");
        QTest::newRow("rgKmOrM") << 0;
        for (const char* group : {"rgCurrent", "rgSolarOrOuter"})
            QTest::newRow(group) << -1;
        for (const char* list : TransportLists)
            QTest::newRow(list) << -1;
        for (const char* list : DestinationLists)
            QTest::newRow(list) << -1;
    }

    void selectionsAsCreated() {
        ui::CreateWindowSet();
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        const auto* group = Form1->findChild<platform::RadioGroup*>(name);
        QTEST(group ? group->ItemIndex() : Control<platform::FixedList>(name)->ItemIndex(),
              "itemIndex");
    }

    // The panels' bevels as drawn, from each edge inwards (see BevelProfile): raised, two pixels
    // wide; the generation boxes add a lowered inner bevel as wide.
    void panelsDrawTheirBevels_data() {
        QTest::addColumn<QString>("profile");
        QTest::newRow("Panel1") << u"LL----|LL----|DD----|DD----"_s;
        QTest::newRow("Panel6") << u"LL-DD-|LL-DD-|DD-LL-|DD-LL-"_s;
        QTest::newRow("Panel2") << u"LL-DD-|LL-DD-|DD-LL-|DD-LL-"_s;
    }

    void panelsDrawTheirBevels() {
        ui::CreateWindowSet();
        QTEST(test::BevelProfile(*Control(QString::fromLatin1(QTest::currentDataTag()))),
              "profile");
    }

    // The main window is on screen first, in its start state, and the splash goes over it.
    void splashCoversTheMainWindowUntilClicked() {
        QRect splashBounds;
        Start(EnUs, [&](platform::Form* splash) {
            QVERIFY(Form1->isVisible());
            QCOMPARE(Text("lblTime"), QStringLiteral("10,792,528 years"));
            QVERIFY(splash->isVisible());
            QVERIFY(splash->isModal());
            QCOMPARE(splash->windowHandle()->transientParent(), Form1->windowHandle());
            splashBounds = splash->geometry();
        });
        QCOMPARE(splashBounds, Form1->geometry());
        QCOMPARE(Form1->size(), QSize(777, 657));
        QVERIFY(!(Form2->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(Form2->windowFlags() & Qt::WindowSystemMenuHint));
    }

    void mainWindowFollowsADraggedSplash() {
        QPoint dragged;
        Start(EnUs, [&](platform::Form* splash) {
            splash->move(123, 45);
            dragged = splash->geometry().topLeft();
        });
        QVERIFY(dragged != QPoint(100, 80));
        QCOMPARE(Form1->geometry().topLeft(), dragged);
    }

    void startStateAfterTheSplash() {
        Start();
        QCOMPARE(Text("lblDistance"), QStringLiteral("9,460,730,472,581"));
        QCOMPARE(Text("lblSpeedOfLight"), QStringLiteral("299,792 kps"));
        QCOMPARE(Text("lblSpeedOfLightH"), QStringLiteral("1,079,252,849 kph"));
        QCOMPARE(Text("lblTime"), QStringLiteral("10,792,528 years"));
        QCOMPARE(Text("lblGenerations"), QStringLiteral("431,701"));
        QCOMPARE(Text("lblTravelTime"), QStringLiteral("5 :   7 : 19  M:D:H"));
        QCOMPARE(Text("lblFarGenerations"), QStringLiteral("Just this one"));
        QVERIFY(!Control<QCheckBox>(QStringLiteral("cbShort"))->isChecked());
        QCOMPARE(Control<platform::RadioGroup>(QStringLiteral("rgKmOrM"))->ItemIndex(), 0);
        QCOMPARE(Control<platform::RadioGroup>(QStringLiteral("rgCurrent"))->ItemIndex(), 0);
        QCOMPARE(Control<platform::RadioGroup>(QStringLiteral("rgSolarOrOuter"))->ItemIndex(), 0);

        QCOMPARE(ShownPicture(TransportPictures), QStringLiteral("imgCar"));
        QCOMPARE(ShownPicture(DestinationPictures), QStringLiteral("imgMoon"));
        for (const char* list : {"cbCurrentTech", "cbSolar"})
            QVERIFY2(Shown(list), list);
        for (const char* hidden : {"cbTheoretical", "cbSF", "cbOuter", "lblPctSpeedOfLight"})
            QVERIFY2(!Shown(hidden), hidden);
        // Olive is the passenger colour: all of it is hidden while a car has no passenger time.
        for (const QLabel* label : Form1->findChildren<QLabel*>()) {
            const bool olive = label->palette().color(QPalette::WindowText) == QColor(128, 128, 0);
            if (olive || label->objectName() == QStringLiteral("lblPctSpeedOfLight"))
                QVERIFY2(!label->isVisible(), qPrintable(label->objectName()));
            else
                QVERIFY2(label->isVisible(), qPrintable(label->objectName()));
        }
    }

    void lightYearPanel_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("inWords");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("speedPerHour");
        QTest::newRow("km_full") << 0 << false << u"9,460,730,472,581"_s << u"299,792 kps"_s
                                 << u"1,079,252,849 kph"_s;
        QTest::newRow("km_words") << 0 << true << u"9.46 trillion"_s << u"299,792 kps"_s
                                  << u"1.08 billion kph"_s;
        QTest::newRow("miles_full")
            << 1 << false << u"5,878,625,352,017"_s << u"186,282 mps"_s << u"670,616,627 mph"_s;
        QTest::newRow("miles_words")
            << 1 << true << u"5.88 trillion"_s << u"186,282 mps"_s << u"670.62 million mph"_s;
    }

    void lightYearPanel() {
        QFETCH(int, unit);
        QFETCH(bool, inWords);
        Start();
        const QStringList lower = AllLabelTexts().filter(
            QRegularExpression(QStringLiteral("^(lblTime|lblGen|lblTravel|lblFar)")));
        ClickItem("rgKmOrM", unit);
        SetShortVersion(inWords);
        QTEST(Text("lblDistance"), "distance");
        QTEST(Text("lblSpeedOfLight"), "speed");
        QTEST(Text("lblSpeedOfLightH"), "speedPerHour");
        // The unit and the words are the upper panel's alone.
        QCOMPARE(AllLabelTexts().filter(
                     QRegularExpression(QStringLiteral("^(lblTime|lblGen|lblTravel|lblFar)"))),
                 lower);
    }

    void shortVersionLeavesAHiddenSpeedLineAlone() {
        Start();
        ClickItem("rgCurrent", 1);
        ClickItem("rgCurrent", 0);
        const QString line = Text("lblPctSpeedOfLight");
        QCOMPARE(line, QStringLiteral("... so 1% is       10,792,528 kph"));
        SetShortVersion(true);
        QCOMPARE(Text("lblDistance"), QStringLiteral("9.46 trillion"));
        QCOMPARE(Text("lblPctSpeedOfLight"), line);
        QVERIFY(!Shown("lblPctSpeedOfLight"));
    }

    // Each way of travelling for one light year; "hidden" marks a hidden label. The speed line
    // is read in kilometres and miles, in full and in words.
    void transportPanel_data() {
        QTest::addColumn<int>("transportClass");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("timeDilated");
        QTest::addColumn<QString>("generations");
        QTest::addColumn<QString>("generationsDilated");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QStringList>("speedLines");
        const QString hidden = QStringLiteral("hidden");
        const QStringList noLine{hidden, hidden, hidden, hidden};
        const QString one = QStringLiteral("Just this one");
        const QString p1 = QStringLiteral("... so 1% is       ");
        const QString p10 = QStringLiteral("... so 10% is   ");
        const QString p50 = QStringLiteral("... so 50% is   ");
        const QString p99 = QStringLiteral("... so 99% is   ");
        const QString w10 = QStringLiteral("... so 10 x 99% \u2261       ");
        const QString w100 = QStringLiteral("... so 100 x 99% \u2261   ");
        const QString h1000 = QStringLiteral("... so 1,000 x 99% \u2261   ");
        const QString hMillion = QStringLiteral("... so 1,000,000 x 99% \u2261   ");

        QTest::newRow("car") << 0 << 0 << u"10,792,528 years"_s << hidden << u"431,701"_s << hidden
                             << u"imgCar"_s << noLine;
        QTest::newRow("plane") << 0 << 1 << u"1,349,066 years"_s << hidden << u"53,963"_s << hidden
                               << u"imgPlane"_s << noLine;
        QTest::newRow("rocket") << 0 << 2 << u"26,981 years"_s << hidden << u"1,079"_s << hidden
                                << u"imgRocket"_s << noLine;
        QTest::newRow("voyager") << 0 << 3 << u"17,577 years"_s << hidden << u"703"_s << hidden
                                 << u"imgVoyager"_s << noLine;
        QTest::newRow("parker") << 0 << 4 << u"1,569 years"_s << hidden << u"63"_s << hidden
                                << u"imgParkerSolarProbe"_s << noLine;
        // 4 and 3.9998 generations both round to 4.
        QTest::newRow("one_percent")
            << 1 << 0 << u"100 :   0 :   0  Y:M:D"_s << u"99 : 11 : 28  Y:M:D"_s << u"4"_s << u"4"_s
            << u"imgSpaceship"_s
            << QStringList{p1 + u"10,792,528 kph"_s, p1 + u"10.79 million kph"_s,
                           p1 + u"6,706,166 mph"_s, p1 + u"6.71 million mph"_s};
        QTest::newRow("ten_percent")
            << 1 << 1 << u"10 :   0 :   0  Y:M:D"_s << u"9 : 11 : 12  Y:M:D"_s << one << one
            << u"imgSpaceship"_s
            << QStringList{p10 + u"107,925,285 kph"_s, p10 + u"107.93 million kph"_s,
                           p10 + u"67,061,663 mph"_s, p10 + u"67.06 million mph"_s};
        QTest::newRow("fifty_percent")
            << 1 << 2 << u"2 :   0 :   0  Y:M:D"_s << u"1 :   8 : 23  Y:M:D"_s << one << one
            << u"imgSpaceship"_s
            << QStringList{p50 + u"539,626,424 kph"_s, p50 + u"539.63 million kph"_s,
                           p50 + u"335,308,313 mph"_s, p50 + u"335.31 million mph"_s};
        // The two times differ by 0.87 years, within the 1.5 years that keep them durations.
        QTest::newRow("ninety_nine_percent")
            << 1 << 3 << u"1 :   0 :   3  Y:M:D"_s << u"1 : 21 : 15  M:D:H"_s << one << one
            << u"imgSpaceship"_s
            << QStringList{p99 + u"1,068,460,320 kph"_s, p99 + u"1.07 billion kph"_s,
                           p99 + u"663,910,461 mph"_s, p99 + u"663.91 million mph"_s};
        QTest::newRow("warp_10") << 2 << 0 << u"1 :   6 : 11  M:D:H"_s << u"5 :   5 :   9  D:H:M"_s
                                 << one << one << u"imgWarp"_s
                                 << QStringList{
                                        w10 + u"10,684,603,203 kph"_s, w10 + u"10.68 billion kph"_s,
                                        w10 + u"6,639,104,607 mph"_s, w10 + u"6.64 billion mph"_s};
        QTest::newRow("warp_100") << 2 << 1 << u"3 : 16 : 43  D:H:M"_s << u"12 : 30 : 59  H:M:S"_s
                                  << one << one << u"imgWarp"_s
                                  << QStringList{w100 + u"106,846,032,031 kph"_s,
                                                 w100 + u"106.85 billion kph"_s,
                                                 w100 + u"66,391,046,070 mph"_s,
                                                 w100 + u"66.39 billion mph"_s};
        QTest::newRow("hyper_1000")
            << 2 << 2 << u"8 : 52 : 21  H:M:S"_s << u"1 : 15 :   5  H:M:S"_s << one << one
            << u"imgWormhole"_s
            << QStringList{h1000 + u"1,068,460,320,312 kph"_s, h1000 + u"1.07 trillion kph"_s,
                           h1000 + u"663,910,460,700 mph"_s, h1000 + u"663.91 billion mph"_s};
        QTest::newRow("hyper_million")
            << 2 << 3 << u"0 :   0 : 31  H:M:S"_s << u"0 :   0 :   4  H:M:S"_s << one << one
            << u"imgWormhole"_s
            << QStringList{
                   hMillion + u"1,068,460,320,312,000 kph"_s, hMillion + u"1.07 quadrillion kph"_s,
                   hMillion + u"663,910,460,700,049 mph"_s, hMillion + u"663.91 trillion mph"_s};
    }

    void transportPanel() {
        QFETCH(int, transportClass);
        QFETCH(int, entry);
        QFETCH(QString, timeDilated);
        QFETCH(QStringList, speedLines);
        Start();
        // Coming from another class first shows that nothing of it is left behind.
        ClickItem("rgCurrent", transportClass == 2 ? 1 : 2);
        ClickItem("rgCurrent", transportClass);
        Choose(TransportLists[transportClass], entry);
        for (const char* list : TransportLists)
            QCOMPARE(Shown(list), list == TransportLists[transportClass]);

        QTEST(Shows("lblTime"), "time");
        QTEST(Shows("lblTimeDilated"), "timeDilated");
        QTEST(Shows("lblGenerations"), "generations");
        QTEST(Shows("lblGenerationsDilated"), "generationsDilated");
        QTEST(ShownPicture(TransportPictures), "picture");
        for (const char* label :
             {"lblTime", "lblTimeDilated", "lblGenerations", "lblGenerationsDilated"})
            QVERIFY2(Fits(label), label);
        const bool passenger = timeDilated != QStringLiteral("hidden");
        for (const char* marker : {"stAsterix1", "stPassengerTime", "stAsterix2"})
            QCOMPARE(Shown(marker), passenger);

        const QStringList figures = AllLabelTexts().filter(
            QRegularExpression(QStringLiteral("^(lblTime|lblGen|lblTravel|lblFar)")));
        QStringList lines;
        for (const int unit : {0, 1}) {
            ClickItem("rgKmOrM", unit);
            for (const bool inWords : {false, true}) {
                SetShortVersion(inWords);
                lines << Shows("lblPctSpeedOfLight");
                for (const char* label : {"lblDistance", "lblSpeedOfLightH", "lblPctSpeedOfLight"})
                    QVERIFY2(Fits(label), label);
            }
        }
        QCOMPARE(lines, speedLines);
        QCOMPARE(AllLabelTexts().filter(
                     QRegularExpression(QStringLiteral("^(lblTime|lblGen|lblTravel|lblFar)"))),
                 figures);
    }

    // Journeys; "hidden" marks the passenger figures hidden for current technology.
    void destinationPanel_data() {
        QTest::addColumn<int>("transportClass");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("timeDilated");
        QTest::addColumn<QString>("generations");
        QTest::addColumn<QString>("generationsDilated");
        QTest::addColumn<QString>("picture");
        const QString hidden = QStringLiteral("hidden");
        const QString one = QStringLiteral("Just this one");

        QTest::newRow("car_to_moon") << 0 << 0 << 0 << 0 << u"5 :   7 : 19  M:D:H"_s << hidden
                                     << one << hidden << u"imgMoon"_s;
        QTest::newRow("car_to_saturn") << 0 << 0 << 0 << 1 << u"1,654 years"_s << hidden << u"66"_s
                                       << hidden << u"imgSaturn"_s;
        QTest::newRow("car_to_pluto") << 0 << 0 << 0 << 2 << u"6,719 years"_s << hidden << u"269"_s
                                      << hidden << u"imgPluto"_s;
        // 2.69 years: a duration; 10.94 years: above ten, whole years.
        QTest::newRow("voyager_to_saturn") << 0 << 3 << 0 << 1 << u"2 :   8 :   9  Y:M:D"_s
                                           << hidden << one << hidden << u"imgSaturn"_s;
        QTest::newRow("voyager_to_pluto")
            << 0 << 3 << 0 << 2 << u"11 years"_s << hidden << one << hidden << u"imgPluto"_s;
        QTest::newRow("car_to_alpha_centauri")
            << 0 << 0 << 1 << 0 << u"43,170,112 years"_s << hidden << u"1,726,804"_s << hidden
            << u"imgAlpha"_s;
        QTest::newRow("one_percent_to_pluto")
            << 1 << 0 << 0 << 2 << u"22 : 18 : 52  D:H:M"_s << u"22 : 18 : 50  D:H:M"_s << one
            << one << u"imgPluto"_s;
        // 400 and 399.98 years differ by less than ten: both durations.
        QTest::newRow("one_percent_to_alpha_centauri")
            << 1 << 0 << 1 << 0 << u"400 :   0 :   0  Y:M:D"_s << u"399 : 11 : 23  Y:M:D"_s
            << u"16"_s << u"16"_s << u"imgAlpha"_s;
        QTest::newRow("one_percent_to_whirlpool")
            << 1 << 0 << 1 << 6 << u"2,300,000,000 years"_s << u"2,299,884,997 years"_s
            << u"92,000,000"_s << u"91,995,400"_s << u"imgWhirlpool"_s;
        QTest::newRow("fifty_percent_to_orion")
            << 1 << 2 << 1 << 1 << u"3,200 years"_s << u"2,771 years"_s << u"128"_s << u"111"_s
            << u"imgOrion"_s;
        QTest::newRow("warp_10_to_alpha_centauri")
            << 2 << 0 << 1 << 0 << u"4 : 25 : 21  M:D:H"_s << u"20 : 20 : 39  D:H:M"_s << one << one
            << u"imgAlpha"_s;
        // 23.23 and 3.28 years differ by more than ten: both whole years.
        QTest::newRow("hyper_million_to_whirlpool")
            << 2 << 3 << 1 << 6 << u"23 years"_s << u"3 years"_s << one << one << u"imgWhirlpool"_s;
    }

    void destinationPanel() {
        QFETCH(int, transportClass);
        QFETCH(int, entry);
        QFETCH(int, kind);
        QFETCH(int, destination);
        QFETCH(QString, timeDilated);
        Start();
        ClickItem("rgSolarOrOuter", kind);
        Choose(DestinationLists[kind], destination);
        ClickItem("rgCurrent", transportClass);
        Choose(TransportLists[transportClass], entry);
        for (const char* list : DestinationLists)
            QCOMPARE(Shown(list), list == DestinationLists[kind]);

        QTEST(Shows("lblTravelTime"), "time");
        QTEST(Shows("lblTravelTimeDilated"), "timeDilated");
        QTEST(Shows("lblFarGenerations"), "generations");
        QTEST(Shows("lblFarGenerationsDilated"), "generationsDilated");
        QTEST(ShownPicture(DestinationPictures), "picture");
        for (const char* label : {"lblTravelTime", "lblTravelTimeDilated", "lblFarGenerations",
                                  "lblFarGenerationsDilated"})
            QVERIFY2(Fits(label), label);
        const bool passenger = timeDilated != QStringLiteral("hidden");
        for (const char* marker : {"stAsterix3", "stAsterix4"})
            QCOMPARE(Shown(marker), passenger);
    }

    // Current technology writes only the ordinary figures: the passenger figures of the last
    // faster choice stay behind, hidden, and still scale with the destination.
    void travelStateKeepsPassengerFiguresAfterCurrentTechnology() {
        Start();
        ClickItem("rgCurrent", 1);
        ClickItem("rgSolarOrOuter", 1);
        QCOMPARE(Text("lblFarGenerationsDilated"), QStringLiteral("16"));
        ClickItem("rgCurrent", 0);
        QCOMPARE(Shows("lblTravelTime"), QStringLiteral("43,170,112 years"));
        for (const char* passenger :
             {"lblTravelTimeDilated", "stAsterix3", "lblFarGenerationsDilated", "stAsterix4",
              "lblTimeDilated", "lblGenerationsDilated", "lblPctSpeedOfLight"})
            QVERIFY2(!Shown(passenger), passenger);
        QCOMPARE(Text("lblFarGenerationsDilated"), QStringLiteral("16"));
        Choose("cbOuter", 1);
        QCOMPARE(Text("lblFarGenerationsDilated"), QStringLiteral("6,400"));
        QCOMPARE(Text("lblFarGenerations"), QStringLiteral("690,721,792"));
    }

    void listsKeepTheirEntriesAcrossClasses() {
        Start();
        ClickItem("rgCurrent", 2);
        Choose("cbSF", 3);
        ClickItem("rgCurrent", 0);
        Choose("cbCurrentTech", 2);
        ClickItem("rgCurrent", 2);
        QCOMPARE(Text("lblTime"), QStringLiteral("0 :   0 : 31  H:M:S"));
        ClickItem("rgCurrent", 0);
        QCOMPARE(Text("lblTime"), QStringLiteral("26,981 years"));
    }

    void clickOnPassengerTimeChangesNothing() {
        Start();
        ClickItem("rgCurrent", 1);
        const QStringList before = AllLabelTexts();
        QTest::mouseClick(Control(QStringLiteral("lblTimeDilated")), Qt::LeftButton);
        QCOMPARE(AllLabelTexts(), before);
    }

    void startUpCheck_data() {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("grouping");
        QTest::addColumn<bool>("readable");
        QTest::newRow("point") << u"."_s << u","_s << true;
        QTest::newRow("comma") << u","_s << u"."_s << true;
        QTest::newRow("arabic_decimal_separator") << u"\u066B"_s << u"\u066C"_s << false;
    }

    void startUpCheck() {
        QFETCH(QString, decimal);
        QFETCH(QString, grouping);
        QFETCH(bool, readable);
        ScopedNumberFormat format(
            UserNumberFormat::FromSymbols(decimal.toStdString(), grouping.toStdString()));
        test::MessageAnswerer messages;
        if (!readable)
            messages.Expect(MessageButton::Ok);
        ui::CreateWindowSet();
        QCOMPARE(platform::App().Terminated(), !readable);
        if (readable) {
            QCOMPARE(QString(QChar(char16_t(CurrentNumberFormat().DecimalChar))), decimal);
            return;
        }
        QCOMPARE(messages.Shown().size(), 1);
        QCOMPARE(messages.Shown()[0].Type, MessageType::Error);
        QCOMPARE(messages.Shown()[0].Buttons, MessageButtons::Ok);
        QCOMPARE(messages.Shown()[0].Text,
                 QStringLiteral("Sorry but it seems that your country's numbering system uses "
                                "neither a ''.'' nor a '','' as the decimal place symbol.\r\r"
                                "Regrettably, this program cannot continue."));
        // The windows are still created, the loop shows the main window and makes its one pass,
        // and the splash does not wait for a click.
        QVERIFY(ui::Form4);
        test::ModalAnswerer noModal;
        QCOMPARE(platform::App().Run(), 0); // the run still ends normally
        QCoreApplication::sendPostedEvents();
        QVERIFY(Form1->isVisible());
        QVERIFY(noModal.Shown().isEmpty());
        QVERIFY(!Form2->isVisible());
    }

    void closeAsksForConfirmation() {
        Start();
        ClickItem("rgKmOrM", 1);
        ClickItem("rgCurrent", 2);
        Choose("cbSF", 1);
        const QStringList before = AllLabelTexts();
        test::MessageAnswerer messages;

        messages.Expect(MessageButton::No);
        Form1->close();
        QVERIFY(Form1->isVisible());
        QVERIFY(!platform::App().Terminated());
        QCOMPARE(AllLabelTexts(), before);

        messages.Expect(MessageButton::Yes);
        Form1->close();
        QVERIFY(!Form1->isVisible());
        QVERIFY(platform::App().Terminated());
        QCOMPARE(messages.Shown().size(), 2);
        QCOMPARE(messages.Shown()[1].Type, MessageType::Confirmation);
        QCOMPARE(messages.Shown()[1].Buttons, MessageButtons::YesNo);
        QCOMPARE(messages.Shown()[1].Text,
                 QStringLiteral("Please confirm that you do want to close."));
    }

    // The real confirmation box: closing it without an answer, by Escape or by its own close
    // button, is no No, and the window closes.
    void dismissingTheConfirmationCloses_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("escape") << true;
        QTest::newRow("close_button") << false;
    }

    void dismissingTheConfirmationCloses() {
        QFETCH(bool, byEscape);
        Start();
        QString asked;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            asked = box->text();
            if (byEscape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->windowHandle()->close(); // as the title bar's close button does
        });
        Form1->close();
        QCOMPARE(asked, QStringLiteral("Please confirm that you do want to close."));
        QVERIFY(!Form1->isVisible());
        QVERIFY(platform::App().Terminated());
    }

    void creditsShowTheImageCredits() {
        Start();
        const QStringList before = AllLabelTexts();
        test::MessageAnswerer messages;
        messages.Expect(MessageButton::Ok);
        messages.Expect(MessageButton::Ok);
        QTest::mouseClick(Control<QPushButton>(QStringLiteral("Button1")), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>(QStringLiteral("Button1")), Qt::LeftButton);
        QCOMPARE(messages.Shown().size(), 2);
        QCOMPARE(messages.Shown()[0].Type, MessageType::Information);
        QCOMPARE(messages.Shown()[0].Text, QString::fromStdString(ImageCreditsText()));
        QVERIFY(messages.Shown()[0].Text.startsWith(QStringLiteral("Image credits :\r\r")));
        QCOMPARE(messages.Shown()[1].Text, messages.Shown()[0].Text);
        QCOMPARE(AllLabelTexts(), before);
    }

    // Each opens over the main window, modally, and Escape closes it, from whichever control.
    void windowsOpenModallyOverTheMainWindowAndEscapeClosesThem_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("notes") << u"Button2"_s << u"Form3"_s;
        QTest::newRow("diy") << u"btnDIY"_s << u"Form4"_s;
        QTest::newRow("acceleration") << u"btnAcceleration"_s << u"FormAcceleration"_s;
    }

    void windowsOpenModallyOverTheMainWindowAndEscapeClosesThem() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        Start();
        Form1->move(40, 30);
        ClickItem("rgCurrent", 1);
        const QStringList before = AllLabelTexts();
        const QRect mainBounds = Form1->geometry();
        QRect bounds;
        int closedByEscape = 0;
        test::ModalAnswerer modal([&](platform::Form* form) {
            QVERIFY(form->isModal());
            QCOMPARE(form->windowHandle()->transientParent(), Form1->windowHandle());
            bounds = form->geometry();
            QWidget* focus = form->focusWidget();
            QTest::keyClick(focus ? focus : form, Qt::Key_Escape);
            closedByEscape += form->isHidden() ? 1 : 0;
        });
        for (int opening = 0; opening < 2; ++opening)
            QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
        QCOMPARE(modal.Shown().size(), 2);
        QCOMPARE(modal.Shown()[0]->objectName(), window);
        QCOMPARE(modal.Shown()[1], modal.Shown()[0]);
        QCOMPARE(closedByEscape, 2);
        QCOMPARE(bounds, mainBounds);
        QVERIFY(!modal.Shown()[0]->isVisible());
        QCOMPARE(AllLabelTexts(), before);
    }

    // Return and Enter press the focused button, as Space and a click do: the credits come up, or
    // the button's window opens. The button is not made a default button, which Fusion would
    // draw otherwise.
    void returnAndEnterPressTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Qt::Key>("key");
        // The window the button opens; none for the credits, which come in a message box.
        QTest::addColumn<QString>("window");
        for (const auto& [key, keyName] :
             {std::pair{Qt::Key_Return, "return"}, std::pair{Qt::Key_Enter, "enter"}}) {
            QTest::addRow("credits_%s", keyName) << u"Button1"_s << key << QString();
            QTest::addRow("notes_%s", keyName) << u"Button2"_s << key << u"Form3"_s;
            QTest::addRow("diy_%s", keyName) << u"btnDIY"_s << key << u"Form4"_s;
            QTest::addRow("acceleration_%s", keyName)
                << u"btnAcceleration"_s << key << u"FormAcceleration"_s;
        }
    }

    void returnAndEnterPressTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(Qt::Key, key);
        QFETCH(QString, window);
        Start();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        test::MessageAnswerer messages;
        if (window.isEmpty())
            messages.Expect(MessageButton::Ok);
        // Without a handler, a window shown fails the test.
        test::ModalAnswerer modal(window.isEmpty() ? test::ModalAnswerer::Handler{}
                                                   : [](platform::Form*) {});
        auto* pushButton = Control<QPushButton>(button);
        pushButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pushButton, key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        if (window.isEmpty()) {
            QCOMPARE(messages.Shown().size(), 1);
            QCOMPARE(messages.Shown()[0].Text, QString::fromStdString(ImageCreditsText()));
        } else {
            QCOMPARE(modal.Shown().size(), 1);
            QCOMPARE(modal.Shown()[0]->objectName(), window);
        }
        QVERIFY(!pushButton->isDefault());
    }

    // Once the splash has gone, the first control has the focus and shows it, as after a Tab:
    // its focus frame is drawn, which the style draws only for a focus the keyboard moves.
    void firstFocusShowsAfterTheSplash() {
        Start();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        auto* first = Control<QRadioButton>(u"rgKmOrM_item0"_s);
        QVERIFY(first->hasFocus());
        QVERIFY(first->isChecked());
        QStyleOption option;
        option.initFrom(first);
        QVERIFY(option.state.testFlag(QStyle::State_HasFocus));
        QVERIFY(option.state.testFlag(QStyle::State_KeyboardFocusChange));
        const QImage shown = first->grab().toImage();
        Form1->setAttribute(Qt::WA_KeyboardFocusChange, false);
        QVERIFY(first->grab().toImage() != shown);
    }

    // Tab moves through the controls as the window reads, panel by panel with the buttons last,
    // skipping hidden ones.
    void focusOrder() {
        Start();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Control(QStringLiteral("rgKmOrM_item0"))->setFocus();
        QStringList order;
        for (int i = 0; i < 10; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            const QString name = focus->objectName();
            order << name.left(name.indexOf(QStringLiteral("_item")));
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{QStringLiteral("rgKmOrM"), QStringLiteral("cbShort"),
                                     QStringLiteral("rgCurrent"), QStringLiteral("cbCurrentTech"),
                                     QStringLiteral("rgSolarOrOuter"), QStringLiteral("cbSolar"),
                                     QStringLiteral("Button1"), QStringLiteral("Button2"),
                                     QStringLiteral("btnDIY"), QStringLiteral("btnAcceleration")}));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Application application;
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
