#include "updatedownloader.h"
#include "vyrdialog.h"

#include "appinfo.h"
#include "fileutils.h"
#include "foldercompressor.h"
#include "httphelper.h"
#include "instancefolder.h"
#include "signaturecheck.h"
#include "updatecheck.h"
#include "vyrlogger.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSslConfiguration>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString mainTr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// The texts looked up through mainTr(), listed so that the translation
// tools find them.
[[maybe_unused]] const char *const kMainWindowTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Downloading the update...              "),
    QT_TRANSLATE_NOOP("MainWindow", "Unable to save the file %1: %2."),
    QT_TRANSLATE_NOOP("MainWindow", "Download signature failed."),
    QT_TRANSLATE_NOOP("MainWindow", "Failed: %1"),
    QT_TRANSLATE_NOOP("MainWindow", "Download failed: %1."),
    QT_TRANSLATE_NOOP("MainWindow", "The process failed to install."),
    QT_TRANSLATE_NOOP("MainWindow", "The application failed to update."),
    QT_TRANSLATE_NOOP("MainWindow", "The application will now apply the update and restart."),
    QT_TRANSLATE_NOOP("MainWindow", "The update could not be started. The application keeps running."),
    QT_TRANSLATE_NOOP("MainWindow", "no update server is configured for this build"),
};

// A short write is followed by one more, which then fails with the
// system's reason (a disk that is full, a file size limit).
bool writeAll(QFile *file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file->write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool isRegularFile(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

void closeFd(int *fd)
{
    if (*fd >= 0)
        ::close(*fd);
    *fd = -1;
}

QByteArray procPath(int fd)
{
    char path[48];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    return QByteArray(path);
}

QString randomSuffix()
{
    return QString::number(QRandomGenerator::system()->generate64(), 16);
}

// A file of ours in folder (read and write) that no other process can open:
// unnamed where the file system can, else under a random name that is taken
// away at once. -1 with errno when it cannot be made.
int openUnnamed(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    int fd = -1;
    do {
        fd = ::open(native.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray name = QFile::encodeName(folder + QStringLiteral("/.part-") + randomSuffix());
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::unlink(name.constData());
            return fd;
        }
        if (errno != EEXIST && errno != EINTR)
            return -1;
    }
    return -1;
}

// Copies the file open at in, from its first byte, to out; the SHA-256 of
// the bytes copied, empty when a read or a write failed.
QByteArray copyHashed(int in, int out)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    QByteArray block(64 * 1024, Qt::Uninitialized);
    for (qint64 offset = 0;;) {
        const qint64 n = Brendle::FileUtils::readAllAt(in, block.data(), block.size(), offset);
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        if (!Brendle::FileUtils::writeAllAt(out, block.constData(), n, offset))
            return QByteArray();
        digest.addData(block.constData(), int(n));
        offset += n;
    }
    return digest.result();
}

// What is run is a copy of the checked updater that nobody else can reach:
// unnamed in the updater's folder, filled from the unpacked file while its
// bytes are hashed, kept only when they are the package's (sha256), made
// read-only and opened again for reading alone (a file open for writing is
// not run). The read-only descriptor (close-on-exec), or -1.
int sealedCopy(const QString &source, const QByteArray &sha256)
{
    int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (in < 0 || ::fstat(in, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        LOG_E << "the unpacked updater" << source << "cannot be opened as a file of ours";
        closeFd(&in);
        return -1;
    }
    int out = openUnnamed(QFileInfo(source).absolutePath());
    const QByteArray copied = out >= 0 ? copyHashed(in, out) : QByteArray();
    closeFd(&in);
    if (copied.isEmpty() || sha256.isEmpty() || copied != sha256) {
        LOG_E << "the unpacked updater" << source << (copied.isEmpty() ? "could not be copied" : "is not the checked one");
        closeFd(&out);
        return -1;
    }
    int readOnly = -1;
    if (::fchmod(out, 0500) == 0)
        readOnly = ::open(procPath(out).constData(), O_RDONLY | O_CLOEXEC);
    closeFd(&out);
    return readOnly;
}

// The name the download is stored under: the last part of the address,
// never a path of its own.
QString downloadName(const QUrl &url)
{
    const QString name = QFileInfo(url.path(QUrl::FullyDecoded)).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QChar(0)))
        return QStringLiteral("download.pkg");
    return name;
}

} // namespace

