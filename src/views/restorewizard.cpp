#include "restorewizard.h"
#include "ui_restorewizard.h"

#include "appglobals.h"
#include "backup.h"
#include "fileutils.h"
#include "mainwindowservices.h"
#include "secretfield.h"
#include "vaultlayout.h"
#include "vyrcryptofile.h"
#include "vyrdialog.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrlogger.h"
#include "vaultwriterlock.h"
#include "vyrvault.h"
#include "windowsutils.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QMap>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

using Brendle::FileUtils;

namespace {

QString titleText()
{
    return QStringLiteral("%1 - Restore Wizard").arg(QStringLiteral("VYR Brendle") + QChar(0x2122));
}

bool isArchiveFolder(const QString &name)
{
    return name.section(QLatin1Char('.'), 0, 0).compare(QLatin1String("archive"), Qt::CaseInsensitive) == 0;
}

bool renamePath(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Swaps two folders in one step where the file system can; elsewhere with
// two renames (a moment in which the first path is missing).
bool exchangeFolders(const QString &a, const QString &b)
{
    const QByteArray na = QFile::encodeName(a);
    const QByteArray nb = QFile::encodeName(b);
    if (::renameat2(AT_FDCWD, na.constData(), AT_FDCWD, nb.constData(), RENAME_EXCHANGE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    const QString aside = a + QStringLiteral(".swap");
    if (!renamePath(a, aside))
        return false;
    if (!renamePath(b, a)) {
        renamePath(aside, a);
        return false;
    }
    if (!renamePath(aside, b)) {
        LOG_E << "could not finish the exchange of" << a << "and" << b;
        return false;
    }
    return true;
}

// The date and time of a backup in the interface language's own form, with
// seconds: backups of one minute must not look alike.
QString backupTimeText(const QDateTime &time)
{
    const QLocale locale;
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*\\bt\\b")));
    return locale.toString(time.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(time.time(), timeFormat.trimmed());
}

QString ageText(qint64 days)
{
    return days > 1 ? RestoreWizard::tr("%1 Days ago").arg(days)
                    : days == 1 ? RestoreWizard::tr("Yesterday") : RestoreWizard::tr("Today");
}

} // namespace

RestoreWizard::RestoreWizard(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::RestoreWizard)
{
    ui->setupUi(this);
    new VYRActivityWatcher(this, [this] { emit userAction(); }, true);
    showPage(PageChooseVault);
    connect(ui->cboListVault, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RestoreWizard::cboListVaultChanged);
    ui->btnIntroNext->setEnabled(false);
    ui->restoreTreeWidget->setColumnWidth(0, 90);
    ui->restoreTreeWidget->setColumnWidth(1, 60);
    ui->restoreTreeWidget->setColumnWidth(2, 70);
    ui->restoreTreeWidget->setColumnWidth(3, 150);
    ui->restoreTreeWidget->setRootIsDecorated(false);
    // Age, size and date always whole; the name takes what is left and is
    // elided (its tool tip holds the path).
    QHeaderView *header = ui->restoreTreeWidget->header();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(40);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    backup = new Backup(this);
    connect(backup, &Backup::progress, this, &RestoreWizard::setProgress);
    connect(ui->restoreTreeWidget, &QTreeWidget::itemClicked, this, &RestoreWizard::restoreItemClicked);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titleText());
    fitToPages();
}

void RestoreWizard::fitToPages()
{
    // The wizard keeps one fixed size; it grows from 500 by 300 only as far
    // as the widest and the longest page need at the font in use.
    const QMargins m = layout()->contentsMargins();
    const int spacing = qMax(0, layout()->spacing());
    const int left = qMax(ui->image->minimumWidth(), ui->image->sizeHint().width());
    const int beside = m.left() + m.right() + left + ui->line->sizeHint().width() + 2 * spacing;
    int stackWidth = 500 - beside;
    // The list of backups shows age, size and date in full beside a part
    // of the name, for texts as long as real rows get.
    {
        QTreeWidget *tree = ui->restoreTreeWidget;
        const QFontMetrics fm(tree->font());
        const int pad = 2 * tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 12;
        const QDateTime sample(QDate(2028, 12, 28), QTime(23, 58, 58));
        const QString samples[] = {tr("%1 Days ago").arg(9999), FileUtils::sizeToString(999LL * 1024 * 1024 * 1024),
                                   backupTimeText(sample)};
        int columns = 90 + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree) + 2 * tree->frameWidth();
        for (int column = 1; column < 4; ++column) {
            const int headerWidth = fm.horizontalAdvance(tree->headerItem()->text(column)) + 2 * pad;
            columns += qMax(headerWidth, fm.horizontalAdvance(samples[column - 1]) + pad);
        }
        stackWidth = qMax(stackWidth, columns + 2 * ui->stackedWidget->widget(PageChooseBackup)->layout()->contentsMargins().left());
    }
    for (int i = 0; i < ui->stackedWidget->count(); ++i) {
        if (QLayout *page = ui->stackedWidget->widget(i)->layout()) {
            stackWidth = qMax(stackWidth, page->totalMinimumSize().width());
            // Button rows at their full size, not squeezed below it.
            for (QHBoxLayout *row : page->findChildren<QHBoxLayout *>())
                stackWidth = qMax(stackWidth, row->totalSizeHint().width() + page->contentsMargins().left()
                                                  + page->contentsMargins().right());
        }
    }
    int height = 300;
    for (int i = 0; i < ui->stackedWidget->count(); ++i) {
        QLayout *page = ui->stackedWidget->widget(i)->layout();
        if (!page)
            continue;
        const int need = page->hasHeightForWidth() ? page->totalHeightForWidth(stackWidth)
                                                   : page->totalMinimumSize().height();
        height = qMax(height, need + m.top() + m.bottom());
    }
    setFixedSize(stackWidth + beside, height);
}

RestoreWizard::~RestoreWizard() = default;

void RestoreWizard::showPage(Page page)
{
    ui->stackedWidget->setCurrentIndex(page);
}

QString RestoreWizard::safeVaultName(const QString &name)
{
    // The name is not covered by the backup's key check: anyone who can
    // write to the backups could put a path into it. Stricter than a name
    // typed in the window, which is trimmed first: a name from outside
    // is taken only without blanks around it and without a leading dot.
    if (FileUtils::isValidFileName(name) && !name.startsWith(QLatin1Char('.')) && name.trimmed() == name)
        return name;
    return tr("Restored vault");
}

void RestoreWizard::fillVaultList()
{
    ui->cboListVault->clear();
    ui->cboListVault->addItem(tr("Select the vault to restore"));
    vaultList = VYRFileSystem::instance()->vaultList();
    const QIcon icon(QStringLiteral(":/res/vault.png"));
    for (const VYRFileSystemEntry &entry : qAsConst(vaultList))
        ui->cboListVault->addItem(icon, entry.name);
    ui->cboListVault->addItem(icon, tr("Other unlisted vault"));
}

void RestoreWizard::cboListVaultChanged(int index)
{
    ui->btnIntroNext->setEnabled(index > 0);
}

void RestoreWizard::on_btnIntroNext_clicked()
{
    ui->restoreTreeWidget->clear();
    vaultName = ui->cboListVault->currentText();
    const bool otherEntry = ui->cboListVault->currentIndex() == ui->cboListVault->count() - 1;
    QString id;
    if (!otherEntry) {
        for (const VYRFileSystemEntry &entry : qAsConst(vaultList)) {
            if (entry.name == vaultName) {
                id = entry.id.toString();
                vaultKey = entry.key;
            }
        }
    }
    if (!id.isEmpty()) {
        unlisted = false;
        ui->btnRestoreSelectedItem->setEnabled(false);
        getListBackup(id);
    } else {
        LOG_E << "vault not found in filesystem";
        unlisted = true;
        getListBackupUnlisted();
        ui->btnRestoreSelectedItem->setEnabled(false);
    }
    showPage(ui->restoreTreeWidget->topLevelItemCount() > 0 ? PageChooseBackup : PageNoBackups);
}

void RestoreWizard::getListBackup(const QString &id)
{
    struct Found
    {
        QString path;
        QString name;
        QDateTime time;
    };
    QVector<Found> found;
    const QFileInfoList folders =
        QDir(backupPath + QLatin1Char('/') + id).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &folder : folders) {
        if (isArchiveFolder(folder.fileName())) {
            LOG_D << "skip archive folder";
            continue;
        }
        // Only whole backups: one being made, being removed or damaged is
        // not offered.
        QString why;
        if (!Backup::isBackupFolderName(folder.fileName()) || !FileUtils::isRealDir(folder)
            || !Backup::isComplete(folder.absoluteFilePath(), &why)) {
            LOG_I << "not offered for a restore" << folder.absoluteFilePath() << why;
            continue;
        }
        QString name;
        Backup::getVaultNameFromFile(folder.absoluteFilePath(), name);
        found.append({folder.absoluteFilePath(), name, Backup::backupTime(folder.fileName())});
    }
    // Newest first by the time each backup was made, which its name holds;
    // the folder's own time changes with whatever touches it.
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.time > b.time; });
    const QIcon icon(QStringLiteral(":/res/vault.png"));
    for (const Found &backup : qAsConst(found)) {
        auto *row = new QTreeWidgetItem;
        row->setText(0, backup.name);
        row->setIcon(0, icon);
        row->setData(0, Qt::UserRole, backup.path);
        row->setToolTip(0, backup.path);
        const QDateTime local(backup.time.date(), backup.time.time());
        row->setText(1, ageText(local.date().daysTo(QDate::currentDate())));
        row->setText(2, FileUtils::sizeToString(FileUtils::dirSize(backup.path)));
        row->setText(3, backupTimeText(local));
        row->setToolTip(3, row->text(3));
        ui->restoreTreeWidget->addTopLevelItem(row);
    }
}

