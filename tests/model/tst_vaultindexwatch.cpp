// The index files of a vault and what became of them: owners, awaited and
// damaged files, folders whose repair was put off, own writes and changes
// from outside.

#include "testfiles.h"
#include "vaultindexwatch.h"
#include "vyrfolder.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using TestFiles::writeAll;

namespace {
const QString kHexA = QStringLiteral("0a1b2c3d4e5f60718293a4b5c6d7e8f9");
const QString kHexB = QStringLiteral("1b2c3d4e5f60718293a4b5c6d7e8f90a");
const QString kHexC = QStringLiteral("2c3d4e5f60718293a4b5c6d7e8f90a1b");

// As a save puts an index in place: written beside it, renamed over it.
bool replaceWith(const QString &path, const QByteArray &bytes)
{
    return writeAll(path + QStringLiteral(".tmp"), bytes)
        && ::rename(QFile::encodeName(path + QStringLiteral(".tmp")).constData(), QFile::encodeName(path).constData())
        == 0;
}

// Written over in place, the inode kept.
bool rewriteInPlace(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC);
    const bool ok = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (fd >= 0)
        ::close(fd);
    return ok;
}

bool setTime(const QString &path, qint64 seconds)
{
    struct timespec times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}
}

class TestVaultIndexWatch : public QObject
{
    Q_OBJECT
private slots:
    void sweep_data();
    void sweep();
    void mapAndPostponed();
    void ownWrites();
    void outsideChanges_data();
    void outsideChanges();
    void ownInstallsWhileReadingAreNoChange();
    void readingsOneAtATime();
    void watcherReports();
    void noticesNameTheirFiles();
};

void TestVaultIndexWatch::sweep_data()
{
    // A file noted missing at 0, and what is at its place when the
    // heartbeat sweeps at sweepAt; owned: a folder's index in the map (not
    // the idx folder itself).
    QTest::addColumn<QString>("back");
    QTest::addColumn<bool>("owned");
    QTest::addColumn<qint64>("sweepAt");
    QTest::addColumn<bool>("reappeared");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("stillAwaited");
    QTest::newRow("back soon") << "file" << true << qint64(100) << true << false << false;
    QTest::newRow("back late") << "file" << true << qint64(60000) << true << false << false;
    QTest::newRow("away a while") << "" << true << qint64(5000) << false << false << true;
    QTest::newRow("away too long") << "" << true << qint64(5001) << false << true << false;
    QTest::newRow("a link back") << "link" << true << qint64(6000) << false << true << false;
    QTest::newRow("a folder in an index's place") << "folder" << true << qint64(6000) << false << true << false;
    QTest::newRow("the idx folder back") << "folder" << false << qint64(100) << true << false << false;
    QTest::newRow("the idx folder, a file in its place") << "file" << false << qint64(100) << true << false
                                                         << false;
}

void TestVaultIndexWatch::sweep()
{
    QFETCH(QString, back);
    QFETCH(bool, owned);
    QFETCH(qint64, sweepAt);
    QFETCH(bool, reappeared);
    QFETCH(bool, damaged);
    QFETCH(bool, stillAwaited);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    VYRFolder folder(nullptr, QStringLiteral("folder"));
    const QString path = dir.filePath(QStringLiteral("idx/") + kHexA);
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("idx"))));
    VaultIndexWatch watch(nullptr);
    if (owned)
        watch.reenter(path, &folder);
    watch.noteMissing(path, 0);
    if (back == "file") {
        QVERIFY(writeAll(path, "index"));
    } else if (back == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (back == "link") {
        QVERIFY(writeAll(path + QStringLiteral(".real"), "index"));
        QVERIFY(QFile::link(path + QStringLiteral(".real"), path));
    }
    bool damageFound = false;
    QCOMPARE(watch.sweep(sweepAt, 5000, &damageFound), reappeared ? QStringList{path} : QStringList());
    QCOMPARE(damageFound, damaged);
    QCOMPARE(watch.damagedPaths(), damaged ? QStringList{path} : QStringList());
    // What is still awaited turns to damage later; nothing else comes back.
    damageFound = false;
    watch.sweep(sweepAt + 10000, 5000, &damageFound);
    QCOMPARE(damageFound, stillAwaited);
    watch.clearDamaged();
    QVERIFY(watch.damagedPaths().isEmpty());
}

