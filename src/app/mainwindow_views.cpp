// The vault pane: what it shows, the action rules, navigation, search and
// the context menus.

#include "mainwindow.h"

#include "appglobals.h"
#include "appinfo.h"
#include "appvalues.h"
#include "mainwindowform.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "bidi.h"
#include "vyrsearchindex.h"
#include "vyrsearchmodel.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QTimer>
#include <QtConcurrent>

namespace {
// The lockers in updateView, syncDirView, updateContainer and applySelectionRules share this
// limit. A wait that runs out reaches them as a VYRException, so a locker belongs inside a try
// block: an exception leaving a slot would end the program.
const int lockTimeout = 20000;

// The model is recognised by its object name, not by its address, so that name has to stay exactly
// this string. If the two drift apart, the folder view counts as search results and
// restoreVaultModel swaps models on each call. A null model gives false.
bool isVaultModel(const QAbstractItemModel *model)
{
    return model && model->objectName() == QLatin1String("VYRFileSystemModel");
}
} // namespace

// ---- What is shown -------------------------------------------------------

VYRItemContainer *MainWindow::shownContainer() const
{
    // The model's root container is the one record of where the pane is. It keeps its value while
    // search results are shown, which is how restoreVaultModel finds the way back.
    return VYRFileSystemModel::instance()->rootContainer();
}

// The tree view can answer for both vault views because the search and restoreVaultModel switch
// the model on the two together. Without a model there are no results, so the answer is false.
bool MainWindow::showingSearchResults() const
{
    return ui->treeView->model() && !isVaultModel(ui->treeView->model());
}

QAbstractItemView *MainWindow::visibleVaultView() const
{
    // Page 1 of the stack holds the list view, which draws both the icon mode and the list mode;
    // page 0 holds the table used for Details.
    if (ui->vyrViewStackedWidget->currentIndex() == 1)
        return ui->listView;
    return ui->treeView;
}

// An index only means something to the model that made it. Search results are a flat list looked
// up by row; other indexes, from the table as well as from the folder tree, are resolved by the
// tree model. The result can be null, so callers test it.
VYRItem *MainWindow::itemForIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    if (auto *search = qobject_cast<const VYRSearchModel *>(index.model()))
        return search->itemAt(index.row());
    return VYRFileSystemTreeModel::instance()->itemFromIndex(index);
}

QList<VYRItem *> MainWindow::getSelectedItems()
{
    // The folder tree counts only while it has the keyboard focus. The same call can therefore
    // return different items before and after a focus change, so take the list once and keep it
    // for the whole operation.
    QAbstractItemView *view = ui->dirView->hasFocus() ? static_cast<QAbstractItemView *>(ui->dirView)
                                                       : visibleVaultView();
    QList<VYRItem *> items;
    if (!view->selectionModel())
        return items;
    // The icon view selects single items, not whole rows of the table
    // model: the first column names the item in both views.
    QModelIndexList rows;
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes()) {
        if (index.column() == 0)
            rows.append(index);
    }
    // Qt promises no order for selectedIndexes. Sorting by row makes first() the topmost selected
    // item, which getCurrentContainer depends on when several are selected.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &row : qAsConst(rows)) {
        if (VYRItem *item = itemForIndex(row))
            items.append(item);
    }
    return items;
}

// Names one item to act on. Exactly one selected item is returned as it is; with none or several
// selected, or with the focus in the folder tree, the shown container stands in.
VYRItem *MainWindow::getCurrentItem()
{
    if (ui->dirView->hasFocus())
        return shownContainer();
    const QList<VYRItem *> selected = getSelectedItems();
    if (selected.size() == 1)
        return selected.first();
    return shownContainer();
}

// Gives the container that an action should work in. One selected folder or vault is itself the
// target; a file, or a selection of several, leads to the parent of the first item. Among search
// results that parent can be a different container from the shown one.
VYRItemContainer *MainWindow::getCurrentContainer()
{
    VYRItemContainer *c = shownContainer();
    if (ui->dirView->hasFocus())
        return c;
    const QList<VYRItem *> selected = getSelectedItems();
    if (selected.isEmpty())
        return c;
    VYRItem *first = selected.first();
    // The static_cast has no run-time check. It relies on files being the one kind of item that is
    // not a container, so a new kind of plain item would have to be excluded here too.
    if (selected.size() == 1 && first->className() != VYRFileClass)
        return static_cast<VYRItemContainer *>(first);
    return first->parentContainer();
}

// ---- Refresh -------------------------------------------------------------

void MainWindow::updateView(VYRItemContainer *c)
{
    try {
        // Leaving the search comes first, because the views must be on the vault model for the new
        // root to be seen. That call may itself run updateView once for the old root; the inner
        // run finds the vault model in place, returns from restoreVaultModel at once, and so the
        // recursion ends.
        restoreVaultModel();
        VYRFileSystemModel::instance()->setRootContainer(c);
        VYRItemContainer *shown = shownContainer();
        VYRItemTryLocker locker(shown, false, lockTimeout);
        m_shownVault = qobject_cast<VYRVault *>(shown->getVaultContainer());
        QString title;
        if (shown->canAddFiles()) {
            title = tr("My Protected Files");
            if (qobject_cast<VYRFolder *>(shown)) {
                const QString path = shown->getPath();
                // section() with start 1 drops the first part of the path, the slash is put back
                // in front. A path such as Work/Docs/2020 gives the title "My Protected Files -
                // /Docs/2020". A vault itself is no VYRFolder and gets the title without a path.
                title += QStringLiteral(" - ") + Brendle::ltrRun(QLatin1Char('/') + path.section(QLatin1Char('/'), 1));
            }
        } else {
            title = tr("My Vaults");
        }
        ui->lblVaultTitle->setText(title);
        applyContainerRules(shown);
        if (shown->className() != VYRFileSystemClass)
            updateVaultStats(shown);
        // Details is applied again here because the right page depends on the container just
        // shown: the table inside a vault, icons at the top level. List mode isn't handled here,
        // so enterVault and reapplyCheckedMode do that themselves.
        if (ui->actionDetails->isChecked())
            on_actionDetails_triggered();
        ui->treeView->setFocus(Qt::OtherFocusReason);
        updateSyncIcon();
    } catch (const VYRException &e) {
        warn(e.message());
    }
}

