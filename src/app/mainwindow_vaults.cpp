// Creating, adding and removing vaults, and following the drives the
// vaults live on.

#include "mainwindow.h"
#include "bidi.h"

#include "addvaultitemdelegate.h"
#include "appglobals.h"
#include "appinfo.h"
#include "drivenotifier.h"
#include "fileutils.h"
#include "mainwindowform.h"
#include "memoryguard.h"
#include "namelimit.h"
#include "utils.h"
#include "vaultlayout.h"
#include "vyrcrypto.h"
#include "vyrcryptofile.h"
#include "vyrdialog.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrkey.h"
#include "vyrkeychain.h"
#include "vyrlogger.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"
#include "vaultrepair.h"
#include "vyrvaultproperty.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>

namespace {

QStringList okButton() { return QStringList() << QApplication::translate("MainWindowClass", "OK"); }

QString nameExistsText()
{
    return MainWindow::tr("A Vault with the name you specified already exists. Specify a different vault name "
                          "and try again.");
}

} // namespace

// Calling this again adds nothing: the first connection is unique, and the drive signals are
// connected only when the notifier is made.
void MainWindow::setUpVaultActions()
{
    // The three vault actions reach their on_..._triggered slots through the
    // form's connection by name; connecting them here as well ran each twice.
    connect(ui->listView, &VYRListView::mbLeftClicked, this, &MainWindow::onActionAddVault, Qt::UniqueConnection);
    if (!m_driveNotifier) {
        m_driveNotifier = new Platform::DriveNotifier(VYRStickManager::volumes(), this);
        connect(m_driveNotifier, &Platform::DriveNotifier::volumeArrived, this,
                [this]() { onVolumesChanged(false); });
        connect(m_driveNotifier, &Platform::DriveNotifier::volumeRemoved, this,
                [this]() { onVolumesChanged(true); });
    }
}