void TestVaultIndexWatch::mapAndPostponed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    VYRFolder vault(nullptr, QStringLiteral("vault"));
    VYRFolder folder(nullptr, QStringLiteral("folder"));
    const QString idx = dir.filePath(QStringLiteral("idx"));
    const QString index = idx + QLatin1Char('/') + kHexA;
    const QString gone = idx + QLatin1Char('/') + kHexB;
    QVERIFY(writeAll(index, "index"));
    VaultIndexWatch watch(nullptr);
    QVERIFY(watch.add(index, &folder, false));
    QVERIFY(!watch.add(index, &vault, false));
    QCOMPARE(watch.owner(index), &folder);
    // Entered while present; gone since: the folder's watch awaits it.
    watch.reenter(gone, &folder);
    QCOMPARE(watch.changedIn(idx, &vault, 0), QStringList());
    bool damageFound = false;
    watch.sweep(6000, 5000, &damageFound);
    QVERIFY(damageFound);
    QCOMPARE(watch.damagedPaths(), QStringList{gone});
    // Noted again while damaged: not awaited twice.
    watch.noteMissingIndex(gone, &folder, 7000);
    watch.changedIn(idx, &vault, 7000);
    damageFound = false;
    watch.sweep(20000, 5000, &damageFound);
    QVERIFY(!damageFound);
    // Put off: no longer awaited, told once of a refused write.
    watch.clearDamaged();
    watch.postpone(gone);
    watch.noteMissingIndex(gone, &folder, 30000);
    watch.sweep(40000, 5000, &damageFound);
    QVERIFY(!damageFound);
    QVERIFY(watch.isPostponed(gone));
    QVERIFY(watch.firstRefusedWrite(gone));
    QVERIFY(!watch.firstRefusedWrite(gone));
    QVERIFY(!watch.firstRefusedWrite(index));
    watch.clearPostponed();
    QVERIFY(!watch.isPostponed(gone));
    QVERIFY(watch.remove(index, false));
    QVERIFY(!watch.remove(index, false));
    QCOMPARE(watch.owner(index), static_cast<VYRItemContainer *>(nullptr));
}

void TestVaultIndexWatch::ownWrites()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    VYRFolder vault(nullptr, QStringLiteral("vault"));
    const QString index = dir.filePath(QStringLiteral("index.dat"));
    QVERIFY(writeAll(index, "one"));
    VaultIndexWatch watch(nullptr);
    QVERIFY(watch.add(index, &vault, false));
    watch.rememberOwnIndex(index);
    QVERIFY(watch.isOurOwn(index, &vault));
    // Written by another program: another inode.
    QVERIFY(writeAll(index + QStringLiteral(".new"), "two"));
    QVERIFY(QFile::remove(index));
    QVERIFY(QFile::rename(index + QStringLiteral(".new"), index));
    QVERIFY(!watch.isOurOwn(index, &vault));
    watch.rememberOwnIndex(index);
    QVERIFY(watch.isOwnIndex(index));
    // A file no container owns is nobody's change.
    QVERIFY(watch.isOurOwn(dir.filePath(QStringLiteral("other")), &vault));
}

void TestVaultIndexWatch::outsideChanges_data()
{
    // Two folder indexes A and B as the vault wrote them; then what is done
    // to the folder; then the indexes (by letter) found changed and those
    // awaited as missing.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("missing");
    QTest::newRow("nothing") << "nothing" << "" << "";
    QTest::newRow("our own save of A") << "own" << "" << "";
    QTest::newRow("A replaced, same size, same second") << "replace same size" << "A" << "";
    QTest::newRow("A rewritten in place, other size") << "in place" << "A" << "";
    QTest::newRow("A rewritten in place, same size, older time") << "in place older" << "A" << "";
    QTest::newRow("A touched with an older time") << "touch older" << "A" << "";
    QTest::newRow("A rewritten in place, same size, its time put back") << "in place same time" << "A" << "";
    QTest::newRow("B renamed onto A") << "rename B onto A" << "A" << "B";
    QTest::newRow("A renamed to another name") << "rename A away" << "" << "A";
    QTest::newRow("A removed") << "remove A" << "" << "A";
    QTest::newRow("A replaced by a link to B") << "link" << "" << "A";
    QTest::newRow("A replaced by a FIFO") << "fifo" << "" << "A";
    QTest::newRow("A replaced by a folder") << "folder" << "" << "A";
    QTest::newRow("temporaries and journals beside") << "other names" << "" << "";
    QTest::newRow("an index no folder owns") << "unowned" << "" << "";
}

