/*
 * Runs the file helpers against real folders and checks both their answers and what is left on
 * disk. Each test, and each data row, starts in a fresh temporary folder, where it builds files,
 * links and FIFOs, calls one helper and rereads the result. Many tests place data outside the tree
 * in question and require it to be unchanged, since following a link would reach it. Some state
 * belongs to the whole process, namely the list of files waiting for a sync, the temporary path
 * and the umask, so tests that use the list empty it first. Forked children, a reader thread and
 * inotify show what other programs would see during an operation.
 */
#include "fileutils.h"
#include "faultydevice.h"
#include "testfiles.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

using Brendle::FileUtils;

namespace {
// The environment variable moves the tests to another file system, for instance one that supports
// what the system's temporary folder does not. QTemporaryDir replaces the six X with random
// characters.
QString testTempBase()
{
    const QString base = qEnvironmentVariable("VYR_TEST_TMP", QDir::tempPath());
    QDir().mkpath(base);
    return base + QStringLiteral("/fileutils-XXXXXX");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // The flush hands Qt's buffer to the system, so a full disk makes this return false instead of
    // passing unnoticed when the file closes.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

bool exists(const QString &path)
{
    struct stat st;
    // lstat looks at the name itself, so a dangling link counts as existing. With stat, a link
    // left behind after its target went would look removed.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool makeLink(const QString &target, const QString &link)
{
    // The target need not exist, which lets the tests make dangling links.
    return QFile::link(target, link);
}

}

class TestFileUtils : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void privateFolderKeepsItsFilesPrivate_data();
    void privateFolderKeepsItsFilesPrivate();
    void emptyFolderIsClosed_data();
    void emptyFolderIsClosed();

    void removeTree_data();
    void removeTree();
    void removeTopLevelLink_data();
    void removeTopLevelLink();
    void removeMissingOrWrongKind();
    void walkBelowRootFollowsNoLink_data();
    void walkBelowRootFollowsNoLink();
    void removeDelayedOnPool();
    void wipeOverwritesInPlace();
    void wipeRefusesLinksAndSpecialFiles();
    void wipedFileLosesItsNameFirst_data();
    void wipedFileLosesItsNameFirst();
    void wipeBytesDifferBetweenProcesses();
    void makePrivatePath();

    void sizes();
    void sizeToString_data();
    void sizeToString();
    void isValidFileName_data();
    void isValidFileName();
    void uuidNames_data();
    void uuidNames();
    void namesAndSuffixes();
    void isWritableDir();

    void copyFileReplacesDestination();
    void copyFileOntoItself_data();
    void copyFileOntoItself();
    void copyFileFailureKeepsDestination();
    void moveFileOverExistingDestination_data();
    void moveFileOverExistingDestination();
    void moveFileAcrossFileSystems();

    void setFileTime();
    void syncFiles_data();
    void syncFiles();
    void syncPendingBelowAFolder();
    void longSyncReachesItsLastWave();
    void saveFileReplacesOrNames_data();
    void saveFileReplacesOrNames();
    void saveFileKilledLeavesNothing();
    void fileSystemType();
    void tempPathIsPrivate();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void TestFileUtils::init()
{
    // QtTest calls this before every test function and every data row. The reset deletes the
    // previous folder with its contents, so no row sees files of another.
    m_dir.reset(new QTemporaryDir(testTempBase()));
    QVERIFY(m_dir->isValid());
}

void TestFileUtils::removeTree_data()
{
    QTest::addColumn<bool>("wipe");
    QTest::newRow("plain") << false;
    QTest::newRow("wiped") << true;
}

void TestFileUtils::removeTree()
{
    QFETCH(bool, wipe);
    // Outside the tree: a folder and a file that links inside point to.
    QVERIFY(QDir().mkpath(path("outside/sub")));
    QVERIFY(writeFile(path("outside/keep.txt"), "outside data"));
    QVERIFY(writeFile(path("outside/sub/.hidden"), "hidden outside"));
    QVERIFY(writeFile(path("outside.txt"), "outside file"));

    QVERIFY(QDir().mkpath(path("tree/a/b/.dotdir")));
    QVERIFY(writeFile(path("tree/.dotfile"), "x"));
    QVERIFY(writeFile(path("tree/a/file.bin"), QByteArray(10000, 'f')));
    QVERIFY(writeFile(path("tree/a/b/.dotdir/.deep"), "deep"));
    QVERIFY(makeLink(path("outside"), path("tree/a/linkToFolder")));
    QVERIFY(makeLink(path("outside.txt"), path("tree/a/b/linkToFile")));
    // A dangling link has nothing behind it to remove; the link itself must go, or its folder
    // cannot be deleted.
    QVERIFY(makeLink(path("nowhere"), path("tree/dangling")));
    // Nobody reads from this FIFO, so wiping it like a file could wait forever in open.
    QVERIFY(::mkfifo(QFile::encodeName(path("tree/a/fifo")).constData(), 0600) == 0);

    // Despite its name the call takes a folder too and removes the whole tree, hidden entries
    // included.
    QVERIFY(FileUtils::removeFile(path("tree"), wipe));
    QVERIFY(!exists(path("tree")));

    // The links went with the tree, but what they point to must be neither deleted nor, in the
    // wiped row, overwritten.
    QCOMPARE(readFile(path("outside/keep.txt")), QByteArray("outside data"));
    QCOMPARE(readFile(path("outside/sub/.hidden")), QByteArray("hidden outside"));
    QCOMPARE(readFile(path("outside.txt")), QByteArray("outside file"));

    // removePath and removeDir take the same road for a folder.
    QVERIFY(QDir().mkpath(path("again/.x")));
    QVERIFY(FileUtils::removePath(path("again"), wipe));
    QVERIFY(!exists(path("again")));
    QVERIFY(QDir().mkpath(path("third/y")));
    // The trailing slash must not change what is removed.
    QVERIFY(FileUtils::removeDir(path("third/"), wipe));
    QVERIFY(!exists(path("third")));
}

void TestFileUtils::removeTopLevelLink_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("wipe");
    QTest::newRow("removeFile") << "removeFile" << false;
    QTest::newRow("removeFile wiped") << "removeFile" << true;
    QTest::newRow("removeDir") << "removeDir" << false;
    QTest::newRow("removePath wiped") << "removePath" << true;
}

void TestFileUtils::removeTopLevelLink()
{
    QFETCH(QString, function);
    QFETCH(bool, wipe);
    QVERIFY(QDir().mkpath(path("target")));
    QVERIFY(writeFile(path("target/data.txt"), "precious"));
    QVERIFY(writeFile(path("file.txt"), "precious file"));
    QVERIFY(makeLink(path("target"), path("dirLink")));
    QVERIFY(makeLink(path("file.txt"), path("fileLink")));

    auto remove = [&](const QString &p) {
        if (function == "removeDir")
            return FileUtils::removeDir(p, wipe);
        if (function == "removePath")
            return FileUtils::removePath(p, wipe);
        return FileUtils::removeFile(p, wipe);
    };
    // The link is removed as a link, even by removeDir and even when wiping. Following it would
    // destroy the folder it names.
    QVERIFY(remove(path("dirLink")));
    QVERIFY(!exists(path("dirLink")));
    QCOMPARE(readFile(path("target/data.txt")), QByteArray("precious"));

    // removeDir is for folders, so the link to a file is tried with the other two functions.
    if (function != "removeDir") {
        QVERIFY(remove(path("fileLink")));
        QVERIFY(!exists(path("fileLink")));
        QCOMPARE(readFile(path("file.txt")), QByteArray("precious file"));
    }
}

void TestFileUtils::walkBelowRootFollowsNoLink_data()
{
    // The vault folder is reached through a link of the user's own ("vault"
    // -> "real"); "ee" in it is a folder of its own or a link planted to
    // "outside". Every step that opens, makes, replaces or removes a file
    // in "ee" through the vault folder works in a folder of its own and
    // changes nothing outside through a planted link.
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("planted");
    for (const char *step : {"read", "create", "save new", "save over", "replace", "remove", "remove deeper"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, a folder").arg(step))) << step << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, a planted link").arg(step))) << step << true;
    }
}

