// Checks the built-in pictures against their list, and the image credits against CREDITS.md.
#include "assets/picture_credits.h"
#include "assets/pictures.h"
#include "assets/window_icon.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <string>
#include <string_view>

Q_DECLARE_METATYPE(const farstride::Picture*)

using namespace farstride;

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString creditsFile() {
    QFile file(QStringLiteral(FARSTRIDE_CREDITS_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The image format plugins this process has loaded, as its memory map lists them.
QStringList loadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("the memory map is unreadable")};
    }
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/")) {
            plugins << QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1));
        }
    }
    plugins.removeDuplicates();
    return plugins;
}

// The path of a picture's file inside assets/pictures, e.g. "main/imgCar.jpg".
QString fileName(const Picture& picture) {
    return qs(picture.Resource).remove(QStringLiteral(":/pictures/"));
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    // First, before any picture is decoded and the plugins are loaded for it.
    void windowIconIsTheProgramsPicture();
    void decodesAsListed_data();
    void decodesAsListed();
    void everyShippedFileIsListed();
    void lookupTellsWindowsApart();
    void creditsFileCoversEveryPicture();
    void creditsTextListsTheSubjects();
    void creditSourcesAreRecorded();
};

void TestPictures::decodesAsListed_data() {
    QTest::addColumn<const Picture*>("picture");
    for (const Picture& picture : Pictures) {
        QTest::newRow(fileName(picture).toUtf8().constData()) << &picture;
    }
}

// Each picture decodes in its format, at its listed size, and suits the frame it fills.
void TestPictures::decodesAsListed() {
    QFETCH(const Picture*, picture);
    QImageReader reader(qs(picture->Resource));
    const bool png = picture->Resource.ends_with(".png");
    QCOMPARE(reader.format(), png ? QByteArray("png") : QByteArray("jpeg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(picture->Width, picture->Height));

    switch (picture->Window) {
    case PictureWindow::Splash:
        // square, drawn for the window it is stretched over; half of it still covers the window,
        // so that it can be decoded at half size
        QCOMPARE(image.width(), image.height());
        QVERIFY(image.width() / 2 >= picture->FrameWidth);
        QVERIFY(image.height() / 2 >= picture->FrameHeight);
        break;
    case PictureWindow::Application:
        QCOMPARE(image.size(), QSize(300, 246));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // rounded corners are see-through
        break;
    default:
        // twice the frame, so the stretch keeps the picture's proportions
        QCOMPARE(image.size(), QSize(2 * picture->FrameWidth, 2 * picture->FrameHeight));
        break;
    }
}

void TestPictures::everyShippedFileIsListed() {
    QSet<QString> listed;
    for (const Picture& picture : Pictures) {
        listed.insert(qs(picture.Resource));
    }
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    QSet<QString> shipped;
    while (it.hasNext()) {
        const QString path = it.next();
        QVERIFY2(listed.contains(path), qPrintable(path + QStringLiteral(" is not listed")));
        shipped.insert(path);
    }
    QCOMPARE(shipped, listed);
}

void TestPictures::lookupTellsWindowsApart() {
    const Picture* mainWormhole = FindPicture(PictureWindow::Main, "imgWormhole");
    const Picture* diyWormhole = FindPicture(PictureWindow::DoItYourself, "imgWormhole");
    QVERIFY(mainWormhole && diyWormhole);
    QVERIFY(mainWormhole->Resource != diyWormhole->Resource);
    QCOMPARE(QSize(diyWormhole->FrameWidth, diyWormhole->FrameHeight), QSize(296, 90));

    const Picture* formula = FindPicture(PictureWindow::Notes, "Image1");
    const Picture* splash = FindPicture(PictureWindow::Splash, "Image1");
    QVERIFY(formula && splash && formula != splash);

    QCOMPARE(FindPicture(PictureWindow::Main, "imgMillenium"), nullptr);
    QCOMPARE(FindPicture(PictureWindow::Notes, "Image2"), nullptr); // never visible, not shipped

    QSet<QString> resources;
    for (const Picture& picture : Pictures) {
        QCOMPARE(FindPicture(picture.Window, picture.Control), &picture);
        resources.insert(qs(picture.Resource));
    }
    QCOMPARE(resources.size(), qsizetype(Pictures.size()));
}

// The windows' icon is MAINICON itself, read without loading any image format plugin, as
// detecting its format would load them all.
void TestPictures::windowIconIsTheProgramsPicture() {
    const QIcon icon = WindowIcon();
    QCOMPARE(loadedImagePlugins(), QStringList());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(300, 246)});
    // Compared premultiplied, as a pixmap keeps it.
    const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
    const QImage picture = QImage(qs(FindPicture(PictureWindow::Application, "MAINICON")->Resource))
                               .convertToFormat(premultiplied);
    QCOMPARE(icon.pixmap(picture.size()).toImage().convertToFormat(premultiplied), picture);
}