// Whatever another program does to a folder index is seen, by one reading
// of the folder that never opens a file; the vault's own saves are not.
void TestVaultIndexWatch::outsideChanges()
{
    QFETCH(QString, action);
    QFETCH(QString, changed);
    QFETCH(QString, missing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    VYRFolder vault(nullptr, QStringLiteral("vault"));
    VYRFolder folderA(nullptr, QStringLiteral("a"));
    VYRFolder folderB(nullptr, QStringLiteral("b"));
    const QString idx = dir.filePath(QStringLiteral("idx"));
    const QString a = idx + QLatin1Char('/') + kHexA;
    const QString b = idx + QLatin1Char('/') + kHexB;
    const QByteArray bytes(600, 'a');
    QVERIFY(replaceWith(a, bytes));
    QVERIFY(replaceWith(b, QByteArray(700, 'b')));
    VaultIndexWatch watch(nullptr);
    QVERIFY(watch.add(a, &folderA, false));
    QVERIFY(watch.add(b, &folderB, false));
    const QByteArray na = QFile::encodeName(a), nb = QFile::encodeName(b);
    if (action == "own") {
        // As the save's install does it.
        QVERIFY(watch.remove(a, false));
        QVERIFY(replaceWith(a, QByteArray(800, 'c')));
        QVERIFY(watch.add(a, &folderA, false));
    } else if (action == "replace same size") {
        QVERIFY(replaceWith(a, QByteArray(600, 'z')));
    } else if (action == "in place") {
        QVERIFY(rewriteInPlace(a, QByteArray(601, 'z')));
    } else if (action == "in place older") {
        QVERIFY(rewriteInPlace(a, QByteArray(600, 'z')));
        QVERIFY(setTime(a, 1000000000));
    } else if (action == "in place same time") {
        struct stat before {};
        QCOMPARE(::stat(na.constData(), &before), 0);
        QTest::qWait(20); // another change time, whatever the file system's clock step
        QVERIFY(rewriteInPlace(a, QByteArray(600, 'z')));
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, na.constData(), times, 0), 0);
    } else if (action == "touch older") {
        QVERIFY(setTime(a, 1000000000));
    } else if (action == "rename B onto A") {
        QCOMPARE(::rename(nb.constData(), na.constData()), 0);
    } else if (action == "rename A away") {
        QCOMPARE(::rename(na.constData(), QFile::encodeName(idx + QLatin1Char('/') + kHexC).constData()), 0);
    } else if (action == "remove A") {
        QVERIFY(QFile::remove(a));
    } else if (action == "link") {
        QVERIFY(QFile::remove(a));
        QCOMPARE(::symlink(nb.constData(), na.constData()), 0);
    } else if (action == "folder") {
        QVERIFY(QFile::remove(a));
        QVERIFY(QDir().mkdir(a));
    } else if (action == "other names") {
        for (const QString &name : {kHexA + ".tmp", QStringLiteral("journal.1"), QStringLiteral("pendingindex.dat"),
                                    kHexA.toUpper(), kHexA.left(31)})
            QVERIFY(writeAll(idx + QLatin1Char('/') + name, "other"));
    } else if (action == "unowned") {
        QVERIFY(writeAll(idx + QLatin1Char('/') + kHexC, "other"));
    }
    const auto paths = [&](const QString &letters) {
        QStringList out;
        if (letters.contains('A'))
            out << a;
        if (letters.contains('B'))
            out << b;
        return out;
    };
    QStringList found;
    if (action == "fifo") {
        // Looked at, never opened: the reading does not wait for a writer.
        QVERIFY(TestFiles::returnsAtOnceOnFifo(a, [&] { found = watch.changedIn(idx, &vault, 0); }));
    } else {
        found = watch.changedIn(idx, &vault, 0);
    }
    found.sort();
    QCOMPARE(found, paths(changed));
    // The single file's answer, as the watch of one file asks it.
    QCOMPARE(watch.isOurOwn(a, &vault), changed.isEmpty() && !missing.contains('A'));
    // Read again, nothing is awaited twice; the missing become damage.
    watch.changedIn(idx, &vault, 100);
    bool damageFound = false;
    QCOMPARE(watch.sweep(5050, 5000, &damageFound), QStringList());
    QCOMPARE(damageFound, !missing.isEmpty());
    QStringList damaged = watch.damagedPaths();
    damaged.sort();
    QCOMPARE(damaged, paths(missing));
}

