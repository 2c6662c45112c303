// The Tools and Help side of the main window: password change and reminder,
// synchronisation, backup and restore, properties, options, about, support.

#include "mainwindow.h"

#include "appglobals.h"
#include "appinfo.h"
#include "aboutdialog.h"
#include "backup.h"
#include "buildconfig.h"
#include "optionsdialog.h"
#include "vyrfolderproperty.h"
#include "vyrsettings.h"
#include "vyrvaultproperty.h"
#include "backupdialog.h"
#include "changepassworddialog.h"
#include "fileutils.h"
#include "restorewizard.h"
#include "restoteitemdialog.h"
#include "vyrfile.h"
#include "vyritemtrylocker.h"
#include "mainwindowform.h"
#include "vyrexception.h"
#include "utils.h"
#include "vyrdialog.h"
#include "vyrfilesystem.h"
#include "vyrlogger.h"
#include "vyrsyncprogressdialog.h"
#include "vyrsyncstatusdialog.h"
#include "vyrvault.h"
#include "shell.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QFuture>
#include <QtConcurrent>

// ---- Password -----------------------------------------------------------------

void MainWindow::on_actionChange_Password_triggered()
{
    // The timeout is held while the dialog is built and started again before it opens, so the
    // application can lock while the dialog waits. That is why the loop tests unlocked after
    // execDialog returns, not just the dialog's answer.
    stopTimeOut();
    ChangePasswordDialog dialog(this);
    dialog.setWindowTitle(windowTitle() + tr(" - Change password"));
    startTimeOut();
    const QString okText = QApplication::translate("MainWindowClass", "OK");
    try {
        // Only a wrong current password leads back here, with the same dialog object. Success and
        // a failed save both leave through break, and a cancelled dialog or a locked window ends
        // the loop before anything is changed.
        while (execDialog(&dialog) == QDialog::Accepted && unlocked) {
            stopTimeOut();
            // The password change works on filesystem.dat, the same vault list that
            // updateRestore() saves with masterKey.
            const int result = ChangePasswordDialog::changeMasterPassword(
                settingsPath + QStringLiteral("/filesystem.dat"), dialog.currentPassword(),
                dialog.newPassword());
            if (result == ChangePasswordDialog::WrongCurrentPassword) {
                showMessage(QMessageBox::Information, windowTitle(),
                            tr("The current password entered is invalid. Please try again."),
                            QStringList() << okText);
                continue;
            }
            if (result != ChangePasswordDialog::Changed) {
                // The file on disk still opens with the old password, and so
                // does everything in memory: the user must learn that.
                showMessage(QMessageBox::Warning, windowTitle(),
                            tr("The new password could not be saved. Your current password is still valid."),
                            QStringList() << okText);
                break;
            }
            // The hint is touched only after the password change has succeeded, so a failed
            // attempt leaves the stored hint beside the password it belongs to. An unchanged hint
            // is not written again.
            if (dialog.passwordHint() != storedPasswordHint) {
                storedPasswordHint = dialog.passwordHint();
                dialog.savePasswordHint();
            }
            // The date is set here, past both failure exits, so a rejected or unsaved password
            // does not restart the expiry period.
            expiredDate.setLastChangedDate(QDateTime::currentDateTime());
            expiredDate.save();
            // currentPassword() is by now the old password. It is used to find the vaults that
            // open with it, so the dialog's passwords must not be cleared before this text is
            // built.
            showMessage(QMessageBox::Information, windowTitle(),
                        ChangePasswordDialog::changedText(
                            ChangePasswordDialog::vaultsOpeningWith(dialog.currentPassword())),
                        QStringList() << okText);
            break;
        }
    } catch (const VYRException &e) {
        execMessageBox(QMessageBox::Warning, windowTitle(), e.message(), QMessageBox::Ok, QMessageBox::Ok);
    }
    // Placed after the catch so that cancelling, locking, a failed save and a VYRException all
    // pass through it, and the typed passwords do not stay in the dialog longer than needed.
    dialog.clearPasswords();
    startTimeOut();
}

