// SPDX-License-Identifier: GPL-3.0-or-later
// Every figure and the notes' text stand out from what they are drawn on, measured on renderings
// of the windows under the desktop's theme: the run names the theme it expects, FARSTRIDE_THEME
// "light" or "dark". The renderings are left in FARSTRIDE_SCREENSHOTS, when set, for a person to
// look at.
#include "answerers.h"
#include "controls.h"
#include "regional_formats.h"
#include "start.h"

#include "format/number_format.h"
#include "platform/application.h"
#include "ui/acceleration/acceleration_window.h"
#include "ui/auxiliary/notes_window.h"
#include "ui/auxiliary/splash_window.h"
#include "ui/diy/diy_window.h"
#include "ui/main/main_window.h"
#include "ui/window_set.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using namespace farstride;
using test::ClickItem;
using test::Control;
using ui::Form1;
using ui::Form2;
using ui::Form3;
using ui::Form4;
using ui::FormAcceleration;

namespace {

const QColor Maroon(128, 0, 0);
const QColor Olive(128, 128, 0);
const QColor Rust(170, 57, 0);
const QColor Cream(255, 251, 240);

// The least contrast for text of this size by the accessibility guidelines (WCAG 2, level AA).
constexpr double LeastContrast = 4.5;

// Relative luminance and contrast ratio as WCAG 2 defines them.
double Luminance(const QColor& colour) {
    const auto linear = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& one, const QColor& other) {
    const double first = Luminance(one);
    const double second = Luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// A window as drawn, with where each text that was on screen lay in it.
struct Rendering {
    QImage image;
    QHash<QString, QRect> texts;
};

// Where a label's characters lie, tightly: labels overlap one another and the panels' bevels,
// and only the text's own pixels and what is between them are to be measured. The figures are
// single lines.
QRect TextArea(const QLabel& label) {
    const QFontMetrics metrics = label.fontMetrics();
    const QRect line = metrics.boundingRect(label.contentsRect(),
                                            static_cast<int>(label.alignment()), label.text());
    return metrics.tightBoundingRect(label.text())
        .translated(line.left(), line.top() + metrics.ascent())
        .intersected(label.rect());
}

// Lets the window settle first, as the event loop would before the user looks.
Rendering Render(QWidget* window) {
    QCoreApplication::processEvents();
    Rendering rendering{window->grab().toImage(), {}};
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible())
            rendering.texts.insert(label->objectName(),
                                   TextArea(*label).translated(label->mapTo(window, QPoint())));
    for (const QTextEdit* memo : window->findChildren<QTextEdit*>())
        if (memo->isVisible())
            rendering.texts.insert(
                memo->objectName(),
                QRect(memo->viewport()->mapTo(window, QPoint()), memo->viewport()->size()));
    return rendering;
}

// What a text looks like where it is drawn: the colour most of its area has is the background;
// the text's colour is the one farthest from it among those that fill more than a few pixels,
// since its smoothed edges lie between the two.
struct TextLook {
    QColor background;
    QColor text;
    double contrast = 0;
};

std::optional<TextLook> LookOf(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    const auto most = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                       [](auto a, auto b) { return a.second < b.second; });
    if (most == counts.keyValueEnd())
        return std::nullopt;
    TextLook look{QColor((*most).first), {}, 0};
    constexpr int FewPixels = 4;
    for (auto [rgb, count] : counts.asKeyValueRange()) {
        const double contrast = Contrast(QColor(rgb), look.background);
        if (count >= FewPixels && rgb != (*most).first && contrast > look.contrast)
            look = {look.background, QColor(rgb), contrast};
    }
    if (!look.text.isValid())
        return std::nullopt;
    return look;
}

QString Describe(const QString& name, const TextLook& look) {
    return QStringLiteral("%1: %2 on %3, %4:1")
        .arg(name, look.text.name(), look.background.name())
        .arg(look.contrast, 0, 'f', 2);
}

// The figures and their marks, each with its colour on a light palette.
struct Figure {
    const char* window;
    const char* name;
    QColor designed;
};