// Stores a change and brings the views up to date. A change to the list of vaults saves the list
// and goes through the vaults in it; a change deeper down saves only the vault it happened in. A
// failed save is reported and the rest of the work goes on.
void MainWindow::onContainerModified(VYRItemContainer *c)
{
    try {
        if (c && c->className() == VYRFileSystemClass) {
            const QString listFile = settingsPath + QStringLiteral("/filesystem.dat");
            if (VYRFileSystem::instance()->saveToFile(listFile, masterKey) != 0)
                warn(tr("The list of vaults could not be saved to %1.").arg(listFile));
            const int count = c->getCount();
            for (int i = 0; i < count; ++i) {
                auto *vault = qobject_cast<VYRVault *>(c->getChild(i));
                // A vault whose file can't be reached now, for instance on a drive that is not
                // plugged in, is neither saved nor scanned, but it stays in the list.
                if (!vault || !vault->physicalPathExists())
                    continue;
                // The tests run from left to right, so save() is reached only for a vault that is
                // loaded and changed. Vaults that are not loaded still get their scan below.
                if (vault->isLoaded() && vault->isModified() && vault->save() != 0)
                    warn(tr("The changes to the vault %1 could not be saved.").arg(vault->getName()));
                startSyncScan(vault);
            }
            resetView();
            VYRFileSystemTreeModel::instance()->refresh();
            // Nothing is rebuilt at this point. The cleared flag makes the next text typed into
            // the search field start a fresh build.
            searchIndexBuilt = false;
            return;
        }
        const bool iconMode = ui->actionThumbnail->isChecked()
                              && ui->listView->viewMode() == QListView::IconMode;
        if (iconMode)
            ui->listView->setViewMode(QListView::ListMode);
        VYRVault *vault = nullptr;
        // getVault reports success with 0 and hands the vault back through its argument. The
        // pointer is tested as well, since the code below uses it directly.
        if (c && c->getVault(vault) == 0 && vault && vault->physicalPathExists()) {
            if (vault->save() != 0)
                warn(tr("The changes to the vault %1 could not be saved.").arg(vault->getName()));
            startSyncScan(vault);
        }
        VYRFileSystemTreeModel::instance()->refresh();
        if (iconMode)
            ui->listView->setViewMode(QListView::IconMode);
        // The rebuild runs in the thread pool and is not waited for. Results on display are looked
        // up again when searchIndexRebuilt hears that the new index is ready.
        QtConcurrent::run([]() { VYRSearchIndex::instance()->rebuildSearchIndex(); });
    } catch (const VYRException &e) {
        warn(e.message());
    }
}

void MainWindow::startSyncScan(VYRVault *vault)
{
    // Not waited for here; the destructor waits for the pool before the
    // service goes.
    QPointer<VYRVault> guard(vault);
    VYRSync *service = &sync;
    // A cancel meant for earlier work must not leave later scans returning
    // at once with nothing computed.
    service->resetCancel();
    // The job captures the service's address and a guarded pointer, not the window. If the vault
    // has been deleted before the job gets its turn in the pool, the pointer is null and the job
    // does nothing.
    QtConcurrent::run([service, guard]() {
        if (guard)
            service->scanVault(guard.data());
    });
}

// Makes the folder tree follow the vault pane. Each top-level row is searched until one branch
// holds the shown path. An empty path leaves the tree as it is.
void MainWindow::syncDirView()
{
    VYRItemContainer *c = shownContainer();
    try {
        VYRItemTryLocker locker(c, true, lockTimeout);
        const QString path = c->getFullPath();
        if (path.isEmpty())
            return;
        QAbstractItemModel *model = ui->dirView->model();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            const QModelIndex found = findDirViewItem(model->index(row, 0), path);
            if (found.isValid()) {
                ui->dirView->expand(found);
                ui->dirView->scrollTo(found);
                // Setting the current index from code does not emit clicked(), so
                // on_dirView_clicked is not run again and the two panes don't chase each other.
                ui->dirView->setCurrentIndex(found);
                break;
            }
        }
    } catch (const VYRException &e) {
        LOG_E << "MainWindow::syncDirView" << VYRLogger::item(e.message());
    }
}

// Searches one branch depth first and returns the index whose full path equals the one sought, or
// an invalid index. An exception is logged and counts as not found, so syncDirView can go on with
// the next top-level row.
QModelIndex MainWindow::findDirViewItem(const QModelIndex &start, const QString &path)
{
    try {
        VYRItem *item = itemForIndex(start);
        if (!item || item->className() == VYRFileClass)
            return QModelIndex();
        const QString full = item->getFullPath();
        if (full == path)
            return start;
        // The prefix test only saves work by skipping branches that can't hold the path; the match
        // is decided by the comparison above. Looking for /A10/x, the branch /A1 passes the test
        // too, finds nothing among its children, and the caller's loop moves on to /A10.
        if (path.startsWith(full, Qt::CaseInsensitive)) {
            const QAbstractItemModel *model = start.model();
            const int rows = model->rowCount(start);
            for (int row = 0; row < rows; ++row) {
                const QModelIndex found = findDirViewItem(model->index(row, 0, start), path);
                if (found.isValid())
                    return found;
            }
        }
    } catch (const VYRException &e) {
        LOG_E << "MainWindow::findDirViewItem" << VYRLogger::item(e.message());
    }
    return QModelIndex();
}

void MainWindow::updateContainer(const QString &containerPath)
{
    // A path that leads to nothing, or to a file, gives null here and the call ends without a
    // message.
    auto *container = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(containerPath));
    if (!container)
        return;
    try {
        {
            // The lock covers only the saving and ends with this inner block, before updateView
            // takes its own lock on the container it shows.
            VYRItemTryLocker locker(container, false, lockTimeout);
            onContainerModified(container);
        }
        updateView(container);
    } catch (const VYRException &e) {
        warn(e.message());
    }
}

// Puts the pane into icon mode and clears the status line, while the user's choice of mode stays
// ticked. With Details ticked, icons are shown now, and the tick is what later brings the table
// back inside a vault.
void MainWindow::resetView()
{
    // Both ticks must be read before the next call, because on_actionThumbnail_triggered clears
    // them.
    const bool details = ui->actionDetails->isChecked();
    const bool list = ui->actionList->isChecked();
    on_actionThumbnail_triggered();
    if (details || list) {
        ui->actionDetails->setChecked(details);
        ui->actionList->setChecked(list);
        ui->actionThumbnail->setChecked(false);
    }
    ui->lblStatusText->setText(QString());
    ui->lblStatusIcon->hide();
}

