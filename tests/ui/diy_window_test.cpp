// SPDX-License-Identifier: GPL-3.0-or-later
// The do-it-yourself window driven as a user drives it: typing key by key, clicking, answering
// message boxes, and reading the labels.
#include "ui/diy/diy_window.h"

#include "answerers.h"
#include "bevels.h"
#include "controls.h"
#include "format/number_format.h"
#include "platform/application.h"
#include "platform/radio_group.h"
#include "platform/stretched_picture.h"
#include "regional_formats.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace farstride;
using farstride::ui::Form4;
using platform::App;
using platform::MessageButton;
using platform::MessageType;
using test::MainStandIn;
using test::MessageAnswerer;

namespace {

// Stands in for the main window, whose bounds the window takes when shown.
MainStandIn* Main = nullptr;

using farstride::test::DeDe;
using farstride::test::EnUs;

void UseFormat(const UserNumberFormat& format) {
    SetCurrentNumberFormat(format);
}

// A control of the do-it-yourself window.
template <typename Widget = QWidget>
Widget* Control(const char* name) {
    return test::Control<Widget>(Form4, name);
}

QLineEdit* Edit(const char* name) {
    return Control<QLineEdit>(name);
}

QString LabelText(const char* name) {
    return Control<QLabel>(name)->text();
}

void Open() {
    QVERIFY(test::ShowActive(Form4));
}

// Clicks an item of a radio group as the user would.
void Pick(const char* group, int item) {
    test::ClickItem(Form4, group, item);
}

// Picks the kind of speed whose panel holds the field, unless the field is already shown.
void Reveal(QLineEdit* edit) {
    if (edit->isVisible())
        return;
    const QString panel = edit->parentWidget()->objectName();
    Pick("RadioGroup1", panel == QStringLiteral("pnlTheoretical") ? 1
                        : panel == QStringLiteral("pnlSF")        ? 2
                                                                  : 0);
    if (!edit->isVisible())
        QTest::qFail("The field cannot be shown", __FILE__, __LINE__);
}

void KeyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(widget, key, modifiers);
    test::Settle();
}

// Clicks into the field, selects its text and types over it key by key.
void TypeOver(QLineEdit* edit, const QString& keys) {
    Reveal(edit);
    test::TypeOver(edit, keys);
}

void PasteOver(QLineEdit* edit, const QString& text) {
    Reveal(edit);
    test::PasteOver(edit, text);
}

void Calculate() {
    QTest::mouseClick(Control<QPushButton>("btnCalculate"), Qt::LeftButton);
}

bool ResultsShown() {
    return Control("lblResultTime")->isVisible() && Control("lblJourneyTime")->isVisible() &&
           Control("pnlGens")->isVisible();
}

bool ResultsHidden() {
    for (const char* name : {"lblResultTime", "lblJourneyTime", "lblResultPassengers",
                             "lblPassengerTime", "pnlGens", "pnlSpeed"})
        if (Control(name)->isVisible())
            return false;
    return true;
}

// A theoretically possible journey on display.
void CalculateHalfLightSpeed() {
    Pick("RadioGroup1", 1);
    TypeOver(Edit("Edit2"), QStringLiteral("50"));
    TypeOver(Edit("Edit5"), QStringLiteral("4.24"));
    Calculate();
    QVERIFY(ResultsShown());
}

} // namespace

class DiyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        UseFormat(EnUs);
        App().CreateForm(Main);
        App().CreateForm(Form4);
        // Larger than the window's own definition, and within the offscreen desktop's 800 x 800,
        // where the main window's frame still fits.
        Main->setGeometry(100, 80, 790, 700);
        Main->show();
    }

    void cleanup() {
        App().Reset();
        platform::SetMessagePresenter({});
        UseFormat(EnUs);
    }

    void firstOpeningShowsCurrentTechnologyWithoutResults() {
        Open();
        QCOMPARE(Form4->windowTitle(), QStringLiteral("Do It Yourself"));
        QCOMPARE(Form4->size(), Main->size());
        QCOMPARE(Form4->geometry().topLeft(), Main->geometry().topLeft());
        for (const char* shown : {"pnlCurrentTechnology", "RadioGroup2", "imgCurrTech",
                                  "pnlDistanceCT", "btnCalculate"})
            QVERIFY2(Control(shown)->isVisible(), shown);
        for (const char* hidden :
             {"pnlTheoretical", "pnlSF", "RadioGroup3", "imgMillenium", "imgWormhole"})
            QVERIFY2(!Control(hidden)->isVisible(), hidden);
        QVERIFY(ResultsHidden());
        QCOMPARE(LabelText("lblCTSpeedUnits"), QStringLiteral("kph"));
        QCOMPARE(LabelText("lblDistanceUnit"), QStringLiteral("kilometers"));
        for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"})
            QCOMPARE(Edit(field)->text(), QStringLiteral("0"));
    }

    void everyKindShowsItsPicture() {
        Open();
        for (const auto& [kind, picture] :
             {std::pair{0, "imgCurrTech"}, std::pair{1, "imgMillenium"},
              std::pair{2, "imgWormhole"}}) {
            Pick("RadioGroup1", kind);
            auto* shown = Control<platform::StretchedPicture>(picture);
            QVERIFY2(shown->isVisible() && shown->IsLoaded(), picture);
        }
    }

    void reopeningCoversTheMovedMainWindow() {
        Open();
        Form4->close();
        Main->setGeometry(300, 200, 760, 640);
        Open();
        QCOMPARE(Form4->size(), QSize(760, 640));
        QCOMPARE(Form4->geometry().topLeft(), Main->geometry().topLeft());
    }

    void kindsShowTheirPanelUnitsAndPicture() {
        Open();
        Pick("RadioGroup2", 1);
        QCOMPARE(LabelText("lblCTSpeedUnits"), QStringLiteral("mph"));
        QCOMPARE(LabelText("lblDistanceUnit"), QStringLiteral("miles"));

        Pick("RadioGroup1", 1);
        QCOMPARE(LabelText("lblDistanceUnit"), QStringLiteral("light years"));
        for (const char* shown : {"pnlTheoretical", "RadioGroup3", "imgMillenium"})
            QVERIFY2(Control(shown)->isVisible(), shown);
        for (const char* hidden : {"pnlCurrentTechnology", "RadioGroup2", "imgCurrTech"})
            QVERIFY2(!Control(hidden)->isVisible(), hidden);

        Pick("RadioGroup3", 0);
        QCOMPARE(LabelText("lblDistanceUnit"), QStringLiteral("kilometers"));
        Pick("RadioGroup1", 2);
        QCOMPARE(LabelText("lblDistanceUnit"), QStringLiteral("kilometers"));
        for (const char* shown : {"pnlSF", "RadioGroup3", "imgWormhole"})
            QVERIFY2(Control(shown)->isVisible(), shown);
        QVERIFY(!Control("pnlTheoretical")->isVisible());
        QVERIFY(!Control("imgMillenium")->isVisible());

        Pick("RadioGroup1", 0);
        QCOMPARE(LabelText("lblDistanceUnit"), QStringLiteral("miles"));
        QCOMPARE(LabelText("lblCTSpeedUnits"), QStringLiteral("mph"));
    }

    void resultsAreaFollowsTheUsersChanges_data() {
        QTest::addColumn<std::function<void()>>("change");
        QTest::addColumn<bool>("shown");
        QTest::newRow("reopening") << std::function<void()>([] {
            Form4->close();
            Open();
        }) << true;
        QTest::newRow("another_kind")
            << std::function<void()>([] { Pick("RadioGroup1", 2); }) << false;
        QTest::newRow("another_kind_and_back") << std::function<void()>([] {
            Pick("RadioGroup1", 2);
            Pick("RadioGroup1", 1);
        }) << false;
        QTest::newRow("reopening_then_another_kind") << std::function<void()>([] {
            Form4->close();
            Open();
            Pick("RadioGroup1", 0);
        }) << false;
        QTest::newRow("another_distance_unit")
            << std::function<void()>([] { Pick("RadioGroup3", 0); }) << false;
        QTest::newRow("reopening_then_another_distance_unit") << std::function<void()>([] {
            Form4->close();
            Open();
            Pick("RadioGroup3", 1);
        }) << false;
        QTest::newRow("field_emptied") << std::function<void()>([] {
            QTest::mouseClick(Edit("Edit5"), Qt::LeftButton);
            KeyClick(Edit("Edit5"), Qt::Key_A, Qt::ControlModifier);
            KeyClick(Edit("Edit5"), Qt::Key_Backspace);
        }) << false;
        QTest::newRow("field_becomes_zero")
            << std::function<void()>([] { TypeOver(Edit("Edit2"), QStringLiteral("0")); }) << false;
        QTest::newRow("distance_becomes_zero")
            << std::function<void()>([] { TypeOver(Edit("Edit5"), QStringLiteral("0.0")); })
            << false;
        // Zero once held as the double the calculation reads, though not at the precision read.
        QTest::newRow("distance_too_small_for_a_double") << std::function<void()>([] {
            PasteOver(Edit("Edit5"), QStringLiteral("1e-400"));
            Calculate();
        }) << false;
        QTest::newRow("field_to_another_number")
            << std::function<void()>([] { TypeOver(Edit("Edit2"), QStringLiteral("60")); }) << true;
        QTest::newRow("reported_unit") << std::function<void()>([] { Pick("rgKorM", 1); }) << true;
    }

    void resultsAreaFollowsTheUsersChanges() {
        QFETCH(std::function<void()>, change);
        QFETCH(bool, shown);
        Open();
        CalculateHalfLightSpeed();
        change();
        QCOMPARE(ResultsShown(), shown);
        if (!shown)
            QVERIFY(ResultsHidden());
    }

    void currentTechnologyUnitChangeHidesResults() {
        Open();
        TypeOver(Edit("Edit1"), QStringLiteral("1000"));
        TypeOver(Edit("Edit5"), QStringLiteral("1000"));
        Calculate();
        QVERIFY(ResultsShown());
        Pick("RadioGroup2", 1);
        QVERIFY(ResultsHidden());
    }

    void refusedTextGetsItsMessageAndTheLastGoodText_data() {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("field");
        // Typed key by key, or pasted at once where typing would pass through a non-number
        // ("-", "1e").
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QStringList>("messages");
        // What the field shows while the last box is open.
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("text");

        const auto number = [](const char* noun) {
            return QStringList{
                QStringLiteral("Only enter numbers for the %1.").arg(QLatin1StringView(noun))};
        };
        const auto tooLarge = [](const char* noun) {
            return QStringList{QStringLiteral("The number entered for the %1 is too large.")
                                   .arg(QLatin1StringView(noun))};
        };
        const QStringList boundPoint{
            QStringLiteral("You cannot enter an amount greater that 99.99999%")};
        const QStringList boundComma{
            QStringLiteral("You cannot enter an amount greater that 99,99999%")};
        const QStringList speedDecimals{QStringLiteral("Only enter one to five decimal places")};
        const QStringList percentDecimals{QStringLiteral("Enter no more than five decimal places")};
        const QString e1 = QStringLiteral("Edit1"), e2 = QStringLiteral("Edit2"),
                      e3 = QStringLiteral("Edit3"), e4 = QStringLiteral("Edit4"),
                      e5 = QStringLiteral("Edit5");
        const QStringList none;
        const QString nothing;

        QTest::newRow("speed_letter")
            << false << e1 << "12x" << false << number("required speed") << "12x"
            << "12";
        QTest::newRow("percent_speed_letter")
            << false << e2 << "12x" << false << number("required speed") << "12x"
            << "12";
        QTest::newRow("multiple_letter")
            << false << e3 << "12x" << false << number("multiple") << "12x"
            << "12";
        QTest::newRow("percentage_letter")
            << false << e4 << "12x" << false << number("percentage") << "12x"
            << "12";
        QTest::newRow("distance_letter")
            << false << e5 << "12x" << false << number("journey distance") << "12x"
            << "12";
        // A number that reads as one with the other decimal symbol is told which symbol is in use.
        QTest::newRow("grouping_character")
            << false << e5 << "1,0" << false
            << QStringList{number("journey distance")[0] +
                           QStringLiteral("\rYour decimal symbol is the point, as in 1.5.")}
            << "1,"
            << "10";
        QTest::newRow("point_in_comma_format")
            << true << e5 << "1.5" << false
            << QStringList{number("journey distance")[0] +
                           QStringLiteral("\rYour decimal symbol is the comma, as in 1,5.")}
            << "1."
            << "15";
        QTest::newRow("infinity_word")
            << false << e5 << "inf" << true << number("journey distance") << "inf"
            << "0";
        QTest::newRow("beyond_double")
            << false << e3 << "1e400" << true << tooLarge("multiple") << "1e400"
            << "0";
        QTest::newRow("beyond_double_negative")
            << false << e1 << "-1e400" << true << tooLarge("required speed") << "-1e400"
            << "0";
        QTest::newRow("extended_precision_limit")
            << false << e5 << "1e4932" << true << tooLarge("journey distance") << "1e4932"
            << "0";
        QTest::newRow("beyond_double_percentage_comma")
            << true << e4 << "1,5e400" << true << tooLarge("percentage") << "1,5e400"
            << "0";

        // The field holds 32,767 characters at most and cuts a longer paste: a number too large
        // for the field.
        const QString fullOfZeros(32767, QLatin1Char('0'));
        QTest::newRow("paste_beyond_the_fields_length")
            << false << e5 << QString(40000, QLatin1Char('0')) + QLatin1Char('5') << true
            << tooLarge("journey distance") << fullOfZeros << "0";
        const QString fits = fullOfZeros.first(32765) + QLatin1Char('5');
        QTest::newRow("paste_within_the_fields_length")
            << false << e5 << fits << true << none << nothing << fits;

        QTest::newRow("speed_bound_point") << false << e2 << "100" << false << boundPoint << "100"
                                           << "10";
        QTest::newRow("speed_bound_comma") << true << e2 << "100" << false << boundComma << "100"
                                           << "10";
        QTest::newRow("percentage_bound_point")
            << false << e4 << "100" << false << boundPoint << "100"
            << "10";
        QTest::newRow("percentage_bound_comma_has_point")
            << true << e4 << "100" << false << boundPoint << "100"
            << "10";
        QTest::newRow("limit_accepted")
            << false << e2 << "99.99999" << false << none << nothing << "99.99999";
        QTest::newRow("limit_accepted_comma")
            << true << e4 << "99,99999" << false << none << nothing << "99,99999";
        QTest::newRow("just_above_limit")
            << false << e2 << "99.999991" << false << boundPoint << "99.999991"
            << "99.99999";
        QTest::newRow("limit_with_six_decimals")
            << false << e4 << "99.999990" << false << percentDecimals << "99.999990"
            << "99.99999";
        QTest::newRow("exponent_above_limit") << false << e2 << "1e2" << true << boundPoint << "1e2"
                                              << "0";
        QTest::newRow("speed_six_decimals")
            << false << e2 << "12.123456" << false << speedDecimals << "12.123456"
            << "12.12345";
        QTest::newRow("speed_six_decimals_comma")
            << true << e2 << "12,123456" << false << speedDecimals << "12,123456"
            << "12,12345";
        QTest::newRow("percentage_six_decimals")
            << false << e4 << "12.123456" << false << percentDecimals << "12.123456"
            << "12.12345";
        QTest::newRow("exponent_counts_as_decimals")
            << false << e4 << "1.2345e1" << true << percentDecimals << "1.2345e1"
            << "0";
        QTest::newRow("six_decimals_speed_per_hour")
            << false << e1 << "12.123456" << false << none << nothing << "12.123456";
        QTest::newRow("six_decimals_multiple")
            << false << e3 << "12.123456" << false << none << nothing << "12.123456";
        QTest::newRow("six_decimals_distance")
            << false << e5 << "12.123456" << false << none << nothing << "12.123456";

        QTest::newRow("leading_point_completed")
            << false << e2 << ".5" << false << none << nothing << "0.5";
        QTest::newRow("leading_comma_completed")
            << true << e4 << ",5" << false << none << nothing << "0,5";
        QTest::newRow("leading_point_kept_elsewhere")
            << false << e1 << ".5" << false << none << nothing << ".5";
        // A space typed after a number would stay unseen: it is dropped.
        QTest::newRow("typed_space_dropped")
            << false << e5 << "12 " << false << none << nothing << "12";
        QTest::newRow("sign_alone")
            << false << e1 << "-" << false << number("required speed") << "-"
            << "0";
        QTest::newRow("negative_speed") << false << e1 << "-5" << true << none << nothing << "-5";
        QTest::newRow("negative_percentage")
            << false << e2 << "-150" << true << none << nothing << "-150";
        QTest::newRow("negative_multiple")
            << false << e3 << "-2" << true << none << nothing << "-2";
        QTest::newRow("negative_leading_point_kept")
            << false << e4 << "-.5" << true << none << nothing << "-.5";
        QTest::newRow("negative_distance")
            << false << e5 << "-1e3" << true << none << nothing << "-1e3";
    }

    void refusedTextGetsItsMessageAndTheLastGoodText() {
        QFETCH(bool, comma);
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(bool, paste);
        QFETCH(QStringList, messages);
        QFETCH(QString, refused);
        QFETCH(QString, text);
        UseFormat(comma ? DeDe : EnUs);
        Open();
        QLineEdit* edit = Edit(qPrintable(field));
        QStringList shown;
        QString fieldWhileShown;
        platform::SetMessagePresenter([&](const platform::MessageRequest& request) {
            shown << request.Text;
            fieldWhileShown = edit->text();
            if (request.Type != MessageType::Error ||
                request.Buttons != platform::MessageButtons::Ok)
                QTest::qFail("Not an error box with OK", __FILE__, __LINE__);
            return MessageButton::Ok;
        });
        if (paste)
            PasteOver(edit, keys);
        else
            TypeOver(edit, keys);
        QCOMPARE(shown, messages);
        QCOMPARE(fieldWhileShown, refused);
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->cursorPosition(), text.size());
    }

    void pasteLosesTheBlanksAroundIt_data() {
        QTest::addColumn<QString>("field");
        // Typed first; then the cursor goes to a place in it, or the paste goes over all of it.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        // After a 7 typed where the cursor was left.
        QTest::addColumn<QString>("then");
        const int over = -1;
        const auto row = [](const char* name, const char* field, const char* before, int at,
                            const char* pasted, const char* text, const char* then) {
            QTest::newRow(name) << field << before << at << pasted << text << then;
        };
        row("line_break_after", "Edit5", "12", over, "5\n", "5", "57");
        row("blanks_of_every_kind", "Edit1", "12", over, " \t-2.5\r\n\u00A0\u200B\x01", "-2.5",
            "-2.57");
        row("into_the_middle", "Edit3", "12", 1, "\n3 ", "132", "1372");
        row("blanks_alone_at_the_end", "Edit5", "12", 2, "\r\n", "12", "127");
        row("blanks_alone_over_all", "Edit5", "12", over, "\n", "0", "07");
        row("percentage_completed", "Edit2", "12", over, "\t.5\n", "0.5", "0.57");
        row("direction_marks", "Edit3", "12", over, "\u200F2\u202E", "2", "27");
    }

    void pasteLosesTheBlanksAroundIt() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, at);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(QString, then);
        Open();
        MessageAnswerer answerer;
        QLineEdit* edit = Edit(qPrintable(field));
        TypeOver(edit, before);
        if (at < 0) {
            PasteOver(edit, pasted);
        } else {
            QApplication::clipboard()->setText(pasted);
            KeyClick(edit, Qt::Key_Home);
            for (int i = 0; i < at; ++i)
                KeyClick(edit, Qt::Key_Right);
            KeyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(edit->text(), text);
        KeyClick(edit, Qt::Key_7);
        QCOMPARE(edit->text(), then);
    }

    void emptiedFieldBecomesZeroAndTheLastGoodText() {
        Open();
        QLineEdit* edit = Edit("Edit3");
        TypeOver(edit, QStringLiteral("123"));
        QTest::mouseClick(Edit("Edit5"), Qt::LeftButton);
        QTest::mouseClick(edit, Qt::LeftButton);
        KeyClick(edit, Qt::Key_A, Qt::ControlModifier);
        KeyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QStringLiteral("0"));
        MessageAnswerer answerer;
        answerer.Expect(MessageButton::Ok);
        KeyClick(edit, Qt::Key_X);
        QCOMPARE(edit->text(), QStringLiteral("0"));
    }

    void refusalRestoresTheFieldEnteredLast() {
        Open();
        TypeOver(Edit("Edit5"), QStringLiteral("42"));
        TypeOver(Edit("Edit1"), QStringLiteral("7"));
        QTest::mouseClick(Edit("Edit5"), Qt::LeftButton);
        MessageAnswerer answerer;
        answerer.Expect(MessageButton::Ok);
        KeyClick(Edit("Edit5"), Qt::Key_End);
        KeyClick(Edit("Edit5"), Qt::Key_Q);
        QCOMPARE(Edit("Edit5")->text(), QStringLiteral("42"));
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("7"));
    }

    void cursorStandsAtTheEndOfAPutBackText() {
        Open();
        QLineEdit* edit = Edit("Edit1");
        TypeOver(edit, QStringLiteral("123"));
        KeyClick(edit, Qt::Key_Home);
        MessageAnswerer answerer;
        answerer.Expect(MessageButton::Ok);
        KeyClick(edit, Qt::Key_Z);
        QCOMPARE(edit->text(), QStringLiteral("123"));
        QCOMPARE(edit->cursorPosition(), 3);
        KeyClick(edit, Qt::Key_4);
        QCOMPARE(edit->text(), QStringLiteral("1234"));
    }

    // The message waits until the field's change has been handled, not shown from inside the
    // field's signal. What the user does before it comes, a key typed or a control clicked, brings
    // it first; the field then has its last good text and the key is undone with the refused one.
    void refusalComesAfterTheChangeAndBeforeWhatFollows_data() {
        QTest::addColumn<QString>("then");
        QTest::newRow("event_loop") << QString();
        QTest::newRow("key_before_the_message") << QStringLiteral("key");
        QTest::newRow("calculate_before_the_message") << QStringLiteral("calculate");
        QTest::newRow("other_field_before_the_message") << QStringLiteral("field");
    }

    void refusalComesAfterTheChangeAndBeforeWhatFollows() {
        QFETCH(QString, then);
        Open();
        TypeOver(Edit("Edit1"), QStringLiteral("7"));
        QLineEdit* edit = Edit("Edit5");
        TypeOver(edit, QStringLiteral("42"));
        QStringList whileShown;
        platform::SetMessagePresenter([&](const platform::MessageRequest& request) {
            whileShown << request.Text + QStringLiteral(" | ") + edit->text();
            return MessageButton::Ok;
        });
        // Not yet when the key's event has been handled.
        QTest::keyClick(edit, Qt::Key_Q);
        QCOMPARE(whileShown, QStringList());
        QCOMPARE(edit->text(), QStringLiteral("42q"));

        if (then == u"key")
            QTest::keyClick(edit, Qt::Key_5);
        else if (then == u"calculate")
            Calculate();
        else if (then == u"field")
            QTest::mouseClick(Edit("Edit1"), Qt::LeftButton);
        test::Settle();
        const QString message = QStringLiteral("Only enter numbers for the journey distance.");
        QCOMPARE(whileShown,
                 QStringList{message + QStringLiteral(" | ") +
                             (then == u"key" ? QStringLiteral("42q5") : QStringLiteral("42q"))});
        QCOMPARE(edit->text(), QStringLiteral("42"));
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("7"));
        platform::SetMessagePresenter({});
    }

    // A real message box takes the focus and gives it back to the field: that is no new
    // entering, so the refused text must not become the last good one.
    void refusalSurvivesTheBoxTakingTheFocus() {
        Open();
        QLineEdit* edit = Edit("Edit3");
        TypeOver(edit, QStringLiteral("8"));
        int boxes = 0;
        platform::SetMessagePresenter([&](const platform::MessageRequest&) {
            ++boxes;
            QWidget box;
            box.show();
            box.activateWindow();
            if (!QTest::qWaitForWindowActive(&box))
                QTest::qFail("The box did not take the focus", __FILE__, __LINE__);
            box.close();
            Form4->activateWindow();
            if (!QTest::qWaitForWindowActive(Form4))
                QTest::qFail("The window did not get the focus back", __FILE__, __LINE__);
            return MessageButton::Ok;
        });
        KeyClick(edit, Qt::Key_Y);
        QCOMPARE(boxes, 1);
        QCOMPARE(edit->text(), QStringLiteral("8"));
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    void calculationFillsTheResults_data() {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<int>("kind");
        // The item of the kind's unit group, and of the reported speed's.
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("reported");
        // Speed per hour, percentage or the science-fiction percentage; then multiple, distance.
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("multiple");
        QTest::addColumn<QString>("distance");
        // Sentence, journey time, generations; passenger time and generations and speed (empty:
        // hidden); wormhole length (empty: hidden).
        QTest::addColumn<QStringList>("labels");

        const QString none;
        const QString one = QStringLiteral("Just this one");
        const auto current = [&](const char* name, int unit, const char* speed,
                                 const char* distance, const QStringList& labels) {
            QTest::newRow(name) << false << 0 << unit << 0 << QString::fromLatin1(speed) << none
                                << QString::fromLatin1(distance)
                                << (labels + QStringList{none, none, none, none});
        };
        current("worked_example_current", 0, "1000", "1000000000",
                {QStringLiteral("At 1,000 kph a journey of 1,000,000,000 kilometers will take"),
                 QStringLiteral("114 years"), QStringLiteral("5")});
        current("current_in_miles", 1, "1000", "1000000000",
                {QStringLiteral("At 1,000 mph a journey of 1,000,000,000 miles will take"),
                 QStringLiteral("114 years"), QStringLiteral("5")});
        current("ten_years_in_whole_years", 0, "1", "87660",
                {QStringLiteral("At 1 kph a journey of 87,660 kilometers will take"),
                 QStringLiteral("10 years"), one});
        current("under_ten_years_as_duration", 0, "1", "86783.4",
                {QStringLiteral("At 1 kph a journey of 86,783 kilometers will take"),
                 QStringLiteral("9 : 10 : 24  Y:M:D"), one});
        current("one_and_a_half_generations", 0, "1", "328725",
                {QStringLiteral("At 1 kph a journey of 328,725 kilometers will take"),
                 QStringLiteral("38 years"), QStringLiteral("2")});
        current("two_and_a_half_generations", 0, "1", "547875",
                {QStringLiteral("At 1 kph a journey of 547,875 kilometers will take"),
                 QStringLiteral("63 years"), QStringLiteral("2")});
        current("half_a_generation", 0, "1", "109575",
                {QStringLiteral("At 1 kph a journey of 109,575 kilometers will take"),
                 QStringLiteral("13 years"), one});
        current("three_and_a_half_generations", 0, "1", "767025",
                {QStringLiteral("At 1 kph a journey of 767,025 kilometers will take"),
                 QStringLiteral("88 years"), QStringLiteral("4")});

        const QString proxima =
            QStringLiteral("At 50% of the speed of light a journey of 4.24 light years will take");
        QTest::newRow("worked_example_theoretical")
            << false << 1 << 2 << 0 << QStringLiteral("50") << none << QStringLiteral("4.24")
            << QStringList{proxima, QStringLiteral("8 :   5 : 23  Y:M:D"),
                           one,     QStringLiteral("7 :   4 :   3  Y:M:D"),
                           one,     QStringLiteral("539,626,424 kph"),
                           none};
        QTest::newRow("worked_example_theoretical_mph")
            << false << 1 << 2 << 1 << QStringLiteral("50") << none << QStringLiteral("4.24")
            << QStringList{proxima, QStringLiteral("8 :   5 : 23  Y:M:D"),
                           one,     QStringLiteral("7 :   4 :   3  Y:M:D"),
                           one,     QStringLiteral("335,308,313 mph"),
                           none};
        QTest::newRow("theoretical_comma_format")
            << true << 1 << 0 << 0 << QStringLiteral("99,5") << none << QStringLiteral("1234,5")
            << QStringList{QStringLiteral("At 99,5% of the speed of light a journey of 1.234,5 "
                                          "kilometers will take"),
                           QStringLiteral("0 :   0 :   1  H:M:S"),
                           one,
                           QStringLiteral("0 :   0 :   1  H:M:S"),
                           one,
                           QStringLiteral("1.073.856.585 kph"),
                           none};

        const auto fiction = [&](const char* name, int unit, int reported, const char* multiple,
                                 const char* distance, const QStringList& labels) {
            QTest::newRow(name) << false << 2 << unit << reported << QStringLiteral("99")
                                << QString::fromLatin1(multiple) << QString::fromLatin1(distance)
                                << labels;
        };
        const QString andromeda = QStringLiteral(
            "At a speed equivalent to %1 x 99% of the speed of light a journey of 2,500,000 light "
            "years will take");
        fiction("worked_example_fiction", 2, 0, "1000", "2500000",
                {andromeda.arg(QStringLiteral("1,000")), QStringLiteral("2,525 years"),
                 QStringLiteral("101"), QStringLiteral("356 years"), QStringLiteral("14"),
                 QStringLiteral("1,068,460,320 kph"), QStringLiteral("2,500 light years")});
        fiction("smaller_multiple_longer_time_same_speed", 2, 0, "10", "2500000",
                {andromeda.arg(QStringLiteral("10")), QStringLiteral("252,525 years"),
                 QStringLiteral("10,101"), QStringLiteral("35,623 years"), QStringLiteral("1,425"),
                 QStringLiteral("1,068,460,320 kph"), QStringLiteral("250,000 light years")});
        const QString proximaFiction =
            QStringLiteral("At a speed equivalent to 1,000 x 99% of the speed of light a journey "
                           "of 4.24 light years will take");
        fiction("short_wormhole_in_kilometers", 2, 0, "1000", "4.24",
                {proximaFiction, QStringLiteral("1 : 13 : 37  D:H:M"), one,
                 QStringLiteral("5 : 18 : 25  H:M:S"), one, QStringLiteral("1,068,460,320 kph"),
                 QStringLiteral("40,113,497,204 kilometers")});
        fiction("short_wormhole_in_miles", 2, 1, "1000", "4.24",
                {proximaFiction, QStringLiteral("1 : 13 : 37  D:H:M"), one,
                 QStringLiteral("5 : 18 : 25  H:M:S"), one, QStringLiteral("663,910,461 mph"),
                 QStringLiteral("24,925,371,493 miles")});
        fiction("wormhole_raised_to_ten_thousandth", 0, 0, "100000", "1",
                {QStringLiteral("At a speed equivalent to 100,000 x 99% of the speed of light a "
                                "journey of 1 kilometers will take"),
                 QStringLiteral("0 :   0 :   1  H:M:S"), one,
                 QStringLiteral("0 :   0 :   1  H:M:S"), one, QStringLiteral("1,068,460,320 kph"),
                 QStringLiteral("0.0001 kilometers")});
        fiction("tenth_light_year_stays", 2, 1, "10", "1",
                {QStringLiteral("At a speed equivalent to 10 x 99% of the speed of light a "
                                "journey of 1 light years will take"),
                 QStringLiteral("1 :   6 : 11  M:D:H"), one, QStringLiteral("5 :   5 :   9  D:H:M"),
                 one, QStringLiteral("663,910,461 mph"), QStringLiteral("0.1 light years")});
        fiction("one_kilometer_in_miles_choice", 0, 1, "3", "3",
                {QStringLiteral("At a speed equivalent to 3 x 99% of the speed of light a journey "
                                "of 3 kilometers will take"),
                 QStringLiteral("0 :   0 :   1  H:M:S"), one,
                 QStringLiteral("0 :   0 :   1  H:M:S"), one, QStringLiteral("663,910,461 mph"),
                 QStringLiteral("1 kilometers")});
    }

    void calculationFillsTheResults() {
        QFETCH(bool, comma);
        QFETCH(int, kind);
        QFETCH(int, unit);
        QFETCH(int, reported);
        QFETCH(QString, speed);
        QFETCH(QString, multiple);
        QFETCH(QString, distance);
        QFETCH(QStringList, labels);
        UseFormat(comma ? DeDe : EnUs);
        Open();
        // A science-fiction journey first, so that the wormhole line must be hidden for others.
        Pick("RadioGroup1", 2);
        TypeOver(Edit("Edit3"), QStringLiteral("2"));
        TypeOver(Edit("Edit4"), QStringLiteral("9"));
        TypeOver(Edit("Edit5"), QStringLiteral("9"));
        Calculate();
        QVERIFY(Control("lblWormholeLength")->isVisible());

        if (kind != 2)
            Pick("RadioGroup1", kind);
        Pick(kind == 0 ? "RadioGroup2" : "RadioGroup3", unit);
        TypeOver(Edit(kind == 0 ? "Edit1" : kind == 1 ? "Edit2" : "Edit4"), speed);
        if (kind == 2)
            TypeOver(Edit("Edit3"), multiple);
        TypeOver(Edit("Edit5"), distance);
        Calculate();
        if (reported != 0)
            Pick("rgKorM", reported);

        QVERIFY(ResultsShown());
        QCOMPARE(LabelText("lblResultTime"), labels[0]);
        QCOMPARE(LabelText("lblJourneyTime"), labels[1]);
        QCOMPARE(LabelText("lblJourneyGens"), labels[2]);
        QVERIFY(Control("lblJourneyGens")->isVisible());
        const bool fast = !labels[3].isEmpty();
        for (const char* name :
             {"lblResultPassengers", "lblPassengerTime", "lblPassengerGens", "pnlSpeed"})
            QVERIFY2(Control(name)->isVisible() == fast, name);
        if (fast) {
            QCOMPARE(LabelText("lblPassengerTime"), labels[3]);
            QCOMPARE(LabelText("lblPassengerGens"), labels[4]);
            QCOMPARE(LabelText("lblSpeed"), labels[5]);
        }
        const bool wormhole = !labels[6].isEmpty();
        QCOMPARE(Control("stLength")->isVisible(), wormhole);
        QCOMPARE(Control("lblWormholeLength")->isVisible(), wormhole);
        if (wormhole)
            QCOMPARE(LabelText("lblWormholeLength"), labels[6]);
    }

    void calculatingWithAZeroChangesNothingButTheWormholeLine() {
        Open();
        MessageAnswerer answerer;
        Calculate();
        QVERIFY(ResultsHidden());

        Pick("RadioGroup1", 2);
        TypeOver(Edit("Edit3"), QStringLiteral("10"));
        TypeOver(Edit("Edit4"), QStringLiteral("99"));
        TypeOver(Edit("Edit5"), QStringLiteral("1"));
        Calculate();
        const QString time = LabelText("lblJourneyTime");
        TypeOver(Edit("Edit3"), QStringLiteral("0"));
        QVERIFY(ResultsHidden());
        Calculate();
        QVERIFY(ResultsHidden());
        QVERIFY(!Control("lblWormholeLength")->isVisible());
        QCOMPARE(LabelText("lblJourneyTime"), time);
    }

    void reportedUnitRecalculatesWithTheFieldsAsTheyStand() {
        Open();
        CalculateHalfLightSpeed();
        TypeOver(Edit("Edit2"), QStringLiteral("10"));
        QCOMPARE(LabelText("lblSpeed"), QStringLiteral("539,626,424 kph"));
        Pick("rgKorM", 1);
        QCOMPARE(LabelText("lblSpeed"), QStringLiteral("67,061,663 mph"));
        QCOMPARE(
            LabelText("lblResultTime"),
            QStringLiteral("At 10% of the speed of light a journey of 4.24 light years will take"));
    }

    void journeysThatCannotBeShownAreExplained_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("message");
        const QString negative =
            QStringLiteral("A journey cannot be calculated from negative numbers.\rEnter a speed "
                           "and a distance greater than zero.");
        const QString tooLarge =
            QStringLiteral("The results of this journey are too large to be shown.\rEnter a "
                           "shorter distance or a higher speed.");
        QTest::newRow("negative_speed")
            << 0 << QStringList{QStringLiteral("-5"), {}, {}, {}, QStringLiteral("9")} << negative;
        QTest::newRow("negative_distance")
            << 0 << QStringList{QStringLiteral("5"), {}, {}, {}, QStringLiteral("-9")} << negative;
        QTest::newRow("negative_percentage")
            << 1 << QStringList{{}, QStringLiteral("-150"), {}, {}, QStringLiteral("9")}
            << negative;
        QTest::newRow("negative_multiple")
            << 2
            << QStringList{{}, {}, QStringLiteral("-2"), QStringLiteral("99"), QStringLiteral("9")}
            << negative;
        QTest::newRow("negative_fiction_percentage")
            << 2
            << QStringList{{}, {}, QStringLiteral("2"), QStringLiteral("-.5"), QStringLiteral("9")}
            << negative;
        QTest::newRow("time_beyond_any_count")
            << 0 << QStringList{QStringLiteral("1e-300"), {}, {}, {}, QStringLiteral("1e300")}
            << tooLarge;
        QTest::newRow("tiny_percentage")
            << 1 << QStringList{{}, QStringLiteral("1e-300"), {}, {}, QStringLiteral("1e10")}
            << tooLarge;
        QTest::newRow("distance_beyond_double_in_km")
            << 1 << QStringList{{}, QStringLiteral("50"), {}, {}, QStringLiteral("1e300")}
            << tooLarge;
        QTest::newRow("tiny_multiple") << 2
                                       << QStringList{{},
                                                      {},
                                                      QStringLiteral("1e-300"),
                                                      QStringLiteral("99"),
                                                      QStringLiteral("1")}
                                       << tooLarge;
    }

    void journeysThatCannotBeShownAreExplained() {
        QFETCH(int, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        Open();
        // A journey of the kind on display, then the row's numbers in its fields.
        Pick("RadioGroup1", kind);
        const QStringList valid{QStringLiteral("5"), QStringLiteral("50"), QStringLiteral("2"),
                                QStringLiteral("99"), QStringLiteral("9")};
        const auto fieldAt = [](qsizetype i) {
            return Edit(qPrintable(QStringLiteral("Edit%1").arg(i + 1)));
        };
        for (qsizetype i = 0; i < fields.size(); ++i)
            if (fieldAt(i)->isVisible())
                TypeOver(fieldAt(i), valid[i]);
        Calculate();
        QVERIFY(ResultsShown());
        // Pasted, as typing would pass through texts such as "-" and "1e".
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (!fields[i].isEmpty())
                PasteOver(fieldAt(i), fields[i]);
        }
        QVERIFY(ResultsShown());
        QStringList texts;
        for (qsizetype i = 0; i < fields.size(); ++i)
            texts << fieldAt(i)->text();

        MessageAnswerer answerer;
        answerer.Expect(MessageButton::Ok);
        Calculate();
        QCOMPARE(answerer.Shown().size(), 1);
        QCOMPARE(answerer.Shown()[0].Text, message);
        QCOMPARE(answerer.Shown()[0].Type, MessageType::Error);
        QVERIFY(ResultsHidden());
        for (qsizetype i = 0; i < fields.size(); ++i)
            QCOMPARE(fieldAt(i)->text(), texts[i]);
        QCOMPARE(Control<platform::RadioGroup>("RadioGroup1")->ItemIndex(), kind);
    }

    // Return and Enter calculate from each field and on the button, as a click on the button
    // does, and refuse what the click refuses with the same message.
    void returnCalculatesAsTheButtonDoes_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("kind");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("distance");
        const auto row = [](const char* name, const char* control, int kind, Qt::Key key,
                            const char* distance) {
            QTest::newRow(name) << QString::fromLatin1(control) << kind << key
                                << QString::fromLatin1(distance);
        };
        row("speed", "Edit1", 0, Qt::Key_Return, "9");
        row("percentage", "Edit2", 1, Qt::Key_Return, "9");
        row("multiple", "Edit3", 2, Qt::Key_Return, "9");
        row("fiction_percentage", "Edit4", 2, Qt::Key_Return, "9");
        row("distance", "Edit5", 0, Qt::Key_Return, "9");
        row("distance_enter", "Edit5", 1, Qt::Key_Enter, "9");
        row("button", "btnCalculate", 0, Qt::Key_Return, "9");
        row("button_enter", "btnCalculate", 2, Qt::Key_Enter, "9");
        row("negative_distance", "Edit5", 0, Qt::Key_Return, "-9");
        row("negative_distance_percentage", "Edit2", 1, Qt::Key_Enter, "-9");
        row("negative_distance_button", "btnCalculate", 1, Qt::Key_Return, "-9");
    }

    void returnCalculatesAsTheButtonDoes() {
        QFETCH(QString, control);
        QFETCH(int, kind);
        QFETCH(Qt::Key, key);
        QFETCH(QString, distance);
        Open();
        Pick("RadioGroup1", kind);
        const QStringList speeds{QStringLiteral("5"), QStringLiteral("50"), QStringLiteral("2"),
                                 QStringLiteral("99")};
        for (int i = 0; i < 4; ++i)
            if (QLineEdit* edit = Edit(qPrintable(QStringLiteral("Edit%1").arg(i + 1)));
                edit->isVisible())
                TypeOver(edit, speeds[i]);
        // Pasted, as typing would pass through a lone "-".
        PasteOver(Edit("Edit5"), distance);
        QVERIFY(ResultsHidden());
        const auto results = [] {
            QStringList texts;
            for (const char* label : {"lblResultTime", "lblJourneyTime", "lblJourneyGens",
                                      "lblPassengerTime", "lblPassengerGens", "lblSpeed"})
                texts << (Control(label)->isVisible() ? LabelText(label) : QString());
            return texts;
        };
        const bool refused = distance.startsWith(QLatin1Char('-'));

        QWidget* focus = Control(qPrintable(control));
        if (auto* edit = qobject_cast<QLineEdit*>(focus))
            QTest::mouseClick(edit, Qt::LeftButton);
        else
            focus->setFocus(Qt::TabFocusReason);
        MessageAnswerer byKey;
        if (refused)
            byKey.Expect(MessageButton::Ok);
        KeyClick(focus, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(ResultsShown(), !refused);
        const QStringList keyed = results();

        MessageAnswerer byClick;
        if (refused)
            byClick.Expect(MessageButton::Ok);
        Calculate();
        QCOMPARE(results(), keyed);
        QCOMPARE(byKey.Shown().size(), byClick.Shown().size());
        if (refused)
            QCOMPARE(byKey.Shown()[0].Text, byClick.Shown()[0].Text);
    }

    void textsAreBoldInTheirSizeAndColour_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QColor>("colour");
        const QColor maroon(128, 0, 0), olive(128, 128, 0), plain;
        QTest::newRow("title") << QStringLiteral("StaticText1") << 19 << plain;
        QTest::newRow("percent_sign") << QStringLiteral("StaticText6") << 19 << plain;
        QTest::newRow("fiction_percent_sign") << QStringLiteral("StaticText8") << 19 << plain;
        QTest::newRow("heading") << QStringLiteral("StaticText3") << 16 << plain;
        QTest::newRow("field") << QStringLiteral("Edit5") << 16 << plain;
        QTest::newRow("button") << QStringLiteral("btnCalculate") << 16 << plain;
        QTest::newRow("radio_item") << QStringLiteral("RadioGroup1_item0") << 16 << plain;
        QTest::newRow("journey_time") << QStringLiteral("lblJourneyTime") << 16 << maroon;
        QTest::newRow("journey_generations") << QStringLiteral("lblJourneyGens") << 16 << maroon;
        QTest::newRow("speed") << QStringLiteral("lblSpeed") << 16 << maroon;
        QTest::newRow("wormhole") << QStringLiteral("lblWormholeLength") << 16 << maroon;
        QTest::newRow("passenger_caption") << QStringLiteral("lblResultPassengers") << 16 << olive;
        QTest::newRow("passenger_time") << QStringLiteral("lblPassengerTime") << 16 << olive;
        QTest::newRow("passenger_generations") << QStringLiteral("lblPassengerGens") << 16 << olive;
    }

    void textsAreBoldInTheirSizeAndColour() {
        QFETCH(QString, control);
        QFETCH(int, pixels);
        QFETCH(QColor, colour);
        Open();
        QWidget* widget = Control(qPrintable(control));
        widget->ensurePolished();
        const QFontInfo font(widget->font());
        QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        QVERIFY(font.bold());
        QCOMPARE(font.pixelSize(), pixels);
        const QColor text = widget->palette().color(QPalette::WindowText);
        if (colour.isValid())
            QCOMPARE(text, colour);
        else
            QCOMPARE(text, Form4->palette().color(QPalette::WindowText));
    }

    // The panels' bevels as drawn, from each edge inwards (see BevelProfile): the input, distance
    // and generation panels raised and with a lowered inner bevel, each two pixels wide; the
    // speed panel without a bevel.
    void panelsDrawTheirBevels_data() {
        QTest::addColumn<QString>("profile");
        const QString framed = QStringLiteral("LL-DD-|LL-DD-|DD-LL-|DD-LL-");
        for (const char* panel :
             {"pnlCurrentTechnology", "pnlTheoretical", "pnlSF", "pnlDistanceCT", "pnlGens"})
            QTest::newRow(panel) << framed;
        QTest::newRow("pnlSpeed") << QStringLiteral("------|------|------|------");
    }

    void panelsDrawTheirBevels() {
        QTEST(test::BevelProfile(*Control(QTest::currentDataTag())), "profile");
    }

    void tabVisitsTheShownControlsInOrder() {
        Open();
        // A radio group counts as visited when one of its items has the focus.
        const auto tabs = [](int count) {
            QStringList visited;
            for (int i = 0; i < count; ++i) {
                QWidget* focus = QApplication::focusWidget();
                visited << (qobject_cast<QRadioButton*>(focus) ? focus->parentWidget() : focus)
                               ->objectName();
                KeyClick(focus, Qt::Key_Tab);
            }
            return visited;
        };
        const auto names = [](const char* list) {
            return QString::fromLatin1(list).split(QLatin1Char(' '));
        };
        QTest::mouseClick(Edit("Edit1"), Qt::LeftButton);
        QCOMPARE(tabs(6), names("Edit1 Edit5 btnCalculate RadioGroup1 RadioGroup2 Edit1"));
        Pick("RadioGroup1", 2);
        QTest::mouseClick(Edit("Edit5"), Qt::LeftButton);
        QCOMPARE(tabs(7), names("Edit5 btnCalculate RadioGroup1 Edit3 Edit4 RadioGroup3 Edit5"));
        CalculateHalfLightSpeed();
        QTest::mouseClick(Edit("Edit2"), Qt::LeftButton);
        QCOMPARE(tabs(6), names("Edit2 RadioGroup3 rgKorM Edit5 btnCalculate RadioGroup1"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Application application;
    DiyWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "diy_window_test.moc"