const Figure Figures[] = {
    {"main", "lblDistance", Maroon},
    {"main", "lblSpeedOfLight", Maroon},
    {"main", "lblSpeedOfLightH", Maroon},
    {"main", "lblPctSpeedOfLight", Maroon},
    {"main", "lblTime", Maroon},
    {"main", "lblTimeDilated", Olive},
    {"main", "stAsterix1", Olive},
    {"main", "stPassengerTime", Olive},
    {"main", "lblGenerations", Maroon},
    {"main", "lblGenerationsDilated", Olive},
    {"main", "stAsterix2", Olive},
    {"main", "lblTravelTime", Maroon},
    {"main", "lblTravelTimeDilated", Olive},
    {"main", "stAsterix3", Olive},
    {"main", "lblFarGenerations", Maroon},
    {"main", "lblFarGenerationsDilated", Olive},
    {"main", "stAsterix4", Olive},
    {"diy", "lblJourneyTime", Maroon},
    {"diy", "lblResultPassengers", Olive},
    {"diy", "lblPassengerTime", Olive},
    {"diy", "lblJourneyGens", Maroon},
    {"diy", "lblPassengerGens", Olive},
    {"diy", "lblSpeed", Maroon},
    {"diy", "lblWormholeLength", Maroon},
    {"acceleration", "lblEarthTime", Maroon},
    {"acceleration", "lblShipTimeCaption", Olive},
    {"acceleration", "lblShipTime", Olive},
    {"acceleration", "lblPeakSpeed", Maroon},
    {"acceleration", "lblPeakFactor", Maroon},
    {"acceleration", "lblEarthGenerations", Maroon},
    {"acceleration", "lblShipGenerationsCaption", Olive},
    {"acceleration", "lblShipGenerations", Olive},
    {"acceleration-arrival", "lblNeededAcceleration", Maroon},
    {"acceleration-arrival", "lblReachableDistance", Maroon},
    {"acceleration-rocket", "lblFuel", Maroon},
    {"acceleration-rocket", "lblFuelMass", Maroon},
    {"acceleration-newton", "lblNewtonTime", Maroon},
    {"acceleration-refused", "lblInputProblem", Rust},
};

// A dark desktop's palette, as the usual dark themes have it: grey panels, white text.
QPalette DarkPalette() {
    return QPalette(QColor(53, 53, 53));
}

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

void Click(const QWidget* window, const char* name) {
    test::Click(Control(window, name));
}

void TypeOver(const char* field, const QString& keys, const QWidget* window = Form4) {
    test::TypeOver(Control<QLineEdit>(window, field), keys);
}

// Every window with every kind of figure on screen: the main window with a passenger time and
// an outer-space journey, each tab of the notes, and a science-fiction journey, which fills the
// whole results area of the do-it-yourself window.
QHash<QString, Rendering> RenderWindows() {
    QHash<QString, Rendering> renderings;
    test::ModalAnswerer modal([&](platform::Form* shown) {
        if (shown == Form2)
            renderings.insert(QStringLiteral("splash"), Render(Form2));
        if (shown == Form3) {
            auto* tabs = Control<QTabBar>(Form3, "TabControl1");
            for (int tab = 0; tab < tabs->count(); ++tab) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
                renderings.insert(QStringLiteral("notes-%1").arg(tab), Render(Form3));
            }
        }
        if (shown == Form4) {
            ClickItem(Form4, "RadioGroup1", 2);
            TypeOver("Edit3", QStringLiteral("10"));
            TypeOver("Edit4", QStringLiteral("99"));
            TypeOver("Edit5", QStringLiteral("4"));
            Click(Form4, "btnCalculate");
            renderings.insert(QStringLiteral("diy"), Render(Form4));
        }
        if (shown == FormAcceleration) {
            auto* list = Control(FormAcceleration, "cbDestination");
            list->setFocus();
            QTest::keyClick(list, Qt::Key_End);
            QTest::keyClick(list, Qt::Key_Up);
            // The pages of the results, each by its tab.
            auto* tabs = Control<QTabWidget>(FormAcceleration, "tabResults")->tabBar();
            const auto renderPage = [&](int page, const char* name) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
                renderings.insert(QString::fromLatin1(name), Render(FormAcceleration));
            };
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            TypeOver("edtShipYears", QStringLiteral("20"), FormAcceleration);
            renderings.insert(QStringLiteral("acceleration-arrival"), Render(FormAcceleration));
            renderPage(2, "acceleration-rocket");
            renderPage(3, "acceleration-newton");
            renderPage(0, "acceleration");
            TypeOver("edtAcceleration", QStringLiteral("0"), FormAcceleration);
            renderings.insert(QStringLiteral("acceleration-refused"), Render(FormAcceleration));
            TypeOver("edtAcceleration", QStringLiteral("1"), FormAcceleration);
        }
    });
    platform::App().ShowModal(Form2);
    ClickItem(Form1, "rgCurrent", 1);
    ClickItem(Form1, "rgSolarOrOuter", 1);
    renderings.insert(QStringLiteral("main"), Render(Form1));
    Click(Form1, "Button2");
    Click(Form1, "btnDIY");
    Click(Form1, "btnAcceleration");
    return renderings;
}

