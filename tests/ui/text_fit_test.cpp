// SPDX-License-Identifier: GPL-3.0-or-later
// Every fixed text of the main, do-it-yourself and acceleration windows fits the room its control
// draws it in, measured in the windows' own face.
#include "answerers.h"
#include "controls.h"
#include "regional_formats.h"

#include "format/number_format.h"
#include "platform/application.h"
#include "platform/fixed_list.h"
#include "ui/acceleration/acceleration_window.h"
#include "ui/diy/diy_window.h"
#include "ui/main/main_window.h"
#include "ui/window_set.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace farstride;
using test::ClickItem;
using test::Control;
using ui::Form1;
using ui::Form4;
using ui::FormAcceleration;

namespace {

// Figures and sentences written at run time: the tests that write them measure them.
const QSet<QString> RunTimeTexts{
    // main window
    QStringLiteral("lblDistance"), QStringLiteral("lblSpeedOfLight"),
    QStringLiteral("lblSpeedOfLightH"), QStringLiteral("lblPctSpeedOfLight"),
    QStringLiteral("lblTime"), QStringLiteral("lblTimeDilated"), QStringLiteral("lblGenerations"),
    QStringLiteral("lblGenerationsDilated"), QStringLiteral("lblTravelTime"),
    QStringLiteral("lblTravelTimeDilated"), QStringLiteral("lblFarGenerations"),
    QStringLiteral("lblFarGenerationsDilated"),
    // do-it-yourself window
    QStringLiteral("lblResultTime"), QStringLiteral("lblJourneyTime"),
    QStringLiteral("lblPassengerTime"), QStringLiteral("lblJourneyGens"),
    QStringLiteral("lblPassengerGens"), QStringLiteral("lblSpeed"),
    QStringLiteral("lblWormholeLength"),
    // acceleration window
    QStringLiteral("lblInputProblem"), QStringLiteral("lblEarthTime"),
    QStringLiteral("lblShipTime"), QStringLiteral("lblPeakSpeed"), QStringLiteral("lblPeakFactor"),
    QStringLiteral("lblEarthGenerations"), QStringLiteral("lblShipGenerations"),
    QStringLiteral("lblFuel"), QStringLiteral("lblNeededAcceleration"),
    QStringLiteral("lblTopSpeedNote"), QStringLiteral("lblFuelNote"), QStringLiteral("lblFuelMass"),
    QStringLiteral("lblNewtonTime"), QStringLiteral("lblAgeDifference"),
    QStringLiteral("lblReachableDistance")};

// How many pixels a line of text is wider than its room.
int Overflow(const QWidget& control, const QRect& room, const QString& text) {
    return control.fontMetrics().horizontalAdvance(text) - room.width();
}

// A label draws in its contents; a wrapped one must also keep all its lines within its height.
int LabelOverflow(const QLabel& label) {
    const QRect room = label.contentsRect().marginsRemoved(
        QMargins(label.margin(), label.margin(), label.margin(), label.margin()));
    if (!label.wordWrap())
        return Overflow(label, room, label.text());
    const QRect needed = label.fontMetrics().boundingRect(
        room, static_cast<int>(label.alignment()) | Qt::TextWordWrap, label.text());
    return std::max(needed.width() - room.width(), needed.height() - room.height());
}

// A radio item or check box draws its text beside its indicator; a button inside its bevel.
int ButtonOverflow(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        contents = QStyle::SE_PushButtonContents;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return Overflow(button, button.style()->subElementRect(contents, &option, &button),
                    button.text());
}

// A closed list shows each entry in its field, one pixel in from either side.
int EntryOverflow(const platform::FixedList& list, int entry) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = false;
    option.frame = list.hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, &list);
    return Overflow(list, field.adjusted(1, 0, -1, 0), list.itemText(entry));
}

QString Shortfall(const QWidget& control, const QString& text, int pixels) {
    return QStringLiteral("%1 \u00AB%2\u00BB %3 px short")
        .arg(control.objectName(), text)
        .arg(pixels);
}

// Every fixed text on screen that does not fit, with the pixels it lacks. Each control is checked
// to be drawn in the windows' face, so that no fallback face is measured instead.
QStringList Shortfalls(const QWidget& window) {
    QStringList shortfalls;
    const auto check = [&](const QWidget& control, const QString& text, int overflow) {
        const QString family = QFontInfo(control.font()).family();
        if (family != QStringLiteral("Liberation Sans"))
            shortfalls << control.objectName() + QStringLiteral(" is drawn in ") + family;
        if (overflow > 0)
            shortfalls << Shortfall(control, text, overflow);
    };
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && !RunTimeTexts.contains(label->objectName()))
            check(*label, label->text(), LabelOverflow(*label));
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible())
            check(*button, button->text(), ButtonOverflow(*button));
    for (const platform::FixedList* list : window.findChildren<platform::FixedList*>())
        for (int entry = 0; list->isVisible() && entry < list->count(); ++entry)
            check(*list, list->itemText(entry), EntryOverflow(*list, entry));
    return shortfalls;
}

void TypeOver(const char* field, const QString& keys, const QWidget* window = Form4) {
    test::TypeOver(Control<QLineEdit>(window, field), keys);
}

