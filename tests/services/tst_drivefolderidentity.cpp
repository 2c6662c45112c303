// The vault folder as the drive mounted it: renamed, removed or replaced
// behind the drive's back, it is gone; without a noted folder, whatever
// folder lies at the vault's path counts.

#include "drivefolderidentity.h"

#include <QtTest>
#include <QDir>
#include <QTemporaryDir>

using Drive::FolderIdentity;

class TestDriveFolderIdentity : public QObject
{
    Q_OBJECT
private slots:
    void gone_data();
    void gone();
    void watchedAgain();
};

void TestDriveFolderIdentity::gone_data()
{
    QTest::addColumn<bool>("watch");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("gone");
    QTest::newRow("unchanged") << true << "" << false;
    QTest::newRow("renamed") << true << "rename" << true;
    QTest::newRow("removed") << true << "remove" << true;
    QTest::newRow("replaced by another folder") << true << "replace" << true;
    QTest::newRow("a file at its path") << true << "file" << true;
    QTest::newRow("forgotten, folder at the path") << true << "forget" << false;
    QTest::newRow("not noted, folder at the path") << false << "" << false;
    QTest::newRow("not noted, replaced") << false << "replace" << false;
    QTest::newRow("not noted, removed") << false << "remove" << true;
    QTest::newRow("not noted, a file at the path") << false << "file" << true;
}

void TestDriveFolderIdentity::gone()
{
    QFETCH(bool, watch);
    QFETCH(QString, change);
    QFETCH(bool, gone);
    QTemporaryDir dir;
    const QString vault = dir.filePath(QStringLiteral("vault"));
    QVERIFY(QDir().mkdir(vault));
    FolderIdentity identity;
    if (watch)
        identity.watch(vault);
    if (change == QLatin1String("rename")) {
        QVERIFY(QDir().rename(vault, dir.filePath(QStringLiteral("moved"))));
    } else if (change == QLatin1String("remove")) {
        QVERIFY(QDir().rmdir(vault));
    } else if (change == QLatin1String("replace")) {
        QVERIFY(QDir().rename(vault, dir.filePath(QStringLiteral("old"))));
        QVERIFY(QDir().mkdir(vault));
    } else if (change == QLatin1String("file")) {
        QVERIFY(QDir().rmdir(vault));
        QFile file(vault);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (change == QLatin1String("forget")) {
        identity.forget();
    }
    QCOMPARE(identity.gone(vault), gone);
}

// A folder that was missing when it was noted stays gone, also once one is
// made there; noted again, the new one counts.
void TestDriveFolderIdentity::watchedAgain()
{
    QTemporaryDir dir;
    const QString vault = dir.filePath(QStringLiteral("vault"));
    FolderIdentity identity;
    identity.watch(vault);
    QVERIFY(identity.gone(vault));
    QVERIFY(QDir().mkdir(vault));
    QVERIFY(identity.gone(vault));
    identity.watch(vault);
    QVERIFY(!identity.gone(vault));
}

QTEST_GUILESS_MAIN(TestDriveFolderIdentity)
#include "tst_drivefolderidentity.moc"