void Keep(const QHash<QString, Rendering>& renderings, const QString& prefix = {}) {
    const QString folder = qEnvironmentVariable("FARSTRIDE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    for (auto [name, rendering] : renderings.asKeyValueRange())
        QVERIFY(
            rendering.image.save(QDir(folder).filePath(prefix + name + QStringLiteral(".png"))));
}

// Under a dark palette every figure must reach the least contrast. Under a light one the figures
// keep their designed colours to the pixel: maroon and the rust of a refusal reach the least
// contrast, olive is as designed whatever it reaches.
QStringList FigureShortfalls(const QHash<QString, Rendering>& renderings, bool dark) {
    QStringList shortfalls;
    for (const Figure& figure : Figures) {
        const QString name = QLatin1StringView(figure.name);
        const Rendering& rendering = renderings.value(QLatin1StringView(figure.window));
        const auto look = rendering.texts.contains(name)
                              ? LookOf(rendering.image, rendering.texts.value(name))
                              : std::nullopt;
        if (!look)
            shortfalls << name + QStringLiteral(" shows no text");
        else if (dark ? look->contrast < LeastContrast
                      : look->text != figure.designed ||
                            (figure.designed != Olive && look->contrast < LeastContrast))
            shortfalls << Describe(name, *look);
    }
    return shortfalls;
}

// The notes are dark text on cream whatever the theme; each of them is on one of the tabs.
QStringList NotesShortfalls(const QHash<QString, Rendering>& renderings) {
    QStringList shortfalls;
    QStringList unseen;
    for (const QTextEdit* memo : Form3->findChildren<QTextEdit*>())
        unseen << memo->objectName();
    for (auto [window, rendering] : renderings.asKeyValueRange()) {
        if (!window.startsWith(QStringLiteral("notes")))
            continue;
        for (auto [name, area] : rendering.texts.asKeyValueRange()) {
            unseen.removeAll(name);
            const auto look = LookOf(rendering.image, area);
            if (!look)
                shortfalls << name + QStringLiteral(" shows no text");
            else if (look->background != Cream || look->contrast < LeastContrast)
                shortfalls << Describe(name, *look);
        }
    }
    if (!unseen.isEmpty())
        shortfalls << unseen.join(u' ') + QStringLiteral(" never on screen");
    return shortfalls;
}

// The least contrast of a control's outline with what is around it, by the accessibility
// guidelines for the parts of a control (WCAG 2, level AA).
constexpr double LeastOutlineContrast = 3;

// Controls that only their outline shows, as their windows first show them: empty fields,
// unchecked check boxes and radio buttons.
struct Outlined {
    const char* window;
    const char* name;
};

const Outlined OutlinedControls[] = {
    {"main", "cbShort"},
    {"main", "rgCurrent_item1"},
    {"acceleration-arrival", "edtShipYears"},
    {"acceleration", "cbRoundTrip"},
    {"acceleration", "rgProfile_item1"},
};

// An outlined control as drawn in its window, where its outline lies there, and the control alone
// as the application's style and as plain Fusion draw it.
struct OutlinedRendering {
    QImage window;
    QRect box;
    QImage alone;
    QImage asFusion;
    bool asFirstShown = false;
};

// A field's outline runs round the whole field, a check box's or radio button's round its
// indicator.
QRect OutlineBox(const QWidget& control) {
    QRect box = control.rect();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const auto indicator = qobject_cast<const QCheckBox*>(button)
                                   ? QStyle::SE_CheckBoxIndicator
                                   : QStyle::SE_RadioButtonIndicator;
        box = button->style()->subElementRect(indicator, &option, button);
    }
    return box.translated(control.mapTo(control.window(), QPoint()));
}

bool AsFirstShown(const QWidget& control) {
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        return field->text().isEmpty();
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    return button && !button->isChecked();
}

QImage GrabWithStyle(QWidget& control, QStyle* style) {
    control.setStyle(style);
    const QImage image = control.grab().toImage();
    control.setStyle(nullptr);
    return image;
}

OutlinedRendering RenderOutlined(QWidget* window, const char* name, QStyle& fusion) {
    QCoreApplication::processEvents();
    QWidget* control = Control(window, name);
    return {window->grab().toImage(), OutlineBox(*control), GrabWithStyle(*control, nullptr),
            GrabWithStyle(*control, &fusion), AsFirstShown(*control)};
}

// The main and acceleration windows as they first show, the latter's second page of results
// picked by its tab.
QHash<QString, OutlinedRendering> RenderOutlinedControls(QStyle& fusion) {
    QHash<QString, OutlinedRendering> renderings;
    const auto render = [&](const char* window, QWidget* form) {
        for (const Outlined& outlined : OutlinedControls)
            if (QLatin1StringView(outlined.window) == QLatin1StringView(window))
                renderings.insert(QLatin1StringView(outlined.name),
                                  RenderOutlined(form, outlined.name, fusion));
    };
    test::ModalAnswerer modal([&](platform::Form*) {
        render("acceleration", FormAcceleration);
        auto* tabs = Control<QTabWidget>(FormAcceleration, "tabResults")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        render("acceleration-arrival", FormAcceleration);
    });
    render("main", Form1);
    Click(Form1, "btnAcceleration");
    return renderings;
}

