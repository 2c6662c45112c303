/*
 * Runs VYRArchive over real files in a fresh temporary folder and checks which copies remain. A
 * vault of version 3 ("new style") keeps its versions beside the live files; a vault of version 2
 * ("old style") keeps them in an archive folder below the backup folder. The usual path of a test
 * is makeVault(), setVersions(), writing live files through physical(), then pass(), whose return
 * value and signal count are checked before versionsOf() or snapshot() looks at the disk. Vaults
 * and folders last for one test or data row, while the version setting is stored under the vault's
 * name.
 */
#include "appglobals.h"
#include "faultydevice.h"
#include "fileutils.h"
#include "vyrarchive.h"
#include "vyrfile.h"
#include "vyritemtrylocker.h"
#include "vyrkey.h"
#include "vyrsettings.h"
#include "vyrvault.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A whole second in the past. Adding 600 ms to it stays within the same second, which
// unchangedFilesAreNotCopied() relies on.
const QDateTime kPast = QDateTime::fromSecsSinceEpoch(1614834367);

// Creates missing parent folders first, so tests can name deep paths directly. The flush makes a
// write error that shows up only on leaving Qt's buffer count as a failure too.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size()
           && f.flush();
}

// A file that cannot be opened reads as empty, the same as an empty file. The comparisons here
// expect non-empty bytes, so a missing file still fails them.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry below folder (hidden ones and links included, links not
// followed) with size, modification time and content hash.
QMap<QString, QString> snapshot(const QString &folder)
{
    QMap<QString, QString> result;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QString value;
        // Links must be tested before folders: isDir() looks at the target, so a link to a folder
        // would otherwise be recorded as "dir" and a changed target would go unnoticed.
        if (info.isSymLink()) {
            value = QStringLiteral("link ") + info.symLinkTarget();
        } else if (info.isDir()) {
            value = QStringLiteral("dir");
        } else {
            const QByteArray hash =
                QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha1).toHex();
            value = QString::number(info.size()) + QLatin1Char(' ')
                    + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char(' ')
                    + QString::fromLatin1(hash);
        }
        // Keys are relative to the folder given, so two snapshots compare only if they were taken
        // of the same folder. A renamed entry shows up as one key gone and one added.
        result.insert(path.mid(folder.size()), value);
    }
    return result;
}

// Makes a 32-digit name that starts with "ab", so every name lands in the content folder "ab".
// Seed 11 gives "ab", 29 zeros and "b". As the length is fixed, no name is the beginning of
// another, which the wildcard in versionsOf() needs. Seeds must fit in the last 30 digits.
QString hexName(int seed)
{
    return QString("%1").arg(seed, 32, 16, QLatin1Char('0')).replace(0, 2, QStringLiteral("ab"));
}

// Generation 0 is 100 times 'a', generation 3 is 103 times 'd'. The letter repeats after 26
// generations but the size does not, so the bytes tell which generation a copy came from.
QByteArray content(int generation)
{
    // A different size each generation, so every change is seen.
    return QByteArray(100 + generation, char('a' + generation % 26));
}

} // namespace

// Each slot with a _data() partner runs once per row, and init() and cleanup() surround every row,
// so rows share no files. The private helpers hide the two layouts behind newStyle, which lets one
// test body cover both.
class TestArchive : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void versionsRotateToNumber_data();
    void versionsRotateToNumber();
    void unchangedFilesAreNotCopied_data();
    void unchangedFilesAreNotCopied();
    void scanOnlyChangesNothing_data();
    void scanOnlyChangesNothing();
    void failedCopyKeepsVersions_data();
    void failedCopyKeepsVersions();
    void deletedFileKeepsVersions();
    void foreignNamesAreNeverTouched();
    void rotateRefusesOtherPaths();
    void fileInUseWaitsForNextPass();
    void revisionsThatCannotGrowAreNoVersions_data();
    void revisionsThatCannotGrowAreNoVersions();
    void noRevisionLeftSkipsTheFile();
    void linksInTheArchiveAreNotFollowed_data();
    void linksInTheArchiveAreNotFollowed();
    void results();

private:
    VYRVault *makeVault(int version);
    QString physical(VYRVault *vault, const QString &hex) const;
    void setVersions(VYRVault *vault, int n);
    QString archiveOf(VYRVault *vault, bool newStyle) const;
    QStringList versionsOf(VYRVault *vault, const QString &hex, bool newStyle) const;
    int pass(VYRVault *vault, bool scanOnly = false, int *total = nullptr);

    // Holds the vaults, the backup folder and any outside files of the current test. Resetting it
    // deletes them all from disk.
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_backup;
    // Owns the vaults: they are made without a parent, so cleanup() has to delete them.
    QList<VYRVault *> m_vaults;
    // Not reset between tests. Version settings are stored by vault name, so a reused number would
    // let one test see the setting of an earlier one.
    int m_serial = 0;
};

