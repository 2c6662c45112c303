/*
 * Checks the copy of an unpacked application package to a drive by comparing whole folder trees
 * with an expected list. A copy test fills m_unpacked, takes a copier from checkedCopier(), which
 * fixes the digests of the files at that moment, and then calls copyApplication(). That order
 * matters, since a change made to the package afterwards counts as unchecked. Trees are written as
 * strings: path=content is a file, a trailing slash marks a folder and path->target a link. The
 * folder m_outside, beside package and drive, holds a file that no copy may touch.
 */
#include "faultydevice.h"
#include "packageappcopier.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The launcher as readTree() reports it: the file VYRBrendle with the copier's own script as its
// content. It is expected wherever the package brings no start file that may be copied.
QString launcherLine()
{
    return QStringLiteral("VYRBrendle=") + QString::fromUtf8(PackageAppCopier::launcherScript());
}

} // namespace

class tst_PackageAppCopier : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void packageUrlIsTheVersionsPackage();
    void copiesWhatThePackageHolds_data();
    void copiesWhatThePackageHolds();
    void replacesTargetsWithoutFollowingLinks();
    void fullDriveFailsAndCanBeRetried();
    void missingApplicationFails();
    void onlyTheCheckedBytesAreCopied_data();
    void onlyTheCheckedBytesAreCopied();

private:
    // Holds the three folders named below. Replacing it in init() deletes the previous test's
    // folder with everything in it.
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_unpacked, m_drive, m_outside;
    // A copier of the package in m_unpacked, with the digests of the files
    // there now.
    std::unique_ptr<PackageAppCopier> checkedCopier() const;
};

// The digests are taken once and captured by value, so the callback keeps returning the state at
// this call whatever happens to the files later. Call it only after the package is laid out;
// onlyTheCheckedBytesAreCopied() relies on this to change files behind the copier's back.
std::unique_ptr<PackageAppCopier> tst_PackageAppCopier::checkedCopier() const
{
    auto copier = std::make_unique<PackageAppCopier>(QStringLiteral("https://127.0.0.1"), QStringLiteral("6.2.36"));
    copier->setPackageFolder(m_unpacked);
    const PackageAppCopier::Digests digests = TestFiles::fileDigests(m_unpacked);
    copier->setPackageDigests([digests] { return digests; });
    return copier;
}

void tst_PackageAppCopier::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The package folder is only named here and not created: each copy test lays out its own
    // package, while the drive starts as an empty folder.
    m_unpacked = m_dir->filePath(QStringLiteral("work/liteUpdater"));
    m_drive = m_dir->filePath(QStringLiteral("stick"));
    m_outside = m_dir->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(m_drive));
    QVERIFY(TestFiles::makeTree(m_outside, {QStringLiteral("secret.txt=private")}));
}

void tst_PackageAppCopier::packageUrlIsTheVersionsPackage()
{
    PackageAppCopier copier(QStringLiteral("https://update.example.org"), QStringLiteral("6.2.36"));
    // The version occurs twice, as a folder and inside the file name.
    QCOMPARE(copier.packageUrl(), QUrl(QStringLiteral("https://update.example.org/brendle/6.2.36/vyrbrendle_6.2.36.bin")));
}

void tst_PackageAppCopier::copiesWhatThePackageHolds_data()
{
    QTest::addColumn<QStringList>("package");
    QTest::addColumn<QStringList>("drive");

    // The application has a lower-case name in the package and arrives on the drive as
    // VYRBrendle.exe. The upgrader is in every row's package and in no row's result.
    const QString app = QStringLiteral("vyrbrendle.exe=app");
    const QString upgrader = QStringLiteral("vyrbrendleliteupgrade.exe=upgrader");

    QTest::newRow("application only: a launcher is written beside it")
        << QStringList{app, upgrader} << QStringList{launcherLine(), QStringLiteral("VYRBrendle.exe=app")};

    // With a start file in the package, that file is copied and no launcher is written. Names that
    // begin with a dot are left out, file and folder alike, while the empty folder is kept.
    QTest::newRow("bundle and start file of the package")
        << QStringList{app, upgrader, QStringLiteral("VYRBrendle=start"),
                       QStringLiteral("VYRBrendle.app/Contents/lib.so=lib"), QStringLiteral("VYRBrendle.app/.hidden=h"),
                       QStringLiteral("VYRBrendle.app/.cache/x=h"), QStringLiteral("VYRBrendle.app/empty/")}
        << QStringList{QStringLiteral("VYRBrendle.app/"), QStringLiteral("VYRBrendle.app/Contents/"),
                       QStringLiteral("VYRBrendle.app/Contents/lib.so=lib"), QStringLiteral("VYRBrendle.app/empty/"),
                       QStringLiteral("VYRBrendle.exe=app"), QStringLiteral("VYRBrendle=start")};

    // Only the file the downloader checked is the application: another
    // letter case is a different, unchecked file here.
    QTest::newRow("differently cased executable is not taken")
        << QStringList{app, upgrader, QStringLiteral("VYRBrendle.exe=unchecked")}
        << QStringList{launcherLine(), QStringLiteral("VYRBrendle.exe=app")};

    // The link named loop points at its own folder, so a copy that followed it would descend
    // without end. The start file is a link too and counts as none, so the launcher is written in
    // its place.
    QTest::newRow("links in the package are neither followed nor copied")
        << QStringList{app, upgrader, QStringLiteral("VYRBrendle->") + m_outside + QStringLiteral("/secret.txt"),
                       QStringLiteral("VYRBrendle.app/data=d"),
                       QStringLiteral("VYRBrendle.app/outside->") + m_outside,
                       QStringLiteral("VYRBrendle.app/loop->.")}
        << QStringList{launcherLine(), QStringLiteral("VYRBrendle.app/"), QStringLiteral("VYRBrendle.app/data=d"),
                       QStringLiteral("VYRBrendle.exe=app")};

    QTest::newRow("bundle that is a link is left out")
        << QStringList{app, upgrader, QStringLiteral("VYRBrendle.app->") + m_outside}
        << QStringList{launcherLine(), QStringLiteral("VYRBrendle.exe=app")};
}