// What an outline looks like: walking into its box from two pixels outside it, along the rows
// through the middle, the pixel that differs most from the colour around the box is the
// outline's.
struct OutlineLook {
    QColor outline;
    QColor around;
    QColor inside;
    double contrast = 1;
};

OutlineLook LookOfOutline(const QImage& image, const QRect& box) {
    const QPoint centre = box.center();
    const QColor around(image.pixel(box.left() - 2, centre.y()));
    OutlineLook look{around, around, QColor(image.pixel(centre)), 1};
    for (int y = centre.y() - 1; y <= centre.y() + 1; ++y)
        for (int x = box.left() - 2; x <= centre.x(); ++x) {
            const QColor pixel(image.pixel(x, y));
            const double contrast = Contrast(pixel, around);
            if (contrast > look.contrast)
                look = {pixel, around, look.inside, contrast};
        }
    return look;
}

QString Describe(const QString& name, const OutlineLook& look) {
    return QStringLiteral("%1: outline %2 on %3, %4:1; inside %5, %6:1")
        .arg(name, look.outline.name(), look.around.name())
        .arg(look.contrast, 0, 'f', 2)
        .arg(look.inside.name())
        .arg(Contrast(look.outline, look.inside), 0, 'f', 2);
}

// Under a dark palette every outline must reach the least contrast with what is around it. Under
// a light one each control is drawn exactly as plain Fusion draws it.
QStringList OutlineShortfalls(const QHash<QString, OutlinedRendering>& renderings, bool dark) {
    QStringList shortfalls;
    for (const Outlined& outlined : OutlinedControls) {
        const QString name = QLatin1StringView(outlined.name);
        const OutlinedRendering rendering = renderings.value(name);
        const OutlineLook look = LookOfOutline(rendering.window, rendering.box);
        if (!rendering.asFirstShown)
            shortfalls << name + QStringLiteral(" is not empty or unchecked");
        else if (dark ? look.contrast < LeastOutlineContrast
                      : rendering.alone != rendering.asFusion)
            shortfalls << Describe(name, look);
    }
    return shortfalls;
}

void ExpectNone(const QStringList& shortfalls) {
    QVERIFY2(shortfalls.isEmpty(), qPrintable(shortfalls.join(QStringLiteral("; "))));
}

} // namespace

class ThemesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScopedNumberFormat> m_format;
    bool m_dark = false;

private slots:
    // The desktop's theme must be the one the run is meant for, or it would measure another.
    void initTestCase() {
        const QString theme = qEnvironmentVariable("FARSTRIDE_THEME");
        QVERIFY2(theme == u"light" || theme == u"dark", "FARSTRIDE_THEME is light or dark");
        m_dark = theme == u"dark";
        QCOMPARE(IsDark(QApplication::palette()), m_dark);
    }

    void init() {
        m_format = std::make_unique<ScopedNumberFormat>(test::EnUs);
        QCOMPARE(test::StartPastTheSplash([](platform::Form*) {}).size(), 1);
    }

    void cleanup() {
        platform::App().Reset();
        m_format.reset();
    }

    void figuresStandOutFromTheirPanels() {
        const auto renderings = RenderWindows();
        Keep(renderings);
        ExpectNone(FigureShortfalls(renderings, m_dark));
    }

    void outlinesStandOutFromTheirPanels() {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        ExpectNone(OutlineShortfalls(RenderOutlinedControls(*fusion), m_dark));
    }

    void notesAreDarkTextOnCream() { ExpectNone(NotesShortfalls(RenderWindows())); }

    // The desktop turning dark while the program runs: the figures take their dark colours, the
    // notes stay dark on cream, and the splash, a picture alone, is drawn as before. Turning
    // back restores the colours the run started with.
    void desktopTurningDarkWhileRunning() {
        const QPalette desktop = QApplication::palette();
        const auto before = RenderWindows();
        QApplication::setPalette(DarkPalette());
        const auto dark = RenderWindows();
        Keep(dark, QStringLiteral("turned-dark-"));
        QApplication::setPalette(desktop);
        const auto after = RenderWindows();

        ExpectNone(FigureShortfalls(dark, true) + NotesShortfalls(dark));
        QCOMPARE(dark.value(QStringLiteral("splash")).image,
                 before.value(QStringLiteral("splash")).image);
        ExpectNone(FigureShortfalls(after, m_dark));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Application application;
    ThemesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "themes_test.moc"
