// Moving user files across the vault boundary from the main window: adding
// local files and folders into a vault container through the encryption
// worker, with its questions, progress and cancel.

#include "bidi.h"
#include "mainwindow.h"
#include "appglobals.h"
#include "appinfo.h"
#include "appvalues.h"
#include "fileutils.h"
#include "mainwindowform.h"
#include "treelimits.h"
#include "utils.h"
#include "vyrcryptothread.h"
#include "vyrdialog.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrprogressdialog.h"
#include "vyrvault.h"
#include "vyrcryptofile.h"
#include "vyrfile.h"
#include "vyrfilewatcher.h"
#include "shell.h"
#include "windowsutils.h"

#include <QDesktopServices>
#include <QUrl>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>
#include <QMessageBox>
#include <QSet>
#include <QTimer>
#include <QtAlgorithms>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace {

const int kLockMs = 20000;

// Folders first, shorter relative names first (a folder after the one that
// holds it); then files by relative name, descending.
bool addOrder(const DirTreeEntry &a, const DirTreeEntry &b)
{
    if (a.isFolder != b.isFolder)
        return a.isFolder;
    if (a.isFolder)
        return a.name.size() < b.name.size();
    return b.name < a.name;
}

QString parentOf(const QString &containerPath, const QString &name)
{
    const QString joined = containerPath + name;
    return joined.left(joined.lastIndexOf(QLatin1Char('/')));
}

// How often a long run lets the window's events through between files that
// need no waiting, and how often it rewrites the progress dialog.
constexpr qint64 kEventsEveryMs = 20;
constexpr qint64 kDialogRefreshMs = 200;
// How long the window looks for the end of a small file before it waits.
constexpr qint64 kSpinNs = 300000;
// The local pane lists its whole folder again on every change it is told of.
constexpr qint64 kListingRefreshMs = 1000;
// How often an extraction's dialog is brought up to date from its workers.
constexpr qint64 kListProgressMs = 250;
// Files of less than this on average are extracted by several workers side
// by side, one for every kFilesPerWorker files up to kMaxExtractionWorkers:
// their cost is the file system's latency, not the cipher.
constexpr qint64 kSmallFileBytes = qint64(1) << 20;
constexpr int kFilesPerWorker = 8;
constexpr int kMaxExtractionWorkers = 4;

std::atomic<int> g_extractionWorkers{0};

int extractionWorkers()
{
    return g_extractionWorkers.load();
}

// The chosen path below which path lies (or path itself).
QString chosenPathOf(const QStringList &chosen, const QString &path)
{
    for (QString c : chosen) {
        if (c.size() > 1 && c.endsWith(QLatin1Char('/')))
            c.chop(1);
        if (path == c || path.startsWith(c + QLatin1Char('/')))
            return c;
    }
    return path;
}

// One name a line; a long list ends with how many more there are.
QString shortList(const QStringList &names)
{
    constexpr int kShown = 12;
    QStringList lines = names.mid(0, kShown);
    if (names.size() > kShown)
        lines << QCoreApplication::translate("MainWindow", "... and %n more", nullptr, names.size() - kShown);
    return lines.join(QLatin1Char('\n'));
}

// Hands the serving worker its next job and waits for it with the window's
// events running (waiter quits on jobFinished). True when the wait
// processed events.
bool awaitWorker(VYRCryptoThread &worker, const VYRCryptoJob &job, QEventLoop &waiter)
{
    worker.submit(job);
    // A small file is done within a fraction of a millisecond: a short
    // look first spares the wake-ups of the event loop.
    QElapsedTimer spun;
    spun.start();
    while (worker.isBusy() && spun.nsecsElapsed() < kSpinNs)
        QThread::yieldCurrentThread();
    bool waited = false;
    while (worker.isBusy()) {
        waiter.exec();
        waited = true;
    }
    return waited;
}

} // namespace

void MainWindow::connectWorker(VYRCryptoThread *worker, VYRProgressDialog *dialog)
{
    connect(worker, &VYRCryptoThread::progress, dialog, &VYRProgressDialog::crypto_progress);
    connect(worker, &VYRCryptoThread::VYRCryptToError, this, &MainWindow::crypto_Message);
    connect(worker, &VYRCryptoThread::VYRCryptToError, dialog, &VYRProgressDialog::crypto_Message);
    connect(worker, &VYRCryptoThread::VYRFileAccessDeny, this, &MainWindow::crypto_AccessDeny_Message);
    connect(worker, &VYRCryptoThread::VYRFileAccessDeny, dialog, &VYRProgressDialog::crypto_AccessDeny_Message);
    connect(dialog, &VYRProgressDialog::canceled, worker, &VYRCryptoThread::progress_canceled);
    connect(this, &MainWindowServices::appLocked, dialog, &VYRProgressDialog::cancel);
}