// These values are global to the process and are set once, before the first test. No test here
// sets them again.
void TestArchive::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(500);
    VYRLockTimeouts::setDrive(50);
}

void TestArchive::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_backup = m_dir->filePath(QStringLiteral("Backup"));
    // The backup folder must exist before a pass: archiveVault() returns 1 for a missing one, as
    // results() checks.
    QVERIFY(QDir().mkpath(m_backup));
}

// Qt calls this after a failed check as well, so an early return from a test leaves no vault
// behind. The vaults go before the temporary folder because their files lie inside it.
void TestArchive::cleanup()
{
    for (VYRVault *vault : qAsConst(m_vaults)) {
        vault->unload();
        delete vault;
    }
    m_vaults.clear();
    m_dir.reset();
}

// Gives a loaded vault with its own folder, name and id; archiveVault() returns 2 for one that is
// not loaded. The vault is owned by m_vaults, so callers must not delete it.
VYRVault *TestArchive::makeVault(int version)
{
    const QString folder = m_dir->filePath(QStringLiteral("vault%1").arg(++m_serial));
    QDir().mkpath(folder);
    auto *vault =
        new VYRVault(nullptr, QStringLiteral("Vault %1").arg(m_serial), folder, 3, VYRKey());
    vault->setVersion(version);
    vault->setId(QUuid::createUuid());
    vault->setLoaded(true);
    m_vaults << vault;
    // Only the old style uses the backup folder. The folder named after the id is made here, but
    // not the "archive" folder below it, so the first pass has to create that one.
    if (version < 3)
        QDir().mkpath(m_backup + QLatin1Char('/') + vault->getId().toString());
    return vault;
}

// Live files are spread over folders named by the first two characters of their name. With
// hexName() that is "ab"; a name made by the vault itself can have other characters.
QString TestArchive::physical(VYRVault *vault, const QString &hex) const
{
    return vault->getPhysicalPath_imp() + QLatin1Char('/') + hex.left(2) + QLatin1Char('/') + hex;
}

// The setting is found by vault name, and VYRArchive::rotate() is given just that name. A change
// takes effect at the next pass, which deletedFileKeepsVersions() uses to lower the number midway.
void TestArchive::setVersions(VYRVault *vault, int n)
{
    VYRSettings::instance()->setValue(vault->getName() + QStringLiteral("/NumberOfVersions"), n);
}

QString TestArchive::archiveOf(VYRVault *vault, bool newStyle) const
{
    return newStyle ? vault->getPhysicalPath_imp()
                    : VYRArchive::archiveFolder(m_backup, vault->getId());
}