void MainWindow::restoreVaultModel()
{
    // Does nothing while the vault model is already in place, so callers can use it freely before
    // showing something. This early return is also what ends the recursion with updateView at the
    // bottom.
    if (!ui->treeView->model() || isVaultModel(ui->treeView->model()))
        return;
    VYRFileSystemModel *model = VYRFileSystemModel::instance();
    ui->treeView->setModel(model);
    ui->listView->setModel(model);
    // Undoes the widening of column 5, which the search sets to at least 250 for its results.
    ui->treeView->header()->resizeSection(5, 70);
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui->treeView),
                                    static_cast<QAbstractItemView *>(ui->listView)}) {
        view->setDragEnabled(true);
        view->setAcceptDrops(true);
        // setModel gives a view a new selection model, and connections made to the previous one
        // don't carry over. Without this the action rules would stop following the selection after
        // the first search.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &MainWindow::vyrSelectionChanged, Qt::UniqueConnection);
    }
    updateView(model->rootContainer());
}

void MainWindow::enterContainer(VYRItemContainer *container)
{
    if (!container)
        return;
    const QString path = container->getPath();
    // A repeat of the last entry is not added, so opening the same folder twice in a row takes
    // only one step to go back.
    if (navigationHistory->isEmpty() || navigationHistory->last() != path)
        navigationHistory->append(path);
    // The index points one past the last entry, which means there is nothing to go forward to.
    // on_actionMoveBack_triggered lowers it before reading, so it starts with the entry just
    // added.
    historyIndex = navigationHistory->size();
    restoreVaultModel();
    updateView(container);
    syncDirView();
}

// ---- Rule set A: the shown container ------------------------------------

void MainWindow::applyContainerRules(VYRItemContainer *c)
{
    const QList<VYRItem *> s = getSelectedItems();
    const bool addFiles = c->canAddFiles();
    const bool addFolder = c->canAddFolder();
    ui->actionDecrypt_File->setEnabled(false);
    // These first settings depend on the container alone. Some are replaced further down: Remove
    // Vault is switched off now and on again for a single selected vault, and the rules for an
    // empty selection set several of them anew.
    ui->actionAddSyncPeer->setEnabled(addFiles);
    ui->actionAdd_Files->setEnabled(addFiles);
    ui->actionRemove_Vault->setEnabled(false);
    ui->actionNew_Folder->setEnabled(addFolder);
    ui->actionVaultProperty->setEnabled(addFolder);
    ui->actionRemove_Folder->setEnabled(false);
    for (QAction *a : {ui->actionNew_Vault, ui->actionOptions, ui->actionAdd_Existing_Vault,
                       ui->actionChange_Password, ui->actionSelectAll, ui->actionLock})
        a->setEnabled(unlocked);
    ui->actionBackupVault->setVisible(unlocked);
    ui->actionBackupAllVault->setVisible(unlocked);
    ui->actionBackupAllVault->setEnabled(unlocked);
    ui->actionRestore_Vault->setVisible(unlocked);
    ui->actionRestore_Vault->setEnabled(unlocked);
    ui->actionNew_Flash->setVisible(unlocked);
    // A new flash drive needs the program unlocked, not itself running from one, and at least one
    // drive plugged in. The order of the tests means drives are not asked for while the program is
    // locked.
    ui->actionNew_Flash->setEnabled(unlocked && !runningFromFlash && VYRStickManager::hasDrives());
    ui->actionRenameItem->setEnabled(s.size() == 1 && s.first()->className() != VYRFileSystemClass);
    ui->actionDeleteItem->setEnabled(canDeleteAll(s));
    ui->actionDeleteItem->setVisible(unlocked);
    ui->actionRemove_Vault->setEnabled(s.size() == 1 && s.first()->className() == VYRVaultClass);
    const bool copy = canCopySelection();
    ui->actionCopyItem->setEnabled(copy);
    ui->actionCutItem->setEnabled(copy);
    ui->actionMoveItem->setEnabled(copy);
    ui->actionPasteItem->setEnabled(canPaste());
    ui->actionMoveHome->setEnabled(c->className() != VYRFileSystemClass);
    // With two entries, index 2 allows only Back, index 1 allows both directions and index 0 only
    // Forward. Whoever changes historyIndex has to run these rules afterwards, or the arrows show
    // the old position.
    ui->actionMoveBack->setEnabled(historyIndex > 0);
    ui->actionMoveForward->setEnabled(historyIndex < navigationHistory->size());
    // A newly shown container has no selection yet; the selection rules for
    // none apply, so nothing keeps the state of the container shown before.
    if (s.isEmpty())
        applyEmptySelectionRules(c);
}

// ---- Rule set B: the selection -------------------------------------------

void MainWindow::applyEmptySelectionRules(VYRItemContainer *c)
{
    const bool addFolder = c->canAddFolder();
    const bool addFiles = c->canAddFiles();
    ui->actionNew_Folder->setEnabled(addFolder);
    ui->actionAddSyncPeer->setEnabled(addFolder);
    ui->actionBackupVault->setEnabled(addFolder);
    ui->actionAdd_Files->setEnabled(addFiles);
    ui->actionVaultProperty->setEnabled(addFiles);
    ui->lblStatusIcon->setVisible(addFiles);
    ui->lblStatusText->setVisible(addFiles);
    ui->actionRestoreItem->setVisible(false);
    ui->actionOpenInExplorer->setVisible(false);
}

void MainWindow::useVaultKeys(bool vault)
{
    // Del and F2 belong to the pane clicked last: the local pair sits on the
    // window while the local pane is active, the vault pair comes through
    // the Edit menu.
    if (vault) {
        // Removing an action that is not on the window has no effect, and adding one that is
        // already there does not double it. The switch can therefore run on each click without
        // keeping track of the current state.
        removeAction(ui->actionLocalRenameItem);
        removeAction(ui->actionLocalDeleteItem);
    } else {
        removeAction(ui->actionDeleteItem);
        addAction(ui->actionLocalRenameItem);
        addAction(ui->actionLocalDeleteItem);
    }
}

