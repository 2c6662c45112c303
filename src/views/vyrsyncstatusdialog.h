#pragma once

#include "vyrdialog.h"

#include <QMetaObject>
#include <QScopedPointer>

namespace Ui {
class VYRSyncStatusDialog;
}

class VYRSync;
class VYRVault;

// What a synchronisation of one vault would do now: the pending lists of
// the vault's last scan. Refresh starts a new scan on the global thread
// pool; the list is redrawn whenever a scan of the vault hands over its
// lists, whoever started it.
class VYRSyncStatusDialog : public VYRDialog
{
    Q_OBJECT
public:
    // Both must be given; the service object must outlive the scans.
    VYRSyncStatusDialog(QWidget *parent, VYRVault *pVault, VYRSync *pSync);
    ~VYRSyncStatusDialog() override;

public slots:
    // Refresh has the accept role: the dialog stays open for it.
    void done(int r) override;

private slots:
    void refresh_clicked();
    void refresh_done();

private:
    void fillList();

    QScopedPointer<Ui::VYRSyncStatusDialog> ui;
    VYRVault *vault;
    VYRSync *sync;
    QMetaObject::Connection m_refreshConnection;
    QMetaObject::Connection m_scanConnection;
};