void TestFileUtils::walkBelowRootFollowsNoLink()
{
    QFETCH(QString, step);
    QFETCH(bool, planted);
    // 32 hex digits. Replacing the last two by "ff" gives a name of the same form that the tree
    // does not hold, for the steps that make a new file.
    const QString hex = QStringLiteral("ee0123456789abcdef0123456789abcd");
    // An entry with "=" is a file and its content, one ending in "/" a folder, and "->" makes a
    // link.
    const QStringList outside{"outside/" + hex + "=the other vault's", "outside/" + hex + ".tmp=temporary",
                              "outside/sub/", "outside/sub/" + hex + "=deep"};
    QStringList tree = outside;
    tree << "real/" << "vault->real";
    // Both trees hold the same names and contents. A step that followed the planted link would
    // therefore find all it needs and succeed, so its failure can come only from refusing the
    // link.
    tree << (planted ? QStringList{"real/ee->../outside"}
                     : QStringList{"real/ee/" + hex + "=the other vault's", "real/ee/" + hex + ".tmp=temporary",
                                   "real/ee/sub/", "real/ee/sub/" + hex + "=deep"});
    QVERIFY(TestFiles::makeTree(m_dir->path(), tree));
    QStringList before = TestFiles::readTree(path("outside"));
    const QString root = path("vault");
    const QString file = root + "/ee/" + hex;

    bool done = false;
    if (step == "read") {
        Brendle::RegularFile f(file);
        // The root is set before opening. The link at the root itself is allowed, while a link
        // below it is not.
        f.keepBelow(root);
        done = f.open(QIODevice::ReadOnly) && f.readAll() == "the other vault's";
    } else if (step == "create") {
        Brendle::RegularFile f(root + "/ee/" + hex.left(30) + "ff");
        f.keepBelow(root);
        done = f.open(QIODevice::WriteOnly) && f.write("new") == 3;
    } else if (step == "save new" || step == "save over") {
        Brendle::SaveFile f(step == "save new" ? root + "/ee/" + hex.left(30) + "ff" : file);
        f.keepBelow(root);
        done = f.open(QIODevice::WriteOnly) && f.write("new") == 3 && f.commit();
    } else if (step == "replace") {
        // Source and destination lie in the same folder "ee", so with a planted link both ends of
        // the rename would be outside.
        done = FileUtils::replaceFileBelow(root, file + ".tmp", file);
    } else if (step == "remove") {
        done = FileUtils::removeFileBelow(root, file, false);
    } else {
        // Here the planted link is not the file's own folder but one level higher, so checking the
        // last folder alone would miss it.
        done = FileUtils::removeFileBelow(root, root + "/ee/sub/" + hex, false);
    }
    // Each step must succeed in the real folder as well; otherwise a helper that refuses
    // everything would pass.
    QCOMPARE(done, !planted);
    QCOMPARE(TestFiles::readTree(path("outside")), before);
    if (planted) {
        QVERIFY(QFileInfo(path("real/ee")).isSymLink());
        // On Linux, opening a link with O_NOFOLLOW fails with ELOOP, or with ENOTDIR when a folder
        // was asked for.
        QCOMPARE(errno == ELOOP || errno == ENOTDIR, true);
    }
}

void TestFileUtils::removeMissingOrWrongKind()
{
    QVERIFY(!FileUtils::removeFile(path("missing"), false));
    QVERIFY(!FileUtils::removeDir(path("missing"), false));
    // An empty path must be refused and not be taken for the current folder.
    QVERIFY(!FileUtils::removeFile(QString(), false));

    QVERIFY(writeFile(path("plain.txt"), "text"));
    // removeDir refuses a plain file and leaves it in place, whereas removeFile accepts both
    // kinds.
    QVERIFY(!FileUtils::removeDir(path("plain.txt"), false));
    QVERIFY(exists(path("plain.txt")));
    QVERIFY(FileUtils::removeFile(path("plain.txt"), true));
    QVERIFY(!exists(path("plain.txt")));
}

void TestFileUtils::removeDelayedOnPool()
{
    QVERIFY(QDir().mkpath(path("d1/.h")));
    QVERIFY(writeFile(path("f1"), "1"));
    QVERIFY(writeFile(path("f2"), "2"));
    QVERIFY(QDir().mkpath(path("d2/x")));
    QVERIFY(writeFile(path("keep"), "k"));

    FileUtils::removeDelayed(path("d1"), false);
    // The missing path in the middle of the work must not keep the other paths of the list from
    // being removed.
    FileUtils::removeListDelayed({path("f1"), path("d2"), path("f2"), path("missing")}, true);
    // Overlapping removals: the second finds the path gone and does nothing.
    FileUtils::removeDelayed(path("f1"), false);
    // The removals run on the global thread pool, so nothing can be said about the paths until it
    // is idle. The time limit turns a hang into a failure.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));

    for (const char *gone : {"d1", "f1", "f2", "d2"})
        QVERIFY2(!exists(path(gone)), gone);
    QVERIFY(exists(path("keep")));
}