// Sets the actions after a click or a change of selection. The ones that depend on the items are
// switched off first and then on again case by case, so a kind of item not mentioned below leaves
// them off.
void MainWindow::applySelectionRules()
{
    VYRItemContainer *c = shownContainer();
    const QList<VYRItem *> s = getSelectedItems();
    for (QAction *a : {ui->actionDecrypt_File, ui->actionRemove_Vault, ui->actionRemove_Folder,
                       ui->actionRenameItem, ui->actionRestoreItem, ui->actionDeleteItem,
                       ui->actionCopyItem, ui->actionCutItem, ui->actionPasteItem, ui->actionMoveItem})
        a->setEnabled(false);
    const bool copy = canCopySelection();
    ui->actionCopyItem->setEnabled(copy);
    ui->actionCutItem->setEnabled(copy);
    ui->actionMoveItem->setEnabled(copy);
    ui->actionPasteItem->setEnabled(canPaste());
    // Only one pane keeps a selection: choosing something in the vault pane clears the local one.
    // The view may not have a selection model yet, hence the test.
    if (ui->fsTreeView->selectionModel())
        ui->fsTreeView->selectionModel()->clearSelection();

    if (s.isEmpty()) {
        applyEmptySelectionRules(c);
    } else if (s.size() == 1) {
        VYRItem *item = s.first();
        try {
            // A lock that can't be had leaves by the catch below. Rename, delete and decrypt then
            // stay off as set at the top, and the user sees the message.
            VYRItemTryLocker locker(item, false, lockTimeout);
            const int kind = item->className();
            ui->actionDecrypt_File->setEnabled(kind == VYRFileClass || kind == VYRFolderClass);
            ui->actionRemove_Folder->setEnabled(kind == VYRFolderClass);
            ui->actionDeleteItem->setEnabled(item->canDelete());
            useVaultKeys(true);
            // The path is empty only at the top level, where the vaults are listed. There new
            // files and folders would go into the selected vault, so that item is asked; deeper
            // down they go into the shown container, whatever is selected in it.
            const bool inside = !c->getPath().isEmpty();
            const bool addFolder = inside ? c->canAddFolder() : item->canAddFolder();
            const bool addFiles = inside ? c->canAddFiles() : item->canAddFiles();
            ui->actionNew_Folder->setEnabled(addFolder);
            ui->actionAdd_Files->setEnabled(addFiles);
            ui->actionVaultProperty->setEnabled(addFiles);
            ui->actionBackupVault->setEnabled(true);
            ui->actionBackupAllVault->setEnabled(true);
            if (auto *vault = qobject_cast<VYRVault *>(item)) {
                ui->actionRemove_Vault->setEnabled(true);
                // These fields describe the vault selected last and keep their values when a file
                // or folder is selected afterwards. showContextMenu later looks in archivePath to
                // decide whether a file has versions to restore.
                selectedVault = vault;
                selectedVaultKey = vault->getKey();
                archivePath = backupPath + QLatin1Char('/') + vault->getId().toString()
                              + QStringLiteral("/archive/");
                ui->actionRenameItem->setEnabled(vault->isLoaded());
                ui->actionVaultProperty->setEnabled(true);
                ui->lblStatusIcon->setVisible(true);
                ui->lblStatusText->setVisible(true);
                ui->actionOpenInExplorer->setVisible(true);
                // The entry is visible for any selected vault but can be used only while the vault
                // is mounted.
                ui->actionOpenInExplorer->setEnabled(vault->isMounted());
                updateVaultStats(vault);
                ui->actionAddSyncPeer->setEnabled(vault->canAddFiles());
            } else {
                ui->actionRenameItem->setEnabled(kind != VYRFileSystemClass);
                const bool file = kind == VYRFileClass;
                ui->actionAddSyncPeer->setEnabled(!file);
                ui->actionRestoreItem->setVisible(file);
                ui->actionRestoreItem->setEnabled(file);
                ui->actionVaultProperty->setEnabled(kind == VYRFolderClass);
                ui->actionOpenInExplorer->setVisible(false);
            }
        } catch (const VYRException &e) {
            showMessage(QMessageBox::Warning, windowTitle(), e.message(),
                        QStringList() << QApplication::translate("MainWindowClass", "OK"));
        }
    } else {
        for (QAction *a : {ui->actionVaultProperty, ui->actionBackupVault, ui->actionNew_Folder,
                           ui->actionAdd_Files, ui->actionAddSyncPeer})
            a->setEnabled(false);
        ui->actionOpenInExplorer->setVisible(false);
        ui->actionDeleteItem->setEnabled(canDeleteAll(s));
        // Search results can mix items from many places, so each one is checked. In the folder
        // view the selected items share the shown container, and only the top level lists vaults,
        // so the kind of the container is enough.
        ui->actionDecrypt_File->setEnabled(showingSearchResults() ? hasNoVaults(s)
                                                                  : c->className() != VYRFileSystemClass);
    }
    updateSyncIcon();
    activeModel = VYRFileSystemModel::instance();
}

// The test for an empty selection is needed because hasNoVaults is true for an empty list.
bool MainWindow::canCopySelection()
{
    const QList<VYRItem *> s = getSelectedItems();
    return !s.isEmpty() && hasNoVaults(s);
}

bool MainWindow::hasNoVaults(const QList<VYRItem *> &items)
{
    for (VYRItem *item : items) {
        const int kind = item->className();
        if (kind == VYRVaultClass || kind == VYRFileSystemClass)
            return false;
    }
    return true;
}

// One item that can't be deleted switches the action off for the whole selection. The empty list
// is refused first, since the loop alone would let it pass.
bool MainWindow::canDeleteAll(const QList<VYRItem *> &items)
{
    if (items.isEmpty())
        return false;
    for (VYRItem *item : items) {
        if (!item->canDelete())
            return false;
    }
    return true;
}


// ---- Clicks ---------------------------------------------------------------

void MainWindow::on_treeView_clicked(const QModelIndex &)
{
    // Handlers in this file stop the time-out before their work and start it again after it. A
    // return added between the two calls must start it as well, or it stays stopped.
    stopTimeOut();
    applySelectionRules();
    startTimeOut();
}

void MainWindow::on_listView_clicked(const QModelIndex &index)
{
    on_treeView_clicked(index);
}

// Covers changes of selection made without a click, such as by the keyboard. The index handed on
// is not used: applySelectionRules reads the selection again, which is why the tree view's index
// will do for the list view too.
void MainWindow::vyrSelectionChanged()
{
    on_treeView_clicked(ui->treeView->selectionModel() ? ui->treeView->selectionModel()->currentIndex()
                                                       : QModelIndex());
}

void MainWindow::on_listView_doubleClicked(const QModelIndex &index)
{
    on_treeView_doubleClicked(index);
}

