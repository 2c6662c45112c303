#pragma once

#include "mainwindowservices.h"
#include "updatecheck.h"
#include "vyrexpireddate.h"
#include "vyrkey.h"
#include "vyrsync.h"

#include <QFutureWatcher>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QStandardPaths>
#include <QFileInfo>
#include <QModelIndexList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class AddVaultItemDelegate;
class ExitSignals;
class VYRCryptoThread;
class LocalFileSystemModel;
class PushButtonHandle;
class QAbstractItemModel;
class QAbstractItemView;
class QFileDialog;
class QFileSystemModel;
class QLockFile;
class QMessageBox;
class QMimeData;
class QProgressDialog;
class QTimer;
class QTranslator;
class UpdateDownloader;
class Ui_MainWindowClass;
class VYRFile;
class VYRFileWatcher;
class VYRItem;
class VYRItemContainer;
class VYRRegister;
class UpdateDownloader;
namespace Platform {
class DriveNotifier;
}
namespace Brendle {
class InstanceFolder;
}
class VYRVault;

// The application's one top-level window and the controller of everything
// the user does: start-up and shutdown, the login and vault pages, every
// menu, tool-bar and context-menu action, the lock and the inactivity timer.
class MainWindow : public MainWindowServices
{
    Q_OBJECT
public:
    // What the command line asks for.
    struct CommandLine
    {
        bool debugLog = false;     // "-d" or "-dd", any letter case
        bool languageForced = false;
        QString language;          // the value after "-lang"
        bool reset = false;        // "-r", any letter case
    };
    static CommandLine parseCommandLine(const QStringList &arguments);

    // Where the process-dependent folders come from; tests point them into
    // temporary folders. Empty fields take the platform's own locations.
    struct Locations
    {
        QString dataLocation;      // per-user application data
        QString documentsLocation; // the user's documents folder
        QString applicationFilePath;
        QStringList arguments;     // the command line, program name first
        // Scheme and host of the update server; the build setting when the
        // locations were not injected. Empty: no automatic update check.
        QString updateServer;
    };
    static void setLocations(const Locations &locations);
    static Locations locations();

    // Answers a box the window is about to show, instead of the user: called
    // once the box is on screen; it clicks a button or leaves the box open.
    using MessageAnswerer = std::function<void(QMessageBox *box)>;
    static void setMessageAnswerer(const MessageAnswerer &answerer);
    static const MessageAnswerer &messageAnswerer();

    // Milliseconds of one "minute" of the inactivity lock (60000; tests
    // shrink it) and the wait that processes events (the splash, later the
    // login lock-out).
    static void setMinuteLength(int ms);
    static int minuteLength();
    using DelayFunction = std::function<void(int ms)>;
    static void setDelayFunction(const DelayFunction &delay);
    static void wait(int ms);

    // Runs the first-run wizard in place of its modal exec and returns its
    // result; tests drive the wizard's pages with it. Unset: exec.
    using FirstRunWizard = std::function<int(VYRRegister *wizard)>;
    static void setFirstRunWizard(const FirstRunWizard &wizard);

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    int init();
    bool aborted = false;

    Ui_MainWindowClass *form() const { return ui; }
    QString settingsFolder() const { return settingsPath; }
    QString settingsFile() const { return settingFilePath; }
    bool isUnlocked() const { return unlocked; }
    QTimer *inactivityTimerObject() const { return inactivityTimer; }
    const QList<QString> &history() const { return *navigationHistory; }
    int historyPosition() const { return historyIndex; }