// The names beside hex in its folder (the live file excluded), sorted.
QStringList TestArchive::versionsOf(VYRVault *vault, const QString &hex, bool newStyle) const
{
    const QString folder = archiveOf(vault, newStyle) + QLatin1Char('/') + hex.left(2);
    QStringList names = QDir(folder).entryList(
        QStringList(hex + QLatin1Char('*')),
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // In the new style the live file lies in the same folder and is no version. In the old style
    // the entry with the plain name is the newest copy, so it stays in the list and counts.
    if (newStyle)
        names.removeAll(hex);
    return names;
}

// Runs one pass and checks its signals as well. The first signal carries the number of entries to
// handle; total receives it, or -2 if no signal came, which differs from the -1 the tests start
// with.
int TestArchive::pass(VYRVault *vault, bool scanOnly, int *total)
{
    QSignalSpy spy(vault, &VYRVault::itemArchiveScan);
    const int result = VYRArchive::archiveVault(vault, m_backup, scanOnly);
    if (total)
        *total = spy.isEmpty() ? -2 : spy.first().first().toInt();
    // Each handled entry reports -1 after the total, unless only scanning.
    if (!spy.isEmpty() && !scanOnly) {
        // With a total of 2, three signals are expected: the total and one for each entry. An
        // entry that is counted but then skipped must report as well.
        const int expected = spy.first().first().toInt();
        // QCOMPARE can only leave a function that returns nothing, so a wrong signal count becomes
        // a result that no test expects, and the caller's own comparison fails.
        if (spy.size() != expected + 1)
            return -100;
    }
    return result;
}

// ---- creation and rotation

void TestArchive::versionsRotateToNumber_data()
{
    QTest::addColumn<bool>("newStyle");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("changes");
    QTest::newRow("new n1") << true << 1 << 3;
    QTest::newRow("new n3 four copies") << true << 3 << 4;
    QTest::newRow("new n3 two copies") << true << 3 << 2;
    QTest::newRow("new n5") << true << 5 << 8;
    QTest::newRow("old n1") << false << 1 << 3;
    QTest::newRow("old n3 five copies") << false << 3 << 5;
    QTest::newRow("old n3 two copies") << false << 3 << 2;
    QTest::newRow("old n5") << false << 5 << 8;
}

void TestArchive::versionsRotateToNumber()
{
    QFETCH(bool, newStyle);
    QFETCH(int, n);
    QFETCH(int, changes);
    VYRVault *vault = makeVault(newStyle ? 3 : 2);
    setVersions(vault, n);
    const QString hex = hexName(1);
    const QString other = hexName(2);
    // A second file that never changes. It is copied in the first pass and must not be counted or
    // copied again, whatever happens to its neighbour.
    QVERIFY(writeAll(physical(vault, other), "steady"));
    Brendle::FileUtils::setFileTime(physical(vault, other), kPast);

    for (int g = 0; g < changes; ++g) {
        QVERIFY(writeAll(physical(vault, hex), content(g)));
        // Gives every generation its own known time, so the checks below can tell that a copy
        // carries the time of its source and not the time of the pass.
        Brendle::FileUtils::setFileTime(physical(vault, hex), kPast.addSecs(g));
        int total = 0;
        QCOMPARE(pass(vault, false, &total), 0);
        // The first pass copies both files (and, old style, their folder).
        QCOMPARE(total, g == 0 ? (newStyle ? 2 : 3) : 1);
    }

    // The live files are never touched.
    QCOMPARE(readAll(physical(vault, hex)), content(changes - 1));
    QCOMPARE(readAll(physical(vault, other)), QByteArray("steady"));

    const QStringList versions = versionsOf(vault, hex, newStyle);
    const QString folder =
        archiveOf(vault, newStyle) + QLatin1Char('/') + hex.left(2) + QLatin1Char('/');
    if (newStyle) {
        // The newest n, newest last by name.
        QCOMPARE(versions.size(), qMin(n, changes));
        for (int i = 0; i < versions.size(); ++i) {
            QVERIFY2(VYRArchive::isVersionName(versions.at(i)), qPrintable(versions.at(i)));
            // Maps the sorted position to the generation. With n = 3 and 4 changes there are 3
            // versions, so position 0 holds generation 4 - 3 + 0 = 1 and position 2 holds
            // generation 3; generation 0 has been removed.
            const int g = changes - versions.size() + i;
            QCOMPARE(readAll(folder + versions.at(i)), content(g));
            QCOMPARE(QFileInfo(folder + versions.at(i)).lastModified().toSecsSinceEpoch(),
                     kPast.addSecs(g).toSecsSinceEpoch());
        }
    } else {
        // The plain copy is the newest, ".k" the k-th before it.
        QCOMPARE(versions.size(), qMin(n + 1, changes));
        QCOMPARE(readAll(folder + hex), content(changes - 1));
        for (int k = 1; k < versions.size(); ++k)
            QCOMPARE(readAll(folder + hex + QLatin1Char('.') + QString::number(k)),
                     content(changes - 1 - k));
        QCOMPARE(QFileInfo(folder + hex).lastModified().toSecsSinceEpoch(),
                 kPast.addSecs(changes - 1).toSecsSinceEpoch());
    }
    QCOMPARE(versionsOf(vault, other, newStyle).size(), 1);

    // Nothing left over, and nothing more to do.
    const QStringList all =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Besides the versions of hex, the new style has both live files and the one version of the
    // other file, hence 3; the old style has just the other file's copy, hence 1. A temporary file
    // left by a pass would break the count.
    QCOMPARE(all.size(), versions.size() + (newStyle ? 3 : 1));
    int total = -1;
    QCOMPARE(pass(vault, false, &total), 0);
    QCOMPARE(total, 0);
}

void TestArchive::unchangedFilesAreNotCopied_data()
{
    QTest::addColumn<bool>("newStyle");
    QTest::newRow("new") << true;
    QTest::newRow("old") << false;
}

void TestArchive::unchangedFilesAreNotCopied()
{
    QFETCH(bool, newStyle);
    VYRVault *vault = makeVault(newStyle ? 3 : 2);
    setVersions(vault, 3);
    const QString hex = hexName(7);
    const QString live = physical(vault, hex);
    QVERIFY(writeAll(live, "first"));
    Brendle::FileUtils::setFileTime(live, kPast);
    QCOMPARE(pass(vault), 0);
    QCOMPARE(versionsOf(vault, hex, newStyle).size(), 1);

    // Same size within the same second: not seen as a change.
    QVERIFY(writeAll(live, "other"));
    Brendle::FileUtils::setFileTime(live, kPast.addMSecs(600));
    int total = -1;
    QCOMPARE(pass(vault, false, &total), 0);
    QCOMPARE(total, 0);
    QCOMPARE(versionsOf(vault, hex, newStyle).size(), 1);

    // A later second is.
    Brendle::FileUtils::setFileTime(live, kPast.addSecs(2));
    QCOMPARE(pass(vault, false, &total), 0);
    QCOMPARE(total, 1);
    QCOMPARE(versionsOf(vault, hex, newStyle).size(), 2);
}

// ---- scan only

void TestArchive::scanOnlyChangesNothing_data()
{
    QTest::addColumn<bool>("newStyle");
    QTest::addColumn<bool>("archiveExists");
    QTest::newRow("new") << true << true;
    QTest::newRow("old") << false << true;
    QTest::newRow("old, no archive yet") << false << false;
}

// Builds a vault with a changed, a removed and a new file, so that a real pass would have work of
// each kind, then compares the whole temporary folder, live files and backup included, before and
// after.
void TestArchive::scanOnlyChangesNothing()
{
    QFETCH(bool, newStyle);
    QFETCH(bool, archiveExists);
    VYRVault *vault = makeVault(newStyle ? 3 : 2);
    setVersions(vault, 1);
    const QString changed = hexName(1), gone = hexName(2), fresh = hexName(3);
    if (archiveExists) {
        QVERIFY(writeAll(physical(vault, changed), content(0)));
        QVERIFY(writeAll(physical(vault, gone), content(0)));
        QCOMPARE(pass(vault), 0);
        // Generation 1 is one byte longer than generation 0, so the change is seen by size even if
        // both writes fall in the same second.
        QVERIFY(writeAll(physical(vault, changed), content(1)));
        QVERIFY(QFile::remove(physical(vault, gone)));
    }
    QVERIFY(writeAll(physical(vault, fresh), content(2)));

    const auto before = snapshot(m_dir->path());
    int total = -1;
    QCOMPARE(pass(vault, true, &total), 0);
    // fresh, and with an archive the changed file and (old style) the
    // removed one: a lone new-style version has nothing to thin out. Without
    // an archive the old style counts the folder it would make.
    QCOMPARE(total, archiveExists ? (newStyle ? 2 : 3) : (newStyle ? 1 : 2));
    QCOMPARE(snapshot(m_dir->path()), before);
}

// ---- failures

void TestArchive::failedCopyKeepsVersions_data()
{
    QTest::addColumn<bool>("newStyle");
    QTest::addColumn<int>("n");
    QTest::newRow("new n1") << true << 1;
    QTest::newRow("new n2") << true << 2;
    QTest::newRow("old n1") << false << 1;
    QTest::newRow("old n2") << false << 2;
}

// A copy that breaks off must cost no old version. Three generations with n of at most 2 fill
// every place first, so a pass that made room before its copy was complete would show up as a lost
// version.
void TestArchive::failedCopyKeepsVersions()
{
    QFETCH(bool, newStyle);
    QFETCH(int, n);
    VYRVault *vault = makeVault(newStyle ? 3 : 2);
    setVersions(vault, n);
    const QString hex = hexName(5);
    const QString live = physical(vault, hex);
    for (int g = 0; g < 3; ++g) {
        QVERIFY(writeAll(live, content(g)));
        QCOMPARE(pass(vault), 0);
    }
    const QString archive = archiveOf(vault, newStyle);
    // At 40000 bytes this goes over the limit of 8192 set below, while the earlier generations of
    // 100 to 102 bytes stay under it.
    const QString big = QString::fromLatin1(QByteArray(40000, 'z'));
    QVERIFY(writeAll(live, big.toLatin1()));
    // Taken after the large file is written, because in the new style the archive is the vault
    // folder itself and the live file is part of the snapshot.
    const auto before = snapshot(archive);

    {
        ScopedFileSizeLimit limit(8192);
        if (!limit.isActive())
            QSKIP("cannot lower the file size limit here");
        // One file that could not be copied does not fail the pass: the result is 0, and
        // snapshot() shows that no partial copy stays behind.
        QCOMPARE(pass(vault), 0);
    }
    QCOMPARE(snapshot(archive), before);

    // The next pass tries again and succeeds.
    QCOMPARE(pass(vault), 0);
    const QStringList versions = versionsOf(vault, hex, newStyle);
    const QString folder = archive + QLatin1Char('/') + hex.left(2) + QLatin1Char('/');
    QCOMPARE(readAll(folder + (newStyle ? versions.last() : hex)), big.toLatin1());
    // The large copy takes one place and pushes out the oldest. With n = 2 the old style ends with
    // the large plain copy, generation 2 as ".1" and generation 1 as ".2".
    QCOMPARE(versions.size(), newStyle ? n : n + 1);
}

void TestArchive::deletedFileKeepsVersions()
{
    // New style: the versions stay until the number is lowered.
    VYRVault *vault = makeVault(3);
    setVersions(vault, 3);
    const QString hex = hexName(9);
    const QString live = physical(vault, hex);
    for (int g = 0; g < 4; ++g) {
        QVERIFY(writeAll(live, content(g)));
        QCOMPARE(pass(vault), 0);
    }
    QVERIFY(QFile::remove(live));
    int total = -1;
    QCOMPARE(pass(vault, false, &total), 0);
    // A name without a live file still counts as one entry if it has several versions, even when
    // none of them is removed.
    QCOMPARE(total, 1);
    QCOMPARE(versionsOf(vault, hex, true).size(), 3);
    setVersions(vault, 2);
    QCOMPARE(pass(vault), 0);
    const QStringList kept = versionsOf(vault, hex, true);
    // Lowering the number from 3 to 2 leaves one version, not two: thinning out goes down to one
    // less than the number. rotateRefusesOtherPaths() sees the same, with one version kept for n =
    // 2.
    QCOMPARE(kept.size(), 1);
    QCOMPARE(readAll(vault->getPhysicalPath_imp() + "/ab/" + kept.first()), content(3));

    // Old style: the plain copy moves to ".1".
    VYRVault *old = makeVault(2);
    setVersions(old, 3);
    const QString oldLive = physical(old, hex);
    for (int g = 0; g < 2; ++g) {
        QVERIFY(writeAll(oldLive, content(g)));
        QCOMPARE(pass(old), 0);
    }
    QVERIFY(QFile::remove(oldLive));
    QCOMPARE(pass(old), 0);
    // Generation 1 was the plain copy and generation 0 was ".1", so each moves up by one. The free
    // plain name marks the file as removed, and the next pass finds nothing to move.
    QCOMPARE(versionsOf(old, hex, false), QStringList({hex + ".1", hex + ".2"}));
    QCOMPARE(pass(old, false, &total), 0);
    QCOMPARE(total, 0);
}

// Puts names into the vault that resemble live files or versions but differ in one respect each:
// suffix, length, folder, depth or kind of entry. Four passes with n = 1 make rotation remove
// versions again and again, and none of these names may go with them.
void TestArchive::foreignNamesAreNeverTouched()
{
    VYRVault *vault = makeVault(3);
    setVersions(vault, 1);
    const QString root = vault->getPhysicalPath_imp();
    const QString hex = hexName(4);
    // Beside the live file: an encryption in progress, a folder that looks
    // like a version, a link named like a live file; elsewhere the control
    // files, the folder indexes and stray names.
    QVERIFY(writeAll(root + "/ab/" + hex + ".tmp", "in progress"));
    QVERIFY(QDir().mkpath(root + "/ab/" + VYRArchive::versionName(hex, 5)));
    QVERIFY(writeAll(root + "/ab/" + VYRArchive::versionName(hex, 5) + "/keep", "keep"));
    QVERIFY(writeAll(root + "/index.dat", "index"));
    QVERIFY(writeAll(root + "/idx/" + hexName(11), "folder index"));
    QVERIFY(writeAll(root + "/notes", "stray"));
    QVERIFY(writeAll(root + "/zz/" + hexName(12), "not a content folder"));
    QVERIFY(writeAll(root + "/ab/" + hexName(13) + "x", "too long"));
    QVERIFY(writeAll(root + "/ab/deep/" + hexName(14), "too deep"));
    QVERIFY(writeAll(m_dir->filePath("outside"), "outside"));
    QVERIFY(QFile::link(m_dir->filePath("outside"), root + "/ab/" + hexName(15)));
    // Taken before the live file exists, which is why exactly two names may be added later: that
    // file and its version.
    const auto foreign = snapshot(root);

    for (int g = 0; g < 4; ++g) {
        QVERIFY(writeAll(physical(vault, hex), content(g)));
        QCOMPARE(pass(vault), 0);
    }
    QCOMPARE(versionsOf(vault, hex, true).size(), 3); // the .tmp, the folder, one version

    auto after = snapshot(root);
    for (auto it = foreign.constBegin(); it != foreign.constEnd(); ++it)
        QCOMPARE(after.value(it.key()), it.value());
    // Only the live file and its one version are new or changed.
    int added = 0;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it)
        added += foreign.contains(it.key()) ? 0 : 1;
    QCOMPARE(added, 2);
    QCOMPARE(readAll(m_dir->filePath("outside")), QByteArray("outside"));
}