void MainWindow::actionPasswordExpired_triggered()
{
    // Holds the timeout while the question is open. The password handler stops and starts it by
    // itself, and the last call here starts it again whichever answer was given.
    stopTimeOut();
    const QString product = QStringLiteral("VYR Brendle") + QChar(0x2122);
    const int answer = execMessageBox(
        QMessageBox::Question, windowTitle(),
        tr("Your %1 password has reached it's timeout date. It is recommended that you change your password "
           "often to ensure the highest level of security. Would you like to change it now?")
            .arg(product),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        on_actionChange_Password_triggered();
    startTimeOut();
}

// ---- Synchronisation ------------------------------------------------------------

QList<VYRVault *> MainWindow::vaultsForSync()
{
    // The selection comes first, then the container on show. The list is not made unique: two
    // selected files of one vault put that vault in it twice, which syncVaults() allows for.
    QList<VYRVault *> vaults;
    const QList<VYRItem *> selected = getSelectedItems();
    if (!selected.isEmpty()) {
        for (VYRItem *item : selected) {
            VYRVault *vault = nullptr;
            // getVault() reports success with 0 and hands the vault back through its argument.
            // Both are tested, and an item without a vault is skipped rather than ending the
            // search.
            if (item->getVault(vault) == 0 && vault)
                vaults << vault;
        }
        // Returned even when empty: a selection that belongs to no vault does not fall back to the
        // container on show.
        return vaults;
    }
    VYRItemContainer *shown = shownContainer();
    // With no container, or at the root of the file system, every vault directly below the root is
    // meant. The cast leaves out children of other types.
    if (!shown || shown->className() == VYRFileSystemClass) {
        for (VYRItem *child : VYRFileSystem::instance()->children()) {
            if (auto *vault = qobject_cast<VYRVault *>(child))
                vaults << vault;
        }
    } else {
        // Somewhere inside a vault, the whole vault is taken, not just the folder on show.
        VYRVault *vault = nullptr;
        if (shown->getVault(vault) == 0 && vault)
            vaults << vault;
    }
    return vaults;
}

void MainWindow::on_actionAddSyncPeer_triggered()
{
    try {
        // The cast gives null for no item and for one that is not a container. The root is refused
        // as well, since a peer belongs to a folder within one vault.
        auto *item = qobject_cast<VYRItemContainer *>(getCurrentItem());
        if (!item || item == VYRFileSystem::instance())
            return;
        const QString path = item->getPath();
        // Drops everything before the first slash to get the folder as seen from inside the vault.
        // "Docs/Work/Plans" has its slash at 4 and gives "/Work/Plans"; plain "Docs" has none and
        // gives "/", the top of the vault.
        const int slash = path.indexOf(QLatin1Char('/'));
        const QString vaultFolder = slash < 0 ? QStringLiteral("/") : path.mid(slash);
        VYRVault *vault = nullptr;
        if (item->getVault(vault) != 0 || !vault) {
            LOG_E << "failed to get vault";
            return;
        }
        // The path is kept because the pointer may not outlive the folder dialog: its event loop
        // lets the application lock or the vault go away in the meantime. The vault is looked up
        // again by this path afterwards.
        const QString vaultPath = vault->getFullPath();
        QString folder;
        // A chooser set through setPeerFolderChooser() takes the place of the dialog. An empty
        // result from it counts as a cancel, just as with the dialog.
        if (peerFolderChooser()) {
            folder = peerFolderChooser()(this);
        } else {
            VYRFileDialog dialog(this, tr("Please choose a folder to synchronise this folder with:"),
                                 QStringLiteral("/"), QString());
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
            if (execDialog(&dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                folder = dialog.selectedFiles().first();
        }
        vault = qobject_cast<VYRVault *>(VYRFileSystem::instance()->getItemByPath(vaultPath));
        // One test for everything that may have happened while the user was choosing: cancelled,
        // vault gone, or window locked. No peer has been added yet, so leaving needs no undoing.
        if (folder.isEmpty() || !vault || !unlocked)
            return;
        if (VYRSync::addSyncPeer(vault, Utils::getHostName(), folder, vaultFolder) != 0) {
            LOG_E << "addSyncPeer failed";
            return;
        }
        LOG_D << "start sync";
        // syncVaults() takes its list by non-const reference, so a named list is needed here; a
        // temporary would not bind.
        QList<VYRVault *> vaults{vault};
        syncVaults(vaults);
    } catch (const VYRException &e) {
        execMessageBox(QMessageBox::Warning, windowTitle(), e.message(), QMessageBox::Ok, QMessageBox::Ok);
    }
}

void MainWindow::on_actionSynchronize_triggered()
{
    try {
        QList<VYRVault *> vaults = vaultsForSync();
        syncVaults(vaults);
    } catch (const VYRException &e) {
        execMessageBox(QMessageBox::Warning, windowTitle(), e.message(), QMessageBox::Ok, QMessageBox::Ok);
    }
}

void MainWindow::on_actionSyncStatus_triggered()
{
    try {
        VYRItem *item = getCurrentItem();
        VYRVault *vault = nullptr;
        if (!item || item->getVault(vault) != 0 || !vault) {
            // The vault list with no vault selected: the action stays
            // enabled from the last context menu, so the user is told what
            // it needs rather than seeing nothing happen.
            LOG_E << "failed to get vault";
            execMessageBox(QMessageBox::Information, windowTitle(),
                           tr("Please select a vault to see its synchronization status."), QMessageBox::Ok,
                           QMessageBox::Ok);
            return;
        }
        // This is the window's long-lived service, unlike the one syncVaults() creates for each
        // run. A cancel left over from earlier use must be cleared before the dialog works with
        // it.
        sync.resetCancel();
        VYRSyncStatusDialog dialog(this, vault, &sync);
        execDialog(&dialog);
    } catch (const VYRException &e) {
        execMessageBox(QMessageBox::Warning, windowTitle(), e.message(), QMessageBox::Ok, QMessageBox::Ok);
    }
}

void MainWindow::syncVaults(QList<VYRVault *> &vaults)
{
    // A service of its own for this run: its cancel flag stops only the run,
    // and it lives until every task started on it has ended.
    QScopedPointer<VYRSync> run(new VYRSync);
    QList<QFuture<int>> tasks;
    // Guarded pointers, because the dialog's event loop may see a vault deleted. Everything after
    // the dialog goes through this list, where such a vault reads as null, and not through the raw
    // pointers in vaults.
    QList<QPointer<VYRVault>> listed;
    {
        VYRSyncProgressDialog dialog(this, vaults.size());
        // A cancel from the dialog goes straight to the service, and one from syncCancel() arrives
        // through the window's on_Cancel. Progress and removals take the longer way: from the
        // service to a slot of the window, which emits them again for the dialog.
        connect(&dialog, &VYRSyncProgressDialog::on_Cancel, run.data(), &VYRSync::Cancel);
        connect(this, &MainWindow::syncRemove, &dialog, &VYRSyncProgressDialog::syncRemoveItem);
        connect(this, &MainWindow::syncProgress, &dialog, &VYRSyncProgressDialog::updateProgress);
        connect(run.data(), &VYRSync::syncProgress, this, &MainWindow::updateSyncProgress);
        connect(run.data(), &VYRSync::syncItemRemove, this, &MainWindow::syncItemRemove);
        connect(run.data(), &VYRSync::syncFinished, &dialog, &VYRSyncProgressDialog::syncFinished);
        connect(this, &MainWindow::on_Cancel, run.data(), &VYRSync::Cancel);
        // Locking closes the dialog, so execDialog returns and the tasks are stopped and waited
        // for even though the user pressed nothing.
        connect(this, SIGNAL(appLocked()), &dialog, SLOT(reject()));
        // A plain pointer for the tasks to capture, since a QScopedPointer cannot be copied. It
        // stays valid because this method waits for every task before run is destroyed.
        VYRSync *service = run.data();
        for (VYRVault *vault : qAsConst(vaults)) {
            listed << vault;
            // A vault listed twice (two of its items selected) runs twice,
            // but each of its completions must count once.
            connect(vault, &VYRVault::itemSyncProgress, &dialog, &VYRSyncProgressDialog::addSyncProgress,
                    Qt::UniqueConnection);
            connect(vault, &VYRVault::syncDone, &dialog, &VYRSyncProgressDialog::progressComplete,
                    Qt::UniqueConnection);
            QPointer<VYRVault> guard(vault);
            // Each list entry starts two tasks on the global thread pool, so two vaults make four.
            // They may overlap or wait for a free thread; the guard is read when the task runs,
            // and a vault already gone gives 1. The results are not read, the futures serve for
            // waiting.
            tasks << QtConcurrent::run([service, guard]() { return guard ? service->scanVault(guard) : 1; });
            vault->notifySyncProgress(tr("Getting a list of files to sync..."));
            tasks << QtConcurrent::run([service, guard]() { return guard ? service->syncFolders(guard) : 1; });
        }
        // The tasks are already running at this point. The dialog's event loop is what delivers
        // signals queued from their threads.
        const int result = execDialog(&dialog);
        // Whatever still runs stops at its next item.
        run->Cancel();
        // This blocks the window's thread until the last task has ended. A task must therefore
        // never wait for this thread, or neither would get any further.
        for (QFuture<int> &task : tasks)
            task.waitForFinished();
        // Cut before the new scans start below, so that their progress does not reach the dialog
        // that has just finished.
        disconnect(this, &MainWindow::syncRemove, &dialog, &VYRSyncProgressDialog::syncRemoveItem);
        disconnect(this, &MainWindow::syncProgress, &dialog, &VYRSyncProgressDialog::updateProgress);
        for (const QPointer<VYRVault> &vault : qAsConst(listed)) {
            if (vault)
                disconnect(vault, nullptr, &dialog, nullptr);
        }
        // 0 is the value of QDialog::Rejected, which locking also produces through reject(). Hence
        // the second test: no new scan is started in a locked window.
        if (result == 0 && unlocked) {
            // The window's own service scans again; a cancel meant for an
            // earlier run must not leave it returning at once.
            sync.resetCancel();
            for (const QPointer<VYRVault> &vault : qAsConst(listed)) {
                if (vault)
                    startSyncScan(vault);
            }
        }
    }
    // Reached with the dialog destroyed and all tasks ended. In a locked window the vaults and
    // views are left alone.
    if (!unlocked)
        return;
    for (const QPointer<VYRVault> &vault : qAsConst(listed)) {
        if (vault)
            vault->requestRefresh(QStringLiteral("/"), true);
    }
    // Asked for afresh, because the current container may have changed while the dialog was open.
    if (VYRItemContainer *current = getCurrentContainer()) {
        onContainerModified(current);
        updateView(current);
    }
    syncDirView();
}

void MainWindow::syncCancel()
{
    // Does not know whether a sync is running: syncVaults() connects this signal to the service of
    // its run, and with no run that connection does not exist.
    emit on_Cancel();
}

void MainWindow::syncItemRemove(VYRVault *vault, qint64 total, QStringList vaultItems, QStringList diskItems)
{
    // Passed on as a signal so the window needs no pointer to the progress dialog, which lives on
    // the stack of syncVaults(). updateSyncProgress() does the same.
    emit syncRemove(vault, total, vaultItems, diskItems);
}

void MainWindow::updateSyncProgress(int value)
{
    emit syncProgress(value);
}

void MainWindow::updateSyncIcon()
{
    // The icon gets the sum over the vaults that Synchronize would take right now: counts of 2 and
    // 3 give 5, and no vaults give 0.
    int count = 0;
    for (VYRVault *vault : vaultsForSync())
        count += vault->getSyncCount();
    Utils::syncStatusIcon(ui->actionSynchronize, count);
    // Stays enabled at a count of 0, so a sync can be started by hand even when nothing is known
    // to be waiting.
    ui->actionSynchronize->setEnabled(true);
    // Tools > Sync Status shows the vault of the item the window works on.
    VYRItem *current = getCurrentItem();
    VYRVault *currentVault = nullptr;
    ui->actionSyncStatus->setEnabled(current && current->getVault(currentVault) == 0);
}

MainWindow::PeerFolderChooser &MainWindow::peerFolderChooserStore()
{
    // Created on first use and shared by all windows. The reference is writable for the setter,
    // while peerFolderChooser() hands it out as const.
    static PeerFolderChooser chooser;
    return chooser;
}

void MainWindow::setPeerFolderChooser(const PeerFolderChooser &chooser)
{
    // Passing an empty chooser brings the folder dialog back, since
    // on_actionAddSyncPeer_triggered() tests it before calling.
    peerFolderChooserStore() = chooser;
}

const MainWindow::PeerFolderChooser &MainWindow::peerFolderChooser()
{
    return peerFolderChooserStore();
}

// ---- Backup and restore ------------------------------------------------------------

namespace {
QString productTitle()
{
    return QStringLiteral("VYR Brendle") + QChar(0x2122);
}
} // namespace

void MainWindow::on_actionBackupAllVault_triggered()
{
    startTimeOut();
    LOG_D << "Starting bakup....";
    try {
        if (!QFileInfo::exists(backupPath))
            Brendle::FileUtils::makePrivatePath(backupPath);
        // Gathered in full before the dialog is created. The dialog frees itself on closing, so
        // the early return below would otherwise leave behind one that was never opened.
        QList<VYRVault *> offered;
        VYRFileSystem *fs = VYRFileSystem::instance();
        for (const VYRFileSystemEntry &entry : fs->vaultList()) {
            auto *vault = qobject_cast<VYRVault *>(fs->findChild(entry.name));
            if (!vault) {
                LOG_E << "vault not found in filesystem" << entry.name;
                return;
            }
            // A vault in the list whose data is not on disk has nothing to copy and is not
            // offered.
            if (QFileInfo::exists(vault->getPhysicalPath()))
                offered << vault;
        }
        // The dialog deletes itself when it closes.
        auto *dialog = new BackupDialog(this);
        for (VYRVault *vault : qAsConst(offered))
            dialog->addVaultItem(vault, true);
        execDialog(dialog);
    } catch (const VYRException &e) {
        execMessageBox(QMessageBox::Warning, windowTitle(), e.message(), QMessageBox::Ok, QMessageBox::Ok);
    }
}

void MainWindow::on_actionBackupVault_triggered()
{
    // backupVaultProgress() adds to this member, so it has to start from zero for each backup or
    // the percentage would carry on from the last one.
    backupDone = 0;
    try {
        VYRItemContainer *container = getCurrentContainer();
        VYRVault *vault = nullptr;
        if (!container || container->getVault(vault) != 0 || !vault) {
            LOG_E << "getVault failed";
            return;
        }
        // The cheap refusals come first, before any folder is created, so an empty or missing
        // vault leaves nothing in the backup location.
        if (vault->getFileCount() <= 0) {
            execMessageBox(QMessageBox::Information, productTitle(),
                           tr("There is nothing to backup as your vault does not contain any data."),
                           QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        const QString source = vault->getPhysicalPath();
        if (!QFileInfo::exists(source)) {
            execMessageBox(QMessageBox::Information, productTitle(),
                           tr("Vault %1 does not exist.").arg(vault->getName()), QMessageBox::Ok,
                           QMessageBox::Ok);
            return;
        }
        // What the copy takes must be the vault as it is now, complete.
        if (vault->isModified() && vault->save() != 0) {
            warn(tr("The changes to the vault %1 could not be saved.").arg(vault->getName()));
            return;
        }
        const QString vaultFolder = backupPath + QLatin1Char('/') + vault->getId().toString();
        Brendle::FileUtils::makePrivatePath(vaultFolder);
        // Year first and zero-padded, so the folder names sort in order of time, and without
        // colons, which Windows does not allow in file names. The name is exact to the second, so
        // two backups within one second share a folder.
        const QString target =
            vaultFolder + QLatin1Char('/') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
        // Must be read before the copy creates the folder. It tells the clean-up after a failure
        // whether the folder was there beforehand and so may hold an earlier backup.
        const bool existed = QFileInfo::exists(target);

        Backup backup(this);
        connect(&backup, &Backup::progress, this, &MainWindow::backupVaultProgress);
        QProgressDialog progress(this, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint
                                           | Qt::CustomizeWindowHint);
        // Points to a local dialog so that backupVaultProgress() can reach it. It has to be null
        // again before that dialog is destroyed, on the normal path and in the catch alike.
        backupProgress = &progress;
        progress.resize(400, 110);
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setWindowTitle(productTitle());
        progress.setCancelButtonText(tr("Cancel"));
        progress.setLabelText(tr("Backing up..."));
        progress.setMaximum(100);
        // The button and locking the application both end in Backup::cancel. The copy is not torn
        // down from here; vaultToFolder() still returns and its result decides what happens next.
        connect(&progress, &QProgressDialog::canceled, &backup, &Backup::cancel);
        connect(this, SIGNAL(appLocked()), &backup, SLOT(cancel()));
        progress.show();
        // Measured before the copy starts, because backupVaultProgress() divides by it.
        backupTotal = Brendle::FileUtils::dirSize(source);
        int result = Backup::CopyFailed;
        {
            // The vault's changes (the drive's among them) wait while its
            // files are copied.
            NestedLoopScope scope(this);
            result = backup.vaultToFolder(vault, target, backupTotal);
        }
        // Cleared before setValue(), which may process events on a modal dialog; a late progress
        // signal then finds no dialog and cannot set the bar back.
        backupProgress = nullptr;
        progress.setValue(100);
        progress.close();
        if (result != Backup::Done) {
            // Never left looking like a backup, nor counted as one to keep.
            if (!existed)
                Brendle::FileUtils::removePath(target, false);
            // With the engine's reason: which file, or that the vault
            // changed while it was copied.
            QString text = tr("The backup of the vault %1 failed.").arg(vault->getName());
            if (!backup.errorText().isEmpty())
                text += QLatin1Char('\n') + backup.errorText();
            // A cancel is the user's own choice and gets no message, but the partial copy has been
            // removed all the same.
            if (result != Backup::Cancelled)
                execMessageBox(QMessageBox::Warning, productTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        // Old backups go only once the new one is complete.
        if (RetentionBackup)
            Backup::removeBackup(vaultFolder, NumberOfBackups + 1);
        execMessageBox(QMessageBox::Information, productTitle(), tr("Backup completed successfully."),
                       QMessageBox::Ok, QMessageBox::Ok);
    } catch (const VYRException &e) {
        // By now the exception has destroyed the progress dialog, so the pointer would refer to an
        // object that is gone.
        backupProgress = nullptr;
        execMessageBox(QMessageBox::Warning, windowTitle(), e.message(), QMessageBox::Ok, QMessageBox::Ok);
    }
}

void MainWindow::backupVaultProgress(qint64 bytes)
{
    // The signal carries the bytes copied since the last one, not a running total.
    backupDone += bytes;
    // With a total of 50000 and 12600 done, 1260000 / 50000 gives 25, rounded down. A vault that
    // grew after it was measured is held at 100, and a total of 0 counts as finished instead of
    // dividing by zero.
    int percent = 100;
    if (backupTotal > 0)
        percent = int(qMin<quint64>(quint64(backupDone) * 100 / quint64(backupTotal), 100));
    // A modal progress dialog runs events on each new value: once a percent.
    if (backupProgress && backupProgress->value() != percent)
        backupProgress->setValue(percent);
}

void MainWindow::on_actionRestore_Vault_triggered()
{
    // Backups lie in one folder per vault, so any folder here is enough to open the wizard; loose
    // files do not count. A backup location that does not exist gives an empty list and the same
    // message.
    const QFileInfoList entries =
        QDir(backupPath).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    if (entries.isEmpty()) {
        execMessageBox(QMessageBox::Information, productTitle(),
                       tr("You don't have any backup file in backup location"), QMessageBox::Ok,
                       QMessageBox::Ok);
        return;
    }
    // The wizard deletes itself when it closes.
    auto *wizard = new RestoreWizard(this);
    wizard->fillVaultList();
    connect(wizard, &RestoreWizard::fileSystemChanged, this, &MainWindow::fileSystemChanged);
    connect(wizard, &RestoreWizard::updateRestore, this, &MainWindow::updateRestore);
    if (execDialog(wizard) == 0)
        LOG_D << "Finished restore wizard";
}

void MainWindow::updateRestore()
{
    try {
        const QString listFile = settingsPath + QStringLiteral("/filesystem.dat");
        // A failed save is reported, but the views are still brought up to date below, as the list
        // in memory has changed regardless of the file.
        if (VYRFileSystem::instance()->saveToFile(listFile, masterKey) != 0)
            warn(tr("The list of vaults could not be saved to %1.").arg(listFile));
        updateView(VYRFileSystem::instance());
        syncDirView();
    } catch (const VYRException &e) {
        warn(e.message());
    }
}

void MainWindow::on_actionRestoreItem_triggered()
{
    auto *file = qobject_cast<VYRFile *>(getCurrentItem());
    // The class name is checked as well as the cast, so an object derived from VYRFile that
    // reports another class is turned away too.
    if (!file || file->className() != VYRFileClass) {
        startTimeOut();
        return;
    }
    // The selected vault is preferred; the file is asked for its own only when none is selected.
    VYRVault *vault = selectedVault;
    if (!vault)
        file->getVault(vault);
    // The dialog deletes itself when it closes.
    auto *dialog = new RestoteItemDialog(this);
    dialog->fillRevisions(vault, file);
    dialog->setFileWatcher(fileWatcher);
    execDialog(dialog);
}

// ---- Properties, options, about, support ------------------------------------------

void MainWindow::on_actionVaultProperty_triggered()
{
    stopTimeOut();
    try {
        const QList<VYRItem *> selected = getSelectedItems();
        // The folder dialog needs exactly one selected item, and a folder. Anything else, such as
        // no selection, a file or several items, shows the properties of the vault that the
        // current container belongs to. The class test also justifies the static_cast below.
        if (selected.size() == 1 && selected.first()->className() == VYRFolderClass) {
            VyrFolderProperty dialog(this);
            dialog.setWindowTitle(productTitle() + tr(" - Folder Property"));
            dialog.setFolder(static_cast<VYRItemContainer *>(selected.first()));
            startTimeOut();
            execDialog(&dialog);
        } else {
            VyrVaultProperty dialog(this);
            dialog.setWindowTitle(productTitle() + tr(" - Vault Property"));
            dialog.setSettingsFilePath(settingFilePath);
            // A sync started from the properties runs through the same method as the Synchronize
            // action, with its own service and progress dialog.
            connect(&dialog, &VyrVaultProperty::syncNow, this, &MainWindow::syncVaults);
            startTimeOut();
            VYRItemContainer *container = getCurrentContainer();
            VYRVault *vault = nullptr;
            if (!container || container->getVault(vault) != 0 || !vault) {
                LOG_E << "getVault failed";
                startTimeOut();
                return;
            }
            dialog.setVault(vault);
            execDialog(&dialog);
        }
    } catch (const VYRException &e) {
        warn(e.message());
    }
    startTimeOut();
}

QWidget *MainWindow::openRepairProgress(QWidget *parent, QObject *repair)
{
    // Over the window the user sees: a repair asked for at login runs in a
    // properties dialog that is never shown, and a dialog is placed over
    // its parent.
    QWidget *over = parent && parent->window()->isVisible() ? parent : this;
    // The 1 stands where syncVaults() passes its number of vaults: a repair reports a single
    // completion. The dialog is on the heap because it outlives this method; its parent deletes it
    // at the latest.
    auto *dialog = new VYRSyncProgressDialog(over, 1);
    dialog->setRepairMode(tr("Repair Progress"));
    // The repair is known only as a QObject, so these connections are matched by name at run time.
    // Renaming a signal or slot still compiles and shows up merely as a warning from Qt.
    connect(repair, SIGNAL(repairProgress(QString)), dialog, SLOT(addSyncProgress(QString)));
    connect(repair, SIGNAL(repairDone()), dialog, SLOT(progressComplete()));
    connect(dialog, SIGNAL(cancelRepair()), repair, SLOT(cancel_repair()));
    // Shown without an event loop of its own, so the caller gets the dialog back at once and can
    // start the repair.
    dialog->show();
    return dialog;
}

void MainWindow::on_actionOptions_triggered()
{
    stopTimeOut();
    // Cleared on each opening, so that a request left from an earlier one is not handed to
    // applySettings() below.
    resetConfirmDelete = false;
    VYRSettings *settings = VYRSettings::instance();
    OptionsDialog dialog(this);
    dialog.setWindowTitle(productTitle() + tr(" - Options"));
    connect(&dialog, &OptionsDialog::saveReset, this, &MainWindow::SaveResetConfirmDelete);
    encryptionMethod = settings->value(QStringLiteral("encryptionMethod"), 3).toInt();
    dialog.setResetConfirmEnabled(settings->value(QStringLiteral("DoNotAsk"), false).toBool());
    dialog.setPasswordExpireDays(expiredDate.getRemindDays());
    dialog.setTimeoutMinutes(settings->value(QStringLiteral("MinuteOfTimeOut"), 10).toInt());
    dialog.setSettingsFilePath(settingFilePath);
    dialog.setStartOnLogin(settings->value(QStringLiteral("StartOnLogin"), 0).toInt());
    // The method is a number from 1 to 4, of which one box is checked: the default 3 checks AES512
    // and unchecks the other three. A stored value outside that range checks none.
    dialog.checkAES128(encryptionMethod == 1);
    dialog.checkAES256(encryptionMethod == 2);
    dialog.checkAES512(encryptionMethod == 3);
    dialog.checkAES1024(encryptionMethod == 4);
    dialog.setBackupLocationIndex(BackupLocation);
    dialog.setRetention(RetentionBackup);
    dialog.setNumberOfBackupsEnabled(RetentionBackup);
    dialog.setNumberOfBackups(NumberOfBackups);
    dialog.setMountType(MountType.load());
    startTimeOut();
    // The dialog may also close because of a lock, so accepted settings are applied only while the
    // window is still unlocked.
    if (execDialog(&dialog) == QDialog::Accepted && unlocked) {
        minuteOfTimeOut = dialog.timeoutMinutes();
        // The new timeout takes effect at once instead of at the next start; the timer may not
        // exist yet, hence the test.
        if (inactivityTimer)
            inactivityTimer->setInterval(minuteOfTimeOut * minuteLength());
        // The reminder period belongs to expiredDate, which has its own save(), so it is stored
        // separately from what applySettings() handles.
        expiredDate.setRemindDays(dialog.passwordExpireDays());
        expiredDate.save();
        encryptionMethod = dialog.getEncryptMethod();
        dialog.applySettings(resetConfirmDelete);
    }
    startTimeOut();
}

void MainWindow::on_actionAbout_triggered()
{
    stopTimeOut();
    AboutDialog dialog;
    dialog.setWindowTitle(windowTitle() + tr(" - About"));
    execDialog(&dialog);
    startTimeOut();
}

void MainWindow::on_actionSupport_Center_triggered()
{
    stopTimeOut();
    setCursor(Qt::WaitCursor);
    const QUrl page(AboutDialog::websiteUrl() + QStringLiteral("/brendle/support"));
    // openUrl() is not even tried without a browser. Both cases count as not opened, and the
    // message then shows the address so the user can go there by hand.
    const bool opened = Platform::hasWebBrowser() && QDesktopServices::openUrl(page);
    // Put back before the message box opens, so the wait cursor does not stay on the window while
    // the user reads.
    setCursor(Qt::ArrowCursor);
    if (!opened) {
        LOG_E << "no web browser opened the support page" << page.toString();
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("No web browser could be opened to show the support page. You find it at:\n%1")
                        .arg(page.toString()),
                    QStringList() << QApplication::translate("MainWindowClass", "OK"));
    }
    startTimeOut();
}