    // ---- Message boxes (the window's modal boxes; the lock rejects them).
    int showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                    const QStringList &buttons) override;
    int execMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                       QMessageBox::StandardButtons buttons,
                       QMessageBox::StandardButton defaultButton) override;
    // Runs a modal dialog under the lock protocol (activity restarts the
    // inactivity timer, the lock rejects it) and as a nested loop that the
    // lock waits for before it frees any item.
    int execDialog(QDialog *dialog) override;

    // Held by every action that waits with events processed (a box, a
    // dialog, a worker run): a lock meanwhile switches to the login page at
    // once but frees the vault items only when the last scope ends, so no
    // outer frame is left holding freed items. Such an action looks its
    // items up again by path once its wait returns.
    class NestedLoopScope
    {
    public:
        explicit NestedLoopScope(MainWindow *window);
        ~NestedLoopScope();
        Q_DISABLE_COPY(NestedLoopScope)
    private:
        QPointer<MainWindow> m_window;
    };
    bool lockPending() const { return m_lockPending; }

    // The orderly exit of Exit in the File menu, asked for from outside (a
    // signal, the end of the session): every dialog and box is rejected,
    // running work is cancelled, and once no nested loop runs any more the
    // window closes and the event loop ends; the destructor then saves,
    // unmounts, wipes the copies and releases the locks. Boxes that would
    // ask something meanwhile are not shown.
    void requestExit();
    bool exitRequested() const { return m_exitPending; }
    // The exit signals and the session manager's end of the session lead to
    // requestExit (with the exit's deadline armed) and saveForSessionEnd.
    void endOnRequest(ExitSignals *exitSignals);
    // The session is about to end: every changed vault is saved now and the
    // settings written, so that nothing depends on the exit that follows.
    void saveForSessionEnd();

    // ---- Views, navigation and refresh.
    VYRItem *getCurrentItem();
    VYRItemContainer *getCurrentContainer();
    QList<VYRItem *> getSelectedItems();
    VYRItemContainer *shownContainer() const;
    void updateView(VYRItemContainer *container) override;
    void onContainerModified(VYRItemContainer *container) override;
    void syncDirView() override;
    void updateContainer(const QString &containerPath) override;
    void unloadVaultsIfLocked() override;
    void resetView();
    void restoreVaultModel();
    bool showingSearchResults() const;
    // Enters a container as a double click does: the view shows it and the
    // history gains its path unless it is the last entry.
    void enterContainer(VYRItemContainer *container);

    // ---- Pages. The vault page as a completed login or first run leaves
    // it: unlocked, view actions and search on, the full Tools menu, the
    // timer armed.
    void showVaultPage();
    void showLoginActions(bool on);
    bool canCopySelection();
    static bool hasNoVaults(const QList<VYRItem *> &items);
    static bool canDeleteAll(const QList<VYRItem *> &items);
    // The paste test; true when the application clipboard holds vault items
    // that the current container can take.
    bool canPaste();

    // ---- Later actions plug in here.
    bool encryptItems(const QString &containerPath, const QStringList &localPaths) override;
    bool decryptItems(const QList<VYRItem *> &items, const QString &localFolder) override;
    bool copyItems(const QStringList &localPaths, const QString &targetFolder, bool move) override;
    bool confirmDelete() override;
    void onLocalFilesChanged(const QString &path) override;
    void reportAssertion(const QString &file, int line, const QString &function,
                         const QString &condition) override;
    void shutDownAfterFailure() override;

signals:
    void updateDownloadProgress(qint64 received, qint64 total);
    void copyAppToFlash();
    void downloadFail(QString message);
    void on_Cancel();
    void syncProgress(int percent);
    void syncRemove(VYRVault *vault, qint64 total, QStringList vaultItems, QStringList diskItems);

public slots:
    void fileSystemChanged(VYRItemContainer *container) override;
    void updateRestore() override;
    void syncVaults(QList<VYRVault *> &vaults) override;
    void SaveResetConfirmDelete() override;
    void updateSyncIcon() override;
    void rebuildSearchIndexFinished();
    void searchIndexRebuilt();
    void stopTimeOut();
    void startTimeOut() override;
    void timeout_timer();
    void on_actionExit_triggered();
    void on_actionList_triggered();
    void on_actionDetails_triggered();
    void on_actionThumbnail_triggered();
    void on_treeView_clicked(const QModelIndex &index);
    void on_dirView_clicked(const QModelIndex &index);
    void on_listView_clicked(const QModelIndex &index);
    void on_listView_doubleClicked(const QModelIndex &index);
    void on_treeView_doubleClicked(const QModelIndex &index);
    void showContextMenu(const QPoint &pos);
    void showHeaderContextMenu(const QPoint &pos);
    void on_actionMoveHome_triggered();
    void on_actionMoveBack_triggered();
    void on_actionMoveForward_triggered();
    void on_actionLock_triggered();
    void on_qSearchLed_textChanged(const QString &text);
    void vyrSelectionChanged();
    void on_actionShowName_triggered();
    void on_actionShowType_triggered();
    void on_actionShowDateModified_triggered();
    void on_actionShowDateCreated_triggered();
    void on_actionShowOriginalSize_triggered();
    void on_actionSelectAll_triggered();
    void showDirViewContextMenu(const QPoint &pos);
    void onModelSorted();
    void pbHandleClicked(bool checked);
    void onMoveSplitter(int pos, int index);
    void vault_changed(VYRVault *vault);
    void vault_refresh(const QString &path);
    void vault_damaged(VYRVault *vault);
    // A save of a vault was refused as another writer holds it now, or the
    // disk has no room for its lock: the user is told, the changes stay.
    void vault_saveRefused(VYRVault *vault, const QString &reason);
    // Something was to be written through the drive into a folder whose
    // repair was put off: the user hears why it was refused, and may
    // repair now.
    void vault_writeAwaitsRepair(VYRVault *vault, const QString &folderPath);
    // Rebuilds the vault's index with the repair of the properties dialog,
    // its progress window shown; the repair's result (VaultRepair::Result).
    int repairVault(VYRVault *vault);
    // A double click on a vault: checks its folder and index (offering the
    // repair), loads it and shows it in the checked view mode.
    void enterVault(VYRVault *vault);
    // updateView for a refresh that the user did not start.
    void refreshShown(VYRItemContainer *container);
    void showPasswordHint();

    // Languages, updates and problem reports