void TestFileUtils::wipeOverwritesInPlace()
{
    // 3159016 bytes: 771 blocks of 4096 and a tail of 1000, which must be overwritten without
    // making the file longer.
    const int size = 3 * 4096 * 257 + 1000; // not a whole number of blocks or chunks
    const QString file = path("secret.bin");
    QVERIFY(writeFile(file, QByteArray(size, char(0xff))));
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);

    QVERIFY(FileUtils::wipe(file));

    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino); // overwritten in place, not replaced
    const QByteArray content = readFile(file);
    QCOMPARE(content.size(), size);
    // The file was filled with 0xff, so one such byte left over would be old content. The wiping
    // block must therefore not contain 0xff itself.
    QVERIFY(!content.contains(char(0xff)));
    for (int i = 4096; i < content.size(); ++i) {
        // The whole file is one 4096-byte block repeated. Byte 5000 must equal byte 904, and the
        // tail follows the same pattern.
        if (content[i] != content[i % 4096])
            QFAIL(qPrintable(QString("content is not the block repeated at %1").arg(i)));
    }

    QVERIFY(writeFile(path("empty"), QByteArray()));
    // An empty file has nothing to overwrite and counts as wiped; a missing one is a failure.
    QVERIFY(FileUtils::wipe(path("empty")));
    QCOMPARE(QFileInfo(path("empty")).size(), 0);
    QVERIFY(!FileUtils::wipe(path("missing")));
}

void TestFileUtils::wipeRefusesLinksAndSpecialFiles()
{
    QVERIFY(writeFile(path("target.txt"), "keep me"));
    QVERIFY(makeLink(path("target.txt"), path("link")));
    // Refused instead of followed, because the overwriting would hit the target's content.
    QVERIFY(!FileUtils::wipe(path("link")));
    QCOMPARE(readFile(path("target.txt")), QByteArray("keep me"));

    // A FIFO without a reader would block an ordinary open for writing.
    QVERIFY(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600) == 0);
    QVERIFY(!FileUtils::wipe(path("fifo")));
    QVERIFY(QDir().mkpath(path("folder")));
    QVERIFY(!FileUtils::wipe(path("folder")));
}

void TestFileUtils::wipedFileLosesItsNameFirst_data()
{
    QTest::addColumn<QString>("remove"); // what is removed: the file or its folder
    QTest::newRow("file") << "copies/doc.txt";
    QTest::newRow("folder") << "copies";
}