UpdateDownloader::UpdateDownloader(QWidget *window)
    : QObject(window), m_window(window), m_trustedKeys(SignatureCheck::trustedKeys()),
      m_packageVersion(AppInfo::versionNumber()),
      m_idleTimeout(int(HttpHelper::DefaultTimeout))
{
    setHooks(Hooks());
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &UpdateDownloader::stalled);
    m_signatureTimer.setSingleShot(true);
    connect(&m_signatureTimer, &QTimer::timeout, this, &UpdateDownloader::signatureOverdue);
}

UpdateDownloader::~UpdateDownloader()
{
    // Without a window it has no parent to take it.
    delete downloadProgressDialog;
    m_idleTimer.stop();
    m_signatureTimer.stop();
    if (downloadReply) {
        QNetworkReply *reply = downloadReply;
        downloadReply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    releaseFile(true);
    removeDownloads();
    // Without a window to own it, the progress window is ours to free.
    delete downloadProgressDialog;
}

QString UpdateDownloader::defaultWorkBase()
{
    return Brendle::FileUtils::userTempPath(QStringLiteral("VYR Brendle Updates"));
}

void UpdateDownloader::setWorkFolder(const QString &folder)
{
    m_instanceFolder.reset();
    m_workFolder = folder;
}

bool UpdateDownloader::useInstanceFolder(const QString &base)
{
    std::unique_ptr<Brendle::InstanceFolder> folder(new Brendle::InstanceFolder);
    if (!folder->create(base)) {
        LOG_E << "no download folder of this instance could be made below" << base;
        return false;
    }
    m_workFolder = folder->path();
    m_instanceFolder = std::move(folder);
    return true;
}

QString UpdateDownloader::updaterFolder() const
{
    return m_workFolder.isEmpty() ? QString() : m_workFolder + QStringLiteral("/liteUpdater");
}

void UpdateDownloader::setHooks(const Hooks &hooks)
{
    m_hooks = hooks;
    if (!m_hooks.message) {
        m_hooks.message = [this](QMessageBox::Icon icon, const QString &title, const QString &text) {
            QMessageBox box(icon, title, text, QMessageBox::Ok, m_window);
            execModal(&box);
        };
    }
    // The updater runs in its own folder, where the unpacked application
    // lies: it is started through a descriptor, not a name of that folder.
    if (!m_hooks.startDetached)
        m_hooks.startDetached = [this](const QString &program, const QStringList &arguments) {
            return QProcess::startDetached(program, arguments, updaterFolder());
        };
    if (!m_hooks.openWithShell)
        m_hooks.openWithShell = [](const QString &path) {
            return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        };
    if (!m_hooks.quit)
        m_hooks.quit = [] { QCoreApplication::quit(); };
    if (!m_hooks.checked)
        m_hooks.checked = [] {};
}

void UpdateDownloader::setRunningFromFlash(bool fromFlash, const QString &flashMountPoint)
{
    m_runningFromFlash = fromFlash;
    m_flashMountPoint = flashMountPoint;
}

void UpdateDownloader::message(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    m_hooks.message(icon, title, text);
}

void UpdateDownloader::downloadAndInstallUpdate(const QString &updateUrl, const QString &version)
{
    packageMode = false;
    downloadCancelled = false;
    // Whoever answers the check must not be able to install an older
    // release, with the faults it is known for.
    if (!UpdateCheck::isNewer(version, AppInfo::versionNumber())) {
        LOG_E << "the offered version" << version.left(64) << "is not newer than" << AppInfo::versionNumber();
        message(QMessageBox::Warning, AppInfo::productName(),
                tr("The offered version %1 is not newer than this version (%2). Nothing was downloaded.")
                    .arg(version.left(64), AppInfo::versionNumber()));
        emit downloadEnded();
        return;
    }
    m_expectedVersion = version;
    delete downloadProgressDialog;
    downloadProgressDialog = new QProgressDialog(m_window, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    downloadProgressDialog->setMinimumSize(400, 110);
    downloadProgressDialog->setWindowModality(Qt::WindowModal);
    downloadProgressDialog->setWindowTitle(AppInfo::productName());
    downloadProgressDialog->setCancelButtonText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    downloadProgressDialog->setAutoClose(false);
    downloadProgressDialog->setAutoReset(false);
    if (!begin(QUrl(updateUrl, QUrl::TolerantMode)))
        return;
    connect(downloadProgressDialog, &QProgressDialog::canceled, this, &UpdateDownloader::cancelDownload);
    downloadProgressDialog->setLabelText(mainTr("Downloading the update...              "));
    if (downloadReply)
        execModal(downloadProgressDialog);
}

void UpdateDownloader::downloadPackage(const QUrl &url)
{
    packageMode = true;
    m_expectedVersion = m_packageVersion;
    // The package address is the update server's: without a host the build
    // names no server.
    if (url.host().isEmpty()) {
        downloadCancelled = false;
        failDownload(mainTr("no update server is configured for this build"));
        return;
    }
    begin(url);
}

bool UpdateDownloader::begin(const QUrl &url)
{
    downloadCancelled = false;
    m_writeFailed = false;
    m_writeStoreFailed = false;
    m_signatureTimer.stop();
    m_failure.clear();
    m_redirects = 0;
    m_phase = Phase::Content;
    m_offeredUrl = url;
    downloadUrl = url;

    removeDownloads();
    m_unpackedDigests.clear();
    if (m_workFolder.isEmpty())
        useInstanceFolder(defaultWorkBase());
    // A fresh private folder for every download, this instance's own: no
    // other account can prepare what is unpacked, and no other copy of the
    // program removes it.
    if (!m_workFolder.isEmpty())
        Brendle::FileUtils::removePath(m_workFolder, false);
    if (m_workFolder.isEmpty() || !Brendle::FileUtils::makePrivateFolder(m_workFolder)) {
        fail(QMessageBox::Information, mainTr("Unable to save the file %1: %2.")
                                           .arg(m_workFolder.isEmpty() ? defaultWorkBase() : m_workFolder,
                                                tr("the folder is not private")));
        emit downloadEnded();
        return false;
    }
    m_downloadPath = m_workFolder + QLatin1Char('/') + downloadName(url);
    LOG_I << "Download file name set to" << m_downloadPath;
    if (!openTarget(m_downloadPath)) {
        emit downloadEnded();
        return false;
    }
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        failDownload(tr("only secure (https) addresses are downloaded"));
        return false;
    }
    startDownloadUpdate(downloadUrl);
    return true;
}

// name: what the file would be called, for the message of a failure.
bool UpdateDownloader::openTarget(const QString &name)
{
    int &fd = m_phase == Phase::Content ? m_contentFd : m_signatureFd;
    closeFd(&fd);
    fd = openUnnamed(m_workFolder);
    // Taken away meanwhile (by hand; no other instance removes a held one).
    if (fd < 0 && errno == ENOENT && Brendle::FileUtils::makePrivateFolder(m_workFolder))
        fd = openUnnamed(m_workFolder);
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    downloadFile = new QFile;
    // Unbuffered: every write reaches the file at once, and its failure is
    // the one reported.
    if (fd < 0 || !downloadFile->open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        fail(QMessageBox::Information,
             mainTr("Unable to save the file %1: %2.").arg(name, fd < 0 ? reason : downloadFile->errorString()));
        delete downloadFile;
        downloadFile = nullptr;
        closeFd(&fd);
        return false;
    }
    return true;
}

void UpdateDownloader::startDownloadUpdate(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    // The file is stored as it comes: nothing inflates a small answer into
    // a large one in memory, and the bytes stored are the bytes signed.
    request.setRawHeader("Accept-Encoding", "identity");
    downloadReply = networkManager.get(request);
    // What arrives waits in memory only up to this; the rest waits in the
    // network until it has been written to the file.
    downloadReply->setReadBufferSize(ReadBufferSize);
    connect(downloadReply, &QNetworkReply::finished, this, &UpdateDownloader::downloadFinished);
    connect(downloadReply, &QNetworkReply::readyRead, this, &UpdateDownloader::downloadReadyRead);
    connect(downloadReply, &QNetworkReply::downloadProgress, this, &UpdateDownloader::downloadProgress);
    QNetworkReply *started = downloadReply;
    // Every sign of life of the request restarts the wait; a server that
    // stops sending fails the download instead of holding it for ever.
    m_idleTimer.start(m_idleTimeout);
    connect(downloadReply, &QNetworkReply::metaDataChanged, this, [this, started] {
        if (started == downloadReply)
            m_idleTimer.start(m_idleTimeout);
        if (started != downloadReply || m_writeFailed)
            return;
        bool known = false;
        const qint64 announced = started->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        const QByteArray encoding = started->rawHeader("Content-Encoding").trimmed().toLower();
        QString refusal;
        if (known && announced > currentLimit())
            refusal = tooLargeText();
        else if (!encoding.isEmpty() && encoding != "identity")
            refusal = tr("the server sent the file encoded (%1)").arg(QString::fromLatin1(encoding.left(32)));
        if (refusal.isEmpty())
            return;
        // Stopped from the event loop: the reply cannot be aborted from
        // inside its own header handling.
        m_failure = refusal;
        m_writeFailed = true;
        QPointer<QNetworkReply> current(started);
        QMetaObject::invokeMethod(this, [this, current, refusal] {
            if (current && current == downloadReply) {
                LOG_E << "the download" << downloadUrl.toString() << "is refused:" << refusal;
                abortWith(refusal);
            }
        }, Qt::QueuedConnection);
    });
}

qint64 UpdateDownloader::currentLimit() const
{
    return m_phase == Phase::Signature ? MaxSignatureSize : m_maxDownload;
}

QString UpdateDownloader::tooLargeText() const
{
    return tr("the file on the server is larger than %1 KiB").arg(currentLimit() / 1024);
}

// What arrived passed the bound: the server may have named a smaller
// length (a compressed answer is inflated on the way), so the text names
// the data received, not the file on the server.
QString UpdateDownloader::receivedTooMuchText() const
{
    return tr("the received data passed the limit of %1 KiB").arg(currentLimit() / 1024);
}

void UpdateDownloader::refuseTooLarge(const QString &reason)
{
    LOG_E << "the download" << downloadUrl.toString() << "is larger than" << currentLimit() << "bytes";
    abortWith(reason);
}

void UpdateDownloader::stalled()
{
    if (!downloadReply || m_writeFailed)
        return;
    LOG_E << "the download" << downloadUrl.toString() << "received nothing for" << m_idleTimeout << "ms";
    abortWith(QCoreApplication::translate("HttpHelper", "The connection to the remote server is timed out"));
}

void UpdateDownloader::signatureOverdue()
{
    if (!downloadReply || m_phase != Phase::Signature || m_writeFailed)
        return;
    LOG_E << "the signature" << downloadUrl.toString() << "did not arrive within" << m_signatureTimeout << "ms";
    abortWith(tr("the signature did not arrive in time"));
}

void UpdateDownloader::abortWith(const QString &reason)
{
    m_failure = reason;
    m_writeFailed = true;
    // Stops the request; downloadFinished reports it.
    downloadReply->abort();
}

void UpdateDownloader::downloadReadyRead()
{
    if (!downloadFile || !downloadReply || m_writeFailed)
        return;
    m_idleTimer.start(m_idleTimeout);
    const qint64 room = currentLimit() - downloadFile->size();
    // One byte more than the room tells that the download does not fit; no
    // more than has arrived is asked for, so no buffer of the bound's size
    // is made.
    const QByteArray bytes = downloadReply->read(qMin(qMax<qint64>(0, room) + 1, downloadReply->bytesAvailable()));
    if (bytes.size() > room) {
        refuseTooLarge(receivedTooMuchText());
        return;
    }
    if (!writeAll(downloadFile, bytes)) {
        m_failure = downloadFile->error() != QFileDevice::NoError ? downloadFile->errorString()
                                                                  : tr("the file could not be written");
        m_writeFailed = true;
        m_writeStoreFailed = true;
        downloadReply->abort();
    }
}

void UpdateDownloader::downloadProgress(qint64 received, qint64 total)
{
    if (downloadCancelled || m_phase != Phase::Content)
        return;
    if (packageMode) {
        emit updateDownloadProgress(received, total);
        return;
    }
    if (!downloadProgressDialog)
        return;
    if (received == 0 && total == 0) {
        downloadProgressDialog->setRange(0, 0);
        downloadProgressDialog->setValue(0);
        return;
    }
    if (total < 0)
        total = received;
    if (total > downloadProgressDialog->maximum())
        downloadProgressDialog->setMaximum(int(qMin<qint64>(total, INT_MAX)));
    downloadProgressDialog->setValue(int(qMin<qint64>(received, INT_MAX)));
}

void UpdateDownloader::releaseFile(bool remove)
{
    if (!downloadFile)
        return;
    downloadFile->close();
    delete downloadFile;
    downloadFile = nullptr;
    // Unnamed: closing its descriptor is its removal.
    if (remove)
        closeFd(m_phase == Phase::Content ? &m_contentFd : &m_signatureFd);
}

void UpdateDownloader::downloadFinished()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != downloadReply) {
        if (reply)
            reply->deleteLater();
        return;
    }
    m_idleTimer.stop();
    if (downloadCancelled) {
        m_signatureTimer.stop();
        releaseFile(true);
        removeDownloads();
        reply->deleteLater();
        downloadReply = nullptr;
        if (downloadProgressDialog)
            downloadProgressDialog->hide();
        emit downloadEnded();
        return;
    }
    downloadReadyRead();
    m_idleTimer.stop();
    const QVariant redirect = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (reply->error() == QNetworkReply::NoError && redirect.isValid() && !m_writeFailed) {
        const QUrl target = downloadUrl.resolved(redirect.toUrl());
        reply->deleteLater();
        downloadReply = nullptr;
        if (++m_redirects > MaxRedirects) {
            failDownload(tr("too many redirections"));
            return;
        }
        if (target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
            failDownload(tr("redirected to an address that is not secure"));
            return;
        }
        downloadUrl = target;
        downloadFile->resize(0);
        downloadFile->seek(0);
        // The signature's time runs on through its redirects.
        startDownloadUpdate(downloadUrl);
        return;
    }
    m_signatureTimer.stop();

    const QString errorText = m_writeFailed ? m_failure : reply->errorString();
    const bool failed = m_writeFailed || reply->error() != QNetworkReply::NoError;
    reply->deleteLater();
    downloadReply = nullptr;
    if (failed) {
        // A signature that could not be stored (a full disk) is no missing
        // signature: the user reads why.
        if (m_phase == Phase::Signature && !m_writeStoreFailed) {
            // No signature to be had: the package counts as unsigned.
            LOG_E << "no signature for" << m_downloadPath << errorText;
            releaseFile(true);
            if (downloadProgressDialog)
                downloadProgressDialog->hide();
            fail(QMessageBox::Warning, mainTr("Download signature failed."));
            removeDownloads();
            emit downloadEnded();
            return;
        }
        failDownload(errorText);
        if (m_phase == Phase::Signature)
            removeDownloads();
        return;
    }
    if (!downloadFile->flush()) {
        failDownload(downloadFile->errorString());
        return;
    }
    if (m_phase == Phase::Content)
        finishContent();
    else
        finishSignature();
}

