// SPDX-License-Identifier: GPL-3.0-or-later
// The constant-acceleration window driven as a user drives it: typing key by key, choosing with
// the keyboard and the mouse, and reading the labels; and a few hundred journeys typed in and
// read back against a calculation made independently of the program (acceleration_reference.py).
#include "ui/acceleration/acceleration_window.h"

#include "answerers.h"
#include "controls.h"
#include "core/constants.h"
#include "core/extended.h"
#include "core/journey_catalogues.h"
#include "format/number_format.h"
#include "platform/application.h"
#include "platform/fixed_list.h"
#include "platform/panel.h"
#include "platform/radio_group.h"
#include "platform/stretched_picture.h"
#include "regional_formats.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace farstride;
using namespace Qt::StringLiterals;
using farstride::ui::FormAcceleration;
using platform::App;

namespace {

test::MainStandIn* Main = nullptr;

using farstride::test::DeDe;
using farstride::test::EnUs;

constexpr int Moon = 0;
constexpr int AlphaCentauri = 3;
constexpr int Andromeda = 8;
constexpr int Whirlpool = 9;
constexpr int Proxima = 10;
constexpr int OtherDistance = 21;
constexpr int OtherEngine = 3;

template <typename Widget = QWidget>
Widget* Control(const QString& name) {
    return test::Control<Widget>(FormAcceleration, name);
}

QLineEdit* Edit(const QString& name) {
    return Control<QLineEdit>(name);
}

QString Shown(const QString& label) {
    return Control<QLabel>(label)->text();
}

QTabWidget* Pages() {
    return Control<QTabWidget>(u"tabResults"_s);
}

void ShowPage(int page) {
    QTabBar* tabs = Pages()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    QCOMPARE(Pages()->currentIndex(), page);
}

// A control on a page of the results is reached by picking that page's tab first.
void Reveal(const QWidget* control) {
    for (int page = 0; page < Pages()->count(); ++page)
        if (Pages()->widget(page)->isAncestorOf(control) && Pages()->currentIndex() != page)
            ShowPage(page);
}

const QStringList Results{u"lblEarthTime"_s,  u"lblShipTime"_s,         u"lblPeakSpeed"_s,
                          u"lblPeakFactor"_s, u"lblEarthGenerations"_s, u"lblShipGenerations"_s,
                          u"lblFuel"_s};

bool ResultsCleared() {
    for (const QString& label : Results)
        if (!Shown(label).isEmpty())
            return false;
    return true;
}

bool ResultsShown() {
    for (const QString& label : Results)
        if (Shown(label).isEmpty())
            return false;
    return true;
}

void Open() {
    QVERIFY(test::ShowActive(FormAcceleration));
}

void TypeOver(const QString& field, const QString& keys) {
    Reveal(Edit(field));
    test::TypeOver(Edit(field), keys);
}

void Press(const QString& button) {
    Reveal(Control(button));
    QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
}

// Picks an entry of a list with the keyboard, as a user does in a closed drop-down list.
void ChooseIn(const QString& name, int entry) {
    auto* list = Control<platform::FixedList>(name);
    Reveal(list);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < entry; ++step)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->ItemIndex(), entry);
}

void ChooseEngine(int entry) {
    ChooseIn(u"cbEngine"_s, entry);
}

void SetChecked(const QString& name, bool wanted) {
    auto* box = Control<QCheckBox>(name);
    if (box->isChecked() != wanted)
        QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->isChecked(), wanted);
}

void Choose(int entry) {
    ChooseIn(u"cbDestination"_s, entry);
}

void Pick(const QString& group, int item) {
    test::Click(test::RadioItem(FormAcceleration, group, item));
}

void SetRoundTrip(bool wanted) {
    SetChecked(u"cbRoundTrip"_s, wanted);
}

// ---- Where the window's layouts put its controls: those of the window itself and of its panels.

QList<const QWidget*> ShownChildren(const QWidget& parent) {
    QList<const QWidget*> shown;
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            shown << child;
    return shown;
}

QList<const QWidget*> LaidOutParents() {
    QList<const QWidget*> parents{FormAcceleration};
    for (const platform::Panel* panel : FormAcceleration->findChildren<platform::Panel*>())
        parents << panel;
    return parents;
}

// Each shown control by name, where it stands in the window, on the page shown.
QMap<QString, QRect> Places() {
    QMap<QString, QRect> places;
    for (const QWidget* parent : LaidOutParents())
        for (const QWidget* control : ShownChildren(*parent))
            places.insert(control->objectName(),
                          QRect(control->mapTo(FormAcceleration, QPoint()), control->size()));
    return places;
}

// The room inside a panel's bevels, or the whole window.
QRect Room(const QWidget& parent) {
    const auto* panel = qobject_cast<const platform::Panel*>(&parent);
    if (!panel)
        return parent.rect();
    const int bevels = panel->BevelWidth() + (panel->InnerBevel() ? panel->BevelWidth() + 1 : 0);
    return parent.rect().marginsRemoved(QMargins(bevels, bevels, bevels, bevels));
}

QString Described(const QRect& place) {
    return u"%1,%2 %3x%4"_s.arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
}

// Every control that overlaps another beside it, reaches over its panel's bevels or out of the
// window, or was given less than its least size.
QStringList Misplaced() {
    QStringList wrong;
    for (const QWidget* parent : LaidOutParents()) {
        const QList<const QWidget*> shown = ShownChildren(*parent);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QWidget& control = *shown[i];
            if (!Room(*parent).contains(control.geometry()))
                wrong << control.objectName() + u" is out of "_s + parent->objectName();
            const QSize least = control.minimumSizeHint();
            if (control.width() < least.width() || control.height() < least.height())
                wrong << control.objectName() + u" is squeezed"_s;
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                if (control.geometry().intersects(shown[j]->geometry()))
                    wrong << control.objectName() + u" overlaps "_s + shown[j]->objectName();
        }
    }
    return wrong;
}

// ---- Reading back what the window shows (in the point format), as the interval of true values
// its rounding or truncation stands for.

struct Interval {
    Extended Low;
    Extended High;
};

std::optional<Extended> Number(QString text) {
    text.remove(u',');
    return ReadDecimal(text.toStdString());
}

