/*
 * Shows the path, cipher, size, version, sync peers and versioning of one vault and carries out
 * the changes chosen there. setVault comes first: it fills every field, and it runs again after a
 * language change. The peer rows mirror the stored list, so a row is added or removed only once
 * VYRSync has stored the change. A synchronisation is merely requested through syncNow, while
 * upgrade, repair and storing a password run inside their click handlers.
 */
#include "vyrvaultproperty.h"

#include "bidi.h"
#include "ltrrundelegate.h"
#include "ui_vyrvaultproperty.h"

#include "fileutils.h"
#include "mainwindowservices.h"
#include "utils.h"
#include "vaultpassworddialog.h"
#include "vaultrepair.h"
#include "vyrcrypto.h"
#include "vyrkeychain.h"
#include "vyrlogger.h"
#include "vyrsettings.h"
#include "vyrsync.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>

VyrVaultProperty::VyrVaultProperty(MainWindowServices *parent)
    : VYRDialog(parent), ui(new Ui::VyrVaultProperty), mainWindow(parent)
{
    ui->setupUi(this);
    ui->treeWidget->setItemDelegate(new LtrRunDelegate(ui->treeWidget));
    // 100 pixels each, or what a caption needs at the desktop's font.
    for (int column = 0; column < 3; ++column)
        ui->treeWidget->setColumnWidth(column, qMax(100, ui->treeWidget->header()->sectionSizeHint(column)));
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->btnadd),
                               static_cast<QAbstractButton *>(ui->btnClose),
                               static_cast<QAbstractButton *>(ui->btnRemove),
                               static_cast<QAbstractButton *>(ui->btnSyncNow)})
        connect(b, &QAbstractButton::released, this, &VYRDialog::On_UserAction);
    connect(ui->treeWidget, &QTreeWidget::itemClicked, this, &VYRDialog::On_UserAction);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &VYRDialog::On_UserAction);
    ui->tabWidget->setCurrentWidget(ui->tab);
    // Storing a separate vault password is offered only when the global setting allows it; a
    // missing setting counts as no.
    ui->btnCopyKey->setEnabled(
        VYRSettings::globalValue(VYRSettings::settingsKey(QStringLiteral("vaultpassword")), false).toBool());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The style has to be applied before sizeHint is asked, or the hint may be based on another
    // font. expandedTo only enlarges: 400 by 300 with a hint of 450 by 280 becomes 450 by 300.
    ensurePolished();
    resize(size().expandedTo(sizeHint()));
}

VyrVaultProperty::~VyrVaultProperty() = default;

void VyrVaultProperty::setSettingsFilePath(const QString &path)
{
    settingsFilePath = path;
}

// Needs a vault that is not null, as it is used at once. Calling it again is fine: the labels are
// rebuilt from their captions and the peer list is cleared first.
void VyrVaultProperty::setVault(VYRVault *v)
{
    vault = v;
    const QString physical = v->getPhysicalPath();
    ui->lbFullPhysicalPath->setText(tr("Full Physical Path:") + QStringLiteral(" %1").arg(Brendle::ltrRun(physical)));
    ui->lbFullPhysicalPath->setToolTip(physical);
    QString encryption = tr("Type of encryption:");
    // Without an index file the caption stays without a cipher name.
    if (QFileInfo::exists(v->getIndexFileName()))
        encryption += QStringLiteral(" %1").arg(VYRCipherProps(v->getCipherId()).name);
    ui->lbencryption->setText(encryption);
    ui->lbNumItem->setText(tr("Total number of files:") + QStringLiteral(" %1").arg(Brendle::ltrRun(QLocale().toString(v->getFileCount(v)))));
    ui->lbTotalSpace->setText(tr("Total storage space:")
                              + QStringLiteral(" %1").arg(Brendle::ltrRun(Brendle::FileUtils::sizeToString(v->getDiskSize()))));
    const int version = v->getVersion();
    ui->lbVaultVersion->setText(tr("Vault version:") + QStringLiteral(" %1").arg(Brendle::ltrRun(QLocale().toString(version))));
    // Version 2 still shows the upgrade button, version 3 hides it.
    ui->btnUpgrade->setVisible(version < 3);

    ui->treeWidget->clear();
    SyncPeerList peers;
    // A failed read leaves the peer list empty; the remaining fields are filled all the same.
    if (VYRSync::readSyncList(peers, v) != 0) {
        LOG_E << "readSyncList failed";
    } else {
        for (const SyncPeer &peer : qAsConst(peers))
            addPeerRow(peer.hostName, peer.diskFolder, peer.vaultFolder);
    }

    const QString name = v->getName();
    // Versioning is stored under the vault's name; without an entry it is off and the number is 0.
    // on_btnSetVaultVersions_clicked writes the same two keys.
    const bool versioning =
        VYRSettings::globalValue(VYRSettings::settingsKey(name + QStringLiteral("/versioning")), false).toBool();
    ui->cbEnableVersioning->setChecked(versioning);
    ui->sbNumberOfVersions->setEnabled(versioning);
    ui->sbNumberOfVersions->setValue(
        VYRSettings::globalValue(VYRSettings::settingsKey(name + QStringLiteral("/NumberOfVersions")), 0).toInt());
    ensurePolished();
    resize(size().expandedTo(sizeHint()));
}

