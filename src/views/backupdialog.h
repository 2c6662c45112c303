#pragma once

#include "vyrkey.h"

#include <QDialog>
#include <QHash>
#include <QScopedPointer>
#include <QStringList>

namespace Ui {
class BackupDialog;
}

class ProgressItemDelegate;
class QTreeWidgetItem;
class VYRVault;

// Lists the vaults with a check box each, their size and the age of their
// newest backup, and backs up the checked ones one after another into the
// backup root, with a progress bar in the running row.
class BackupDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column { ColCheck = 0, ColName, ColSize, ColLast, ColProgress, ColStatus };

    explicit BackupDialog(QWidget *parent = nullptr);
    ~BackupDialog() override;

    // Adds the vault's row at the top; a row that is not enabled can be
    // neither checked by the user nor backed up.
    void addVaultItem(VYRVault *vault, bool enabled);
    // Days since the newest complete backup in a vault's backup folder, -1
    // when there is none.
    static int getLast(const QString &folder);
    // The "Last Backup" text for a getLast result.
    static QString lastBackupText(int days);
    // Backs up the vault folder of row currentRow into root; 0 or the
    // result of Backup::folderToFolder. A failed backup leaves no folder.
    int backupRow(const QString &name, const QString &folder, const QString &root);

    // Names and reasons of the failed backups of the last run.
    QStringList failures() const { return m_failures; }

signals:
    // User activity anywhere in the dialog; restarts the inactivity timer.
    void userAction();

public slots:
    void on_btnBackup_clicked();
    void setProgress(qint64 delta);
    void setBackupSelectedState();
    void on_btnCancel_clicked();
    void on_btnSelectAll_clicked();
    void on_btnUnselectAll_clicked();
    void on_backupTreeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    static QString failureText(int result);
    void fitColumns();

    qint64 progressDone = 0;
    qint64 totalBytes = 0;
    QString backupName;
    int currentRow = 0;
    QScopedPointer<Ui::BackupDialog> ui;
    ProgressItemDelegate *progressDelegate;
    // Vault keys by vault id; kept here rather than in the item model.
    QHash<QString, VYRKey> m_keys;
    QStringList m_failures;
    QString m_lastError; // the engine's reason for the last failed row
    bool m_running = false;
    bool m_copyInThread = false;
    bool m_cancelled = false;
};
