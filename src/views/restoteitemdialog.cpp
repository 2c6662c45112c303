/*
 * Lists the earlier versions of one vault item and puts a chosen one back as its content.
 * fillRevisions sets the vault, the item and the physical path and must run first, because the
 * restore step works only on what it stored; each row carries its version's path and date. On
 * Restore, a vault of version 3 or later first keeps the current content as a new version, while
 * an older one asks the user instead. The chosen version is then copied over the physical file
 * under an item lock, the item's size and dates follow, and the vault is saved. Cancel reaches a
 * running copy through a shared flag, since the copy loop handles events between chunks.
 */
#include "restoteitemdialog.h"
#include "ui_restoteitemdialog.h"

#include "appglobals.h"
#include "fileutils.h"
#include "mainwindowservices.h"
#include "vyrarchive.h"
#include "vyrdialog.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilewatcher.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QLocale>
#include <QSaveFile>

#include <cstring>
#include <limits>

#include <unistd.h>

using Brendle::FileUtils;
using Brendle::RegularFile;
using Brendle::SaveFile;

namespace {

// Also sets how often a copy handles events and looks at the cancel flag: once for each chunk.
constexpr int kChunk = 65536;
// Subtracted from the size on disk to get the item's size, so a file of 1536 bytes gives 1024.
constexpr qint64 kHeaderSize = 512;

QString titleText()
{
    return QStringLiteral("%1 - Restore Previous Version").arg(QStringLiteral("VYR Brendle") + QChar(0x2122));
}

} // namespace

