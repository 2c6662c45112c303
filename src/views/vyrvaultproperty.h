#pragma once

#include "vyrdialog.h"

#include <QList>
#include <QPointer>
#include <QScopedPointer>

namespace Ui {
class VyrVaultProperty;
}

class MainWindowServices;
class VYRVault;

// Inspects and manages one vault: its encryption, size, folder and version
// (with the upgrade), a password of its own, the repair, its synchronisation
// peers and its versioning. The main window also uses it unshown to repair a
// vault: setVault, then on_btnRepair_clicked.
class VyrVaultProperty : public VYRDialog
{
    Q_OBJECT
public:
    explicit VyrVaultProperty(MainWindowServices *parent = nullptr);
    ~VyrVaultProperty() override;

    void setSettingsFilePath(const QString &path);
    // Fills the three tabs; an item lock that times out leaves as VYRException.
    void setVault(VYRVault *vault);

    // The result of the last repair (VaultRepair::Result), -1 before any.
    int lastRepairResult() const { return m_lastRepairResult; }
    QStringList lastRepairUnreadable() const { return m_lastRepairUnreadable; }

    static QString ownPasswordFailureText();

signals:
    void syncNow(QList<VYRVault *> &vaults);
    void repairProgress(QString line);
    void repairDone();

public slots:
    void on_btnClose_clicked();
    void on_btnadd_clicked();
    void on_btnRemove_clicked();
    void on_btnCopyKey_clicked();
    void on_btnSyncNow_clicked();
    void on_btnUpgrade_clicked();
    void cancel_repair();
    void on_cbEnableVersioning_clicked(bool checked);
    void on_btnSetVaultVersions_clicked();
    void on_btnRepair_clicked();

protected:
    void changeEvent(QEvent *e) override;

private:
    void addPeerRow(const QString &host, const QString &diskFolder, const QString &vaultFolder);
    void message(QMessageBox::Icon icon, const QString &text);
    // Wraps the vault key under the password and stores it in the key chain;
    // true only when the stored entry was read back and opens to the key.
    bool storeOwnPassword(const QString &password);

    bool repairCancelled = false;
    QScopedPointer<Ui::VyrVaultProperty> ui;
    QPointer<VYRVault> vault;
    MainWindowServices *mainWindow;
    QString settingsFilePath;
    int m_lastRepairResult = -1;
    QStringList m_lastRepairUnreadable;
};
