// Editing the vault tree by hand: new folder, rename, move, delete.

#include "mainwindow.h"

#include "coledata.h"
#include "confirmdeletedialog.h"
#include "fileutils.h"
#include "localfilesystemmodel.h"
#include "mainwindowform.h"
#include "namelimit.h"
#include "vyrbrowsefolderdialog.h"
#include "vyrdialog.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrsearchindex.h"
#include "vyrsearchmodel.h"
#include "vyrvault.h"
#include "windowsutils.h"
#include "viewdropsupport.h"
#include "appglobals.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QThreadPool>
#include <QDateTime>
#include <QDir>
#include <QFileSystemModel>
#include <QMenu>
#include <QUuid>
#include <QProgressDialog>

namespace {

// Used by both lockers here, the one around the New Folder question and the one in
// pasteLocalFiles(), so the two give up on the same terms.
const int editLockTimeout = 20000;

QString okText()
{
    return QApplication::translate("MainWindowClass", "OK");
}

// Gives the item and every container above it the same modification time.
void touchUpwards(VYRItem *item, const QDateTime &when)
{
    // The walk starts with the item itself and ends at the first one without a parent; a null item
    // changes nothing.
    for (VYRItem *at = item; at; at = at->parentContainer())
        at->setModified(when);
}

// A name past the drive's name limit would be kept in the vault but never
// shown or opened through the mount.
QString nameTooLongText(const QString &name)
{
    // Over 60 characters, only the first 28 and last 28 are shown with an ellipsis between. A name
    // of 300 characters appears as 57, while one of exactly 60 is shown whole. The end is kept
    // because it holds the file extension. The shortened form is used only in the message.
    const QString shown = name.size() > 60 ? name.left(28) + QChar(0x2026) + name.right(28) : name;
    return QCoreApplication::translate("MainWindow",
                                       "The name %1 is too long: the virtual drive cannot show it. A name can "
                                       "have up to 255 bytes, and most characters other than English letters "
                                       "and digits take two or three. Specify a shorter name and try again.")
        .arg(shown);
}

} // namespace

// Returns the typed name without surrounding blanks, or an empty string both for Cancel and for a
// name of blanks only, so callers need a single test. The dialog runs an event loop in which the
// vault may be locked: item pointers taken before the call must be looked up again by path
// afterwards.
QString MainWindow::askName(const QString &prompt, const QString &preset)
{
    VYRInputDialog dialog(this, windowTitle(), prompt);
    dialog.setTextValue(preset);
    // Typing, picking a value or asking for the context menu restarts the time-out, so a user busy
    // in the dialog is not taken for an absent one.
    connect(&dialog, &QWidget::customContextMenuRequested, this, [this]() { startTimeOut(); });
    connect(&dialog, &QInputDialog::textValueChanged, this, [this]() { startTimeOut(); });
    connect(&dialog, &QInputDialog::textValueSelected, this, [this]() { startTimeOut(); });
    // Handlers call stopTimeOut() before they get here. The time-out runs again while the dialog
    // is open, which is why a lock can happen during the question.
    startTimeOut();
    if (execDialog(&dialog) != QDialog::Accepted)
        return QString();
    return dialog.textValue().trimmed();
}

void MainWindow::info(const QString &text)
{
    showMessage(QMessageBox::Information, windowTitle(), text, QStringList() << okText());
}

bool MainWindow::localPaneActive() const
{
    // The pane is told by the object name of the active model, so that name must stay as it is. No
    // active model counts as the vault side, and New Folder then works on the vault.
    return activeModel && activeModel->objectName() == QLatin1String("LocalFileSystemModel");
}

// Makes a directory on disk when the local pane is active, otherwise a folder in the current vault
// container. The time-out is stopped at the start, so each ordinary way out has to start it again.
void MainWindow::on_actionNew_Folder_triggered()
{
    stopTimeOut();
    const QString prompt = tr("Please enter a name for your new folder:") + QString(20, QLatin1Char(' '));
    if (localPaneActive()) {
        const QString name = askName(prompt);
        if (name.isEmpty()) {
            startTimeOut();
            return;
        }
        // The new directory goes into the folder marked in the directory tree, not into an entry
        // selected in the file list. With no current index the path is empty, and the user gets
        // the same warning as when mkdir() fails, for instance because the directory already
        // exists.
        const QString parent = localDirModel->filePath(ui->fsDirView->currentIndex());
        if (!parent.isEmpty() && QDir(parent).mkdir(name)) {
            if (localModel)
                localModel->setRootPath(localModel->rootPath());
        } else {
            execMessageBox(QMessageBox::Warning, windowTitle(),
                           tr("Failed to create the '%1' directory").arg(name), QMessageBox::Ok,
                           QMessageBox::Ok);
        }
        startTimeOut();
        return;
    }

    try {
        VYRItemContainer *container = getCurrentContainer();
        if (!container) {
            assertFailed("..\\shared\\mainwindow_shared", 4091, "MainWindow::on_actionNew_Folder_triggered", "container");
            endAfterFailedAssertion();
            return;
        }
        // Asked before the prompt, so that nobody types a name for a place that cannot take a
        // folder.
        if (!container->canAddFolder()) {
            execMessageBox(QMessageBox::Warning, windowTitle(), tr("You cannot create a folder here."),
                           QMessageBox::Ok, QMessageBox::Ok);
            startTimeOut();
            return;
        }
        // The path outlives the dialog, the container pointer may not. It is also what goes into
        // the navigation history further down.
        const QString path = container->getFullPath();
        QString name;
        {
            // Held while the name is asked, so no other thread adds the name meanwhile.
            VYRItemTryLocker locker(container, true, editLockTimeout);
            name = askName(prompt);
        }
        // A lock during the dialog may have freed the tree: look it up again.
        container = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(path));
        // A cancelled or blank name, a container that is gone and a vault locked meanwhile all end
        // quietly, without a message.
        if (name.isEmpty() || !container || !unlocked) {
            startTimeOut();
            return;
        }
        // The length fault is tested first because it has its own text; whatever other fault is
        // found gets the message about characters. Only a name without a fault is compared with
        // the existing children.
        const Brendle::NameFault fault = Brendle::nameFault(name, Brendle::NameRules::Portable);
        if (fault == Brendle::NameFault::TooLong) {
            info(nameTooLongText(name));
        } else if (fault != Brendle::NameFault::None) {
            info(tr("The folder %1 contains characters that are not allowed on all platforms.").arg(name));
        } else if (container->findChild(name)) {
            info(tr("A folder with the name you specified already exists. Specify a different folder "
                    "name and try again."));
        } else {
            VYRFolder *folder = container->addFolder(name);
            // The container, not the new folder, is added to the history, and only if it is not
            // there yet. The index then equals the number of entries, one past the last: two
            // entries become three and the index is 3. If the path was known, the index stays.
            if (!navigationHistory->contains(path)) {
                navigationHistory->append(path);
                historyIndex = navigationHistory->size();
            }
            // One time for everything, so that the folder's creation and modification times agree
            // with each other and with those of the containers above it.
            const QDateTime now = QDateTime::currentDateTime();
            if (folder) {
                folder->setCreated(now);
                touchUpwards(folder, now);
            }
            // The container is reported as modified first, then the view is filled again, then the
            // directory tree follows. Rename, move, delete and the paste of vault items end with
            // the same order.
            onContainerModified(container);
            updateView(container);
            syncDirView();
        }
    } catch (const VYRException &e) {
        warn(e.message());
    }
    startTimeOut();
}

