/*
 * Shows the pending sync work of one vault as coloured lines and lets the user scan again. Refresh
 * puts a placeholder in the list and runs the scan on a pool thread; the vault's itemSyncScan
 * signal then comes back through the event queue, and refresh_done replaces the placeholder with
 * the new report.
 */
#include "vyrsyncstatusdialog.h"
#include "ui_vyrsyncstatusdialog.h"

#include "mainwindowservices.h"
#include "vyrsync.h"
#include "vyrvault.h"

#include <QBrush>
#include <QListWidgetItem>
#include <QPushButton>
#include <QScrollBar>
#include <QtConcurrent>

VYRSyncStatusDialog::VYRSyncStatusDialog(QWidget *parent, VYRVault *pVault, VYRSync *pSync)
    : VYRDialog(parent)
    , ui(new Ui::VYRSyncStatusDialog)
    , vault(pVault)
    , sync(pSync)
{
    VYR_ASSERT(pVault);
    VYR_ASSERT(pSync);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    // After the form, whose own title is empty.
    setWindowTitle(QStringLiteral("VYR Brendle") + QChar(0x2122) + tr(" - Vault ") + vault->getName()
                   + tr(" synchronization status"));
    ui->listWidget->verticalScrollBar()->setValue(ui->listWidget->verticalScrollBar()->maximum());
    fillList();
    QPushButton *refresh = ui->buttonBox->button(QDialogButtonBox::Retry);
    refresh->setText(tr("Refresh"));
    m_refreshConnection = connect(refresh, &QPushButton::clicked, this, &VYRSyncStatusDialog::refresh_clicked);
    // The scan emits on a pool thread; the list is redrawn in the GUI thread.
    m_scanConnection = connect(vault, &VYRVault::itemSyncScan, this, &VYRSyncStatusDialog::refresh_done,
                               Qt::QueuedConnection);
}

VYRSyncStatusDialog::~VYRSyncStatusDialog()
{
    // Cut while ui still exists: the members are destroyed before the QObject base would drop the
    // connections itself.
    disconnect(m_refreshConnection);
    disconnect(m_scanConnection);
}

void VYRSyncStatusDialog::done(int r)
{
    // accept() ends here too, so the dialog closes only with another code, such as that of
    // reject().
    if (r == QDialog::Accepted)
        return;
    VYRDialog::done(r);
}

void VYRSyncStatusDialog::refresh_clicked()
{
    ui->listWidget->clear();
    ui->listWidget->addItem(tr("Refreshing..."));
    // The future is dropped: closing the dialog neither stops nor awaits the scan, so sync and
    // vault must outlive it.
    QtConcurrent::run(sync, &VYRSync::scanVault, vault);
}

void VYRSyncStatusDialog::refresh_done()
{
    ui->listWidget->clear();
    fillList();
}

void VYRSyncStatusDialog::fillList()
{
    for (const VaultSyncTables::Line &line : vault->syncReport()) {
        auto *item = new QListWidgetItem(line.text);
        item->setData(Qt::BackgroundRole, QBrush(line.background, Qt::SolidPattern));
        ui->listWidget->addItem(item); // the widget takes the item over
    }
}