QString MainWindow::startFolder()
{
    // A fresh home may have no documents folder: a dialog started there
    // would offer its name as a new entry instead of a folder to choose.
    const QString documents = locations().documentsLocation;
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// Returns a cleaned path, or an empty string when nothing was chosen, which both callers treat as
// a cancel. The dialog runs its own event loop, so the callers must check for a lock afterwards.
QString MainWindow::pickFolder(const QString &caption, const QString &start, bool mayCreate)
{
    NestedLoopScope scope(this);
    VYRFileDialog dialog(this, caption, start, QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (mayCreate)
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Moving about in the dialog counts as activity and restarts the lock timer.
    for (auto signal : {&QFileDialog::currentChanged, &QFileDialog::directoryEntered, &QFileDialog::filterSelected})
        connect(&dialog, signal, this, &MainWindow::startTimeOut);
    connect(&dialog, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut);
    // With a chooser set, the dialog is fully prepared but not run; the chooser receives it and
    // names the folder.
    if (folderChooser()) {
        const QString chosen = folderChooser()(&dialog);
        return chosen.isEmpty() ? QString() : QDir::cleanPath(chosen);
    }
    if (execDialog(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()
        || dialog.selectedFiles().first().isEmpty())
        return QString();
    // Cleaning drops a trailing slash: /home/a/Photos/ becomes /home/a/Photos. newVault depends on
    // this, as QFileInfo::fileName() gives Photos for the second form but nothing for the first.
    return QDir::cleanPath(dialog.selectedFiles().first());
}

// The static is returned by reference, so setFolderChooser writes into it. Until then it is an
// empty function, which tests as false in pickFolder.
MainWindow::FolderChooser &MainWindow::folderChooser()
{
    static FolderChooser chooser;
    return chooser;
}

void MainWindow::setFolderChooser(const FolderChooser &chooser)
{
    folderChooser() = chooser;
}

// Accepts null, so a rollback can call it whether or not the vault was made. The caller's pointer
// is dangling afterwards and has to be cleared there.
void MainWindow::discardVaultObject(VYRVault *vault)
{
    if (!vault)
        return;
    // Stops the heartbeat and the save timer before the object goes.
    vault->setLoaded(false);
    // Reads the vault's key, so it has to come before the delete.
    forgetSelectedKeyOf(vault);
    VYRFileSystem::instance()->removeChild(vault);
    delete vault;
}

// A vault that leaves takes its key along: the selection's copy must not
// keep it alive until the next lock.
void MainWindow::forgetSelectedKeyOf(VYRVault *vault)
{
    // If the selection holds the key of another vault, it is left alone.
    if (selectedVaultKey == vault->getKey())
        selectedVaultKey = VYRKey::fromBytes(QByteArray());
}

// ---- The "Add a Vault" entry -----------------------------------------------

void MainWindow::onActionAddVault(QPoint position)
{
    // Inside a vault the list has no entry for adding one, so the click is ignored there.
    VYRItemContainer *shown = VYRFileSystemModel::instance()->rootContainer();
    if (shown && shown->className() == VYRVaultClass)
        return;
    // An empty list has its entry at a place the view computes; a filled one uses the rectangle of
    // the item delegate.
    const QRect rect = ui->listView->model() && ui->listView->model()->rowCount() == 0
                           ? ui->listView->addVaultRect()
                           : AddVaultItemDelegate::addVaultRect();
    if (!rect.contains(position))
        return;
    QMenu menu(ui->listView);
    QAction *create = menu.addAction(tr("Create a new vault"));
    QAction *add = menu.addAction(tr("Add an existing vault"));
    QAction *chosen = nullptr;
    {
        NestedLoopScope scope(this);
        // A lock closes the menu. exec then returns null, which matches neither action, and
        // nothing is started.
        connect(this, &MainWindow::appLocked, &menu, &QMenu::close);
        chosen = menu.exec(QCursor::pos());
    }
    // The scope around the menu has ended here, so the chosen slot opens its dialogs under scopes
    // of its own.
    if (chosen == create)
        on_actionNew_Vault_triggered();
    else if (chosen == add)
        on_actionAdd_Existing_Vault_triggered();
}

// ---- Creating ----------------------------------------------------------------

void MainWindow::on_actionNew_Vault_triggered()
{
    // An encryptionMethod outside 1 to 4 starts nothing.
    if (encryptionMethod >= 1 && encryptionMethod <= 4)
        newVault(encryptionMethod);
}

// Checks the chosen folder first, then puts the vault into the tree, loads it, lists it and writes
// index, version file and key file in that order. A failure before the key file undoes all of it
// through rollBack; a key file that cannot be written only warns.
void MainWindow::newVault(int cipherId)
{
    stopTimeOut();
    startTimeOut();
    const QString folder = pickFolder(tr("Please select a location for the new vault:"), startFolder(), true);
    // A lock may have come while the folder dialog was open; nothing may be created then.
    if (folder.isEmpty() || lockPending() || !unlocked) {
        startTimeOut();
        return;
    }
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *vault = nullptr;
    // Holds the files this run creates. A path is entered before its file is written, so a file
    // written only in part is removed as well.
    QStringList written;
    // Undoes a creation that stopped half-way: the vault leaves the tree and
    // the list, and the files this run wrote go, so no half vault stays.
    auto rollBack = [&]() {
        // The name is read from the vault before the object is deleted. While vault is still null,
        // only the noted files are removed.
        if (vault) {
            root->removeVaultItem(vault->getName());
            discardVaultObject(vault);
            vault = nullptr;
        }
        for (const QString &file : qAsConst(written))
            QFile::remove(file);
    };
    try {
        // A vault folder is the user's alone: its key chain is the vault key
        // wrapped with a password, open to offline guessing.
        if (!Brendle::FileUtils::makePrivatePath(folder)) {
            warn(tr("The folder %1 could not be created.").arg(folder));
            startTimeOut();
            return;
        }
        // A folder that already holds vault files would have them
        // overwritten by the new vault's.
        if (VYRVault::folderHoldsVaultFiles(folder)) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The selected folder already contains a vault. Add it with \"Add an existing "
                           "vault\" or choose another folder."),
                        okButton());
            startTimeOut();
            return;
        }
        // The vault is named after its folder; a drive's root folder gives
        // no name, which no item path can hold.
        const QString name = QFileInfo(folder).fileName();
        if (!Brendle::isValidName(name, Brendle::NameRules::Limit)) {
            warn(tr("Please choose a folder with a name for the new vault."));
            startTimeOut();
            return;
        }
        // Vaults are looked up in the tree by name, so two of them cannot share one.
        if (root->findChild(name)) {
            showMessage(QMessageBox::Information, windowTitle(), nameExistsText(), okButton());
            startTimeOut();
            return;
        }
        // A folder that existed (made in the folder dialog, say) is closed
        // too when nothing is in it yet. One that holds other files, or is
        // another account's, keeps its mode: who may list those is the
        // user's choice. The vault's own files are closed either way.
        if (!Brendle::FileUtils::closeEmptyFolder(folder))
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("The folder %1 stays open to other accounts on this computer: it holds other "
                           "files, belongs to another account, or its drive keeps no permissions. They may "
                           "see which files the vault keeps there; where the drive keeps permissions, they "
                           "cannot read them.")
                            .arg(QDir::toNativeSeparators(folder)),
                        okButton());
        // This key belongs to the vault and does not depend on any password. The vault gets it as
        // it is; only the copy for the key file is encrypted further down.
        const VYRKey key;
        // If this throws, vault is still null and the rollback leaves the tree alone.
        vault = root->addVault(name, folder, cipherId, key);
        connectVaultSignals(vault);
        // Loading takes the folder's writer lock before anything is written
        // there: another copy of the program may be making a vault in it.
        QPointer<VYRVault> made(vault);
        // A new vault has no index to read, so the function only sets the loaded state. If the
        // state does not take, the folder counts as open elsewhere.
        const int loaded = loadVaultHere(vault, [made]() {
            if (made)
                made->setLoaded(true);
            return made && made->isLoaded() ? 0 : int(VYRVault::OpenElsewhere);
        });
        // The object may have been deleted during loading. The plain pointer is then dangling and
        // has to be cleared before rollBack looks at it.
        if (!made || loaded != 0) {
            if (!made)
                vault = nullptr;
            rollBack();
            startTimeOut();
            return;
        }
        // Only files that do not exist yet are noted, so a rollback does not delete an icon or
        // desktop.ini the user already had.
        for (const char *file : {"vault.ico", "desktop.ini"}) {
            if (!QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(file)))
                written << folder + QLatin1Char('/') + QLatin1String(file);
        }
        Utils::setFolderIcon(folder);
        root->addVaultItem(vault);
        // Noted before the save, so an index left incomplete by a failed write is deleted too.
        written << Brendle::VaultLayout(folder).indexFile();
        if (vault->save() > 0) {
            rollBack();
            execMessageBox(QMessageBox::Information, windowTitle(),
                           tr("Unable to write vault structure. This program cannot continue."), QMessageBox::Ok,
                           QMessageBox::Ok);
            startTimeOut();
            return;
        }
        written << Brendle::VaultLayout(folder).versionFile();
        if (vault->saveVaultVersion() != 0) {
            rollBack();
            warn(tr("The vault files could not be written to %1.").arg(folder));
            startTimeOut();
            return;
        }
        // encrypt changes the key in place, so it works on a copy and the vault keeps the usable
        // key. Adding the vault later reverses this step: getKey reads the wrapped key and decrypt
        // unwraps it with the password.
        VYRKey wrapped(key);
        const VYRKey master(masterKey);
        wrapped.encrypt(master);
        VYRKeyChain chain(vault->getKeychainFileName());
        if (chain.setKey(QString(), wrapped) != 0) {
            LOG_E << "unable to write key file";
            // The vault works through the vault list; only adding it again
            // elsewhere needs the key file.
            warn(tr("The key file %1 could not be written. The vault can be used here, but it cannot be added "
                    "again on another computer.")
                     .arg(vault->getKeychainFileName()));
        }
    } catch (const VYRException &e) {
        // After the rollback the code goes on to the refresh below, so the view shows the tree
        // without the failed vault.
        rollBack();
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), okButton());
    }
    onContainerModified(root);
    updateView(root);
    syncDirView();
    startTimeOut();
}

