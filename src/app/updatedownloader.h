#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class QFile;
class QNetworkReply;
class QProgressDialog;
namespace Brendle {
class InstanceFolder;
}

// Downloads an update or an application package, checks its signature
// before anything in it is unpacked or run, and acts on it:
// - package mode (a setup wizard preparing a flash drive): unpack into the
//   updater folder and emit copyAppToFlash();
// - update mode from a flash drive: unpack and start the updater;
// - update mode of an installed copy: hand the checked installer to the
//   desktop.
// Every download is covered by one detached signature (<url>.sig), checked
// with the keys of the build, that names the file's kind (installer or
// package) and version: only the kind and version asked for pass, and an
// update only of a version newer than the running one.
// A download is stored in a file without a name, which no other process can
// open: the digest is taken from its descriptor, and what is unpacked, run
// or handed to the desktop are those same bytes.
class UpdateDownloader : public QObject
{
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(QMessageBox::Icon, const QString &title, const QString &text)> message;
        std::function<bool(const QString &program, const QStringList &arguments)> startDetached;
        std::function<bool(const QString &path)> openWithShell;
        std::function<void()> quit;
        // Told when a download has passed its signature check, before
        // anything in it is used.
        std::function<void()> checked;
    };

    explicit UpdateDownloader(QWidget *window);
    ~UpdateDownloader() override;

    void setHooks(const Hooks &hooks);
    void setTrustedKeys(const QList<QByteArray> &publicKeysPem) { m_trustedKeys = publicKeysPem; }
    // The private folder downloads and unpacked packages live in.
    void setWorkFolder(const QString &folder);
    QString workFolder() const { return m_workFolder; }
    // Makes the work folder one of this instance's own below base (see
    // Brendle::InstanceFolder), held while the downloader lives: two copies
    // of the program of one user (the installed one and a flash drive's)
    // never remove or replace each other's downloads. Without a work
    // folder, the first download takes one below defaultWorkBase().
    bool useInstanceFolder(const QString &base);
    // Where a package is unpacked: the updater and the application (empty
    // while there is no work folder).
    QString updaterFolder() const;
    static QString defaultWorkBase();
    // The checked files of the last unpacked package with their SHA-256,
    // by their paths in updaterFolder().
    QHash<QString, QByteArray> unpackedDigests() const { return m_unpackedDigests; }

    void setRunningFromFlash(bool fromFlash, const QString &flashMountPoint);
    void setPackageVersion(const QString &version) { m_packageVersion = version; }

    bool isRunning() const { return downloadReply != nullptr; }
    QString downloadPath() const { return m_downloadPath; }

    static constexpr int MaxRedirects = 10;
    static constexpr qint64 MaxSignatureSize = 4096;
    // The most a running download holds in memory before it is written.
    static constexpr qint64 ReadBufferSize = 1024 * 1024;
    // No answer names a package's size, so one bound holds for every
    // download: an announced length above it is refused before the body,
    // and the bytes stored never pass it.
    static constexpr qint64 MaxDownloadSize = 512LL * 1024 * 1024;
    void setMaxDownloadSize(qint64 bytes) { m_maxDownload = bytes; }
    // Milliseconds without a byte (or a header) after which a download is
    // given up, as the update check gives up its request.
    void setIdleTimeout(int milliseconds) { m_idleTimeout = milliseconds; }
    // A signature is 64 bytes: its whole download, redirects included, is
    // given this long, however steadily its bytes trickle in.
    static constexpr int SignatureTimeout = 60 * 1000;
    void setSignatureTimeout(int milliseconds) { m_signatureTimeout = milliseconds; }
    static QString updaterName() { return QStringLiteral("vyrbrendleliteupgrade.exe"); }
    static QString applicationName() { return QStringLiteral("vyrbrendle.exe"); }

public slots:
    // Update mode: downloads the installer or package of the version the
    // update check offered.
    void downloadAndInstallUpdate(const QString &updateUrl, const QString &version);
    // Package mode: downloads the application package for a flash drive, of
    // the version set by setPackageVersion (the running one unless set).
    void downloadPackage(const QUrl &url);
    void cancelDownload();

signals:
    void updateDownloadProgress(qint64 received, qint64 total);
    void copyAppToFlash();
    void downloadFail(const QString &text);
    // Every way a download ends (success, failure, cancel).
    void downloadEnded();

private slots:
    void downloadReadyRead();
    void downloadProgress(qint64 received, qint64 total);
    void downloadFinished();

private:
    enum class Phase { Content, Signature };

    bool begin(const QUrl &url);
    void startDownloadUpdate(const QUrl &url);
    bool openTarget(const QString &name);
    qint64 currentLimit() const;
    QString tooLargeText() const;
    QString receivedTooMuchText() const;
    void refuseTooLarge(const QString &reason);
    void stalled();
    void signatureOverdue();
    // Ends the running request; downloadFinished reports the reason.
    void abortWith(const QString &reason);
    void releaseFile(bool remove);
    void failDownload(const QString &reason);
    void finishContent();
    void finishSignature();
    void actOnDownload();
    bool unpackPackage(const QString &failureText);
    void startUpdater();
    void openInstaller();
    void fail(QMessageBox::Icon icon, const QString &text, bool toWizard = true);
    void removeDownloads();
    void message(QMessageBox::Icon icon, const QString &title, const QString &text);

    QWidget *m_window;
    Hooks m_hooks;
    QList<QByteArray> m_trustedKeys;
    QString m_workFolder;
    std::unique_ptr<Brendle::InstanceFolder> m_instanceFolder;
    bool m_runningFromFlash = false;
    QString m_flashMountPoint;
    QString m_packageVersion;
    QString m_expectedVersion;

    QString m_downloadPath;
    QUrl downloadUrl;
    QUrl m_offeredUrl;
    QNetworkAccessManager networkManager;
    QFile *downloadFile = nullptr;
    // The download and its signature, unnamed; -1 when none.
    int m_contentFd = -1;
    int m_signatureFd = -1;
    QHash<QString, QByteArray> m_unpackedDigests;
    QPointer<QProgressDialog> downloadProgressDialog;
    QNetworkReply *downloadReply = nullptr;
    bool downloadCancelled = false;
    bool packageMode = false;
    bool m_writeFailed = false;
    bool m_writeStoreFailed = false; // the file could not be written
    QString m_failure;
    qint64 m_maxDownload = MaxDownloadSize;
    int m_idleTimeout;
    QTimer m_idleTimer;
    int m_signatureTimeout = SignatureTimeout;
    QTimer m_signatureTimer;
    int m_redirects = 0;
    Phase m_phase = Phase::Content;
};
