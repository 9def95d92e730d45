// The do-it-yourself window driven as a user drives it: typing key by key, clicking, answering
// message boxes, and reading the labels.
#include "ui/diy/diy_window.h"

#include "answerers.h"
#include "format/number_format.h"
#include "platform/application.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace farstride;
using platform::App;
using platform::MessageButton;
using platform::MessageType;
using test::MessageAnswerer;

namespace {

// Stands in for the main window, whose bounds the window takes when shown.
class MainStandIn : public platform::Form {};
MainStandIn* Main = nullptr;

const UserNumberFormat PointFormat = UserNumberFormat::FromSymbols(".", ",");
const UserNumberFormat CommaFormat = UserNumberFormat::FromSymbols(",", ".");

void UseFormat(const UserNumberFormat& format) {
    SetCurrentNumberFormat(format);
    DetectDecimalSeparator();
}

template <typename Widget = QWidget>
Widget* Control(const char* name) {
    auto* control = Form4->findChild<Widget*>(QLatin1StringView(name));
    if (!control)
        qFatal("No control %s", name);
    return control;
}

QLineEdit* Edit(const char* name) {
    return Control<QLineEdit>(name);
}

QString LabelText(const char* name) {
    return Control<QLabel>(name)->text();
}

void Open() {
    Form4->show();
    Form4->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form4));
}

// Clicks an item of a radio group as the user would.
void Pick(const char* group, int item) {
    QTest::mouseClick(Control<QRadioButton>(qPrintable(
                          QStringLiteral("%1_item%2").arg(QLatin1StringView(group)).arg(item))),
                      Qt::LeftButton);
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

// Clicks into the field, selects its text and types over it key by key.
void TypeOver(QLineEdit* edit, const QString& keys) {
    Reveal(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, keys);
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
        UseFormat(PointFormat);
        App().CreateForm(Main);
        App().CreateForm(Form4);
        Main->setGeometry(100, 80, 900, 700);
        Main->show();
    }

    void cleanup() {
        App().Reset();
        platform::SetMessagePresenter({});
        UseFormat(PointFormat);
    }

    void firstOpeningShowsCurrentTechnologyWithoutResults() {
        Open();
        QCOMPARE(Form4->windowTitle(), QStringLiteral("Do It Yourself"));
        QCOMPARE(Form4->size(), Main->size());
        QCOMPARE(Form4->pos(), Main->pos());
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

    void reopeningCoversTheMovedMainWindow() {
        Open();
        Form4->close();
        Main->setGeometry(300, 200, 820, 640);
        Open();
        QCOMPARE(Form4->size(), QSize(820, 640));
        QCOMPARE(Form4->pos(), Main->pos());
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
            QTest::keyClick(Edit("Edit5"), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Edit("Edit5"), Qt::Key_Backspace);
        }) << false;
        QTest::newRow("field_becomes_zero")
            << std::function<void()>([] { TypeOver(Edit("Edit2"), QStringLiteral("0")); }) << false;
        QTest::newRow("distance_becomes_zero")
            << std::function<void()>([] { TypeOver(Edit("Edit5"), QStringLiteral("0.0")); })
            << false;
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
        QTest::newRow("grouping_character")
            << false << e5 << "1,0" << false << number("journey distance") << "1,"
            << "10";
        QTest::newRow("point_in_comma_format")
            << true << e5 << "1.5" << false << number("journey distance") << "1."
            << "15";
        QTest::newRow("infinity_word")
            << false << e5 << "inf" << true << number("journey distance") << "inf"
            << "0";
        QTest::newRow("beyond_double")
            << false << e3 << "1e400" << true << number("multiple") << "1e400"
            << "0";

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
        UseFormat(comma ? CommaFormat : PointFormat);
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
        if (paste) {
            QApplication::clipboard()->setText(keys);
            Reveal(edit);
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            TypeOver(edit, keys);
        }
        QCOMPARE(shown, messages);
        QCOMPARE(fieldWhileShown, refused);
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->cursorPosition(), text.size());
    }

    void emptiedFieldBecomesZeroAndTheLastGoodText() {
        Open();
        QLineEdit* edit = Edit("Edit3");
        TypeOver(edit, QStringLiteral("123"));
        QTest::mouseClick(Edit("Edit5"), Qt::LeftButton);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QStringLiteral("0"));
        MessageAnswerer answerer;
        answerer.Expect(MessageButton::Ok);
        QTest::keyClick(edit, Qt::Key_X);
        QCOMPARE(edit->text(), QStringLiteral("0"));
    }

    void refusalRestoresTheFieldEnteredLast() {
        Open();
        TypeOver(Edit("Edit5"), QStringLiteral("42"));
        TypeOver(Edit("Edit1"), QStringLiteral("7"));
        QTest::mouseClick(Edit("Edit5"), Qt::LeftButton);
        MessageAnswerer answerer;
        answerer.Expect(MessageButton::Ok);
        QTest::keyClick(Edit("Edit5"), Qt::Key_End);
        QTest::keyClick(Edit("Edit5"), Qt::Key_Q);
        QCOMPARE(Edit("Edit5")->text(), QStringLiteral("42"));
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("7"));
    }

    void cursorStandsAtTheEndOfAPutBackText() {
        Open();
        QLineEdit* edit = Edit("Edit1");
        TypeOver(edit, QStringLiteral("123"));
        QTest::keyClick(edit, Qt::Key_Home);
        MessageAnswerer answerer;
        answerer.Expect(MessageButton::Ok);
        QTest::keyClick(edit, Qt::Key_Z);
        QCOMPARE(edit->text(), QStringLiteral("123"));
        QCOMPARE(edit->cursorPosition(), 3);
        QTest::keyClick(edit, Qt::Key_4);
        QCOMPARE(edit->text(), QStringLiteral("1234"));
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
        QTest::keyClick(edit, Qt::Key_Y);
        QCOMPARE(boxes, 1);
        QCOMPARE(edit->text(), QStringLiteral("8"));
        QCOMPARE(QApplication::focusWidget(), edit);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Application application;
    DiyWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "diy_window_test.moc"