void UpdateDownloader::failDownload(const QString &reason)
{
    if (downloadProgressDialog)
        downloadProgressDialog->hide();
    releaseFile(true);
    const QString text = mainTr("Failed: %1").arg(reason);
    LOG_E << mainTr("Download failed: %1.").arg(reason);
    message(QMessageBox::Information, QStringLiteral("Download failed"), text);
    if (packageMode)
        emit downloadFail(text);
    emit downloadEnded();
}

void UpdateDownloader::finishContent()
{
    releaseFile(false);
    // The signature lies beside the offered address.
    QUrl signatureUrl = m_offeredUrl;
    signatureUrl.setPath(signatureUrl.path() + QStringLiteral(".sig"));
    m_phase = Phase::Signature;
    m_redirects = 0;
    downloadUrl = signatureUrl;
    if (!openTarget(SignatureCheck::signaturePath(m_downloadPath))) {
        if (downloadProgressDialog)
            downloadProgressDialog->hide();
        removeDownloads();
        emit downloadEnded();
        return;
    }
    // Every byte restarts the idle wait; this bounds the whole.
    m_signatureTimer.start(m_signatureTimeout);
    startDownloadUpdate(downloadUrl);
}

void UpdateDownloader::finishSignature()
{
    releaseFile(false);
    if (downloadProgressDialog)
        downloadProgressDialog->hide();
    actOnDownload();
    emit downloadEnded();
}

