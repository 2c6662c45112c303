#include "backupdialog.h"
#include "ui_backupdialog.h"

#include "appglobals.h"
#include "backup.h"
#include "fileutils.h"
#include "mainwindowservices.h"
#include "progressitemdelegate.h"
#include "vyrdialog.h"
#include "vyrfilesystem.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QStyle>

using Brendle::FileUtils;

namespace {

QString productName()
{
    return QStringLiteral("VYR Brendle") + QChar(0x2122);
}

bool isArchiveFolder(const QString &name)
{
    return name.section(QLatin1Char('.'), 0, 0).compare(QLatin1String("archive"), Qt::CaseInsensitive) == 0;
}

} // namespace

BackupDialog::BackupDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::BackupDialog)
    , progressDelegate(new ProgressItemDelegate(ColProgress))
{
    ui->setupUi(this);
    new VYRActivityWatcher(this, [this] { emit userAction(); }, true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QStringLiteral("%1 - Backup data").arg(productName()));
    ui->backupTreeWidget->setRootIsDecorated(false);
    // The focus frame goes round the whole row: in the check column alone it
    // stood as a small empty box beside the check box.
    ui->backupTreeWidget->setAllColumnsShowFocus(true);
    ui->backupTreeWidget->setColumnWidth(ColCheck, 30);
    ui->backupTreeWidget->setColumnWidth(ColName, 200);
    ui->backupTreeWidget->setColumnWidth(ColProgress, 200);
    ui->backupTreeWidget->setColumnWidth(ColStatus, 50);
    connect(ui->backupTreeWidget, &QTreeWidget::itemClicked, this, &BackupDialog::setBackupSelectedState);
    fitColumns();
}

void BackupDialog::fitColumns()
{
    // The fixed widths do not hold every header and status text at every
    // font; those columns grow to fit (they never shrink).
    QTreeWidget *tree = ui->backupTreeWidget;
    const QFontMetrics fm(tree->font());
    const int margin = 2 * tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 8;
    for (int column : {ColSize, ColLast, ColStatus}) {
        const int before = tree->columnWidth(column);
        tree->resizeColumnToContents(column); // header and rows
        int width = qMax(before, tree->columnWidth(column));
        if (column == ColStatus) {
            for (const QString &text : {QCoreApplication::translate("VYRTreeWidget", "InProgress"),
                                        QCoreApplication::translate("VYRTreeWidget", "Done!"), tr("Failed")})
                width = qMax(width, fm.horizontalAdvance(text) + margin);
        } else if (column == ColLast) {
            width = qMax(width, fm.horizontalAdvance(tr("Just now")) + margin);
        }
        tree->setColumnWidth(column, width);
    }
    // The dialog widens rather than hide the last columns behind a scroll bar.
    int total = 0;
    for (int column = 0; column < tree->columnCount(); ++column)
        total += tree->columnWidth(column);
    const int room = tree->viewport()->width() > 0 && isVisible() ? tree->viewport()->width()
                                                                 : width() - 2 * layout()->contentsMargins().left() - 2 * tree->frameWidth();
    if (total > room)
        resize(width() + total - room, height());
}

BackupDialog::~BackupDialog()
{
    // The rows may still name the delegate until the tree is gone.
    ui.reset();
    delete progressDelegate;
}

QString BackupDialog::lastBackupText(int days)
{
    if (days > 1)
        return tr("%1 Days ago").arg(days);
    if (days == 1)
        return tr("Yesterday");
    if (days == -1)
        return tr("Never");
    return tr("Today");
}