void MainWindow::crypto_Message(QString message)
{
    showMessage(QMessageBox::Warning, windowTitle(), message, QStringList() << tr("OK"));
}

void MainWindow::crypto_AccessDeny_Message(QString message)
{
    showMessage(QMessageBox::Warning, windowTitle(), message, QStringList() << tr("OK"));
}

void MainWindow::on_actionAdd_Files_triggered()
{
    stopTimeOut();
    try {
        VYRItemContainer *container = getCurrentContainer();
        if (!container) {
            assertFailed("..\\shared\\mainwindow_shared", 1441, "MainWindow::on_actionAdd_Files_triggered",
                         "container");
            endAfterFailedAssertion();
            return;
        }
        QString path;
        bool canAdd = false;
        {
            VYRItemTryLocker locker(container, false, kLockMs);
            VYRVault *vault = nullptr;
            if (container->getVault(vault) != 0 || !vault) {
                LOG_E << "getVault failed";
                path.clear();
            } else {
                currentCipherId.store(vault->getCipherId());
                canAdd = container->canAddFiles();
                path = container->getPath();
            }
        }
        if (!path.isEmpty() && !canAdd) {
            showMessage(QMessageBox::Warning, windowTitle(), tr("Cannot add files here."),
                        QStringList() << tr("OK"));
        } else if (!path.isEmpty()) {
            VYRFileDialog dialog(this, windowTitle() + tr(" - Select Files to Encrypt"),
                                 lastAddFolder.isEmpty() || !QFileInfo(lastAddFolder).isDir() ? startFolder()
                                                                                              : lastAddFolder);
            dialog.setFileMode(QFileDialog::ExistingFiles);
            dialog.setLabelText(QFileDialog::Accept, tr("Encrypt"));
            dialog.setOption(QFileDialog::DontUseNativeDialog, true);
            connectToMainWindow(&dialog, this);
            if (execDialog(&dialog) == QDialog::Accepted) {
                startTimeOut();
                const QStringList chosen = dialog.selectedFiles();
                if (!chosen.isEmpty()) {
                    lastAddFolder = dialog.directory().absolutePath();
                    encryptItems(path, chosen);
                    updateContainer(path);
                    syncDirView();
                    unloadVaultsIfLocked();
                }
            }
        }
    } catch (const VYRException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), QStringList() << tr("OK"));
    }
    stopTimeOut();
    if (ui->centralStackedWidget->currentIndex() != 0)
        startTimeOut();
}

bool MainWindow::encryptItems(const QString &containerPath, const QStringList &localPaths)
{
    QStringList written;
    return encryptItemsWritten(containerPath, localPaths, written);
}