void UpdateDownloader::fail(QMessageBox::Icon icon, const QString &text, bool toWizard)
{
    message(icon, icon == QMessageBox::Information && !packageMode && m_window ? m_window->windowTitle()
                                                                               : AppInfo::productName(),
            text);
    // A wizard waiting for the package must hear of every failure, or it
    // would wait for ever.
    if (packageMode && toWizard)
        emit downloadFail(text);
}

void UpdateDownloader::removeDownloads()
{
    closeFd(&m_contentFd);
    closeFd(&m_signatureFd);
}

bool UpdateDownloader::unpackPackage(const QString &failureText)
{
    QStringList paths;
    bool hasLinks = false;
    // The whole package is read before anything is written: a package with
    // links or paths outside its folder is refused as a whole.
    if (!FolderCompressor::inspectPackage(m_contentFd, &paths, &hasLinks) || hasLinks) {
        LOG_E << "decompressFolder failed" << (hasLinks ? "(the package holds links)" : "");
        fail(QMessageBox::Warning, failureText);
        return false;
    }
    FolderCompressor compressor(m_window);
    if (!compressor.decompressFolder(m_contentFd, updaterFolder(), &m_unpackedDigests)) {
        LOG_E << "decompressFolder failed";
        fail(QMessageBox::Warning, failureText);
        return false;
    }
    const QString updater = updaterFolder() + QLatin1Char('/') + updaterName();
    const QString application = updaterFolder() + QLatin1Char('/') + applicationName();
    if (!isRegularFile(updater) || !isRegularFile(application) || !m_unpackedDigests.contains(updaterName())
        || !m_unpackedDigests.contains(applicationName())) {
        LOG_E << "decompressFolder failed: the package lacks" << updaterName() << "or" << applicationName();
        fail(QMessageBox::Warning, failureText);
        return false;
    }
    return true;
}

