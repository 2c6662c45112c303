#include "appglobals.h"
#include "fakemainwindow.h"
#include "faultydevice.h"
#include "modalanswerer.h"
#include "rendercheck.h"
#include "restoteitemdialog.h"
#include "vaultfixture.h"
#include "vyrarchive.h"
#include "vyritemtrylocker.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using Brendle::FileUtils;

namespace {
const QDateTime kFirst = QDateTime::fromSecsSinceEpoch(1500000000);
}

class TestPreviousVersion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsOfBothArchives();
    void fileWithoutVersions();
    void clickResetsProgress();
    void restoreBringsTheVersionBack();
    void failedRestoreChangesNothing();
    void cancelRejects();
    void rendering();

private:
    // Makes the live file hold content and keeps a copy of it as a version
    // dated day days after kFirst; returns the version's path.
    QString keepVersion(VYRFile *file, const QByteArray &content, int day);
    QString scratch() const { return m_dir->filePath(QStringLiteral("scratch")); }
    QTreeWidget *list(RestoteItemDialog *d) { return d->findChild<QTreeWidget *>(QStringLiteral("treeItemList")); }
    QPushButton *button(RestoteItemDialog *d, const char *name) { return d->findChild<QPushButton *>(name); }

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<FakeMainWindow> m_main;
    VYRVault *m_vault = nullptr;
    VYRFile *m_file = nullptr;
};

void TestPreviousVersion::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(2000);
}

void TestPreviousVersion::init()
{
    m_main.reset(new FakeMainWindow);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    backupPath = m_dir->filePath(QStringLiteral("Backup"));
    m_vault = VaultFixture::make(nullptr, QStringLiteral("Vault"), m_dir->filePath(QStringLiteral("vault")));
    m_file = VaultFixture::put(m_vault, QStringLiteral("Docs/report.txt"), "current", scratch());
    QVERIFY(m_file);
    QVERIFY(VaultFixture::save(m_vault));
}

void TestPreviousVersion::cleanup()
{
    m_vault->unload();
    delete m_vault;
    m_vault = nullptr;
    m_dir.reset();
    m_main.reset();
}

QString TestPreviousVersion::keepVersion(VYRFile *file, const QByteArray &content, int day)
{
    VaultFixture::put(m_vault, QStringLiteral("Docs/report.txt"), content, scratch());
    const QString live = file->getFullPhysicalFileName();
    const QDateTime when = kFirst.addDays(day);
    const QString version = QFileInfo(live).absolutePath() + QLatin1Char('/')
                            + VYRArchive::versionName(QFileInfo(live).fileName(), when.toMSecsSinceEpoch());
    if (!FileUtils::copyFile(live, version) || FileUtils::setFileTime(version, when) != 0)
        return QString();
    return version;
}

void TestPreviousVersion::rowsOfBothArchives()
{
    const QString live = m_file->getFullPhysicalFileName();
    const QString archive = VYRArchive::archiveFolder(backupPath, m_vault->getId()) + QLatin1Char('/')
                            + QFileInfo(live).absoluteDir().dirName() + QLatin1Char('/')
                            + QFileInfo(live).fileName();
    // Copies from before the vault kept versions itself.
    QVERIFY(QDir().mkpath(QFileInfo(archive).absolutePath()));
    QVERIFY(FileUtils::copyFile(live, archive));
    QVERIFY(FileUtils::copyFile(live, archive + QStringLiteral(".1")));
    // A number that no revision below the newer versions can have is no copy.
    QVERIFY(FileUtils::copyFile(live, archive + QStringLiteral(".2147483647")));
    QVERIFY(!keepVersion(m_file, "one", 1).isEmpty());
    QVERIFY(!keepVersion(m_file, "two", 2).isEmpty());
    QVERIFY(!keepVersion(m_file, "three", 3).isEmpty());
    VaultFixture::put(m_vault, QStringLiteral("Docs/report.txt"), "now", scratch());
    // A half-written temporary file beside the live one is no version.
    QVERIFY(TestFiles::writeAll(live + QStringLiteral(".tmp1"), "partial"));

    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    QVERIFY(!button(dialog, "btnRestore")->isEnabled());
    dialog->fillRevisions(m_vault, m_file);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("VYR Brendle\u2122 - Restore Previous Version"));
    QTreeWidget *t = list(dialog);
    QStringList names;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        names << t->topLevelItem(i)->text(0);
    QCOMPARE(names, (QStringList{"report.txt (Revision 0) ", "report.txt (Revision 1) ", "report.txt (Revision 2) ",
                                 "report.txt (Revision 3) ", "report.txt (Revision 4) "}));
    // Newest first: revision 0 is the copy of day 3.
    QTreeWidgetItem *newest = t->topLevelItem(0);
    QCOMPARE(newest->data(2, Qt::UserRole).toDateTime(), kFirst.addDays(3));
    const qint64 size = QFileInfo(newest->data(0, Qt::UserRole).toString()).size();
    QCOMPARE(newest->data(1, Qt::UserRole).toLongLong(), size);
    QCOMPARE(newest->text(1), FileUtils::sizeToString(size));
    QCOMPARE(newest->textAlignment(1), int(Qt::AlignRight));
    QCOMPARE(t->topLevelItem(3)->data(0, Qt::UserRole).toString(), archive);
    QCOMPARE(t->topLevelItem(4)->data(0, Qt::UserRole).toString(), archive + QStringLiteral(".1"));
    QCOMPARE(t->currentItem(), newest);
    QVERIFY(button(dialog, "btnRestore")->isEnabled());
    delete dialog.data();
}

