// SPDX-License-Identifier: GPL-3.0-or-later
// Every regional format this system knows, each with the process locale set to it: the start-up
// decision and reading back what is written.
#include "core/extended.h"
#include "format/number_format.h"
#include "format/number_text.h"
#include "format/parse_number.h"
#include "ui/regional_format.h"

#include <QLocale>
#include <QProcess>
#include <QTest>

#include <clocale>

using namespace farstride;

namespace {

QStringList InstalledLocales() {
    QProcess list;
    list.start(QStringLiteral("locale"), {QStringLiteral("-a")});
    list.waitForFinished();
    return QString::fromLocal8Bit(list.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

FARSTRIDE_EXTENDED_CONSTEXPR Extended Samples[] = {
    0.0_x,        0.04_x,         0.05_x, 1.005_x,           2.345_x,     999.5_x,
    1234.56789_x, -0.3_x,         -2.5_x, 9460730472580.8_x, 0.0000049_x, 1068460320312000.0_x,
    1.5e18_x,     123456.000001_x};

constexpr NumberPattern Patterns[] = {
    NumberPattern::Whole, NumberPattern::UpToOneDecimal, NumberPattern::UpToTwoDecimals,
    NumberPattern::UpToFourDecimals, NumberPattern::UpToFiveDecimals};

} // namespace

class LocaleSweepTest : public QObject {
    Q_OBJECT

private slots:
    void everyLocale() {
        const QStringList locales = InstalledLocales();
        QVERIFY2(locales.size() > 100, "install locales-all to sweep every regional format");
        UserNumberFormat english;
        english.ThousandsChar.reset();

        QStringList refused;
        for (const QString& name : locales) {
            // As the program runs: QApplication has set the process locale from the environment.
            QVERIFY2(std::setlocale(LC_ALL, qPrintable(name)), qPrintable(name));
            UserNumberFormat format = ui::NumberFormatOf(QLocale(name));
            ScopedNumberFormat scoped(format);
            const bool usable = format.DecimalChar == U'.' || format.DecimalChar == U',';
            QVERIFY2(ReadsDecimalSeparator() == usable, qPrintable(name));
            if (!usable) {
                refused << name;
                continue;
            }
            const char nineNine[] = {'9', static_cast<char>(format.DecimalChar), '9', '\0'};
            QVERIFY(ParseNumber(nineNine) == 9.9_x);

            format.ThousandsChar.reset();
            for (const NumberPattern pattern : Patterns) {
                for (const Extended value : Samples) {
                    const std::string text = FormatNumber(pattern, value, format);
                    const auto read = ParseNumber(text, format);
                    const auto expected =
                        ParseNumber(FormatNumber(pattern, value, english), english);
                    QVERIFY2(read && read == expected, qPrintable(name + QStringLiteral(": ") +
                                                                  QString::fromStdString(text)));
                }
            }
        }
        std::setlocale(LC_ALL, "C");
        qInfo("%lld locales read; refused at start: %s", static_cast<long long>(locales.size()),
              qPrintable(refused.join(QLatin1Char(' '))));
    }
};

QTEST_GUILESS_MAIN(LocaleSweepTest)

#include "locale_sweep_test.moc"
