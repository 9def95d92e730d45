// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the built-in pictures against their table, and the image credits against it and
// CREDITS.md.
#include "picture_table.h"

#include "assets/picture_credits.h"
#include "assets/window_icon.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <string>
#include <string_view>

Q_DECLARE_METATYPE(farstride::test::ListedPicture)

using namespace farstride;
using test::ListedPicture;
using test::ListedPictures;

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString fileText(const char* path) {
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

QString creditsFile() {
    return fileText(FARSTRIDE_CREDITS_FILE);
}

// The package's copyright file as its stanzas give it: each file named in a Files field, with
// the text of the stanza's Copyright field.
QHash<QString, QString> copyrightHolders() {
    QHash<QString, QString> holders;
    const QStringList stanzas = fileText(FARSTRIDE_COPYRIGHT_FILE).split(QStringLiteral("\n\n"));
    for (const QString& stanza : stanzas) {
        QStringList files;
        QString copyright;
        QString field;
        for (const QString& line : stanza.split(QLatin1Char('\n'))) {
            const bool continued = line.startsWith(QLatin1Char(' '));
            if (!continued)
                field = line.section(QLatin1Char(':'), 0, 0);
            const QString value =
                continued ? line.trimmed() : line.section(QLatin1Char(':'), 1).trimmed();
            if (field == QLatin1StringView("Files"))
                files << value;
            else if (field == QLatin1StringView("Copyright"))
                copyright += value + QLatin1Char('\n');
        }
        for (const QString& file : files)
            holders.insert(file, copyright);
    }
    return holders;
}

// The "Author, Collection (licence)" parts of credits joined by "; ".
QSet<QString> creditParts(const QString& credit) {
    const QStringList parts = credit.split(QStringLiteral("; "));
    return {parts.begin(), parts.end()};
}

// The sources the credits box names, "Author, Collection (licence)" parts, read from its text:
// between the heading and the closing line, each entry is "subject - source", a line starting
// with spaces going on with the one before.
QSet<QString> boxSources() {
    QStringList entries;
    const QString body = qs(ImageCreditsText()).section(QStringLiteral("\r\r"), 1, 1);
    const QStringList lines = body.split(QLatin1Char('\r'));
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("    ")) && !entries.isEmpty())
            entries.last() += line;
        else
            entries << line;
    }
    QSet<QString> sources;
    for (const QString& entry : entries) {
        const qsizetype dash = entry.indexOf(QStringLiteral(" - "));
        if (dash > 0)
            sources |= creditParts(entry.mid(dash + 3));
    }
    return sources;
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

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    // First, before any picture is decoded and the plugins are loaded for it.
    void windowIconIsTheProgramsPicture();
    void decodesAsListed_data();
    void decodesAsListed();
    void denseVersionIsTwiceItsPicture_data();
    void denseVersionIsTwiceItsPicture();
    void everyShippedFileIsListed();
    void creditsFileCoversEveryPicture();
    void copyrightFileNamesEveryPicturesAuthors();
    void creditsTextListsTheSubjects();
    void creditSourcesAreRecorded();
    void creditsBoxNamesTheSourcesOfThePictures();
};

void TestPictures::decodesAsListed_data() {
    QTest::addColumn<ListedPicture>("picture");
    for (const ListedPicture& picture : ListedPictures()) {
        QTest::newRow(picture.File.toUtf8().constData()) << picture;
    }
}