// Calls rotate() directly, without the checks a whole pass makes first. It returns 0 in all three
// cases, whether it refuses or removes, so the files on disk have to show what it did.
void TestArchive::rotateRefusesOtherPaths()
{
    VYRVault *vault = makeVault(2);
    setVersions(vault, 1);
    const QString hex = hexName(6);
    const QString live = physical(vault, hex);
    QVERIFY(writeAll(live, "live"));
    // Would be overwritten or moved on if the live file were taken for an archive copy and shifted
    // to ".1".
    QVERIFY(writeAll(live + ".1", "one"));

    // An old-style rotation of a path that is not in an archive folder.
    QCOMPARE(VYRArchive::rotate(live, vault->getName(), false), 0);
    QCOMPARE(readAll(live), QByteArray("live"));
    QCOMPARE(readAll(live + ".1"), QByteArray("one"));

    // A short name would match every entry of the folder.
    QVERIFY(writeAll(m_dir->filePath("x/ab"), "a"));
    QVERIFY(writeAll(m_dir->filePath("x/abcnnnn"), "b"));
    QCOMPARE(VYRArchive::rotate(m_dir->filePath("x/a"), vault->getName(), true), 0);
    QCOMPARE(QDir(m_dir->filePath("x")).entryList(QDir::Files).size(), 2);

    // New style with n smaller than the entries: the live file stays.
    const QString folder = m_dir->filePath("v/ab/");
    QVERIFY(writeAll(folder + hex, "live"));
    for (int i = 1; i <= 4; ++i)
        QVERIFY(writeAll(folder + VYRArchive::versionName(hex, i), "v"));
    // The folder has five entries, the live file and four versions. With n = 2 the highest
    // revision is kept and revisions 1 to 3 are removed; the live file sorts first by name but
    // must not be taken for the oldest version.
    setVersions(vault, 2);
    QCOMPARE(VYRArchive::rotate(folder + hex, vault->getName(), true), 0);
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
             QStringList({hex, VYRArchive::versionName(hex, 4)}));
}