void MainWindow::on_treeView_doubleClicked(const QModelIndex &index)
{
    if (auto *file = qobject_cast<VYRFile *>(itemForIndex(index))) {
        stopTimeOut();
        openFileInEditor(file);
        activeModel = VYRFileSystemModel::instance();
        startTimeOut();
        return;
    }
    auto *container = qobject_cast<VYRItemContainer *>(itemForIndex(index));
    if (!container)
        return;
    stopTimeOut();
    // A vault is a container as well, so it has to be tested before the general case. It may still
    // need loading or repair, which enterVault does; a folder lies in a vault already loaded and
    // can be shown directly.
    if (auto *vault = qobject_cast<VYRVault *>(container)) {
        enterVault(vault);
        activeModel = VYRFileSystemModel::instance();
        startTimeOut();
        return;
    }
    searchIndexBuilt = false;
    enterContainer(container);
    activeModel = VYRFileSystemModel::instance();
    startTimeOut();
}

// Opens a vault in stages: check that its file is there, offer a repair if the index is missing,
// record it in the history, load it if needed, then show it. Each stage may end the call, and the
// pane then stays where it was.
void MainWindow::enterVault(VYRVault *vault)
{
    const QStringList ok{QApplication::translate("MainWindowClass", "OK")};
    const QString notLoaded = tr("This vault could not be loaded, it may be located on another computer or the "
                                 "original vault file has been manually removed.");
    vaultEntered = true;
    // The message boxes, and the work they allow in between, can outlive the vault. After each of
    // them the guard is tested before the plain pointer is used again.
    const QPointer<VYRVault> guard(vault);
    try {
        if (!QFileInfo::exists(vault->getPhysicalPath())) {
            showMessage(QMessageBox::Warning, windowTitle(), notLoaded, ok);
            return;
        }
        if (!QFileInfo::exists(vault->getIndexFileName())) {
            const int answer = execMessageBox(
                QMessageBox::Question, AppInfo::productName() + QStringLiteral(" - ") + tr("Load Vault"),
                tr("The vault's location is accessible but the vault could not be loaded. Do you want to try to "
                   "repair the vault?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
            // While the question was open the vault may have been removed or the program locked. A
            // Yes given before that no longer counts, and the same test follows the repair.
            if (answer != QMessageBox::Yes || !guard || lockPending() || !unlocked)
                return;
            repairVault(guard);
            if (!guard || lockPending() || !unlocked)
                return;
        }
        const QString path = vault->getPath();
        if (navigationHistory->isEmpty() || navigationHistory->last() != path)
            navigationHistory->append(path);
        historyIndex = navigationHistory->size();
        if (!vault->isLoaded()) {
            QString error;
            try {
                vault->unloadChildren();
                // The function returns 1 when the vault has gone before loading starts. Any value
                // but 0 means failure, and the guard is tested first, so that 1 is never reported
                // as a read error of a vault that no longer exists.
                const int loaded = loadVaultHere(vault, [guard]() { return guard ? guard->load() : 1; });
                if (!guard || loaded == VYRVault::OpenElsewhere)
                    return; // the user has been told where it is open
                if (loaded != 0)
                    error = tr("the vault index could not be read");
                else
                    connectVaultSignals(vault);
            } catch (const VYRException &e) {
                // A thrown exception and a failing return code both end up as text in error, so
                // one message below serves the two.
                error = e.message();
            }
            if (!error.isEmpty()) {
                currentCipherId.store(vault->getCipherId());
                selectedVaultKey = vault->getKey();
                showMessage(QMessageBox::Warning, windowTitle(),
                            tr("This vault could not be loaded, it may be located on another computer or the "
                               "original vault file has been manually removed. The error is: %1")
                                .arg(error),
                            ok);
                return;
            }
        }
        currentCipherId.store(vault->getCipherId());
        selectedVaultKey = vault->getKey();
        if (vault->isLoaded()) {
            restoreVaultModel();
            updateView(vault);
            // The checked view mode holds inside the vault too.
            if (ui->actionList->isChecked())
                on_actionList_triggered();
            syncDirView();
        }
        restoreVaultModel();
        searchIndexBuilt = false;
    } catch (const VYRException &e) {
        warn(e.message());
    }
}

// A single click in the tree shows a container, loading its vault first if needed. Unlike
// enterVault it adds nothing to the history and does not offer a repair.
void MainWindow::on_dirView_clicked(const QModelIndex &index)
{
    stopTimeOut();
    auto *container = qobject_cast<VYRItemContainer *>(itemForIndex(index));
    if (container) {
        auto *vault = qobject_cast<VYRVault *>(container);
        bool shown = true;
        if (vault && !vault->isLoaded()) {
            try {
                const QPointer<VYRVault> guard(vault);
                const int loaded = loadVaultHere(vault, [guard]() { return guard ? guard->load() : 1; });
                if (!guard) {
                    startTimeOut();
                    return;
                }
                // Two outcomes keep the pane where it is: a vault open elsewhere and an exception
                // while loading. In other cases updateView below runs.
                if (loaded == VYRVault::OpenElsewhere)
                    shown = false;
                else if (loaded == 0) {
                    // Loading the same vault again must not make the slots run twice for one
                    // signal; the unique connection prevents that.
                    connect(vault, &VYRVault::vaultChanged, this, &MainWindow::vault_changed, Qt::UniqueConnection);
                    connect(vault, &VYRVault::vaultRefresh, this, &MainWindow::vault_refresh, Qt::UniqueConnection);
                    connect(vault, &VYRVault::vaultDamaged, this, &MainWindow::vault_damaged, Qt::UniqueConnection);
                }
            } catch (const VYRException &e) {
                shown = false;
                showMessage(QMessageBox::Warning, windowTitle(),
                            tr("This vault could not be loaded, it may be located on another computer or the "
                               "original vault file has been manually removed. The error is: %1")
                                .arg(e.message()),
                            QStringList() << QApplication::translate("MainWindowClass", "OK"));
            }
        }
        if (shown)
            updateView(container);
        activeModel = VYRFileSystemModel::instance();
    }
    startTimeOut();
}

void MainWindow::onModelSorted()
{
    VYRFileSystemTreeModel::instance()->refresh();
    // The tree has just been refreshed, so the shown container is looked up again and made
    // current.
    syncDirView();
}

// ---- View modes and columns ---------------------------------------------

void MainWindow::carryCurrentIndex(QAbstractItemView *from, QAbstractItemView *to)
{
    const QModelIndex current = from->currentIndex();
    VYRItem *item = itemForIndex(current);
    // The index is handed over only if both views use the same model, since Qt ignores or misreads
    // a foreign one. Column 0 is chosen because the list view shows that column: with the date
    // cell of row 4 current in the table, the name cell of row 4 becomes current there.
    if (item && item != shownContainer() && to->model() == current.model())
        to->setCurrentIndex(current.sibling(current.row(), 0));
}

// Once set from code, spacing, movement and resize mode are no longer adjusted by setViewMode.
// This function and applyListSettings must therefore set the same properties, or a value from the
// other mode remains.
void MainWindow::applyIconsSettings()
{
    ui->listView->setSpacing(10);
    ui->listView->setResizeMode(QListView::Adjust);
    ui->listView->setMovement(QListView::Free);
    ui->listView->setIconSize(QSize(48, 48));
    ui->listView->setViewMode(QListView::IconMode);
}

void MainWindow::applyListSettings()
{
    ui->listView->setSpacing(0);
    ui->listView->setResizeMode(QListView::Fixed);
    ui->listView->setMovement(QListView::Snap);
    ui->listView->setIconSize(QSize(16, 16));
    ui->listView->setViewMode(QListView::ListMode);
}

void MainWindow::on_actionThumbnail_triggered()
{
    stopTimeOut();
    vaultEntered = false;
    ui->actionThumbnail->setChecked(true);
    ui->actionDetails->setChecked(false);
    ui->actionList->setChecked(false);
    VYRFileSystemModel::instance()->setThumbnailMode(true);
    // The current item is carried over only when the page really changes. If the list view is
    // already on top, its own current item is the right one.
    if (ui->vyrViewStackedWidget->currentIndex() == 0) {
        ui->vyrViewStackedWidget->setCurrentIndex(1);
        carryCurrentIndex(ui->treeView, ui->listView);
    }
    applyIconsSettings();
    startTimeOut();
}

void MainWindow::on_actionList_triggered()
{
    stopTimeOut();
    try {
        ui->actionList->setChecked(true);
        ui->actionDetails->setChecked(false);
        ui->actionThumbnail->setChecked(false);
        VYRFileSystemModel::instance()->setThumbnailMode(false);
        // An empty full path means the top level, which is shown as icons whatever mode is ticked.
        // Inside a vault the list view comes to the front and takes over the table's current item.
        if (!shownContainer()->getFullPath().isEmpty()) {
            if (ui->vyrViewStackedWidget->currentIndex() == 0) {
                ui->vyrViewStackedWidget->setCurrentIndex(1);
                carryCurrentIndex(ui->treeView, ui->listView);
            }
            applyListSettings();
        } else {
            on_actionThumbnail_triggered();
            // on_actionThumbnail_triggered has just ticked itself and cleared the others. Setting
            // the ticks again keeps List as the chosen mode for the next vault.
            ui->actionList->setChecked(true);
            ui->actionDetails->setChecked(false);
            ui->actionThumbnail->setChecked(false);
        }
    } catch (const VYRException &e) {
        warn(e.message());
    }
    startTimeOut();
}

void MainWindow::on_actionDetails_triggered()
{
    stopTimeOut();
    try {
        ui->actionDetails->setChecked(true);
        ui->actionList->setChecked(false);
        ui->actionThumbnail->setChecked(false);
        VYRFileSystemModel::instance()->setThumbnailMode(false);
        if (!shownContainer()->getFullPath().isEmpty()) {
            // The reverse of the other two modes: the table on page 0 comes to the front and takes
            // its current item from the list view.
            if (ui->vyrViewStackedWidget->currentIndex() == 1) {
                ui->vyrViewStackedWidget->setCurrentIndex(0);
                carryCurrentIndex(ui->listView, ui->treeView);
            }
        } else {
            on_actionThumbnail_triggered();
            ui->actionDetails->setChecked(true);
            ui->actionList->setChecked(false);
            ui->actionThumbnail->setChecked(false);
        }
    } catch (const VYRException &e) {
        // A lock time-out while the shown container is read must not end the
        // program; the view stays as it was.
        warn(e.message());
    }
    startTimeOut();
}

void MainWindow::setColumnVisible(int column, bool visible)
{
    ui->treeView->setColumnHidden(column, !visible);
    // Contents may have changed while the column was hidden, so its width is fitted when it comes
    // back.
    if (visible)
        ui->treeView->resizeColumnToContents(column);
}

// The numbers in these handlers are column positions in the model. A column inserted or moved
// there needs the same change here, and also for column 5 in the search and in restoreVaultModel.
void MainWindow::on_actionShowName_triggered() { setColumnVisible(0, ui->actionShowName->isChecked()); }
void MainWindow::on_actionShowType_triggered() { setColumnVisible(1, ui->actionShowType->isChecked()); }
void MainWindow::on_actionShowDateModified_triggered()
{
    setColumnVisible(2, ui->actionShowDateModified->isChecked());
}
void MainWindow::on_actionShowDateCreated_triggered()
{
    setColumnVisible(3, ui->actionShowDateCreated->isChecked());
}
void MainWindow::on_actionShowOriginalSize_triggered()
{
    setColumnVisible(4, ui->actionShowOriginalSize->isChecked());
}

void MainWindow::showHeaderContextMenu(const QPoint &pos)
{
    QMenu menu(this);
    // The menu borrows these actions from the form and does not own them, so they outlast the menu
    // on the stack. The name and type columns are not offered here.
    menu.addAction(ui->actionShowDateModified);
    menu.addAction(ui->actionShowDateCreated);
    menu.addAction(ui->actionShowOriginalSize);
    NestedLoopScope scope(this);
    menu.exec(ui->treeView->header()->mapToGlobal(pos));
}

// ---- History ---------------------------------------------------------------

void MainWindow::reapplyCheckedMode()
{
    // Used after moving through the history. With Thumbnail ticked there is nothing to do; the
    // other modes run their handler again, because the page to show depends on the new container.
    if (ui->actionDetails->isChecked()) {
        on_actionDetails_triggered();
        ui->actionDetails->setChecked(true);
        ui->actionList->setChecked(false);
        ui->actionThumbnail->setChecked(false);
    } else if (ui->actionList->isChecked()) {
        on_actionList_triggered();
        ui->actionList->setChecked(true);
        ui->actionDetails->setChecked(false);
        ui->actionThumbnail->setChecked(false);
    }
}

void MainWindow::on_actionMoveBack_triggered()
{
    stopTimeOut();
    try {
        if (historyIndex > 0) {
            // Back shows the parent of the entry, not the entry before it. With the history A, A/B
            // and index 2, the first step reads A/B and shows A; the second reads A and shows the
            // top level. An entry that no longer exists is passed over, leaving the view
            // unchanged.
            --historyIndex;
            VYRItem *item = VYRFileSystem::instance()->getItemByPath(navigationHistory->at(historyIndex));
            if (item) {
                VYRItemContainer *parent = item->parentContainer();
                restoreVaultModel();
                if (parent)
                    updateView(parent);
                // The top level has only the icon view, so it gets the reset; elsewhere the ticked
                // mode is applied.
                if (!parent || parent->getPath().isEmpty())
                    resetView();
                else
                    reapplyCheckedMode();
                applyContainerRules(shownContainer());
            }
        }
    } catch (const VYRException &e) {
        warn(e.message());
    }
    startTimeOut();
}

void MainWindow::on_actionMoveForward_triggered()
{
    stopTimeOut();
    try {
        if (historyIndex < navigationHistory->size()) {
            auto *container = qobject_cast<VYRItemContainer *>(
                VYRFileSystem::instance()->getItemByPath(navigationHistory->at(historyIndex)));
            if (container) {
                // The index moves only if the entry still leads to a container. It must move
                // before updateView, which sets the arrows from it. Continuing the example for
                // Back, index 0 shows A and index 1 shows A/B, after which Forward is off.
                ++historyIndex;
                restoreVaultModel();
                updateView(container);
                reapplyCheckedMode();
            }
        }
    } catch (const VYRException &e) {
        warn(e.message());
    }
    startTimeOut();
}

void MainWindow::on_actionMoveHome_triggered()
{
    stopTimeOut();
    // The reset comes first, so that updateView meets the ticks in their final state. Going home
    // adds no entry and leaves the position in the history alone.
    resetView();
    updateView(VYRFileSystem::instance());
    syncDirView();
    startTimeOut();
}

// ---- Search ---------------------------------------------------------------

void MainWindow::on_qSearchLed_textChanged(const QString &text)
{
    // This runs for each letter typed; the unique connection keeps a single one.
    connect(VYRSearchIndex::instance(), &VYRSearchIndex::rebuilt, this, &MainWindow::searchIndexRebuilt,
            Qt::UniqueConnection);
    if (!searchIndexBuilt) {
        // The flag is set when the build starts, not when it ends, so the next letters typed don't
        // start a second build.
        searchIndexBuilt = true;
        VYRSearchIndex::instance()->clear();
        // The connection is made before setFuture, so a build that ends very quickly can't finish
        // unheard.
        connect(&searchWatcher, &QFutureWatcher<void>::finished, this,
                &MainWindow::rebuildSearchIndexFinished, Qt::UniqueConnection);
        searchWatcher.setFuture(QtConcurrent::run([]() { VYRSearchIndex::instance()->rebuildSearchIndex(); }));
        // A build that is already done falls through and the search runs at once. Otherwise this
        // call ends here, and rebuildSearchIndexFinished searches later.
        if (!searchWatcher.isFinished()) {
            // The box only tells; it neither blocks the window nor takes the
            // keys typed meanwhile: the search runs with the field's text
            // as it is when the index is ready.
            if (!searchWaitBox) {
                auto *box = new QMessageBox(this);
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->setAttribute(Qt::WA_ShowWithoutActivating);
                box->setWindowModality(Qt::NonModal);
                box->setWindowTitle(windowTitle());
                box->setText(tr("Please wait untill build of search index finished..."));
                box->setStandardButtons(QMessageBox::NoButton);
                // The box has no buttons, so the user can't answer it; locking the program takes
                // it away.
                connect(this, SIGNAL(appLocked()), box, SLOT(reject()));
                searchWaitBox = box;
                box->show();
                ui->qSearchLed->setFocus(Qt::OtherFocusReason);
            }
            return;
        }
    }
    if (searchWaitBox && !searchWatcher.isFinished())
        return; // the first build is still running: rebuildSearchIndexFinished searches
    stopTimeOut();
    try {
        if (text.isEmpty()) {
            searchPending = false;
            restoreVaultModel();
            // Going back to the vault model ends in updateView, which gives the focus to the
            // table. It is returned here so that the user can go on typing.
            ui->qSearchLed->setFocus(Qt::OtherFocusReason);
        } else {
            bool busy = false;
            const QList<VYRItem *> found = VYRSearchIndex::instance()->search(text, &busy);
            // A rebuild is running: what is shown stays until it has ended.
            searchPending = busy;
            VYRSearchModel *results = VYRSearchModel::instance(); // process-wide, outlives the window
            // During a rebuild the answer may be incomplete, so it does not replace results
            // already on display. If the views still show folders there is nothing to keep, and
            // what was found is shown for now; searchPending makes searchIndexRebuilt search
            // again.
            if (!busy || ui->treeView->model() != results)
                results->setResults(found);
            for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui->treeView),
                                            static_cast<QAbstractItemView *>(ui->listView)}) {
                // The model is set only on the first search. Setting it for each letter would give
                // the view a new selection model every time.
                if (view->model() != results) {
                    view->setModel(results);
                    // The results' place in the vaults reads whole, not in the
                    // narrow column the folder view keeps there.
                    if (view == ui->treeView)
                        ui->treeView->header()->resizeSection(
                            5, qMax(250, ui->treeView->header()->sectionSize(5)));
                    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                            &MainWindow::vyrSelectionChanged, Qt::UniqueConnection);
                }
                // Results come from different folders, so there is no one place to drop onto.
                // restoreVaultModel turns dragging and dropping on again.
                view->setDragEnabled(false);
                view->setAcceptDrops(false);
            }
            ui->lblVaultTitle->setText(tr("Search Results"));
            // No container is on show to add to. These actions come back through
            // applyContainerRules when the vault model returns.
            ui->actionAdd_Files->setEnabled(false);
            ui->actionNew_Folder->setEnabled(false);
            ui->actionAdd_Existing_Vault->setEnabled(false);
        }
    } catch (const VYRException &e) {
        warn(e.message());
    }
    startTimeOut();
}