bool MainWindow::encryptItemsWritten(const QString &containerPath, const QStringList &paths,
                                     QStringList &encryptedFiles)
{
    encryptedFiles.clear();
    NestedLoopScope scope(this);
    VYRCryptoThread worker;
    VYRProgressDialog dialog(this, &progressDialogs());
    connectWorker(&worker, &dialog);

    dialog.reset();
    dialog.show();

    // The whole tree below the target stays within the nesting a vault
    // keeps; the container itself is one level per "/" below its vault.
    QList<DirTreeEntry> entries;
    DirTreeSkips skips;
    skips.maxDepth = qMax(1, Brendle::MaxFolderDepth - int(containerPath.count(QLatin1Char('/'))));
    // A large tree takes a while to list: the window stays alive, and Cancel
    // works already.
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    skips.keepGoing = [&]() {
        if (sinceEvents.elapsed() >= kEventsEveryMs) {
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
        return !dialog.cancelRequested() && !lockPending() && unlocked;
    };
    bool ok = Utils::expandDirTree(paths, &entries, QString(), QString(), &skips);
    skips.keepGoing = nullptr;
    if (dialog.cancelRequested() || lockPending() || !unlocked) {
        dialog.close();
        return false;
    }
    if (!skips.tooDeep.isEmpty()) {
        dialog.close();
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The folder %1 is nested too deeply to be added to a vault.")
                        .arg(chosenPathOf(paths, skips.tooDeep)),
                    QStringList() << tr("OK"));
        return false;
    }
    // The sizes of what is really added: links, FIFOs and devices count for
    // nothing, and the tree is walked once.
    qint64 total = 0;
    for (const DirTreeEntry &entry : qAsConst(entries))
        total += entry.size;
    dialog.setTotalSize(total);
    dialog.setBytesRemaining(total);
    dialog.setShowPercent(!(entries.size() == 1 && !paths.isEmpty() && !QFileInfo(paths.first()).isDir()));
    std::stable_sort(entries.begin(), entries.end(), addOrder);

    // The left-out entries are named once the run is over, whichever way.
    auto tellSkipped = [this, &skips, &paths]() {
        if (skips.skipped.isEmpty())
            return;
        // Named from the chosen item on: whole paths would wrap line after line.
        QStringList names;
        for (const QString &path : qAsConst(skips.skipped)) {
            const QString chosen = chosenPathOf(paths, path);
            names << Brendle::FileUtils::fileName(chosen) + path.mid(chosen.size());
        }
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("These items were not added because they are neither files nor folders:")
                        + QLatin1Char('\n') + shortList(names),
                    QStringList() << tr("OK"));
    };
    // The content written is made durable before the run ends, on a pool
    // thread with the window alive, so that the index save that follows
    // has next to nothing left to sync.
    bool added = false;
    auto syncAdded = [&added]() {
        if (!added || !Brendle::FileUtils::hasPendingSync())
            return;
        QFutureWatcher<bool> watcher;
        QEventLoop loop;
        connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        QFuture<bool> future = QtConcurrent::run([] { return Brendle::FileUtils::syncPending(); });
        watcher.setFuture(future);
        if (!watcher.isFinished())
            loop.exec();
        // Returns at once; it orders the pool thread's result before its
        // release here, also for the thread checker.
        future.waitForFinished();
    };
    auto endRun = [&dialog, &tellSkipped, &syncAdded](bool result) {
        dialog.cancel();
        syncAdded();
        dialog.close();
        tellSkipped();
        return result;
    };

    // One worker thread serves the whole run; the window waits for each
    // file with its events running, and refreshes the dialog a few times a
    // second rather than per file.
    worker.startServing();
    QEventLoop waiter;
    connect(&worker, &VYRCryptoThread::jobFinished, &waiter, &QEventLoop::quit, Qt::QueuedConnection);
    QElapsedTimer sinceShown;
    bool shownOnce = false;
    auto showFile = [&](const QString &label, qint64 size, bool now) {
        if (!now && shownOnce && sinceShown.elapsed() < kDialogRefreshMs)
            return;
        shownOnce = true;
        sinceShown.start();
        dialog.setLabels(tr("Encrypting..."), label);
        dialog.setFileSize(size);
        dialog.setProgress(0);
    };

    bool replaceAll = false;
    try {
        for (const DirTreeEntry &entry : qAsConst(entries)) {
            if (sinceEvents.elapsed() >= kEventsEveryMs) {
                QCoreApplication::processEvents();
                sinceEvents.restart();
            }
            if (dialog.cryptoErrorSeen() || dialog.accessDeniedSeen()) {
                ok = false;
                break;
            }
            if (dialog.cancelRequested() || lockPending() || !unlocked)
                return endRun(false);
            const QString target = parentOf(containerPath, entry.name);

            if (entry.isFolder) {
                showFile(entry.name, 0, false);
                auto *folder = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(target));
                if (!folder)
                    continue;
                VYRItemTryLocker locker(folder, true, kLockMs);
                const QString name = entry.name.mid(entry.name.lastIndexOf(QLatin1Char('/')) + 1);
                if (!folder->findChild(name) && !folder->addFolder(name))
                    ok = false;
                continue;
            }

            bool replaceThis = false;
            for (;;) {
                int result = ErrorCode::Cancelled;
                if (!dialog.cancelRequested()) {
                    showFile(entry.path, entry.size, replaceThis);
                    if (awaitWorker(worker, VYRCryptoJob::adding(entry, target, replaceThis || replaceAll), waiter))
                        sinceEvents.restart();
                    result = worker.result();
                }
                // A file never replaces a folder: no question that cannot
                // be carried out.
                if (result == ErrorCode::FileExists && worker.metFolder()) {
                    showMessage(QMessageBox::Information, windowTitle(),
                                tr("%1 already contains a folder named '%2'. A file cannot replace a folder.")
                                    .arg(Brendle::ltrRun(target), Brendle::FileUtils::fileName(entry.path)),
                                QStringList() << tr("OK"));
                    ok = false;
                    dialog.setBytesRemaining(dialog.bytesRemaining() - entry.size);
                    break;
                }
                bool again = false;
                switch (result) {
                case ErrorCode::NoError:
                    encryptedFiles << entry.path;
                    added = true;
                    break;
                case ErrorCode::DiskFull:
                    showMessage(QMessageBox::Information, windowTitle(),
                                tr("The application can not add more files because the vault's disk is full."),
                                QStringList() << tr("OK"));
                    return endRun(false);
                case ErrorCode::InvalidFileName:
                    execMessageBox(QMessageBox::Information, windowTitle(),
                                   tr("The filename %1 contains characters that are not allowed on all "
                                      "platforms.")
                                       .arg(entry.name),
                                   QMessageBox::Ok, QMessageBox::Ok);
                    ok = false;
                    break;
                case ErrorCode::FileExists: {
                    const int answer = showMessage(
                        QMessageBox::Question, windowTitle(),
                        tr("%1 already contains a file name '").arg(AppInfo::productName()) + entry.name
                            + tr("'. Would you like to replace the existing file?"),
                        QStringList() << tr(" Yes ") << tr("Yes to All") << tr(" No "));
                    // A box closed without an answer (the lock) ends the run:
                    // asking again would put the question over the login page.
                    if (answer == 0) {
                        replaceThis = true;
                        replaceAll = false;
                        again = true;
                    } else if (answer == 1) {
                        replaceAll = true;
                        again = true;
                    } else {
                        return endRun(false);
                    }
                    break;
                }
                case ErrorCode::EncryptNotPossible:
                    execMessageBox(QMessageBox::Information, windowTitle(),
                                   tr("It is not possible to encrypt the selected file. This may be due to "
                                      "a restriction of the USB flash drive file system or the drive is "
                                      "full."),
                                   QMessageBox::Ok, QMessageBox::Ok);
                    ok = false;
                    break;
                case ErrorCode::FileNotFound: {
                    const int answer = showMessage(QMessageBox::Information, windowTitle(),
                                                   tr("File %1 does not exist").arg(entry.path),
                                                   QStringList() << tr("Try Again") << tr("Ignore")
                                                                 << tr("Cancel"));
                    // "Ignore", or a box closed without an answer, goes on
                    // with the next entry and leaves the result as it is:
                    // there was nothing to add. (A lock that closed it ends
                    // the run at the next entry.)
                    if (answer == 0)
                        again = true;
                    else if (answer == 2)
                        return endRun(false);
                    break;
                }
                default:
                    LOG_D << "Unhandled error while encrypting items " << result;
                    return endRun(false);
                }
                if (again)
                    continue;
                dialog.setBytesRemaining(dialog.bytesRemaining() - entry.size);
                if (worker.cancelRequested())
                    ok = false;
                break;
            }
        }
    } catch (const VYRException &e) {
        execMessageBox(QMessageBox::Warning, windowTitle(), e.message(), QMessageBox::Ok, QMessageBox::Ok);
        return endRun(false);
    }
    // The vault's status line once for the run, not once per file.
    if (added) {
        auto *folder = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(containerPath));
        if (folder) {
            VYRItemTryLocker locker(folder, false, kLockMs);
            updateVaultStats(folder);
        }
    }
    dialog.setValue(100);
    syncAdded();
    dialog.close();
    tellSkipped();
    return ok;
}

