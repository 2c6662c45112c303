#pragma once

#include <QDialog>
#include <QScopedPointer>
#include <QString>

namespace Ui {
class RestoteItemDialog;
}

class QTreeWidgetItem;
class VYRFile;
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
    void fail(const QString &text);

    QScopedPointer<Ui::RestoteItemDialog> ui;
    QString physicalPath;
    VYRFile *item = nullptr;
    VYRVault *vault = nullptr;
    bool m_abort = false; // Cancel pressed while a copy runs
};