// A save puts its index in place while the folder is read: the reading
// may have found the old file when the map already has the new one, or
// the new file when the map has none (between the save's two steps);
// neither is a change from outside.
void TestVaultIndexWatch::ownInstallsWhileReadingAreNoChange()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    VYRFolder vault(nullptr, QStringLiteral("vault"));
    VYRFolder folder(nullptr, QStringLiteral("a"));
    const QString idx = dir.filePath(QStringLiteral("idx"));
    const QString a = idx + QLatin1Char('/') + kHexA;
    QVERIFY(replaceWith(a, "first"));
    VaultIndexWatch watch(nullptr);
    QVERIFY(watch.add(a, &folder, false));

    // Looked at before the save, compared after it.
    quint64 before = watch.generation();
    VaultIndexWatch::Listing listing = VaultIndexWatch::readFolder(idx);
    VaultIndexWatch::Stamp onDisk = VaultIndexWatch::stampOf(a);
    QVERIFY(listing.complete);
    QCOMPARE(listing.files.value(a), onDisk);
    QVERIFY(watch.remove(a, false));
    QVERIFY(replaceWith(a, "second, longer"));
    QVERIFY(watch.add(a, &folder, false));
    QCOMPARE(watch.changedIn(listing, before, idx, &vault, 0), QStringList());
    QVERIFY(watch.isOurOwn(a, &vault, onDisk, before));

    // Looked at between the rename and the entry.
    QVERIFY(watch.remove(a, false));
    QVERIFY(replaceWith(a, "third"));
    before = watch.generation();
    listing = VaultIndexWatch::readFolder(idx);
    onDisk = VaultIndexWatch::stampOf(a);
    QCOMPARE(watch.changedIn(listing, before, idx, &vault, 0), QStringList());
    QVERIFY(watch.isOurOwn(a, &vault, onDisk, before));
    QVERIFY(watch.add(a, &folder, false));
    QCOMPARE(watch.changedIn(listing, before, idx, &vault, 0), QStringList());
    QVERIFY(watch.isOurOwn(a, &vault, onDisk, before));

    // The same look with no save since: another program's file.
    QVERIFY(replaceWith(a, "fourth"));
    before = watch.generation();
    listing = VaultIndexWatch::readFolder(idx);
    QCOMPARE(watch.changedIn(listing, before, idx, &vault, 0), QStringList{a});
    QVERIFY(!watch.isOurOwn(a, &vault, VaultIndexWatch::stampOf(a), before));
    bool damageFound = false;
    watch.sweep(100000, 5000, &damageFound);
    QVERIFY(!damageFound);
}

// Notices that come while the folder is read are served by one more
// reading, not by readings side by side.
void TestVaultIndexWatch::readingsOneAtATime()
{
    VaultIndexWatch watch(nullptr);
    QVERIFY(watch.beginScan());
    QVERIFY(!watch.beginScan());
    QVERIFY(!watch.beginScan());
    QVERIFY(watch.endScan()); // read again, once for both notices
    QVERIFY(!watch.endScan());
    QVERIFY(watch.beginScan());
    watch.abandonScan(); // a reading that failed holds nobody up
    QVERIFY(watch.beginScan());
    QVERIFY(!watch.endScan());

    // Notices from many threads at once: never two readings side by side,
    // and the watch is idle again once the last reading has ended.
    std::atomic<int> reading{0}, overlaps{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                if (!watch.beginScan())
                    continue;
                do {
                    if (reading.fetch_add(1) != 0)
                        ++overlaps;
                    reading.fetch_sub(1);
                } while (watch.endScan());
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(overlaps.load(), 0);
    QVERIFY(watch.beginScan());
    QVERIFY(!watch.endScan());
}

void TestVaultIndexWatch::watcherReports()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString idx = dir.filePath(QStringLiteral("idx"));
    QVERIFY(QDir().mkpath(idx));
    VaultIndexWatch watch(nullptr);
    QSignalSpy changed(&watch, &VaultIndexWatch::changed);
    watch.watchPath(idx);
    QVERIFY(writeAll(idx + QStringLiteral("/aa"), "index"));
    QVERIFY(changed.wait(5000));
    QCOMPARE(changed.first().first().toString(), idx);
    // A burst of saves, all noticed before the watch gets to them, is told
    // once.
    QTest::qWait(4 * VaultIndexWatch::kFolderNoticeMs);
    changed.clear();
    for (int i = 0; i < 20; ++i)
        QVERIFY(replaceWith(idx + QLatin1Char('/') + kHexA, QByteArray::number(i)));
    QVERIFY(changed.wait(5000));
    QTest::qWait(4 * VaultIndexWatch::kFolderNoticeMs);
    QCOMPARE(changed.count(), 1);
    watch.unwatchPath(idx);
}

