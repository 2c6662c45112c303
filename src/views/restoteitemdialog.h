#pragma once

#include <QDialog>
#include <QPointer>
#include <QScopedPointer>
#include <QString>

namespace Ui {
class RestoteItemDialog;
}

class QTreeWidgetItem;
class VYRFile;
class VYRFileWatcher;
class VYRVault;

// Puts one vault file back to one of the versions the version archive keeps.
// A version is a copy of the same encrypted file, header included, so its
// bytes replace the physical file as they are.
class RestoteItemDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column { ColName = 0, ColSize, ColDate };

    explicit RestoteItemDialog(QWidget *parent = nullptr);
    ~RestoteItemDialog() override;

    // One row per version: those beside the physical file (vaults of
    // version 3 and later) newest first, then the older archive's copies.
    void fillRevisions(VYRVault *vault, VYRFile *item);
    // The watcher of the copies opened in their programs: a copy of the
    // item follows the restored content.
    void setFileWatcher(VYRFileWatcher *watcher);

signals:
    // User activity anywhere in the dialog; restarts the inactivity timer.
    void userAction();

public slots:
    void on_btnCancel_clicked();
    void on_btnRestore_clicked();
    void restoreItemClicked(QTreeWidgetItem *item, int column);

private:
    void addRow(const QString &path, int revision);
    // Copies the version beside the physical file and swaps it in; false
    // (the item untouched) on any failure, with the reason in error.
    bool replaceContent(const QString &versionPath, QString &error);
    // Copies the current content beside it as the newest version, on the
    // disk before anything is replaced; its path, or empty with the reason
    // in error.
    QString keepCurrent(QString &error);
    // Vaults before version 3 keep no versions beside the file: the user
    // is asked whether the current content may go.
    bool mayReplaceWithoutCopy();
    void fail(const QString &text);

    QScopedPointer<Ui::RestoteItemDialog> ui;
    QString physicalPath;
    VYRFile *item = nullptr;
    VYRVault *vault = nullptr;
    QPointer<VYRFileWatcher> fileWatcher;
    bool m_abort = false; // Cancel pressed while a copy runs
};
