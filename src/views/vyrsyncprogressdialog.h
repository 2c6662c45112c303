#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QScopedPointer>
#include <QStringList>

namespace Ui {
class VYRSyncProgressDialog;
}

class VYRVault;

// The window of a synchronisation: its progress lines, the byte percentage
// and, after each peer, the questions about the deletion candidates, which
// it carries out in the GUI thread. In repair mode it is the progress window
// of a vault repair.
//
// Wiring for a synchronisation: each vault's itemSyncProgress to
// addSyncProgress and syncDone to progressComplete, the service's
// syncProgress to updateProgress, syncItemRemove to syncRemoveItem and
// syncFinished to syncFinished, and on_Cancel to the service's Cancel().
// A vault counts as done when its run has finished and every question of its
// peers has been answered, also when it had no peer or its run failed.
// Success is announced only when every run succeeded and no copy failed;
// otherwise a warning is shown and the window stays open on its log.
class VYRSyncProgressDialog : public QDialog
{
    Q_OBJECT
public:
    enum Mode { RepairMode = 0, SyncMode = 1 };

    VYRSyncProgressDialog(QWidget *parent, int vaultCount);
    ~VYRSyncProgressDialog() override;

    void setRepairMode(const QString &title);
    int mode() const { return m_mode; }
    int completedCount() const { return m_completedCount; }

    // What removing one confirmed disk candidate did.
    enum DiskRemoval {
        DiskRemoved = 0,
        DiskMissing,       // nothing there any more
        DiskNotEmpty,      // a folder that still holds entries: left alone
        DiskOutsidePeer,   // not strictly below one of the given folders, or through a link
        DiskFailed,        // the system refused
    };
    // Removes exactly the listed entry: a file or link is unlinked (a link's
    // target is never touched), a folder is removed only when it is empty.
    // The path must be a clean absolute path strictly below one of
    // peerFolders, reached without passing through a link.
    static DiskRemoval removeListedDiskPath(const QString &path, const QStringList &peerFolders);

signals:
    // User activity anywhere in the dialog; restarts the inactivity timer.
    void userAction();
    void cancelRepair();
    void on_Cancel();

public slots:
    void addSyncProgress(QString name);
    void progressComplete();
    void updateProgress(int value);
    void syncRemoveItem(VYRVault *v, qlonglong totalSize, QStringList fromVault,
                        QStringList fromDisk);
    // The end of one vault's run (after its last syncRemoveItem).
    void syncFinished(VYRVault *v, int result);

private slots:
    void on_btnCancel_clicked();

private:
    struct Pending
    {
        QPointer<VYRVault> vault;
        qlonglong totalSize = 0;
        QStringList fromVault;
        QStringList fromDisk;
        bool finished = false; // the end of the vault's run
        int result = 0;
    };
    void updateTitle();
    // Handles what arrived in order; a question's own event loop may
    // deliver the next peer's candidates, which wait their turn.
    void drain();
    void askAndDelete(const Pending &p);
    // True when the path is to be deleted; remember carries the choice.
    bool askDelete(const QString &path, bool &doDelete, bool &remember);
    QStringList localPeerFolders(VYRVault *v);
    void progressLine(VYRVault *v, const QString &text);

    int m_mode = SyncMode;
    QScopedPointer<Ui::VYRSyncProgressDialog> ui;
    int m_vaultCount = 0;
    int m_completedCount = 0;
    QList<Pending> m_pending;
    bool m_draining = false;
    bool m_incomplete = false; // a run went to its end with failed copies
    bool m_failed = false;     // a run failed (it still counts as ended)
};