void UpdateDownloader::actOnDownload()
{
    // What runs or is copied is what was asked for: an installer of an
    // installed copy, a package for a flash drive, of the expected version.
    const QString kind = packageMode || m_runningFromFlash ? SignatureCheck::packageKind()
                                                           : SignatureCheck::installerKind();
    QByteArray signature(SignatureCheck::SignatureSize + 1, Qt::Uninitialized);
    signature.resize(int(qMax<qint64>(0, Brendle::FileUtils::readAllAt(m_signatureFd, signature.data(),
                                                                        signature.size(), 0))));
    closeFd(&m_signatureFd);
    QString detail;
    const SignatureCheck::Result result = SignatureCheck::verifyOpened(m_contentFd, signature, kind, m_expectedVersion,
                                                                       m_trustedKeys, &detail);
    if (result != SignatureCheck::Result::Verified) {
        LOG_E << "the download" << m_downloadPath << "is refused as" << kind << m_expectedVersion << detail;
        fail(QMessageBox::Warning, mainTr("Download signature failed."));
        removeDownloads();
        return;
    }
    LOG_I << "The download" << m_downloadPath << "is signed and the signature was verified." << kind << m_expectedVersion;
    m_hooks.checked();

    if (packageMode) {
        if (!unpackPackage(mainTr("The process failed to install."))) {
            removeDownloads();
            return;
        }
        emit copyAppToFlash();
        removeDownloads();
        return;
    }
    if (m_runningFromFlash)
        startUpdater();
    else
        openInstaller();
}

