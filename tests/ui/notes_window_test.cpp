// SPDX-License-Identifier: GPL-3.0-or-later
// The notes window driven as a user drives it: opened over the main window, its tabs picked, its
// texts read, selected and copied.
#include "answerers.h"
#include "controls.h"
#include "platform/application.h"
#include "platform/panel.h"
#include "platform/stretched_picture.h"
#include "ui/auxiliary/notes_texts.h"
#include "ui/auxiliary/notes_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>

using namespace farstride;
using namespace farstride::ui;
using platform::App;

namespace {

// Stands in for the main window, whose bounds are all the notes window reads of it.
test::MainStandIn* Main = nullptr;

enum class Place { Start, Anywhere, End, Whole };

QTabBar* Tabs() {
    return test::Control<QTabBar>(Form3, "TabControl1");
}

QTextEdit* Memo(const QString& name) {
    return test::Control<QTextEdit>(Form3, name);
}

// Clicks a tab and lets the window settle, as the event loop would before the user looks.
void ClickTab(int index) {
    QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(index).center());
    QCoreApplication::processEvents();
}

QStringList VisiblePanels() {
    QStringList names;
    for (const auto* panel : Form3->findChildren<platform::Panel*>())
        if (panel->isVisible())
            names << panel->objectName();
    return names;
}

// The bottom of a memo's last line of text, in its viewport.
qreal LastTextBottom(const QTextEdit* memo) {
    const QTextDocument* document = memo->document();
    QTextBlock block = document->lastBlock();
    while (block.isValid() && block.text().isEmpty())
        block = block.previous();
    return document->documentLayout()->blockBoundingRect(block).bottom();
}

// Opens the notes window as the main window's Notes button does; the user acts while it is open.
void OpenNotes(const std::function<void()>& user) {
    test::ModalAnswerer answerer([&](platform::Form* shown) {
        QCOMPARE(shown, Form3);
        QCoreApplication::processEvents();
        user();
    });
    App().ShowModal(Form3);
    QCOMPARE(answerer.Shown().size(), 1);
    QVERIFY(!Form3->isVisible());
}

// One row for each memo, with the tab that shows it.
void AddMemoRows() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("tab");
    QTest::newRow("general") << QStringLiteral("Memo6") << 0;
    QTest::newRow("dilation_above_formula") << QStringLiteral("Memo1") << 1;
    QTest::newRow("dilation_below_formula") << QStringLiteral("Memo2") << 1;
    QTest::newRow("warp_above_illustration") << QStringLiteral("Memo3") << 2;
    QTest::newRow("warp_below_illustration") << QStringLiteral("Memo4") << 2;
    QTest::newRow("hyper") << QStringLiteral("Memo5") << 3;
    QTest::newRow("precision") << QStringLiteral("Memo7") << 4;
}

} // namespace

Q_DECLARE_METATYPE(Place)

class NotesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        App().CreateForm(Main);
        Main->resize(777, 657);
        Main->move(120, 80);
        App().CreateForm(Form3);
    }

    void cleanup() {
        App().Reset();
        Main = nullptr;
        Form3 = nullptr;
    }

    void firstOpeningShowsGeneral() {
        QStringList texts;
        for (int index = 0; index < Tabs()->count(); ++index)
            texts << Tabs()->tabText(index);
        QCOMPARE(texts, (QStringList{QStringLiteral("General"), QStringLiteral(" Time Dilation"),
                                     QStringLiteral(" Warp Drive "), QStringLiteral(" Hyper Drive"),
                                     QStringLiteral(" Precision")}));
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Notes"));

        OpenNotes([] {
            QCOMPARE(Tabs()->currentIndex(), 0);
            QCOMPARE(VisiblePanels(), QStringList{QStringLiteral("Panel1")});
        });
    }

    void eachTabShowsOnlyItsPanel_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("panel");
        QTest::newRow("general") << 0 << QStringLiteral("Panel1");
        QTest::newRow("time_dilation") << 1 << QStringLiteral("pnlGeneral");
        QTest::newRow("warp_drive") << 2 << QStringLiteral("pnlWarp");
        QTest::newRow("hyper_drive") << 3 << QStringLiteral("pnlHyper");
        QTest::newRow("precision") << 4 << QStringLiteral("pnlUnits");
    }

    void eachTabShowsOnlyItsPanel() {
        QFETCH(int, tab);
        QFETCH(QString, panel);
        OpenNotes([&] {
            // Arrive from another tab, so that every row is a change of tab.
            ClickTab((tab + 1) % Tabs()->count());
            ClickTab(tab);
            QCOMPARE(Tabs()->currentIndex(), tab);
            QCOMPARE(VisiblePanels(), QStringList{panel});
        });
    }

    // The formula is a picture: Tab reaches it between the texts around it, and a screen reader
    // reads it out in words.
    void formulaIsReachedByTabAndReadInWords() {
        OpenNotes([] {
            ClickTab(1);
            Memo(QStringLiteral("Memo1"))->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto* formula = test::Control<platform::StretchedPicture>(Form3, "Image1");
            QCOMPARE(QApplication::focusWidget(), formula);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(formula);
            QVERIFY(accessible->state().focused);
            QCOMPARE(accessible->text(QAccessible::Name),
                     QStringLiteral("Picture: the formula t1 = t times the square root of 1 minus "
                                    "v squared over c squared"));
            const QString description = accessible->text(QAccessible::Description);
            for (const char* words :
                 {"t1 experienced by the traveller",
                  "t experienced by the "
                  "person at rest",
                  "square root of one minus", "speed v squared", "speed of light c squared"})
                QVERIFY2(description.contains(QLatin1StringView(words)), words);
            QTest::keyClick(formula, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Memo(QStringLiteral("Memo2")));
        });
    }

    void reopensOnTheTabLastChosen() {
        OpenNotes([] { ClickTab(2); });
        OpenNotes([] {
            QCOMPARE(Tabs()->tabText(Tabs()->currentIndex()), QStringLiteral(" Warp Drive "));
            QCOMPARE(VisiblePanels(), QStringList{QStringLiteral("pnlWarp")});
        });
    }

    void opensOverTheMainWindowWhereverItStands() {
        const auto coversTheMainWindow = [] {
            QCOMPARE(Form3->geometry(), Main->geometry());
            QCOMPARE(Form3->size(), Main->size());
            // Not resizable: the user cannot drag it to another size.
            QCOMPARE(Form3->minimumSize(), Main->size());
            QCOMPARE(Form3->maximumSize(), Main->size());
        };
        OpenNotes(coversTheMainWindow);
        Main->move(430, 215);
        OpenNotes(coversTheMainWindow);
    }

    void quotedTextsAreExact_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Place>("place");
        QTest::newRow("general_heading")
            << QStringLiteral("Memo6")
            << QStringLiteral("Simplistic approach to time travel calculations\n\n")
            << Place::Start;
        QTest::newRow("general_assumptions_follow")
            << QStringLiteral("Memo6") << QStringLiteral("making three assumptions :\n\n1. ")
            << Place::Anywhere;
        QTest::newRow("general_second_assumption")
            << QStringLiteral("Memo6") << QStringLiteral(".\n2. ") << Place::Anywhere;
        QTest::newRow("general_third_assumption")
            << QStringLiteral("Memo6") << QStringLiteral(".\n3. ") << Place::Anywhere;
        QTest::newRow("dilation_formula_follows")
            << QStringLiteral("Memo1")
            << QStringLiteral(" rest can be expressed by the formula :\n\n\n") << Place::End;
        QTest::newRow("dilation_legend")
            << QStringLiteral("Memo2")
            << QStringLiteral("where :\n"
                              "              t1 is the time experienced by the traveller\n"
                              "               t  is the time experienced by the person at rest\n"
                              "               v  is the traveller's speed\n"
                              "               c  is the speed of light\n"
                              "\n")
            << Place::Start;
        QTest::newRow("hyper_equivalence_sign")
            << QStringLiteral("Memo5") << QStringLiteral("speeds \"\u2261\" a multiple")
            << Place::Anywhere;
        QTest::newRow("precision_whole")
            << QStringLiteral("Memo7")
            << QStringLiteral(
                   "The following units have been used for calculations in the application :\n"
                   "\n"
                   "Million :                               1,000,000\n"
                   "Billion :                         1,000,000,000\n"
                   "Trillion :                 1,000,000,000,000\n"
                   "Quadrillion :   1,000,000,000,000,000\n"
                   "\n"
                   "Year : 365.25 days\n"
                   "Average days in one month : 30.5\n"
                   "Kilometers in a Light Year : 9,460,730,472,580.8\n"
                   "Speed of light : 299,792,458 meters per second\n"
                   "Kilometers to Miles conversion : 0.62137119\n"
                   "\n"
                   "Calculated travel times are shown as follows :\n"
                   "  *  Rounded to the nearest whole year if 10 years or over;\n"
                   "  *  Displayed as years, months, days, minutes and seconds to a precision\n"
                   "      of the largest three of those values :\n"
                   "        *  If less than 10 years, or\n"
                   "        *  If the calculated difference between \"normal\"  and dilated\n"
                   "            travel times is less than 10 years. ")
            << Place::Whole;
    }

    void quotedTextsAreExact() {
        QFETCH(QString, memo);
        QFETCH(QString, text);
        QFETCH(Place, place);
        const QString shown = Memo(memo)->toPlainText();
        switch (place) {
        case Place::Start:
            QVERIFY2(shown.startsWith(text), qPrintable(shown));
            break;
        case Place::Anywhere:
            QVERIFY2(shown.contains(text), qPrintable(shown));
            break;
        case Place::End:
            QVERIFY2(shown.endsWith(text), qPrintable(shown));
            break;
        case Place::Whole:
            QCOMPARE(shown, text);
            break;
        }
    }

    void storedLinesAreAtMost98Characters() {
        for (const MemoText& text : NotesTexts())
            for (const std::u16string_view line : text.lines)
                QVERIFY2(line.size() <= 98, qPrintable(QStringView(line).toString()));
    }

    void textsFitTheirBoxes_data() { AddMemoRows(); }

    // No line of text may be cut off at the bottom of its box at the main window's size.
    void textsFitTheirBoxes() {
        QFETCH(QString, memo);
        QFETCH(int, tab);
        OpenNotes([&] {
            ClickTab(tab);
            const QTextEdit* box = Memo(memo);
            QVERIFY(box->isVisible());
            QCOMPARE(box->width(), Main->width() - 2);
            QVERIFY2(LastTextBottom(box) <= box->viewport()->height(),
                     qPrintable(QString::number(LastTextBottom(box))));
        });
    }

    void textsAreBoldInTheWindowsFace_data() { AddMemoRows(); }

    // Bold Liberation Sans, 16 pixels high, 17 for the precision notes; the tab strip alike.
    // The cream of the boxes comes from their panels and must not take the fonts with it.
    void textsAreBoldInTheWindowsFace() {
        QFETCH(QString, memo);
        QFETCH(int, tab);
        OpenNotes([&] {
            ClickTab(tab);
            for (QWidget* control :
                 {static_cast<QWidget*>(Memo(memo)), static_cast<QWidget*>(Tabs())}) {
                const QFontInfo font(control->font());
                QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
                QVERIFY(font.bold());
                const bool precision = control->objectName() == QStringLiteral("Memo7");
                QCOMPARE(font.pixelSize(), precision ? 17 : 16);
            }
            const QTextEdit* box = Memo(memo);
            QCOMPARE(box->viewport()->palette().color(box->viewport()->backgroundRole()),
                     QColor(255, 251, 240));
        });
    }

    void memosCanBeSelectedButNotEdited_data() { AddMemoRows(); }

    void memosCanBeSelectedButNotEdited() {
        QFETCH(QString, memo);
        QFETCH(int, tab);
        OpenNotes([&] {
            ClickTab(tab);
            QTextEdit* box = Memo(memo);
            const QString text = box->toPlainText();
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
            QTest::keyClicks(box, QStringLiteral("typed"));
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(box->toPlainText(), text);

            QApplication::clipboard()->clear();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), text);
        });
    }

    void picturesSitBetweenTheirParagraphs_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("above");
        QTest::addColumn<QString>("below");
        QTest::newRow("formula") << 1 << QStringLiteral("Image1") << QStringLiteral("Memo1")
                                 << QStringLiteral("Memo2");
        QTest::newRow("warp_illustration")
            << 2 << QStringLiteral("Image3") << QStringLiteral("Memo3") << QStringLiteral("Memo4");
    }

    // Text boxes are drawn over pictures, so a picture must clear the boxes above and below it.
    void picturesSitBetweenTheirParagraphs() {
        QFETCH(int, tab);
        QFETCH(QString, picture);
        QFETCH(QString, above);
        QFETCH(QString, below);
        OpenNotes([&] {
            ClickTab(tab);
            auto* image = test::Control<platform::StretchedPicture>(Form3, picture);
            QVERIFY(image->isVisible());
            QVERIFY(image->IsLoaded());
            QVERIFY(Memo(above)->geometry().bottom() < image->y());
            QVERIFY(image->geometry().bottom() < Memo(below)->y());
        });
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Application application;
    NotesWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "notes_window_test.moc"