// ---- Extracting ------------------------------------------------------------

namespace {

// The cleaned folder with a closing separator: what every path below it
// starts with.
QString folderPrefix(const QString &folder)
{
    QString base = QDir::cleanPath(folder);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

// True when the cleaned target lies below the destination folder.
bool staysBelow(const QString &target, const QString &folder)
{
    return QDir::cleanPath(target).startsWith(folderPrefix(folder));
}

// From this many files into one folder, its names are read once rather
// than looked up file by file; a listing stops (and the look-ups take over)
// past kListedPerFile entries a file, so a crowded folder costs no more.
constexpr int kListFolderFrom = 32;
constexpr int kListedPerFile = 64;

// Whether something (a link included, even one that leads nowhere) has a
// target's name: the question about replacing a file depends on it.
class TargetNames
{
public:
    explicit TargetNames(const QList<DirTreeEntry> &jobs)
    {
        for (const DirTreeEntry &job : jobs) {
            if (!job.isFolder)
                ++m_files[folderOf(job.path)];
        }
    }

    // Asked in the order of the jobs: a folder is listed when the first
    // file for it is asked about, after the folder's own job made it.
    bool taken(const QString &path)
    {
        const QString folder = folderOf(path);
        auto listing = m_listings.find(folder);
        if (listing == m_listings.end())
            listing = m_listings.insert(folder, list(folder, m_files.value(folder)));
        const QByteArray name = QFile::encodeName(path);
        if (listing->whole)
            return listing->names.contains(name.mid(name.lastIndexOf('/') + 1));
        struct stat there;
        return ::lstat(name.constData(), &there) == 0;
    }

private:
    struct Listing
    {
        bool whole = false;
        QSet<QByteArray> names;
    };

    static QString folderOf(const QString &path) { return path.left(path.lastIndexOf(QLatin1Char('/'))); }

    static Listing list(const QString &folder, int files)
    {
        Listing listing;
        if (files < kListFolderFrom)
            return listing;
        DIR *dir = ::opendir(QFile::encodeName(folder).constData());
        if (!dir)
            return listing;
        const qint64 most = qint64(files) * kListedPerFile;
        listing.whole = true;
        for (;;) {
            errno = 0;
            const dirent *entry = ::readdir(dir);
            // A listing cut short by an error or by its size is not used.
            if (!entry || listing.names.size() >= most) {
                if (errno != 0 || entry) {
                    listing.whole = false;
                    listing.names.clear();
                }
                break;
            }
            listing.names.insert(QByteArray(entry->d_name));
        }
        ::closedir(dir);
        return listing;
    }

    QHash<QString, int> m_files;
    QHash<QString, Listing> m_listings;
};

} // namespace

void MainWindow::on_actionDecrypt_File_triggered()
{
    stopTimeOut();
    {
        VYRFileDialog dialog(this, tr("Please choose a folder to extract the file(s) to:"),
                             QStringLiteral("/"));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        connectToMainWindow(&dialog, this);
        try {
            if (execDialog(&dialog) == QDialog::Accepted) {
                const QStringList chosen = dialog.selectedFiles();
                if (!chosen.isEmpty() && !chosen.first().isEmpty()) {
                    QList<VYRItem *> items = getSelectedItems();
                    decryptItems(items, chosen.first());
                }
            }
        } catch (const VYRException &e) {
            showMessage(QMessageBox::Warning, windowTitle(), e.message(), QStringList() << tr("OK"));
        }
    }
    stopTimeOut();
    if (ui->centralStackedWidget->currentIndex() != 0)
        startTimeOut();
}

bool MainWindow::decryptItems(const QList<VYRItem *> &items, const QString &localFolder)
{
    QStringList written;
    return decryptItemsWritten(items, localFolder, written);
}

bool MainWindow::decryptItemsWritten(const QList<VYRItem *> &items, const QString &localFolder,
                                     QStringList &writtenItemPaths)
{
    writtenItemPaths.clear();
    QString folder = localFolder;
    LOG_D << "decryptItems to " << folder;
    stopTimeOut();
    if (ui->centralStackedWidget->currentIndex() != 0)
        startTimeOut();

    NestedLoopScope scope(this);
    VYRCryptoThread worker;
    VYRProgressDialog dialog(this, &progressDialogs());
    connectWorker(&worker, &dialog);
    dialog.reset();
    dialog.show();
    dialog.setShowPercent(!(items.size() == 1 && items.first() && items.first()->className() != VYRFolderClass));

    const QString product = AppInfo::productName();
    QList<DirTreeEntry> jobs;
    qint64 total = 0;
    if (!items.isEmpty()) {
        if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        VYRItemContainer *parent = items.first() ? items.first()->parentContainer() : nullptr;
        std::unique_ptr<VYRItemTryLocker> locker;
        if (parent)
            locker.reset(new VYRItemTryLocker(parent, false, kLockMs));
        if (!collectDecryptJobs(items, folder, jobs, total))
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The %1 can not extract some of the selected items.").arg(product),
                        QStringList() << tr("OK"));
    }
    dialog.setTotalSize(total);
    dialog.setBytesRemaining(total);

