/*
 * Checks which icon a file name gets, how often the type look-up behind it is asked, and how count
 * badges are drawn and cached. A replacement look-up installed for the whole run logs each suffix
 * it is asked for and returns plain coloured squares, so a test can tell both the number of
 * look-ups and the result. Icons are compared by their rendered pixels, and cached entries are
 * found by their exact QPixmapCache keys. The cache and the log are both emptied before each test
 * row, since an entry left from an earlier row would hide a look-up.
 */
#include "iconprovider.h"
#include "vyrsearchmodel.h"

#include <QFile>
#include <QFileIconProvider>
#include <QImage>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// QIcon has no equality operator, so icons are compared as images. One size and one pixel format
// keep equal pictures from differing in their storage alone.
QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The limits leave room for smoothed edges: an opaque (230, 40, 40) counts as red, while white
// fails on its green and blue. One such pixel is enough.
bool hasRed(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    return false;
}

} // namespace

class TestIconProvider : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void sameTypeIsLookedUpOnce();
    void missingTypeIconIsCachedAsGenericFile();
    void desktopLookupAlwaysGivesAFileIcon_data();
    void desktopLookupAlwaysGivesAFileIcon();
    void ownIconForExecutablesAndSuffixless_data();
    void ownIconForExecutablesAndSuffixless();
    void foldersDifferFromFiles();
    void searchResultsUseFileIcons();

    void badgeTexts_data();
    void badgeTexts();
    void overlayIcon();
    void smallCountBadge();
    void pixmapsAndFormats();
    void missingImagesGiveNullResults();

private:
    // Returns the path, or an empty string if saving failed. An existing file of that name is
    // overwritten, which overlayIcon() relies on to change an image behind the cache.
    QString writeImage(const QString &name, const QSize &size, const QColor &colour);

    void installCountingSource();

    // Lives for the whole run, so files made by one row are still there for the next. A name that
    // a row expects to be missing must not be created by another.
    QTemporaryDir m_dir;
    // Suffixes in the order they were asked for, one entry for each request the pixmap cache did
    // not answer.
    QStringList m_lookups;
};

QString TestIconProvider::writeImage(const QString &name, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = m_dir.filePath(name);
    if (!image.save(path, "PNG"))
        return QString();
    return path;
}

void TestIconProvider::initTestCase()
{
    QVERIFY(m_dir.isValid());
    installCountingSource();
}

// Gives blue for txt, green for other suffixes and a null pixmap for "none", which stands for a
// type without a picture. The lambda keeps a pointer to this object, so it must be removed before
// the object goes away.
void TestIconProvider::installCountingSource()
{
    IconProvider::setTypeIconSource([this](const QString &suffix) {
        m_lookups << suffix;
        if (suffix == QLatin1String("none"))
            return QPixmap();
        QPixmap p(16, 16);
        p.fill(suffix == QLatin1String("txt") ? Qt::blue : Qt::green);
        return p;
    });
}

void TestIconProvider::init()
{
    QPixmapCache::clear();
    m_lookups.clear();
}

// An empty function puts the built-in desktop look-up back and drops the lambda that points to
// this object.
void TestIconProvider::cleanupTestCase()
{
    IconProvider::setTypeIconSource(IconProvider::TypeIconSource());
}

// The two txt names share one look-up although neither file has to exist, and archive.tar.gz is
// looked up as "gz", the part after the last dot. Blue against green then shows that the two types
// did not get mixed up in the cache.
void TestIconProvider::sameTypeIsLookedUpOnce()
{
    const QIcon first = IconProvider::iconForFile(QStringLiteral("/nowhere/a.txt"));
    const QIcon second = IconProvider::iconForFile(QStringLiteral("report.txt"));
    QCOMPARE(m_lookups, QStringList{QStringLiteral("txt")});
    QVERIFY(!first.isNull());
    QCOMPARE(imageOf(first), imageOf(second));

    const QIcon other = IconProvider::iconForFile(QStringLiteral("archive.tar.gz"));
    QCOMPARE(m_lookups, (QStringList{QStringLiteral("txt"), QStringLiteral("gz")}));
    QVERIFY(imageOf(other) != imageOf(first));
    // The cache is keyed by the suffix alone.
    QPixmap cached;
    QVERIFY(QPixmapCache::find(QStringLiteral("gz"), &cached));
}

