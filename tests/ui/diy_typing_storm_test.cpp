// SPDX-License-Identifier: GPL-3.0-or-later
// A typing storm on the do-it-yourself window: thousands of random key sequences, pastes, choices
// and calculations, after each of which every field must still hold a number and the results
// area must still fit the kind of speed in force.
//
// Each run is a fixed number of sequences from a fixed seed, so that it covers the same ground on
// every machine, however fast. FARSTRIDE_STORM_SEED replays another run, FARSTRIDE_STORM_SEQUENCES
// makes it longer or shorter.
#include "ui/diy/diy_window.h"

#include "controls.h"
#include "core/extended.h"
#include "format/number_format.h"
#include "format/parse_number.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/radio_group.h"
#include "present/diy_messages.h"
#include "present/number_hints.h"
#include "ui/window_set.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QTest>

#include <cstdint>
#include <functional>
#include <random>
#include <utility>

using namespace farstride;
using farstride::ui::Form4;
using platform::MessageButton;
using platform::MessageButtons;
using platform::MessageRequest;
using platform::MessageType;

namespace {

constexpr quint64 DefaultSeed = 20240607;
// Per number format: about 2 s each on the 2-core build machine, 7 s under the sanitizers.
constexpr int DefaultSequences = 4000;
FARSTRIDE_EXTENDED_CONSTEXPR Extended PercentLimit = 99.99999_x;

quint64 EnvironmentNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// A control of the do-it-yourself window.
template <typename Widget = QWidget>
Widget* Control(const QString& name) {
    return test::Control<Widget>(Form4, name);
}

QLineEdit* Field(int number) {
    return Control<QLineEdit>(QStringLiteral("Edit%1").arg(number));
}

QRadioButton* Item(const char* group, int item) {
    return test::RadioItem(Form4, group, item);
}

int Kind() {
    return Control<platform::RadioGroup>(QStringLiteral("RadioGroup1"))->ItemIndex();
}

bool Shown(const char* name) {
    return Control(QLatin1StringView(name))->isVisible();
}

bool Open() {
    return test::ShowActive(Form4);
}

// Accepts every message box and records it, together with what it was shown for.
class RecordingAnswerer {
public:
    RecordingAnswerer() {
        platform::SetMessagePresenter([this](const MessageRequest& request) {
            m_shown << request;
            return request.Buttons == MessageButtons::YesNo ? MessageButton::Yes
                                                            : MessageButton::Ok;
        });
    }
    ~RecordingAnswerer() { platform::SetMessagePresenter({}); }
    RecordingAnswerer(const RecordingAnswerer&) = delete;
    RecordingAnswerer& operator=(const RecordingAnswerer&) = delete;

    // The boxes shown since the last call.
    QList<MessageRequest> TakeShown() { return std::exchange(m_shown, {}); }

private:
    QList<MessageRequest> m_shown;
};

// One run of the storm under one number format.
class Storm {
public:
    Storm(quint64 seed, const UserNumberFormat& format)
        : m_random(seed)
        , m_format(format)
        , m_separator(QChar(char16_t(format.DecimalChar))) {
        using namespace present::diy;
        const auto qs = [](std::string_view text) {
            return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        };
        const auto number = [&](std::string_view noun) {
            return QStringList{qs(NumberMessage(noun)),
                               qs(NumberMessage(noun) + "\r" + present::DecimalSymbolHint(format)),
                               qs(TooLargeNumberMessage(noun))};
        };
        const QStringList speed = number(RequiredSpeedNoun);
        m_fieldMessages = {
            {Field(1), speed},
            {Field(2), speed + QStringList{qs(BoundMessage(QString(m_separator).toStdString())),
                                           qs(SpeedDecimalsMessage)}},
            {Field(3), number(MultipleNoun)},
            {Field(4), number(PercentageNoun) +
                           QStringList{qs(BoundMessage(".")), qs(PercentageDecimalsMessage)}},
            {Field(5), number(JourneyDistanceNoun)},
        };
        m_calculationMessages = {qs(NegativeJourneyMessage), qs(TooLargeJourneyMessage)};
    }