int Decimals(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

// A number rounded to its shown decimals.
std::optional<Interval> Rounded(const QString& text) {
    const auto value = Number(text);
    if (!value)
        return std::nullopt;
    const Extended half = 0.5_x * Pow(10, -Decimals(text));
    return Interval{*value - half, *value + half};
}

// An exponent written in superscript digits, such as "⁻¹¹".
int SuperscriptValue(const QString& digits) {
    static const QString Superscripts =
        u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079"_s;
    int value = 0;
    for (const QChar digit : digits)
        if (digit != u'\u207B')
            value = 10 * value + static_cast<int>(Superscripts.indexOf(digit));
    return digits.startsWith(u'\u207B') ? -value : value;
}

// "m.m × 10ᵉ": the mantissa is rounded to tenths.
std::optional<Interval> PowerOfTen(const QString& text) {
    static const QRegularExpression form(
        u"^(\\d+(?:\\.\\d)?) \u00D7 10(\u207B?[\u2070\u00B9\u00B2\u00B3\u2074-\u2079]+)$"_s);
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const Extended scale = Pow(10, SuperscriptValue(match.captured(2)));
    const Extended mantissa = *Number(match.captured(1));
    return Interval{(mantissa - 0.05_x) * scale, (mantissa + 0.05_x) * scale};
}

// The decimals of «1.xxx» or «99.xxx» as the value they stand for, to all their digits.
Extended Fraction(const QString& digits) {
    return *Number(u"0."_s + digits);
}

// 1 − 0.digits, to all the digits: the complement of the digits, carried by hand.
Extended Complement(const QString& digits) {
    QString result(digits.size(), u'0');
    int borrow = 0;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        int digit = (i == digits.size() - 1 ? 10 : 9) - digits[i].digitValue() - borrow;
        borrow = 0;
        if (digit < 0) {
            digit += 10;
            borrow = 1;
        }
        result[i] = QChar(u'0' + digit);
    }
    // An all-zero fraction leaves a whole one.
    return digits.count(u'0') == digits.size() ? 1.0_x : Fraction(result);
}

// A duration text: the leading units, each truncated, so the value lies within one last unit.
std::optional<Interval> Duration(const QString& text) {
    static const QRegularExpression form(
        u"^([\\d,]+) : +(\\d+) : +(\\d+)  (Y:M:D|M:D:H|D:H:M|H:M:S)$"_s);
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const Extended Day = 1.0_x / 366; // the calendar of the duration texts
    const QString units = match.captured(4);
    const Extended sizes[][3] = {{1, 1.0_x / 12, Day},
                                 {1.0_x / 12, Day, Day / 24},
                                 {Day, Day / 24, Day / 1440},
                                 {Day / 24, Day / 1440, Day / 86400}};
    const int row = units == u"Y:M:D"_s ? 0 : units == u"M:D:H"_s ? 1 : units == u"D:H:M"_s ? 2 : 3;
    Extended value = 0;
    for (int unit = 0; unit < 3; ++unit)
        value += *Number(match.captured(unit + 1)) * sizes[row][unit];
    // A time under a second shows one second.
    if (row == 3 && value == sizes[3][2])
        return Interval{0, 2 * sizes[3][2]};
    return Interval{value, value + sizes[row][2]};
}

std::optional<Interval> Time(const QString& text) {
    if (text == u"less than a second"_s)
        return Interval{0, 1.0_x / (366 * 86400)};
    if (text.endsWith(u" years"_s))
        return Rounded(text.chopped(6));
    return Duration(text);
}

// A figure of three significant digits, plain, in words or as a power of ten.
std::optional<Interval> Significant(const QString& text) {
    if (const auto power = PowerOfTen(text))
        return power;
    const QList<std::pair<QString, Extended>> words{{u" million"_s, 1e6_x},
                                                    {u" billion"_s, 1e9_x},
                                                    {u" trillion"_s, 1e12_x},
                                                    {u" quadrillion"_s, 1e15_x}};
    Extended scale = 1;
    QString digits = text;
    for (const auto& [word, wordScale] : words) {
        if (text.endsWith(word)) {
            digits = text.chopped(word.size());
            scale = wordScale;
        }
    }
    const auto number = Number(digits);
    if (!number || !(*number > 0))
        return std::nullopt;
    const Extended value = *number * scale;
    const Extended half = 0.5_x * Pow(10, static_cast<int>(Floor(Log10(value))) - 2);
    return Interval{value - half, value + half};
}

// Whether the reference lies in the shown interval, widened by a hair for the digits in which the
// program's extended arithmetic and the reference's sixty may differ.
bool Holds(const std::optional<Interval>& shown, Extended reference) {
    if (!shown)
        return false;
    const Extended hair = 1e-12_x * Abs(reference) + 1e-300_x;
    return shown->Low - hair <= reference && reference <= shown->High + hair;
}

// Tonnes from their natural logarithm: a mass ratio or fuel of one and a bit as «1.» and the
// decimals that show the bit, otherwise three significant digits.
bool TonnesHold(const QString& text, Extended logTonnes) {
    if (!text.endsWith(u" tonnes"_s))
        return false;
    const QString tonnes = text.chopped(7);
    if (logTonnes >= 0 && Expm1(logTonnes) < 0.01_x) {
        const QString digits = tonnes.mid(2);
        const Extended half = 0.5_x * Pow(10, -static_cast<int>(digits.size()));
        return tonnes.startsWith(u"1."_s) && Abs(Fraction(digits) - Expm1(logTonnes)) <=
                                                 half * (1 + 1e-9_x) + 1e-12_x * Expm1(logTonnes);
    }
    return Holds(Significant(tonnes), Exp(logTonnes));
}

struct ReferenceRow {
    QStringList Fields;
    Extended Value(int column) const { return *Number(Fields[column]); }
};

QList<ReferenceRow> ReferenceRows(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("No reference table");
    QList<ReferenceRow> rows;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype line = 1; line < lines.size(); ++line)
        if (!lines[line].isEmpty())
            rows.append({QString::fromLatin1(lines[line]).split(u',')});
    return rows;
}