RestoteItemDialog::RestoteItemDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::RestoteItemDialog)
{
    ui->setupUi(this);
    new VYRActivityWatcher(this, [this] { emit userAction(); }, true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(titleText());
    ui->treeItemList->setRootIsDecorated(false);
    ui->treeItemList->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->treeItemList->setColumnWidth(ColName, 250);
    ui->treeItemList->setColumnWidth(ColSize, 70);
    ui->treeItemList->setColumnWidth(ColDate, 100);
    connect(ui->treeItemList, &QTreeWidget::itemClicked, this, &RestoteItemDialog::restoreItemClicked);
    // Stays off until there is something to restore: fillRevisions turns it on when it found rows,
    // a click on a row does so too.
    ui->btnRestore->setEnabled(false);
    ui->progressBar->setValue(0);
}

RestoteItemDialog::~RestoteItemDialog() = default;

// The watcher is optional: without one, a restore skips storing open edits and updating open
// copies.
void RestoteItemDialog::setFileWatcher(VYRFileWatcher *watcher)
{
    fileWatcher = watcher;
}

// The texts are for display only. The restore reads the path and the date back from Qt::UserRole
// of the name and date columns, so those two must stay filled in here. The item must be set
// before, as its name goes into the row.
void RestoteItemDialog::addRow(const QString &path, int revision)
{
    const QFileInfo info(path);
    auto *row = new QTreeWidgetItem;
    row->setText(ColName, tr("%1 (Revision %2) ").arg(item->getName()).arg(revision));
    row->setData(ColName, Qt::UserRole, info.absoluteFilePath());
    row->setText(ColSize, FileUtils::sizeToString(info.size()));
    row->setData(ColSize, Qt::UserRole, info.size());
    row->setTextAlignment(ColSize, Qt::AlignRight);
    const QDateTime modified = info.lastModified().toLocalTime();
    row->setText(ColDate, QLocale().toString(modified, QLocale::ShortFormat));
    row->setData(ColDate, Qt::UserRole, modified);
    ui->treeItemList->addTopLevelItem(row);
}

// Rows come from two places and share one numbering: versions beside the content file count up
// from 0, copies in the archive folder continue after them. With three versions found, an archive
// copy without a suffix becomes Revision 3 and one ending in ".2" becomes Revision 5. With a null
// vault or item the list stays empty and a restore returns early.
void RestoteItemDialog::fillRevisions(VYRVault *pVault, VYRFile *pItem)
{
    ui->treeItemList->clear();
    vault = pVault;
    item = pItem;
    if (!vault || !item)
        return;
    physicalPath = item->getFullPhysicalFileName();
    if (physicalPath.isEmpty())
        return;
    const QFileInfo live(physicalPath);
    // Versions and archive copies are matched by these first 32 characters of the physical name;
    // whatever follows them tells one copy from another.
    const QString base = live.fileName().left(32);
    int rows = 0;

    // The names come in reverse order, so the last one by name is Revision 0. Afterwards rows
    // holds the number of versions listed, which is the offset for the archive's numbers.
    if (vault->getVersion() >= 3) {
        const QStringList names =
            QDir(live.absolutePath())
                .entryList(QStringList() << base + QLatin1Char('*'),
                           QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDir::Name | QDir::IgnoreCase | QDir::Reversed);
        for (const QString &name : names) {
            // Only real versions: a half-written temporary file is none.
            if (!name.startsWith(base) || !VYRArchive::isVersionName(name))
                continue;
            addRow(live.absolutePath() + QLatin1Char('/') + name, rows++);
        }
    }

    // Copies in the archive that vaults kept before they held versions.
    const QString archive = VYRArchive::archiveFolder(backupPath, vault->getId()) + QLatin1Char('/')
                            + live.absoluteDir().dirName();
    if (!backupPath.isEmpty() && QFileInfo(archive).isDir()) {
        const QFileInfoList entries =
            QDir(archive).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries) {
            const QString name = entry.fileName();
            if (!name.startsWith(base))
                continue;
            // A bare name has no number to add and takes the first one after the versions above.
            // This also keeps the look at the character behind the base, further down, within the
            // name.
            if (name.size() == base.size()) {
                addRow(entry.absoluteFilePath(), rows);
                continue;
            }
            bool ok = false;
            // Skips the separator and reads the rest as a number; text that is no number leaves ok
            // false and the file is not listed.
            const int k = name.mid(base.size() + 1).toInt(&ok);
            // Below the newer versions' rows, a number from a foreign name
            // must leave room for them.
            if (name.at(base.size()) == QLatin1Char('.') && ok && k > 0 && k <= std::numeric_limits<int>::max() - rows)
                addRow(entry.absoluteFilePath(), rows + k);
        }
    }

    // The date's width depends on the locale's format.
    QTreeWidget *tree = ui->treeItemList;
    // Fitting to the contents can also make the column narrower, so the former width is kept as
    // the minimum. The dialog then grows by just what the three columns lack: 460 needed in a room
    // of 420 widens it by 40.
    const int before = tree->columnWidth(ColDate);
    tree->resizeColumnToContents(ColDate);
    tree->setColumnWidth(ColDate, qMax(before, tree->columnWidth(ColDate)));
    const int total = tree->columnWidth(ColName) + tree->columnWidth(ColSize) + tree->columnWidth(ColDate);
    const int room = width() - 2 * layout()->contentsMargins().left() - 2 * tree->frameWidth();
    if (total > room)
        resize(width() + total - room, height());

    if (ui->treeItemList->topLevelItemCount() > 0) {
        ui->treeItemList->setCurrentItem(ui->treeItemList->topLevelItem(0));
        ui->btnRestore->setEnabled(true);
    }
}

void RestoteItemDialog::restoreItemClicked(QTreeWidgetItem *clicked, int)
{
    ui->progressBar->setValue(0);
    if (clicked)
        ui->btnRestore->setEnabled(true);
}

// This can run from inside replaceContent, which handles events while it copies. The flag makes
// that loop give up at its next check; rejecting the dialog alone would not stop it.
void RestoteItemDialog::on_btnCancel_clicked()
{
    m_abort = true;
    reject();
}

void RestoteItemDialog::fail(const QString &text)
{
    VYRMessageBox box(QMessageBox::Warning, titleText(),
                      tr("The previous version could not be restored: %1").arg(text), QMessageBox::Ok, this);
    execModal(&box);
}