void MainWindow::rebuildSearchIndexFinished()
{
    // The slot belongs to one build only; on_qSearchLed_textChanged connects it again when it
    // starts the next one.
    disconnect(&searchWatcher, &QFutureWatcher<void>::finished, this,
               &MainWindow::rebuildSearchIndexFinished);
    // A message box without buttons ignores close(); done() hides it and,
    // with WA_DeleteOnClose, deletes it.
    if (searchWaitBox)
        searchWaitBox->done(QDialog::Accepted);
    // The program may have been locked while the index was being built. The text is read from the
    // field now, so letters typed during the wait count.
    if (unlocked)
        on_qSearchLed_textChanged(ui->qSearchLed->text());
}

void MainWindow::searchIndexRebuilt()
{
    // Results shown before a change, or a search that met a rebuild, are
    // looked up again in the new index.
    if (!unlocked || !searchIndexBuilt || (searchWaitBox && !searchWatcher.isFinished()))
        return;
    // A new index matters only if results are on display or a search is still owed. A user who has
    // gone back to the folders is not pulled into the results again.
    if (!searchPending && !showingSearchResults())
        return;
    const QString text = ui->qSearchLed->text();
    if (!text.isEmpty())
        on_qSearchLed_textChanged(text);
}

// ---- Context menus ---------------------------------------------------------