    bool ok = true;
    bool skipped = false;
    int lastResult = 0;
    QSet<QString> done; // vault paths written out in full
    bool replaceAll = false;

    // First the folders and every question about a file already there, in
    // the order of the jobs: the files themselves then go without a stop.
    QList<DirTreeEntry> planned;
    const QString below = folderPrefix(folder);
    TargetNames there(jobs);
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    for (const DirTreeEntry &job : qAsConst(jobs)) {
        if (sinceEvents.elapsed() >= kEventsEveryMs) {
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
        if (dialog.cancelRequested() || !ok || lockPending() || !unlocked)
            break;
        // Item names come from an index that may have been written elsewhere.
        if (!QDir::cleanPath(job.path).startsWith(below)) {
            LOG_E << "refusing to write" << VYRLogger::item(job.name) << "outside" << VYRLogger::item(folder);
            ok = false;
            break;
        }
        if (job.isFolder) {
            if (!Brendle::FileUtils::makePath(job.path)) {
                showMessage(QMessageBox::Warning, windowTitle(),
                            tr("The %1 can not create a directory on your path.").arg(product),
                            QStringList() << tr("OK"));
                ok = false;
            }
            continue;
        }
        // A target found missing now is not looked for again by the
        // workers: the folder's lock is left to their naming.
        DirTreeEntry plannedJob = job;
        const bool taken = !replaceAll && there.taken(job.path);
        plannedJob.absent = !replaceAll && !taken;
        if (taken) {
            const int answer = showMessage(
                QMessageBox::Question, product,
                tr("The folder already contains a file '%1'. Would you like to replace the existing file?")
                    .arg(job.path),
                QStringList() << tr(" Yes ") << tr("Yes to All") << tr(" No "));
            if (answer == 1) {
                replaceAll = true;
            } else if (answer != 0) {
                skipped = true;
                continue;
            }
        }
        planned << plannedJob;
    }

    // The files, by one worker or by several side by side; the window looks
    // at their list a few times a second.
    qint64 plannedBytes = 0;
    for (const DirTreeEntry &job : qAsConst(planned))
        plannedBytes += job.size;
    const auto list = std::make_shared<VYRJobList>(planned);
    int workerCount = extractionWorkers();
    if (workerCount <= 0) {
        const bool small = !planned.isEmpty() && plannedBytes / planned.size() < kSmallFileBytes;
        workerCount = small ? qBound(1, planned.size() / kFilesPerWorker, kMaxExtractionWorkers) : 1;
    }
    std::vector<std::unique_ptr<VYRCryptoThread>> helpers;
    QList<VYRCryptoThread *> workers{&worker};
    for (int i = 1; i < workerCount; ++i) {
        helpers.push_back(std::make_unique<VYRCryptoThread>());
        connectWorker(helpers.back().get(), &dialog);
        workers << helpers.back().get();
    }
    QEventLoop waiter;
    int busy = 0;
    for (VYRCryptoThread *w : qAsConst(workers)) {
        connect(w, &VYRCryptoThread::jobFinished, &waiter, [&busy, &waiter] {
            if (--busy == 0)
                waiter.quit();
        }, Qt::QueuedConnection);
    }
    QTimer ticker;
    ticker.setInterval(int(kListProgressMs));
    QElapsedTimer sinceListed;
    sinceListed.start();
    int shown = -1;
    int listedUpTo = 0;
    auto showList = [&] {
        dialog.setBytesRemaining(total - list->bytesDone());
        int percent = 0;
        const int current = list->current(&percent);
        if (current >= 0) {
            const DirTreeEntry &job = list->job(current);
            dialog.setFileSize(job.size);
            if (current != shown)
                dialog.setLabels(tr("Decrypting..."), job.name);
            shown = current;
            dialog.setProgress(percent);
        }
        // The local pane lists its folder again: once a second at most.
        if (sinceListed.elapsed() >= kListingRefreshMs && current > listedUpTo) {
            listedUpTo = current;
            onLocalFilesChanged(QFileInfo(list->job(current).path).absoluteFilePath());
            sinceListed.restart();
        }
    };
    connect(&ticker, &QTimer::timeout, &dialog, showList);
    auto runList = [&] {
        if (dialog.cancelRequested() || lockPending() || !unlocked)
            return;
        busy = workers.size();
        // Each thread gets the list as it starts: the first files are under
        // way while the next threads are still being created, and none of
        // them spins waiting for work.
        for (VYRCryptoThread *w : qAsConst(workers)) {
            w->startServing();
            w->submitList(list);
        }
        showList();
        ticker.start();
        while (busy > 0)
            waiter.exec();
        ticker.stop();
    };

    int next = 0; // the first job whose result has not been looked at
    bool extractedAny = false;
    while (next < list->count() && ok) {
        runList();
        // The results in the order of the jobs: the first failure is
        // answered; files done beside it by other workers stay done.
        int failed = -1;
        for (int i = next; i < list->count(); ++i) {
            const int code = list->result(i);
            if (code == VYRJobList::NotDone)
                continue;
            if (code != 0) {
                if (failed < 0)
                    failed = i;
                continue;
            }
            if (!done.contains(list->job(i).name)) {
                done.insert(list->job(i).name);
                extractedAny = true;
            }
        }
        if (failed < 0) {
            // Everything done, or the run was cancelled or locked.
            for (int i = next; i < list->count(); ++i) {
                if (list->result(i) == VYRJobList::NotDone) {
                    ok = false;
                    lastResult = ErrorCode::Cancelled;
                }
            }
            if (ok)
                lastResult = 0;
            break;
        }
        const DirTreeEntry &job = list->job(failed);
        lastResult = list->result(failed);
        next = failed + 1;
        if (lastResult == ErrorCode::FileNotFound) {
            setCursor(Qt::ArrowCursor);
            const int answer = showMessage(
                QMessageBox::Question, windowTitle(),
                QCoreApplication::translate(
                    "VYRFile",
                    "The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been "
                    "tampered with or belongs to another license.\nYou can either delete the file reference or "
                    "check if the drive is connected and try again.")
                    .arg(job.name),
                QStringList() << tr("Try Again") << tr("Ignore") << tr("Cancel") << tr("Delete file reference"));
            if (answer == 0) {
                list->retry(failed);
                next = failed;
                continue;
            }
            if (answer == 3)
                deleteItemReference(job.name);
        } else if (lastResult == ErrorCode::InvalidFileName) {
            execMessageBox(QMessageBox::Information, product,
                           tr("The filename %1 contains characters that are not allowed on all platforms and "
                              "cannot be copied.")
                               .arg(job.name),
                           QMessageBox::Ok, QMessageBox::Ok);
        }
        ok = false;
    }
    for (const DirTreeEntry &job : qAsConst(planned)) {
        if (done.contains(job.name))
            writtenItemPaths << job.name;
    }
    for (VYRCryptoThread *w : qAsConst(workers))
        w->stopServing();
    if (extractedAny)
        onLocalFilesChanged(QFileInfo(folder).absoluteFilePath());

    // A folder counts as written out only with everything below it, so that
    // a move never deletes a skipped or failed item with its folder.
    for (const DirTreeEntry &job : qAsConst(jobs)) {
        if (!job.isFolder || !QFileInfo(job.path).isDir())
            continue;
        const QString prefix = job.name + QLatin1Char('/');
        bool whole = true;
        for (const DirTreeEntry &inner : qAsConst(jobs)) {
            if (!inner.isFolder && inner.name.startsWith(prefix) && !done.contains(inner.name)) {
                whole = false;
                break;
            }
        }
        if (whole)
            writtenItemPaths << job.name;
    }

    dialog.setValue(100);
    unloadVaultsIfLocked();
    dialog.close();
    setCursor(Qt::ArrowCursor);
    if (dialog.cancelRequested())
        return false;
    if (lastResult == 0 && ok)
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("Selected files are extracted to: [%1]").arg(folder), QStringList() << tr("OK"));
    return ok && !skipped;
}