// Each picture decodes in the format its name gives, at its listed size; the icon keeps its
// see-through corners.
void TestPictures::decodesAsListed() {
    QFETCH(ListedPicture, picture);
    QImageReader reader(picture.Resource());
    const bool png = picture.File.endsWith(QStringLiteral(".png"));
    QCOMPARE(reader.format(), png ? QByteArray("png") : QByteArray("jpeg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), picture.Size);
    if (picture.Resource() == WindowIconResource) {
        QCOMPARE(image.size(), QSize(300, 246));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // rounded corners are see-through
    }
}

void TestPictures::denseVersionIsTwiceItsPicture_data() {
    QTest::addColumn<ListedPicture>("dense");
    for (const ListedPicture& picture : ListedPictures()) {
        if (picture.File.contains(QStringLiteral("@2x")))
            QTest::newRow(picture.File.toUtf8().constData()) << picture;
    }
}

// A picture's version for screens of twice the density, "<name>@2x.<ext>", is made from the same
// sources as the picture "<name>.<ext>": exactly twice its size and credited as it is.
void TestPictures::denseVersionIsTwiceItsPicture() {
    QFETCH(ListedPicture, dense);
    const QString resource = dense.Resource().remove(QStringLiteral("@2x"));
    const ListedPicture* picture = test::FindPicture(resource);
    QVERIFY2(picture, qPrintable(resource + QStringLiteral(" is not listed")));
    QCOMPARE(dense.Size, 2 * picture->Size);
    QCOMPARE(dense.Credit, picture->Credit);
}

void TestPictures::everyShippedFileIsListed() {
    QSet<QString> listed;
    for (const ListedPicture& picture : ListedPictures()) {
        listed.insert(picture.Resource());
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

// The windows' icon is MAINICON itself, read without loading any image format plugin, as
// detecting its format would load them all.
void TestPictures::windowIconIsTheProgramsPicture() {
    const QIcon icon = WindowIcon();
    QCOMPARE(loadedImagePlugins(), QStringList());
    QVERIFY(test::FindPicture(WindowIconResource));
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(300, 246)});
    // Compared premultiplied, as a pixmap keeps it.
    const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
    const QImage picture = QImage(WindowIconResource).convertToFormat(premultiplied);
    QCOMPARE(icon.pixmap(picture.size()).toImage().convertToFormat(premultiplied), picture);
}

void TestPictures::creditsFileCoversEveryPicture() {
    const QString credits = creditsFile();
    QVERIFY2(!credits.isEmpty(), FARSTRIDE_CREDITS_FILE);
    for (const ListedPicture& picture : ListedPictures()) {
        QVERIFY2(credits.contains(QLatin1Char('`') + picture.File + QLatin1Char('`')),
                 qPrintable(picture.File));
    }
}

// A picture with a source other than our own drawing has a stanza of its own in the package's
// copyright file that names each of its authors; one we drew alone falls under the program's.
void TestPictures::copyrightFileNamesEveryPicturesAuthors() {
    const QHash<QString, QString> holders = copyrightHolders();
    QVERIFY2(!holders.isEmpty(), FARSTRIDE_COPYRIGHT_FILE);
    const QString ownDrawing = QStringLiteral("Farstride developers (own drawing)");
    for (const ListedPicture& picture : ListedPictures()) {
        const QString file = QStringLiteral("assets/pictures/") + picture.File;
        QSet<QString> sources = creditParts(picture.Credit);
        sources.remove(ownDrawing);
        QCOMPARE(holders.contains(file), !sources.isEmpty());
        for (const QString& source : sources) {
            // "Author, Collection (licence)": an author may be several, joined by "and".
            const QString author = source.left(source.lastIndexOf(QStringLiteral(", ")));
            for (const QString& name : author.split(QStringLiteral(" and ")))
                QVERIFY2(holders.value(file).contains(name),
                         qPrintable(file + QStringLiteral(": ") + name));
        }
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
    const QSet<QString> sources = boxSources();
    QVERIFY(!sources.isEmpty());
    for (const QString& part : sources) {
        const qsizetype open = part.lastIndexOf(QStringLiteral(" ("));
        QVERIFY2(open > 0 && part.endsWith(QLatin1Char(')')), qPrintable(part));
        const QString licence = part.mid(open + 2, part.size() - open - 3);
        QVERIFY2(credits.contains(licence), qPrintable(licence));
        for (const QString& name : part.left(open).split(QStringLiteral(", "))) {
            QVERIFY2(credits.contains(name), qPrintable(name));
        }
    }
}

// The box credits every source of every picture, and nothing else: a picture from a new source
// needs its credit in the box too.
void TestPictures::creditsBoxNamesTheSourcesOfThePictures() {
    QSet<QString> ofThePictures;
    for (const ListedPicture& picture : ListedPictures()) {
        ofThePictures |= creditParts(picture.Credit);
    }
    QCOMPARE(boxSources(), ofThePictures);
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