// Expects the caller to hold the item's lock. On false, error holds the reason, and a copy that
// was cancelled or broke off has not touched the physical file.
bool RestoteItemDialog::replaceContent(const QString &versionPath, QString &error)
{
    // Below the vault folder (a version beside its content file) nothing on
    // the way may be a link planted there.
    const QString root = vault->getPhysicalPath_imp();
    RegularFile in(versionPath);
    if (versionPath.startsWith(root + QLatin1Char('/')))
        in.keepBelow(root);
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_E << "failed open file" << versionPath << in.errorString();
        error = in.errorString();
        return false;
    }
    // The new content is written beside the physical file and takes its
    // place only when complete: a failed copy leaves the current content.
    SaveFile out(physicalPath);
    out.keepBelow(root);
    if (!out.open(QIODevice::WriteOnly)) {
        LOG_E << "failed open file" << physicalPath << out.errorString();
        error = out.errorString();
        return false;
    }
    FileUtils::keepToOwner(out);
    const qint64 total = in.size();
    QByteArray buffer(kChunk, Qt::Uninitialized);
    qint64 copied = 0;
    ui->progressBar->setRange(0, 100);
    // The size is taken once at the start, so a version that ends early counts as a read error and
    // is not committed. An empty version skips the loop, and with it the division by total, and is
    // committed as an empty file.
    while (copied < total) {
        const qint64 n = in.read(buffer.data(), kChunk);
        if (n <= 0) {
            LOG_E << "error reading" << versionPath << in.errorString();
            error = in.errorString();
            out.cancelWriting();
            return false;
        }
        // Shows what was written before this chunk: 200000 bytes give 0, 32, 65 and 98. The caller
        // sets 100 when all is done.
        ui->progressBar->setValue(int(copied * 100 / total));
        QCoreApplication::processEvents();
        // Checked right after the events and before the write, so a cancel that arrives during the
        // last chunk still prevents the commit.
        if (m_abort) {
            out.cancelWriting();
            error = tr("cancelled");
            return false;
        }
        if (out.write(buffer.constData(), n) != n) {
            LOG_E << "error writing" << physicalPath << out.errorString();
            error = out.errorString();
            out.cancelWriting();
            return false;
        }
        copied += n;
    }
    if (!out.commit()) {
        LOG_E << "error writing" << physicalPath << out.errorString();
        error = out.errorString();
        return false;
    }
    // Its data is synced; its name reaches the disk with the next save.
    FileUtils::addPendingFolder(FileUtils::absolutePath(physicalPath));
    return true;
}

// Copies the current content to a new version beside it and returns that path. An empty result
// means nothing was kept, with the reason in error, and the caller must then not replace the
// content.
QString RestoteItemDialog::keepCurrent(QString &error)
{
    // The copy below goes by path: its content folder must be one of the
    // vault folder's own, not a link planted in its place.
    const int folder = FileUtils::openFolderBelow(vault->getPhysicalPath_imp(), FileUtils::absolutePath(physicalPath));
    if (folder < 0) {
        LOG_E << "the content folder is not a folder of the vault" << physicalPath << std::strerror(errno);
        error = tr("the current content could not be kept as a previous version");
        return QString();
    }
    ::close(folder);
    const QFileInfo live(physicalPath);
    // Dated as the archive dates its versions: when their content was written.
    const QDateTime written = live.lastModified();
    // Takes the later of now and the content's own time, then counts up by a millisecond until the
    // name is free. The link test is needed because exists() is false for a link whose target is
    // missing.
    qint64 ms = qMax(QDateTime::currentMSecsSinceEpoch(), written.toMSecsSinceEpoch());
    QString path;
    do {
        path = live.absolutePath() + QLatin1Char('/') + VYRArchive::versionName(live.fileName(), ms++);
    } while (QFileInfo::exists(path) || QFileInfo(path).isSymLink());
    if (!FileUtils::copyFile(physicalPath, path)) {
        LOG_E << "the current content could not be kept as a version" << path;
        error = tr("the current content could not be kept as a previous version");
        return QString();
    }
    if (FileUtils::setFileTime(path, written) != 0)
        LOG_W << "cannot keep the modification time of" << path;
    // On the disk before the content it keeps is replaced.
    if (!FileUtils::syncFiles(QStringList{path}, QStringList{FileUtils::absolutePath(path)})) {
        // A copy not known to be on the disk does not count as kept, so it goes again.
        FileUtils::removeFileBelow(vault->getPhysicalPath_imp(), path, false);
        error = tr("the current content could not be kept as a previous version");
        return QString();
    }
    return path;
}