void VyrVaultProperty::addPeerRow(const QString &host, const QString &diskFolder, const QString &vaultFolder)
{
    auto *row = new QTreeWidgetItem(QStringList{host, diskFolder, vaultFolder});
    row->setToolTip(1, diskFolder);
    row->setToolTip(2, vaultFolder);
    // The tree takes ownership of the row.
    ui->treeWidget->addTopLevelItem(row);
    // The folders are read whole; the list scrolls sideways when they are long.
    for (int column = 1; column < 3; ++column) {
        // Fitting to the contents can also narrow a column, so the earlier width is kept as the
        // minimum: 100 grows to 240 for a long folder and stays 240 when a short one follows.
        const int before = ui->treeWidget->columnWidth(column);
        ui->treeWidget->resizeColumnToContents(column);
        ui->treeWidget->setColumnWidth(column, qMax(before, ui->treeWidget->columnWidth(column)));
    }
}

void VyrVaultProperty::message(QMessageBox::Icon icon, const QString &text)
{
    const QString ok = QCoreApplication::translate("MainWindowClass", "OK");
    // The main window shows the message when there is one; otherwise the dialog opens a modal box
    // of its own.
    if (mainWindow)
        mainWindow->showMessage(icon, windowTitle(), text, {ok});
    else
        {
        QMessageBox box(icon, windowTitle(), text, QMessageBox::Ok, this);
        execModal(&box);
    }
}

void VyrVaultProperty::on_btnClose_clicked()
{
    reject();
}