void ExpectNoShortfalls(QStringList shortfalls) {
    shortfalls.removeDuplicates();
    QVERIFY2(shortfalls.isEmpty(), qPrintable(shortfalls.join(QStringLiteral("; "))));
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScopedNumberFormat> m_format;

private slots:
    // A run under a desktop's style needs that style installed, or it would measure Fusion again.
    void initTestCase() {
        const QString named = qEnvironmentVariable("QT_STYLE_OVERRIDE");
        if (!named.isEmpty())
            QVERIFY2(QStyleFactory::keys().contains(named, Qt::CaseInsensitive), qPrintable(named));
    }

    void init() {
        m_format = std::make_unique<ScopedNumberFormat>(test::EnUs);
        ui::CreateWindowSet();
    }

    void cleanup() {
        platform::App().Reset();
        m_format.reset();
    }

    // Headings, the unit and class choices, every entry of the five lists as each list comes on
    // screen, the check box and the buttons.
    void mainWindowTextsFit() {
        test::ModalAnswerer splash([](platform::Form*) {});
        Form1->show();
        QVERIFY(QTest::qWaitFor([&] { return !splash.Shown().isEmpty(); }));
        QStringList shortfalls = Shortfalls(*Form1);
        for (const int transportClass : {1, 2}) {
            ClickItem(Form1, "rgCurrent", transportClass);
            shortfalls << Shortfalls(*Form1);
        }
        ClickItem(Form1, "rgSolarOrOuter", 1);
        ExpectNoShortfalls(shortfalls << Shortfalls(*Form1));
    }

    // Each kind of speed with each unit word it writes, and a science-fiction journey, which
    // shows the whole results area.
    void diyWindowTextsFit() {
        Form4->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form4));
        QStringList shortfalls = Shortfalls(*Form4);
        ClickItem(Form4, "RadioGroup2", 1);
        shortfalls << Shortfalls(*Form4);
        ClickItem(Form4, "RadioGroup1", 1);
        for (const int unit : {0, 1, 2}) {
            ClickItem(Form4, "RadioGroup3", unit);
            shortfalls << Shortfalls(*Form4);
        }
        ClickItem(Form4, "RadioGroup1", 2);
        TypeOver("Edit3", QStringLiteral("10"));
        TypeOver("Edit4", QStringLiteral("99"));
        TypeOver("Edit5", QStringLiteral("4"));
        QTest::mouseClick(Control<QPushButton>(Form4, "btnCalculate"), Qt::LeftButton);
        QVERIFY(Control(Form4, "rgKorM")->isVisible());
        ExpectNoShortfalls(shortfalls << Shortfalls(*Form4));
    }

    // The fixed texts, every destination, and the widest figures the window writes: the far end
    // of the range, where the top speed has the most decimals, and its longest refusal.
    void accelerationWindowTextsFit() {
        FormAcceleration->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormAcceleration));
        QStringList shortfalls;
        // The results' pages are measured each as it shows, picked by its tab.
        auto* pages = Control<QTabWidget>(FormAcceleration, "tabResults");
        const auto onEveryPage = [&](const std::function<void()>& measure) {
            for (int page = 0; page < pages->count(); ++page) {
                QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {},
                                  pages->tabBar()->tabRect(page).center());
                QCOMPARE(pages->currentIndex(), page);
                measure();
            }
        };
        onEveryPage([&] { shortfalls << Shortfalls(*FormAcceleration); });
        auto* list = Control<platform::FixedList>(FormAcceleration, "cbDestination");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
        QVERIFY(Control(FormAcceleration, "edtDistance")->isEnabled());
        const auto figuresOverflow = [&] {
            onEveryPage([&] {
                for (const QLabel* label : FormAcceleration->findChildren<QLabel*>())
                    if (label->isVisible() &&
                        label->objectName().startsWith(QStringLiteral("lbl")) &&
                        LabelOverflow(*label) > 0)
                        shortfalls << Shortfall(*label, label->text(), LabelOverflow(*label));
            });
        };
        TypeOver("edtAcceleration", QStringLiteral("1000000"), FormAcceleration);
        TypeOver("edtDistance", QStringLiteral("100000000000"), FormAcceleration);
        ClickItem(FormAcceleration, "rgProfile", 1);
        TypeOver("edtShipYears", QStringLiteral("0.000000001"), FormAcceleration);
        QVERIFY(Control<QLabel>(FormAcceleration, "lblPeakSpeed")->text().size() > 36);
        figuresOverflow();
        ClickItem(FormAcceleration, "rgProfile", 0);
        QTest::mouseClick(Control(FormAcceleration, "cbRoundTrip"), Qt::LeftButton);
        figuresOverflow();
        TypeOver("edtDistance", QStringLiteral("100000000001"), FormAcceleration);
        QVERIFY(!Control<QLabel>(FormAcceleration, "lblInputProblem")->text().isEmpty());
        figuresOverflow();
        onEveryPage([&] { shortfalls << Shortfalls(*FormAcceleration); });
        ExpectNoShortfalls(shortfalls);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Application application;
    TextFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "text_fit_test.moc"
