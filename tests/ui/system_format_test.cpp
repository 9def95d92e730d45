// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under the regional format the process was started with, read as the program reads
// it: the figures written and the numbers the do-it-yourself fields accept follow one format, also
// when LC_NUMERIC names another country than LANG.
#include "answerers.h"
#include "controls.h"
#include "start.h"

#include "format/number_text.h"
#include "platform/application.h"
#include "platform/form.h"
#include "ui/auxiliary/splash_window.h"
#include "ui/diy/diy_window.h"
#include "ui/main/main_window.h"
#include "ui/regional_format.h"
#include "ui/window_set.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <clocale>

using namespace farstride;
using namespace Qt::StringLiterals;
using platform::MessageButton;
using test::Control;
using test::TypeOver;

namespace {

// What the windows show under each numeric locale the tests run with.
struct FormatRow {
    const char* NumericLocale;
    QChar Decimal;
    // A decimal character that the format refuses in a typed number.
    QChar Refused;
    QString LightYear;
    QString SpeedOfLightPerHour;
    QString JourneySentence;
};

const FormatRow Rows[] = {
    {"de_DE.UTF-8", u',', u'.', u"9.460.730.472.581"_s, u"1.079.252.849 kph"_s,
     u"At 50% of the speed of light a journey of 1.234,5 light years will take"_s},
    {"fr_FR.UTF-8", u',', u'.', u"9\u202F460\u202F730\u202F472\u202F581"_s,
     u"1\u202F079\u202F252\u202F849 kph"_s,
     u"At 50% of the speed of light a journey of 1\u202F234,5 light years will take"_s},
    {"de_CH.UTF-8", u'.', u',', u"9\u2019460\u2019730\u2019472\u2019581"_s,
     u"1\u2019079\u2019252\u2019849 kph"_s,
     u"At 50% of the speed of light a journey of 1\u2019234.5 light years will take"_s},
    {"en_US.UTF-8", u'.', u',', u"9,460,730,472,581"_s, u"1,079,252,849 kph"_s,
     u"At 50% of the speed of light a journey of 1,234.5 light years will take"_s},
};

// The row for the numeric locale that QApplication set for the process from the environment.
const FormatRow* RowOfProcessLocale() {
    const QByteArray numeric = std::setlocale(LC_NUMERIC, nullptr);
    for (const FormatRow& row : Rows)
        if (numeric == row.NumericLocale)
            return &row;
    return nullptr;
}

} // namespace

class SystemFormatTest : public QObject {
    Q_OBJECT

    const FormatRow* m_row = nullptr;

    // The window set as the program creates it, the splash clicked away.
    void Start() {
        QCOMPARE(test::StartPastTheSplash().size(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(ui::Form1));
    }

private slots:
    void initTestCase() {
        m_row = RowOfProcessLocale();
        QVERIFY2(m_row, std::setlocale(LC_NUMERIC, nullptr));
    }

    void cleanup() { platform::App().Reset(); }

    void mainWindowWritesFiguresInTheFormat() {
        Start();
        QCOMPARE(Control<QLabel>(ui::Form1, "lblDistance")->text(), m_row->LightYear);
        QCOMPARE(Control<QLabel>(ui::Form1, "lblSpeedOfLightH")->text(),
                 m_row->SpeedOfLightPerHour);
    }

    // A change of the regional settings, which every widget hears of, makes the engine read the
    // system's format again, whatever was in force.
    void formatIsReadAgainAtALocaleChange() {
        SetCurrentNumberFormat(UserNumberFormat::FromSymbols("\u066B", "\u066C"));
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(qApp, &change);
        QCOMPARE(QString::fromStdString(FormatNumber(NumberPattern::Whole, 9460730472581.0_x)),
                 m_row->LightYear);
    }

    // The percentage field takes the format's decimal character and refuses the other; the journey
    // is written back in the same format.
    void diyFieldsReadTheFormatTheWindowsWrite() {
        Start();
        test::ModalAnswerer diy([&](platform::Form* form) {
            // A theoretically possible journey, its distance in light years.
            QTest::mouseClick(Control<QRadioButton>(form, "RadioGroup1_item1"), Qt::LeftButton);
            QTest::mouseClick(Control<QRadioButton>(form, "RadioGroup3_item2"), Qt::LeftButton);
            auto* percentage = Control<QLineEdit>(form, "Edit2");
            test::MessageAnswerer messages;
            messages.Expect(MessageButton::Ok);
            TypeOver(percentage, QStringLiteral("50") + m_row->Refused);
            QCOMPARE(messages.Shown().size(), 1);
            QCOMPARE(percentage->text(), QStringLiteral("50"));

            TypeOver(Control<QLineEdit>(form, "Edit5"),
                     QStringLiteral("1234") + m_row->Decimal + QLatin1Char('5'));
            QTest::mouseClick(Control<QPushButton>(form, "btnCalculate"), Qt::LeftButton);
            QCOMPARE(Control<QLabel>(form, "lblResultTime")->text(), m_row->JourneySentence);
        });
        QTest::mouseClick(Control<QPushButton>(ui::Form1, "btnDIY"), Qt::LeftButton);
        QCOMPARE(diy.Shown().size(), 1);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Application application;
    ui::FollowRegionalNumberFormat(application);
    SystemFormatTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "system_format_test.moc"