// What one reference row finds wrong with the window's texts.
QStringList Disagreements(const ReferenceRow& row) {
    enum Column {
        Acceleration,
        Distance,
        Unit,
        Plan,
        RoundTrip,
        ShipYearsAsked,
        EarthYears,
        ShipYears,
        PercentShort,
        FactorExcess,
        MassRatioLog10,
        NeededG
    };
    QStringList wrong;
    const auto expect = [&](const QString& label, bool held) {
        if (!held)
            wrong << label + u" \u00AB"_s + Shown(label) + u"\u00BB"_s;
    };
    expect(u"lblEarthTime"_s, Holds(Time(Shown(u"lblEarthTime"_s)), row.Value(EarthYears)));
    expect(u"lblShipTime"_s, Holds(Time(Shown(u"lblShipTime"_s)), row.Value(ShipYears)));

    const QString speed = Shown(u"lblPeakSpeed"_s).chopped(1);
    const Extended shortfall = row.Value(PercentShort);
    if (speed.startsWith(u"99."_s)) {
        const QString digits = speed.mid(3);
        const Extended half = 0.5_x * Pow(10, -static_cast<int>(digits.size()));
        expect(u"lblPeakSpeed"_s,
               Abs(Complement(digits) - shortfall) <= half * (1 + 1e-9_x) + 1e-12_x * shortfall);
    } else {
        const auto percentage = speed.contains(u'\u00D7') ? PowerOfTen(speed) : Rounded(speed);
        expect(u"lblPeakSpeed"_s, Holds(percentage, 100 - shortfall));
    }

    const QString factor = Shown(u"lblPeakFactor"_s);
    const Extended excess = row.Value(FactorExcess);
    if (excess < 0.01_x) {
        const QString digits = factor.mid(2);
        const Extended half = 0.5_x * Pow(10, -static_cast<int>(digits.size()));
        expect(u"lblPeakFactor"_s,
               factor.startsWith(u"1."_s) &&
                   Abs(Fraction(digits) - excess) <= half * (1 + 1e-9_x) + 1e-12_x * excess);
    } else {
        expect(u"lblPeakFactor"_s, Holds(Significant(factor), 1 + excess));
    }

    // Generations are rounded halves to even, and fewer than two are «Just this one».
    for (const auto& [label, column] : {std::pair{u"lblEarthGenerations"_s, EarthYears},
                                        std::pair{u"lblShipGenerations"_s, ShipYears}}) {
        const Extended generations = row.Value(column) / 25;
        const QString text = Shown(label);
        expect(label, text == u"Just this one"_s ? generations <= 2.5_x + 1e-9_x
                                                 : Holds(Rounded(text), generations));
    }

    expect(u"lblFuel"_s, TonnesHold(Shown(u"lblFuel"_s), row.Value(MassRatioLog10) * Ln10));

    // Three significant digits and every whole digit, and the window's limit it passes, if any.
    QString needed = Shown(u"lblNeededAcceleration"_s);
    const Extended neededG = row.Value(NeededG);
    const QString beyond = u", beyond this window's limit of 1,000,000 g"_s;
    const QString below = u", below this window's limit of 0.000001 g"_s;
    const QString passed = neededG > 1e6_x ? beyond : neededG < 1e-6_x ? below : QString();
    const bool saysLimit = needed.endsWith(passed);
    needed.chop(passed.size());
    const auto shown =
        needed.contains(u'\u00D7') ? PowerOfTen(needed.chopped(2)) : Rounded(needed.chopped(2));
    expect(u"lblNeededAcceleration"_s,
           saysLimit && needed.endsWith(u" g"_s) && Holds(shown, neededG));
    return wrong;
}

// A text the German format wrote, as the point format writes it.
QString InPointFormat(QString text) {
    return text.remove(u'.').replace(u',', u'.');
}

// A distance of three significant digits in the unit that suits it, in light years.
std::optional<Interval> Distance(const QString& text) {
    const QList<std::pair<QString, Extended>> units{
        {u" km"_s, 1 / KmPerLightYear},
        {u" astronomical units"_s, KmPerAstronomicalUnit / KmPerLightYear},
        {u" light years"_s, 1}};
    for (const auto& [unit, lightYears] : units) {
        if (!text.endsWith(unit))
            continue;
        const auto shown = Significant(text.chopped(unit.size()));
        if (!shown)
            return std::nullopt;
        return Interval{shown->Low * lightYears, shown->High * lightYears};
    }
    return std::nullopt;
}

// What one row of the planner's reference finds wrong with the window's texts, read in the
// format they were written in.
QStringList PlannerDisagreements(const ReferenceRow& row, bool german) {
    enum Column {
        EarthYears = 9,
        ShipYears,
        MassRatioLog10,
        FuelLog10,
        ReachableLightYears,
        NewtonYears,
    };
    const auto read = [german](const QString& label) {
        return german ? InPointFormat(Shown(label)) : Shown(label);
    };
    QStringList wrong;
    const auto expect = [&](const QString& label, bool held) {
        if (!held)
            wrong << label + u" \u00AB"_s + Shown(label) + u"\u00BB"_s;
    };
    expect(u"lblEarthTime"_s, Holds(Time(read(u"lblEarthTime"_s)), row.Value(EarthYears)));
    expect(u"lblShipTime"_s, Holds(Time(read(u"lblShipTime"_s)), row.Value(ShipYears)));
    expect(u"lblFuel"_s, TonnesHold(read(u"lblFuel"_s), row.Value(MassRatioLog10) * Ln10));
    expect(u"lblFuelMass"_s, TonnesHold(read(u"lblFuelMass"_s), row.Value(FuelLog10) * Ln10));
    if (!row.Fields[ReachableLightYears].isEmpty())
        expect(u"lblReachableDistance"_s,
               Holds(Distance(read(u"lblReachableDistance"_s)), row.Value(ReachableLightYears)));
    // The time, before where Newton's ship would pass light's speed.
    const QString newton = Shown(u"lblNewtonTime"_s).section(u", at up to"_s, 0, 0);
    expect(u"lblNewtonTime"_s,
           Holds(Time(german ? InPointFormat(newton) : newton), row.Value(NewtonYears)));
    return wrong;
}

} // namespace

class AccelerationWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScopedNumberFormat> m_format;

