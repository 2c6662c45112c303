#pragma once

#include <QFileInfo>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class VYRItem;
class VYRItemContainer;
class VYRVault;
class VYRProgressDialog;

// What the services, views and dialogs need of the main window. The main
// window of the application implements it; tests use a scriptable double.
class MainWindowServices : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindowServices(QWidget *parent = nullptr);
    ~MainWindowServices() override;

    // The one main window of the process, or null before it exists.
    static MainWindowServices *instance();

    // A modal message box; the index of the pressed button in buttons, or -1
    // when the box was closed without one (also when locking rejected it).
    virtual int showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                            const QStringList &buttons) = 0;
    // The pressed standard button, or 0 when none was pressed.
    virtual int execMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                               QMessageBox::StandardButtons buttons,
                               QMessageBox::StandardButton defaultButton) = 0;

    // The dialog runner: runs a modal dialog or box so that the lock rejects
    // it and activity in it restarts the inactivity timer; the result of
    // exec(). A dialog that deletes itself on close is gone when it returns.
    virtual int execDialog(QDialog *dialog);

    // Encrypts local files and folders into the container at the item path;
    // true only when everything was encrypted.
    virtual bool encryptItems(const QString &containerPath, const QStringList &localPaths) = 0;
    virtual bool decryptItems(const QList<VYRItem *> &items, const QString &localFolder) = 0;
    virtual bool copyItems(const QStringList &localPaths, const QString &targetFolder, bool move) = 0;
    virtual bool confirmDelete() = 0;

    // encryptItems that also tells which local files were encrypted in full
    // (absolute paths), so that a move deletes no original that did not
    // reach the vault. The default trusts encryptItems: every file below the
    // paths on success, none on failure.
    virtual bool encryptItemsWritten(const QString &containerPath, const QStringList &localPaths,
                                     QStringList &encryptedFiles);
    // decryptItems that also tells the full item paths (from the root of the
    // vaults) of the files and folders written out, so that a move deletes
    // only those. The default trusts decryptItems: all items and their
    // content on success, none on failure.
    virtual bool decryptItemsWritten(const QList<VYRItem *> &items, const QString &localFolder,
                                     QStringList &writtenItemPaths);

    // True when a sub-folder with a new unique name can be made and removed.
    virtual bool canWriteTo(const QFileInfo &folder);

    virtual void updateContainer(const QString &containerPath) = 0;
    virtual void updateView(VYRItemContainer *container) = 0;
    virtual void onContainerModified(VYRItemContainer *container) = 0;
    virtual void unloadVaultsIfLocked() = 0;
    virtual void onLocalFilesChanged(const QString &path) = 0;
    virtual void syncDirView() = 0;

    // Opens the progress window of a vault repair as a child of parent and
    // connects it to the repair's signals (repairProgress(QString),
    // repairDone(), and its own cancel to cancel_repair()). The repair
    // deletes the window when it returns. The default opens none.
    virtual QWidget *openRepairProgress(QWidget *parent, QObject *repair);

    // Shows the failed-precondition box with its offer to send a report.
    virtual void reportAssertion(const QString &file, int line, const QString &function,
                                 const QString &condition) = 0;
    // What must happen before the process ends after a failed assertion:
    // the decrypted copies wiped, the vaults saved and unloaded, every drive
    // unmounted. The default has nothing to do.
    virtual void shutDownAfterFailure() {}

    // Open progress dialogs; each adds itself when shown and removes itself
    // when destroyed.
    QList<VYRProgressDialog *> &progressDialogs() { return m_progressDialogs; }

    // Options held by the main window and handed to the options dialog.
    bool RetentionBackup = false;
    int NumberOfBackups = 5;
    int BackupLocation = 0;
    int encryptionMethod = 3;

signals:
    void appLocked();

public slots:
    virtual void startTimeOut() = 0;
    virtual void fileSystemChanged(VYRItemContainer *container) = 0;
    virtual void updateRestore() = 0;
    virtual void syncVaults(QList<VYRVault *> &vaults) = 0;
    virtual void SaveResetConfirmDelete() = 0;
    virtual void updateSyncIcon() = 0;

private:
    QList<VYRProgressDialog *> m_progressDialogs;
};

// Reports a broken precondition: a console line, then the main window's box.
void assertFailed(const char *file, int line, const char *function, const char *condition);

// Ends the process after a failed assertion, with a failure code, never with
// the code of success: first the main window shuts down what must not stay
// (shutDownAfterFailure), then the process exits at once, running no static
// destructors under a window that still exists. Returns only when a test
// replaced the exit (setAssertionExit).
void endAfterFailedAssertion();
using AssertionExit = void (*)(int code);
void setAssertionExit(AssertionExit exit);

// A precondition callers must never break.
#define VYR_ASSERT(cond) \
    do { \
        if (!(cond)) { \
            assertFailed(__FILE__, __LINE__, Q_FUNC_INFO, #cond); \
            endAfterFailedAssertion(); \
            std::exit(EXIT_FAILURE); \
        } \
    } while (false)