void tst_PackageAppCopier::copiesWhatThePackageHolds()
{
    QFETCH(QStringList, package);
    QFETCH(QStringList, drive);
    // Comparing string lists depends on their order, so the expected list is sorted to match what
    // readTree() returns.
    drive.sort();
    QVERIFY(TestFiles::makeTree(m_unpacked, package));

    const std::unique_ptr<PackageAppCopier> checked = checkedCopier();
    PackageAppCopier &copier = *checked;
    QList<QPair<qint64, qint64>> progress;
    // The drive is given with a trailing slash here and without one in the other tests; both forms
    // have to work.
    QVERIFY2(copier.copyApplication(m_drive + QLatin1Char('/'),
                                    [&](qint64 done, qint64 total) { progress << qMakePair(done, total); }),
             qPrintable(copier.errorString()));
    QCOMPARE(TestFiles::readTree(m_drive), drive);
    QCOMPARE(TestFiles::readTree(m_outside), QStringList{QStringLiteral("secret.txt=private")});
    // last() needs a non-empty list, so this check comes first. The reports must end with done
    // equal to total and never step back: 3 then 9 of 9 passes, 5 then 4 fails.
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().first, progress.last().second);
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY(progress.at(i).first >= progress.at(i - 1).first);

    QFileInfo exe(m_drive + QStringLiteral("/VYRBrendle.exe"));
    // Without the owner's execute permission the copied application could not be started from the
    // drive.
    QVERIFY(exe.permissions() & QFileDevice::ExeUser);

    // The unpacked package stays until the wizard is done with it.
    QVERIFY(QFileInfo::exists(m_unpacked));
    // copyApplication() leaves the package in place, which makes a second try possible; removing
    // it takes this separate call.
    copier.removePackage();
    QVERIFY(!QFileInfo::exists(m_unpacked));
}

void tst_PackageAppCopier::replacesTargetsWithoutFollowingLinks()
{
    QVERIFY(TestFiles::makeTree(m_unpacked, {QStringLiteral("vyrbrendle.exe=new app"),
                                  QStringLiteral("VYRBrendle.app/lib=new lib")}));
    // Earlier files on the drive, one of them a link to a file elsewhere.
    QVERIFY(TestFiles::makeTree(m_drive, {QStringLiteral("VYRBrendle.exe->") + m_outside + QStringLiteral("/secret.txt"),
                               QStringLiteral("VYRBrendle.app/lib=old lib"),
                               QStringLiteral("VYRBrendle=old start")}));
    const std::unique_ptr<PackageAppCopier> checked = checkedCopier();
    PackageAppCopier &copier = *checked;
    // The empty callback is allowed: a caller that wants no progress reports passes none.
    QVERIFY2(copier.copyApplication(m_drive, {}), qPrintable(copier.errorString()));
    QStringList expected{launcherLine(), QStringLiteral("VYRBrendle.app/"), QStringLiteral("VYRBrendle.app/lib=new lib"),
                         QStringLiteral("VYRBrendle.exe=new app")};
    expected.sort();
    // Had the copy opened the existing VYRBrendle.exe for writing, "new app" would have landed in
    // secret.txt through the link. The link itself has to give way to a plain file, and the old
    // start file to the launcher, as this package brings no start file.
    QCOMPARE(TestFiles::readTree(m_drive), expected);
    QCOMPARE(TestFiles::readTree(m_outside), QStringList{QStringLiteral("secret.txt=private")});
}

