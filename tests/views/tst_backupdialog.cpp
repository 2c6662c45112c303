/*
 * Drives the backup dialog with vaults built in a temporary folder and checks its rows, its
 * buttons, the messages it ends with and the folders left on disk. Most of the tests follow one
 * path: vault() makes and saves a vault, addVaultItem() lists it, a click on btnBackup runs real
 * backups, and the results are read from the tree and from backupPath. The globals backupPath and
 * masterKey are set anew by init(), so a test must not rely on what an earlier one left there. A
 * ModalAnswerer has to exist before the click, since the closing message comes up while the click
 * is still being handled.
 */
#include "appglobals.h"
#include "backup.h"
#include "backupdialog.h"
#include "fakemainwindow.h"
#include "faultydevice.h"
#include "modalanswerer.h"
#include "progressitemdelegate.h"
#include "rendercheck.h"
#include "vaultfixture.h"
#include "vyrfilesystem.h"
#include "vyritemtrylocker.h"
#include "vyrtreewidget.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QtTest>

using Brendle::FileUtils;

// Qt Test runs the private slots in the order they are declared and takes the rows for a test from
// the slot of the same name with _data. init() and cleanup() run around each data row too, so
// every row starts with an empty folder.
class TestBackupDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsAndTexts();
    void lastBackup_data();
    void lastBackup();
    void buttonStates();
    void runToItsEnd();
    void failedBackupsAreNamed_data();
    void failedBackupsAreNamed();
    void cancelStopsAfterTheRunningRow();
    void fullProgressIsNotDone();
    void listedVaultIsSavedBeforeItsCopy();
    void rendering();

private:
    // The test object owns the vault returned: it is entered in m_vaults and cleanup() deletes it,
    // so callers must not.
    VYRVault *vault(const QString &name, int bytes);
    // A complete backup of the vault dated days ago (modification time).
    QString oldBackup(VYRVault *v, const QString &folderName, int daysAgo);
    // Finds the button by object name and gives null when there is none, so the names used in the
    // tests must match those in the dialog.
    QPushButton *button(BackupDialog *d, const char *name) { return d->findChild<QPushButton *>(name); }
    VYRTreeWidget *tree(BackupDialog *d) { return d->findChild<VYRTreeWidget *>(); }

    // Holds the vaults, the scratch files and the backups; they are removed from disk with it.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<FakeMainWindow> m_main;
    QList<VYRVault *> m_vaults;
};

void TestBackupDialog::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(2000);
}

void TestBackupDialog::init()
{
    // A new main window for each test keeps settings such as NumberOfBackups, which runToItsEnd()
    // changes, from reaching the next one.
    m_main.reset(new FakeMainWindow);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // This only forms the path. The folder is not created here.
    backupPath = m_dir->filePath(QStringLiteral("Backup"));
    masterKey = VYRKey(QStringLiteral("backup password"), false);
}

void TestBackupDialog::cleanup()
{
    // Work still in the thread pool could use a vault or a folder that is about to go, so it has
    // to end first.
    QThreadPool::globalInstance()->waitForDone();
    for (VYRVault *v : qAsConst(m_vaults)) {
        v->unload();
        delete v;
    }
    m_vaults.clear();
    // The folder goes after the vaults, which are stored in it and are unloaded above.
    m_dir.reset();
    m_main.reset();
}

// Makes a vault of two files, Docs/data.bin with the given number of bytes and a short note.txt,
// and saves it. Its parent is null, unlike the vault in listedVaultIsSavedBeforeItsCopy(), which
// hangs under the file system's root.
VYRVault *TestBackupDialog::vault(const QString &name, int bytes)
{
    VYRVault *v = VaultFixture::make(nullptr, name, m_dir->filePath(QStringLiteral("vaults/") + name));
    m_vaults << v;
    VaultFixture::put(v, QStringLiteral("Docs/data.bin"), TestFiles::pattern(bytes, 1), m_dir->filePath("scratch"));
    VaultFixture::put(v, QStringLiteral("note.txt"), "note", m_dir->filePath("scratch"));
    // QVERIFY returns without a value and so cannot be used in a function that returns a pointer;
    // a failed save is reported as a warning instead.
    if (!VaultFixture::save(v))
        qWarning("vault not saved");
    return v;
}