// The watch of the idx folder names the indexes that changed: a save that
// puts its own indexes in place is looked at file by file, with no reading
// of the folder, and another program's file is seen among them, written
// during the save or right after it, however alike it looks. Only a watch
// whose folder went reads the folder whole.
void TestVaultIndexWatch::noticesNameTheirFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    VYRFolder vault(nullptr, QStringLiteral("vault"));
    VYRFolder folderA(nullptr, QStringLiteral("a"));
    VYRFolder folderB(nullptr, QStringLiteral("b"));
    const QString idx = dir.filePath(QStringLiteral("idx"));
    const QString a = idx + QLatin1Char('/') + kHexA;
    const QString b = idx + QLatin1Char('/') + kHexB;
    QVERIFY(QDir().mkpath(idx));
    QVERIFY(replaceWith(a, QByteArray(600, 'a')));
    QVERIFY(replaceWith(b, QByteArray(700, 'b')));
    VaultIndexWatch watch(nullptr);
    QVERIFY(watch.add(a, &folderA, false));
    QVERIFY(watch.add(b, &folderB, false));
    QSignalSpy notices(&watch, &VaultIndexWatch::changed);
    watch.watchPath(idx);
    const quint64 readings = VaultIndexWatch::folderReadings();
    // What the vault does on a notice: the named files, compared.
    const auto serve = [&](VaultIndexWatch::Noticed *noticed) {
        notices.clear();
        const bool told = notices.wait(5000);
        *noticed = watch.takeNoticed(idx);
        noticed->paths.sort();
        const quint64 before = watch.generation();
        QStringList changed = watch.changedIn(VaultIndexWatch::readNoticed(idx, *noticed), before, idx, &vault, 0);
        changed.sort();
        return told ? changed : QStringList{QStringLiteral("no notice")};
    };
    const auto ownSave = [&](const QByteArray &bytes, const std::function<void()> &meanwhile) {
        QVERIFY(watch.remove(a, false));
        QVERIFY(replaceWith(a, bytes));
        if (meanwhile)
            meanwhile();
        QVERIFY(watch.add(a, &folderA, false));
    };
    VaultIndexWatch::Noticed noticed;

    ownSave(QByteArray(800, 'c'), {});
    QCOMPARE(serve(&noticed), QStringList());
    QCOMPARE(noticed.paths, QStringList{a});
    QVERIFY(!noticed.whole);

    // B written in place during the save, its size and time put back.
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(b).constData(), &st), 0);
    ownSave(QByteArray(900, 'd'), [&] {
        QVERIFY(rewriteInPlace(b, QByteArray(700, 'z')));
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(b).constData(), times, 0), 0);
    });
    QCOMPARE(serve(&noticed), QStringList{b});
    QCOMPARE(noticed.paths, (QStringList{a, b}));
    watch.reenter(b, &folderB); // read again by its folder

    // Replaced right after the save, the same size.
    ownSave(QByteArray(1000, 'e'), {});
    QVERIFY(replaceWith(b, QByteArray(700, 'y')));
    QCOMPARE(serve(&noticed), QStringList{b});
    watch.reenter(b, &folderB);
    // Removed: awaited as missing.
    QVERIFY(QFile::remove(b));
    QCOMPARE(serve(&noticed), QStringList());
    bool damageFound = false;
    watch.sweep(100000, 5000, &damageFound);
    QVERIFY(damageFound);
    QCOMPARE(VaultIndexWatch::folderReadings(), readings);

    // The folder itself gone and back: read whole.
    const QString aside = dir.filePath(QStringLiteral("aside"));
    QCOMPARE(::rename(QFile::encodeName(idx).constData(), QFile::encodeName(aside).constData()), 0);
    QVERIFY(notices.wait(5000));
    QCOMPARE(::rename(QFile::encodeName(aside).constData(), QFile::encodeName(idx).constData()), 0);
    QVERIFY(watch.takeNoticed(idx).whole);
    watch.watchPath(idx);
    QVERIFY(replaceWith(a, QByteArray(5, 'x')));
    QCOMPARE(serve(&noticed), QStringList{a});
    QVERIFY(!noticed.whole);
    watch.unwatchPath(idx);
}

QTEST_GUILESS_MAIN(TestVaultIndexWatch)
#include "tst_vaultindexwatch.moc"
