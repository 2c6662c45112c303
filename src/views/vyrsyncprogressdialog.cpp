/*
 * Shows how a synchronization or repair run over one or more vaults is going, and asks the user
 * about each deletion the run proposes before carrying it out. Deletion candidates and end-of-run
 * reports enter one queue, which drain() works through in arrival order, so a vault is counted as
 * ended after the questions queued before its end. Vault items are deleted through the vault; disk
 * entries go through removeListedDiskPath(), which confines them to the peer folders of this
 * computer. Failed and incomplete runs leave flags behind that choose the closing message once the
 * last vault has ended.
 */
#include "vyrsyncprogressdialog.h"
#include "ui_vyrsyncprogressdialog.h"

#include "mainwindowservices.h"
#include "utils.h"
#include "vyrdialog.h"
#include "vyrexception.h"
#include "vyritem.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrsync.h"
#include "vyrvault.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScopedPointer>
#include <QScrollBar>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kSizeLookupTimeoutMs = 20000;

QString productName()
{
    return QStringLiteral("VYR Brendle") + QChar(0x2122);
}

// Looks at the entry itself and does not follow a link. After a false return, errno tells a
// missing entry from other failures.
bool lstatPath(const QString &path, struct stat &st)
{
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The size test keeps the root folder: "/a//" becomes "/a", but "/" stays "/".
QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

VYRSyncProgressDialog::VYRSyncProgressDialog(QWidget *parent, int vaultCount)
    : QDialog(parent)
    , ui(new Ui::VYRSyncProgressDialog)
    , m_vaultCount(vaultCount)
{
    ui->setupUi(this);
    new VYRActivityWatcher(this, [this] { emit userAction(); }, true);
    ui->plainTextEdit->verticalScrollBar()->setValue(ui->plainTextEdit->verticalScrollBar()->maximum());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(productName() + tr(" - Synchronization"));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    m_mode = SyncMode;
    updateTitle();
}

VYRSyncProgressDialog::~VYRSyncProgressDialog()
{
    // A run still going stops at its next check.
    if (m_mode == SyncMode)
        emit on_Cancel();
}

// The mode set here also decides which cancel signal the button emits and which success text is
// shown. In this mode the destructor emits no cancel signal.
void VYRSyncProgressDialog::setRepairMode(const QString &title)
{
    setWindowTitle(title);
    ui->label->setText(QStringLiteral("%1:").arg(title));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    m_mode = RepairMode;
    ui->progressBar->hide();
}

void VYRSyncProgressDialog::addSyncProgress(QString name)
{
    // Text is inserted at the cursor, which the user may have moved by clicking in the list, so it
    // goes back to the end first.
    ui->plainTextEdit->moveCursor(QTextCursor::End);
    if (name.isEmpty())
        ui->plainTextEdit->insertPlainText(tr("No items is synced") + QLatin1Char('\n'));
    ui->plainTextEdit->insertPlainText(name + QLatin1Char('\n'));
    ui->plainTextEdit->moveCursor(QTextCursor::End);
}

void VYRSyncProgressDialog::updateProgress(int value)
{
    ui->progressBar->setValue(value);
}

// A single vault keeps the title it was given. With three vaults and one completed, the text reads
// "vault 2 of 3".
void VYRSyncProgressDialog::updateTitle()
{
    if (m_vaultCount < 2)
        return;
    const QString text = tr("Synchronizing vault %1 of %2").arg(m_completedCount + 1).arg(m_vaultCount);
    setWindowTitle(text);
    ui->label->setText(text);
}

// Runs once per ended vault. With three vaults the first two calls just move the title on, and the
// third shows the result.
void VYRSyncProgressDialog::progressComplete()
{
    ++m_completedCount;
    if (m_completedCount < m_vaultCount) {
        updateTitle();
        return;
    }
    ui->btnCancel->setText(tr("Close"));
    // The flag stays set from whichever vault failed, and a failure takes precedence over an
    // incomplete run. The dialog is left open in both cases so that the list can be read; full
    // success closes it.
    if (m_failed) {
        VYRMessageBox box(QMessageBox::Warning, productName(),
                          tr("Synchronization could not be completed. The list shows why."),
                          QMessageBox::Ok, this);
        connectToMainWindow(&box, MainWindowServices::instance());
        box.exec();
        return;
    }
    if (m_incomplete) {
        VYRMessageBox box(QMessageBox::Warning, productName(),
                          tr("Synchronization completed, but some items could not be copied. "
                             "The list shows which."),
                          QMessageBox::Ok, this);
        execModal(&box);
        return;
    }
    VYRMessageBox box(QMessageBox::Information, productName(),
                      m_mode == SyncMode ? tr("Synchronization completed successfully.")
                                         : tr("Repair completed successfully."),
                      QMessageBox::Ok, this);
    execModal(&box);
    close();
}

// In sync mode the destructor emits on_Cancel again, so a receiver must cope with getting it
// twice.
void VYRSyncProgressDialog::on_btnCancel_clicked()
{
    if (m_mode == SyncMode)
        emit on_Cancel();
    else
        emit cancelRepair();
    close();
}

void VYRSyncProgressDialog::syncRemoveItem(VYRVault *v, qlonglong totalSize, QStringList fromVault,
                                           QStringList fromDisk)
{
    Pending p;
    p.vault = v;
    p.totalSize = totalSize;
    p.fromVault = fromVault;
    p.fromDisk = fromDisk;
    m_pending.append(p);
    drain();
}

// Queued behind the candidates instead of handled at once, because a question about this vault may
// still be open.
void VYRSyncProgressDialog::syncFinished(VYRVault *v, int result)
{
    Pending p;
    p.vault = v;
    p.finished = true;
    p.result = result;
    m_pending.append(p);
    drain();
}

void VYRSyncProgressDialog::drain()
{
    // A question box lets further signals arrive, which lead back here. They stay in the queue for
    // the outer loop, so a second question does not open on top of the first.
    if (m_draining)
        return;
    m_draining = true;
    while (!m_pending.isEmpty()) {
        // Taken out as a copy, because the queue can grow while this entry is being handled.
        const Pending p = m_pending.takeFirst();
        if (!p.finished) {
            if (p.vault)
                askAndDelete(p);
            continue;
        }
        // Every run counts once it has ended, whatever it had to do: a
        // vault without a peer of this computer sends no candidates at all.
        if (p.vault && (p.result == 0 || p.result == VYRSync::RunIncomplete)) {
            if (p.result == VYRSync::RunIncomplete)
                m_incomplete = true;
            // Emits syncDone, which reaches progressComplete once per vault.
            p.vault->resetSyncCount();
        } else {
            // Failed, or its vault has gone: it ends, but not as a success.
            m_failed = true;
            progressComplete();
        }
    }
    m_draining = false;
}

void VYRSyncProgressDialog::progressLine(VYRVault *v, const QString &text)
{
    if (v)
        v->notifySyncProgress(text);
}

// Both references carry state between calls: once remember is set, doDelete is returned without a
// box. If the box is ticked and Delete pressed on the first of five paths, the other four are
// deleted unasked.
bool VYRSyncProgressDialog::askDelete(const QString &path, bool &doDelete, bool &remember)
{
    if (remember)
        return doDelete;
    const QString question =
        tr("The file listed below will be permanently deleted. Do you wish to continue?\n"
           "You will not be able to recover this file if you continue.\n\n %1");
    VYRMessageBox box(QMessageBox::Question, productName() + tr(" - File Deletion Verification"),
                      question.arg(path), QMessageBox::NoButton, this,
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QPushButton *deleteButton = box.addButton(tr("Delete"), QMessageBox::YesRole);
    QPushButton *keepButton = box.addButton(tr("Don't Delete"), QMessageBox::YesRole);
    box.setDefaultButton(keepButton);
    auto *check = new QCheckBox(tr("Remember my choice and don't ask again"), &box);
    // Among the buttons, but ticking it must not close the box.
    box.addButton(check, QMessageBox::ResetRole);
    // With its signals blocked the check box still changes state, but the message box does not
    // learn of the click.
    check->blockSignals(true);
    execModal(&box);
    // Both buttons have the same role, so the clicked button itself is compared. Dismissing the
    // box in another way counts as keeping the file.
    doDelete = box.clickedButton() == deleteButton;
    if (check->isChecked())
        remember = true;
    return doDelete;
}

// If the list cannot be read the result is empty, and removeListedDiskPath() then refuses every
// path.
QStringList VYRSyncProgressDialog::localPeerFolders(VYRVault *v)
{
    QStringList folders;
    SyncPeerList peers;
    if (VYRSync::readSyncList(peers, v) != 0)
        return folders;
    const QString host = Utils::getHostName();
    for (const SyncPeer &peer : qAsConst(peers))
        if (peer.hostName == host && VYRSync::isValidLocalDiskFolder(peer.diskFolder))
            folders << peer.diskFolder;
    return folders;
}

void VYRSyncProgressDialog::askAndDelete(const Pending &p)
{
    VYRVault *v = p.vault.data();
    // Adds a candidate's share of the total in whole percent: 50 of 200 bytes adds 25, 1 of 200
    // adds nothing. Rounding and skipped candidates leave a gap, which the final setValue(100)
    // closes.
    auto advance = [&](qint64 size) {
        if (p.totalSize > 0 && size > 0) {
            const quint64 step = quint64(size) * 100u / quint64(p.totalSize);
            ui->progressBar->setValue(int(qMin<quint64>(100, quint64(ui->progressBar->value()) + step)));
        }
    };

    bool doDelete = false;
    bool remember = false;
    for (const QString &path : p.fromVault) {
        if (!p.vault)
            return;
        qint64 size = 0;
        try {
            // The locker lives until the end of this try block, so it is gone before the question
            // opens and before the item is deleted.
            QScopedPointer<VYRItemTryLocker> locker(v->getItem(path, true, kSizeLookupTimeoutMs));
            if (!locker || !locker->item()) {
                // Gone since the run listed it: nothing to ask.
                LOG_I << "deletion candidate no longer in the vault" << VYRLogger::item(path);
                continue;
            }
            size = locker->item()->getDiskSize_imp();
        } catch (const VYRException &e) {
            LOG_E << "deletion candidate not available" << VYRLogger::item(path) << VYRLogger::item(e.message());
            progressLine(v, tr("Could not delete from vault %1: %2").arg(path, e.message()));
            continue;
        }
        if (askDelete(path, doDelete, remember)) {
            // The vault may have gone while the question was open, so it is checked again before v
            // is used to delete.
            if (!p.vault)
                return;
            try {
                if (v->deleteItemByPath(path))
                    progressLine(v, QStringLiteral("Delete from vault %1").arg(path));
                else
                    progressLine(v, tr("Could not delete from vault %1").arg(path));
            } catch (const VYRException &e) {
                LOG_E << "deleteItemByPath" << VYRLogger::item(path) << VYRLogger::item(e.message());
                progressLine(v, tr("Could not delete from vault %1: %2").arg(path, e.message()));
            }
        } else {
            progressLine(v, QStringLiteral("Don't delete from vault %1").arg(path));
        }
        advance(size);
    }

    // A remembered answer for vault items must not carry over to files on disk, so the user is
    // asked afresh.
    doDelete = false;
    remember = false;
    const QStringList peerFolders = p.fromDisk.isEmpty() ? QStringList() : localPeerFolders(v);
    for (const QString &path : p.fromDisk) {
        if (!p.vault)
            return;
        const QFileInfo info(path);
        // QFileInfo::size() would give the size of a link's target, yet removal affects just the
        // link, so it counts as 0.
        const qint64 size = info.isSymLink() ? 0 : info.size();
        if (askDelete(path, doDelete, remember)) {
            progressLine(v, QStringLiteral("Delete from disk %1").arg(path));
            switch (removeListedDiskPath(path, peerFolders)) {
            // An entry that has already gone is as good as removed and gets no further line.
            case DiskRemoved:
            case DiskMissing:
                break;
            case DiskNotEmpty:
                progressLine(v, tr("Folder %1 is not empty and was kept").arg(path));
                break;
            case DiskOutsidePeer:
                LOG_E << "refused to delete outside the peer folder" << VYRLogger::item(path);
                progressLine(v, tr("Could not delete from disk %1").arg(path));
                break;
            case DiskFailed:
                progressLine(v, tr("Could not delete from disk %1").arg(path));
                break;
            }
        } else {
            progressLine(v, QStringLiteral("Don't delete from disk %1").arg(path));
        }
        advance(size);
    }

    ui->progressBar->setValue(100);
    progressLine(v, tr("Done"));
}

VYRSyncProgressDialog::DiskRemoval
VYRSyncProgressDialog::removeListedDiskPath(const QString &path, const QStringList &peerFolders)
{
    // The folder test below compares plain text, so a path with "..", doubled slashes or a
    // trailing slash is refused first. A null character would cut the name short in the system
    // calls.
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path || path.contains(QChar(0)))
        return DiskOutsidePeer;
    QString base;
    for (const QString &folder : peerFolders) {
        const QString clean = withoutTrailingSlash(QDir::cleanPath(folder));
        // The closing slash keeps a peer folder "/data/sync" from matching "/data/sync2/a".
        const QString prefix = clean == QLatin1String("/") ? clean : clean + QLatin1Char('/');
        // The path must be longer than the prefix, so the peer folder itself does not qualify.
        if (path.size() > prefix.size() && path.startsWith(prefix)) {
            base = clean;
            break;
        }
    }
    if (base.isEmpty())
        return DiskOutsidePeer;

    // Every folder between the peer folder and the entry must be a real
    // folder: through a link the entry would lie somewhere else.
    const QStringList below = path.mid(base.size() + (base == QLatin1String("/") ? 0 : 1))
                                  .split(QLatin1Char('/'));
    QString current = base;
    struct stat st;
    // Stops before the last part, which may itself be a link. For "/data/sync/a/b.txt" under
    // "/data/sync", "/data/sync/a" alone is checked here.
    for (int i = 0; i + 1 < below.size(); ++i) {
        current += (current.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + below.at(i);
        if (!lstatPath(current, st))
            return errno == ENOENT ? DiskMissing : DiskFailed;
        if (!S_ISDIR(st.st_mode))
            return DiskOutsidePeer;
    }
    if (!lstatPath(path, st))
        return errno == ENOENT ? DiskMissing : DiskFailed;
    const QByteArray native = QFile::encodeName(path);
    if (S_ISDIR(st.st_mode)) {
        // rmdir() removes empty folders only, so contents the user was not asked about, or chose
        // to keep, also keep their folder. Either error code can mean that the folder is not
        // empty.
        if (::rmdir(native.constData()) == 0)
            return DiskRemoved;
        return (errno == ENOTEMPTY || errno == EEXIST) ? DiskNotEmpty : DiskFailed;
    }
    // For a link, unlink() removes the link and leaves its target alone.
    return ::unlink(native.constData()) == 0 ? DiskRemoved : DiskFailed;
}
