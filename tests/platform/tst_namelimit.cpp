/*
 * Checks which fault a name or a path gets under each rule set, and that lengths are counted in
 * UTF-8 bytes, not in characters. Each function ending in _data fills a table, and Qt Test runs
 * the function of the same name without that ending once per row. In the rows for names, a fault
 * under Shape shows up unchanged under Limit and Portable, so the sets differ only in what they
 * add. Boundary rows come in pairs, one at the bound and one just above it.
 */
#include "namelimit.h"

#include <QStringList>
#include <QtTest>

using Brendle::NameFault;
using Brendle::NameRules;

// Lets the enum serve as a test column type; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Brendle::NameFault)

class TestNameLimit : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void paths_data();
    void paths();
    void pathNamesFit_data();
    void pathNamesFit();
};

namespace {

QString repeated(const QString &unit, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += unit;
    return s;
}

const QString euro = QString(QChar(0x20AC));                 // 3 bytes
// Two QChars but four bytes: neither counting QChars nor taking three bytes for each (6) gives the
// right size.
const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // a surrogate pair, 4 bytes

// Gives exactly n names with no slash at either end: pathOf(3) is "d0/d1/d2".
QString pathOf(int n)
{
    QStringList parts;
    for (int i = 0; i < n; ++i)
        parts << QStringLiteral("d%1").arg(i);
    return parts.join(QLatin1Char('/'));
}

} // namespace

// Each row: the fault under each of the three rules.
void TestNameLimit::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<NameFault>("shape");
    QTest::addColumn<NameFault>("limit");
    QTest::addColumn<NameFault>("portable");
    QTest::addColumn<int>("bytes");

    const NameFault ok = NameFault::None;
    QTest::newRow("ascii") << "report.txt" << ok << ok << ok << 10;
    QTest::newRow("255 ascii") << QString(255, 'a') << ok << ok << ok << 255;
    QTest::newRow("256 ascii") << QString(256, 'a') << ok << NameFault::TooLong << NameFault::TooLong << 256;
    // 85 * 3 = 255 bytes just fits, while one more euro makes 258. Both names are far below 255
    // characters, so a count of characters would pass the second one as well.
    QTest::newRow("euro x85 = 255 bytes") << repeated(euro, 85) << ok << ok << ok << 255;
    QTest::newRow("euro x86 = 258 bytes") << repeated(euro, 86) << ok << NameFault::TooLong << NameFault::TooLong
                                          << 258;
    // This letter takes two bytes, so 128 of them make 256, one too many.
    QTest::newRow("two-byte letters") << repeated(QString(QChar(0xE4)), 128) << ok << NameFault::TooLong
                                      << NameFault::TooLong << 256;
    QTest::newRow("pairs x63 = 252 bytes") << repeated(smile, 63) << ok << ok << ok << 252;
    QTest::newRow("pairs x64 = 256 bytes") << repeated(smile, 64) << ok << NameFault::TooLong << NameFault::TooLong
                                           << 256;
    // A lone half counts as its replacement, three bytes.
    QTest::newRow("lone high half") << QString(QChar(0xD83D)) + "a" << ok << ok << ok << 4;
    QTest::newRow("lone low half x85") << repeated(QString(QChar(0xDE00)), 85) << ok << ok << ok << 255;
    // Dots count like any character (older builds left them out).
    QTest::newRow("255 ascii plus dots") << QString(255, 'a') + "..." << ok << NameFault::TooLong
                                         << NameFault::TooLong << 258;
    QTest::newRow("252 ascii plus dots") << QString(252, 'a') + "..." << ok << ok << ok << 255;
    QTest::newRow("dots inside") << "a..b" << ok << ok << ok << 4;
    QTest::newRow("leading dot") << ".profile" << ok << ok << ok << 8;
    // Three dots are an ordinary name for Shape and Limit, which refuse only one dot or two.
    // Portable refuses a name made of dots alone, yet accepts dots at the end of other text, as in
    // the row with 252 letters.
    QTest::newRow("three dots") << "..." << ok << ok << NameFault::NotPortable << 3;
    QTest::newRow("dot") << "." << NameFault::DotName << NameFault::DotName << NameFault::DotName << 1;
    QTest::newRow("dot dot") << ".." << NameFault::DotName << NameFault::DotName << NameFault::DotName << 2;
    QTest::newRow("empty") << "" << NameFault::Empty << NameFault::Empty << NameFault::Empty << 0;
    QTest::newRow("slash") << "a/b" << NameFault::Separator << NameFault::Separator << NameFault::Separator << 3;
    // The slash is what gets reported: the name as a whole is not "..", so this is no DotName.
    QTest::newRow("traversal") << "../x" << NameFault::Separator << NameFault::Separator << NameFault::Separator
                               << 4;
    // The length is passed because fromUtf16 would otherwise stop at the embedded null and return
    // just "a".
    QTest::newRow("nul") << QString::fromUtf16(u"a\u0000b", 3) << NameFault::Nul << NameFault::Nul << NameFault::Nul
                         << 3;
    // Each character gets its own row, so a failure names the one at fault. The forward slash is
    // left out, since it is a Separator under all three rule sets.
    const QString windowsOnly = QStringLiteral("\\:*?\"<>|");
    for (const QChar c : windowsOnly) {
        QTest::newRow(qPrintable(QStringLiteral("character %1").arg(c)))
            << QStringLiteral("a%1b").arg(c) << ok << ok << NameFault::NotPortable << 3;
    }
    // A name that breaks two rules reports its characters first.
    QTest::newRow("colon and too long") << QString(300, 'a') + ":" << ok << NameFault::TooLong
                                        << NameFault::NotPortable << 301;
}