private slots:
    void init() {
        m_format = std::make_unique<ScopedNumberFormat>(EnUs);
        App().CreateForm(Main);
        App().CreateForm(FormAcceleration);
        Main->setGeometry(100, 80, 777, 657);
        Main->show();
    }

    void cleanup() {
        App().Reset();
        m_format.reset();
    }

    void opensOverTheMainWindowWithTheMoonAtOneG() {
        const test::MessageAnswerer noMessages;
        Open();
        QCOMPARE(FormAcceleration->objectName(), u"FormAcceleration"_s);
        QCOMPARE(FormAcceleration->windowTitle(), u"Constant acceleration"_s);
        QCOMPARE(FormAcceleration->size(), Main->size());
        QCOMPARE(FormAcceleration->geometry().topLeft(), Main->geometry().topLeft());
        QCOMPARE(Edit(u"edtAcceleration"_s)->text(), u"1"_s);
        auto* list = Control<platform::FixedList>(u"cbDestination"_s);
        QCOMPARE(list->count(), 22);
        QCOMPARE(list->ItemIndex(), Moon);
        QCOMPARE(list->itemText(Moon), u"Moon (384,000 km)"_s);
        QCOMPARE(list->itemText(Andromeda), u"Andromeda Galaxy (2,500,000 ly)"_s);
        QCOMPARE(list->itemText(OtherDistance), u"Other distance"_s);
        QCOMPARE(Control<platform::RadioGroup>(u"rgProfile"_s)->Items(),
                 (QStringList{u"Brake at the halfway point"_s, u"Accelerate all the way"_s}));
        QCOMPARE(Control<platform::RadioGroup>(u"rgDistanceUnit"_s)->Items(),
                 (QStringList{u"Kilometers"_s, u"Miles"_s, u"Light years"_s,
                              u"Astronomical units"_s, u"Parsecs"_s}));
        auto* engines = Control<platform::FixedList>(u"cbEngine"_s);
        QCOMPARE(engines->ItemIndex(), 0);
        QCOMPARE(engines->itemText(0), u"Perfect photon rocket"_s);
        QCOMPARE(engines->itemText(OtherEngine), u"Other exhaust speed"_s);
        QCOMPARE(Edit(u"edtPayload"_s)->text(), u"1"_s);
        QVERIFY(!Control<QCheckBox>(u"cbTopSpeed"_s)->isChecked());
        QVERIFY(!Edit(u"edtTopSpeed"_s)->isEnabled());
        QVERIFY(!Edit(u"edtExhaustSpeed"_s)->isEnabled());
        QVERIFY(!Control(u"btnUseAcceleration"_s)->isEnabled());
        QCOMPARE(Pages()->currentIndex(), 0);
        QVERIFY(!Edit(u"edtDistance"_s)->isEnabled());
        QVERIFY(!Control(u"rgDistanceUnit"_s)->isEnabled());
        QVERIFY(!Control<QCheckBox>(u"cbRoundTrip"_s)->isChecked());
        QCOMPARE(Shown(u"lblShipTime"_s), u"3 : 29 :   0  H:M:S"_s);
        QCOMPARE(Shown(u"lblInputProblem"_s), QString());
        QVERIFY(Control<platform::StretchedPicture>(u"imgShip"_s)->IsLoaded());
        // The assumptions are stated in the window.
        QVERIFY(Shown(u"stAssumptions"_s).contains(u"whenever the engine runs"_s));
        QVERIFY(Shown(u"lblFuelNote"_s).contains(u"no rocket could need less"_s));
    }

    // A screen reader hears each input and result with the caption that labels it on screen.
    void captionsLabelTheirControls() {
        Open();
        const std::pair<const char16_t*, const char16_t*> labelled[] = {
            {u"edtAcceleration", u"Acceleration felt on board"},
            {u"cbDestination", u"Destination"},
            {u"edtDistance", u"Other distance"},
            {u"rgProfile", u"Flight plan"},
            {u"edtShipYears", u"To arrive within"},
            {u"lblShipTime", u"Time for the crew"},
            {u"lblFuel", u"Starting mass for each tonne that arrives"},
            {u"edtExhaustSpeed", u"exhaust at"},
            {u"cbEngine", u"Engine"},
            {u"edtPayload", u"Payload"},
            {u"lblFuelMass", u"Fuel to carry for the payload"},
            {u"lblNewtonTime", u"Time without relativity (Newton)"},
            {u"lblReachableDistance", u"In those years, at the acceleration above, the ship goes"},
        };
        for (const auto& [control, caption] : labelled) {
            QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(Control(QString::fromUtf16(control)));
            QVERIFY(accessible);
            QStringList labels;
            for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
                labels << label->text(QAccessible::Name);
            QCOMPARE(labels, QStringList{QString::fromUtf16(caption)});
        }
    }

    // The layouts give every control its room, apart from the others and within its panel, and
    // keep each where it stood at opening whatever comes to be shown: a refusal, the note that
    // replaces the round trip, the top speed's note, the widest figures, a typed exhaust speed and
    // the largest fuel mass; on every page of the results. Each view is entered from the one
    // before.
    void controlsKeepTheirPlacesApart() {
        Open();
        test::Settle();
        const auto everyPage = [](QStringList& wrong) {
            QMap<QString, QRect> places;
            const int shown = Pages()->currentIndex();
            for (int page = 0; page < Pages()->count(); ++page) {
                ShowPage(page);
                test::Settle();
                wrong << Misplaced();
                places.insert(Places());
            }
            ShowPage(shown);
            return places;
        };
        QStringList atOpening;
        const QMap<QString, QRect> opening = everyPage(atOpening);
        QVERIFY2(atOpening.isEmpty(), qPrintable(atOpening.join(u"; "_s)));
        struct View {
            QString Name;
            std::function<void()> Enter;
            // A label that the view writes, so it must show.
            QString Telltale;
        };
        const View views[] = {
            {u"a refusal"_s, [] { TypeOver(u"edtAcceleration"_s, u"one"_s); },
             u"lblInputProblem"_s},
            {u"flying past"_s,
             [] {
                 TypeOver(u"edtAcceleration"_s, u"1"_s);
                 Pick(u"rgProfile"_s, 1);
             },
             u"lblRoundTripNote"_s},
            {u"a top speed never reached"_s,
             [] {
                 SetChecked(u"cbTopSpeed"_s, true);
                 TypeOver(u"edtTopSpeed"_s, u"99.9"_s);
             },
             u"lblTopSpeedNote"_s},
            {u"the widest figures"_s,
             [] {
                 SetChecked(u"cbTopSpeed"_s, false);
                 Choose(OtherDistance);
                 TypeOver(u"edtAcceleration"_s, u"1000000"_s);
                 TypeOver(u"edtDistance"_s, u"100000000000"_s);
                 TypeOver(u"edtShipYears"_s, u"0.000000001"_s);
             },
             u"lblNeededAcceleration"_s},
            {u"a slow exhaust and a heavy payload"_s,
             [] {
                 ChooseEngine(OtherEngine);
                 TypeOver(u"edtExhaustSpeed"_s, u"0.0001"_s);
                 TypeOver(u"edtPayload"_s, u"1000000000"_s);
             },
             u"lblFuelMass"_s},
            {u"the farthest reach"_s, [] { TypeOver(u"edtShipYears"_s, u"1000000"_s); },
             u"lblReachableDistance"_s},
        };
        for (const View& view : views) {
            view.Enter();
            test::Settle();
            Reveal(Control(view.Telltale));
            QVERIFY2(Control(view.Telltale)->isVisible() && !Shown(view.Telltale).isEmpty(),
                     qPrintable(view.Name));
            QStringList wrong;
            const QMap<QString, QRect> places = everyPage(wrong);
            QVERIFY2(wrong.isEmpty(), qPrintable(view.Name + u": "_s + wrong.join(u"; "_s)));
            QStringList moved;
            for (auto place = places.cbegin(); place != places.cend(); ++place)
                if (opening.contains(place.key()) && opening[place.key()] != place.value())
                    moved << place.key() + u" from "_s + Described(opening[place.key()]) +
                                 u" to "_s + Described(place.value());
            QVERIFY2(moved.isEmpty(), qPrintable(view.Name + u": "_s + moved.join(u", "_s)));
        }
    }

    // The questions the window was made for, at 1 g braking at halfway.
    void oneGToTheStarsAndGalaxies_data() {
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("earthTime");
        QTest::addColumn<QString>("shipTime");
        QTest::newRow("alpha_centauri")
            << AlphaCentauri << u"5 :   7 : 10  Y:M:D"_s << u"3 :   5 : 15  Y:M:D"_s;
        QTest::newRow("milky_way_centre") << 6 << u"26,001.9 years"_s << u"19.8 years"_s;
        QTest::newRow("andromeda") << Andromeda << u"2,500,001.9 years"_s << u"28.6 years"_s;
    }

    void oneGToTheStarsAndGalaxies() {
        QFETCH(int, destination);
        Open();
        Choose(destination);
        QTEST(Shown(u"lblEarthTime"_s), "earthTime");
        QTEST(Shown(u"lblShipTime"_s), "shipTime");
        QVERIFY(ResultsShown());
    }

    void topSpeedNeverReadsAsLightsOwn() {
        Open();
        Choose(Whirlpool);
        QCOMPARE(Shown(u"lblPeakSpeed"_s), u"99.99999999999965%"_s);
        QCOMPARE(Shown(u"lblFuel"_s), u"564 trillion tonnes"_s);
    }

    void otherDistanceTakesTheTypedDistanceInItsUnit() {
        Open();
        Choose(OtherDistance);
        QVERIFY(Edit(u"edtDistance"_s)->isEnabled());
        QVERIFY(Control(u"rgDistanceUnit"_s)->isEnabled());
        QCOMPARE(Shown(u"lblInputProblem"_s), u"Type the distance."_s);
        QVERIFY(ResultsCleared());
        TypeOver(u"edtDistance"_s, u"4"_s);
        QCOMPARE(Shown(u"lblInputProblem"_s), QString());
        QCOMPARE(Shown(u"lblShipTime"_s), u"3 :   5 : 15  Y:M:D"_s);
        Pick(u"rgDistanceUnit"_s, 0);
        QCOMPARE(Shown(u"lblShipTime"_s), u"0 :   0 : 40  H:M:S"_s);
        Pick(u"rgDistanceUnit"_s, 1);
        QCOMPARE(Shown(u"lblShipTime"_s), u"0 :   0 : 51  H:M:S"_s);
        // Back to a destination of the list: the field and its units are out of use again.
        Choose(AlphaCentauri);
        QVERIFY(!Edit(u"edtDistance"_s)->isEnabled());
        QCOMPARE(Shown(u"lblShipTime"_s), u"3 :   5 : 15  Y:M:D"_s);
    }

    // A refused number is told under the inputs, in the error colour, while the field keeps it;
    // no message box.
    void refusalsAreToldUnderTheInputs_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("journeyCleared");
        QTest::addColumn<bool>("neededCleared");
        QTest::newRow("acceleration_zero")
            << u"edtAcceleration"_s << u"0"_s << u"The acceleration must be greater than 0 g."_s
            << true << false;
        QTest::newRow("acceleration_over_a_million")
            << u"edtAcceleration"_s << u"1000001"_s
            << u"The acceleration must be at most 1,000,000 g."_s << true << false;
        QTest::newRow("acceleration_empty")
            << u"edtAcceleration"_s << QString() << u"Type the acceleration."_s << true << false;
        QTest::newRow("acceleration_letters")
            << u"edtAcceleration"_s << u"one"_s << u"The acceleration is not a number."_s << true
            << false;
        QTest::newRow("acceleration_under_a_millionth")
            << u"edtAcceleration"_s << u"0.0000005"_s
            << u"The acceleration must be at least 0.000001 g."_s << true << false;
        QTest::newRow("acceleration_comma_in_english")
            << u"edtAcceleration"_s << u"1,5"_s
            << u"The acceleration is not a number. Your decimal symbol is the point, as in 1.5."_s
            << true << false;
        QTest::newRow("distance_too_far") << u"edtDistance"_s << u"200000000000"_s
                                          << u"The distance must be at most 100 billion light "
                                             u"years."_s
                                          << true << true;
        QTest::newRow("distance_negative")
            << u"edtDistance"_s << u"-4"_s << u"The distance must be greater than 0."_s << true
            << true;
        QTest::newRow("crew_time_zero")
            << u"edtShipYears"_s << u"0"_s << u"The crew's time must be greater than 0 years."_s
            << false << true;
    }

    void refusalsAreToldUnderTheInputs() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        QFETCH(bool, journeyCleared);
        QFETCH(bool, neededCleared);
        const test::MessageAnswerer noMessages;
        Open();
        Choose(OtherDistance);
        TypeOver(u"edtDistance"_s, u"4"_s);
        TypeOver(u"edtShipYears"_s, u"3"_s);
        QVERIFY(ResultsShown());
        QCOMPARE(Shown(u"lblNeededAcceleration"_s), u"1.26 g"_s);

        TypeOver(field, typed);
        QCOMPARE(Shown(u"lblInputProblem"_s), problem);
        QCOMPARE(Edit(field)->text(), typed);
        QCOMPARE(ResultsCleared(), journeyCleared);
        QCOMPARE(ResultsShown(), !journeyCleared);
        QCOMPARE(Shown(u"lblNeededAcceleration"_s).isEmpty(), neededCleared);
        QCOMPARE(Control(u"lblInputProblem"_s)->palette().color(QPalette::WindowText),
                 QColor(170, 57, 0));

        TypeOver(field, field == u"edtShipYears"_s ? u"3"_s : u"4"_s);
        QCOMPARE(Shown(u"lblInputProblem"_s), QString());
        QVERIFY(ResultsShown());
        QVERIFY(!Shown(u"lblNeededAcceleration"_s).isEmpty());
    }

    // A field keeps exactly what the user sees: a paste loses its unseen blanks, a space typed
    // after a number is dropped, and a text longer than the field takes is refused as a whole,
    // keeping the field's last text, until the next change.
    void fieldsKeepWhatTheUserSees_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        const QString longest = u"4."_s + QString(38, u'0');
        QTest::newRow("controls_and_direction_marks")
            << u"edtAcceleration"_s << u"\t\u200F2\u202E\r\n"_s << u"2"_s << QString();
        QTest::newRow("line_break_then_a_negative_number")
            << u"edtAcceleration"_s << u"\n-1e400"_s << u"-1e400"_s
            << u"The acceleration must be greater than 0 g."_s;
        QTest::newRow("forty_characters") << u"edtDistance"_s << longest << longest << QString();
        QTest::newRow("longer_than_forty_characters")
            << u"edtShipYears"_s << u"1.0000000000000000000000000000000000000000e5"_s << u"3"_s
            << u"The crew's time cannot be longer than 40 characters."_s;
        QTest::newRow("longer_than_forty_blanks_dropped")
            << u"edtDistance"_s << u"\n"_s + longest + u" \t"_s << longest << QString();
    }

    void fieldsKeepWhatTheUserSees() {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        const test::MessageAnswerer noMessages;
        Open();
        Choose(OtherDistance);
        TypeOver(u"edtDistance"_s, u"4"_s);
        TypeOver(u"edtShipYears"_s, u"3"_s);
        test::PasteOver(Edit(field), pasted);
        QCOMPARE(Edit(field)->text(), text);
        QCOMPARE(Shown(u"lblInputProblem"_s), problem);
        // The answer is that of the text the field holds.
        if (field == u"edtShipYears"_s)
            QCOMPARE(Shown(u"lblNeededAcceleration"_s), u"1.26 g"_s);

        TypeOver(u"edtAcceleration"_s, u"2 "_s);
        QCOMPARE(Edit(u"edtAcceleration"_s)->text(), u"2"_s);
        QCOMPARE(Shown(u"lblInputProblem"_s), QString());
    }

    void numbersAreReadInTheUsersFormat() {
        m_format.reset();
        m_format = std::make_unique<ScopedNumberFormat>(DeDe);
        Open();
        TypeOver(u"edtAcceleration"_s, u"1.5"_s);
        QCOMPARE(
            Shown(u"lblInputProblem"_s),
            u"The acceleration is not a number. Your decimal symbol is the comma, as in 1,5."_s);
        TypeOver(u"edtAcceleration"_s, u"0,5"_s);
        QCOMPARE(Shown(u"lblInputProblem"_s), QString());
        Choose(Andromeda);
        QCOMPARE(Shown(u"lblEarthTime"_s), u"2.500.003,9 years"_s);
        TypeOver(u"edtAcceleration"_s, u"1000000,5"_s);
        QCOMPARE(Shown(u"lblInputProblem"_s), u"The acceleration must be at most 1.000.000 g."_s);
    }

    void flightPlanAndRoundTripChangeTheJourney() {
        Open();
        auto* roundTrip = Control<QCheckBox>(u"cbRoundTrip"_s);
        Choose(AlphaCentauri);
        QVERIFY(roundTrip->isEnabled());
        QVERIFY(!Control(u"lblRoundTripNote"_s)->isVisible());
        SetRoundTrip(true);
        QCOMPARE(Shown(u"lblShipTime"_s), u"6 : 11 :   0  Y:M:D"_s);
        QCOMPARE(Shown(u"lblEarthTime"_s), u"11.2 years"_s);
        QCOMPARE(Shown(u"lblFuel"_s), u"1,260 tonnes"_s);

        // Flying past, the ship never stops to come home: the round trip is cleared, out of use,
        // and the window says why.
        Pick(u"rgProfile"_s, 1);
        QVERIFY(!roundTrip->isEnabled());
        QVERIFY(!roundTrip->isChecked());
        QVERIFY(Control(u"lblRoundTripNote"_s)->isVisible());
        QCOMPARE(Shown(u"lblRoundTripNote"_s), u"A ship flying past never stops to turn home."_s);
        QCOMPARE(Shown(u"lblShipTime"_s), u"2 :   2 : 29  Y:M:D"_s);
        QCOMPARE(Shown(u"lblPeakSpeed"_s), u"98.08%"_s);
        QTest::mouseClick(roundTrip, Qt::LeftButton);
        QVERIFY(!roundTrip->isChecked());

        Pick(u"rgProfile"_s, 0);
        QVERIFY(roundTrip->isEnabled());
        QVERIFY(!Control(u"lblRoundTripNote"_s)->isVisible());
        QCOMPARE(Shown(u"lblShipTime"_s), u"3 :   5 : 15  Y:M:D"_s);
    }

    void solvesForTheAccelerationThatKeepsToTheCrewsTime() {
        Open();
        Choose(Andromeda);
        QCOMPARE(Shown(u"lblNeededAcceleration"_s), QString());
        TypeOver(u"edtShipYears"_s, u"20"_s);
        QCOMPARE(Shown(u"lblNeededAcceleration"_s), u"1.47 g"_s);
        Choose(Moon);
        TypeOver(u"edtShipYears"_s, u"0.0000001"_s);
        QCOMPARE(Shown(u"lblNeededAcceleration"_s),
                 u"14,968,127 g, beyond this window's limit of 1,000,000 g"_s);
        // Unasking the question clears its answer.
        TypeOver(u"edtShipYears"_s, QString());
        QCOMPARE(Shown(u"lblNeededAcceleration"_s), QString());
        QCOMPARE(Shown(u"lblInputProblem"_s), QString());
    }

    // The keyboard alone reaches every input in the order they are read, skipping the distance
    // while a listed destination is chosen.
    void keyboardAloneReachesEveryInput() {
        Open();
        Edit(u"edtAcceleration"_s)->setFocus();
        const auto focused = [] {
            QWidget* focus = QApplication::focusWidget();
            if (qobject_cast<QRadioButton*>(focus))
                focus = focus->parentWidget();
            return focus ? focus->objectName() : QString();
        };
        const auto tabThrough = [&](int steps) {
            QStringList order;
            for (int i = 0; i < steps; ++i) {
                order << focused();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            return order;
        };
        const QString pages = Pages()->tabBar()->objectName();
        QCOMPARE(
            tabThrough(8),
            (QStringList{u"edtAcceleration"_s, u"cbDestination"_s, u"rgProfile"_s, u"cbRoundTrip"_s,
                         u"cbTopSpeed"_s, u"btnAccelerationNotes"_s, pages, u"edtAcceleration"_s}));
        // The top speed's field joins in once checked; on the tabs, the arrow keys turn the
        // pages, and Tab goes into the page shown.
        SetChecked(u"cbTopSpeed"_s, true);
        Edit(u"edtAcceleration"_s)->setFocus();
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(tabThrough(2), (QStringList{u"edtTopSpeed"_s, u"btnAccelerationNotes"_s}));
        QCOMPARE(focused(), pages);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(Pages()->currentIndex(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), u"edtShipYears"_s);
        QTest::keyClicks(QApplication::focusWidget(), u"0.001"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), u"btnUseAcceleration"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), u"edtAcceleration"_s);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), pages);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(tabThrough(3),
                 (QStringList{u"cbEngine"_s, u"edtPayload"_s, u"edtAcceleration"_s}));
        ChooseEngine(OtherEngine);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(tabThrough(3),
                 (QStringList{u"edtExhaustSpeed"_s, u"edtPayload"_s, u"edtAcceleration"_s}));
        SetChecked(u"cbTopSpeed"_s, false);
        ShowPage(0);
        Edit(u"edtAcceleration"_s)->setFocus();

        Choose(OtherDistance);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), u"edtDistance"_s);
        QTest::keyClicks(QApplication::focusWidget(), u"26000"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), u"rgDistanceUnit"_s);
        QCOMPARE(Shown(u"lblShipTime"_s), u"19.8 years"_s);
        // Tab enters the units at the chosen one, and the arrows pick the one they point to in
        // the units' two rows: left of the light years the kilometres, and under them the miles.
        QVERIFY(test::RadioItem(FormAcceleration, u"rgDistanceUnit"_s, 2)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(Control<platform::RadioGroup>(u"rgDistanceUnit"_s)->ItemIndex(), 0);
        QCOMPARE(Shown(u"lblShipTime"_s), u"0 : 54 : 23  H:M:S"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(Control<platform::RadioGroup>(u"rgDistanceUnit"_s)->ItemIndex(), 1);
        QCOMPARE(Shown(u"lblShipTime"_s), u"1 :   8 : 59  H:M:S"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(Control<platform::RadioGroup>(u"rgDistanceUnit"_s)->ItemIndex(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), u"rgProfile"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), u"cbRoundTrip"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(Control<QCheckBox>(u"cbRoundTrip"_s)->isChecked());
        QCOMPARE(Shown(u"lblShipTime"_s), u"1 : 48 : 46  H:M:S"_s);
    }

    // The acceleration answered backwards, used: the field takes it as if typed, and the crew's
    // time then keeps to the years asked for; in a comma format it is written with a comma.
    void theNeededAccelerationIsPutToUse_data() {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("instant");
        QTest::newRow("english") << false << u"1.47"_s << u"0.0000001"_s;
        QTest::newRow("german") << true << u"1,47"_s << u"0,0000001"_s;
    }

    void theNeededAccelerationIsPutToUse() {
        QFETCH(bool, german);
        QFETCH(QString, used);
        QFETCH(QString, instant);
        if (german) {
            m_format.reset();
            m_format = std::make_unique<ScopedNumberFormat>(DeDe);
        }
        Open();
        Choose(Andromeda);
        TypeOver(u"edtShipYears"_s, u"20"_s);
        QVERIFY(Control(u"btnUseAcceleration"_s)->isEnabled());
        Press(u"btnUseAcceleration"_s);
        QCOMPARE(Edit(u"edtAcceleration"_s)->text(), used);
        QCOMPARE(Shown(u"lblShipTime"_s), u"20 years"_s);
        QVERIFY(Shown(u"lblReachableDistance"_s).endsWith(u" light years"_s));
        // Beyond the window's limits the answer is told but cannot be used.
        TypeOver(u"edtShipYears"_s, instant);
        QVERIFY(Shown(u"lblNeededAcceleration"_s).contains(u"limit"_s));
        QVERIFY(!Control(u"btnUseAcceleration"_s)->isEnabled());
    }

    // Proxima Centauri at 1 g, braking at halfway: about three and a half years for the crew; a
    // top speed of a tenth of light's makes it some 42 years of coasting, one the ship never
    // reaches is told, light's own is refused, and unchecked the field is out of use.
    void aTopSpeedIsCoastedAt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shipTime");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a_tenth_of_light") << u"10"_s << u"42.3 years"_s << QString() << QString();
        QTest::newRow("never_reached")
            << u"99.9"_s << u"3 :   6 : 15  Y:M:D"_s
            << u"The ship never reaches that speed: the journey is too short."_s << QString();
        QTest::newRow("light") << u"100"_s << QString() << QString()
                               << u"The top speed must be below 100% of light's speed."_s;
    }

    void aTopSpeedIsCoastedAt() {
        QFETCH(QString, typed);
        Open();
        Choose(Proxima);
        QCOMPARE(Shown(u"lblShipTime"_s), u"3 :   6 : 15  Y:M:D"_s);
        SetChecked(u"cbTopSpeed"_s, true);
        QVERIFY(Edit(u"edtTopSpeed"_s)->isEnabled());
        TypeOver(u"edtTopSpeed"_s, typed);
        QTEST(Shown(u"lblShipTime"_s), "shipTime");
        QTEST(Shown(u"lblTopSpeedNote"_s), "note");
        QTEST(Shown(u"lblInputProblem"_s), "problem");
        SetChecked(u"cbTopSpeed"_s, false);
        QVERIFY(!Edit(u"edtTopSpeed"_s)->isEnabled());
        QCOMPARE(Shown(u"lblShipTime"_s), u"3 :   6 : 15  Y:M:D"_s);
        QCOMPARE(Shown(u"lblTopSpeedNote"_s), QString());
        QCOMPARE(Shown(u"lblInputProblem"_s), QString());
    }

    // The engine chosen gives the fuel and says which rocket it is for; another exhaust speed is
    // typed; the fuel to carry grows with the payload.
    void theFuelFollowsTheEngineAndThePayload() {
        Open();
        Choose(Proxima);
        QCOMPARE(Shown(u"lblFuel"_s), u"38.7 tonnes"_s);
        QVERIFY(Shown(u"lblFuelNote"_s).contains(u"photon rocket"_s));
        QCOMPARE(Shown(u"lblFuelMass"_s), u"37.7 tonnes"_s);
        ChooseEngine(1);
        QCOMPARE(Shown(u"lblFuel"_s), u"58,100 tonnes"_s);
        QVERIFY(Shown(u"lblFuelNote"_s).contains(u"antimatter"_s));
        QVERIFY(!Edit(u"edtExhaustSpeed"_s)->isEnabled());
        ChooseEngine(OtherEngine);
        QVERIFY(Edit(u"edtExhaustSpeed"_s)->isEnabled());
        TypeOver(u"edtExhaustSpeed"_s, u"50"_s);
        QCOMPARE(Shown(u"lblFuelNote"_s),
                 u"with a rocket whose exhaust leaves at 50% of light's speed."_s);
        const QString perTonne = Shown(u"lblFuelMass"_s);
        TypeOver(u"edtPayload"_s, u"1000"_s);
        QCOMPARE(Shown(u"lblFuel"_s), Shown(u"lblFuel"_s));
        const auto tonnes = [](const QString& text) {
            return Significant(text.chopped(u" tonnes"_s.size()));
        };
        const auto one = tonnes(perTonne);
        const auto thousand = tonnes(Shown(u"lblFuelMass"_s));
        QVERIFY(one && thousand);
        QVERIFY2(one->Low * 1000 <= thousand->High && thousand->Low <= one->High * 1000,
                 qPrintable(perTonne + u" / "_s + Shown(u"lblFuelMass"_s)));
        TypeOver(u"edtPayload"_s, u"0"_s);
        QCOMPARE(Shown(u"lblInputProblem"_s), u"The payload must be greater than 0 tonnes."_s);
        QCOMPARE(Shown(u"lblFuelMass"_s), QString());
    }

    // A parsec typed, or as many astronomical units, flies the same journey.
    void parsecsAndAstronomicalUnitsAreOneDistance() {
        Open();
        Choose(OtherDistance);
        TypeOver(u"edtDistance"_s, u"1"_s);
        Pick(u"rgDistanceUnit"_s, 4);
        const QStringList inParsecs{Shown(u"lblEarthTime"_s), Shown(u"lblShipTime"_s)};
        QCOMPARE(inParsecs, (QStringList{u"4 :   9 : 27  Y:M:D"_s, u"3 :   2 :   6  Y:M:D"_s}));
        TypeOver(u"edtDistance"_s, u"206264.806247"_s);
        Pick(u"rgDistanceUnit"_s, 3);
        QCOMPARE((QStringList{Shown(u"lblEarthTime"_s), Shown(u"lblShipTime"_s)}), inParsecs);
    }

    // Newton's time beside Einstein's, spoken in words, and what the twins see.
    void newtonAndTheTwins() {
        Open();
        Choose(Andromeda);
        QCOMPARE(Shown(u"lblNewtonTime"_s), u"3,112.4 years, at up to 1,606 times light's speed"_s);
        QCOMPARE(Shown(u"lblAgeDifference"_s),
                 u"On arrival, Earth's clocks are 2,499,973.3 years ahead of the crew's."_s);
        Choose(AlphaCentauri);
        SetRoundTrip(true);
        QCOMPARE(Shown(u"lblAgeDifference"_s),
                 u"The crew come home 4 years, 3 months and 20 days younger than those who "
                 u"stayed."_s);
        QAccessibleInterface* newton =
            QAccessible::queryAccessibleInterface(Control(u"lblNewtonTime"_s));
        QVERIFY(newton->text(QAccessible::Name).contains(u"years"_s));
        QVERIFY(newton->text(QAccessible::Name).contains(u"month"_s));
    }

    void reopeningKeepsTheInputsAndCoversTheMovedMainWindow() {
        Open();
        Choose(Andromeda);
        FormAcceleration->close();
        Main->move(300, 200);
        Open();
        QCOMPARE(FormAcceleration->geometry().topLeft(), Main->geometry().topLeft());
        QCOMPARE(Control<platform::FixedList>(u"cbDestination"_s)->ItemIndex(), Andromeda);
        QCOMPARE(Shown(u"lblShipTime"_s), u"28.6 years"_s);
    }

    // A few hundred journeys over the whole range, typed in as a user would, agree with the
    // reference computed apart from the program: each shown text stands for an interval (its
    // rounding or truncation) that holds the reference figure.
    void agreesWithAnIndependentCalculation() {
        const test::MessageAnswerer noMessages;
        Open();
        Choose(OtherDistance);
        const QList<ReferenceRow> rows =
            ReferenceRows(QStringLiteral(FARSTRIDE_ACCELERATION_REFERENCE));
        QVERIFY(rows.size() >= 300);
        QStringList failures;
        for (const ReferenceRow& row : rows) {
            TypeOver(u"edtAcceleration"_s, row.Fields[0]);
            TypeOver(u"edtDistance"_s, row.Fields[1]);
            Pick(u"rgDistanceUnit"_s, row.Fields[2] == u"km"_s      ? 0
                                      : row.Fields[2] == u"miles"_s ? 1
                                                                    : 2);
            Pick(u"rgProfile"_s, row.Fields[3] == u"halfway"_s ? 0 : 1);
            SetRoundTrip(row.Fields[4] == u"1"_s);
            TypeOver(u"edtShipYears"_s, row.Fields[5]);
            QCOMPARE(Shown(u"lblInputProblem"_s), QString());
            const QStringList wrong = Disagreements(row);
            if (!wrong.isEmpty())
                failures << row.Fields.mid(0, 6).join(u' ') + u": "_s + wrong.join(u", "_s);
        }
        for (const QString& failure : failures)
            qWarning("%s", qPrintable(failure));
        QCOMPARE(failures.size(), 0);
    }

    // Journeys planned with a top speed, a rocket and a payload, in every unit, typed in as a
    // user would in two regional formats, agree with the planner's reference: the times, the mass
    // ratio and the fuel, the distance the crew's time reaches, and Newton's time.
    void planningAgreesWithAnIndependentCalculation_data() {
        QTest::addColumn<bool>("german");
        QTest::newRow("en_US") << false;
        QTest::newRow("de_DE") << true;
    }

    void planningAgreesWithAnIndependentCalculation() {
        QFETCH(bool, german);
        // The test's own format goes first, so that the one in force is the one wanted here.
        m_format.reset();
        m_format = std::make_unique<ScopedNumberFormat>(german ? DeDe : EnUs);
        const test::MessageAnswerer noMessages;
        Open();
        Choose(OtherDistance);
        const QList<ReferenceRow> rows = ReferenceRows(QStringLiteral(FARSTRIDE_PLANNER_REFERENCE));
        QVERIFY(rows.size() >= 150);
        const auto typed = [german](const QString& number) {
            return german ? QString(number).replace(u'.', u',') : number;
        };
        const QStringList units{u"km"_s, u"miles"_s, u"ly"_s, u"au"_s, u"pc"_s};
        QStringList failures;
        for (const ReferenceRow& row : rows) {
            TypeOver(u"edtAcceleration"_s, typed(row.Fields[0]));
            TypeOver(u"edtDistance"_s, typed(row.Fields[1]));
            Pick(u"rgDistanceUnit"_s, static_cast<int>(units.indexOf(row.Fields[2])));
            Pick(u"rgProfile"_s, row.Fields[3] == u"halfway"_s ? 0 : 1);
            SetRoundTrip(row.Fields[4] == u"1"_s);
            const bool topSpeed = !row.Fields[5].isEmpty();
            SetChecked(u"cbTopSpeed"_s, topSpeed);
            if (topSpeed)
                TypeOver(u"edtTopSpeed"_s, typed(row.Fields[5]));
            // The photon and the fusion rocket from the list, any other exhaust typed in.
            const QString exhaust = row.Fields[6];
            ChooseEngine(exhaust == u"100"_s ? 0 : exhaust == u"8"_s ? 2 : OtherEngine);
            if (Edit(u"edtExhaustSpeed"_s)->isEnabled())
                TypeOver(u"edtExhaustSpeed"_s, typed(exhaust));
            TypeOver(u"edtPayload"_s, typed(row.Fields[7]));
            TypeOver(u"edtShipYears"_s, typed(row.Fields[8]));
            QCOMPARE(Shown(u"lblInputProblem"_s), QString());
            const QStringList wrong = PlannerDisagreements(row, german);
            if (!wrong.isEmpty())
                failures << row.Fields.mid(0, 9).join(u' ') + u": "_s + wrong.join(u", "_s);
        }
        for (const QString& failure : failures)
            qWarning("%s", qPrintable(failure));
        QCOMPARE(failures.size(), 0);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Application application;
    AccelerationWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "acceleration_window_test.moc"
