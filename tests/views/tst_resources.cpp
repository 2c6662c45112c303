/*
 * Checks the resources compiled into the program against the sources and against their own names.
 * One test scans the source tree for literal resource names and demands that each exists; a
 * data-driven one decodes every picture by the rules of its format. The translations and the
 * folder icon's settings file have tests of their own, since the translation names are put
 * together at run time and the scan cannot see them.
 */
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTranslator>
#include <QtTest>

#ifndef VYR_SOURCE_DIR
#error "VYR_SOURCE_DIR must name the source tree"
#endif

namespace {

// Every literal resource name in the sources (a name with a suffix: a prefix
// that the code completes at run time is not a name).
QMap<QString, QString> namesUsedInSources()
{
    QMap<QString, QString> names; // name -> first file that uses it
    // A match needs a dot and a suffix, and the name part allows no slash: ":/res/vault.png"
    // matches, ":/res/pellory_" does not, and neither does a name in a subfolder.
    const QRegularExpression pattern(QStringLiteral(":/res/([A-Za-z0-9_+-]+\\.[A-Za-z0-9]+)"));
    QDirIterator it(QStringLiteral(VYR_SOURCE_DIR "/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui"),
                     QStringLiteral("*.qss")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is passed over; a scan that finds nothing at all is caught
        // by the caller's check for a known name.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QString name = QStringLiteral(":/res/") + matches.next().captured(1);
            // The first file to use a name is kept for the failure message, with the source folder
            // and its slash cut off the path.
            if (!names.contains(name))
                names.insert(name, path.mid(int(qstrlen(VYR_SOURCE_DIR)) + 1));
        }
    }
    return names;
}

QStringList resourceFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/res"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // QDirIterator promises no order, so sorting keeps the data rows the same from run to run.
    files.sort();
    return files;
}

// The size a picture's name promises: "_256", "-30", "256" at the end, or "64x64".
QSize sizeFromName(const QString &path)
{
    const QString base = QFileInfo(path).completeBaseName();
    // Tried before the single number, which would match the end of "64x32" and read it as 32 by
    // 32.
    const QRegularExpressionMatch wh = QRegularExpression(QStringLiteral("(\\d+)x(\\d+)$")).match(base);
    if (wh.hasMatch())
        return QSize(wh.captured(1).toInt(), wh.captured(2).toInt());
    // At least two digits, so that a name ending in a single number, such as "arrow2", promises no
    // size.
    const QRegularExpressionMatch n = QRegularExpression(QStringLiteral("(\\d{2,})$")).match(base);
    if (n.hasMatch())
        return QSize(n.captured(1).toInt(), n.captured(1).toInt());
    // A default QSize is invalid, which the caller takes as "no size promised".
    return QSize();
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void namesUsedInSourcesExist();
    void picturesLoad_data();
    void picturesLoad();
    void translationsLoad();
    void folderIconFiles();
};

void TestResources::namesUsedInSourcesExist()
{
    const QMap<QString, QString> names = namesUsedInSources();
    // The scan itself works: the vault list's own icon is among them.
    QVERIFY2(names.contains(QStringLiteral(":/res/vault.png")), "scan found no known name");
    QStringList missing;
    // The missing names are gathered first, so that one run reports them all along with the file
    // that uses each.
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (!QFile::exists(it.key()))
            missing.append(it.key() + QStringLiteral(" (") + it.value() + QLatin1Char(')'));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TestResources::picturesLoad_data()
{
    QTest::addColumn<QString>("path");
    int pictures = 0;
    for (const QString &path : resourceFiles()) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("png") || suffix == QLatin1String("svg")
            || suffix == QLatin1String("gif") || suffix == QLatin1String("ico")) {
            QTest::newRow(qPrintable(path)) << path;
            ++pictures;
        }
    }
    // An empty resource tree would leave the test without rows and unnoticed, so it counts as a
    // failure here.
    QVERIFY2(pictures > 0, "the resource tree holds no pictures");
}

void TestResources::picturesLoad()
{
    QFETCH(QString, path);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg")) {
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        QVERIFY(!renderer.defaultSize().isEmpty());
        return;
    }
    if (suffix == QLatin1String("gif")) {
        QMovie movie(path);
        QVERIFY(movie.isValid());
        QVERIFY(movie.frameCount() > 1);
        // isValid() says little about later frames, so each one is decoded; a single broken frame
        // fails the test.
        for (int i = 0; i < movie.frameCount(); ++i) {
            QVERIFY(movie.jumpToFrame(i));
            QVERIFY(!movie.currentImage().isNull());
        }
        return;
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    if (suffix == QLatin1String("ico")) {
        // A folder icon offers several sizes, from the list's 16 to 256.
        QVERIFY(reader.imageCount() >= 4);
        QSet<int> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            // A new reader for each entry, as the outer one has already read a picture and is kept
            // for the count.
            QImageReader entry(path);
            QVERIFY(entry.jumpToImage(i));
            const QImage img = entry.read();
            QVERIFY(!img.isNull());
            sizes.insert(img.width());
        }
        QVERIFY(sizes.contains(16));
        QVERIFY(sizes.contains(256));
        return;
    }
    // Not a blank square: something is drawn (the one clear icon aside).
    if (!path.endsWith(QLatin1String("transparent_icon.png"))) {
        bool drawn = false;
        // In this format a picture without an alpha channel reads as opaque, so it passes at its
        // first pixel; one with alpha needs at least one pixel above 0.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height() && !drawn; ++y)
            for (int x = 0; x < argb.width() && !drawn; ++x)
                drawn = qAlpha(argb.pixel(x, y)) > 0;
        QVERIFY(drawn);
    }
    const QSize promised = sizeFromName(path);
    // A name ending in "_256" must hold a picture of exactly 256 by 256 pixels; a name without a
    // number is not checked.
    if (promised.isValid())
        QCOMPARE(image.size(), promised);
}

void TestResources::translationsLoad()
{
    const QStringList codes = {"de_DE", "nl_NL", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR",
                               "pt_PT", "sv_SE", "tk_TK", "zh_CN", "zh_TW", "ar_AR"};
    for (const QString &code : codes) {
        const QString path = QStringLiteral(":/res/pellory_") + code + QStringLiteral(".qm");
        QTranslator translator;
        // The path is given as the message, since the loop stops at the first translation that
        // does not load.
        QVERIFY2(translator.load(path), qPrintable(path));
    }
}

void TestResources::folderIconFiles()
{
    QFile ini(QStringLiteral(":/res/desktop.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // Read without text mode, so the comparison covers the line ends too: plain "\n", including
    // the last one.
    QCOMPARE(ini.readAll(), QByteArray("[.ShellClassInfo]\nIconFile=vault.ico\nIconIndex=0\n"
                                       "InfoTip=VYR Brendle\n"));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