void TestFileUtils::wipedFileLosesItsNameFirst()
{
    // Whoever watches the file by its name (the watcher of edited copies)
    // must never see the overwritten bytes as its content: the name goes
    // before the first byte is overwritten.
    QFETCH(QString, remove);
    QVERIFY(QDir().mkpath(path("copies")));
    const QString file = path("copies/doc.txt");
    QVERIFY(writeFile(file, QByteArray(10000, 'x')));
    // Non-blocking, so the reading loop below ends when the queue is empty instead of waiting for
    // more events.
    const int fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    QVERIFY(fd >= 0);
    const int folderWatch = inotify_add_watch(fd, QFile::encodeName(path("copies")).constData(), IN_DELETE);
    // This watch belongs to the file and not to its name, so it still reports writes after the
    // name is gone. It has to be set while the name exists.
    const int fileWatch = inotify_add_watch(fd, QFile::encodeName(file).constData(), IN_MODIFY);
    QVERIFY(folderWatch >= 0 && fileWatch >= 0);

    QVERIFY(FileUtils::removeFile(path(remove), true));
    QVERIFY(!exists(file));

    QStringList events;
    alignas(inotify_event) char buffer[8192];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
        for (char *p = buffer; p < buffer + n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(p);
            // Other events, such as the notice that a watch ended, are skipped. Repeated writes
            // count once, because the number of chunks does not matter, only their place after the
            // deletion.
            if (event->wd == folderWatch && (event->mask & IN_DELETE))
                events << QStringLiteral("name gone");
            else if (event->wd == fileWatch && (event->mask & IN_MODIFY) && !events.endsWith("written"))
                events << QStringLiteral("written");
            // Events differ in length: the fixed part is followed by len bytes of name, so the
            // next one starts after both.
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(fd);
    // Both watches share one queue, which keeps the order in which things happened. A write before
    // the deletion would put "written" first.
    QCOMPARE(events, QStringList({"name gone", "written"}));
}

void TestFileUtils::wipeBytesDifferBetweenProcesses()
{
    // Two processes wipe a file each: their bytes are not the same.
    QByteArray wiped[2];
    for (int i = 0; i < 2; ++i) {
        const QString file = path(QStringLiteral("wiped%1").arg(i));
        QVERIFY(writeFile(file, QByteArray(4096, 'x')));
        // Both children are copies of the same parent. Random state inherited from it and used as
        // it stands would give both files the same bytes.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        // _exit ends the child without running destructors or flushing stdio buffers, so it
        // neither deletes the parent's temporary folder nor prints its output twice.
        if (child == 0)
            _exit(FileUtils::wipe(file) ? 0 : 1);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        wiped[i] = readFile(file);
        QCOMPARE(wiped[i].size(), 4096);
        // Makes sure that the file was wiped at all, since two untouched files would also be worth
        // noticing.
        QVERIFY(wiped[i] != QByteArray(4096, 'x'));
    }
    QVERIFY(wiped[0] != wiped[1]);
}

void TestFileUtils::makePrivatePath()
{
    auto mode = [](const QString &p) {
        struct stat st;
        // The mask keeps the permission bits and drops the file type; -1 stands for a path that
        // does not exist and matches no mode.
        return ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    QVERIFY(QDir().mkpath(path("open")));
    QVERIFY(QFile::setPermissions(path("open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                   | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                   | QFile::ExeOther));
    // Two folders are missing here. Both must be made private, not just the last one, since an
    // open parent would let others see and replace what is below.
    QVERIFY(FileUtils::makePrivatePath(path("open/new/newer")));
    QCOMPARE(mode(path("open")), 0755); // there before: left alone
    QCOMPARE(mode(path("open/new")), 0700);
    QCOMPARE(mode(path("open/new/newer")), 0700);
    QVERIFY(FileUtils::makePrivatePath(path("open")));
    QCOMPARE(mode(path("open")), 0755);
    QVERIFY(writeFile(path("file"), "x"));
    QVERIFY(!FileUtils::makePrivatePath(path("file/below")));
    // A path that exists as a file is a failure, even though there is nothing left to create.
    QVERIFY(!FileUtils::makePrivatePath(path("file")));
}

void TestFileUtils::sizes()
{
    QVERIFY(QDir().mkpath(path("tree/sub")));
    QVERIFY(QDir().mkpath(path("outside")));
    QVERIFY(writeFile(path("tree/a"), QByteArray(100, 'a')));
    QVERIFY(writeFile(path("tree/sub/b"), QByteArray(23, 'b')));
    QVERIFY(writeFile(path("tree/.hidden"), QByteArray(1000, 'h'))); // not seen by dirSize
    QVERIFY(writeFile(path("outside/big"), QByteArray(5000, 'o')));
    QVERIFY(makeLink(path("outside"), path("tree/link")));
    QVERIFY(writeFile(path("single"), QByteArray(7, 's')));

    // 100 + 23 = 123. The hidden 1000 bytes and the 5000 behind the link are left out.
    QCOMPARE(FileUtils::dirSize(path("tree")), qint64(123));
    QCOMPARE(FileUtils::fileSize(path("single")), qint64(7));
    // 123 + 7 = 130. The missing path, the link and the two dot entries add nothing and do not
    // make the call fail.
    QCOMPARE(FileUtils::totalSize({path("tree"), path("single"), path("missing"), path("tree/link"),
                                   path("tree/."), QStringLiteral("..")}),
             qint64(130));
}

void TestFileUtils::sizeToString_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0 KB";
    // Up to 1024 bytes the text is a whole number, rounded up to 1 KB; above that two decimals
    // appear.
    QTest::newRow("1") << qint64(1) << "1 KB";
    QTest::newRow("1024") << qint64(1024) << "1 KB";
    QTest::newRow("1025") << qint64(1025) << "1.00 KB";
    QTest::newRow("1536") << qint64(1536) << "1.50 KB";
    // The unit changes just above the boundary: 1048576 bytes are still 1024.00 KB, and one byte
    // more is 1.00 MB.
    QTest::newRow("1 MiB") << qint64(1048576) << "1024.00 KB";
    QTest::newRow("1 MiB + 1") << qint64(1048577) << "1.00 MB";
    QTest::newRow("1.5 MiB") << qint64(1572864) << "1.50 MB";
    QTest::newRow("1 GiB") << qint64(1073741824) << "1024.00 MB";
    QTest::newRow("1 GiB + 1") << qint64(1073741825) << "1.00 GB";
    // GB is the largest unit, so 5 * 2^40 bytes give 5120.00 GB.
    QTest::newRow("5 TiB") << (qint64(5) << 40) << "5120.00 GB";
}

void TestFileUtils::sizeToString()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(FileUtils::sizeToString(bytes), text);
}

void TestFileUtils::isValidFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("a.txt") << "a.txt" << true;
    QTest::newRow("three dots") << "..." << false;
    QTest::newRow("one dot") << "." << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("colon") << "a:b" << false;
    // Bounded in UTF-8 bytes, dots counted: what a file system here holds.
    QTest::newRow("252 plus dots") << (QString(252, 'x') + "...") << true;
    QTest::newRow("255 plus dots") << (QString(255, 'x') + "...") << false;
    QTest::newRow("255 with dots inside") << (QString(200, 'x') + "." + QString(54, 'y')) << true;
    QTest::newRow("256 with dots inside") << (QString(200, 'x') + "." + QString(55, 'y')) << false;
    QTest::newRow("256 without dots") << QString(256, 'x') << false;
    // The euro sign takes 3 bytes in UTF-8: 85 make 255 and fit, 86 make 258 and do not, though
    // both are far below 255 characters.
    QTest::newRow("85 euro signs") << QString(85, QChar(0x20AC)) << true;
    QTest::newRow("86 euro signs") << QString(86, QChar(0x20AC)) << false;
    QTest::newRow("unicode") << QString::fromUtf8("\xc3\xa4rger \xe2\x82\xac.doc") << true;
    QTest::newRow("leading dot") << ".profile" << true;
    // NUL is appended separately and is forbidden like the others, since it would end the path in
    // a system call.
    const QString forbidden = QStringLiteral("/\\:*?\"<>|") + QChar(0);
    for (const QChar c : forbidden) {
        // Rows are named by character code, because a NUL in the tag itself would cut it short.
        QTest::newRow(qPrintable(QString("char %1").arg(c.unicode())))
            << (QString("name") + c + "x") << false;
    }
}

void TestFileUtils::isValidFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(FileUtils::isValidFileName(name), valid);
}

void TestFileUtils::uuidNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QUuid>("id");
    const QUuid id("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}");
    // The dashes and braces are dropped, nothing is reordered. A null id is the answer for a name
    // that is not 32 hex digits.
    QTest::newRow("valid") << "0f1e2d3c4b5a69788796a5b4c3d2e1f0" << id;
    QTest::newRow("upper case") << "0F1E2D3C4B5A69788796A5B4C3D2E1F0" << id;
    QTest::newRow("too short") << "0f1e2d3c4b5a69788796a5b4c3d2e1f" << QUuid();
    QTest::newRow("too long") << "0f1e2d3c4b5a69788796a5b4c3d2e1f00" << QUuid();
    QTest::newRow("not hex") << "0f1e2d3c4b5a69788796a5b4c3d2e1fg" << QUuid();
    // These are 32 characters too, so a check of the length alone would let them through.
    QTest::newRow("with dashes") << "0f1e2d3c-4b5a-6978-8796-a5b4c3d2" << QUuid();
    QTest::newRow("empty") << "" << QUuid();
}

void TestFileUtils::uuidNames()
{
    QFETCH(QString, name);
    QFETCH(QUuid, id);
    QCOMPARE(FileUtils::formatGuid(name), id);

    const QUuid fresh = QUuid::createUuid();
    const QString physical = FileUtils::uuidToFileName(fresh);
    QCOMPARE(physical.size(), 32);
    // Lower case is required on writing, while reading accepts both cases. On a file system that
    // tells cases apart, one id thus has one name.
    QCOMPARE(physical, physical.toLower());
    QVERIFY(!physical.contains('-') && !physical.contains('{'));
    QCOMPARE(FileUtils::formatGuid(physical), fresh);
}

void TestFileUtils::namesAndSuffixes()
{
    // The complete suffix starts after the first dot of the file name, not after the last.
    QCOMPARE(FileUtils::completeSuffix("dir/report.old.docx"), QString("old.docx"));
    QCOMPARE(FileUtils::completeSuffix("noext"), QString());
    QCOMPARE(FileUtils::fileName("/a/b/c.txt"), QString("c.txt"));
    QCOMPARE(FileUtils::absolutePath(path("x/y.txt")), path("x"));
    QVERIFY(FileUtils::makePath(path("m/n/o")));
    // The second call finds the folders in place and must succeed as well.
    QVERIFY(FileUtils::makePath(path("m/n/o")));
    QVERIFY(FileUtils::isRealDir(QFileInfo(path("m"))));
    QVERIFY(makeLink(path("m"), path("mlink")));
    // A link to a folder counts as a link and not as a folder, so code that walks a tree with
    // these two checks does not leave it.
    QVERIFY(!FileUtils::isRealDir(QFileInfo(path("mlink"))));
    QVERIFY(FileUtils::isFileOrLink(QFileInfo(path("mlink"))));
    QVERIFY(!FileUtils::isFileOrLink(QFileInfo(path("m"))));
    QVERIFY(writeFile(path("f"), "x"));
    QVERIFY(FileUtils::created(path("f")).isValid());
}

