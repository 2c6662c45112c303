/*
 * Exercises the application-wide window services without a real main window: tests that need them
 * build a FakeMainWindow on the stack, and instance() must follow that object's lifetime. The
 * tests also pin the start values of the settings, the backup folders for locations 0 and 1, the
 * write check and the signal that closes dialogs on locking. The last test forks, because a failed
 * assertion ends the process it happens in.
 */
#include "appglobals.h"
#include "fakemainwindow.h"

#include <QtTest>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

class TestMainWindowServices : public QObject
{
    Q_OBJECT
private slots:
    void instanceFollowsLifetime();
    void defaults();
    void backupPathForLocation_data();
    void backupPathForLocation();
    void canWriteTo();
    void appLockedReachesConnectedDialogs();
    void failedAssertionEndsWithFailureCode();
};

void TestMainWindowServices::instanceFollowsLifetime()
{
    QVERIFY(!MainWindowServices::instance());
    {
        FakeMainWindow w;
        QCOMPARE(MainWindowServices::instance(), &w);
    }
    QVERIFY(!MainWindowServices::instance());
}

void TestMainWindowServices::defaults()
{
    FakeMainWindow w;
    QCOMPARE(MountType.load(), int(MountFolder));
    QCOMPARE(w.encryptionMethod, 3);
    QCOMPARE(w.NumberOfBackups, 5);
    QCOMPARE(w.RetentionBackup, false);
    QCOMPARE(w.BackupLocation, 0);
    QVERIFY(masterKey.isValid()); // random until the first unlock
}

void TestMainWindowServices::backupPathForLocation_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("expected");
    QTest::newRow("app data") << 0
                              << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Backup";
    QTest::newRow("documents")
        << 1 << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/VYRBrendle/Backup";
}

void TestMainWindowServices::backupPathForLocation()
{
    QFETCH(int, location);
    QFETCH(QString, expected);
    // The leading :: picks the global function; without it the test method of the same name would
    // be found first.
    QCOMPARE(::backupPathForLocation(location), expected);
}

void TestMainWindowServices::canWriteTo()
{
    FakeMainWindow w;
    QVERIFY(!w.canWriteTo(QFileInfo(QString())));
    QTemporaryDir dir;
    QVERIFY(w.canWriteTo(QFileInfo(dir.path())));
    // The write check must leave no probe file behind in the folder it was asked about.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
    QVERIFY(!w.canWriteTo(QFileInfo(dir.filePath("missing"))));
}

void TestMainWindowServices::appLockedReachesConnectedDialogs()
{
    FakeMainWindow w;
    QDialog dialog(&w);
    connect(&w, &MainWindowServices::appLocked, &dialog, &QDialog::reject);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.open();
    emit w.appLocked();
    QCOMPARE(rejected.count(), 1);
}

void TestMainWindowServices::failedAssertionEndsWithFailureCode()
{
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const bool broken = false;
        VYR_ASSERT(broken);
        // Reached only when the assertion lets a false condition pass; exit code 0 then fails the
        // last comparison. _exit also keeps the child from running the test program's own exit
        // handlers.
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // A child killed by a signal, as abort() would do, fails here before its exit code is looked
    // at.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), EXIT_FAILURE);
}

QTEST_MAIN(TestMainWindowServices)
#include "tst_mainwindowservices.moc"