void TestIconProvider::missingTypeIconIsCachedAsGenericFile()
{
    // A type the desktop has no picture for still shows a file, and costs
    // one look-up however many rows carry it.
    const QIcon icon = IconProvider::iconForFile(QStringLiteral("x.none"));
    const QIcon again = IconProvider::iconForFile(QStringLiteral("y.none"));
    QCOMPARE(m_lookups, QStringList{QStringLiteral("none")});
    QVERIFY(!icon.isNull());
    QPixmap cached;
    // The source returned nothing for this suffix, so what the cache holds is the generic file
    // icon kept in its place. Without that entry each further row would ask again.
    QVERIFY(QPixmapCache::find(QStringLiteral("none"), &cached));
    QCOMPARE(imageOf(icon), imageOf(IconProvider::genericFileIcon()));
    QCOMPARE(imageOf(again), imageOf(icon));
}

void TestIconProvider::desktopLookupAlwaysGivesAFileIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("known type") << QStringLiteral("letter.txt");
    QTest::newRow("document") << QStringLiteral("report.pdf");
    QTest::newRow("unknown type") << QStringLiteral("data.qqqzz");
    QTest::newRow("no suffix, no file") << QStringLiteral("/nowhere/README");
}

void TestIconProvider::desktopLookupAlwaysGivesAFileIcon()
{
    // The real desktop look-up, with whatever icon theme this machine has
    // (none under the offscreen platform): every file row gets a picture.
    QFETCH(QString, name);
    IconProvider::setTypeIconSource(IconProvider::TypeIconSource());
    const QIcon icon = IconProvider::iconForFile(name);
    // Put back before the checks, because a failing QVERIFY leaves the function at once and the
    // following tests would run with the real look-up.
    installCountingSource();
    QVERIFY(!icon.isNull());
    QVERIFY(!icon.pixmap(32, 32).isNull());
}

// An empty look-up list means that the icon comes from the file itself. That takes an existing
// file which either ends in lower-case "exe" or has no suffix. The match is case-sensitive, so
// TOOL.EXE goes through the type look-up, as do names without a file behind them.
void TestIconProvider::ownIconForExecutablesAndSuffixless_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QStringList>("lookups");
    QTest::newRow("existing exe") << "tool.exe" << true << QStringList();
    QTest::newRow("existing EXE is by type") << "TOOL.EXE" << true << QStringList{"EXE"};
    QTest::newRow("missing exe is by type") << "gone.exe" << false << QStringList{"exe"};
    QTest::newRow("existing without suffix") << "README" << true << QStringList();
    QTest::newRow("missing without suffix") << "NOTES" << false << QStringList{""};
}

void TestIconProvider::ownIconForExecutablesAndSuffixless()
{
    QFETCH(QString, name);
    QFETCH(bool, create);
    QFETCH(QStringList, lookups);
    const QString path = m_dir.filePath(name);
    if (create) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write("MZ"), qint64(2));
    }
    const QIcon icon = IconProvider::iconForFile(path);
    QCOMPARE(m_lookups, lookups);
    // Where no type was looked up, the icon must be the one the shared provider gives for this
    // very path.
    if (lookups.isEmpty())
        QCOMPARE(imageOf(icon), imageOf(IconProvider::fileIconProvider()->icon(QFileInfo(path))));
}

void TestIconProvider::foldersDifferFromFiles()
{
    // Both calls must return the same object, so the provider is created once and shared.
    QCOMPARE(IconProvider::fileIconProvider(), IconProvider::fileIconProvider());
    const QIcon folder = IconProvider::folderIcon();
    QVERIFY(!folder.isNull());
    QCOMPARE(imageOf(folder), imageOf(IconProvider::folderIcon()));
    QVERIFY(imageOf(folder) != imageOf(IconProvider::iconForFile(QStringLiteral("a.txt"))));
    QVERIFY(imageOf(folder)
            != imageOf(IconProvider::fileIconProvider()->icon(QFileIconProvider::File)));
}

void TestIconProvider::searchResultsUseFileIcons()
{
    QCOMPARE(imageOf(searchResultFileIcon(QStringLiteral("found.txt"))),
             imageOf(IconProvider::iconForFile(QStringLiteral("found.txt"))));
    // One entry for two requests shows that search results go through the same look-up and cache
    // as other file rows.
    QCOMPARE(m_lookups, QStringList{QStringLiteral("txt")});
}

// The overlay has room for eight characters: 99999999 still fits, while 100000000 has nine digits
// and becomes "9999999+". The small badge shows up to three digits and turns anything from 1000 up
// into "999+".
void TestIconProvider::badgeTexts_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<QString>("overlay");
    QTest::addColumn<QString>("small");
    QTest::newRow("0") << 0u << "0" << "0";
    QTest::newRow("12") << 12u << "12" << "12";
    QTest::newRow("999") << 999u << "999" << "999";
    QTest::newRow("1000") << 1000u << "1000" << "999+";
    QTest::newRow("99999999") << 99999999u << "99999999" << "999+";
    QTest::newRow("100000000") << 100000000u << "9999999+" << "999+";
}