void MainWindow::showContextMenu(const QPoint &pos)
{
    stopTimeOut();
    // Both vault views can send this request, and the position is relative to the one that did.
    // Called directly, without a sender, the visible view is used.
    auto *view = qobject_cast<QAbstractItemView *>(sender());
    if (!view)
        view = visibleVaultView();
    const QList<VYRItem *> s = getSelectedItems();
    ui->actionSyncStatus->setEnabled(false);
    VYRVault *vault = nullptr;
    if (s.size() == 1 && s.first()->getVault(vault) == 0)
        ui->actionSyncStatus->setEnabled(true);
    if (s.size() == 1) {
        if (s.first()->className() == VYRFileClass) {
            // Versions can come from the archive folder of the vault selected last or from the
            // vault format itself, from version 3 on. The vault pointer stays null if getVault
            // failed, so it is tested before use.
            const bool versions = QDir(archivePath).exists() || (vault && vault->getVersion() >= 3);
            ui->actionRestoreItem->setVisible(versions);
            ui->actionRestoreItem->setEnabled(versions);
        } else {
            ui->actionRestoreItem->setVisible(false);
        }
    } else {
        ui->actionRestoreItem->setEnabled(false);
    }
    ui->actionDeleteItem->setVisible(true);

    QMenu menu(this);
    menu.addAction(ui->actionOpenInExplorer);
    // Qt collapses separators that have no visible action between them, so entries hidden by the
    // rules leave no double lines.
    menu.addSeparator();
    menu.addAction(ui->actionCopyItem);
    menu.addAction(ui->actionCutItem);
    menu.addAction(ui->actionPasteItem);
    menu.addAction(ui->actionMoveItem);
    menu.addSeparator();
    menu.addAction(ui->actionBackupVault);
    menu.addAction(ui->actionRestoreItem);
    menu.addAction(ui->actionAdd_Files);
    menu.addAction(ui->actionAddSyncPeer);
    menu.addAction(ui->actionSyncStatus);
    menu.addAction(ui->actionDecrypt_File);
    menu.addSeparator();
    // New Vault is offered only at the top level with no single item selected, since
    // getCurrentItem returns the selected item otherwise.
    if (getCurrentItem() == VYRFileSystem::instance())
        menu.addAction(ui->actionNew_Vault);
    menu.addAction(ui->actionNew_Folder);
    menu.addSeparator();
    menu.addAction(ui->actionRenameItem);
    menu.addSeparator();
    menu.addAction(ui->actionDeleteItem);
    menu.addAction(ui->actionVaultProperty);
    {
        // The menu runs its own event loop, and the scope covers just that time. It has ended
        // before the time-out starts again.
        NestedLoopScope scope(this);
        menu.exec(view->viewport()->mapToGlobal(pos));
    }
    startTimeOut();
}