public:
    static UpdateCheck::UpdateCheckResult checkUpdate(UpdateCheck::Offer *offer = nullptr, QString *errorText = nullptr);
    // The one download of updates and flash-drive packages, made on first use.
    UpdateDownloader *updateDownloader();
public slots:
    bool autoUpdate();
    void on_actionCheckUpdate_triggered();
    void on_cboLanguage_currentIndexChanged(int index);
    void downloadAndInstallUpdate();
    void downloadAndInstallUpdate(const QUrl &url);
    void cancelDownload();
    void on_actionNew_Flash_triggered();
private:
    static UpdateCheck::Context updateContext();
    UpdateDownloader *m_downloader = nullptr;

    // Editing, clipboard, password, sync, backup, properties, local files
public slots:
    void on_actionNew_Folder_triggered();
    void on_actionRenameItem_triggered();
    void on_actionMoveItem_triggered();
    void on_actionDeleteItem_triggered();
    void on_actionRemove_Folder_triggered();
    void on_actionCopyItem_triggered();
    void on_actionCutItem_triggered();
    void on_actionPasteItem_triggered();
    void on_actionChange_Password_triggered();
    // The reminder; a login connects it to expiredDate's expired().
    void actionPasswordExpired_triggered();
    void on_actionAddSyncPeer_triggered();
    void on_actionSynchronize_triggered();
    void on_actionSyncStatus_triggered();
    void syncCancel();
    void syncItemRemove(VYRVault *vault, qint64 total, QStringList vaultItems, QStringList diskItems);
    void updateSyncProgress(int value);
    void on_actionBackupAllVault_triggered();
    void on_actionBackupVault_triggered();
    void backupVaultProgress(qint64 bytes);
    void on_actionRestore_Vault_triggered();
    void on_actionRestoreItem_triggered();
    void on_actionVaultProperty_triggered();
    void on_actionOptions_triggered();
    void on_actionAbout_triggered();
    void on_actionSupport_Center_triggered();
    void on_actionBrowseComputer_triggered();
    void on_actionBrowseDesktop_triggered();
    void on_actionBrowseMyDocuments_triggered();
    void on_fsDirView_clicked(const QModelIndex &index);
    void on_fsTreeView_clicked(const QModelIndex &index);
    void on_fsTreeView_doubleClicked(const QModelIndex &index);
    void localShowContextMenu(const QPoint &pos);
    void on_actionLocalDeleteItem_triggered();
    void on_actionLocalRenameItem_triggered();

public:
    // The progress window of a vault repair: the sync progress dialog in
    // repair mode.
    QWidget *openRepairProgress(QWidget *parent, QObject *repair) override;
    // A new name for a local entry: not empty, no "/" or NUL, not "." or "..".
    static bool isValidLocalName(const QString &name);
    void syncLocalDirView();
    static QModelIndexList getSelectedLocalRows(QAbstractItemView *view);

    // Picks the disk folder of a new sync peer instead of the folder dialog
    // (tests); empty: the dialog.
    using PeerFolderChooser = std::function<QString(MainWindow *window)>;
    static void setPeerFolderChooser(const PeerFolderChooser &chooser);
    static const PeerFolderChooser &peerFolderChooser();

private:
    // The trimmed name the user typed; empty when rejected.
    QString askName(const QString &prompt, const QString &preset = QString());
    void info(const QString &text);
    bool localPaneActive() const;
    // Moves the items at these paths into the container at targetPath.
    void moveItemsTo(const QStringList &itemPaths, const QString &targetPath);
    static bool isVaultsOwnFolder(VYRVault *vault);
    void copyToClipboard(bool cut);
    void pasteItems(const QStringList &paths, const QString &targetPath, bool cut);
    void pasteLocalFiles(const QMimeData *data, const QString &targetPath);
    // The vaults of the selection (one entry per selected item), else all
    // vaults on the vault list, else the shown container's vault.
    QList<VYRVault *> vaultsForSync();
    void browseLocation(QStandardPaths::StandardLocation location);
    static PeerFolderChooser &peerFolderChooserStore();
    // The latest direct backup of one vault.
    qint64 backupDone = 0;
    qint64 backupTotal = 0;
    QPointer<QProgressDialog> backupProgress;
    // Set when the options dialog brought the delete confirmation back.
    bool resetConfirmDelete = false;

    // Login, adding, extracting, opening