void TestFileUtils::isWritableDir()
{
    QVERIFY(FileUtils::isWritableDir(m_dir->path()));
    // Whatever the check does to find out, it must leave no file behind, hidden ones included.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    QVERIFY(!FileUtils::isWritableDir(path("missing")));
    QVERIFY(writeFile(path("file"), "x"));
    QVERIFY(!FileUtils::isWritableDir(path("file")));
}

void TestFileUtils::copyFileReplacesDestination()
{
    // 3 MiB and 17 bytes, so a copy in chunks has to handle a last one that is not full.
    QVERIFY(writeFile(path("src.bin"), QByteArray(3 * 1024 * 1024 + 17, 'n')));
    QFile::setPermissions(path("src.bin"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QVERIFY(writeFile(path("dst.bin"), "old destination"));
    QVERIFY(FileUtils::copyFile(path("src.bin"), path("dst.bin")));
    QCOMPARE(readFile(path("dst.bin")), readFile(path("src.bin")));
    QCOMPARE(QFileInfo(path("dst.bin")).permissions(), QFileInfo(path("src.bin")).permissions());
    QVERIFY(FileUtils::copyFile(path("src.bin"), path("new.bin")));
    QCOMPARE(readFile(path("new.bin")), readFile(path("src.bin")));
    // Hidden files are listed too, so a temporary copy left beside the destination would show up
    // here.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"dst.bin", "new.bin", "src.bin"}));
    // With 250 characters, 5 bytes remain to the usual limit of 255. A temporary file named after
    // the destination with a longer ending could not be created.
    const QString longName = QString(250, 'l');
    QVERIFY(FileUtils::copyFile(path("src.bin"), path(longName)));
    QCOMPARE(QFileInfo(path(longName)).size(), QFileInfo(path("src.bin")).size());

    // A folder of the destination's name is neither removed nor copied into.
    QVERIFY(QDir().mkpath(path("folder/inner")));
    QVERIFY(!FileUtils::copyFile(path("src.bin"), path("folder")));
    QVERIFY(QFileInfo(path("folder/inner")).isDir());
    // A missing source is noticed before the destination is touched; the last comparison proves
    // it.
    QVERIFY(!FileUtils::copyFile(path("missing"), path("dst.bin")));
    QVERIFY(!FileUtils::copyFile(path("folder"), path("dst.bin")));
    QCOMPARE(readFile(path("dst.bin")), readFile(path("src.bin")));
}

void TestFileUtils::copyFileOntoItself_data()
{
    QTest::addColumn<QString>("destination");
    QTest::newRow("same path") << "data.txt";
    QTest::newRow("other spelling") << "sub/../data.txt";
    QTest::newRow("link to the source") << "link.txt";
    QTest::newRow("hard link") << "hard.txt";
}

void TestFileUtils::copyFileOntoItself()
{
    QFETCH(QString, destination);
    QVERIFY(QDir().mkpath(path("sub")));
    QVERIFY(writeFile(path("data.txt"), "only copy"));
    QVERIFY(makeLink(path("data.txt"), path("link.txt")));
    // A hard link has a path of its own and is no symbolic link, so comparing resolved paths does
    // not reveal it. Both names share one device and inode number.
    QVERIFY(::link(QFile::encodeName(path("data.txt")).constData(),
                   QFile::encodeName(path("hard.txt")).constData()) == 0);

    // Opening the destination for writing would empty the source as well. The copy must be refused
    // with the content still there.
    QVERIFY(!FileUtils::copyFile(path("data.txt"), path(destination)));
    QCOMPARE(readFile(path("data.txt")), QByteArray("only copy"));
    QCOMPARE(readFile(path(destination)), QByteArray("only copy"));
}

void TestFileUtils::copyFileFailureKeepsDestination()
{
    QVERIFY(writeFile(path("big.bin"), QByteArray(256 * 1024, 'b')));
    QVERIFY(writeFile(path("dst.bin"), "old destination"));
    {
        // The limit of 64 KiB stops the copy of 256 KiB partway, as a full disk would. The braces
        // end the limit before the results are checked.
        ScopedFileSizeLimit limit(64 * 1024);
        QVERIFY(limit.isActive());
        QVERIFY(!FileUtils::copyFile(path("big.bin"), path("dst.bin")));
    }
    // The old content survives, so the copy cannot have been written straight into the
    // destination.
    QCOMPARE(readFile(path("dst.bin")), QByteArray("old destination"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"big.bin", "dst.bin"}));
}

void TestFileUtils::moveFileOverExistingDestination_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("moveFile") << false;
    // The replaced files are closed by a helper thread: none stays open.
    QTest::newRow("replaceFile") << true;
}

void TestFileUtils::moveFileOverExistingDestination()
{
    QFETCH(bool, replace);
    const auto move = [replace](const QString &from, const QString &to) {
        return replace ? FileUtils::replaceFile(from, to) : FileUtils::moveFile(from, to);
    };
    // Linux lists the open descriptors of the process in this folder, so a file that is never
    // closed raises the count.
    const auto openDescriptors = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files).size(); };
    const int descriptorsBefore = openDescriptors();
    // A reader opens the destination over and over while it is replaced; it
    // must find an old or a new copy every time.
    const QString destination = path("index.dat");
    QVERIFY(writeFile(destination, "version 0"));
    QAtomicInt stop(0);
    QAtomicInt misses(0);
    QAtomicInt opens(0);
    QScopedPointer<QThread> reader(QThread::create([&] {
        while (!stop.loadAcquire()) {
            // Each round opens the file anew by name. A helper that deleted the destination before
            // renaming would leave a gap in which this open fails.
            QFile f(destination);
            if (f.open(QIODevice::ReadOnly))
                opens.ref();
            else
                misses.ref();
        }
    }));
    reader->start();
    for (int i = 1; i <= 300; ++i) {
        const QString fresh = path(QString("index.tmp%1").arg(i));
        QVERIFY(writeFile(fresh, QString("version %1").arg(i).toUtf8()));
        QVERIFY(move(fresh, destination));
        QVERIFY(!exists(fresh));
    }
    // The reader is stopped and waited for before its counters are compared, so both are final.
    stop.storeRelease(1);
    reader->wait();
    QCOMPARE(misses.loadAcquire(), 0);
    // Without a single successful open, the absence of misses would prove nothing.
    QVERIFY(opens.loadAcquire() > 0);
    QCOMPARE(readFile(destination), QByteArray("version 300"));

    // A move onto itself succeeds and keeps the file. A helper that removed the destination first
    // would lose the sole copy.
    QVERIFY(move(destination, destination)); // onto itself: nothing lost
    QCOMPARE(readFile(destination), QByteArray("version 300"));
    QVERIFY(!move(path("missing"), destination));
    QCOMPARE(readFile(destination), QByteArray("version 300"));
    QVERIFY(move(path("index.dat"), path("new.dat"))); // onto nothing
    QCOMPARE(readFile(path("new.dat")), QByteArray("version 300"));
    // Tried repeatedly, since the helper thread may still be closing the last replaced file.
    QTRY_COMPARE(openDescriptors(), descriptorsBefore);
}