void BackupDialog::addVaultItem(VYRVault *vault, bool enabled)
{
    if (!vault)
        return;
    auto *item = new QTreeWidgetItem;
    const QString id = vault->getId().toString();
    item->setCheckState(ColCheck, Qt::Checked);
    item->setData(ColCheck, Qt::UserRole, id);
    item->setText(ColName, vault->getName());
    item->setIcon(ColName, QIcon(QStringLiteral(":/res/vault.png")));
    const QString folder = vault->getPhysicalPath();
    item->setData(ColName, Qt::UserRole, folder);
    item->setToolTip(ColName, folder);
    item->setText(ColSize, FileUtils::sizeToString(vault->getDiskSize()));
    item->setTextAlignment(ColSize, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(ColLast, lastBackupText(getLast(backupPath + QLatin1Char('/') + id)));
    m_keys.insert(id, vault->getKey());
    if (!enabled)
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    ui->backupTreeWidget->insertTopLevelItem(0, item);
    fitColumns();
}

int BackupDialog::getLast(const QString &folder)
{
    LOG_D << folder;
    QDateTime newest;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (isArchiveFolder(entry.fileName())) {
            LOG_D << "skip archive";
            continue;
        }
        // By the time the backup was made (its name), not the folder's own
        // time; a folder without a readable header is a backup that failed.
        const QDateTime made = Backup::backupTime(entry.fileName());
        QString name;
        if (!made.isValid() || (newest.isValid() && made <= newest)
            || Backup::getVaultNameFromFile(entry.absoluteFilePath(), name) != Backup::HeaderOk)
            continue;
        newest = made;
    }
    if (!newest.isValid())
        return -1;
    LOG_D << newest;
    // A folder dated in the future counts as today, never as "none".
    return int(qMax<qint64>(0, newest.date().daysTo(QDate::currentDate())));
}

QString BackupDialog::failureText(int result)
{
    switch (result) {
    case Backup::SourceMissing:
        return tr("the vault folder does not exist");
    case Backup::HeaderNotWritable:
        return tr("the backup folder cannot be written");
    case Backup::VaultBusy:
        return tr("the vault's changes could not be paused and saved for the copy");
    case Backup::Inconsistent:
        return tr("the vault changed while it was copied");
    case Backup::HeldElsewhere:
        return tr("the vault is open in another running copy of the program or on another computer");
    default:
        return tr("not every file could be copied");
    }
}

void BackupDialog::on_btnBackup_clicked()
{
    ui->btnBackup->setEnabled(false);
    m_running = true;
    m_cancelled = false;
    m_failures.clear();
    QStringList done;
    // The count and the check states are read as each row is reached, so
    // a row unchecked during an earlier copy is passed over.
    for (int row = 0; row < ui->backupTreeWidget->topLevelItemCount() && !m_cancelled; ++row) {
        QTreeWidgetItem *item = ui->backupTreeWidget->topLevelItem(row);
        const QString name = item->text(ColName);
        const QString folder = item->data(ColName, Qt::UserRole).toString();
        if (item->checkState(ColCheck) != Qt::Checked || !(item->flags() & Qt::ItemIsEnabled))
            continue;
        currentRow = row;
        progressDone = 0;
        ui->backupTreeWidget->setItemDelegateForRow(row, progressDelegate);
        const int result = backupRow(name, folder, backupPath);
        item = ui->backupTreeWidget->topLevelItem(row);
        if (!item)
            break;
        if (result == Backup::Done) {
            ui->backupTreeWidget->setProgress(ColProgress, ColStatus, 100, row);
            item->setText(ColLast, tr("Just now"));
        } else {
            item->setText(ColStatus, tr("Failed"));
            m_failures << tr("%1: %2").arg(name, failureText(result));
            // Which file or folder, where the engine could tell.
            if (!m_lastError.isEmpty())
                m_failures << QStringLiteral("    ") + m_lastError;
        }
    }
    m_running = false;
    ui->btnBackup->setEnabled(true);
    if (m_cancelled) {
        reject();
        close();
        return;
    }
    if (m_failures.isEmpty()) {
        VYRMessageBox box(QMessageBox::Information, productName(), tr("Backup completed successfully."),
                          QMessageBox::Ok, this);
        execModal(&box);
    } else {
        VYRMessageBox box(QMessageBox::Warning, productName(),
                          tr("These backups failed:") + QLatin1Char('\n') + m_failures.join(QLatin1Char('\n')),
                          QMessageBox::Ok, this);
        execModal(&box);
    }
    close();
}