public slots:
    void on_ledPassword_returnPressed();
    void on_btnLogin_clicked(bool checked);
    void on_ledPassword_textChanged(const QString &text);
    void on_btnVirKeyBoard_clicked();
    void on_actionAdd_Files_triggered();
    void on_actionDecrypt_File_triggered();
    void on_actionOpenInExplorer_triggered();
    void crypto_Message(QString message);
    void crypto_AccessDeny_Message(QString message);

public:
    // 0 the key opens it, 4 wrong key, other values: the file is unreadable.
    static int checkPassword(const QString &fileName, VYRKey key);
    // 0 unlocked, 1 wrong password, 2 another failure (already reported).
    int doUnlock(const QString &password);
    int failedLogins() const { return failedLoginAttempts; }
    // Decrypts a vault file below the private temporary folder, opens the
    // copy with its program and watches it, so that saves go back in.
    void openFileInEditor(VYRFile *file);
    // How copies are opened (tests); empty: the desktop's program.
    using FileOpener = std::function<bool(const QString &path)>;
    static void setFileOpener(const FileOpener &opener);
    // How many workers extract side by side (benchmarks, tests); 0: as many
    // as suit the files (several for small ones).
    static void setExtractionWorkers(int count);
    bool encryptItemsWritten(const QString &containerPath, const QStringList &paths,
                             QStringList &encryptedFiles) override;
    bool decryptItemsWritten(const QList<VYRItem *> &items, const QString &localFolder,
                             QStringList &writtenItemPaths) override;

private:
    enum UnlockStep { UnlockNext, UnlockStop, UnlockFailed };
    int unlockVault(VYRVault *vault);
    int recreateFlashVault(VYRVault *old, const QString &folder);
    // After a failed unlock: every vault unloaded (its drive unmounted) and
    // the root emptied, so the next login reads the vault list again.
    void abandonUnlock();
    void forceLoginWait();
    void deleteItemReference(const QString &itemPath);
    // The signals between a run's worker, its progress dialog and the window.
    void connectWorker(VYRCryptoThread *worker, VYRProgressDialog *dialog);
    static bool encryptedFileSound(VYRFile *file);

    // Vaults, first run and drive events
public:
    // The downloader of the application package a setup wizard asks for.
    UpdateDownloader *packageDownloader();
    // After the first run: every loaded vault's signals and statistics.
    void loadVault();
    // Connects a vault's change, refresh and damage signals to the window,
    // once however often it is called.
    void connectVaultSignals(VYRVault *vault);
    int refresh_vaults();

public slots:
    void on_actionNew_Vault_triggered();
    void newVault(int cipherId);
    void onActionAddVault(QPoint position);
    void on_actionAdd_Existing_Vault_triggered();
    void on_actionRemove_Vault_triggered();
    // A volume came or went: the counterpart of the device broadcasts.
    void onVolumesChanged(bool removed);

public:
    // Answers the folder dialog of a new or an existing vault instead of the
    // user (tests): gets the dialog as it would be shown, never runs it, and
    // returns the chosen folder or an empty string for Cancel. Unset: exec.
    using FolderChooser = std::function<QString(QFileDialog *dialog)>;
    static void setFolderChooser(const FolderChooser &chooser);

private:
    void setUpVaultActions();
    // Takes a vault object out of the tree and deletes it, timers stopped.
    void discardVaultObject(VYRVault *vault);
    void forgetSelectedKeyOf(VYRVault *vault);
    QString pickFolder(const QString &caption, const QString &start, bool mayCreate);
    static FolderChooser &folderChooser();
    Platform::DriveNotifier *m_driveNotifier = nullptr;
    bool m_repairPromptOpen = false;
    // Runs `load` (the vault's load, wherever it runs) and, when another
    // process holds the vault folder, tells the user where the vault is
    // open; a lock another computer left is taken over only when the user
    // chooses to, and the load runs again. The vault stays unloaded until
    // the user opens it again. quietIfTold: drive events retry without
    // telling again a user who was told already.
    int loadVaultHere(VYRVault *vault, const std::function<int()> &load, bool quietIfTold = false);
    // Vaults the user was told are open elsewhere, until one loads.
    QList<QPointer<VYRVault>> m_vaultsOpenElsewhere;
    // While a login opens the vaults: the names of those open in another
    // running copy on this computer, told in one box at the end.
    QStringList *m_openInOtherCopy = nullptr;
    void tellOpenInOtherCopy(const QStringList &names);
    // The vault of the container last shown: a refresh after that container
    // went shows the vault's top instead of nothing.
    QPointer<VYRVault> m_shownVault;