void TestFileUtils::moveFileAcrossFileSystems()
{
    struct stat here, shm;
    // Different device numbers are needed: a rename between file systems fails, and the move must
    // copy and then delete the source. On one file system that path would not be taken.
    if (::stat("/dev/shm", &shm) != 0 || ::stat(QFile::encodeName(m_dir->path()), &here) != 0
        || here.st_dev == shm.st_dev || ::access("/dev/shm", W_OK) != 0)
        QSKIP("no second writable file system at /dev/shm");
    QTemporaryDir other(QStringLiteral("/dev/shm/fileutils-XXXXXX"));
    QVERIFY(other.isValid());
    QVERIFY(writeFile(path("moved.txt"), "across"));
    QVERIFY(writeFile(other.filePath("moved.txt"), "old"));
    QVERIFY(FileUtils::moveFile(path("moved.txt"), other.filePath("moved.txt")));
    QVERIFY(!exists(path("moved.txt")));
    QCOMPARE(readFile(other.filePath("moved.txt")), QByteArray("across"));
}

void TestFileUtils::setFileTime()
{
    QVERIFY(writeFile(path("t.txt"), "t"));
    // Given in UTC, so it names one instant. On this day clocks went back in central Europe, and
    // 2:30 local time happened twice there.
    const QDateTime when(QDate(2020, 10, 25), QTime(2, 30, 0), Qt::UTC);
    QCOMPARE(FileUtils::setFileTime(path("t.txt"), when), 0);
    QCOMPARE(FileUtils::lastModified(path("t.txt")).toSecsSinceEpoch(), when.toSecsSinceEpoch());
    // The access time is set along with the modification time.
    QCOMPARE(QFileInfo(path("t.txt")).lastRead().toSecsSinceEpoch(), when.toSecsSinceEpoch());
    QCOMPARE(FileUtils::setFileTime(path("missing"), when), -1);
    QCOMPARE(FileUtils::setFileTime(path("t.txt"), QDateTime()), -1);
}

void TestFileUtils::syncFiles_data()
{
    // What becomes of the one pending file before the sync, what the sync
    // answers and whether the file is still pending afterwards.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("synced");
    QTest::addColumn<bool>("stillPending");
    QTest::newRow("as written") << "none" << true << false;
    QTest::newRow("removed since") << "remove" << true << false;
    QTest::newRow("folder removed since") << "remove folder" << true << false;
    QTest::newRow("replaced by a link") << "link" << false << true;
}

// Pending files are synced one by one, each with its folder; one removed
// since holds nothing to sync, one that cannot be opened is synced by the
// next caller. The files named by the caller must be there.
void TestFileUtils::syncFiles()
{
    QFETCH(QString, change);
    QFETCH(bool, synced);
    QFETCH(bool, stillPending);
    // The list of pending files belongs to the process and may hold entries from earlier rows, so
    // it is emptied first.
    QVERIFY(FileUtils::syncPending());
    QVERIFY(!FileUtils::hasPendingSync());
    QVERIFY(QDir().mkpath(path("sub")));
    const QString file = path("sub/new.bin");
    QVERIFY(writeFile(file, "pending"));
    // The number returned names the round of syncing in which the file was noted. Once a sync has
    // taken that round, isPendingIn must answer no, even if the file had to be noted again.
    const quint64 generation = FileUtils::addPendingSync(file);
    QVERIFY(FileUtils::hasPendingSync());
    QVERIFY(FileUtils::isPendingIn(generation));
    if (change == "remove") {
        QVERIFY(QFile::remove(file));
    } else if (change == "remove folder") {
        QVERIFY(QDir(path("sub")).removeRecursively());
    } else if (change == "link") {
        // The data still exists under another name, but the noted path is now a link. It is not
        // followed, so the sync reports failure and keeps the path.
        QVERIFY(QFile::rename(file, path("real.bin")));
        QVERIFY(QFile::link(path("real.bin"), file));
    }
    QCOMPARE(FileUtils::syncPending(), synced);
    QCOMPARE(FileUtils::hasPendingSync(), stillPending);
    // Noted again after a sync took it, whatever became of it.
    QVERIFY(!FileUtils::isPendingIn(generation));
    if (stillPending) {
        // Removing the link leaves nothing to sync at that path, which clears the list for the
        // steps below.
        QVERIFY(QFile::remove(file));
        QVERIFY(FileUtils::syncPending());
        QVERIFY(!FileUtils::hasPendingSync());
    }

    // Named by the caller: a missing file is a failure, and what was
    // pending stays so.
    QVERIFY(writeFile(path("kept.bin"), "kept"));
    FileUtils::addPendingSync(path("kept.bin"));
    QVERIFY(!FileUtils::syncFiles({path("missing.bin")}, {}));
    QVERIFY(FileUtils::hasPendingSync());
    // A file synced because the caller named it also leaves the pending list, so it is not synced
    // again later.
    QVERIFY(FileUtils::syncFiles({path("kept.bin")}, {m_dir->path()}));
    QVERIFY(!FileUtils::hasPendingSync());
}