// Renames the current vault item in stages: ask and check the name, confirm a changed extension,
// find the vault, test for a duplicate, rename through the parent, write the vault files, refresh.
// Up to the rename itself nothing is changed in the tree, so the earlier ways out need no undoing.
void MainWindow::on_actionRenameItem_triggered()
{
    stopTimeOut();
    try {
        VYRItem *item = getCurrentItem();
        // The file system object is the root of the tree and has no name the user could change.
        if (!item || item == VYRFileSystem::instance()) {
            startTimeOut();
            return;
        }
        // Path and old name are kept as strings, because the item is looked up again after each
        // dialog and the rename needs the old name as it was before the question.
        const QString path = item->getFullPath();
        const QString oldName = item->getName();
        const QString newName = askName(tr("Please enter a new name:") + QString(40, QLatin1Char(' ')), oldName);
        item = VYRFileSystem::instance()->getItemByPath(path);
        if (newName.isEmpty() || !item || !unlocked) {
            startTimeOut();
            return;
        }
        // Decides the wording of the messages and whether the extension is checked: anything that
        // is not a file, a vault included, is treated like a folder.
        const bool isFile = item->className() == VYRFileClass;
        const Brendle::NameFault fault = Brendle::nameFault(newName, Brendle::NameRules::Portable);
        if (fault == Brendle::NameFault::TooLong) {
            info(nameTooLongText(newName));
            startTimeOut();
            return;
        }
        if (fault != Brendle::NameFault::None) {
            info((isFile ? tr("The filename %1 contains characters that are not allowed on all platforms.")
                         : tr("The folder %1 contains characters that are not allowed on all platforms."))
                     .arg(newName));
            startTimeOut();
            return;
        }
        // Asked for files only. Going from report.txt to summary.txt passes silently, going to
        // report.pdf asks. The comparison minds case, so report.TXT asks as well. The default
        // button is No.
        if (isFile && Brendle::FileUtils::completeSuffix(oldName) != Brendle::FileUtils::completeSuffix(newName)) {
            const int answer = execMessageBox(
                QMessageBox::Question, windowTitle(),
                tr("The file name extension is going to be changed. Do you really want to rename it?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            // The question ran an event loop, so the pointer from before it must not be used any
            // more.
            item = VYRFileSystem::instance()->getItemByPath(path);
            if (answer != QMessageBox::Yes || !item) {
                startTimeOut();
                return;
            }
        }
        VYRVault *vault = nullptr;
        // Success is a return of 0 together with a vault that was filled in; both are tested,
        // since the vault is used for saving below.
        if (item->getVault(vault) != 0 || !vault) {
            LOG_E << "getVault failed";
            startTimeOut();
            return;
        }
        LOG_D << "flush clipboard";
        // Clipboard data names vault items by their path, and the rename changes that path, so the
        // item is released while the old path still holds.
        COLEData::releaseItem(item);
        VYRItemContainer *parent = item->parentContainer();
        if (!parent) {
            startTimeOut();
            return;
        }
        // If old and new name differ only in case, as with readme and README, the duplicate test
        // is skipped: the item found could be the one being renamed. With any other name an
        // existing child stops the rename.
        if (oldName.compare(newName, Qt::CaseInsensitive) != 0 && parent->findChild(newName)) {
            info(tr("An item with the name you specified already exists. Please try again."));
            startTimeOut();
            return;
        }
        parent->renameItem(oldName, newName);
        // The version file carries a vault's name: one left behind gives the
        // old name back when the vault is added again.
        if (vault->saveVaultVersion() != 0)
            warn(tr("The vault files could not be written to %1.").arg(vault->getPhysicalPath()));
        // A failed index save is tried once more below, which tells the
        // user when it fails again; until then the heartbeat keeps trying.
        if (vault->save() != 0) {
            LOG_E << "saving the vault index after a rename failed";
            vault->setSaveNeeded();
        }
        // A vault is also known by name to the file system object, which therefore needs the old
        // and the new name. For folders and files the parent's rename is enough.
        if (item->isVault())
            VYRFileSystem::instance()->renameVaultItem(oldName, newName);
        touchUpwards(item, QDateTime::currentDateTime());
        onContainerModified(parent);
        updateView(parent);
        syncDirView();
    } catch (const VYRException &e) {
        warn(e.message());
    }
    startTimeOut();
}

// Asks for a target folder and hands the selection to moveItemsTo() as paths. This handler does
// not stop the time-out, so its early returns need not start it again.
void MainWindow::on_actionMoveItem_triggered()
{
    try {
        VYRBrowseFolderDialog dialog(this);
        dialog.setWindowTitle(windowTitle());
        VYRItemContainer *container = getCurrentContainer();
        if (!container) {
            assertFailed("..\\shared\\mainwindow_shared", 2112, "MainWindow::on_actionMoveItem_triggered", "container");
            endAfterFailedAssertion();
            return;
        }
        VYRVault *vault = nullptr;
        if (container->getVault(vault) != 0 || !vault) {
            LOG_E << "getVault failed";
            return;
        }
        // The selection is taken by path before the picker runs: a lock while
        // it is open frees the items.
        QStringList itemPaths;
        for (VYRItem *item : getSelectedItems())
            itemPaths << item->getFullPath();
        // The picker is given the vault of the current container, so the choice is made within
        // that vault.
        dialog.setContainer(vault);
        startTimeOut();
        if (execDialog(&dialog) != QDialog::Accepted || !unlocked)
            return;
        // The choice comes back as a path and is resolved only after the dialog has closed. If it
        // no longer leads to a container, nothing is moved.
        const QString targetPath = dialog.selectedFolderPath();
        auto *target = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(targetPath));
        if (!target)
            return;
        moveItemsTo(itemPaths, target->getFullPath());
    } catch (const VYRException &e) {
        // moveItemsTo() sets the wait cursor and takes it back only at its normal end, so an
        // exception thrown out of it leaves the cursor to this handler. If the exception came
        // earlier and no override is set, the call does nothing.
        QApplication::restoreOverrideCursor();
        execMessageBox(QMessageBox::Warning, windowTitle(), e.message(), QMessageBox::Ok, QMessageBox::Ok);
    }
    startTimeOut();
}

// Moves the items one by one and works on paths throughout, since the event loop runs between
// items and may free any pointer. Items that are gone or cannot move are skipped and the rest goes
// on; Cancel or a lock ends the run, and what was moved by then stays moved.
void MainWindow::moveItemsTo(const QStringList &itemPaths, const QString &targetPath)
{
    VYRFileSystem *fs = VYRFileSystem::instance();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QProgressDialog progress(QApplication::translate("MainWindowClass", "Moving Item..."),
                             QApplication::translate("MainWindowClass", "Cancel"), 0, itemPaths.size(), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.resize(400, 100);
    progress.show();
    bool replaceAll = false;
    for (int i = 0; i < itemPaths.size(); ++i) {
        // Lets a click on Cancel or a lock get through. setValue() on a window-modal progress
        // dialog handles events too, so the items are looked up only after both calls.
        QApplication::processEvents();
        progress.setValue(i);
        if (progress.wasCanceled() || !unlocked)
            break;
        VYRItem *item = fs->getItemByPath(itemPaths.at(i));
        auto *target = qobject_cast<VYRItemContainer *>(fs->getItemByPath(targetPath));
        if (!item || !target)
            continue;
        progress.setLabelText(QApplication::translate("MainWindowClass", "Moving Item...") + item->getPath());
        const QString full = item->getFullPath();
        const QString to = target->getFullPath();
        // Three targets are skipped. For the item /V/a these are /V/a itself, anything below it
        // such as /V/a/b, and /V, where it already is. The added slash matters: without it the
        // sibling /V/ab would count as lying inside /V/a.
        if (to == full || to.startsWith(full + QLatin1Char('/')) || to == full.left(full.lastIndexOf(QLatin1Char('/'))))
            continue;
        // Taken before the move, because afterwards the item's parent is no longer the container
        // it left, and that one has to be reported as modified as well.
        VYRItemContainer *former = item->parentContainer();
        // Whatever is not a file needs a target that takes folders; a file needs one that takes
        // files. A refusal is shown and only this item is left out.
        const bool folder = item->className() != VYRFileClass;
        if ((folder && !target->canAddFolder()) || (!folder && !target->canAddFiles())) {
            execMessageBox(QMessageBox::Warning, windowTitle(),
                           QStringLiteral("%1 '%2' to '%3'!")
                               .arg(QApplication::translate("MainWindowClass", "can not move"), full, to),
                           QMessageBox::Ok, QMessageBox::Ok);
            continue;
        }
        // One Yes holds for all later clashes of this run. A No leaves out this item only, and the
        // next clash asks again.
        if (target->findChild(item->getName()) && !replaceAll) {
            const int answer = execMessageBox(
                QMessageBox::Question, windowTitle(),
                tr("There is already a file with the same name in this location. Do you want to replace it?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                continue;
            replaceAll = true;
            // The box ran a nested loop: the items are looked up again.
            item = fs->getItemByPath(full);
            target = qobject_cast<VYRItemContainer *>(fs->getItemByPath(to));
            if (!item || !target)
                continue;
            // The old parent pointer dates from before the question, so it is replaced together
            // with the item and the target.
            former = item->parentContainer();
        }
        COLEData::releaseItem(item);
        fs->moveItem(full, to);
        if (former)
            onContainerModified(former);
    }
    progress.setValue(progress.maximum());
    progress.close();
    // Looked up once more after the loop. If a lock or a change has removed the target, there is
    // nothing left to refresh.
    auto *target = qobject_cast<VYRItemContainer *>(fs->getItemByPath(targetPath));
    if (target) {
        onContainerModified(target);
        // The view stays on the container the user is looking at; the target is shown only when
        // there is none.
        VYRItemContainer *shown = shownContainer();
        updateView(shown ? shown : target);
        syncDirView();
    }
    QApplication::restoreOverrideCursor();
}

// Compares the id read from the version file on disk with that of the loaded vault. A file that
// cannot be read counts as a mismatch, so the folder is kept in doubt. The name and cipher are
// fetched only because getVaultInfo() fills them in along with the id.
bool MainWindow::isVaultsOwnFolder(VYRVault *vault)
{
    // Only a folder whose version file carries this vault's identity is
    // removed: an entry pointing at some other folder must not wipe it.
    QUuid id;
    QString name;
    int cipherId = 0;
    const QString versionFile = vault->getVersionFileName();
    if (VYRFileSystem::getVaultInfo(versionFile, id, name, cipherId) != 0)
        return false;
    return id == vault->getId();
}

// Works in two passes. The first asks the questions, removes the folders of confirmed vaults and
// notes the container path and name of each accepted item; the second deletes the noted items from
// their containers. Only then are the search index and the views brought up to date. The wait
// cursor covers both passes, so a return in between must restore it.
void MainWindow::on_actionDeleteItem_triggered()
{
    stopTimeOut();
    const QList<VYRItem *> selected = getSelectedItems();
    if (selected.isEmpty()) {
        startTimeOut();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    repaint();
    LOG_D << "flush clipboard";
    for (VYRItem *item : selected)
        COLEData::releaseItem(item);

    VYRFileSystem *fs = VYRFileSystem::instance();
    // The selection by path: every question runs a nested loop.
    QStringList paths;
    for (VYRItem *item : selected)
        paths << item->getFullPath();

    QList<QPair<QString, QString>> pending; // (container path, name)
    // Set once an item has passed its question. Together with lastHadParent, which describes the
    // last item looked at, it decides whether the search index and the views are refreshed at the
    // end.
    bool deleting = false;
    bool itemsConfirmed = false;
    QString lastParentPath;
    bool lastHadParent = false;
    try {
        for (const QString &path : paths) {
            VYRItem *item = fs->getItemByPath(path);
            // Covers items that vanished during an earlier question and a lock that came
            // meanwhile; in the latter case all remaining items are passed over.
            if (!item || !unlocked)
                continue;
            VYRItemContainer *parent = item->parentContainer();
            lastHadParent = parent != nullptr;
            if (!parent)
                continue;
            lastParentPath = parent->getFullPath();
            VYRVault *vault = item->isVault() ? static_cast<VYRVault *>(item) : nullptr;
            if (vault) {
                // Only a vault whose folder is present gets the question about losing its files.
                // If the folder is missing, the entry is removed without asking.
                if (vault->physicalPathExists()) {
                    const int answer = execMessageBox(
                        QMessageBox::Question, windowTitle(),
                        tr("You have choosen to delete the vault titled [%1]. All files within this vault "
                           "will also be deleted. Do you wish to continue?")
                            .arg(vault->getName()),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
                    vault = qobject_cast<VYRVault *>(fs->getItemByPath(path));
                    // A No concerns this vault alone, and the loop goes on with the next selected
                    // item.
                    if (answer != QMessageBox::Yes || !vault)
                        continue;
                }
            } else if (!itemsConfirmed) {
                // Asked once for the files and folders of the selection, also
                // when vaults came first: none of them goes without the question.
                const int answer = execMessageBox(QMessageBox::Question, windowTitle(),
                                                  tr("Do you really want to delete the selected item(s)?"),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
                if (answer != QMessageBox::Yes) {
                    // No to the files and folders ends the loop, but does not take back vaults
                    // confirmed before. With two vaults accepted and then No for a file, pending
                    // holds two entries and both are still deleted. With nothing pending, the
                    // handler ends here and restores the cursor itself.
                    if (pending.isEmpty()) {
                        QApplication::restoreOverrideCursor();
                        startTimeOut();
                        return;
                    }
                    break;
                }
                itemsConfirmed = true;
                item = fs->getItemByPath(path);
                if (!item || !item->parentContainer())
                    continue;
                parent = item->parentContainer();
            }
            deleting = true;
            // Name, folder and identity are read while the vault is still loaded and listed;
            // unload() and removeVaultItem() follow, and after them the vault is not used again.
            const QString name = vault ? vault->getName() : item->getName();
            if (vault) {
                const QString folder = vault->getPhysicalPath();
                const bool ownFolder = isVaultsOwnFolder(vault);
                vault->unload();
                fs->removeVaultItem(name);
                // The folder goes last, when the vault is unloaded and off the list. A folder that
                // does not belong to this vault stays and is logged; one that no longer exists
                // needs no word.
                if (ownFolder)
                    Brendle::FileUtils::removePath(folder, false);
                else if (QFileInfo::exists(folder))
                    LOG_W << "vault folder left in place: it holds no version file of this vault" << folder;
            }
            pending.append(qMakePair(parent->getFullPath(), name));
            // Starts at the parent, as the item itself is about to go.
            touchUpwards(parent, QDateTime::currentDateTime());
        }
    } catch (const VYRException &e) {
        warn(e.message());
    }

    // Each entry has its own try block, so a failure is reported and the next entry still gets its
    // turn. Containers are found by path: if one was deleted through an earlier entry, the lookup
    // gives null and the entry is skipped.
    for (const auto &entry : qAsConst(pending)) {
        try {
            auto *container = qobject_cast<VYRItemContainer *>(fs->getItemByPath(entry.first));
            if (container)
                container->deleteItem(entry.second);
        } catch (const VYRException &e) {
            warn(e.message());
        }
    }

    if (deleting && lastHadParent) {
        try {
            // The search results are a list of item pointers, so deleted items must not stay in
            // them. The index is built anew from the present tree, and the text in the search box
            // is searched again.
            VYRSearchIndex::instance()->clear();
            VYRSearchIndex::instance()->rebuildSearchIndex();
            VYRSearchModel::instance()->setResults(VYRSearchIndex::instance()->search(ui->qSearchLed->text()));
            auto *parent = qobject_cast<VYRItemContainer *>(fs->getItemByPath(lastParentPath));
            // If the last parent is gone as well, the root is shown instead.
            if (!parent)
                parent = fs;
            onContainerModified(parent);
            updateView(parent);
            syncDirView();
        } catch (const VYRException &e) {
            warn(e.message());
        }
    }
    QApplication::restoreOverrideCursor();
    startTimeOut();
}

// Removes the one current entry of the vault view, without regard to a larger selection. The
// question comes first, and a vault or a file is turned down with a warning.
void MainWindow::on_actionRemove_Folder_triggered()
{
    const int answer = execMessageBox(QMessageBox::Question, windowTitle(),
                                      tr("Do you really want to remove the selected folder?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        startTimeOut();
        return;
    }
    try {
        // The first page of the stacked widget holds the tree view; for any other page the list
        // view is asked. The wrong view would give an entry the user is not looking at.
        QAbstractItemView *view = ui->vyrViewStackedWidget->currentIndex() == 0
                                      ? static_cast<QAbstractItemView *>(ui->treeView)
                                      : static_cast<QAbstractItemView *>(ui->listView);
        VYRItem *item = itemForIndex(view->currentIndex());
        VYRItemContainer *shown = shownContainer();
        if (!item || !shown) {
            startTimeOut();
            return;
        }
        LOG_D << "flush clipboard";
        COLEData::releaseItem(item);
        if (item->className() == VYRFolderClass) {
            // The folder is deleted by name from the shown container, so it has to be a direct
            // child of that container.
            shown->deleteItem(item->getName());
            onContainerModified(shown);
            updateView(shown);
            syncDirView();
        } else {
            execMessageBox(QMessageBox::Warning, windowTitle(), tr("The selected item is not a folder."),
                           QMessageBox::Ok, QMessageBox::Ok);
        }
    } catch (const VYRException &e) {
        warn(e.message());
    }
    startTimeOut();
}

// Asked by pasteLocalFiles() before the originals of cut files are removed from the disk.
bool MainWindow::confirmDelete()
{
    return ConfirmFileDeleteDialog::confirm(this);
}

// ---- Clipboard ---------------------------------------------------------------

namespace {

// The vault item paths of the application's own copy or cut, or nothing.
QStringList clipboardItemPaths(const QMimeData *data, bool *cut)
{
    if (!data)
        return QStringList();
    // The copy marker is tested first, so data carrying both markers counts as a copy and the
    // originals stay where they are.
    QString format;
    if (data->hasFormat(COLEData::copyMarkerFormat()))
        format = COLEData::copyMarkerFormat();
    else if (data->hasFormat(COLEData::cutMarkerFormat()))
        format = COLEData::cutMarkerFormat();
    else
        return QStringList();
    // Written only when a marker was found, so the caller has to set a starting value. A null
    // pointer is allowed for callers who need only the paths, such as canPaste().
    if (cut)
        *cut = format == COLEData::cutMarkerFormat();
    const QByteArray bytes = data->data(format);
    return bytes.isEmpty() ? QStringList() : ViewDropSupport::decodeItemPaths(bytes);
}

// Whether the file manager's data says the files were cut: its own marker
// ("cut" on the first line, or the KDE flag "1") or the 32-bit move effect.
bool localFilesWereCut(const QMimeData *data)
{
    const QByteArray effect = data->data(QStringLiteral("application/x-qt-windows-mime;value=\"Preferred DropEffect\""));
    if (effect.size() >= 4) {
        // The four bytes are put together with the lowest first: 02 00 00 00 gives 2, the move
        // effect, while 05 00 00 00 gives 5 and counts as a copy. The casts to quint8 matter,
        // because a signed char of 0x80 or more would otherwise fill the higher bits. With four
        // bytes present this answer is final, and the other markers are not read.
        const quint32 value = quint8(effect[0]) | quint32(quint8(effect[1])) << 8
                              | quint32(quint8(effect[2])) << 16 | quint32(quint8(effect[3])) << 24;
        LOG_D << "dropEffect:" << value;
        return value == 2;
    }
    const QByteArray gnome = data->data(QStringLiteral("x-special/gnome-copied-files"));
    // The first line decides: "cut" followed by file URLs is a cut, "copy" is not.
    if (!gnome.isEmpty())
        return gnome.split('\n').value(0).trimmed() == "cut";
    // A missing format gives an empty array, which does not equal "1". Files from a source without
    // any marker are therefore treated as copied and are not deleted.
    return data->data(QStringLiteral("application/x-kde-cutselection")).trimmed() == "1";
}

// Key and cipher of an item's vault; false outside a vault. The key is a
// shared copy: no text of it is made, which would stay in freed memory.
bool vaultKeyOf(VYRItem *item, VYRKey *key, int *cipherId)
{
    // On failure neither the key nor the cipher is written, so callers may use them only after
    // true.
    VYRVault *vault = nullptr;
    if (!item || item->getVault(vault) != 0 || !vault)
        return false;
    *key = vault->getKey();
    *cipherId = vault->getCipherId();
    return true;
}

// The originals of a cut that now have their counterpart in the container:
// files whose item exists there with the same size, and the folders (last,
// deepest first) that are removed only when they end up empty.
void collectEncrypted(const QString &localPath, VYRItem *counterpart, QStringList &files, QStringList &folders)
{
    const QFileInfo info(localPath);
    // Without a counterpart the original is not listed and stays on disk. Its folder may still be
    // listed, but it cannot be removed while this entry is in it.
    if (!counterpart)
        return;
    // Only real directories are walked. A link to a directory is not followed, so files outside
    // the pasted tree do not get on the list through it.
    if (info.isDir() && !info.isSymLink()) {
        auto *container = qobject_cast<VYRItemContainer *>(counterpart);
        if (!container)
            return;
        // Hidden and system entries have to be included: they need the same comparison with the
        // vault, and one that was passed over would keep its folder from becoming empty.
        const QFileInfoList entries =
            QDir(localPath).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries)
            collectEncrypted(entry.filePath(), container->findChildExact(entry.fileName()), files, folders);
        // Added after the entries, so the deepest folders come first. For a folder a holding a/b
        // the list is a/b, then a; in the other order a would still contain b when its turn came,
        // and would stay.
        folders << localPath;
    } else if (counterpart->className() == VYRFileClass && counterpart->storedSize() == info.size()) {
        files << localPath;
    }
}

} // namespace

void MainWindow::on_actionCopyItem_triggered()
{
    copyToClipboard(false);
}

void MainWindow::on_actionCutItem_triggered()
{
    copyToClipboard(true);
}

// Puts the selected items on the clipboard; an empty selection leaves the clipboard untouched. The
// data object is handed over to setClipboard() and not deleted here. For a cut it also gets this
// window, for a copy null.
void MainWindow::copyToClipboard(bool cut)
{
    try {
        const QList<VYRItem *> items = getSelectedItems();
        if (items.isEmpty())
            return;
        auto *data = new COLEData(items, cut ? COLEData::CutMode : COLEData::CopyMode, cut ? this : nullptr);
        COLEData::setClipboard(data);
        // The clipboard has just changed, so whether something can be pasted is worked out anew.
        ui->actionPasteItem->setEnabled(canPaste());
    } catch (const VYRException &e) {
        execMessageBox(QMessageBox::Warning, windowTitle(), e.message(), QMessageBox::Ok, QMessageBox::Ok);
    }
}

// Decides whether the clipboard fits the current item. The root and files take no paste. The
// application's own items are judged by key, cipher and place, local files only by whether the
// target can take them.
bool MainWindow::canPaste()
{
    QClipboard *clipboard = QApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    VYRItem *target = getCurrentItem();
    if (!data || !target || target == VYRFileSystem::instance() || target->className() == VYRFileClass)
        return false;

    // The application's own items first: asking their data for file URLs
    // would make the data object export plain copies.
    const QStringList paths = clipboardItemPaths(data, nullptr);
    if (!paths.isEmpty()) {
        // Encrypted files are copied as they are: every item must come from
        // a vault of the target vault's key and cipher.
        VYRKey targetKey = VYRKey::fromBytes(QByteArray());
        int targetCipher = 0;
        if (!vaultKeyOf(target, &targetKey, &targetCipher))
            return false;
        // One item that is gone, lies outside a vault or has another key or cipher refuses the
        // whole paste; there is no partial one.
        for (const QString &path : paths) {
            VYRKey key = VYRKey::fromBytes(QByteArray());
            int cipher = 0;
            VYRItem *source = VYRFileSystem::instance()->getItemByPath(path);
            if (!vaultKeyOf(source, &key, &cipher) || key != targetKey || cipher != targetCipher)
                return false;
        }
        return ViewDropSupport::itemsMayGoInto(paths, target);
    }
    // The test on the marker must come before the one for URLs, for the same reason as above:
    // asking this data for URLs would start an export.
    if (data->hasFormat(COLEData::copyMarkerFormat()) || data->hasFormat(COLEData::cutMarkerFormat()))
        return false; // items gone since the copy
    if (!ViewDropSupport::hasLocalUrls(data))
        return false;
    // A vault can be listed while its folder is missing, and then files could not be stored in it.
    // Other targets need only be containers.
    if (auto *vault = qobject_cast<VYRVault *>(target))
        return vault->physicalPathExists();
    return qobject_cast<VYRItemContainer *>(target) != nullptr;
}

void MainWindow::on_actionPasteItem_triggered()
{
    // The state of the action may be older than the clipboard, which other programs change too, so
    // the test is repeated here.
    if (!canPaste())
        return;
    VYRItem *target = getCurrentItem();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!target || !data)
        return;
    const QString targetPath = target->getFullPath();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Stays false if no marker is found, since clipboardItemPaths() then does not write it.
        bool cut = false;
        const QStringList paths = clipboardItemPaths(data, &cut);
        if (!paths.isEmpty())
            pasteItems(paths, targetPath, cut);
        else
            pasteLocalFiles(data, targetPath);
    } catch (const VYRException &e) {
        execMessageBox(QMessageBox::Warning, windowTitle(), e.message(), QMessageBox::Ok, QMessageBox::Ok);
    }
    QApplication::restoreOverrideCursor();
    // The progress window gone, no window may be active, and then the keys
    // reach no shortcut: the window takes them again, so that the next
    // Ctrl+V pastes as the enabled action says.
    if (isVisible() && !QApplication::activeWindow())
        activateWindow();
}

// Moves or copies vault items into the target, looking them up by path in each round. A missing
// source is passed over, while a missing target ends the loop, since no later item could be placed
// either.
void MainWindow::pasteItems(const QStringList &paths, const QString &targetPath, bool cut)
{
    VYRFileSystem *fs = VYRFileSystem::instance();
    const QString label = cut ? QStringLiteral("Moving Items...")
                              : QApplication::translate("MainWindowClass", "Copying file...");
    QProgressDialog progress(label, cut ? QStringLiteral("Cancel") : QApplication::translate("MainWindowClass", "Cancel"),
                             0, paths.size(), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.resize(400, 100);
    progress.show();
    bool replaceAll = false;
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        VYRItem *source = fs->getItemByPath(path);
        auto *target = qobject_cast<VYRItemContainer *>(fs->getItemByPath(targetPath));
        if (!target)
            break;
        if (!source)
            continue;
        VYRVault *vault = nullptr;
        if (target->getVault(vault) != 0 || !vault) {
            LOG_E << "getVault failed";
            break;
        }
        progress.setValue(i);
        if (progress.wasCanceled() || !unlocked)
            break;
        progress.setLabelText(
            (cut ? QApplication::translate("MainWindowClass", "Moving Item...") : tr("Copying Item...")) + path);
        if (!cut)
            QApplication::processEvents();
        // Kept as a path, because after a move the source no longer leads to the folder it came
        // from.
        const QString sourceFolder = source->getParentPath();
        if (target->findChild(source->getName()) && !replaceAll) {
            const int answer = execMessageBox(
                QMessageBox::Question, windowTitle(),
                tr("There is already a file with the same name in this location. Do you want to replace it?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            // Yes covers the remaining items too. After No a copy goes straight to the next item,
            // while a cut carries on and is held back by the test before moveItem().
            if (answer == QMessageBox::Yes)
                replaceAll = true;
            else if (!cut)
                continue;
            // The box ran a nested loop: look the items up again.
            source = fs->getItemByPath(path);
            if (!source || !fs->getItemByPath(targetPath))
                continue;
        }
        if (cut) {
            // Moves only if replacing was allowed or the place is free. For the target /V/a and an
            // item x the path tested is /V/a/x; after a No the item is found there and the source
            // stays where it was.
            if (replaceAll || !fs->getItemByPath(targetPath + QLatin1Char('/') + source->getName())) {
                COLEData::releaseItem(source);
                fs->moveItem(path, targetPath);
            }
            // The former folder is looked up anew after the move and reported as modified, if it
            // still exists.
            if (auto *former = qobject_cast<VYRItemContainer *>(fs->getItemByPath(sourceFolder)))
                onContainerModified(former);
        } else {
            fs->copyItem(path, targetPath);
        }
    }
    auto *target = qobject_cast<VYRItemContainer *>(fs->getItemByPath(targetPath));
    if (target)
        onContainerModified(target);
    progress.setValue(progress.maximum());
    QApplication::processEvents();
    progress.close();
    if (cut)
        QApplication::clipboard()->setMimeData(new QMimeData); // a cut is pasted once
    VYRItemContainer *shown = shownContainer();
    if (shown || target) {
        updateView(shown ? shown : target);
        syncDirView();
    }
}

// Encrypts files from the disk into the target container. If they were cut, it then asks, compares
// what arrived with the originals and has the matching originals deleted. Each step depends on the
// success of the one before, so a failure or a lock leaves the originals alone.
void MainWindow::pasteLocalFiles(const QMimeData *data, const QString &targetPath)
{
    VYRFileSystem *fs = VYRFileSystem::instance();
    QString containerPath;
    {
        auto *container = qobject_cast<VYRItemContainer *>(fs->getItemByPath(targetPath));
        if (!container)
            return;
        // Held only while cipher and path are read. The lock ends with this block, before
        // encryptItems() begins its work on the container.
        VYRItemTryLocker locker(container, false, editLockTimeout);
        VYRVault *vault = nullptr;
        if (container->getVault(vault) != 0 || !vault) {
            LOG_E << "getVault failed";
            return;
        }
        // Has to be set before encryptItems(), which is handed only the container path and the
        // files, not a cipher.
        currentCipherId.store(vault->getCipherId());
        containerPath = container->getFullPath_imp();
    }
    // Only local files: any other URL is ignored, never read as a path.
    const QStringList paths = ViewDropSupport::withoutVaultDrivePaths(ViewDropSupport::localPaths(data));
    if (paths.isEmpty())
        return;
    // Read before the encryption: the data belongs to the clipboard, which may change while events
    // are handled.
    const bool cut = localFilesWereCut(data);
    const bool encrypted = encryptItems(containerPath, paths);
    QApplication::processEvents();
    // The view is refreshed whether or not the encryption succeeded, as some files may have been
    // added before a failure.
    updateContainer(containerPath);
    unloadVaultsIfLocked();
    if (!encrypted || !unlocked)
        return;
    if (!cut) {
        LOG_D << "Copy items";
        return;
    }
    LOG_D << "Move items";
    // Declining keeps the originals and the clipboard; the encrypted files stay in the vault.
    if (!confirmDelete())
        return;
    // Emptied only after the user has agreed, so the cut files cannot be pasted again once their
    // originals are being removed.
    QApplication::clipboard()->clear();
    // Only what reached the vault is deleted; a folder only when nothing
    // else was left in it (files added meanwhile stay).
    QStringList files;
    QStringList folders;
    // Encryption and question both ran events, so the container is looked up again. Without it
    // nothing can be compared and nothing is deleted.
    auto *container = qobject_cast<VYRItemContainer *>(fs->getItemByPath(containerPath));
    if (!container)
        return;
    for (const QString &path : paths)
        collectEncrypted(path, container->findChildExact(QFileInfo(path).fileName()), files, folders);
    // The lists are captured by value, as this method returns before the worker is done. Files go
    // first, then folders from the deepest up; rmdir() refuses a directory that still has entries,
    // which protects files that were not encrypted.
    QThreadPool::globalInstance()->start([files, folders]() {
        for (const QString &file : files)
            QFile::remove(file);
        for (const QString &folder : folders)
            QDir().rmdir(folder);
    });
}

// ---- Local file browser -----------------------------------------------------------

bool MainWindow::isValidLocalName(const QString &name)
{
    // One entry of the folder it is typed in: nothing that leads elsewhere.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0))
           && name != QLatin1String(".") && name != QLatin1String("..");
}

QModelIndexList MainWindow::getSelectedLocalRows(QAbstractItemView *view)
{
    QModelIndexList rows;
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes()) {
        // The selection holds an index for each column of a row, so only column 0 is kept: three
        // rows of four columns give 12 indexes and three results. Prepending turns their order
        // round.
        if (index.column() == 0)
            rows.prepend(index);
    }
    return rows;
}

void MainWindow::syncLocalDirView()
{
    // The two models have separate indexes, so the folder shown is found in the directory model by
    // its path. An empty or unknown path gives an invalid index, and the tree keeps its position.
    const QModelIndex index = localDirModel->index(localModel->rootPath(), 0);
    if (index.isValid()) {
        ui->fsDirView->scrollTo(index);
        ui->fsDirView->setCurrentIndex(index);
    }
    // The vault views lose their selection, so that only the local side shows one.
    ui->treeView->clearSelection();
    ui->listView->clearSelection();
}

void MainWindow::on_actionBrowseComputer_triggered()
{
    stopTimeOut();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An empty root path stands for the computer itself rather than one folder;
    // on_fsTreeView_clicked() relies on this to hide Rename and Delete.
    localModel->setRootPath(QString());
    ui->fsTreeView->setFocus();
    ui->treeView->clearSelection();
    ui->listView->clearSelection();
    QApplication::restoreOverrideCursor();
    startTimeOut();
}

void MainWindow::browseLocation(QStandardPaths::StandardLocation location)
{
    stopTimeOut();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString path = QStandardPaths::writableLocation(location);
    // Qt returns an empty path when the location cannot be determined. The list then stays where
    // it is, and only the vault selection is cleared.
    if (!path.isEmpty()) {
        localModel->setRootPath(path);
        activeModel = localModel;
        ui->fsTreeView->setFocus();
        syncLocalDirView();
    }
    ui->treeView->clearSelection();
    ui->listView->clearSelection();
    QApplication::restoreOverrideCursor();
    startTimeOut();
}

void MainWindow::on_actionBrowseDesktop_triggered()
{
    browseLocation(QStandardPaths::DesktopLocation);
}

void MainWindow::on_actionBrowseMyDocuments_triggered()
{
    browseLocation(QStandardPaths::DocumentsLocation);
}

void MainWindow::on_fsDirView_clicked(const QModelIndex &index)
{
    stopTimeOut();
    // Off until the clicked folder proves to exist and to be writable. An invalid index or a
    // vanished folder leaves it off and shows the computer level.
    ui->actionNew_Folder->setEnabled(false);
    const QFileInfo info = localDirModel->fileInfo(index);
    if (index.isValid() && info.exists()) {
        localModel->setRootPath(info.absoluteFilePath());
        ui->actionNew_Folder->setEnabled(canWriteTo(info));
    } else {
        localModel->setRootPath(QString());
    }
    activeModel = localModel;
    ui->fsTreeView->setFocus();
    ui->treeView->clearSelection();
    ui->listView->clearSelection();
    startTimeOut();
}

void MainWindow::on_fsTreeView_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    stopTimeOut();
    // The click moves the work to the local side, so the actions meant for vault items are
    // switched off first. New Folder serves both sides and may be switched on again below.
    for (QAction *a : {ui->actionDecrypt_File, ui->actionRemove_Vault, ui->actionRemove_Folder,
                       ui->actionRenameItem, ui->actionDeleteItem, ui->actionNew_Folder, ui->actionAdd_Files,
                       ui->actionCopyItem, ui->actionCutItem, ui->actionPasteItem, ui->actionMoveItem})
        a->setEnabled(false);
    // A selection counts only while the list has the focus; otherwise the case without selected
    // rows applies.
    const QModelIndexList rows =
        ui->fsTreeView->hasFocus() ? getSelectedLocalRows(ui->fsTreeView) : QModelIndexList();
    const bool showsFolder = !localModel->rootPath().isEmpty();
    ui->actionLocalDeleteItem->setVisible(showsFolder);
    ui->actionLocalRenameItem->setVisible(showsFolder);
    // Renaming from the menu is meant for a single entry, so several rows switch it off.
    if (rows.size() >= 2) {
        ui->actionLocalRenameItem->setEnabled(false);
    } else if (rows.size() == 1) {
        // Added to the window so that their shortcuts work there. Adding an action the window
        // already has does not double it.
        addAction(ui->actionLocalRenameItem);
        addAction(ui->actionLocalDeleteItem);
        ui->actionLocalRenameItem->setEnabled(true);
        ui->actionLocalDeleteItem->setEnabled(true);
    } else {
        // With nothing selected the click concerns the shown folder, which must exist and be
        // writable for a new folder in it.
        const QFileInfo shown(localModel->rootPath());
        ui->actionNew_Folder->setEnabled(showsFolder && shown.exists() && canWriteTo(shown));
    }
    activeModel = localModel;
    startTimeOut();
}

void MainWindow::on_fsTreeView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    stopTimeOut();
    const QFileInfo info = localModel->fileInfo(index);
    // The entry may have been deleted since the list was filled; then nothing is opened.
    if (info.exists()) {
        if (info.isDir()) {
            localModel->setRootPath(info.absoluteFilePath());
            syncLocalDirView();
        } else {
            WindowsUtils::openFileInEditor(info.absoluteFilePath());
        }
    }
    activeModel = localModel;
    startTimeOut();
}

void MainWindow::localShowContextMenu(const QPoint &pos)
{
    // Rename and Delete act on the selected entries: on an empty spot, with
    // nothing selected, the menu would offer what does nothing.
    if (getSelectedLocalRows(ui->fsTreeView).isEmpty())
        return;
    QMenu menu(this);
    menu.addAction(ui->actionLocalRenameItem);
    menu.addAction(ui->actionLocalDeleteItem);
    // Must exist before exec(), which runs an event loop of its own, and ends when the menu has
    // closed.
    NestedLoopScope scope(this);
    menu.exec(ui->fsTreeView->viewport()->mapToGlobal(pos));
}

void MainWindow::on_actionLocalDeleteItem_triggered()
{
    // Paths are collected before the question, since the model may change while it is open and the
    // indexes would then no longer be valid.
    QStringList paths;
    for (const QModelIndex &index : getSelectedLocalRows(ui->fsTreeView))
        paths << localModel->fileInfo(index).absoluteFilePath();
    if (paths.isEmpty())
        return;
    const int answer = execMessageBox(QMessageBox::Question, windowTitle(),
                                      tr("Do you really want to delete the selected item(s)?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // The search results are emptied while the files are removed and filled again from the search
    // box at the end.
    VYRSearchModel::instance()->setResults(QList<VYRItem *>());
    for (const QString &path : qAsConst(paths)) {
        // A link goes by itself: what it points at is not the user's choice.
        if (QFileInfo(path).isSymLink())
            QFile::remove(path);
        else
            Brendle::FileUtils::removeDelayed(path, false);
    }
    VYRSearchModel::instance()->setResults(VYRSearchIndex::instance()->search(ui->qSearchLed->text()));
}

// Goes through the selected entries one at a time with a dialog for each. Cancel, a refused name
// or a failed rename affects only that entry, and the next one is still asked for.
void MainWindow::on_actionLocalRenameItem_triggered()
{
    const QString title = QStringLiteral("VYR Brendle") + QChar(0x2122);
    const QString okText = QApplication::translate("MainWindowClass", "OK");
    const QModelIndexList rows = getSelectedLocalRows(ui->fsTreeView);
    QStringList paths;
    // Taken before the first rename, because each rename changes the model the indexes belong to.
    for (const QModelIndex &index : rows)
        paths << localModel->fileInfo(index).absoluteFilePath();
    for (const QString &oldPath : qAsConst(paths)) {
        const QFileInfo info(oldPath);
        VYRInputDialog dialog(this, title, tr("Please enter a new name:") + QString(40, QLatin1Char(' ')));
        dialog.setTextValue(Brendle::FileUtils::fileName(oldPath));
        if (execDialog(&dialog) != QDialog::Accepted || !unlocked)
            continue;
        const QString name = dialog.textValue();
        if (name.isEmpty())
            continue;
        // Refuses names such as a/b or .., so the new path built below stays in the entry's own
        // folder.
        if (!isValidLocalName(name)) {
            showMessage(QMessageBox::Information, title, tr("The application can not rename a file"),
                        QStringList() << okText);
            continue;
        }
        const QString newPath = info.absolutePath() + QLatin1Char('/') + name;
        // exists() follows links and is false for one whose target is missing, so links are tested
        // separately and are not overwritten. An unchanged name ends here too, as the entry itself
        // is found.
        if (QFileInfo::exists(newPath) || QFileInfo(newPath).isSymLink()) {
            showMessage(QMessageBox::Information, title,
                        tr("An item with the name you specified already exists. Please try again."),
                        QStringList() << okText);
            continue;
        }
        if (!QDir().rename(oldPath, newPath))
            showMessage(QMessageBox::Information, title, tr("The application can not rename a file"),
                        QStringList() << okText);
    }
}