// A file that is being written must not be copied half-done. The pass counts it, skips it and
// still returns 0; as nothing was archived, the next pass sees the file as new and copies it.
void TestArchive::fileInUseWaitsForNextPass()
{
    VYRVault *vault = makeVault(3);
    setVersions(vault, 2);
    const QString source = m_dir->filePath(QStringLiteral("plain.txt"));
    QVERIFY(writeAll(source, "plain text"));
    // A real item of the vault is needed here, since the lock is held on the VYRFile and not on a
    // path.
    VYRFile *file = vault->addFile(source);
    file->encrypt(source);
    const QString hex = file->physicalName();

    {
        // A writer (an open handle of the virtual drive) holds the item.
        VYRItemTryLocker writer(file, true, 500, false, ItemLockOwner::makeToken());
        QVERIFY(writer.ok());
        int total = -1;
        QCOMPARE(pass(vault, false, &total), 0);
        QCOMPARE(total, 1);
        QVERIFY(versionsOf(vault, hex, true).isEmpty());
    }
    QCOMPARE(pass(vault), 0);
    const QStringList versions = versionsOf(vault, hex, true);
    QCOMPARE(versions.size(), 1);
    // The version is compared with the encrypted file on disk, not with the plain text: archiving
    // copies the bytes as they are.
    QCOMPARE(readAll(vault->getPhysicalPath_imp() + "/" + hex.left(2) + "/" + versions.first()),
             readAll(file->getFullPhysicalFileName()));
}