void RestoreWizard::getListBackupUnlisted()
{
    QMap<QString, QString> folders;
    const QFileInfoList entries =
        QDir(backupPath).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    for (const QFileInfo &entry : entries)
        folders.insert(entry.fileName().section(QLatin1Char('.'), 0, 0), entry.absoluteFilePath());
    for (const VYRFileSystemEntry &entry : VYRFileSystem::instance()->vaultList())
        folders.remove(entry.id.toString());
    for (auto it = folders.cbegin(); it != folders.cend(); ++it)
        getListBackup(it.key());
}

void RestoreWizard::restoreItemClicked(QTreeWidgetItem *item, int)
{
    if (item)
        ui->btnRestoreSelectedItem->setEnabled(true);
}

void RestoreWizard::showPasswordPage()
{
    showPage(PagePassword);
    SecretField::wipe(ui->ledPassword);
    ui->btnPasswordNext->setEnabled(false);
    ui->ledPassword->setFocus();
}

void RestoreWizard::on_btnRestoreSelectedItem_clicked()
{
    QTreeWidgetItem *row = ui->restoreTreeWidget->currentItem();
    if (!row)
        return;
    backupFolder = row->data(0, Qt::UserRole).toString();
    if (unlisted)
        vaultName = row->text(0);
    const int result = unlisted ? Backup::checkKey(backupFolder, masterKey, restoreKey)
                                : Backup::checkKey(backupFolder, masterKey, vaultKey, restoreKey);
    if (result == 0) {
        LOG_D << "the key is correct";
        showPage(PageConfirm);
    } else {
        LOG_E << "the key is incorrect";
        showPasswordPage();
    }
}