void UpdateDownloader::startUpdater()
{
    const bool unpacked = unpackPackage(mainTr("The application failed to update."));
    removeDownloads();
    if (!unpacked)
        return;
    const QString updater = updaterFolder() + QLatin1Char('/') + updaterName();
    // Copied at once from what was unpacked and checked against the package:
    // whatever happens to the unpacked file later is not what runs.
    int sealed = sealedCopy(updater, m_unpackedDigests.value(updaterName()));
    if (sealed < 0) {
        fail(QMessageBox::Warning, mainTr("The application failed to update."));
        return;
    }
    QStringList arguments;
    if (VYRLogger::isFileLoggingActive())
        arguments << QStringLiteral("-dd ");
    arguments << m_flashMountPoint;
    message(QMessageBox::Information, AppInfo::productName(),
            mainTr("The application will now apply the update and restart."));
    // The updater is run through the descriptor of the copy: the child
    // inherits it (a script's interpreter reads it there, too).
    const int flags = ::fcntl(sealed, F_GETFD);
    const bool inherited = flags >= 0 && ::fcntl(sealed, F_SETFD, flags & ~FD_CLOEXEC) == 0;
    const bool started = inherited && m_hooks.startDetached(QString::fromLatin1(procPath(sealed)), arguments);
    closeFd(&sealed);
    if (!started) {
        LOG_E << "cannot start the updater" << updater;
        message(QMessageBox::Warning, AppInfo::productName(),
                mainTr("The update could not be started. The application keeps running."));
        return;
    }
    // The updater works in the folder after this instance has ended: a
    // later start removes it.
    if (m_instanceFolder)
        m_instanceFolder->leave();
    m_hooks.quit();
}

