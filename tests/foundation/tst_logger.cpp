/*
 * Checks log lines by sending them through the logger and reading the log file back: their shape,
 * the level filter, whole lines under many threads, and who may read the file. The logger's level,
 * file name and active state are static and so shared by the tests, which is why init and cleanup
 * set them back around each one. A line is in the file as soon as its logging statement ends, so
 * lines() can be called without stopping the logger first.
 */
#include "vyrlogger.h"

#include <QtTest>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

class TestLogger : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lineShape();
    void levelFiltering_data();
    void levelFiltering();
    void itemsAndQuoting();
    void longMessageIsOneLine();
    void noFileNameNoFileLogging();
    void sourceWithoutSeparator();
    void levelLetters();
    void concurrentLinesStayWhole();
    void droppedLineIsNotFormatted();
    void fileIsPrivate_data();
    void fileIsPrivate();
    void itemNamesOnlyAtDebugLevel();

private:
    QStringList lines() const;
    // One directory serves all tests; they are kept apart by file name.
    QTemporaryDir m_dir;
    QString m_file;
};

void TestLogger::init()
{
    VYRLogger::stopFileLogging();
    VYRLogger::setLevel(LogLevel::Info);
    // Data rows of one test share the function's name, so the file is removed to start each row
    // with an empty log.
    m_file = m_dir.filePath(QStringLiteral("%1.log").arg(QTest::currentTestFunction()));
    QFile::remove(m_file);
    VYRLogger::setLogFileName(m_file);
    VYRLogger::startFileLogging();
    QVERIFY(VYRLogger::isFileLoggingActive());
}

void TestLogger::cleanup()
{
    VYRLogger::stopFileLogging();
    VYRLogger::setLevel(LogLevel::Info);
}

QStringList TestLogger::lines() const
{
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The newline that ends the last line yields one empty string after the split; it is dropped
    // so that the list size equals the number of lines. A file that cannot be opened gives an
    // empty list.
    QStringList out = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

void TestLogger::lineShape()
{
    VYRLogger::log(LogLevel::Error, "/src/foundation/vyrcryptofile.cpp", 70, "f")
        << "error during writeFileHeader";
    const QStringList l = lines();
    QCOMPARE(l.size(), 1);
    // The source path is cut to its last part and the function name is left out. Each item is
    // followed by a blank, hence the one before the line end.
    const QRegularExpression shape(QStringLiteral(
        "^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} E vyrcryptofile\\.cpp 70 error during writeFileHeader $"));
    QVERIFY2(shape.match(l.first()).hasMatch(), qPrintable(l.first()));
}

void TestLogger::levelFiltering_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QString>("expected"); // letters of the lines that appear
    QTest::newRow("default I") << int(LogLevel::Info) << "IWEF";
    QTest::newRow("D") << int(LogLevel::Debug) << "DIWEF";
    QTest::newRow("T") << int(LogLevel::Trace) << "TDIWEF";
    QTest::newRow("F") << int(LogLevel::Fatal) << "F";
}

void TestLogger::levelFiltering()
{
    QFETCH(int, minimum);
    QFETCH(QString, expected);
    VYRLogger::setLevel(minimum);
    // Levels 0 to 5 have the letters T, D, I, W, E and F. With Info as the minimum, 0 and 1 are
    // dropped and IWEF remains.
    for (int level = 0; level <= 5; ++level) {
        VYRLOG(level) << "x";
    }
    QString seen;
    // The time, as in 12:34:56.789, fills columns 0 to 11 and a blank column 12, so the level
    // letter is at 13.
    for (const QString &line : lines())
        seen += line.at(13);
    QCOMPARE(seen, expected);
}

void TestLogger::itemsAndQuoting()
{
    // A QString is put in quotes, with its own quotes and backslashes escaped; C strings and
    // single characters are written bare.
    LOG_I << "count" << 42 << QStringLiteral("a \"b\" c:\\d") << 'z';
    const QStringList l = lines();
    QCOMPARE(l.size(), 1);
    QVERIFY2(l.first().endsWith(QStringLiteral(" count 42 \"a \\\"b\\\" c:\\\\d\" z ")), qPrintable(l.first()));
}

void TestLogger::longMessageIsOneLine()
{
    const QString big(70000, QLatin1Char('q'));
    // The temporary byte array lives until the statement ends, so its data pointer stays valid
    // while the line is put together.
    LOG_I << "big" << big.toUtf8().constData();
    const QStringList l = lines();
    QCOMPARE(l.size(), 1);
    QVERIFY(l.first().contains(big));
}

void TestLogger::noFileNameNoFileLogging()
{
    // init has already started logging with a usable name, so it must be stopped before starting
    // without one can be tried.
    VYRLogger::stopFileLogging();
    VYRLogger::setLogFileName(QString());
    VYRLogger::startFileLogging();
    QVERIFY(!VYRLogger::isFileLoggingActive());
}

