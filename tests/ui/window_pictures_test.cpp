// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' pictures against the picture table: what each picture control shows, and the size
// each picture is stored at for the size it is shown at.
#include "controls.h"
#include "picture_table.h"
#include "regional_formats.h"
#include "start.h"

#include "assets/window_icon.h"
#include "format/number_format.h"
#include "platform/application.h"
#include "platform/stretched_picture.h"
#include "ui/auxiliary/splash_window.h"
#include "ui/main/main_window.h"
#include "ui/window_set.h"

#include <QApplication>
#include <QSet>
#include <QTest>

using namespace farstride;

class WindowPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { platform::App().Reset(); }

    // Every picture has a file at twice the size it is shown at, so that it stays sharp on
    // high-density screens: the picture itself, decoded at half its size on other screens, which is
    // fast, or its dense version. The splash, shown first, is stored at exactly the main window's
    // client area, which it covers: it is decoded with no scaling and drawn with no stretch. Every
    // listed picture but the icon is shown by a control, at one density or the other.
    void controlsShowListedPicturesAtTheSizeTheyAreStoredFor() {
        const ScopedNumberFormat format(test::EnUs);
        ui::CreateWindowSet();
        QSet<QString> shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (auto* control :
                 test::WithControls(window)->findChildren<platform::StretchedPicture*>()) {
                const QString name = window->objectName() + u'.' + control->objectName();
                const test::ListedPicture* picture = test::FindPicture(control->Picture());
                const test::ListedPicture* dense =
                    test::FindPicture(platform::FileForDensity(control->Picture(), 2));
                QVERIFY2(picture && dense, qPrintable(name + u' ' + control->Picture()));
                shown << picture->Resource() << dense->Resource();
                const QSize frame = window == ui::Form2 ? ui::Form1->size() : control->size();
                QVERIFY2(dense->Size == 2 * frame, qPrintable(name));
                if (window == ui::Form2)
                    QCOMPARE(picture->Size, frame);
            }
        }
        QSet<QString> listed;
        for (const test::ListedPicture& picture : test::ListedPictures())
            listed.insert(picture.Resource());
        listed.remove(WindowIconResource);
        QCOMPARE(shown, listed);
    }

    // The splash shows, device pixel for device pixel, the file made for its screen's density: run
    // at QT_SCALE_FACTOR=2, its dense version, whose pixels the plain picture stretched to twice
    // its size cannot give.
    void splashShowsTheFileForItsScreensDensity() {
        QImage shown;
        test::StartPastTheSplash([&shown](platform::Form* splash) {
            auto* picture = test::Control<platform::StretchedPicture>(splash, "Image1");
            shown = picture->grab().toImage();
            test::ClickSplashAway(splash);
        });
        const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        const QString file = ratio > 1 ? QStringLiteral(":/pictures/splash/Image1@2x.jpg")
                                       : QStringLiteral(":/pictures/splash/Image1.jpg");
        const auto format = QImage::Format_RGB32;
        const QImage expected = QImage(file).convertToFormat(format);
        QVERIFY(!expected.isNull());
        QCOMPARE(shown.convertToFormat(format), expected);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Application application;
    WindowPicturesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_pictures_test.moc"
