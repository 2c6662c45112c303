/*
 * Checks that running instances get separate private folders under one shared base, and that
 * creating a folder clears away what ended instances left there. Each test starts from a fresh
 * temporary directory made by init; the base below it does not exist until the first create call.
 * The second test needs real processes, since a folder counts as left behind only when its owner
 * ends without running destructors. Two pipes order that test: the child sends its path once its
 * folder is ready, then holds the folder until the parent writes a byte.
 */
#include "instancefolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Brendle::InstanceFolder;

namespace {

// A link is not followed, and failure gives -1, which can never equal an expected mode such as
// 0700.
int mode(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// Hidden and System take in dot files, broken links and special files. A folder that does not
// exist gives an empty list too, so existence needs its own check.
QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                               | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

class TestInstanceFolder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void instancesKeepTheirOwnFolders();
    void onlyFoldersOfEndedInstancesGo();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString base() const { return m_dir->filePath(QStringLiteral("user")); }
};

void TestInstanceFolder::init()
{
    const QString root = qEnvironmentVariable("VYR_TEST_TMP", QDir::tempPath());
    QDir().mkpath(root);
    m_dir.reset(new QTemporaryDir(root + QStringLiteral("/instancefolder-XXXXXX")));
    QVERIFY(m_dir->isValid());
}

void TestInstanceFolder::instancesKeepTheirOwnFolders()
{
    InstanceFolder first;
    QVERIFY(first.create(base()));
    QVERIFY(writeFile(first.path() + QStringLiteral("/copy.txt"), "first"));
    InstanceFolder second;
    QVERIFY(second.create(base()));
    QVERIFY(second.path() != first.path());
    QCOMPARE(QFileInfo(second.path()).absolutePath(), QFileInfo(first.path()).absolutePath());
    QVERIFY(QDir().mkpath(second.path() + QStringLiteral("/sub")));
    QVERIFY(writeFile(second.path() + QStringLiteral("/sub/copy.txt"), "second"));
    for (const QString &folder : {base(), first.path(), second.path()})
        QCOMPARE(mode(folder), 0700);

    // A further start, a wipe and an end of one instance leave the other's
    // copies alone.
    {
        // The third instance ends at the closing brace, while the first and second still hold
        // their folders.
        InstanceFolder third;
        QVERIFY(third.create(base()));
        third.wipeContents();
    }
    second.wipeContents();
    QCOMPARE(entries(second.path()), QStringList());
    QCOMPARE(entries(first.path()), QStringList({"copy.txt"}));
    second.release();
    QVERIFY(!QFileInfo::exists(second.path()));
    QCOMPARE(entries(first.path()), QStringList({"copy.txt"}));
    const QString firstPath = first.path();
    first.release();
    QVERIFY(!QFileInfo::exists(firstPath));
    // The lock files must be gone as well, or the base would still list them.
    QCOMPARE(entries(base()), QStringList());
}

void TestInstanceFolder::onlyFoldersOfEndedInstancesGo()
{
    // One instance ends without clean-up (killed); another one runs on.
    int ready[2];
    int release[2];
    QCOMPARE(::pipe(ready), 0);
    QCOMPARE(::pipe(release), 0);
    const pid_t killed = fork();
    QVERIFY(killed >= 0);
    if (killed == 0) {
        InstanceFolder folder;
        const bool ok = folder.create(base()) && writeFile(folder.path() + QStringLiteral("/left.txt"), "x");
        _exit(ok ? 0 : 1); // no destructor: the folder and its lock stay
    }
    int status = 0;
    QCOMPARE(::waitpid(killed, &status, 0), killed);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Listed before the second fork, because that child's own create call can already remove these
    // entries.
    const QStringList leftBehind = entries(base());
    QCOMPARE(leftBehind.size(), 2); // the folder and its lock file

    const pid_t running = fork();
    QVERIFY(running >= 0);
    if (running == 0) {
        InstanceFolder folder;
        const bool ok = folder.create(base()) && writeFile(folder.path() + QStringLiteral("/open.txt"), "y");
        // The closing zero byte is sent too, so a failed create still sends 0 + 1 = 1 byte, which
        // the parent reads as an empty name instead of waiting.
        const QByteArray name = QFile::encodeName(folder.path());
        (void)!::write(ready[1], ok ? name.constData() : "", size_t(ok ? name.size() : 0) + 1);
        char c;
        (void)!::read(release[0], &c, 1);
        // Released by hand, since _exit runs no destructors.
        folder.release();
        _exit(0);
    }
    char name[4096] = {};
    QVERIFY(::read(ready[0], name, sizeof name - 1) > 0);
    const QString runningPath = QFile::decodeName(name);
    QVERIFY(!runningPath.isEmpty());
    QVERIFY(writeFile(base() + QStringLiteral("/not ours.txt"), "z"));

    InstanceFolder mine;
    QVERIFY(mine.create(base()));
    for (const QString &entry : leftBehind)
        QVERIFY2(!QFileInfo::exists(base() + QLatin1Char('/') + entry), qPrintable(entry));
    QVERIFY(QFileInfo::exists(runningPath + QStringLiteral("/open.txt")));
    QVERIFY(QFileInfo::exists(base() + QStringLiteral("/not ours.txt")));

    // The child is let go only after the checks on its folder, and waitpid makes sure its release
    // has finished before the folder is looked for again.
    QCOMPARE(::write(release[1], "x", 1), ssize_t(1));
    QCOMPARE(::waitpid(running, &status, 0), running);
    QVERIFY(!QFileInfo::exists(runningPath));
    for (int fd : {ready[0], ready[1], release[0], release[1]})
        ::close(fd);
}

QTEST_GUILESS_MAIN(TestInstanceFolder)
#include "tst_instancefolder.moc"