// ---- names from outside

void TestArchive::revisionsThatCannotGrowAreNoVersions_data()
{
    QTest::addColumn<QString>("digits");
    // The highest number leaves no next one; past it the number reads as
    // negative; 0 would read as "no revision", like the live file.
    QTest::newRow("highest") << QStringLiteral("7fffffffffffffff");
    QTest::newRow("past the highest") << QStringLiteral("8000000000000000");
    QTest::newRow("all ones") << QStringLiteral("ffffffffffffffff");
    QTest::newRow("all ones, upper case") << QStringLiteral("FFFFFFFFFFFFFFFF");
    QTest::newRow("zero") << QStringLiteral("0000000000000000");
}

// Valid revisions run from 1 to one below the highest qint64, so that a next number can be formed
// from each. Anything outside that range is treated as a foreign name, even though its form of 'n'
// and 16 hex digits is right.
void TestArchive::revisionsThatCannotGrowAreNoVersions()
{
    QFETCH(QString, digits);
    const QString hex = hexName(21);
    const QString foreignName = hex + QLatin1Char('n') + digits;
    QVERIFY(!VYRArchive::isVersionName(foreignName));
    QCOMPARE(VYRArchive::revisionOf(foreignName), qint64(-1));
    QVERIFY(VYRArchive::isVersionName(hex + "n7ffffffffffffffe"));
    QCOMPARE(VYRArchive::revisionOf(hex + "n7ffffffffffffffe"), qint64(0x7ffffffffffffffeLL));

    // Beside a live file, such a name is skipped as any foreign name: the
    // file gets its versions, and the name is neither counted nor removed.
    VYRVault *vault = makeVault(3);
    setVersions(vault, 1);
    const QString live = physical(vault, hex);
    const QString foreign = vault->getPhysicalPath_imp() + "/ab/" + foreignName;
    QVERIFY(writeAll(foreign, "foreign"));
    for (int g = 0; g < 2; ++g) {
        QVERIFY(writeAll(live, content(g)));
        Brendle::FileUtils::setFileTime(live, kPast.addSecs(g));
        int total = -1;
        QCOMPARE(pass(vault, false, &total), 0);
        QCOMPARE(total, 1);
        QStringList versions = versionsOf(vault, hex, true);
        // The wildcard in versionsOf() also finds the foreign name, so it is taken out before
        // counting. That it was there exactly once shows the pass did not remove it.
        QVERIFY2(versions.removeAll(foreignName) == 1, qPrintable(versions.join(' ')));
        QCOMPARE(versions.size(), 1);
        QVERIFY(VYRArchive::isVersionName(versions.first()));
        QCOMPARE(readAll(vault->getPhysicalPath_imp() + "/ab/" + versions.first()), content(g));
        QCOMPARE(readAll(foreign), QByteArray("foreign"));
    }
}