    // Runs one sequence and gives what went wrong, or nothing.
    QString Sequence() {
        m_log.clear();
        if (Chance(25))
            Act(QStringLiteral("kind"), Item("RadioGroup1", Pick(3)));
        if (Chance(15)) {
            const bool current = Kind() == 0;
            Act(QStringLiteral("unit"),
                current ? Item("RadioGroup2", Pick(2)) : Item("RadioGroup3", Pick(3)));
        }

        QList<QLineEdit*> shown;
        for (int number = 1; number <= 5; ++number)
            if (Field(number)->isVisible())
                shown << Field(number);
        QLineEdit* edit = shown[Pick(static_cast<int>(shown.size()))];
        Do(edit, QStringLiteral("click into %1").arg(edit->objectName()), [&] {
            QTest::mouseClick(edit, Qt::LeftButton, {},
                              QPoint(Pick(edit->width()), edit->height() / 2));
        });
        for (int keys = 1 + Pick(12); keys > 0; --keys)
            Key();

        if (Chance(30))
            Act(QStringLiteral("Calculate"), Control(QStringLiteral("btnCalculate")));
        if (Chance(10) && Shown("pnlSpeed"))
            Act(QStringLiteral("reported unit"), Item("rgKorM", Pick(2)));
        if (Chance(2)) {
            Form4->close();
            m_log << QStringLiteral("close and open again");
            if (!Open())
                m_errors << QStringLiteral("The window did not become active again");
        }
        if (Shown("lblJourneyTime"))
            ++m_resultsShown;
        Check();
        return m_errors.join(QLatin1Char('\n'));
    }

    QString Log() const { return m_log.join(QStringLiteral("\n  ")); }

    static QString Fields() {
        QStringList texts;
        for (int number = 1; number <= 5; ++number)
            texts << QStringLiteral("Edit%1 \"%2\"").arg(number).arg(Field(number)->text());
        return texts.join(QStringLiteral(", "));
    }

    int Boxes() const { return m_boxes; }
    int Refusals() const { return m_refusals; }
    int ResultsShown() const { return m_resultsShown; }

private:
    bool Chance(int percent) { return Pick(100) < percent; }

    // The engine's sequence is fixed by the standard, where its distributions are not: the
    // remainder keeps a seed's storm the same with every standard library.
    int Pick(int count) { return static_cast<int>(m_random() % static_cast<std::uint64_t>(count)); }

    template <typename T>
    T PickOf(std::initializer_list<T> choices) {
        return choices.begin()[Pick(static_cast<int>(choices.size()))];
    }

    // Clicks a control, after which only the calculation's messages may be shown.
    void Act(const QString& what, QWidget* control) {
        if (!control->isVisible())
            return;
        Do(control, what + QLatin1Char(' ') + control->objectName(),
           [&] { QTest::mouseClick(control, Qt::LeftButton); });
    }