void MainWindow::showDirViewContextMenu(const QPoint &pos)
{
    stopTimeOut();
    QMenu menu(this);
    // These are the same actions as in the vault pane, in the state the last rules left them.
    // Nothing is set here, so a change to the rules shows in this menu too.
    menu.addAction(ui->actionCopyItem);
    menu.addAction(ui->actionCutItem);
    menu.addAction(ui->actionPasteItem);
    menu.addSeparator();
    menu.addAction(ui->actionNew_Folder);
    menu.addAction(ui->actionRenameItem);
    menu.addAction(ui->actionMoveItem);
    menu.addAction(ui->actionDeleteItem);
    {
        NestedLoopScope scope(this);
        menu.exec(ui->dirView->viewport()->mapToGlobal(pos));
    }
    startTimeOut();
}

// ---- Select All -------------------------------------------------------------

void MainWindow::on_actionSelectAll_triggered()
{
    try {
        // The pane with the keyboard focus decides what is selected. With the focus elsewhere, in
        // the folder tree or the search field for example, nothing happens.
        QWidget *focus = QApplication::focusWidget();
        if (focus == ui->listView || focus == ui->treeView) {
            auto *view = static_cast<QAbstractItemView *>(focus);
            // Selecting can run applySelectionRules through the selection signal before this call
            // returns. The settings below come after it and have the last word.
            view->selectAll();
            // The delete key goes to the pane just selected: the other pane's action is taken off
            // the window before this one is added, so the key does not mean two things.
            removeAction(ui->actionLocalDeleteItem);
            addAction(ui->actionDeleteItem);
            ui->actionDeleteItem->setEnabled(true);
            ui->actionLocalDeleteItem->setEnabled(false);
            const int selected = view->selectionModel() ? view->selectionModel()->selectedRows(0).size() : 0;
            if (selected > 0) {
                ui->actionCutItem->setEnabled(true);
                ui->actionCopyItem->setEnabled(true);
                ui->actionPasteItem->setEnabled(false);
            }
            // Adding needs one clear target, so it is switched off for several items. With a
            // single item in the container the earlier state is kept.
            if (selected > 1) {
                ui->actionAdd_Files->setEnabled(false);
                ui->actionNew_Folder->setEnabled(false);
            }
        } else if (focus == ui->fsTreeView) {
            ui->fsTreeView->selectAll();
            // The mirror image for the local pane. Cut and copy here belong to the vault items, so
            // they are switched off.
            removeAction(ui->actionDeleteItem);
            addAction(ui->actionLocalDeleteItem);
            ui->actionLocalDeleteItem->setEnabled(true);
            ui->actionDeleteItem->setEnabled(false);
            ui->actionCutItem->setEnabled(false);
            ui->actionCopyItem->setEnabled(false);
        }
    } catch (const VYRException &e) {
        warn(e.message());
    }
}