// The file differs from its newest version and is counted, but the next revision would be the
// highest number, which is no valid version name. The pass must leave the file alone rather than
// overwrite the foreign one or remove versions for a copy it cannot make.
void TestArchive::noRevisionLeftSkipsTheFile()
{
    // The newest version has the last revision number below the highest,
    // and a foreign file holds the highest: no name is left for a new one.
    VYRVault *vault = makeVault(3);
    setVersions(vault, 2);
    const QString hex = hexName(22);
    const QString folder = vault->getPhysicalPath_imp() + "/ab/";
    const QString newest = hex + "n7ffffffffffffffe";
    const QString highest = hex + "n7fffffffffffffff";
    QVERIFY(writeAll(folder + newest, "newest"));
    Brendle::FileUtils::setFileTime(folder + newest, kPast);
    QVERIFY(writeAll(folder + highest, "highest"));
    QVERIFY(writeAll(physical(vault, hex), content(1)));
    const auto before = snapshot(folder);

    int total = -1;
    QCOMPARE(pass(vault, false, &total), 0);
    QCOMPARE(total, 1);
    QCOMPARE(snapshot(folder), before);
}

void TestArchive::linksInTheArchiveAreNotFollowed_data()
{
    // What is replaced by a link to a folder or file outside, relative to
    // the vault's backup folder; after a first pass or before any. A link
    // in place of a folder fails the pass before anything is written; one
    // in place of a copy leaves that file's names as they were.
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("afterFirstPass");
    QTest::addColumn<bool>("scanOnly");
    // Seed 23 is the file that changes in the test body and seed 24 the one whose live file is
    // removed, so a link can block either the copying of a new generation or the move of an old
    // one.
    const QString changed = "archive/ab/" + hexName(23);
    const QString removed = "archive/ab/" + hexName(24);
    QTest::newRow("backup folder") << "" << false << false;
    QTest::newRow("archive folder") << "archive" << false << false;
    QTest::newRow("archive folder, scan only") << "archive" << false << true;
    QTest::newRow("archive folder, after a pass") << "archive" << true << false;
    QTest::newRow("content folder") << "archive/ab" << false << false;
    QTest::newRow("content folder, scan only") << "archive/ab" << true << true;
    QTest::newRow("content folder, after a pass") << "archive/ab" << true << false;
    QTest::newRow("copy") << changed << false << false;
    QTest::newRow("copy, after a pass") << changed << true << false;
    QTest::newRow("new copy") << changed + ".new" << true << false;
    QTest::newRow("older copy") << changed + ".2" << true << false;
    QTest::newRow("older copy of a removed file") << removed + ".1" << true << false;
}