void VyrVaultProperty::on_btnadd_clicked()
{
    VYR_ASSERT(vault);
    VYRFileDialog dialog(this, tr("Please choose a folder to synchronise with:"), QDir::homePath(), QString());
    dialog.setFileMode(QFileDialog::Directory);
    // Keeps a chosen link as the user picked it instead of replacing it by its target.
    dialog.setOptions(dialog.options() | QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (execModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString folder = dialog.selectedFiles().first();
    const QString host = Utils::getHostName();
    // Stored first and shown afterwards, so a failure leaves no row without a stored peer. The
    // vault side of a peer added here is always "/".
    if (VYRSync::addSyncPeer(vault, host, folder, QStringLiteral("/")) != 0) {
        LOG_E << "addSyncPeer failed";
        return;
    }
    addPeerRow(host, folder, QStringLiteral("/"));
}

void VyrVaultProperty::on_btnRemove_clicked()
{
    VYR_ASSERT(vault);
    QTreeWidgetItem *row = ui->treeWidget->currentItem();
    if (!row)
        return;
    // The three columns identify the peer in the order addPeerRow filled them, so their texts must
    // stay exactly as stored.
    if (VYRSync::delSyncPeer(vault, row->text(0), row->text(1), row->text(2)) != 0) {
        // The stored list still holds the peer, so its row stays.
        LOG_E << "delSyncPeer failed";
        return;
    }
    // A tree item takes itself out of its widget when it is deleted.
    delete row;
}

QString VyrVaultProperty::ownPasswordFailureText()
{
    return tr("The vault password could not be stored. The vault still opens as before.");
}

// Writes the vault key, wrapped with a key made from the password, to the keychain file and reads
// it back through a second keychain object. True means that the copy read back unwraps to the
// vault key.
bool VyrVaultProperty::storeOwnPassword(const QString &password)
{
    const VYRKey vaultKey = vault->getKey();
    // Checked before anything is written, so an invalid key never replaces an entry.
    if (!vaultKey.isValid()) {
        LOG_E << "the vault has no key to store";
        return false;
    }
    const VYRKey passwordKey(password, false);
    // Wrapping detaches the copy, so the vault's key is never wrapped in
    // place (and no plain copy goes through a byte array).
    VYRKey wrapped = vaultKey;
    wrapped.encrypt(passwordKey);
    VYRKeyChain chain(vault->getKeychainFileName());
    if (chain.setKey(QString(), wrapped) != 0) {
        LOG_E << "error during setKey";
        return false;
    }
    // What is on disk must open to the vault key with this password.
    VYRKeyChain check(vault->getKeychainFileName());
    VYRKey stored;
    if (check.getKey(QString(), &stored) != 0)
        return false;
    stored.decrypt(passwordKey);
    // The second comparison confirms that wrapping the copy left the key the vault works with
    // unchanged.
    return stored == vaultKey && vault->getKey() == vaultKey;
}

void VyrVaultProperty::on_btnCopyKey_clicked()
{
    if (!vault)
        return;
    VaultPasswordDialog input(this);
    input.setWindowTitle(windowTitle());
    QString password;
    // Cancelling and entering nothing both leave the password empty and lead to the same warning.
    if (execModal(&input) == QDialog::Accepted)
        password = input.password();
    // Clears the dialog's own fields after a cancel as well.
    input.clearPasswords();
    if (password.isEmpty()) {
        message(QMessageBox::Warning, tr("Please try again and enter a password"));
        return;
    }
    if (!storeOwnPassword(password))
        message(QMessageBox::Critical, ownPasswordFailureText());
    password.fill(QChar(0));
}

void VyrVaultProperty::on_btnSyncNow_clicked()
{
    LOG_D << "button sync now clicked!";
    if (!vault)
        return;
    QList<VYRVault *> vaults{vault.data()};
    emit syncNow(vaults);
}

void VyrVaultProperty::on_btnUpgrade_clicked()
{
    LOG_D << "button Upgrade clicked!";
    if (!vault || !mainWindow)
        return;
    // No is the default button, so a stray Return does not start the upgrade.
    const int answer = mainWindow->execMessageBox(
        QMessageBox::Question, windowTitle(), tr("Do you want to upgrade the vault to the most recent version?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    if (vault->upgradeVault() != 0)
        message(QMessageBox::Critical, tr("The vault could not be upgraded. It is left as it was."));
    // Closes after a failure too; after a success the version shown here would be out of date.
    reject();
}

void VyrVaultProperty::cancel_repair()
{
    // Only raises the flag whose address the running repair holds; nothing is stopped directly
    // from here.
    repairCancelled = true;
}

void VyrVaultProperty::on_cbEnableVersioning_clicked(bool checked)
{
    // Changes the form only; nothing is stored until on_btnSetVaultVersions_clicked.
    ui->sbNumberOfVersions->setEnabled(checked);
}

void VyrVaultProperty::on_btnSetVaultVersions_clicked()
{
    if (!vault)
        return;
    VYRSettings *settings = VYRSettings::instance();
    // An empty path keeps the file the settings already use.
    if (!settingsFilePath.isEmpty())
        settings->setFileName(settingsFilePath);
    const QString name = vault->getName();
    // Stored as 1 or 0, which setVault reads back with toBool. The number is stored even with
    // versioning off, so it is there again when versioning is switched on.
    settings->setValue(name + QStringLiteral("/versioning"), ui->cbEnableVersioning->isChecked() ? 1 : 0);
    settings->setValue(name + QStringLiteral("/NumberOfVersions"), ui->sbNumberOfVersions->value());
    if (settings->write() != 0)
        LOG_E << "cannot write the settings file" << settings->fileName();
}

void VyrVaultProperty::on_btnRepair_clicked()
{
    if (!vault)
        return;
    // A cancelled earlier run leaves the flag set, and the next repair would start out as
    // cancelled.
    repairCancelled = false;
    // Owned by this method, so the window stays until the end and the failure message below can
    // refer to its list.
    QScopedPointer<QWidget> window(mainWindow ? mainWindow->openRepairProgress(this, this) : nullptr);
    // Lets the window appear before run() occupies this thread.
    QCoreApplication::processEvents();
    // Locking the application stops the repair before it changes the vault.
    QMetaObject::Connection lock;
    if (mainWindow)
        lock = connect(mainWindow, &MainWindowServices::appLocked, this, &VyrVaultProperty::cancel_repair);
    VaultRepair repair(vault);
    repair.setCancelFlag(&repairCancelled);
    connect(&repair, &VaultRepair::progress, this, &VyrVaultProperty::repairProgress);
    // Both results are kept before any signal goes out, so a receiver of repairDone already finds
    // the new values.
    m_lastRepairResult = repair.run();
    m_lastRepairUnreadable = repair.unreadableFiles();
    // Without a main window the connection is empty, and disconnecting it does nothing.
    disconnect(lock);
    // Only a repair that went through is announced as one; a cancelled one
    // (or one stopped by the lock) changed nothing and says so in its list.
    if (m_lastRepairResult == VaultRepair::Repaired) {
        emit repairDone();
    } else if (m_lastRepairResult == VaultRepair::Failed && mainWindow) {
        mainWindow->execMessageBox(QMessageBox::Warning, windowTitle(),
                                   tr("The vault could not be repaired; it was left as it was. The repair "
                                      "window lists the reason."),
                                   QMessageBox::Ok, QMessageBox::Ok);
    }
    QCoreApplication::processEvents();
}

void VyrVaultProperty::changeEvent(QEvent *e)
{
    VYRDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        // Resets the labels to the bare captions of the form, so setVault has to put the values
        // back. It also returns the versioning fields to what is stored.
        ui->retranslateUi(this);
        if (vault)
            setVault(vault);
    }
}
