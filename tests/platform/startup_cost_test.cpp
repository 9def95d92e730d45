// SPDX-License-Identifier: GPL-3.0-or-later
// What a window does before its first painting loads nothing it does not need then: no fonts, no
// image format plugin beyond JPEG's. A process of its own, as both stay loaded once loaded.
#include "platform/application.h"
#include "platform/radio_group.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QRadioButton>
#include <QTest>

using namespace farstride::platform;
using namespace Qt::StringLiterals;

namespace {

// The files mapped into this process whose paths contain `part`, by name.
QStringList Mapped(const QByteArray& part) {
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains(part))
            files << QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1));
    files.removeDuplicates();
    return files;
}

// Whether the items run down the group, one under the other.
bool Placed(const RadioGroup& group) {
    const auto items = group.findChildren<QRadioButton*>();
    return items.size() == 2 && items[1]->y() > items[0]->y();
}

} // namespace

class StartupCostTest : public QObject {
    Q_OBJECT

private slots:
    // First, before anything has loaded the fonts. A radio group shown but not yet painted has
    // measured no text; it places its items when it is painted, or when the focus comes to one
    // while its window is held back from painting, as the main window is under the splash.
    void radioGroupPlacesItsItemsWhenPaintedOrFocused_data() {
        QTest::addColumn<bool>("focused");
        QTest::newRow("painted") << false;
        QTest::newRow("focused") << true;
    }

    void radioGroupPlacesItsItemsWhenPaintedOrFocused() {
        QFETCH(bool, focused);
        RadioGroup group;
        group.SetItems({u"Kilometers"_s, u"Miles"_s});
        group.resize(136, 80);
        group.setUpdatesEnabled(!focused);
        group.show();
        if (!focused)
            QCOMPARE(Mapped(".ttf"), QStringList());
        QVERIFY(!Placed(group));

        if (focused) {
            // An active window gives the focus to its first item.
            group.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&group));
        } else {
            group.grab();
        }
        QVERIFY(Placed(group));
        QVERIFY(!Mapped(".ttf").isEmpty());
    }

    // A radio group draws its frame itself, loading no image format plugin: an outline darker than
    // both the shade within and the ground around it, below any heading space, and a heading space
    // left clear.
    void radioGroupFrameIsDrawnWithoutPlugins() {
        constexpr int Heading = 20;
        RadioGroup group;
        group.resize(136, 80);
        group.SetHeadingSpace(Heading);
        const QImage image = group.grab().toImage();
        QCOMPARE(Mapped("/imageformats/"), QStringList());

        const auto grey = [&image](int x, int y) {
            return qGray(image.pixel(x, y));
        };
        const int middle = (Heading + image.height()) / 2;
        const int ground = grey(0, middle);
        QVERIFY(grey(1, middle) < grey(image.width() / 2, middle));
        QVERIFY(grey(image.width() / 2, middle) < ground);
        QVERIFY(grey(image.width() / 2, image.height() - 1) < ground);
        for (int y = 0; y <= Heading; ++y)
            QCOMPARE(grey(image.width() / 2, y), ground);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Application application;
    StartupCostTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "startup_cost_test.moc"