void MainWindow::deleteItemReference(const QString &itemPath)
{
    const int cut = itemPath.lastIndexOf(QLatin1Char('/'));
    auto *container = qobject_cast<VYRItemContainer *>(VYRFileSystem::instance()->getItemByPath(itemPath.left(cut)));
    if (!container)
        return;
    VYRItemTryLocker locker(container, true, kLockMs);
    container->deleteItem(itemPath.mid(cut + 1));
    onContainerModified(container);
    updateView(container);
}

// ---- Opening ---------------------------------------------------------------

namespace {

MainWindow::FileOpener &openerStore()
{
    static MainWindow::FileOpener opener;
    return opener;
}

} // namespace

void MainWindow::setFileOpener(const FileOpener &opener) { openerStore() = opener; }

void MainWindow::setExtractionWorkers(int count) { g_extractionWorkers.store(qMax(0, count)); }

QString tempCopyPath(const QString &base, VYRItem *item)
{
    if (!item || base.isEmpty())
        return base;
    VYRVault *vault = nullptr;
    if (item->getVault(vault) != 0 || !vault)
        return base;
    // Every component is a validated item name; the joined path is checked
    // once more so that no copy lands outside the private folder.
    const QString path = base + QLatin1Char('/') + vault->getId().toString() + QLatin1Char('/') + item->getFullPath();
    return staysBelow(path, base) ? QDir::cleanPath(path) : base;
}

