/*
 * Checks how mounts are looked up in a mountinfo table and how a path is resolved before such a
 * lookup. One fixed table is written to a temporary folder before the tests run, and the lookup
 * tests read it through a Volumes object pointed at that file, so what is mounted on the host has
 * no effect. The last test leaves the table alone and works on real folders and links.
 */
#include "dokanlayer_mounttable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using DokanLayer::MountTable;
using Platform::MountEntry;

namespace {

// The second mount on /mnt/stacked lies over the first; the fuse mounts
// carry the user_id libfuse gives them.
const char *const FakeTable =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "40 22 0:50 / /mnt/vault rw,nosuid,nodev - fuse.vyrfs VYRFS rw,user_id=1000,group_id=1000\n"
    "41 22 8:2 / /mnt/stacked rw - ext4 /dev/sda2 rw\n"
    "42 41 0:51 / /mnt/stacked rw,nosuid,nodev - fuse.vyrfs VYRFS rw,user_id=1001,group_id=1001\n"
    "43 22 0:52 / /mnt/with\\040space rw - fuse.sshfs host:/ rw,user_id=0,user_id=1000\n"
    "44 22 0:53 / /mnt/bare rw - fuse VYRFS\n"
    "garbage line\n";

} // namespace

class tst_DokanMountTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_mountInfo = m_dir.filePath(QStringLiteral("mountinfo"));
        QFile file(m_mountInfo);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Comparing with strlen catches a short write. The file is flushed and closed when it goes
        // out of scope, before a test reads it.
        QVERIFY(file.write(FakeTable) == qint64(strlen(FakeTable)));
    }

    void findsTheMountOnTop_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("fsType");
        QTest::addColumn<int>("mountedBy"); // -1: by nobody

        QTest::newRow("fuse mount") << "/mnt/vault" << true << "fuse.vyrfs" << 1000;
        // Mounts 41 and 42 share this mount point, with ext4 listed first. A search that stopped
        // at the first match would return ext4 here.
        QTest::newRow("stacked: the last line") << "/mnt/stacked" << true << "fuse.vyrfs" << 1001;
        // This mount lists user_id=0 and then user_id=1000; the row expects the last one to count,
        // so uid 0 must be refused.
        QTest::newRow("escaped space") << "/mnt/with space" << true << "fuse.sshfs" << 1000;
        // With no user_id at all, uid 0 must be refused too: a missing option may not be read as
        // 0.
        QTest::newRow("no super options") << "/mnt/bare" << true << "fuse" << -1;
        QTest::newRow("not a fuse mount") << "/" << true << "ext4" << -1;
        // Only an exact mount point is found, not the mount a deeper path lies on.
        QTest::newRow("below a mount point") << "/mnt/vault/inside" << false << "" << -1;
        QTest::newRow("a prefix of a mount point") << "/mnt/vau" << false << "" << -1;
        QTest::newRow("escape not decoded") << "/mnt/with\\040space" << false << "" << -1;
    }

    void findsTheMountOnTop()
    {
        QFETCH(QString, path);
        QFETCH(bool, found);
        QFETCH(QString, fsType);
        QFETCH(int, mountedBy);

        const MountTable table(Platform::Volumes(m_dir.path(), m_mountInfo, m_dir.path()));
        MountEntry entry;
        QCOMPARE(table.find(path, &entry), found);
        QCOMPARE(table.isMountPoint(path), found);
        if (!found)
            return;
        QCOMPARE(entry.fsType, fsType);
        QCOMPARE(MountTable::isFuse(entry), fsType.startsWith(QLatin1String("fuse")));
        // A mountedBy of -1 equals none of the three ids, so each call must return false.
        for (const uid_t uid : {0u, 1000u, 1001u})
            QCOMPARE(MountTable::mountedBy(entry, uid), int(uid) == mountedBy);
    }

    void anUnreadableTableHoldsNoMount()
    {
        const MountTable table(Platform::Volumes(m_dir.path(), m_dir.filePath(QStringLiteral("missing")), m_dir.path()));
        QVERIFY(!table.isMountPoint(QStringLiteral("/")));
    }

    void resolvesAllButTheLastName()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The temporary folder may itself be reached through a link, which would make the results
        // differ from dir.path().
        const QString real = QFileInfo(dir.path()).canonicalFilePath();
        QVERIFY(QDir(real).mkpath(QStringLiteral("folder")));
        QVERIFY(QFile::link(real + QStringLiteral("/folder"), real + QStringLiteral("/link")));

        QCOMPARE(DokanLayer::resolvedPath(QStringLiteral("/")), QStringLiteral("/"));
        // The link in the parent is followed although the last name, mount, does not exist.
        QCOMPARE(DokanLayer::resolvedPath(real + QStringLiteral("/link/mount")), real + QStringLiteral("/folder/mount"));
        // The dots are taken out, but a link that is the last name stays as it is.
        QCOMPARE(DokanLayer::resolvedPath(real + QStringLiteral("/folder/../link")), real + QStringLiteral("/link"));
        // Where the parent is missing, only the trailing slash goes.
        QCOMPARE(DokanLayer::resolvedPath(real + QStringLiteral("/gone/mount/")), real + QStringLiteral("/gone/mount"));
        QCOMPARE(DokanLayer::resolvedPath(QStringLiteral("/mnt")), QStringLiteral("/mnt"));
        const QString before = QDir::currentPath();
        // The current folder belongs to the whole process, and a failing QCOMPARE returns at once,
        // so it is set back before the comparison.
        QDir::setCurrent(real);
        const QString relative = DokanLayer::resolvedPath(QStringLiteral("link/x"));
        QDir::setCurrent(before);
        QCOMPARE(relative, real + QStringLiteral("/folder/x"));
    }

private:
    QTemporaryDir m_dir;
    QString m_mountInfo;
};

QTEST_GUILESS_MAIN(tst_DokanMountTable)
#include "tst_dokanmounttable.moc"