// The desktop opens a file by its name: the checked file gets one, read-only
// from the first moment (a change needs a chmod, which shows), put in place
// in one rename, and is checked once more by its name to be that file just
// before it is handed over.
void UpdateDownloader::openInstaller()
{
    const QByteArray target = QFile::encodeName(m_downloadPath);
    struct stat published;
    bool ok = ::fchmod(m_contentFd, 0500) == 0;
    QByteArray temporary;
    for (int attempt = 0; ok && attempt < 16 && temporary.isEmpty(); ++attempt) {
        const QByteArray candidate = QFile::encodeName(m_workFolder + QStringLiteral("/.installer-") + randomSuffix());
        if (Brendle::FileUtils::linkUnnamed(m_contentFd, candidate.constData()) == 0) {
            temporary = candidate;
        } else if (errno != EEXIST) {
            // An unnamed file the file system could not make: a named copy.
            int copy = ::open(candidate.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0500);
            if (copy < 0 && errno == EEXIST)
                continue;
            ok = copy >= 0 && !copyHashed(m_contentFd, copy).isEmpty();
            if (ok) {
                closeFd(&m_contentFd);
                m_contentFd = copy;
                temporary = candidate;
            } else {
                closeFd(&copy);
                ::unlink(candidate.constData());
            }
        }
    }
    ok = ok && !temporary.isEmpty() && ::rename(temporary.constData(), target.constData()) == 0
         && ::fstat(m_contentFd, &published) == 0;
    if (!ok && !temporary.isEmpty())
        ::unlink(temporary.constData());
    if (ok) {
        const int named = ::open(target.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st;
        ok = named >= 0 && ::fstat(named, &st) == 0 && st.st_dev == published.st_dev && st.st_ino == published.st_ino
             && st.st_nlink == 1 && (st.st_mode & 07777) == 0500 && st.st_ctim.tv_sec == published.st_ctim.tv_sec
             && st.st_ctim.tv_nsec == published.st_ctim.tv_nsec && st.st_size == published.st_size;
        if (named >= 0)
            ::close(named);
    }
    removeDownloads();
    if (!ok) {
        LOG_E << "the checked installer could not be put in place as" << m_downloadPath;
        message(QMessageBox::Warning, AppInfo::productName(),
                mainTr("The update could not be started. The application keeps running."));
        return;
    }
    if (!m_hooks.openWithShell(m_downloadPath)) {
        LOG_E << "cannot open the installer" << m_downloadPath;
        message(QMessageBox::Warning, AppInfo::productName(),
                mainTr("The update could not be started. The application keeps running."));
        return;
    }
    // The installer is opened after this instance has ended.
    if (m_instanceFolder)
        m_instanceFolder->leave();
    m_hooks.quit();
}

void UpdateDownloader::cancelDownload()
{
    LOG_D << "download was cancelled";
    if (!m_downloadPath.isEmpty())
        QFile::remove(m_downloadPath);
    downloadCancelled = true;
    m_idleTimer.stop();
    m_signatureTimer.stop();
    if (downloadReply)
        downloadReply->abort();
}