void tst_PackageAppCopier::fullDriveFailsAndCanBeRetried()
{
    const QByteArray big = TestFiles::pattern(300 * 1024, 7);
    // init() does not create the package folder, so this line relies on writeAll() making the
    // missing parent folders.
    QVERIFY(TestFiles::writeAll(m_unpacked + QStringLiteral("/vyrbrendle.exe"), big));
    QVERIFY(TestFiles::makeTree(m_unpacked, {QStringLiteral("VYRBrendle.app/small=s")}));
    const std::unique_ptr<PackageAppCopier> checked = checkedCopier();
    PackageAppCopier &copier = *checked;
    {
        // The limit is 102400 bytes: the application with its 307200 bytes is over it, the
        // one-byte file in the bundle is under it. So one file fails and the other succeeds in the
        // same run. The limit ends with the block, before the retry.
        ScopedFileSizeLimit limit(100 * 1024);
        QVERIFY(limit.isActive());
        QVERIFY(!copier.copyApplication(m_drive, {}));
    }
    QVERIFY2(copier.errorString().contains(QStringLiteral("VYRBrendle.exe")), qPrintable(copier.errorString()));
    // No partial application stays; the other files were still copied.
    QVERIFY(!QFileInfo::exists(m_drive + QStringLiteral("/VYRBrendle.exe")));
    QCOMPARE(TestFiles::readAll(m_drive + QStringLiteral("/VYRBrendle.app/small")), QByteArray("s"));

    // The retry uses the same copier and the same digests, so a failed run must leave both usable.
    // Success also has to clear the message of the earlier failure.
    QVERIFY2(copier.copyApplication(m_drive, {}), qPrintable(copier.errorString()));
    QVERIFY(copier.errorString().isEmpty());
    QCOMPARE(TestFiles::readAll(m_drive + QStringLiteral("/VYRBrendle.exe")), big);
}

void tst_PackageAppCopier::missingApplicationFails()
{
    // The link leads to an existing file, so a plain existence test would find an application
    // here. It has to count as no application at all.
    QVERIFY(TestFiles::makeTree(m_unpacked, {QStringLiteral("vyrbrendle.exe->") + m_outside + QStringLiteral("/secret.txt")}));
    const std::unique_ptr<PackageAppCopier> checked = checkedCopier();
    PackageAppCopier &copier = *checked;
    QVERIFY(!copier.copyApplication(m_drive, {}));
    QVERIFY(!copier.errorString().isEmpty());
    // Not even the launcher is written when there is no application. Where the application exists
    // but fails its check, the rest of the package is still copied.
    QCOMPARE(TestFiles::readTree(m_drive), QStringList());
}

void tst_PackageAppCopier::onlyTheCheckedBytesAreCopied_data()
{
    QTest::addColumn<QStringList>("after"); // written into the unpacked package after its check
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QStringList>("drive");
    const QString bundle = QStringLiteral("VYRBrendle.app/");
    const QString lib = QStringLiteral("VYRBrendle.app/lib=lib");
    const QString app = QStringLiteral("VYRBrendle.exe=app");
    // The replaced application is withheld and the run fails, yet the launcher and the bundle
    // still arrive. In the next row a replaced bundle file likewise costs only that file, and the
    // application is copied.
    QTest::newRow("the application replaced") << QStringList{QStringLiteral("vyrbrendle.exe=swapped")} << false
                                              << QStringList{launcherLine(), bundle, lib};
    QTest::newRow("a file of the bundle replaced") << QStringList{QStringLiteral("VYRBrendle.app/lib=swapped")} << false
                                                   << QStringList{launcherLine(), bundle, app};
    // A file without a digest is skipped and is no error, so the run still succeeds. A file that
    // has a digest and no longer matches it, as in the two rows above, makes the run fail.
    QTest::newRow("a file planted in the bundle") << QStringList{QStringLiteral("VYRBrendle.app/planted=x")} << true
                                                  << QStringList{launcherLine(), bundle, lib, app};
    // The planted start file has no digest, so it is treated as absent and the launcher is
    // written, just as for a package without a start file.
    QTest::newRow("a start file planted") << QStringList{QStringLiteral("VYRBrendle=planted")} << true
                                          << QStringList{launcherLine(), bundle, lib, app};
}

// Another process of the user changes the unpacked package after its check:
// what reaches the drive is what was checked, or nothing.
void tst_PackageAppCopier::onlyTheCheckedBytesAreCopied()
{
    QFETCH(QStringList, after);
    QFETCH(bool, copied);
    QFETCH(QStringList, drive);
    drive.sort();
    QVERIFY(TestFiles::makeTree(m_unpacked, {QStringLiteral("vyrbrendle.exe=app"), QStringLiteral("VYRBrendle.app/lib=lib")}));
    // The digests have to be taken before the changes are made. The other way round, "swapped"
    // would itself count as the checked content of vyrbrendle.exe and be copied.
    const std::unique_ptr<PackageAppCopier> copier = checkedCopier();
    QVERIFY(TestFiles::makeTree(m_unpacked, after));
    QCOMPARE(copier->copyApplication(m_drive, {}), copied);
    QCOMPARE(TestFiles::readTree(m_drive), drive);
    // Only the failing rows have a message to look at, and its wording has to point to the check
    // and not to a failed write.
    if (!copied)
        QVERIFY2(copier->errorString().contains(QStringLiteral("checked package")), qPrintable(copier->errorString()));
}

QTEST_MAIN(tst_PackageAppCopier)
#include "tst_packageappcopier.moc"
