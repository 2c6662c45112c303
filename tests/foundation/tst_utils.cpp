/*
 * Tests the Utils helpers against a real folder tree, the disk and the host name of the machine.
 * The tree is built once in m_dir and shared by the later tests, so a change inside its sub folder
 * would alter the expected lists. The expansion tests turn the resulting entries into text lines
 * and compare them in order, with DirTreeSkips showing what was left out. The remaining tests
 * cover disk space, host names, network paths and the folder icon.
 */
#include "treelimits.h"
#include "utils.h"
#include "vyrlogger.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// True only if the file opened and took all the bytes. The file is closed when f goes out of
// scope.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An unreadable file gives the same empty array as an empty one, so a check on content needs an
// expected value that is not empty.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes one line per entry: path, name, d or f, size. The temporary folder is replaced by T, so
// that expected lists can be written down in advance: the 1-byte file c.txt in sub becomes
// "T/sub/c.txt|/sub/c.txt|f|1".
QStringList describe(const QList<DirTreeEntry> &entries, const QString &top)
{
    QStringList lines;
    for (const DirTreeEntry &e : entries) {
        QString path = e.path;
        path.replace(top, "T");
        lines << QStringLiteral("%1|%2|%3|%4").arg(path, e.name).arg(e.isFolder ? "d" : "f").arg(e.size);
    }
    return lines;
}

} // namespace

class tst_Utils : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Set in initTestCase, which Qt runs before the data functions, so the tables may use it too.
    QString m_top;