void TestArchive::linksInTheArchiveAreNotFollowed()
{
    QFETCH(QString, place);
    QFETCH(bool, afterFirstPass);
    QFETCH(bool, scanOnly);
    VYRVault *vault = makeVault(2);
    setVersions(vault, 2);
    const QString hex = hexName(23);
    const QString removed = hexName(24);
    QVERIFY(writeAll(physical(vault, hex), content(0)));
    QVERIFY(writeAll(physical(vault, removed), content(0)));
    // After these three passes seed 23 has the plain copy (generation 2), ".1" and ".2", and seed
    // 24 just a plain copy. The changes after the loop give the next pass work on both: a new
    // generation to copy and a removed file to move to ".1".
    if (afterFirstPass) {
        for (int g = 0; g < 3; ++g) {
            QVERIFY(writeAll(physical(vault, hex), content(g)));
            QCOMPARE(pass(vault), 0);
        }
        QVERIFY(writeAll(physical(vault, hex), content(3)));
        QVERIFY(QFile::remove(physical(vault, removed)));
    }

    // The backup folder's parent, the backup folder, the archive folder
    // or a content folder: the link goes to an empty folder; in place of a
    // copy it goes to a file.
    const QString backupFolder = m_backup + QLatin1Char('/') + vault->getId().toString();
    const QString linked = place.isEmpty() ? backupFolder : backupFolder + QLatin1Char('/') + place;
    // Only the places of copies have something after "ab/". The content folder itself,
    // "archive/ab", has no slash at its end and so counts as a folder.
    const bool folder = !place.contains(QLatin1String("ab/"));
    const QString outside = m_dir->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    const QString pointedTo = folder ? outside : outside + QStringLiteral("/file");
    if (!folder)
        QVERIFY(writeAll(pointedTo, "outside"));
    QVERIFY(QDir().mkpath(QFileInfo(linked).absolutePath()));
    // QFile::link() does not replace an existing entry, so whatever a pass or makeVault() put
    // there has to go first. Before a first pass there may be nothing to remove.
    if (QFileInfo(linked).isDir())
        QVERIFY(QDir(linked).removeRecursively());
    else if (QFileInfo::exists(linked))
        QVERIFY(QFile::remove(linked));
    QVERIFY(QFile::link(pointedTo, linked));
    const auto outsideBefore = snapshot(outside);
    const auto backupBefore = snapshot(m_backup);

    QString reason;
    // Called directly instead of through pass(), to get the reason. A link gives 3 even when only
    // scanning, unlike a copy that fails for want of space, which leaves the result at 0.
    QCOMPARE(VYRArchive::archiveVault(vault, m_backup, scanOnly, &reason), 3);
    QVERIFY2(reason.contains(linked) && reason.contains(QLatin1String("link")), qPrintable(reason));
    // Nothing written through the link. A folder link fails the pass before
    // anything is written; beside a copy's link, none of that file's
    // names is renamed or added.
    QCOMPARE(snapshot(outside), outsideBefore);
    const auto backupAfter = snapshot(m_backup);
    // An empty text is contained in every key, so a folder link compares the whole backup. For a
    // copy, the first 32 characters drop ".new" or ".2" and leave the file's name; names of the
    // other file may change in the same pass.
    const QString concerned = folder ? QString() : QFileInfo(linked).fileName().left(32);
    for (auto it = backupBefore.constBegin(); it != backupBefore.constEnd(); ++it) {
        if (it.key().contains(concerned))
            QCOMPARE(backupAfter.value(it.key()), it.value());
    }
    for (auto it = backupAfter.constBegin(); it != backupAfter.constEnd(); ++it) {
        if (it.key().contains(concerned))
            QVERIFY2(backupBefore.contains(it.key()), qPrintable(it.key()));
    }

    // Once the link is gone, the archive goes on.
    QVERIFY(QFile::remove(linked));
    // Here the link stood in place of the folder that makeVault() had made, so that folder has to
    // be put back.
    if (place.isEmpty())
        QVERIFY(QDir().mkpath(backupFolder));
    QCOMPARE(pass(vault), 0);
    QCOMPARE(readAll(VYRArchive::archiveFolder(m_backup, vault->getId()) + "/ab/" + hex),
             content(afterFirstPass ? 3 : 0));
    QCOMPARE(snapshot(outside), outsideBefore);
}

// The result codes seen here: 1 for no vault or a missing backup folder, 2 for a vault that is not
// loaded, 3 for an archive folder that cannot be used, 4 for a missing vault folder.
void TestArchive::results()
{
    QCOMPARE(VYRArchive::archiveVault(nullptr, m_backup, false), 1);

    VYRVault *old = makeVault(2);
    QCOMPARE(VYRArchive::archiveVault(old, m_dir->filePath("nowhere"), false), 1);
    // The archive folder cannot be made: a file holds its name.
    QVERIFY(writeAll(VYRArchive::archiveFolder(m_backup, old->getId()), "file"));
    QCOMPARE(VYRArchive::archiveVault(old, m_backup, false), 3);
    old->setLoaded(false);
    // The file still blocks the archive folder's name, yet the result is 2 and not 3: whether the
    // vault is loaded is checked before the archive folder is made.
    QCOMPARE(VYRArchive::archiveVault(old, m_backup, false), 2);

    VYRVault *vault = makeVault(3);
    QVERIFY(QDir(vault->getPhysicalPath_imp()).removeRecursively());
    QCOMPARE(VYRArchive::archiveVault(vault, m_backup, false), 4);

    // Names and times.
    QCOMPARE(VYRArchive::versionName(hexName(1), 0x1234), hexName(1) + "n0000000000001234");
    QCOMPARE(VYRArchive::revisionOf(hexName(1) + "n0000000000001234"), qint64(0x1234));
    QCOMPARE(VYRArchive::revisionOf(hexName(1)), qint64(-1));
    // Only builds the path; neither the folder nor a vault with that id has to exist.
    QCOMPARE(VYRArchive::archiveFolder("/b", QUuid()),
             QStringLiteral("/b/{00000000-0000-0000-0000-000000000000}/archive"));
}

// Runs the slots with a core application, so no display is needed. The .moc file is included
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