// A long sync goes at once, or, while programs wait for syncs of their
// own, in waves, each after a bounded wait while one runs: either way the
// last file is synced too (a FIFO cannot be, and says so), and a sync held
// up all along still ends.
void TestFileUtils::longSyncReachesItsLastWave()
{
    QVERIFY(QDir().mkpath(path("many")));
    QStringList files;
    for (int i = 0; i < 300; ++i) {
        files << path(QStringLiteral("many/%1.bin").arg(i));
        QVERIFY(writeFile(files.last(), QByteArray::number(i)));
    }
    const QString fifo = path("many/fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(FileUtils::syncFiles(files, {path("many")}, false));
    // The FIFO comes last in the list, so the failure shows that the end was reached and not just
    // the first wave.
    QVERIFY(!FileUtils::syncFiles(files + QStringList{fifo}, {}, false));
    // Lives to the end of the function, so both calls below run while a sync counts as awaited.
    const FileUtils::AwaitedSync awaited;
    QVERIFY(FileUtils::syncFiles(files, {path("many")}, false));
    QVERIFY(!FileUtils::syncFiles(files + QStringList{fifo}, {}, false));
}

// A vault's drive, as it stops, syncs what it wrote below the vault's
// folder and nothing of another folder, however alike their names.
void TestFileUtils::syncPendingBelowAFolder()
{
    QVERIFY(FileUtils::syncPending());
    // One path is a prefix of the other. A plain comparison of the beginnings would take the files
    // of "vault2" for those of "vault".
    const QString vault = path("vault");
    const QString other = path("vault2");
    QVERIFY(QDir().mkpath(vault + "/0a") && QDir().mkpath(other + "/0b"));
    QVERIFY(writeFile(vault + "/0a/mine.bin", "mine"));
    QVERIFY(writeFile(other + "/0b/theirs.bin", "theirs"));
    FileUtils::addPendingSync(vault + "/0a/mine.bin");
    FileUtils::addPendingFolder(vault);
    FileUtils::addPendingSync(other + "/0b/theirs.bin");
    // The trailing slash must make no difference; the calls further down come without one.
    QVERIFY(FileUtils::syncPendingBelow(vault + "/"));
    QVERIFY(FileUtils::hasPendingSync());
    // Nothing is left of the vault's: the other folder's alone remains.
    QVERIFY(FileUtils::syncPendingBelow(QString()));
    QVERIFY(FileUtils::syncPendingBelow(QStringLiteral("vault2")));
    QVERIFY(FileUtils::hasPendingSync());
    QVERIFY(FileUtils::syncPendingBelow(other));
    QVERIFY(!FileUtils::hasPendingSync());

    // One that cannot be synced stays pending, and only it.
    QVERIFY(writeFile(path("real.bin"), "real"));
    QVERIFY(QFile::link(path("real.bin"), vault + "/0a/link.bin"));
    FileUtils::addPendingSync(vault + "/0a/link.bin");
    FileUtils::addPendingSync(other + "/0b/theirs.bin");
    // The failed link concerns this folder alone, so the next call for the other folder succeeds.
    // What is still pending after it is the link.
    QVERIFY(!FileUtils::syncPendingBelow(vault));
    QVERIFY(FileUtils::syncPendingBelow(other));
    QVERIFY(FileUtils::hasPendingSync());
    // With the link gone there is nothing left to sync, and the list ends empty for later tests.
    QVERIFY(QFile::remove(vault + "/0a/link.bin"));
    QVERIFY(FileUtils::syncPendingBelow(vault));
    QVERIFY(!FileUtils::hasPendingSync());
}

void TestFileUtils::fileSystemType()
{
    // Set to a value that is neither answer, so a result that was not written can be told from a
    // real one.
    int notFat32 = -1;
    QCOMPARE(FileUtils::getFileSystemType(m_dir->path(), &notFat32), 0);
    QCOMPARE(notFat32, 1); // the test folder is not on a FAT volume
    notFat32 = -1;
    // A vault folder that does not exist yet lies on its parent's volume.
    QCOMPARE(FileUtils::getFileSystemType(path("not/yet/there"), &notFat32), 0);
    QCOMPARE(notFat32, 1);
    notFat32 = -1;
    QCOMPARE(FileUtils::getFileSystemType(QString(), &notFat32), 3);
    // A failed call leaves the caller's variable as it was.
    QCOMPARE(notFat32, -1);
}

void TestFileUtils::tempPathIsPrivate()
{
    const QString temp = path("parents/VYR Brendle");
    // The parent folder does not exist either and is made on the way.
    QVERIFY(FileUtils::setTempPath(temp));
    QCOMPARE(FileUtils::tempPath(), temp);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(temp).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0700));

    // An existing folder of ours is made private again.
    QVERIFY(QDir().mkpath(path("open")));
    ::chmod(QFile::encodeName(path("open")).constData(), 0777);
    QVERIFY(FileUtils::setTempPath(path("open")));
    QCOMPARE(::stat(QFile::encodeName(path("open")).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0700));

    // A link planted at the path is refused and its target left as it was.
    QVERIFY(QDir().mkpath(path("elsewhere")));
    ::chmod(QFile::encodeName(path("elsewhere")).constData(), 0755);
    QVERIFY(makeLink(path("elsewhere"), path("planted")));
    QVERIFY(!FileUtils::setTempPath(path("planted")));
    // A refused path must not replace the one set before, or temporary files would go to the
    // planted folder.
    QCOMPARE(FileUtils::tempPath(), path("open"));
    QCOMPARE(::stat(QFile::encodeName(path("elsewhere")).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0755));

    // A folder that belongs to someone else is refused.
    if (::geteuid() == 0) {
        // Giving a folder away needs root, so an ordinary user's run leaves this part out.
        QVERIFY(QDir().mkpath(path("foreign")));
        QCOMPARE(::chown(QFile::encodeName(path("foreign")).constData(), 65534, 65534), 0);
        QVERIFY(!FileUtils::setTempPath(path("foreign")));
    }

    // The user id in the name gives each account its own folder, so two users of one machine do
    // not claim the same path.
    QVERIFY(FileUtils::userTempPath("VYR Brendle").endsWith("/VYR Brendle-" + QString::number(::geteuid())));
}

void TestFileUtils::privateFolderKeepsItsFilesPrivate_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");   // of files made inside, umask 022
    QTest::addColumn<int>("subfolderMode");
    QTest::newRow("closed folder (a vault)") << 0700 << 0600 << 0700;
    QTest::newRow("open folder (the user's)") << 0755 << 0644 << 0755;
    // Readable by the group is not closed: files get the usual modes 0666 & ~022 = 0644, and
    // folders 0777 & ~022 = 0755.
    QTest::newRow("group may read") << 0750 << 0644 << 0755;
}