void RestoreWizard::on_ledPassword_textEdited(const QString &text)
{
    ui->btnPasswordNext->setEnabled(!text.isEmpty());
}

void RestoreWizard::on_btnPasswordNext_clicked()
{
    const VYRKey key(ui->ledPassword->text(), false);
    SecretField::wipe(ui->ledPassword);
    ui->btnPasswordNext->setEnabled(false);
    showPage(Backup::checkKey(backupFolder, key, restoreKey) == 0 ? PageConfirm : PageWrongPassword);
}

bool RestoreWizard::keyFitsBackup(QString &error) const
{
    QByteArray iv;
    qint32 check = 0;
    QString name;
    VYRKey wrapped;
    if (Backup::readHeader(backupFolder, iv, check, name, wrapped) != Backup::HeaderOk
        || !Backup::checkMagic(iv, check, restoreKey)) {
        error = tr("the backup cannot be read with this key");
        return false;
    }
    // The header alone proves little about the files: the index must open
    // with the key too, or the restored vault would not load.
    VYRCryptoFile index(Brendle::VaultLayout(backupFolder).indexFile());
    int cipherId = 0;
    int version = 0;
    VYRKey key = restoreKey;
    if (index.open(QIODevice::ReadOnly, &cipherId, &key, &version, QString()) != 0) {
        error = tr("the backup's index cannot be read with this key");
        return false;
    }
    return true;
}