void TestLogger::sourceWithoutSeparator()
{
    VYRLogger::log(LogLevel::Info, "plainname.cpp", 3, "f") << "m";
    QVERIFY(lines().value(0).contains(QStringLiteral(" I plainname.cpp 3 m ")));
}

void TestLogger::levelLetters()
{
    QCOMPARE(QByteArray(1, VYRLogger::levelLetter(0)) + VYRLogger::levelLetter(5), QByteArray("TF"));
    // Levels outside 0 to 5 give a zero character.
    QCOMPARE(VYRLogger::levelLetter(6), '\0');
    QCOMPARE(VYRLogger::levelLetter(-1), '\0');
}

void TestLogger::concurrentLinesStayWhole()
{
    constexpr int threads = 8;
    constexpr int perThread = 2000;
    QList<QThread *> workers;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value, since the loop goes on changing it. It stays below 8, which is
        // why the pattern expects one digit.
        workers << QThread::create([t] {
            for (int i = 0; i < perThread; ++i)
                LOG_I << "thread" << t << "line" << i << "payload-payload-payload-payload";
        });
    }
    for (QThread *w : workers)
        w->start();
    for (QThread *w : workers) {
        // A QThread must have finished before it is deleted.
        w->wait();
        delete w;
    }
    const QStringList l = lines();
    // 8 * 2000 = 16000 lines. Lost or joined lines change this count; mixed ones fail the pattern
    // below.
    QCOMPARE(l.size(), threads * perThread);
    const QRegularExpression whole(QStringLiteral(
        "^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} I tst_logger\\.cpp \\d+ thread \\d line \\d+ payload-payload-payload-payload $"));
    for (const QString &line : l)
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
}

namespace {
// Counts how often a Counted is formatted, which shows whether the stream operator ran.
int g_formatted = 0;
struct Counted
{
};
QDebug operator<<(QDebug d, const Counted &)
{
    ++g_formatted;
    return d << "counted";
}
}

void TestLogger::droppedLineIsNotFormatted()
{
    g_formatted = 0;
    // Below the minimum level the operands must not be formatted at all, not just left out of the
    // file.
    LOG_D << Counted();
    QCOMPARE(g_formatted, 0);
    LOG_I << Counted();
    QCOMPARE(g_formatted, 1);
    QCOMPARE(lines().size(), 1);
}

void TestLogger::fileIsPrivate_data()
{
    QTest::addColumn<QString>("before"); // what lies at the log file's name
    QTest::newRow("new") << "none";
    QTest::newRow("left readable by all") << "0644";
    QTest::newRow("link") << "link";
}

// Debug lines name vault items: whatever lay there, the log is the user's.
void TestLogger::fileIsPrivate()
{
    QFETCH(QString, before);
    VYRLogger::stopFileLogging();
    const QString name = m_dir.filePath(QStringLiteral("private.log"));
    const QString aside = m_dir.filePath(QStringLiteral("aside.txt"));
    QFile::remove(name);
    QFile::remove(aside);
    // With this mask a file created with the usual 0666 would get 0644, so a mode of 0600 has to
    // come from the logger itself.
    const mode_t oldMask = ::umask(022);
    if (before == QLatin1String("0644")) {
        QFile old(name);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier run\n");
        old.close();
        QVERIFY(::chmod(QFile::encodeName(name).constData(), 0644) == 0);
    } else if (before == QLatin1String("link")) {
        QFile target(aside);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.close();
        QVERIFY(QFile::link(aside, name));
    }
    VYRLogger::setLogFileName(name);
    VYRLogger::startFileLogging();
    LOG_I << "written";
    VYRLogger::stopFileLogging();
    ::umask(oldMask);

    // A link at the log's name must be neither followed nor replaced: its target stays empty and
    // the line is not written there.
    if (before == QLatin1String("link")) {
        QCOMPARE(QFileInfo(aside).size(), qint64(0));
        QVERIFY(QFileInfo(name).isSymLink());
        return;
    }
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(name).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), 0600);
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    QVERIFY(content.contains(" written "));
    // An earlier log is appended to, not cut off, while its mode goes from 0644 to 0600.
    QCOMPARE(content.startsWith("earlier run\n"), before == QLatin1String("0644"));
}

void TestLogger::itemNamesOnlyAtDebugLevel()
{
    const QString secret = QStringLiteral("tax return 2025.pdf");
    // The minimum level decides whether the name is shown, not the level of the line: both lines
    // are errors, yet only the one logged after the switch to Debug has it.
    LOG_E << "copy failed" << VYRLogger::item(secret);
    VYRLogger::setLevel(LogLevel::Debug);
    LOG_E << "copy failed" << VYRLogger::item(secret);
    const QStringList l = lines();
    QCOMPARE(l.size(), 2);
    QVERIFY2(!l.at(0).contains(secret) && l.at(0).contains(QStringLiteral("copy failed")), qPrintable(l.at(0)));
    QVERIFY2(l.at(1).contains(secret), qPrintable(l.at(1)));
}

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