void MainWindow::openFileInEditor(VYRFile *file)
{
    const QString copy = tempCopyPath(tempPath, file);
    LOG_D << "decrypted copy" << copy;
    if (copy == tempPath)
        return;
    setCursor(Qt::WaitCursor);
    const QPointer<VYRFile> guard(file);
    try {
        if (fileWatcher && fileWatcher->isWatched(copy))
            fileWatcher->removeFile(copy);
        Brendle::FileUtils::makePrivatePath(copy.left(copy.lastIndexOf(QLatin1Char('/'))));
        file->decrypt(copy);
        if (Brendle::FileUtils::setFileTime(copy, file->getModified()) != 0)
            LOG_D << "failed to set modification time on file";
        if (QFileInfo::exists(copy)) {
            const bool opened = openerStore() ? openerStore()(copy) : WindowsUtils::openFileInEditor(copy);
            if (opened) {
                fileWatcher->addFile(copy, file);
            } else {
                setCursor(Qt::ArrowCursor);
                Brendle::FileUtils::removePath(copy, false);
                // Without the desktop's launcher no program at all can be
                // started, whatever the type of the file.
                showMessage(QMessageBox::Information, windowTitle(),
                            Platform::fileLauncherAvailable()
                                ? tr("The application can not open it because it can not find any editors for "
                                     "this type of file.")
                                : tr("The application can not open it because no program can be started to open "
                                     "files on this computer: the desktop's file launcher (xdg-open) is missing."),
                            QStringList() << QApplication::translate("MainWindowClass", "OK"));
            }
        }
    } catch (const VYRException &e) {
        LOG_E << VYRLogger::item(e.message());
        setCursor(Qt::ArrowCursor);
        if (QFileInfo::exists(copy) && guard) {
            fileWatcher->addFile(copy, guard.data());
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("This file is already open or being used.") + QLatin1Char('\n')
                            + tr("Please close the application which is locking that file and then try again."),
                        QStringList() << QApplication::translate("MainWindowClass", "OK"));
        } else if (guard && !encryptedFileSound(guard.data())) {
            // Only a missing or damaged data file is offered for deletion;
            // a lock time-out or a full disk is not the item's fault.
            const int answer = showMessage(
                QMessageBox::Question, windowTitle(),
                tr("The file [%1] is invalid and cannot be opened or decrypted.").arg(guard->getName()),
                QStringList() << QApplication::translate("MainWindowClass", " Yes ")
                              << QApplication::translate("MainWindowClass", " No "));
            if (answer == 0 && guard)
                deleteItemReference(guard->getPath());
        } else {
            showMessage(QMessageBox::Warning, windowTitle(), e.message(),
                        QStringList() << QApplication::translate("MainWindowClass", "OK"));
        }
    }
    setCursor(Qt::ArrowCursor);
}