// Whatever the program writes into a folder closed to others stays closed:
// a vault folder's key chain, indexes and data files, and its subfolders.
void TestFileUtils::privateFolderKeepsItsFilesPrivate()
{
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    QFETCH(int, subfolderMode);
    // The umask belongs to the process. The destructor restores it even when a failed check
    // returns early, so later tests are not affected.
    struct Mask
    {
        mode_t old = ::umask(022);
        ~Mask() { ::umask(old); }
    } mask;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("vault"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);
    auto modeOf = [](const QString &path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };

    Brendle::RegularFile plain(folder + QStringLiteral("/index.dat"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // In the closed folder the new file loses the group and other bits that the umask alone would
    // have left it.
    QCOMPARE(modeOf(folder + QStringLiteral("/index.dat")), fileMode);

    Brendle::SaveFile saved(folder + QStringLiteral("/version.dat"));
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write("v");
    QVERIFY(saved.commit());
    QCOMPARE(modeOf(folder + QStringLiteral("/version.dat")), fileMode);

    // A vault's files written through Qt are the user's alone in any folder.
    QSaveFile qtSaved(folder + QStringLiteral("/keychain.dat"));
    QVERIFY(qtSaved.open(QIODevice::WriteOnly));
    // Called once the file is open, because its permissions are set on the file being written, and
    // before commit() gives it its final name.
    Brendle::FileUtils::keepToOwner(qtSaved);
    qtSaved.write("k");
    QVERIFY(qtSaved.commit());
    QCOMPARE(modeOf(folder + QStringLiteral("/keychain.dat")), 0600);

    QVERIFY(Brendle::FileUtils::makePath(folder + QStringLiteral("/ab/cd")));
    // The folder in between gets the same mode as the last one, so the chain has no open link.
    QCOMPARE(modeOf(folder + QStringLiteral("/ab")), subfolderMode);
    QCOMPARE(modeOf(folder + QStringLiteral("/ab/cd")), subfolderMode);
    // A folder that exists keeps its mode.
    QCOMPARE(modeOf(folder), folderMode);
    // The general file mode follows the umask alone, 0666 & ~022, and takes no account of a closed
    // folder.
    QCOMPARE(int(Brendle::FileUtils::userFileMode()), 0644);
}

void TestFileUtils::emptyFolderIsClosed_data()
{
    QTest::addColumn<QStringList>("tree"); // below the temporary folder
    QTest::addColumn<int>("mode");          // of "v" before
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("after");         // of "v", or of what the link names
    QTest::newRow("empty") << QStringList{"v/"} << 0755 << true << 0700;
    QTest::newRow("empty, open to all") << QStringList{"v/"} << 0777 << true << 0700;
    // A folder that is closed already counts as success, so callers need not look first.
    QTest::newRow("closed already") << QStringList{"v/"} << 0700 << true << 0700;
    QTest::newRow("holds a file") << QStringList{"v/letter.txt=dear"} << 0755 << false << 0755;
    QTest::newRow("holds a hidden folder") << QStringList{"v/.git/"} << 0755 << false << 0755;
    QTest::newRow("a link to an empty folder") << QStringList{"t/", "v->t"} << 0755 << false << 0755;
    // Mode 0 means that there is nothing to chmod, and -1 that nothing may exist at the path
    // afterwards: the call must not create the folder.
    QTest::newRow("missing") << QStringList() << 0 << false << -1;
    // Made another account's below (this test as root, else skipped).
    QTest::newRow("another account's") << QStringList{"v/"} << 0755 << false << 0755;
}

// Only an empty folder of this user's own is closed; one that holds the
// user's other files, or is a link, keeps its mode.
void TestFileUtils::emptyFolderIsClosed()
{
    QFETCH(QStringList, tree);
    QFETCH(int, mode);
    QFETCH(bool, closed);
    QFETCH(int, after);
    QTemporaryDir dir;
    QVERIFY(TestFiles::makeTree(dir.path(), tree));
    const QString v = dir.filePath(QStringLiteral("v"));
    if (mode)
        QCOMPARE(::chmod(QFile::encodeName(v).constData(), mode_t(mode)), 0);
    if (QByteArray(QTest::currentDataTag()) == "another account's"
        && ::chown(QFile::encodeName(v).constData(), ::geteuid() + 1, gid_t(-1)) != 0)
        QSKIP("no way to give a folder to another account here");
    QCOMPARE(Brendle::FileUtils::closeEmptyFolder(v), closed);
    struct stat st {};
    // stat follows a link, so in the link row this reads the mode of the target and would show a
    // change made through the link.
    QCOMPARE(::stat(QFile::encodeName(v).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1, after);
}

namespace {
QStringList entriesOf(const QString &folder)
{
    // Hidden and System bring in dot files, FIFOs and dangling links, so a leftover of any of
    // these kinds is seen.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
} // namespace

// A save file's target, new or there already, and a target another writer
// makes while the save file is open: after commit() the folder holds the
// target alone, with the new bytes (and a replaced file's mode); without
// commit() it holds what it held before.
void TestFileUtils::saveFileReplacesOrNames_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("madeMeanwhile");
    QTest::addColumn<bool>("committed");
    QTest::newRow("new target") << false << false << true;
    QTest::newRow("existing target") << true << false << true;
    // The target is missing when the save file opens and there when it commits. The commit must
    // cope with the name being taken and still put its own bytes there.
    QTest::newRow("target made while open") << false << true << true;
    QTest::newRow("new target, no commit") << false << false << false;
    QTest::newRow("existing target, no commit") << true << false << false;
}

void TestFileUtils::saveFileReplacesOrNames()
{
    QFETCH(bool, existing);
    QFETCH(bool, madeMeanwhile);
    QFETCH(bool, committed);
    const QString folder = path("save");
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/target");
    if (existing) {
        QVERIFY(writeFile(target, "old bytes"));
        // Differs from the usual modes 0600 and 0644, so finding it again later shows that it was
        // carried over and did not arise by chance.
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    }
    {
        // The inner block ends the save file's life. Without a commit its destructor must discard
        // the new bytes, and the checks below look at the folder after that.
        Brendle::SaveFile saved(target);
        QVERIFY(saved.open(QIODevice::WriteOnly));
        QCOMPARE(saved.write("new bytes"), qint64(9));
        if (madeMeanwhile)
            QVERIFY(writeFile(target, "another writer's"));
        if (committed)
            QVERIFY(saved.commit());
    }
    // One name is expected if the file was there before, was made by the other writer or was
    // committed; a temporary file beside it would be a second entry.
    QCOMPARE(entriesOf(folder), existing || madeMeanwhile || committed ? QStringList{QStringLiteral("target")}
                                                                       : QStringList());
    if (committed)
        QCOMPARE(readFile(target), QByteArray("new bytes"));
    else if (existing)
        QCOMPARE(readFile(target), QByteArray("old bytes"));
    if (existing) {
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0640);
    }
}

// A writer killed while its save file of a new target is open leaves no
// file in the folder.
void TestFileUtils::saveFileKilledLeavesNothing()
{
    const QString folder = path("killed");
    QVERIFY(QDir().mkpath(folder));
    // Through this pipe the child says that its data is written, so the parent does not kill it
    // too early.
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(ready[0]);
        Brendle::SaveFile saved(folder + QStringLiteral("/target"));
        // The flush makes sure that the 64 KiB have reached the file and are not just in a buffer
        // that dies with the process.
        if (!saved.open(QIODevice::WriteOnly) || saved.write(QByteArray(64 * 1024, 'k')) != 64 * 1024
            || !saved.flush())
            ::_exit(1);
        if (::write(ready[1], "r", 1) != 1)
            ::_exit(2);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    // If the child fails and exits, the read returns 0 instead of waiting. That works because the
    // parent has closed its own writing end.
    const bool wrote = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    // SIGKILL cannot be caught, so no destructor in the child cleans up. The wait also makes sure
    // that the child is gone and its files are closed before the folder is listed.
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Checked after the wait, so a failure here does not leave a child behind.
    QVERIFY(wrote);
    QCOMPARE(entriesOf(folder), QStringList());
}

// Makes a main() with a QCoreApplication, so the tests need no display. The moc output is included
// below because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