void TestPreviousVersion::fileWithoutVersions()
{
    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->fillRevisions(m_vault, m_file);
    QCOMPARE(list(dialog)->topLevelItemCount(), 0);
    QVERIFY(!button(dialog, "btnRestore")->isEnabled());
    delete dialog.data();
}

void TestPreviousVersion::clickResetsProgress()
{
    QVERIFY(!keepVersion(m_file, "one", 1).isEmpty());
    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->fillRevisions(m_vault, m_file);
    button(dialog, "btnRestore")->setEnabled(false);
    auto *bar = dialog->findChild<QProgressBar *>();
    bar->setValue(70);
    emit list(dialog)->itemClicked(list(dialog)->topLevelItem(0), 0);
    QCOMPARE(bar->value(), 0);
    QVERIFY(button(dialog, "btnRestore")->isEnabled());
    delete dialog.data();
}

void TestPreviousVersion::restoreBringsTheVersionBack()
{
    QVERIFY(!keepVersion(m_file, "the first draft", 1).isEmpty());
    const QString second = keepVersion(m_file, QByteArray("the second draft, longer"), 2);
    QVERIFY(!second.isEmpty());
    VaultFixture::put(m_vault, QStringLiteral("Docs/report.txt"), "the current text", scratch());
    QVERIFY(VaultFixture::save(m_vault));
    const QDateTime newer = m_file->getModified();

    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->fillRevisions(m_vault, m_file);
    dialog->show();
    QTreeWidget *t = list(dialog);
    t->setCurrentItem(t->topLevelItem(0));
    QCOMPARE(t->currentItem()->data(0, Qt::UserRole).toString(), second);
    button(dialog, "btnRestore")->click();
    QTRY_VERIFY(!dialog);

    QCOMPARE(VaultFixture::content(m_file, scratch()), QByteArray("the second draft, longer"));
    const qint64 disk = QFileInfo(m_file->getFullPhysicalFileName()).size();
    QCOMPARE(m_file->storedDiskSize(), disk);
    QCOMPARE(m_file->storedSize(), disk - 512);
    QCOMPARE(m_file->storedSize(), qint64(qstrlen("the second draft, longer")));
    // The version's date, though older than the item's.
    QVERIFY(kFirst.addDays(2) < newer);
    QCOMPARE(m_file->getModified(), kFirst.addDays(2));
    QCOMPARE(TestFiles::entries(QFileInfo(second).absolutePath()).size(), 3); // live file and two versions

    // The vault was saved: a fresh load sees the restored item.
    QScopedPointer<VYRVault> again(new VYRVault(nullptr, QStringLiteral("Vault"), m_vault->getPhysicalPath(), 1,
                                                m_vault->getKey()));
    QCOMPARE(again->readVaultVersion(), 0);
    QCOMPARE(again->load(), 0);
    auto *docs = qobject_cast<VYRItemContainer *>(again->findChild(QStringLiteral("Docs")));
    QVERIFY(docs);
    if (!docs->isLoaded())
        QCOMPARE(docs->load(), 0);
    auto *reloaded = qobject_cast<VYRFile *>(docs->findChild(QStringLiteral("report.txt")));
    QVERIFY(reloaded);
    QCOMPARE(reloaded->storedSize(), disk - 512);
    QCOMPARE(reloaded->getModified(), kFirst.addDays(2));
    QCOMPARE(VaultFixture::content(reloaded, scratch()), QByteArray("the second draft, longer"));
    again->unload();
}

void TestPreviousVersion::failedRestoreChangesNothing()
{
    QVERIFY(!keepVersion(m_file, TestFiles::pattern(300000, 3), 1).isEmpty());
    VaultFixture::put(m_vault, QStringLiteral("Docs/report.txt"), "the current text", scratch());
    const QString folder = QFileInfo(m_file->getFullPhysicalFileName()).absolutePath();
    const QStringList before = TestFiles::entries(folder);
    const qint64 size = m_file->storedSize();

    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->fillRevisions(m_vault, m_file);
    dialog->show();
    ModalAnswerer answerer;
    {
        ScopedFileSizeLimit limit(100000);
        QVERIFY(limit.isActive());
        button(dialog, "btnRestore")->click();
    }
    QCOMPARE(answerer.texts().size(), 1);
    QVERIFY(answerer.texts().first().startsWith(QStringLiteral("The previous version could not be restored")));
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(button(dialog, "btnRestore")->isEnabled());
    QCOMPARE(VaultFixture::content(m_file, scratch()), QByteArray("the current text"));
    QCOMPARE(m_file->storedSize(), size);
    QCOMPARE(TestFiles::entries(folder), before);
    delete dialog.data();
}

void TestPreviousVersion::cancelRejects()
{
    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->show();
    QSignalSpy rejected(dialog.data(), &QDialog::rejected);
    button(dialog, "btnCancel")->click();
    QCOMPARE(rejected.count(), 1);
    QTRY_VERIFY(!dialog);
}

void TestPreviousVersion::rendering()
{
    QVERIFY(!keepVersion(m_file, "one", 1).isEmpty());
    QVERIFY(!keepVersion(m_file, "two", 2).isEmpty());
    QPointer<RestoteItemDialog> dialog(new RestoteItemDialog);
    dialog->fillRevisions(m_vault, m_file);
    QCOMPARE(RenderCheck::clippedTexts(dialog), QStringList());
    RenderCheck::saveScreenshot(dialog, QStringLiteral("restoteitemdialog"));
    delete dialog.data();
}

QTEST_MAIN(TestPreviousVersion)
#include "tst_previousversion.moc"