bool MainWindow::encryptedFileSound(VYRFile *file)
{
    const QFileInfo data(file->getFullPhysicalFileName());
    return data.isFile() && data.size() >= VYRCryptoFile::HeaderSize;
}

void MainWindow::on_actionOpenInExplorer_triggered()
{
    try {
        VYRItemContainer *container = getCurrentContainer();
        VYRVault *vault = nullptr;
        if (!container || container->getVault(vault) != 0 || !vault) {
            LOG_E << "getVault failed";
            return;
        }
        QDesktopServices::openUrl(QUrl::fromLocalFile(vault->getMountPath()));
    } catch (const VYRException &e) {
        QMessageBox::warning(this, windowTitle(), e.message());
    }
}

// ---- Local copies ----------------------------------------------------------

bool MainWindow::copyItems(const QStringList &paths, const QString &destination, bool move)
{
    NestedLoopScope scope(this);
    VYRProgressDialog dialog(this, &progressDialogs());
    connect(this, &MainWindowServices::appLocked, &dialog, &VYRProgressDialog::cancel);
    try {
        const qint64 total = Brendle::FileUtils::totalSize(paths);
        dialog.reset();
        dialog.show();
        dialog.setTotalSize(total);
        dialog.setBytesRemaining(total);

        QList<DirTreeEntry> entries;
        DirTreeSkips skips;
        const bool expanded = Utils::expandDirTree(paths, &entries, destination, QString(), &skips);
        if (!skips.tooDeep.isEmpty()) {
            dialog.close();
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The folder %1 is nested too deeply to be copied.").arg(chosenPathOf(paths, skips.tooDeep)),
                        QStringList() << tr("OK"));
            return false;
        }
        if (!expanded && skips.skipped.isEmpty()) {
            dialog.close();
            return false;
        }
        dialog.setShowPercent(!(entries.size() == 1 && !paths.isEmpty() && !QFileInfo(paths.first()).isDir()));

        // Links, FIFOs and devices are not copied, and said so.
        QStringList failed = skips.skipped;
        for (const DirTreeEntry &entry : qAsConst(entries)) {
            if (dialog.cancelRequested()) {
                dialog.close();
                return false;
            }
            const QFileInfo source(entry.path);
            if (!source.exists())
                continue;
            if (entry.isFolder) {
                Brendle::FileUtils::makePath(entry.name);
                continue;
            }
            dialog.setFileSize(entry.size);
            dialog.setLabels(move ? tr("Moving file...") : tr("Copying file..."), entry.path);
            QCoreApplication::processEvents();
            // The copy first deletes its target: onto itself it would lose the file.
            const QFileInfo target(entry.name);
            if (target.exists() && target.canonicalFilePath() == source.canonicalFilePath()) {
                dialog.setBytesRemaining(dialog.bytesRemaining() - entry.size);
                continue;
            }
            const bool copied = Brendle::FileUtils::copyFile(entry.path, entry.name);
            dialog.setBytesRemaining(dialog.bytesRemaining() - entry.size);
            if (!copied)
                failed << entry.path;
            else if (move)
                Brendle::FileUtils::removeDelayed(entry.path, false);
        }
        dialog.setValue(100);
        dialog.close();
        if (!failed.isEmpty()) {
            execMessageBox(QMessageBox::Warning, windowTitle(),
                           tr("These files could not be copied:\n%1").arg(failed.join(QLatin1Char('\n'))),
                           QMessageBox::Ok, QMessageBox::Ok);
            return false;
        }
        return true;
    } catch (const VYRException &e) {
        dialog.close();
        execMessageBox(QMessageBox::Warning, windowTitle(), e.message(), QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
}