// ---- Adding ------------------------------------------------------------------

void MainWindow::on_actionAdd_Existing_Vault_triggered()
{
    stopTimeOut();
    // The destructor starts the timer again on each way out, so the many returns below need no
    // call of their own.
    struct Restart
    {
        MainWindow *w;
        ~Restart() { w->startTimeOut(); }
    } restart{this};

    // The folder has to exist already, so the dialog is not allowed to name a new one.
    const QString folder = pickFolder(tr("Please choose the folder of your existing vault(s):"),
                                      QStringLiteral("/"), false);
    if (folder.isEmpty() || lockPending() || !unlocked)
        return;
    if (!Brendle::VaultLayout(folder).holdsEveryVaultFile()) {
        showMessage(QMessageBox::Warning, windowTitle(), tr("The selected folder does not contain a vault."),
                    okButton());
        return;
    }
    VYRFileSystem *root = VYRFileSystem::instance();
    QUuid id;
    QString name;
    int cipherId = 0;
    // A name that cannot be part of an item path comes from a damaged file.
    if (VYRFileSystem::getVaultInfo(Brendle::VaultLayout(folder).versionFile(), id, name, cipherId) != 0 || id.isNull()
        || !VYRItem::isValidName(name)) {
        showMessage(QMessageBox::Warning, windowTitle(), tr("The selected folder does not contain a vault."),
                    okButton());
        return;
    }
    // The id identifies a vault, not its name or place: one that is already listed is refused even
    // if its folder was moved or renamed.
    for (const VYRFileSystemEntry &entry : root->vaultList()) {
        if (entry.id == id) {
            showMessage(QMessageBox::Information, windowTitle(), name + QStringLiteral(" - ") + nameExistsText(),
                        okButton());
            return;
        }
    }
    // A different vault has the same name, so the user is asked once for another. The new name is
    // stored in the version file further down.
    if (root->findChild(name)) {
        NestedLoopScope scope(this);
        VYRInputDialog ask(this, windowTitle(),
                           name + tr(" - A vault with the same name already exists.\nPlease enter a new name"));
        if (execDialog(&ask) != QDialog::Accepted || lockPending())
            return;
        name = ask.textValue().trimmed();
        if (!Brendle::isValidName(name, Brendle::NameRules::Limit) || root->findChild(name)) {
            showMessage(QMessageBox::Information, windowTitle(), name + QStringLiteral(" - ") + nameExistsText(),
                        okButton());
            return;
        }
    }

    VYRKey key;
    // Repeats until the password opens the index. Cancelling, a lock, an unreadable file or a
    // refusal to try again leaves the method, and up to then neither the tree nor the list has
    // been touched.
    for (;;) {
        QString password;
        {
            NestedLoopScope scope(this);
            VYRInputDialog ask(this, windowTitle(), tr("Enter your password to unlock the vault:"));
            ask.setTextEchoMode(QLineEdit::Password);
            if (execDialog(&ask) != QDialog::Accepted || lockPending())
                return;
            // Spaces around the password are cut off, so an entry of nothing but spaces counts as
            // empty and is asked for again.
            password = ask.textValue().trimmed();
        }
        if (password.isEmpty()) {
            execMessageBox(QMessageBox::Warning, windowTitle(), tr("Please try again and enter a password"),
                           QMessageBox::Ok, QMessageBox::Ok);
            continue;
        }
        VYRKeyChain chain(Brendle::VaultLayout(folder).keyChainFile());
        // The wrapped key is read again in each round, because decrypt works in place and a wrong
        // password leaves a useless key behind. A read failure ends the method, since no other
        // password would cure it.
        if (chain.getKey(QString(), &key) != 0) {
            LOG_E << "unable to get key";
            warn(tr("The key file %1 could not be read.").arg(Brendle::VaultLayout(folder).keyChainFile()));
            return;
        }
        // Unwrapping does not show whether the password was right. That comes out in the next
        // step, when the index is tried with the resulting key.
        key.decrypt(VYRKey(password, false));
        const int check = checkPassword(Brendle::VaultLayout(folder).indexFile(), key);
        if (check == 0)
            break;
        if (check != VYRCryptoFile::WrongKey) {
            // The right password would be asked for forever.
            warn(tr("The vault index %1 could not be read.").arg(Brendle::VaultLayout(folder).indexFile()));
            return;
        }
        if (execMessageBox(QMessageBox::Warning, AppInfo::productName(),
                           tr("That is not the correct password for this vault. A vault folder opens with the "
                              "password it was made with, or the one last set in its properties (\"Set Vault "
                              "Password\"): changing your password does not change it. Do you want to try again?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            != QMessageBox::Yes)
            return;
    }

    // A step that fails takes the vault out of the tree and the list again:
    // the list is as it was before.
    VYRVault *vault = nullptr;
    // Becomes true once the vault is in the list, so a rollback before that point does not touch
    // the list.
    bool listed = false;
    // The name is captured by reference and is therefore the final one, including a name typed
    // after a clash.
    auto rollBack = [&]() {
        if (listed)
            root->removeVaultItem(name);
        discardVaultObject(vault);
        vault = nullptr;
    };
    try {
        vault = root->addVault(name, folder, cipherId, key);
        if (vault->readVaultVersion() != 0) {
            rollBack();
            warn(tr("Unable to add this Vault. The error is: %1").arg(tr("the vault index could not be loaded")));
            return;
        }
        QPointer<VYRVault> adding(vault);
        // The function returns 1 if the vault went away before it could be loaded; that case is
        // sorted out by the pointer check that follows.
        const int loaded = loadVaultHere(vault, [adding]() { return adding ? adding->load() : 1; });
        // The vault was deleted during loading, so there is no object left to roll back and the
        // plain pointer must not be used.
        if (!adding) {
            vault = nullptr;
            return;
        }
        if (loaded == VYRVault::OpenElsewhere) {
            // The user has been told where it is open; adding it again
            // once it is closed there works.
            rollBack();
            return;
        }
        // This test has to follow the one for OpenElsewhere, where the user already has a message
        // and needs no second one.
        if (loaded > 0) {
            rollBack();
            warn(tr("Unable to add this Vault. The error is: %1").arg(tr("the vault index could not be loaded")));
            return;
        }
        // An icon already in the folder is kept.
        if (!QFileInfo::exists(folder + QStringLiteral("/vault.ico")))
            Utils::setFolderIcon(folder);
        // The accepted name is set before the vault is listed and its version file saved, so both
        // carry it and rollBack finds the list entry under it.
        vault->setName(name);
        root->addVaultItem(vault);
        listed = true;
        if (vault->saveVaultVersion() != 0) {
            rollBack();
            warn(tr("The vault files could not be written to %1.").arg(folder));
            return;
        }
        connectVaultSignals(vault);
        // The index is written only if the vault really is loaded; a positive result from save
        // means failure.
        if (vault->isLoaded() && vault->save() > 0) {
            rollBack();
            execMessageBox(QMessageBox::Information, windowTitle(),
                           tr("Unable to write vault structure. This program cannot continue."), QMessageBox::Ok,
                           QMessageBox::Ok);
            return;
        }
    } catch (const VYRException &e) {
        rollBack();
        showMessage(QMessageBox::Warning, windowTitle(), tr("Unable to add this Vault. The error is: %1").arg(e.message()),
                    okButton());
    }
    onContainerModified(root);
    updateView(root);
    syncDirView();
}

// ---- Removing ----------------------------------------------------------------

void MainWindow::on_actionRemove_Vault_triggered()
{
    // No is the default button, so pressing Enter keeps the vault. The question runs an event
    // loop, so the lock state is checked after the answer.
    if (execMessageBox(QMessageBox::Question, windowTitle(), tr("Do you really want to remove the selected vault?"),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes
        || lockPending() || !unlocked) {
        startTimeOut();
        return;
    }
    try {
        VYRItem *item = getCurrentItem();
        if (!item) {
            startTimeOut();
            return;
        }
        auto *vault = qobject_cast<VYRVault *>(item);
        if (item->className() != VYRVaultClass || !vault) {
            showMessage(QMessageBox::Warning, windowTitle(), tr("The selected item is not a vault."), okButton());
            startTimeOut();
            return;
        }
        // The name is copied because the list entry is removed by it after the vault object has
        // gone.
        const QString name = vault->getName();
        QPointer<VYRVault> guard(vault);
        saveAndUnloadVault(vault, true);
        // A lock during the save question frees the vaults.
        if (!guard || lockPending() || !unlocked) {
            startTimeOut();
            return;
        }
        // The selection must not point to the vault once it is removed, and its key has to be
        // compared while the object still exists.
        if (selectedVault == vault)
            selectedVault = nullptr;
        forgetSelectedKeyOf(vault);
        VYRFileSystem *root = VYRFileSystem::instance();
        // The vault object goes with its timers stopped (unload did that).
        root->removeItem(name);
        // Both places have to be cleared: refresh_vaults stops with 1 when a listed vault is not
        // in the tree, and onVolumesChanged then skips its update of the view.
        root->removeVaultItem(name);
        // The threads' cipher caches may hold its key too; the others'
        // keys are set up again at their next use.
        MemoryGuard::forgetCachedKeys();
        onContainerModified(root);
        updateView(root);
    } catch (const VYRException &e) {
        warn(e.message());
    }
    startTimeOut();
}

// ---- Drives ------------------------------------------------------------------

void MainWindow::onVolumesChanged(bool removed)
{
    LOG_D << (removed ? "device removed event" : "device arrival event");
    // The table of drives is renewed first, because refresh_vaults asks it which serial numbers
    // are present.
    VYRStickManager::update();
    if (refresh_vaults() != 0)
        return;
    if (!removed) {
        // A new drive redraws only the list of vaults; a user who is inside a vault stays there.
        if (!vaultEntered)
            updateView(VYRFileSystem::instance());
    } else {
        // The open vault stays in view if its folder still exists, which is the case when some
        // other drive was removed. Otherwise the view returns to the list of vaults.
        const bool keep = vaultEntered && selectedVault && QFileInfo::exists(selectedVault->getPhysicalPath());
        if (!keep)
            updateView(VYRFileSystem::instance());
        // A question still open may concern a vault that has just been unloaded, so the window's
        // message boxes are closed as cancelled.
        for (QMessageBox *box : findChildren<QMessageBox *>())
            box->reject();
    }
    update();
}

// Brings the loaded state of the listed vaults in line with the drives present. Returns 1 only if
// a listed vault is missing from the tree; a locked window, a closing program and a caught
// exception all give 0.
int MainWindow::refresh_vaults()
{
    // A missing settings file is taken as a sign that the drive the program runs from is gone, and
    // the program ends.
    if (!QFileInfo::exists(settingFilePath)) {
        LOG_D << "close the app";
        const QString product = AppInfo::productName();
        execMessageBox(QMessageBox::Information, product,
                       tr("%1 cannot continue because the USB drive used has been removed. Click OK to exit %1")
                           .arg(product),
                       QMessageBox::Ok, QMessageBox::Ok);
        close();
        QCoreApplication::exit(0);
        return 0;
    }
    if (!unlocked)
        return 0;
    VYRFileSystem *root = VYRFileSystem::instance();
    try {
        // The loop runs over its own copy of the list, so loading and unloading vaults cannot
        // disturb it.
        const VYRFileSystemEntryList list = root->vaultList();
        for (const VYRFileSystemEntry &entry : list) {
            LOG_D << "checking vault" << entry.name;
            auto *vault = qobject_cast<VYRVault *>(root->findChild(entry.name));
            if (!vault) {
                LOG_E << "vault not found in filesystem";
                return 1;
            }
            // Types 1 and 2 are followed by the serial number of their drive, type 4 by whether
            // its path exists. Type 3 is left as it is.
            switch (entry.locationType) {
            case 1:
            case 2:
                if (!vault->isLoaded() && VYRStickManager::contains(entry.serial)) {
                    LOG_D << "load the vault on this flash drive";
                    // A drive can return under another letter or mount point, so the path is put
                    // together anew: if the serial number is found at F: and entry.path is
                    // /Photos, the vault is read from F:/Photos.
                    vault->setPhysicalPath(VYRStickManager::getPathBySerialNo(entry.serial) + entry.path);
                    if (loadVaultHere(vault, [vault]() { return vault->load(); }, true) == 0)
                        connectVaultSignals(vault);
                } else if (vault->isLoaded() && !VYRStickManager::contains(entry.serial)) {
                    LOG_D << "unload the vault on this flash drive";
                    // The drive is already gone and nothing can be saved to it, so the vault is
                    // unloaded directly and not through saveAndUnloadVault.
                    vault->unload();
                }
                break;
            case 3:
                break;
            case 4:
                // The path of a network vault stays the same, so it only has to be reachable
                // again.
                if (!vault->isLoaded() && vault->physicalPathExists()) {
                    LOG_D << "load the vault on this network drive";
                    if (loadVaultHere(vault, [vault]() { return vault->load(); }, true) == 0)
                        connectVaultSignals(vault);
                } else if (vault->isLoaded() && !vault->physicalPathExists()) {
                    LOG_D << "unload the vault on this network drive";
                    vault->unload();
                }
                break;
            default:
                // An unknown type is logged and passed over; the remaining vaults are still
                // checked.
                LOG_E << "undefined type encountered" << entry.locationType;
            }
        }
    } catch (const VYRException &e) {
        warn(e.message());
    }
    return 0;
}

// ---- Damaged vaults and the statistics line ------------------------------

void MainWindow::vault_damaged(VYRVault *vault)
{
    if (!vault) {
        assertFailed(__FILE__, __LINE__, "vault_damaged", "v");
        endAfterFailedAssertion();
        return;
    }
    // One prompt at a time: a signal arriving while one is open is dropped.
    if (m_repairPromptOpen)
        return;
    // While this is set, further damage signals are dropped, so every way out from here has to
    // clear it. The early returns do so themselves; an exception reaches the reset at the end.
    m_repairPromptOpen = true;
    QPointer<VYRVault> guard(vault);
    try {
        NestedLoopScope scope(this);
        const QString product = AppInfo::productName();
        QMessageBox box(QMessageBox::Warning, QStringLiteral("%1 - %2").arg(product, tr("Vault Damaged!")),
                        QStringLiteral("%1 %2").arg(vault->getName(),
                                                    tr("vault damage detected. Do you want to try repairing the "
                                                       "vault now?")),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Discard, this);
        box.button(QMessageBox::Yes)->setText(QStringLiteral(" %1 ").arg(tr("Recover now")));
        box.button(QMessageBox::No)->setText(QStringLiteral(" %1 ").arg(tr("Recover later")));
        box.button(QMessageBox::Discard)->setText(QStringLiteral(" %1 ").arg(tr("Remove orphaned files")));
        // Yes repairs, Discard leads to the deletion, and any other result puts the folders off. A
        // lock that is pending also puts them off, whatever was answered.
        const int answer = execBox(&box);
        if (!guard) {
            m_repairPromptOpen = false;
            return;
        }
        if (answer == QMessageBox::Yes && !lockPending()) {
            guard->clearDamagedItems();
            repairVault(guard);
        } else if (answer == QMessageBox::Discard && !lockPending()) {
            // Deleting removes the items of those folders for good: the
            // user confirms once more, seeing which folders they are.
            const QStringList folders = guard->damagedFolderPaths();
            const int sure = execMessageBox(
                QMessageBox::Warning, windowTitle(),
                tr("The items of these folders will be deleted:\n%1\nDo you want to delete them?")
                    .arg(folders.join(QLatin1Char('\n'))),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (!guard) {
                m_repairPromptOpen = false;
                return;
            }
            // Declining the deletion has the same effect as putting the repair off.
            if (sure == QMessageBox::Yes)
                guard->deleteDamagedContainers();
            else
                guard->dropDamagedContainers();
        } else {
            guard->dropDamagedContainers();
        }
        // A folder put off shows empty now.
        if (guard && unlocked && !lockPending()) {
            if (VYRItemContainer *shown = shownContainer())
                updateView(shown);
        }
    } catch (const VYRException &e) {
        LOG_E << VYRLogger::item(e.message());
        warn(e.message());
    }
    m_repairPromptOpen = false;
}

// Runs the repair of the properties window without showing that window, and returns its result. A
// null vault gives VaultGone.
int MainWindow::repairVault(VYRVault *vault)
{
    if (!vault)
        return VaultRepair::VaultGone;
    // Parented to the window, so that the repair shows its progress window,
    // asks through the window and stops at a lock; never shown itself.
    QScopedPointer<VyrVaultProperty> repair(new VyrVaultProperty(this));
    repair->setWindowTitle(windowTitle());
    repair->setVault(vault);
    // The slot finishes the repair before it returns, so the result can be read on the following
    // line. The vault has to be set before this call.
    repair->on_btnRepair_clicked();
    const int result = repair->lastRepairResult();
    LOG_D << "repair of" << vault->getName() << "ended with" << result;
    return result;
}

// The pointer may be stale when this runs. It is therefore only compared with the children of the
// tree at first, and isLoaded is called on it after a match.
void MainWindow::vault_writeAwaitsRepair(VYRVault *vault, const QString &folderPath)
{
    // Queued: the vault may have gone, or been closed, since.
    if (!vault || !VYRFileSystem::instance()->children().contains(vault) || !vault->isLoaded())
        return;
    QPointer<VYRVault> guard(vault);
    const int answer = showMessage(
        QMessageBox::Warning, windowTitle(),
        tr("Nothing can be written into the folder \"%1\": it waits for its repair, which was put off when its "
           "damage was found, and it shows empty until then.\n\nDo you want to repair the vault now? You can also "
           "repair it later with \"Repair vault\" in the vault's Properties, or when the vault is opened again.")
            .arg(folderPath),
        QStringList() << tr("Recover now") << tr("Recover later"));
    // Button 0 is the immediate repair; any other result puts it off. The vault is checked again
    // because it may have gone or been closed while the message was open.
    if (answer != 0 || !guard || !guard->isLoaded() || lockPending())
        return;
    try {
        guard->clearDamagedItems();
        repairVault(guard);
        // The repair can be cut short by a lock, so the view is refreshed only if the vault is
        // still there and the window unlocked.
        if (guard && unlocked && !lockPending()) {
            if (VYRItemContainer *shown = shownContainer())
                updateView(shown);
        }
    } catch (const VYRException &e) {
        LOG_E << e.message();
        warn(e.message());
    }
}

// Fills the status line with the vault's name and cipher, and below them the space on its disk.
// For a vault that is not loaded, or on page 0 of the central widget, the line is hidden.
void MainWindow::updateVaultStats(VYRItemContainer *container)
{
    if (!container) {
        assertFailed(__FILE__, __LINE__, "updateVaultStats", "container");
        endAfterFailedAssertion();
        return;
    }
    try {
        VYRVault *vault = nullptr;
        if (container->getVault(vault) != 0 || !vault) {
            LOG_E << "getVault failed";
            return;
        }
        if (!vault->isLoaded() || ui->centralStackedWidget->currentIndex() == 0) {
            ui->lblStatusIcon->hide();
            ui->lblStatusText->hide();
            return;
        }
        // Right to left, the figures and the vault's name stay whole runs.
        using Brendle::ltrRun;
        QString text = Brendle::rtlParagraph(ltrRun(vault->getName()))
                       + tr(", Vault Protection: %1").arg(ltrRun(VYRCipherProps(vault->getCipherId()).name))
                       + QLatin1Char('\n');
        qint64 freeBytes = 0;
        qint64 totalBytes = 0;
        const QString folder = vault->getPhysicalPath();
        QString usage;
        // Both figures are needed. If either cannot be read, usage stays empty and the second line
        // is blank.
        if (Utils::getFreeDisk(folder, &freeBytes) && Utils::getTotalDisk(folder, &totalBytes)) {
            // A disk reporting a total of zero would cause a division by zero below, so it is
            // shown as 0 percent used.
            if (totalBytes == 0) {
                usage = tr(" (%1% used)").arg(ltrRun(Brendle::FileUtils::numberText(0.0, 2)));
            } else {
                // The share covers the whole disk, not only the vault: 150 GB free out of 200 GB
                // gives 0.25, shown as 25 percent.
                const float fraction = float(totalBytes - freeBytes) / float(totalBytes);
                QString used;
                // A vault whose disk size is 0 shows zero percent. Otherwise a share of at most
                // 0.001, which is 0.1 percent, is given with 3 digits where 2 are usual, so small
                // values do not vanish: 0.0004 is 0.04 percent.
                if (vault->getDiskSize() == 0)
                    used = Brendle::FileUtils::numberText(0.0, 2);
                else
                    used = Brendle::FileUtils::numberText(double(100.0f * fraction), fraction <= 0.001f ? 3 : 2);
                usage = ltrRun(Brendle::FileUtils::sizeToString(freeBytes)) + QLatin1Char(' ')
                        + tr("free on disk out of") + QLatin1Char(' ')
                        + ltrRun(Brendle::FileUtils::sizeToString(totalBytes)) + tr(" (%1% used)").arg(ltrRun(used));
            }
        }
        text += Brendle::rtlParagraph(usage);
        // The text has to be set before the height is worked out, since sizeHint measures what the
        // label holds. A hint of 60 pixels makes the bar at least 65 high, while one of 40 leaves
        // it at 52.
        ui->lblStatusText->setText(text);
        // The two lines need more than the bar's 52 pixels in a taller font
        // (Chinese, Japanese, Korean); the bar keeps its 5 pixels around them.
        ui->statusBar->setMinimumHeight(qMax(52, ui->lblStatusText->sizeHint().height() + 5));
        // Both labels may still be hidden from an earlier call for a vault that was not loaded.
        ui->lblStatusIcon->show();
        ui->lblStatusText->show();
    } catch (const VYRException &e) {
        warn(e.message());
    }
}