QString TestBackupDialog::oldBackup(VYRVault *v, const QString &folderName, int daysAgo)
{
    const QString target = backupPath + QLatin1Char('/') + v->getId().toString() + QLatin1Char('/') + folderName;
    Backup backup;
    // An empty string tells the caller that the copy failed, which the tests check with isEmpty().
    if (backup.folderToFolder(v->getPhysicalPath(), target, v->getName(), 1, v->getKey()) != 0)
        return QString();
    // Set after the copy, because writing entries into a folder renews its modification time.
    FileUtils::setFileTime(target, QDateTime::currentDateTime().addDays(-daysAgo));
    return target;
}

void TestBackupDialog::rowsAndTexts()
{
    VYRVault *a = vault(QStringLiteral("Alpha"), 1000);
    VYRVault *b = vault(QStringLiteral("Beta"), 3000);
    // The folder name and the folder time both say yesterday here; lastBackup() tests what happens
    // when they differ.
    QVERIFY(!oldBackup(b, QDateTime::currentDateTime().addDays(-1).toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")), 1)
                 .isEmpty());

    QPointer<BackupDialog> dialog(new BackupDialog);
    dialog->addVaultItem(a, true);
    dialog->addVaultItem(b, false);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("VYR Brendle\u2122 - Backup data"));
    QTreeWidget *t = tree(dialog);
    QCOMPARE(t->columnCount(), 6);
    QStringList headers;
    for (int c = 0; c < 6; ++c)
        headers << t->headerItem()->text(c);
    QCOMPARE(headers, (QStringList{"", "Name", "Current Size", "Last Backup", "Progress", "Status"}));

    // Each row goes in at the top.
    QCOMPARE(t->topLevelItemCount(), 2);
    QTreeWidgetItem *first = t->topLevelItem(0);
    QTreeWidgetItem *second = t->topLevelItem(1);
    QCOMPARE(first->text(1), QStringLiteral("Beta"));
    QCOMPARE(second->text(1), QStringLiteral("Alpha"));
    QCOMPARE(first->text(3), QStringLiteral("Yesterday"));
    QCOMPARE(second->text(3), QStringLiteral("Never"));
    QCOMPARE(second->data(0, Qt::UserRole).toString(), a->getId().toString());
    QCOMPARE(second->data(1, Qt::UserRole).toString(), a->getPhysicalPath());
    QCOMPARE(second->toolTip(1), a->getPhysicalPath());
    QCOMPARE(second->text(2), FileUtils::sizeToString(a->getDiskSize()));
    QCOMPARE(second->textAlignment(2), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(second->checkState(0), Qt::Checked);
    // The flag given to addVaultItem() decides whether the row is enabled: Beta went in with
    // false, Alpha with true.
    QVERIFY(!(first->flags() & Qt::ItemIsEnabled));
    QVERIFY(second->flags() & Qt::ItemIsEnabled);
    // The key is not kept in the item model.
    for (QTreeWidgetItem *row : {first, second})
        for (int c = 0; c < 6; ++c)
            QVERIFY(!row->data(c, Qt::UserRole).toString().contains(a->getKey().toHex().left(16)));
    // Nothing closed this dialog, so the test deletes it itself.
    delete dialog.data();
}

void TestBackupDialog::lastBackup_data()
{
    // name:days ago; "dated" names a backup made that many days ago, "!"
    // marks a failed backup. Every folder's own time is then set to the
    // last number: what touched the folder later says nothing of its age.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<int>("touched");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("text");
    QTest::newRow("yesterday") << QStringList{"dated:1"} << 1 << 1 << "Yesterday";
    // With several backups the newest counts: of 5 and 3 days, 3.
    QTest::newRow("three days") << QStringList{"dated:5", "dated:3"} << 3 << 3 << "3 Days ago";
    // A folder whose name is no date does not count, even if it was touched today; -1 stands for
    // no backup.
    QTest::newRow("only archive") << QStringList{"archive:0"} << 0 << -1 << "Never";
    // A name two days ahead would give -2, which must come out as 0 and not be mistaken for the -1
    // of no backup.
    QTest::newRow("dated in the future") << QStringList{"dated:-2"} << -2 << 0 << "Today";
    // The folder dated today is the newest by name but holds no complete backup, so the one from 2
    // days ago counts.
    QTest::newRow("a failed backup is none") << QStringList{"dated:2", "!dated:0"} << 0 << 2 << "2 Days ago";
    QTest::newRow("an old backup touched today") << QStringList{"dated:6", "dated:4"} << 0 << 4 << "4 Days ago";
    QTest::newRow("no folder") << QStringList() << 0 << -1 << "Never";
}

void TestBackupDialog::lastBackup()
{
    QFETCH(QStringList, folders);
    QFETCH(int, touched);
    QFETCH(int, days);
    QFETCH(QString, text);
    VYRVault *v = vault(QStringLiteral("Gamma"), 100);
    const QString root = backupPath + QLatin1Char('/') + v->getId().toString();
    // Each entry is copied, so that the mark can be cut off without changing the fetched list.
    for (QString f : folders) {
        const bool failed = f.startsWith(QLatin1Char('!'));
        if (failed)
            f.remove(0, 1);
        // "dated:5" splits into the name "dated" and the number 5. With "dated:-2" the sign turns
        // round below, and addDays(2) gives a date in the future.
        QString name = f.section(QLatin1Char(':'), 0, 0);
        const int ago = f.section(QLatin1Char(':'), 1).toInt();
        if (name == QLatin1String("dated"))
            name = QDateTime::currentDateTime().addDays(-ago).toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
        QString path = root + QLatin1Char('/') + name;
        // These folders get nothing but an index.dat with the text "partial", so they cannot pass
        // for a complete backup.
        if (failed || name == QLatin1String("archive"))
            QVERIFY(TestFiles::writeAll(path + "/index.dat", "partial"));
        else
            QVERIFY(!oldBackup(v, name, ago).isEmpty());
        // Comes last, since filling the folder changes its time and oldBackup() has already set
        // another one.
        QCOMPARE(FileUtils::setFileTime(path, QDateTime::currentDateTime().addDays(-touched)), 0);
    }
    QCOMPARE(BackupDialog::getLast(root), days);
    QCOMPARE(BackupDialog::lastBackupText(days), text);
}

void TestBackupDialog::buttonStates()
{
    VYRVault *a = vault(QStringLiteral("Alpha"), 10);
    QPointer<BackupDialog> dialog(new BackupDialog);
    // With no rows the button is still there to press.
    QVERIFY(button(dialog, "btnBackup")->isEnabled());
    // The same vault goes in twice to get two rows; the dialog does not merge them. Both rows are
    // disabled.
    dialog->addVaultItem(a, false);
    dialog->addVaultItem(a, false);
    QTreeWidget *t = tree(dialog);

    button(dialog, "btnUnselectAll")->click();
    QVERIFY(!button(dialog, "btnBackup")->isEnabled());
    QCOMPARE(t->topLevelItem(1)->checkState(0), Qt::Unchecked);
    // Disabled rows are selected too.
    button(dialog, "btnSelectAll")->click();
    QVERIFY(button(dialog, "btnBackup")->isEnabled());
    QCOMPARE(t->topLevelItem(0)->checkState(0), Qt::Checked);

    // Setting the state from code does not emit itemClicked, which a real mouse click would, so
    // the test emits it. The button stays enabled while one of the two rows is still checked and
    // goes off with the last.
    t->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    emit t->itemClicked(t->topLevelItem(0), 0);
    QVERIFY(button(dialog, "btnBackup")->isEnabled());
    t->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    emit t->itemClicked(t->topLevelItem(1), 0);
    QVERIFY(!button(dialog, "btnBackup")->isEnabled());
    // A double click toggles the row but leaves the button alone.
    dialog->on_backupTreeWidget_itemDoubleClicked(t->topLevelItem(1), 1);
    QCOMPARE(t->topLevelItem(1)->checkState(0), Qt::Checked);
    QVERIFY(!button(dialog, "btnBackup")->isEnabled());

    button(dialog, "btnCancel")->click();
    // Keeps the event loop turning until the QPointer reads null, so a deletion put off to the
    // event loop is allowed for.
    QTRY_VERIFY(!dialog);
}

void TestBackupDialog::runToItsEnd()
{
    VYRVault *a = vault(QStringLiteral("Alpha"), 300000);
    VYRVault *b = vault(QStringLiteral("Beta"), 200000);
    // Retention keeps NumberOfBackups with the new one.
    m_main->RetentionBackup = true;
    m_main->NumberOfBackups = 2;
    // Makes three backups of Beta, 2020-01-01 to 2020-01-03, with folder times 10, 9 and 8 days
    // back. With the new one there are four, of which retention must leave two.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!oldBackup(b, QStringLiteral("2020-01-0%1_10-00-00").arg(i + 1), 10 - i).isEmpty());

    QPointer<BackupDialog> dialog(new BackupDialog);
    dialog->addVaultItem(a, true);
    dialog->addVaultItem(b, true);
    dialog->show();
    QTreeWidget *t = tree(dialog);
    // Pairs of row and percentage in the order reported. The connection stands before the click
    // because the whole run takes place inside it.
    QList<QPair<int, int>> progress;
    connect(t->model(), &QAbstractItemModel::dataChanged, this, [&](const QModelIndex &tl) {
        if (tl.column() == BackupDialog::ColProgress)
            progress << qMakePair(tl.row(), tl.data().toInt());
    });
    ModalAnswerer answerer;
    button(dialog, "btnBackup")->click();
    QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Backup completed successfully.")});
    QVERIFY(dialog->failures().isEmpty());

    // Row 0 (Beta) ran to 100 before row 1 began; nothing went past 100.
    QVERIFY(progress.size() > 4);
    int firstOfSecond = -1;
    for (int i = 0; i < progress.size(); ++i) {
        QVERIFY(progress.at(i).second >= 0 && progress.at(i).second <= 100);
        if (progress.at(i).first == 1 && firstOfSecond < 0)
            firstOfSecond = i;
    }
    // This rules out two cases: -1, when the second row reported nothing, and 0, when it reported
    // before the first row.
    QVERIFY(firstOfSecond > 0);
    QCOMPARE(progress.at(firstOfSecond - 1), qMakePair(0, 100));
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(t->topLevelItem(row)->text(3), QStringLiteral("Just now"));
        QCOMPARE(t->topLevelItem(row)->text(5), QStringLiteral("Done!"));
        QCOMPARE(t->itemDelegateForRow(row) != nullptr, true);
    }
    QTRY_VERIFY(!dialog);

    // Whatever the run left to the thread pool must be over before the folders are counted.
    QThreadPool::globalInstance()->waitForDone();
    for (VYRVault *v : {a, b}) {
        const QString root = backupPath + QLatin1Char('/') + v->getId().toString();
        QStringList complete;
        // A folder counts as complete if checkKey() accepts it with the master key and the vault's
        // own key. Alpha had no earlier backup and so has 1; Beta has its 2 after retention.
        for (const QString &name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            VYRKey out;
            if (Backup::checkKey(root + QLatin1Char('/') + name, masterKey, v->getKey(), out) == 0)
                complete << name;
        }
        QCOMPARE(complete.size(), v == a ? 1 : 2);
        QCOMPARE(BackupDialog::getLast(root), 0);
    }
    // Which vaults have backups, and the backups themselves, are this
    // user's alone.
    const auto othersMay = [](const QString &path) {
        // Gives 0 only if neither the group nor others may read or enter the folder: mode 0700
        // gives 0, mode 0750 does not.
        return int(QFileInfo(path).permissions()
                   & (QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    };
    QCOMPARE(othersMay(backupPath), 0);
    for (VYRVault *v : {a, b})
        QCOMPARE(othersMay(backupPath + QLatin1Char('/') + v->getId().toString()), 0);
}

void TestBackupDialog::failedBackupsAreNamed_data()
{
    QTest::addColumn<bool>("sizeLimit");
    QTest::newRow("backup target full") << true;
    QTest::newRow("vault folder gone") << false;
}

void TestBackupDialog::failedBackupsAreNamed()
{
    QFETCH(bool, sizeLimit);
    VYRVault *big = vault(QStringLiteral("Big"), 400000);
    VYRVault *small = vault(QStringLiteral("Small"), 1000);
    QPointer<BackupDialog> dialog(new BackupDialog);
    // Small goes in first, which puts Big in row 0. Big is thus tried first, and Small's success
    // shows that a failure does not end the run.
    dialog->addVaultItem(small, true);
    dialog->addVaultItem(big, true);
    // The folder goes after the row was added, so the loss is met during the backup and not while
    // the list is filled.
    if (!sizeLimit)
        QVERIFY(QDir(big->getPhysicalPath()).removeRecursively());
    ModalAnswerer answerer;
    {
        // The limit lies between the 1000 bytes of Small's data and the 400000 of Big's, so that
        // just one of them fails. The block ends it before the checks begin.
        QScopedPointer<ScopedFileSizeLimit> limit(sizeLimit ? new ScopedFileSizeLimit(100000) : nullptr);
        // Without an active limit Big would be copied normally, and the test would fail further
        // down for a misleading reason.
        if (limit)
            QVERIFY(limit->isActive());
        button(dialog, "btnBackup")->click();
    }
    // One message covers the whole run, however many rows it had.
    QCOMPARE(answerer.texts().size(), 1);
    const QString text = answerer.texts().first();
    QVERIFY2(text.startsWith(QStringLiteral("These backups failed:")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Big: ")));
    // Which file or folder: the engine's reason names a path of the vault.
    QVERIFY2(text.contains(big->getPhysicalPath()), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Small")));
    QTreeWidget *t = tree(dialog);
    QCOMPARE(t->topLevelItem(0)->text(5), QStringLiteral("Failed"));
    QCOMPARE(t->topLevelItem(0)->text(3), QStringLiteral("Never"));
    QCOMPARE(t->topLevelItem(1)->text(3), QStringLiteral("Just now"));
    // The failed backup left nothing half made behind.
    const QString bigRoot = backupPath + QLatin1Char('/') + big->getId().toString();
    // A missing folder passes as well, since entryList() gives an empty list for it.
    QCOMPARE(QDir(bigRoot).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QTRY_VERIFY(!dialog);
}

void TestBackupDialog::cancelStopsAfterTheRunningRow()
{
    VYRVault *a = vault(QStringLiteral("Alpha"), 300000);
    VYRVault *b = vault(QStringLiteral("Beta"), 300000);
    QPointer<BackupDialog> dialog(new BackupDialog);
    dialog->addVaultItem(a, true);
    dialog->addVaultItem(b, true);
    dialog->show();
    QTreeWidget *t = tree(dialog);
    bool clicked = false;
    // Connected once the rows are filled, so the first change seen comes from the run. The flag
    // keeps later changes from pressing Cancel again.
    connect(t->model(), &QAbstractItemModel::dataChanged, this, [&] {
        if (!clicked) {
            clicked = true;
            button(dialog, "btnCancel")->click();
        }
    });
    ModalAnswerer answerer;
    button(dialog, "btnBackup")->click();
    QVERIFY(clicked);
    // A cancelled run ends without any message.
    QVERIFY(answerer.seen().isEmpty());
    QTRY_VERIFY(!dialog);
    // The row that was running finished; the next one never started.
    QCOMPARE(BackupDialog::getLast(backupPath + QLatin1Char('/') + b->getId().toString()), 0);
    // Beta was added last, stands in row 0 and was the one running. The -1 means that Alpha got no
    // backup at all.
    QCOMPARE(BackupDialog::getLast(backupPath + QLatin1Char('/') + a->getId().toString()), -1);
}

void TestBackupDialog::fullProgressIsNotDone()
{
    // Every byte copied is not yet a complete backup: its check comes
    // after, and may fail. Only the result makes the row "Done!".
    VYRVault *a = vault(QStringLiteral("Alpha"), 1000);
    QPointer<BackupDialog> dialog(new BackupDialog);
    dialog->addVaultItem(a, true);
    QTreeWidget *t = tree(dialog);
    // No run is under way yet: the value is set by hand, well above the 1000 bytes of the vault's
    // data file, and the status must still not go beyond InProgress.
    dialog->setProgress(5000);
    QCOMPARE(t->topLevelItem(0)->text(BackupDialog::ColStatus), QStringLiteral("InProgress"));
    QStringList seen;
    connect(t->model(), &QAbstractItemModel::dataChanged, this,
            [&] { seen << t->topLevelItem(0)->text(BackupDialog::ColStatus); });
    ModalAnswerer answerer;
    button(dialog, "btnBackup")->click();
    QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Backup completed successfully.")});
    QVERIFY(!seen.isEmpty());
    // The last change of the model must be the one that brings the result; the texts before it are
    // left open.
    QCOMPARE(seen.last(), QStringLiteral("Done!"));
    QTRY_VERIFY(!dialog);
}

void TestBackupDialog::listedVaultIsSavedBeforeItsCopy()
{
    // A vault of the list is copied in one state of it: what was changed
    // and not yet saved is saved first, and its backup's indexes name it.
    VYRFileSystem *root = VYRFileSystem::instance();
    const QString scratch = m_dir->filePath("scratch");
    VYRVault *v = VaultFixture::make(root, QStringLiteral("Listed"), m_dir->filePath("vaults/Listed"));
    // Runs on every way out, a failed check included. The vault must be taken out of the root
    // before it is deleted, as the root outlives this test and would keep a pointer to it. It is
    // not in m_vaults, so cleanup() does not delete it again.
    const auto dropVault = qScopeGuard([root, v] {
        v->unload();
        root->removeChild(v);
        delete v;
    });
    QVERIFY(VaultFixture::put(v, QStringLiteral("note.txt"), "note", scratch));
    QVERIFY(VaultFixture::save(v));
    QVERIFY(VaultFixture::put(v, QStringLiteral("Docs/late.txt"), TestFiles::pattern(3000, 4), scratch));
    // Without an unsaved change at this point the test would pass and prove nothing.
    QVERIFY(v->isModified());

    QPointer<BackupDialog> dialog(new BackupDialog);
    dialog->addVaultItem(v, true);
    ModalAnswerer answerer;
    button(dialog, "btnBackup")->click();
    QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Backup completed successfully.")});
    QTRY_VERIFY(!dialog);
    QVERIFY(!v->isModified());

    const QString folder = backupPath + QLatin1Char('/') + v->getId().toString();
    const QStringList made = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(made.size(), 1);
    const QString backup = folder + QLatin1Char('/') + made.first();
    QString why;
    QVERIFY2(Backup::holdsItsIndexes(backup, v->getKey(), &why), qPrintable(why));
    const QString restored = m_dir->filePath("restored");
    Backup restore;
    QCOMPARE(restore.folderToFolder(backup, restored), int(Backup::Done));
    // The restored copy is opened as a vault of its own with the original's key; the version is
    // read before the load.
    QScopedPointer<VYRVault> back(new VYRVault(nullptr, QString(), restored, 1, v->getKey()));
    QCOMPARE(back->readVaultVersion(), 0);
    QCOMPARE(back->load(), 0);
    QMap<QString, QByteArray> files = VaultFixture::contents(back.data(), scratch);
    // QMap returns its keys sorted, so the order of loading does not matter: "D" comes before "n".
    QCOMPARE(files.keys(), (QStringList{QStringLiteral("Docs/late.txt"), QStringLiteral("note.txt")}));
    QCOMPARE(files.value(QStringLiteral("Docs/late.txt")), TestFiles::pattern(3000, 4));
    back->unload();
}

void TestBackupDialog::rendering()
{
    VYRVault *a = vault(QStringLiteral("Family photos"), 1000);
    VYRVault *b = vault(QStringLiteral("Work"), 1000);
    QPointer<BackupDialog> dialog(new BackupDialog);
    dialog->addVaultItem(a, true);
    dialog->addVaultItem(b, true);
    ProgressItemDelegate delegate(BackupDialog::ColProgress);
    auto *t = tree(dialog);
    t->setItemDelegateForRow(0, &delegate);
    t->setProgress(BackupDialog::ColProgress, BackupDialog::ColStatus, 40, 0);
    QCOMPARE(t->topLevelItem(0)->text(5), QStringLiteral("InProgress"));
    QCOMPARE(RenderCheck::clippedTexts(dialog), QStringList());
    t->setFocus();
    // Makes the check box cell the current one with the focus in the tree, the state in which a
    // stray frame would be drawn.
    t->setCurrentItem(t->topLevelItem(0), BackupDialog::ColCheck);
    QApplication::processEvents();
    RenderCheck::saveScreenshot(dialog, QStringLiteral("backupdialog"));

    // Beside the check box of the current row: nothing but the row's own
    // background, no frame of an empty cell.
    const QModelIndex current = t->currentIndex();
    QCOMPARE(current.column(), int(BackupDialog::ColCheck));
    QStyleOptionViewItem option;
    option.initFrom(t->viewport());
    option.rect = t->visualRect(current);
    // Without this feature the style would leave no room for a check box and could not tell where
    // it is.
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect indicator = t->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, t);
    // visualRect() uses the viewport's coordinates, so it is the viewport that is grabbed and not
    // the whole tree.
    const QImage picture = t->viewport()->grab().toImage();
    const int y = option.rect.center().y();
    // Starts two pixels to the right of the check box. With a box ending at 18 in a cell that
    // begins at 0 this is 20; if the style gives an empty rectangle, the left edge of the cell is
    // used.
    const int from = qMax(indicator.right(), option.rect.left()) + 2;
    // Makes sure that there is a pixel to compare, as the loop would otherwise pass without
    // looking at one.
    QVERIFY(from < option.rect.right() - 1);
    // Goes along the middle of the cell and compares each pixel with the first. The last two
    // columns of the cell are left out.
    for (int x = from; x < option.rect.right() - 1; ++x)
        QVERIFY2(picture.pixel(x, y) == picture.pixel(from, y), qPrintable(QString::number(x)));
    // The view does not own the delegate, which lives on the stack here, so it is taken off before
    // it goes out of scope.
    t->setItemDelegateForRow(0, nullptr);
    delete dialog.data();
}

// Creates the application object that widgets need and runs the tests. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestBackupDialog)
#include "tst_backupdialog.moc"