    // One random key, or a paste, into whatever has the focus, as the keyboard does.
    void Key() {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != Form4)
            return;
        QString what;
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, const char* name) {
            what = QLatin1StringView(name);
            return [=] {
                QTest::keyClick(focus, key, modifiers);
            };
        };
        std::function<void()> key;
        bool calculates = false;
        switch (Pick(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: {
            const char typed =
                PickOf({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '9', '.',
                        ',', '.', ',', '-', '+', 'e', 'E', ' ', 'x', 'i', 'n', 'f', 'a'});
            what = QStringLiteral("'%1'").arg(QLatin1Char(typed));
            key = [=] {
                QTest::keyClicks(focus, QString(QLatin1Char(typed)));
            };
            break;
        }
        case 6:
        case 7:
            key = press(Qt::Key_Backspace, {}, "Backspace");
            break;
        case 8:
            key = press(Qt::Key_Delete, {}, "Delete");
            break;
        case 9:
            key = Chance(50) ? press(Qt::Key_Left, {}, "Left") : press(Qt::Key_Right, {}, "Right");
            break;
        case 10:
            key = Chance(50) ? press(Qt::Key_Home, {}, "Home") : press(Qt::Key_End, {}, "End");
            break;
        case 11:
            key = Chance(50) ? press(Qt::Key_Left, Qt::ShiftModifier, "Shift+Left")
                             : press(Qt::Key_Home, Qt::ShiftModifier, "Shift+Home");
            break;
        case 12:
            key = press(Qt::Key_A, Qt::ControlModifier, "Ctrl+A");
            break;
        case 13:
        case 14:
        case 15: {
            // Mostly a text of our own; otherwise what the last cut left.
            if (Chance(80))
                QApplication::clipboard()->setText(PasteText());
            what = QStringLiteral("paste \"%1\"").arg(QApplication::clipboard()->text());
            key = [=] {
                QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
            };
            break;
        }
        case 16:
            key = press(Qt::Key_X, Qt::ControlModifier, "Ctrl+X");
            break;
        case 17:
            key = Chance(50) ? press(Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z")
                             : press(Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y");
            break;
        case 18:
            // In a field as on the button, Return calculates.
            key = press(Qt::Key_Return, {}, "Return");
            calculates = true;
            break;
        default:
            // Rarely: on to the next control, where the keys that follow land.
            key = Chance(50) ? press(Qt::Key_Tab, {}, "Tab")
                             : press(Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab");
            break;
        }
        Do(focus, what, key, calculates);
    }

    // Numbers of every shape, at and beyond the limits, and texts that are no numbers.
    QString PasteText() {
        const auto digits = [&](int count) {
            QString text;
            for (int i = 0; i < count; ++i)
                text += QLatin1Char(static_cast<char>('0' + Pick(10)));
            return text;
        };
        switch (Pick(6)) {
        case 0:
        case 1:
        case 2: {
            QString text = PickOf({QString(), QStringLiteral("-"), QStringLiteral("+")});
            text += digits(Pick(8));
            if (Chance(60))
                text += PickOf({m_separator, QChar(u'.'), QChar(u',')}) + digits(Pick(9));
            if (Chance(30))
                text += PickOf({QChar(u'e'), QChar(u'E')}) +
                        PickOf({QString(), QStringLiteral("-"), QStringLiteral("+")}) +
                        QString::number(PickOf({0, 1, 2, 5, 10, 100, 300, 307, 308, 309, 400, 4931,
                                                4932, 5000, 99999}));
            if (Chance(10))
                text = QLatin1Char(' ') + text + QLatin1Char(' ');
            return text;
        }
        case 3:
            return PickOf({QStringLiteral("99%199999").arg(m_separator),
                           QStringLiteral("99%1999991").arg(m_separator),
                           QStringLiteral("99%1999990").arg(m_separator),
                           QStringLiteral("%112345").arg(m_separator),
                           QStringLiteral("-%15").arg(m_separator), QStringLiteral("1e-300"),
                           QStringLiteral("1e300"), QStringLiteral("-1e308"),
                           QStringLiteral("1.7976931348623157e308"), QStringLiteral("4e-320"),
                           QStringLiteral("-0"), QStringLiteral("0e0"), QStringLiteral("-100"),
                           QStringLiteral("9223372036854775807"), QString()});
        case 4:
            return digits(1 + Pick(400));
        default: {
            // Words, other scripts' digits and separators, spaces and control characters.
            QString text;
            for (int length = 1 + Pick(6); length > 0; --length)
                text += PickOf(
                    {QStringLiteral("inf"), QStringLiteral("nan"), QStringLiteral("Infinity"),
                     QStringLiteral("0x1p3"), QStringLiteral("\u066B"), QStringLiteral("\u00A0"),
                     QStringLiteral("\u2212"), QStringLiteral("\uFF11"), QStringLiteral("\u202F"),
                     QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("1"),
                     QStringLiteral("e"), QString(m_separator), QStringLiteral("'")});
            return text;
        }
        }
    }

    // Runs an action and checks the boxes it brought up: each one of the program's own, one that
    // the control acted on may show, or the calculation's where the action calculates.
    void Do(QWidget* target, const QString& what, const std::function<void()>& action,
            bool calculates = false) {
        const QStringList allowed =
            AllowedMessages(target) + (calculates ? m_calculationMessages : QStringList());
        action();
        test::Settle();
        QString entry = what;
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            entry += QStringLiteral("  -> %1 \"%2\"").arg(edit->objectName(), edit->text());
        for (const MessageRequest& box : m_answerer.TakeShown()) {
            ++m_boxes;
            if (m_fieldMessages.contains(qobject_cast<QLineEdit*>(target)))
                ++m_refusals;
            entry += QStringLiteral("  [box: %1]").arg(box.Text);
            if (!allowed.contains(box.Text) || box.Type != MessageType::Error ||
                box.Buttons != MessageButtons::Ok)
                m_errors << QStringLiteral("Unexpected message box for %1: %2")
                                .arg(target->objectName(), box.Text);
        }
        m_log << entry;
    }

    QStringList AllowedMessages(QWidget* target) const {
        if (auto* edit = qobject_cast<QLineEdit*>(target))
            return m_fieldMessages.value(edit);
        const QString name = target->objectName();
        if (name == QStringLiteral("btnCalculate") || name.startsWith(QStringLiteral("rgKorM_")))
            return m_calculationMessages;
        return {};
    }

    void Check() {
        for (int number = 1; number <= 5; ++number) {
            const QString text = Field(number)->text();
            const std::optional<Extended> value = ParseNumber(text.toStdString(), m_format);
            if (!value) {
                m_errors << QStringLiteral("Edit%1 holds \"%2\", which is no number")
                                .arg(number)
                                .arg(text);
                continue;
            }
            // The percentage fields keep to their bound and five decimals.
            if (number == 2 || number == 4) {
                const qsizetype separator = text.indexOf(m_separator);
                if (*value > PercentLimit || (separator >= 0 && text.size() - separator - 1 > 5))
                    m_errors << QStringLiteral("Edit%1 holds the percentage \"%2\"")
                                    .arg(number)
                                    .arg(text);
            }
        }
        CheckResultsArea();
    }

    // Results on display were computed for the kind in force, from inputs that are not zero.
    void CheckResultsArea() {
        const bool shown = Shown("lblJourneyTime");
        const int kind = Kind();
        const bool fast = kind != 0;
        const QList<std::pair<const char*, bool>> expected{
            {"lblResultTime", shown},
            {"pnlGens", shown},
            {"lblResultPassengers", shown && fast},
            {"lblPassengerTime", shown && fast},
            {"pnlSpeed", shown && fast},
            {"lblWormholeLength", shown && kind == 2},
        };
        for (const auto& [name, visible] : expected)
            if (Shown(name) != visible)
                m_errors << QStringLiteral("%1 is %2 for kind %3 with the journey time %4")
                                .arg(QLatin1StringView(name),
                                     visible ? QStringLiteral("hidden") : QStringLiteral("shown"))
                                .arg(kind)
                                .arg(shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
        if (!shown)
            return;
        const QList<int> inputs = kind == 0   ? QList<int>{1, 5}
                                  : kind == 1 ? QList<int>{2, 5}
                                              : QList<int>{3, 4, 5};
        for (int number : inputs)
            if (ParseNumber(Field(number)->text().toStdString(), m_format) == 0)
                m_errors << QStringLiteral("Results shown with zero in Edit%1").arg(number);
    }

    std::mt19937_64 m_random;
    UserNumberFormat m_format;
    QChar m_separator;
    RecordingAnswerer m_answerer;
    QMap<QLineEdit*, QStringList> m_fieldMessages;
    QStringList m_calculationMessages;
    QStringList m_log;
    QStringList m_errors;
    int m_boxes = 0;
    int m_refusals = 0;
    int m_resultsShown = 0;
};

} // namespace

class DiyTypingStormTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        platform::App().Reset();
        platform::SetMessagePresenter({});
    }

    void everyFieldHoldsANumberAfterEachSequence_data() {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("grouping");
        QTest::newRow("point_format") << QStringLiteral(".") << QStringLiteral(",");
        QTest::newRow("comma_format") << QStringLiteral(",") << QStringLiteral(".");
    }

    void everyFieldHoldsANumberAfterEachSequence() {
        QFETCH(QString, decimal);
        QFETCH(QString, grouping);
        const UserNumberFormat format =
            UserNumberFormat::FromSymbols(decimal.toStdString(), grouping.toStdString());
        ScopedNumberFormat scoped(format);
        QVERIFY(ReadsDecimalSeparator());
        ui::CreateWindowSet();
        QVERIFY(Open());

        const quint64 seed = EnvironmentNumber("FARSTRIDE_STORM_SEED", DefaultSeed);
        const auto sequences =
            static_cast<int>(EnvironmentNumber("FARSTRIDE_STORM_SEQUENCES", DefaultSequences));
        qInfo("Typing storm of %d sequences with seed %llu (FARSTRIDE_STORM_SEED to replay)",
              sequences, seed);

        Storm storm(seed, format);
        // Only to report how long the storm took; it runs every sequence however long that is.
        QElapsedTimer clock;
        clock.start();
        int done = 0;
        for (; done < sequences; ++done) {
            const QString error = storm.Sequence();
            if (!error.isEmpty())
                QFAIL(qPrintable(QStringLiteral("Sequence %1 of seed %2:\n%3\nwith %4\nafter\n  %5")
                                     .arg(done)
                                     .arg(seed)
                                     .arg(error, Storm::Fields(), storm.Log())));
        }
        qInfo("%d sequences in %.1f s: %d message boxes, %d refused texts, results on display "
              "after %d",
              done, double(clock.elapsed()) / 1000, storm.Boxes(), storm.Refusals(),
              storm.ResultsShown());
        // A storm that never reached a refusal or a journey has tested nothing.
        if (done >= 100) {
            QVERIFY(storm.Refusals() > 0);
            QVERIFY(storm.ResultsShown() > 0);
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Application application;
    DiyTypingStormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "diy_typing_storm_test.moc"