private slots:
    void initTestCase()
    {
        // T/a.txt, T/sub/{.hidden, B.txt, c.txt, inner/d.txt, link -> T/outside, filelink -> T/a.txt,
        // fifo, socket}, T/outside/o.txt
        QVERIFY(m_dir.isValid());
        m_top = m_dir.path();
        QVERIFY(QDir().mkpath(m_top + "/sub/inner"));
        QVERIFY(QDir().mkpath(m_top + "/outside"));
        QVERIFY(writeBytes(m_top + "/a.txt", "12345"));
        QVERIFY(writeBytes(m_top + "/sub/B.txt", "bb"));
        QVERIFY(writeBytes(m_top + "/sub/c.txt", "c"));
        QVERIFY(writeBytes(m_top + "/sub/.hidden", "hidden"));
        QVERIFY(writeBytes(m_top + "/sub/inner/d.txt", "dddd"));
        QVERIFY(writeBytes(m_top + "/outside/o.txt", "o"));
        // The folder behind this link holds o.txt. If the expansion followed the link, that file
        // would turn up in the results.
        QVERIFY(QFile::link(m_top + "/outside", m_top + "/sub/link"));
        QVERIFY(QFile::link(m_top + "/a.txt", m_top + "/sub/filelink"));
        QCOMPARE(::mkfifo(QFile::encodeName(m_top + "/sub/fifo").constData(), 0600), 0);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = QFile::encodeName(m_top + "/sub/socket");
        // sun_path is a short array of fixed size. Strictly less leaves room for the closing zero
        // that strcpy writes, so a long temporary path fails here instead of running over the end.
        QVERIFY(socketPath.size() < int(sizeof(address.sun_path)));
        std::strcpy(address.sun_path, socketPath.constData());
        // bind creates the socket's file, and the file stays after the descriptor is closed, which
        // is what the tests need.
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        ::close(fd);
    }

    // In the paths and skipped columns @ stands for the temporary folder and is filled in by the
    // test; in the expected column T does, as describe writes it.
    void expandsASelection_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("skipped"); // left out; the result is then false
        // The order counts: a folder comes before its content, and the names inside it are sorted.
        // Folders have size 0, and hidden files are included.
        const QStringList wholeKept = {"T/a.txt|/a.txt|f|5",
                                       "T/sub|/sub|d|0",
                                       "T/sub/.hidden|/sub/.hidden|f|6",
                                       "T/sub/B.txt|/sub/B.txt|f|2",
                                       "T/sub/c.txt|/sub/c.txt|f|1",
                                       "T/sub/inner|/sub/inner|d|0",
                                       "T/sub/inner/d.txt|/sub/inner/d.txt|f|4"};
        const QStringList wholeSkipped = {"@/sub/fifo", "@/sub/filelink", "@/sub/link", "@/sub/socket"};
        QTest::newRow("file and folder") << QStringList{"@/a.txt", "@/sub"} << "" << wholeKept << wholeSkipped;
        QTest::newRow("trailing slash") << QStringList{"@/a.txt", "@/sub/"} << "" << wholeKept << wholeSkipped;
        // An entry's name is the prefix, a slash and the path from the chosen item downwards. The
        // folders above the item are dropped, so sub does not appear in photos/inner.
        QTest::newRow("prefix") << QStringList{"@/sub/inner"} << "photos"
                                << QStringList{"T/sub/inner|photos/inner|d|0", "T/sub/inner/d.txt|photos/inner/d.txt|f|4"}
                                << QStringList();
        // Paths ending in . or .. are passed over silently: they are not reported as skipped and
        // the result stays true.
        QTest::newRow("dot names skipped") << QStringList{"@/sub/inner/.", "@/sub/..", "@/a.txt"} << ""
                                           << QStringList{"T/a.txt|/a.txt|f|5"} << QStringList();
        // A path that does not exist is not refused at this stage but listed as a file of size 0.
        QTest::newRow("missing path is a file") << QStringList{"@/none"} << "" << QStringList{"T/none|/none|f|0"}
                                                << QStringList();
        // Links are neither entered nor read through, whatever they point to.
        QTest::newRow("link to a folder") << QStringList{"@/sub/link", "@/a.txt"} << ""
                                          << QStringList{"T/a.txt|/a.txt|f|5"} << QStringList{"@/sub/link"};
        QTest::newRow("link to a file") << QStringList{"@/sub/filelink"} << "" << QStringList()
                                        << QStringList{"@/sub/filelink"};
        QTest::newRow("fifo") << QStringList{"@/sub/fifo"} << "" << QStringList() << QStringList{"@/sub/fifo"};
        QTest::newRow("socket") << QStringList{"@/sub/socket"} << "" << QStringList() << QStringList{"@/sub/socket"};
        // A refused item does not end the run; the file after it is still taken.
        QTest::newRow("device") << QStringList{"/dev/null", "@/a.txt"} << "" << QStringList{"T/a.txt|/a.txt|f|5"}
                                << QStringList{"/dev/null"};
    }
    void expandsASelection()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, base);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, skipped);
        // Changes only the local copies that QFETCH made. /dev/null has no @ and stays as written.
        paths.replaceInStrings("@", m_top);
        skipped.replaceInStrings("@", m_top);
        QList<DirTreeEntry> out;
        DirTreeSkips skips;
        // The result is true only if nothing was left out, even though the other entries are still
        // delivered.
        QCOMPARE(Utils::expandDirTree(paths, &out, base, QString(), &skips), skipped.isEmpty());
        QCOMPARE(describe(out, m_top), expected);
        QCOMPARE(skips.skipped, skipped);
        QVERIFY(skips.tooDeep.isEmpty());
    }

    void stopsWhenTheCallerSaysSo()
    {
        QList<DirTreeEntry> out;
        DirTreeSkips skips;
        int asked = 0;
        // Says yes twice and no at the third question. The count is checked below, so after the no
        // it must not be asked again.
        skips.keepGoing = [&asked] { return ++asked < 3; };
        QVERIFY(!Utils::expandDirTree({m_top + "/sub", m_top + "/a.txt"}, &out, "", QString(), &skips));
        QCOMPARE(asked, 3);
        // Four entries for three questions: the callback is not asked once per entry. What was
        // gathered before the no stays in the list, while inner and a.txt are missing.
        QCOMPARE(describe(out, m_top), QStringList({"T/sub|/sub|d|0", "T/sub/.hidden|/sub/.hidden|f|6",
                                                    "T/sub/B.txt|/sub/B.txt|f|2", "T/sub/c.txt|/sub/c.txt|f|1"}));
    }

    void refusesATreeNestedTooDeeply_data()
    {
        QTest::addColumn<int>("levels"); // folders nested below the chosen one, itself included
        QTest::addColumn<int>("maxDepth"); // 0: the system's bound
        QTest::newRow("at a small bound") << 3 << 3;
        QTest::newRow("past a small bound") << 4 << 3;
        QTest::newRow("at the system's bound") << Brendle::MaxFolderDepth << 0;
        QTest::newRow("past the system's bound") << Brendle::MaxFolderDepth + 1 << 0;
    }
    void refusesATreeNestedTooDeeply()
    {
        QFETCH(int, levels);
        QFETCH(int, maxDepth);
        const int bound = maxDepth > 0 ? maxDepth : Brendle::MaxFolderDepth;
        // A folder of its own keeps the deep tree out of the shared one.
        QTemporaryDir dir;
        QString path = dir.path() + "/deep";
        const QString chosen = path;
        // Starts at 1 because deep itself is the first level: 3 levels give deep/d/d.
        for (int i = 1; i < levels; ++i)
            path += "/d";
        QVERIFY(QDir().mkpath(path));
        QVERIFY(writeBytes(path + "/leaf.txt", "x"));
        QList<DirTreeEntry> out;
        DirTreeSkips skips;
        skips.maxDepth = maxDepth;
        const bool fits = levels <= bound;
        QCOMPARE(Utils::expandDirTree({chosen}, &out, "", QString(), &skips), fits);
        if (fits) {
            // All the folders and the one file: 3 levels give 4 entries.
            QCOMPARE(out.size(), levels + 1);
            QVERIFY(skips.tooDeep.isEmpty());
        } else {
            // The first folder past the bound is named; nothing in it is taken.
            QCOMPARE(skips.tooDeep, path);
            // With 4 levels and a bound of 3, the entries are deep, deep/d and deep/d/d. The
            // fourth folder is the deepest one, so path names it.
            QCOMPARE(out.size(), bound);
            QVERIFY(!out.last().name.endsWith("leaf.txt"));
        }
    }

    void expandsRelativeToABaseFolder()
    {
        QList<DirTreeEntry> out;
        // The last argument is the folder that relative paths start from. The result keeps the
        // order of the selection, with inner before c.txt, and only the content of a folder is
        // sorted.
        QVERIFY(Utils::expandDirTree({"inner", "c.txt"}, &out, "/sub", m_top + "/sub"));
        QCOMPARE(describe(out, m_top), QStringList({"T/sub/inner|/sub/inner|d|0", "T/sub/inner/d.txt|/sub/inner/d.txt|f|4",
                                                    "T/sub/c.txt|/sub/c.txt|f|1"}));
        // The pointer form of the base folder gives the same.
        QList<DirTreeEntry> again;
        const QString root = m_top + "/sub";
        QVERIFY(Utils::expandDirTree({"inner", "c.txt"}, &again, "/sub", &root));
        QCOMPARE(describe(again, m_top), describe(out, m_top));
        QList<DirTreeEntry> none;
        // A null pointer means no base folder, which is enough for an absolute path.
        QVERIFY(Utils::expandDirTree({m_top + "/a.txt"}, &none, "", nullptr));
        QCOMPARE(none.size(), 1);
    }

    void refusesTheRootFolder()
    {
        const QString logFile = m_top + "/log.txt";
        VYRLogger::setLogFileName(logFile);
        VYRLogger::startFileLogging();
        QList<DirTreeEntry> out;
        // The root stands between two good files, to show that the run ends there and does not
        // just pass over it.
        QVERIFY(!Utils::expandDirTree({m_top + "/a.txt", "/", m_top + "/sub/c.txt"}, &out, ""));
        // Logging ends before the log is read below and before later tests can add to it.
        VYRLogger::stopFileLogging();
        // What came before the root stays, nothing after it is added.
        QCOMPARE(describe(out, m_top), QStringList({"T/a.txt|/a.txt|f|5"}));
        // The text is matched literally, so rewording the message in the code means changing it
        // here as well.
        QVERIFY(readBytes(logFile).contains(
            "is neither a directory nor a file. this app encrypts a directory or a file only. Please try again."));
    }

    void diskSpaceAgreesWithStatvfs()
    {
        qint64 freeBytes = -1, totalBytes = -1;
        QVERIFY(Utils::getFreeDisk(m_top, &freeBytes));
        QVERIFY(Utils::getTotalDisk(m_top, &totalBytes));
        struct statvfs expected;
        QCOMPARE(::statvfs(QFile::encodeName(m_top).constData(), &expected), 0);
        // f_blocks counts units of f_frsize, not of f_bsize. The casts come first so that the
        // product is worked out in 64 bits.
        QCOMPARE(totalBytes, qint64(expected.f_blocks) * qint64(expected.f_frsize));
        // f_bavail is the space open to ordinary users, without the blocks reserved for root.
        // Other programs may write between the two calls, so a difference of up to 64 MiB is
        // accepted.
        QVERIFY(qAbs(freeBytes - qint64(expected.f_bavail) * qint64(expected.f_frsize)) <= 64 * 1024 * 1024);
        QVERIFY(freeBytes <= totalBytes);

        // A failed call must leave the caller's variable alone. Both a missing folder and a
        // relative path have to fail.
        qint64 untouched = 42;
        QVERIFY(!Utils::getFreeDisk(m_top + "/missing/folder", &untouched));
        QVERIFY(!Utils::getTotalDisk("relative/path", &untouched));
        QCOMPARE(untouched, qint64(42));
    }

    void hostNames_data()
    {
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("shortName");
        QTest::newRow("dotted") << "pc1.office.example" << "pc1";
        QTest::newRow("plain") << "pc1" << "pc1";
        // The short name ends at the first dot, except when that dot comes first: cutting there
        // would leave nothing, so the whole name is kept.
        QTest::newRow("leading dot") << ".hidden" << ".hidden";
        QTest::newRow("trailing dot") << "pc1." << "pc1";
        QTest::newRow("empty") << "" << "";
    }
    void hostNames()
    {
        QFETCH(QString, full);
        QFETCH(QString, shortName);
        QCOMPARE(Utils::shortHostName(full), shortName);
    }

    void hostNameOfThisMachine()
    {
        const QString name = Utils::getHostName();
        QCOMPARE(name, Utils::shortHostName(QHostInfo::localHostName()));
        // A dot may remain only if the name begins with one, by the same rule as in the table
        // above.
        QVERIFY(!name.contains('.') || name.startsWith('.'));
    }

    void networkPathText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("network");
        QTest::newRow("share") << "//server/share" << true;
        // Two slashes alone name no server, so the text after them counts too.
        QTest::newRow("two slashes") << "//" << false;
        QTest::newRow("one slash") << "/" << false;
        QTest::newRow("local temp") << m_top << false;
        QTest::newRow("drive letter") << "E:/Vaults" << false;
    }
    void networkPathText()
    {
        QFETCH(QString, path);
        QFETCH(bool, network);
        QCOMPARE(Utils::isNetworkPath(path), network);
    }

    void folderIconKeepsExistingFiles()
    {
        const QString folder = m_top + "/vault";
        QVERIFY(QDir().mkpath(folder));
        // The content differs from the built-in files, so overwriting would be noticed.
        QVERIFY(writeBytes(folder + "/vault.ico", "my icon"));
        QVERIFY(writeBytes(folder + "/desktop.ini", "my ini"));
        Utils::setFolderIcon(folder);
        QCOMPARE(readBytes(folder + "/vault.ico"), QByteArray("my icon"));
        QCOMPARE(readBytes(folder + "/desktop.ini"), QByteArray("my ini"));

        const QString fresh = m_top + "/fresh";
        QVERIFY(QDir().mkpath(fresh));
        Utils::setFolderIcon(fresh);
        // The files come from the built-in resources when these are linked in.
        QCOMPARE(QFile::exists(fresh + "/vault.ico"), QFile::exists(":/res/vault.ico"));
        if (QFile::exists(fresh + "/desktop.ini")) {
            QCOMPARE(readBytes(fresh + "/desktop.ini"), readBytes(":/res/desktop.ini"));
            // Qt resources are read-only, and a plain copy takes over that permission, so the
            // copied file must have been made writable afterwards.
            QVERIFY(QFileInfo(fresh + "/desktop.ini").isWritable());
        }
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included after it because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Utils)
#include "tst_utils.moc"