void TestIconProvider::badgeTexts()
{
    QFETCH(uint, count);
    QFETCH(QString, overlay);
    QFETCH(QString, small);
    QCOMPARE(IconProvider::overlayBadgeText(count), overlay);
    QCOMPARE(IconProvider::smallBadgeText(count), small);
}

// The 16 pixel overlay sits in the lower right of the 64 pixel base, covering 48 to 63 in both
// directions, so (63, 63) is black and (0, 0) stays white. A count of 0 draws no badge, and 12
// adds a red one.
void TestIconProvider::overlayIcon()
{
    const QString base = writeImage(QStringLiteral("base.png"), QSize(64, 64), Qt::white);
    const QString overlay = writeImage(QStringLiteral("overlay.png"), QSize(16, 16), Qt::black);
    QVERIFY(!base.isEmpty() && !overlay.isEmpty());

    const QImage plain = IconProvider::overlayIcon(base, overlay, 0).pixmap(64, 64).toImage();
    QCOMPARE(plain.size(), QSize(64, 64));
    QVERIFY(!hasRed(plain));
    QCOMPARE(plain.pixelColor(63, 63), QColor(Qt::black)); // overlay in the lower right corner
    QCOMPARE(plain.pixelColor(0, 0), QColor(Qt::white));

    const QImage badged = IconProvider::overlayIcon(base, overlay, 12).pixmap(64, 64).toImage();
    QVERIFY(hasRed(badged));
    QPixmap cached;
    // The key joins both paths and the count, so each count has an entry of its own and a new
    // count does not show an old badge.
    QVERIFY(QPixmapCache::find(base + "_" + overlay + "_12", &cached));
    QVERIFY(QPixmapCache::find(base + "_" + overlay + "_0", &cached));

    // A second request comes from the cache: replacing the files changes nothing.
    writeImage(QStringLiteral("base.png"), QSize(64, 64), Qt::yellow);
    QCOMPARE(IconProvider::overlayIcon(base, overlay, 12).pixmap(64, 64).toImage(), badged);
}

void TestIconProvider::smallCountBadge()
{
    const QString path = writeImage(QStringLiteral("sync.png"), QSize(48, 48), Qt::white);
    QVERIFY(!path.isEmpty());
    const QImage zero = IconProvider::drawSmallCountBadge(path, 0).pixmap(48, 48).toImage();
    QVERIFY(hasRed(zero)); // a badge for 0 as well
    // Called only for its cache entry. The key ends in the badge text and not the number, so 5000
    // is stored under "999+" and shares that entry with other counts above 999.
    IconProvider::drawSmallCountBadge(path, 5000);
    QPixmap cached;
    QVERIFY(QPixmapCache::find(path + "#0", &cached));
    QVERIFY(QPixmapCache::find(path + "#999+", &cached));
}

void TestIconProvider::pixmapsAndFormats()
{
    const QString path = writeImage(QStringLiteral("mark.png"), QSize(20, 10), QColor(200, 100, 50));
    const QPixmap pixmap = IconProvider::pixmap(path);
    QCOMPARE(pixmap.size(), QSize(20, 10));
    QCOMPARE(pixmap.devicePixelRatio(), 1.0);
    QPixmap cached;
    QVERIFY(QPixmapCache::find(path, &cached));

    const QPixmap grey = IconProvider::modePixmap(path, QImage::Format_Grayscale8);
    QVERIFY(!grey.isNull());
    const QColor c = grey.toImage().pixelColor(0, 0);
    // The source colour has red 200 and green 100, so equal values prove that the conversion to
    // grey took place.
    QCOMPARE(c.red(), c.green());
    QVERIFY(QPixmapCache::find(path + "M" + QString::number(QImage::Format_Grayscale8), &cached));
    // An invalid format and a number outside the QImage format range must both give a null pixmap
    // and not an unconverted one.
    QVERIFY(IconProvider::modePixmap(path, QImage::Format_Invalid).isNull());
    QVERIFY(IconProvider::modePixmap(path, 9999).isNull());
}

// A path without a file gives a null result from each function, even where a count asks for a
// badge, so callers can test with isNull().
void TestIconProvider::missingImagesGiveNullResults()
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.png"));
    QVERIFY(IconProvider::pixmap(missing).isNull());
    QVERIFY(IconProvider::modePixmap(missing, QImage::Format_ARGB32).isNull());
    QVERIFY(IconProvider::drawSmallCountBadge(missing, 3).isNull());
    QVERIFY(IconProvider::overlayIcon(missing, missing, 3).isNull());
}

// QPixmap and QIcon need a running GUI application, which this macro creates before the first
// test.
QTEST_MAIN(TestIconProvider)
#include "tst_iconprovider.moc"