int BackupDialog::backupRow(const QString &name, const QString &folder, const QString &root)
{
    QTreeWidgetItem *item = ui->backupTreeWidget->topLevelItem(currentRow);
    if (!item)
        return Backup::SourceMissing;
    const QString id = item->data(ColCheck, Qt::UserRole).toString();
    if (!m_keys.contains(id))
        return Backup::HeaderNotWritable;
    const VYRKey key = m_keys.value(id);
    const QString vaultFolder = root + QLatin1Char('/') + id;
    FileUtils::makePrivatePath(vaultFolder);

    // The engine never writes into an existing folder: a backup of the same
    // second gets the next free name.
    backupName = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    const QString target = vaultFolder + QLatin1Char('/') + backupName;

    const MainWindowServices *mainWindow = MainWindowServices::instance();
    if (mainWindow && mainWindow->RetentionBackup)
        Backup::removeBackup(vaultFolder, mainWindow->NumberOfBackups);

    Backup backup(this);
    connect(&backup, &Backup::progress, this, &BackupDialog::setProgress);
    totalBytes = FileUtils::dirSize(folder);
    // A vault of the list is copied in one state of it; a folder whose
    // vault is gone meanwhile, as it lies.
    VYRVault *vault = nullptr;
    if (VYRFileSystem *fs = VYRFileSystem::instance()) {
        for (VYRItem *child : fs->children()) {
            auto *candidate = qobject_cast<VYRVault *>(child);
            if (candidate && candidate->getId().toString() == id) {
                vault = candidate;
                break;
            }
        }
    }
    m_copyInThread = vault && vault->getPhysicalPath() == folder;
    const int result = m_copyInThread ? backup.vaultToFolder(vault, target, totalBytes)
                                      : backup.folderToFolder(folder, target, name, totalBytes, key);
    m_copyInThread = false;
    if (result == Backup::Done) {
        backupName = QFileInfo(backup.backupFolder()).fileName();
        m_lastError.clear();
    } else {
        // Nothing of a failed backup is left behind by the engine.
        LOG_E << "backup of" << name << "failed with" << result << backup.errorText();
        m_lastError = backup.errorText();
    }
    return result;
}

void BackupDialog::setProgress(qint64 delta)
{
    progressDone += delta;
    const qint64 percent = totalBytes > 0 ? qMin<qint64>(100, progressDone * 100 / totalBytes) : 100;
    // "Done!" only once the backup is known to be complete.
    ui->backupTreeWidget->setProgress(ColProgress, ColStatus, int(qMin<qint64>(percent, 99)), currentRow);
    // A vault's copy runs on a thread of its own while this one runs its
    // events; a bare folder is copied here.
    if (!m_copyInThread)
        QCoreApplication::processEvents();
}

void BackupDialog::setBackupSelectedState()
{
    bool any = false;
    for (int row = 0; row < ui->backupTreeWidget->topLevelItemCount(); ++row)
        any = any || ui->backupTreeWidget->topLevelItem(row)->checkState(ColCheck) == Qt::Checked;
    ui->btnBackup->setEnabled(any && !m_running);
}

void BackupDialog::on_btnCancel_clicked()
{
    // A run stops after the row being copied; the dialog closes then.
    m_cancelled = true;
    if (m_running)
        return;
    reject();
    close();
}

void BackupDialog::reject()
{
    // The run's loop is on the stack: the dialog must outlive it.
    m_cancelled = true;
    if (!m_running)
        QDialog::reject();
}

void BackupDialog::closeEvent(QCloseEvent *event)
{
    m_cancelled = true;
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void BackupDialog::on_btnSelectAll_clicked()
{
    for (int row = 0; row < ui->backupTreeWidget->topLevelItemCount(); ++row)
        ui->backupTreeWidget->topLevelItem(row)->setCheckState(ColCheck, Qt::Checked);
    ui->btnBackup->setEnabled(!m_running);
}

void BackupDialog::on_btnUnselectAll_clicked()
{
    for (int row = 0; row < ui->backupTreeWidget->topLevelItemCount(); ++row)
        ui->backupTreeWidget->topLevelItem(row)->setCheckState(ColCheck, Qt::Unchecked);
    ui->btnBackup->setEnabled(false);
}

void BackupDialog::on_backupTreeWidget_itemDoubleClicked(QTreeWidgetItem *item, int)
{
    if (!item)
        return;
    item->setCheckState(ColCheck, item->checkState(ColCheck) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