// Ends with a bound one byte below the name's own size: report.txt has 10 bytes and must be
// TooLong under a bound of 9. Rows that already have a fault under Limit skip that step.
void TestNameLimit::names()
{
    QFETCH(QString, name);
    QFETCH(NameFault, shape);
    QFETCH(NameFault, limit);
    QFETCH(NameFault, portable);
    QFETCH(int, bytes);
    QCOMPARE(Brendle::utf8NameBytes(name), bytes);
    // Qt's own encoder is a second opinion for well-formed text only; for lone halves the bytes
    // column alone decides.
    if (name.isValidUtf16())
        QCOMPARE(Brendle::utf8NameBytes(name), int(name.toUtf8().size()));
    // Length is the only question here, so the empty name fits with its 0 bytes although nameFault
    // calls it Empty.
    QCOMPARE(Brendle::fitsNameLimit(name), bytes <= Brendle::MaxNameBytes);
    QCOMPARE(Brendle::nameFault(name, NameRules::Shape), shape);
    QCOMPARE(Brendle::nameFault(name, NameRules::Limit), limit);
    QCOMPARE(Brendle::nameFault(name, NameRules::Portable), portable);
    QCOMPARE(Brendle::isValidName(name, NameRules::Portable), portable == NameFault::None);
    // A caller's smaller bound.
    if (limit == NameFault::None && bytes > 0)
        QCOMPARE(Brendle::nameFault(name, NameRules::Limit, bytes - 1), NameFault::TooLong);
}

void TestNameLimit::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("maxNames");
    QTest::addColumn<NameFault>("shape");
    QTest::addColumn<NameFault>("limit");

    // The rows with 256 and 257 names hold this constant at 256: changing it makes one of them
    // fail.
    const int depth = Brendle::MaxFolderDepth;
    const NameFault ok = NameFault::None;
    QTest::newRow("one name") << "a" << depth << ok << ok;
    QTest::newRow("nested") << "a/b/c.txt" << depth << ok << ok;
    QTest::newRow("depth 256") << pathOf(256) << depth << ok << ok;
    QTest::newRow("depth 257") << pathOf(257) << depth << NameFault::TooDeep << NameFault::TooDeep;
    // The extra name leaves room for a file inside the deepest allowed folder.
    QTest::newRow("a file below depth 256") << pathOf(257) << depth + 1 << ok << ok;
    QTest::newRow("any depth") << pathOf(1000) << Brendle::AnyDepth << ok << ok;
    QTest::newRow("empty") << "" << depth << NameFault::Empty << NameFault::Empty;
    // A slash at the start, at the end or next to another one leaves an empty name between
    // separators, so absolute paths are refused too.
    QTest::newRow("leading slash") << "/a" << depth << NameFault::Empty << NameFault::Empty;
    QTest::newRow("trailing slash") << "a/" << depth << NameFault::Empty << NameFault::Empty;
    QTest::newRow("double slash") << "a//b" << depth << NameFault::Empty << NameFault::Empty;
    QTest::newRow("dot step") << "a/./b" << depth << NameFault::DotName << NameFault::DotName;
    QTest::newRow("climbing") << "a/../b" << depth << NameFault::DotName << NameFault::DotName;
    // The length of 4 keeps the null at the end; read up to the terminator, the text would be the
    // valid path "a/b".
    QTest::newRow("nul") << QString::fromUtf16(u"a/b\u0000", 4) << depth << NameFault::Nul << NameFault::Nul;
    // The names on either side are fine, so each part has to be measured. Shape does not look at
    // length and lets the path pass.
    QTest::newRow("long name inside") << "a/" + repeated(euro, 86) + "/b" << depth << ok << NameFault::TooLong;
    QTest::newRow("longest names") << repeated(euro, 85) + "/" + QString(255, 'x') << depth << ok << ok;
    // The bound is met before the names are looked at.
    QTest::newRow("too deep and damaged") << pathOf(300) + "/.." << depth << NameFault::TooDeep
                                          << NameFault::TooDeep;
}

// Runs both rule sets with the row's bound on the number of names; isValidPath has to agree with
// pathFault on the same arguments.
void TestNameLimit::paths()
{
    QFETCH(QString, path);
    QFETCH(int, maxNames);
    QFETCH(NameFault, shape);
    QFETCH(NameFault, limit);
    QCOMPARE(Brendle::pathFault(path, NameRules::Shape, maxNames), shape);
    QCOMPARE(Brendle::pathFault(path, NameRules::Limit, maxNames), limit);
    QCOMPARE(Brendle::isValidPath(path, NameRules::Shape, maxNames), shape == NameFault::None);
}

// Only the length of each name counts here. Root, the empty path and a trailing slash all pass,
// while pathFault reports Empty for an empty path or a trailing slash.
void TestNameLimit::pathNamesFit_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fits");
    QTest::newRow("root") << "/" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("drive path") << "/a/b/c.txt" << true;
    QTest::newRow("trailing slash") << "/a/" << true;
    QTest::newRow("255 bytes") << "/a/" + repeated(euro, 85) << true;
    QTest::newRow("258 bytes") << "/a/" + repeated(euro, 86) << false;
    QTest::newRow("258 bytes inside") << "/" + repeated(euro, 86) + "/b" << false;
    // Two thousand names of at most five bytes each: neither the depth nor the total length of the
    // path is bounded here.
    QTest::newRow("long path of short names") << "/" + pathOf(2000) << true;
}

void TestNameLimit::pathNamesFit()
{
    QFETCH(QString, path);
    QFETCH(bool, fits);
    QCOMPARE(Brendle::pathNamesFit(path), fits);
}

QTEST_GUILESS_MAIN(TestNameLimit)
#include "tst_namelimit.moc"