bool RestoteItemDialog::mayReplaceWithoutCopy()
{
    VYRMessageBox box(QMessageBox::Question, titleText(),
                      tr("The current content of %1 (modified %2) will be replaced, and this vault keeps no "
                         "copy of it. Do you want to restore the previous version?")
                          .arg(item->getName(), QLocale().toString(item->getModified().toLocalTime(),
                                                                   QLocale::ShortFormat)),
                      QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return execModal(&box) == QMessageBox::Yes;
}

void RestoteItemDialog::on_btnRestore_clicked()
{
    // Turned on again when the user declines the question or when a restore fails without being
    // cancelled.
    ui->btnRestore->setEnabled(false);
    QTreeWidgetItem *row = ui->treeItemList->currentItem();
    if (!row || !item || !vault || physicalPath.isEmpty())
        return;
    const QString versionPath = row->data(ColName, Qt::UserRole).toString();
    const QDateTime date = row->data(ColDate, Qt::UserRole).toDateTime();
    // Clears an earlier cancel, which would otherwise stop this copy at its first chunk.
    m_abort = false;
    const bool keepsVersions = vault->getVersion() >= 3;
    // A lock while a question is open rejects the dialog, which goes.
    QPointer<RestoteItemDialog> alive(this);
    if (!keepsVersions) {
        const bool yes = mayReplaceWithoutCopy();
        if (!alive)
            return;
        if (!yes) {
            ui->btnRestore->setEnabled(true);
            return;
        }
    }
    // Edits of an opened copy not in the vault yet belong to what is replaced.
    if (fileWatcher)
        fileWatcher->storeEdits(item);
    if (!alive)
        return;
    QString error;
    QString kept;
    // Kept apart from ok: an exception after the replacement clears ok, but the kept version must
    // then stay, as it holds the former content.
    bool replaced = false;
    bool ok = false;
    try {
        // Nothing else may have the physical file open while it is replaced.
        VYRItemTryLocker locker(item, true, VYRLockTimeouts::standard());
        // The content replaced becomes the newest version: a restore can
        // be undone by restoring that one.
        if (keepsVersions)
            kept = keepCurrent(error);
        // The order matters: the current content is kept first, and if that fails for a vault with
        // versions, nothing is replaced.
        ok = (!keepsVersions || !kept.isEmpty()) && replaceContent(versionPath, error);
        replaced = ok;
        if (!ok && !kept.isEmpty())
            FileUtils::removeFile(kept, false);
        if (ok) {
            const qint64 diskSize = QFileInfo(physicalPath).size();
            item->setDiskSize(diskSize);
            // A file shorter than the header, say 300 bytes, gives 0 instead of a negative size.
            item->setSize(qMax<qint64>(0, diskSize - kHeaderSize));
            item->invalidateSize();
            // The version's date, also when it is older than the item's.
            item->assignTimes(item->getCreated(), date);
        }
    } catch (const VYRException &e) {
        LOG_E << "restore of a previous version failed" << VYRLogger::item(e.message());
        error = e.message();
        ok = false;
        // Kept only for content that was replaced.
        if (!replaced && !kept.isEmpty())
            FileUtils::removeFile(kept, false);
    }
    if (!ok) {
        // After a cancel the dialog has already been rejected, so no message follows.
        if (!m_abort) {
            fail(error);
            ui->btnRestore->setEnabled(true);
        }
        return;
    }
    // The content is already replaced here, so a failed save is only logged and the restore still
    // counts as done.
    try {
        if (VYRItemContainer *parent = item->parentContainer())
            parent->markModifiedLocked();
        if (vault->save() != 0)
            LOG_E << "could not save the vault after restoring a previous version";
    } catch (const VYRException &e) {
        LOG_E << "could not save the vault after restoring a previous version" << VYRLogger::item(e.message());
    }
    ui->progressBar->setValue(100);
    // A copy open in its program takes the restored content, or the lock
    // would write the old copy back over it.
    const QStringList left = fileWatcher ? fileWatcher->followContent(item) : QStringList();
    if (!left.isEmpty()) {
        VYRMessageBox box(QMessageBox::Warning, titleText(),
                          tr("The previous version was restored, but the copy of %1 that is open in its program "
                             "could not take the restored content. If that copy is saved, it replaces the "
                             "restored content again.")
                              .arg(item->getName()),
                          QMessageBox::Ok, this);
        execModal(&box);
        if (!alive)
            return;
    }
    close();
}