QString RestoreWizard::chooseParentFolder()
{
    VYRFileDialog dialog(this, tr("Please choose the folder where you want to save the vault."),
                         QStringLiteral("/"), QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    if (execModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void RestoreWizard::showFailure(const QString &text)
{
    VYRMessageBox box(QMessageBox::Warning, titleText(), tr("The backup could not be restored: %1").arg(text),
                      QMessageBox::Ok, this);
    execModal(&box);
}

void RestoreWizard::on_btnRestore_clicked()
{
    progressDone = 0;
    QString error;
    if (!keyFitsBackup(error)) {
        showFailure(error);
        return;
    }
    m_restoring = true;
    bool ok = false;
    try {
        ok = restore(error);
    } catch (const VYRException &e) {
        LOG_E << "restore failed" << e.message();
        error = e.message();
    }
    m_restoring = false;
    if (ok) {
        showPage(PageDone);
        emit fileSystemChanged(VYRFileSystem::instance());
    } else if (!error.isEmpty()) {
        showPage(PageConfirm);
        showFailure(error);
    }
}

bool RestoreWizard::restore(QString &error)
{
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *oldVault = nullptr;
    QString name = vaultName;
    if (unlisted) {
        name = root->makeUniqueVaultName(safeVaultName(vaultName));
        const QString chosen = chooseParentFolder();
        if (chosen.isEmpty())
            return false; // the user chose no folder: no failure to report
        const QString parent = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
        restoreFolder = parent + QLatin1Char('/') + name;
        if (QFileInfo(restoreFolder).absolutePath() != parent) {
            error = tr("the vault name cannot be used as a folder name");
            return false;
        }
    } else {
        VYRItem *item = root->findChild(vaultName);
        oldVault = item && item->isVault() ? static_cast<VYRVault *>(item) : nullptr;
        if (!oldVault) {
            LOG_E << "vault not found in filesystem";
            return false;
        }
        restoreFolder = oldVault->getPhysicalPath();
        if (!QDir::isAbsolutePath(restoreFolder)) {
            error = tr("the vault folder is not available");
            return false;
        }
    }
    vaultName = name;

    // Not over a vault that another instance works on: what it writes would
    // go with the former folder. Held until the copy has taken its place.
    Brendle::VaultWriterLock folderLock;
    if (QFileInfo(restoreFolder).isDir() && !(oldVault && oldVault->holdsWriterLock())) {
        const int held = folderLock.acquire(QDir::cleanPath(restoreFolder));
        if (held == Brendle::VaultWriterLock::HeldHere || held == Brendle::VaultWriterLock::HeldElsewhere) {
            const Brendle::VaultWriterLock::Holder holder = Brendle::VaultWriterLock::holderOf(restoreFolder);
            error = holder.known && !holder.computer.isEmpty()
                        ? tr("the vault is open on the computer \"%1\"; close it there first").arg(holder.computer)
                        : tr("the vault is open on another computer; close it there first");
            return false;
        }
    }

    // 1. The copy goes into a hidden folder beside the vault folder.
    showPage(PageRestoring);
    ui->progressBar->setValue(0);
    const QString parentFolder = QFileInfo(restoreFolder).absolutePath();
    if (!FileUtils::makePath(parentFolder)) {
        error = tr("the folder %1 cannot be created").arg(parentFolder);
        return false;
    }
    // What an earlier restore that was killed left beside the vault goes
    // first (not while one of another instance runs).
    Backup::removeStaleRestoreCopies(restoreFolder);
    const QString staging = Backup::newRestoreCopyPath(restoreFolder);
    // Held for as long as the copy may lie beside the vault folder, so that
    // nobody takes it for a leftover meanwhile.
    BackupWorkLock stagingLock(Backup::restoreLockPath(staging));
    // It becomes the vault folder: closed to other users.
    if (!stagingLock.tryLock() || !FileUtils::makePrivateFolder(staging)) {
        error = tr("the folder %1 cannot be created").arg(staging);
        return false;
    }
    // The mark says "the backup's copy" wherever the folder is when a kill
    // comes; the former vault folder never has it.
    {
        QFile marker(staging + QLatin1Char('/') + Backup::RestoreMarker);
        if (!marker.open(QIODevice::WriteOnly)) {
            FileUtils::removeDir(staging, false);
            error = tr("the folder %1 cannot be created").arg(staging);
            return false;
        }
    }
    totalBytes = FileUtils::dirSize(backupFolder);
    const int copied = backup->folderToFolder(backupFolder, staging);
    if (copied != Backup::Done) {
        FileUtils::removeDir(staging, false);
        error = copied == Backup::SourceMissing ? tr("the backup folder does not exist")
                                                : tr("not every file could be copied");
        if (!backup->errorText().isEmpty())
            error += QLatin1Char('\n') + backup->errorText();
        return false;
    }
    // A lock that came with the copy names nobody who has the copy open.
    for (const QString &lock : QDir(staging).entryList({Brendle::VaultWriterLock::FileName + QLatin1Char('*')},
                                                       QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(staging + QLatin1Char('/') + lock);

    // From here on every failure, also an item lock that times out, puts
    // back what was changed so far, in reverse order.
    bool detached = false;
    bool swapped = false;
    const bool existed = QFileInfo::exists(restoreFolder) || QFileInfo(restoreFolder).isSymLink();
    VYRVault *newVault = nullptr;
    auto rollBack = [&]() {
        try {
            if (newVault) {
                newVault->unload();
                root->removeChild(newVault);
                delete newVault;
                newVault = nullptr;
            }
        } catch (const VYRException &e) {
            LOG_E << "could not take the restored vault off the tree" << e.message();
        }
        if (!swapped) {
            FileUtils::removeDir(staging, false);
        } else if (!existed) {
            FileUtils::removeDir(restoreFolder, false);
        } else if (exchangeFolders(staging, restoreFolder)) {
            // Now staging holds the restored copy again.
            FileUtils::removeDir(staging, false);
        } else {
            LOG_E << "could not put the former vault folder back" << staging;
        }
        if (detached) {
            try {
                root->attachItemLocked(oldVault);
                if (oldVault->load() > 0)
                    LOG_E << "could not load the vault again" << oldVault->getName();
            } catch (const VYRException &e) {
                LOG_E << "could not load the vault again" << e.message();
            }
        }
    };

    try {
        // 2. The vault leaves the tree (its list entry stays until the
        // restored one has loaded).
        if (oldVault) {
            root->removeChild(oldVault);
            detached = true;
            oldVault->unload();
        }
        // 3. The copy takes the vault folder's place; staging then holds
        // the former content, if there was any.
        swapped = existed ? exchangeFolders(staging, restoreFolder) : renamePath(staging, restoreFolder);
        if (!swapped) {
            LOG_E << "could not put the restored folder in place" << restoreFolder;
            error = tr("the vault folder %1 cannot be replaced").arg(restoreFolder);
            rollBack();
            return false;
        }
        // The lock went aside with the former folder; the restored vault
        // takes one of its own as it loads.
        if (folderLock.isHeld()) {
            folderLock.release();
            QFile::remove(Brendle::VaultWriterLock::lockPath(staging));
        }
        // 4. The restored vault is registered and loaded.
        newVault = root->addVault(vaultName, restoreFolder, currentCipherId.load(), restoreKey);
        if (!newVault) {
            error = tr("the vault cannot be added");
            rollBack();
            return false;
        }
        if (newVault->readVaultVersion() != 0)
            LOG_E << "the restored vault has no readable version file" << restoreFolder;
        if (!QFileInfo::exists(restoreFolder + QStringLiteral("/vault.ico")))
            WindowsUtils::setFolderIcon(restoreFolder);
        if (newVault->load() > 0) {
            error = tr("the restored vault cannot be loaded");
            rollBack();
            return false;
        }
    } catch (const VYRException &e) {
        LOG_E << "restore failed" << e.message();
        error = e.message();
        rollBack();
        return false;
    }
    newVault->setName(vaultName);
    if (oldVault) {
        root->removeVaultItem(oldVault->getName());
        delete oldVault;
        oldVault = nullptr;
    }
    root->addVaultItem(newVault);
    if (existed) {
        // The former folder's other files stay with the vault; its content
        // files and indexes only where the restored tree names their items.
        QSet<QString> named;
        bool complete = true;
        try {
            bool cancel = false;
            complete = newVault->visitContainers(
                [&named](VYRItemContainer *container) {
                    named.insert(FileUtils::uuidToFileName(container->getId()));
                    for (VYRItem *child : container->children())
                        named.insert(FileUtils::uuidToFileName(child->getId()));
                },
                &cancel);
        } catch (const VYRException &e) {
            LOG_E << "the restored tree could not be read whole" << e.message();
            complete = false;
        }
        // A tree not read whole names too few: everything is kept then.
        Backup::carryOver(staging, restoreFolder, complete ? &named : nullptr);
    }
    QFile::remove(restoreFolder + QLatin1Char('/') + Backup::RestoreMarker);
    if (existed)
        FileUtils::removeDelayed(staging, false);

    if (newVault->isLoaded() && newVault->save() > 0) {
        VYRMessageBox box(QMessageBox::Information, titleText(),
                          tr("Unable to write vault structure. This program cannot continue."),
                          QMessageBox::Ok, this);
        execModal(&box);
        return false;
    }
    return true;
}

void RestoreWizard::setProgress(qint64 delta)
{
    progressDone += delta;
    const qint64 percent = totalBytes > 0 ? qMin<qint64>(100, progressDone * 100 / totalBytes) : 100;
    ui->progressBar->setValue(int(percent));
    QCoreApplication::processEvents();
}

void RestoreWizard::reject()
{
    if (m_restoring)
        return;
    QDialog::reject();
}

void RestoreWizard::cancelAndClose()
{
    reject();
    close();
}

void RestoreWizard::on_btnClose_clicked()
{
    reject();
    emit updateRestore();
}

void RestoreWizard::on_btnIntroCancel_clicked() { cancelAndClose(); }
void RestoreWizard::on_btnSelectVaultCancel_clicked() { cancelAndClose(); }
void RestoreWizard::on_btnPasswordCancel_clicked() { cancelAndClose(); }
void RestoreWizard::on_btnIncorrectPasswordCancel_clicked() { cancelAndClose(); }
void RestoreWizard::on_btnRestoreCancel_clicked() { cancelAndClose(); }
void RestoreWizard::on_btnRestoreErrorCancel_clicked() { cancelAndClose(); }

void RestoreWizard::on_btnSelectVaultBack_clicked() { showPage(PageChooseVault); }
void RestoreWizard::on_btnRestoreErrorBack_clicked() { showPage(PageChooseVault); }

void RestoreWizard::on_btnPasswordBack_clicked()
{
    showPage(PageChooseBackup);
    ui->btnRestoreSelectedItem->setEnabled(false);
}

void RestoreWizard::on_btnRestoreBack_clicked()
{
    showPage(PageChooseBackup);
    ui->btnRestoreSelectedItem->setEnabled(false);
}

void RestoreWizard::on_btnIncorrectPassword_clicked()
{
    showPasswordPage();
}