private:
    friend class NestedLoopScope;

    void readSettings();
    void writeSettings();
    int runFirstRun();
    // Whether the settings folder holds a finished first run.
    bool firstRunFinished() const;
    int showFirstRunWizard();
    void setTempPath();
    // Where the file and folder dialogs start: the documents folder, or the
    // home folder when there is none.
    static QString startFolder();
    QString lastAddFolder; // the folder files were last added from

    // Closes the start-up picture before start-up opens a window of its own.
    static void closeSplashScreen();
    // Back and forward point the way the layout runs.
    void updateDirectionalIcons();
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void setUpViews();
    void installTranslator(const QString &path);
    void setLanguage();
    bool autoCheckUpdate();
    void showHowToNotice();
    void updateVaultStats(VYRItemContainer *container);
    // Every entry below the private temporary folder, wiped and removed.
    void wipeTempFolder();
    void startSyncScan(VYRVault *vault);
    void warn(const QString &text);

    // Rule sets of the action state.
    void applyContainerRules(VYRItemContainer *c);
    void applySelectionRules();
    void applyEmptySelectionRules(VYRItemContainer *c);
    void useVaultKeys(bool vault);
    void setColumnVisible(int column, bool visible);
    void reapplyCheckedMode();
    void applyIconsSettings();
    void applyListSettings();
    void carryCurrentIndex(QAbstractItemView *from, QAbstractItemView *to);
    QModelIndex findDirViewItem(const QModelIndex &start, const QString &path);
    VYRItem *itemForIndex(const QModelIndex &index) const;
    QAbstractItemView *visibleVaultView() const;

    // The lock: switching to the login page happens at once; saving and
    // unloading waits until no nested loop is running.
    void finishLock();
    // Drops every key: the vaults, the vault list, the master key and the
    // threads' cipher caches. The next login reads them all again.
    void forgetKeys();
    // Saves a changed vault (asking again when that fails) and unloads it.
    void saveAndUnloadVault(VYRVault *vault, bool disconnect);
    void cancelRunningWork();
    void clearVaultClipboard();
    void armBox(QMessageBox *box);
    int execBox(QMessageBox *box);
    void enterNestedLoop();
    void leaveNestedLoop();

    VYRKey selectedVaultKey;
    bool unlocked = false;
    bool vaultEntered = false;
    QString storedPasswordHint;
    QPointer<VYRVault> selectedVault;
    Ui_MainWindowClass *ui = nullptr;
    QList<QString> *navigationHistory = nullptr;
    int historyIndex = 0;
    bool historyFresh = true;
    VYRFileWatcher *fileWatcher = nullptr;
    QTimer *inactivityTimer = nullptr;
    VYRExpiredDate expiredDate;
    QFileSystemModel *localDirModel = nullptr;
    LocalFileSystemModel *localModel = nullptr;
    QAbstractItemModel *activeModel = nullptr;
    QString translatorFile;
    QTranslator *translator = nullptr;
    bool languageForced = false;
    int minuteOfTimeOut = 10;
    QLockFile *lockFile = nullptr;
    // This instance's own private temporary folder (tempPath).
    std::unique_ptr<Brendle::InstanceFolder> m_instanceFolder;
    int failedLoginAttempts = 0;
    QString settingsPath;
    QString settingFilePath;
    QString dataLocation;
    bool doNotShowHowTo = false;
    QStringList localeCodes;
    QNetworkAccessManager networkManager;
    VYRSync sync;
    PushButtonHandle *pbHandle = nullptr;
    bool searchIndexBuilt = false;
    QPointer<QMessageBox> searchWaitBox;
    bool searchPending = false; // a search met a rebuild and waits for its end
    QFutureWatcher<void> searchWatcher;
    AddVaultItemDelegate *addVaultDelegate = nullptr;

    int m_nestedLoops = 0;
    bool m_lockPending = false;
    bool m_exitPending = false;
};

// Where the decrypted copy of a vault item lies below base: the vault's id,
// then the item's path from the root of the vaults; base alone for an item
// outside a vault.
QString tempCopyPath(const QString &base, VYRItem *item);
