// The index files of a vault and what became of them: owners, awaited and
// damaged files, folders whose repair was put off, and own writes.

#include "testfiles.h"
#include "vaultindexwatch.h"
#include "vyrfolder.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using TestFiles::writeAll;

class TestVaultIndexWatch : public QObject
{
    Q_OBJECT
private slots:
    void sweep_data();
    void sweep();
    void mapAndPostponed();
    void ownWrites();
    void watcherReports();
};

void TestVaultIndexWatch::sweep_data()
{
    // A file noted missing at 0; the heartbeat sweeps at sweepAt.
    QTest::addColumn<bool>("back");
    QTest::addColumn<qint64>("sweepAt");
    QTest::addColumn<bool>("reappeared");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("stillAwaited");
    QTest::newRow("back soon") << true << qint64(100) << true << false << false;
    QTest::newRow("back late") << true << qint64(60000) << true << false << false;
    QTest::newRow("away a while") << false << qint64(5000) << false << false << true;
    QTest::newRow("away too long") << false << qint64(5001) << false << true << false;
}

void TestVaultIndexWatch::sweep()
{
    QFETCH(bool, back);
    QFETCH(qint64, sweepAt);
    QFETCH(bool, reappeared);
    QFETCH(bool, damaged);
    QFETCH(bool, stillAwaited);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("idx/0123"));
    VaultIndexWatch watch(nullptr);
    watch.noteMissing(path, 0);
    if (back)
        QVERIFY(writeAll(path, "index"));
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
    const QString index = dir.filePath(QStringLiteral("idx/aa"));
    const QString gone = dir.filePath(QStringLiteral("idx/bb"));
    QVERIFY(writeAll(index, "index"));
    VaultIndexWatch watch(nullptr);
    QVERIFY(watch.add(index, &folder, false));
    QVERIFY(!watch.add(index, &vault, false));
    QCOMPARE(watch.owner(index), &folder);
    // Entered while present; gone since: the folder's watch awaits it.
    watch.reenter(gone, &folder);
    watch.noteMissingBelow(dir.filePath(QStringLiteral("idx")), &vault, 0);
    bool damageFound = false;
    watch.sweep(6000, 5000, &damageFound);
    QVERIFY(damageFound);
    QCOMPARE(watch.damagedPaths(), QStringList{gone});
    // Noted again while damaged: not awaited twice.
    watch.noteMissingIndex(gone, &folder, 7000);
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
    watch.unwatchPath(idx);
}

QTEST_GUILESS_MAIN(TestVaultIndexWatch)
#include "tst_vaultindexwatch.moc"