void TestPictures::creditsFileCoversEveryPicture() {
    const QString credits = creditsFile();
    QVERIFY2(!credits.isEmpty(), FARSTRIDE_CREDITS_FILE);
    for (const Picture& picture : Pictures) {
        QVERIFY2(credits.contains(QLatin1Char('`') + fileName(picture) + QLatin1Char('`')),
                 qPrintable(fileName(picture)));
    }
}

// The box reads: heading, empty line, the fifteen entries "subject - source", empty line,
// a closing line.
void TestPictures::creditsTextListsTheSubjects() {
    const std::string_view subjects[] = {
        "Calendar",
        "Flashlight",
        "Motor car",
        "Commercial jet plane",
        "Wormhole",
        "Hyperdrive flash",
        "Saturn",
        "Pluto",
        "Andromeda Galaxy",
        "Apollo Saturn V Rocket,Voyager spacecraft\r    and Centre of Milky Way",
        "Parker Solar probe",
        "Spaceship",
        "Whirlpool Galaxy",
        "Alpha Centauri",
        "Moon, Orion Nebulae, Lagoon Nebula\r    and Tarantula Nebula in LMC",
    };
    const std::string text = ImageCreditsText();
    QCOMPARE(text, ImageCreditsText()); // the same every time the button is clicked
    QVERIFY(text.find('\n') == std::string::npos);

    std::string_view rest = text;
    const std::string_view heading = "Image credits :\r\r";
    QVERIFY(rest.starts_with(heading));
    rest.remove_prefix(heading.size());
    for (std::string_view subject : subjects) {
        const std::string start = std::string(subject) + " - ";
        QVERIFY2(rest.starts_with(start), start.c_str());
        rest.remove_prefix(start.size());
        const auto end = rest.find('\r');
        QVERIFY(end != std::string_view::npos);
        QVERIFY2(end > 0, "an entry without its source");
        rest.remove_prefix(end + 1);
    }
    QVERIFY(rest.starts_with('\r'));
    rest.remove_prefix(1);
    QVERIFY(!rest.empty());
    QVERIFY(rest.find('\r') == std::string_view::npos);
    QVERIFY(rest.find("Farstride") != std::string_view::npos);
}

// Every "Author, Collection (licence)" part of a credit is written down in CREDITS.md.
void TestPictures::creditSourcesAreRecorded() {
    const QString credits = creditsFile();
    QVERIFY(!credits.isEmpty());
    for (const ImageCredit& credit : ImageCredits()) {
        const QStringList parts = qs(credit.Source).split(QStringLiteral("; "));
        for (const QString& part : parts) {
            const qsizetype open = part.lastIndexOf(QStringLiteral(" ("));
            QVERIFY2(open > 0 && part.endsWith(QLatin1Char(')')), qPrintable(part));
            const QString licence = part.mid(open + 2, part.size() - open - 3);
            QVERIFY2(credits.contains(licence), qPrintable(licence));
            for (const QString& name : part.left(open).split(QStringLiteral(", "))) {
                QVERIFY2(credits.contains(name), qPrintable(name));
            }
        }
    }
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
