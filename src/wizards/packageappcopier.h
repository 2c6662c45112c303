#pragma once

#include "flashappcopier.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <functional>

// Copies the application out of the package the downloader unpacked and
// verified into the drive's root folder:
//   "vyrbrendle.exe"        -> "VYRBrendle.exe" (the checked executable)
//   "VYRBrendle.app" tree   -> "VYRBrendle.app" (when the package has it)
//   "VYRBrendle"            -> "VYRBrendle"     (when the package has it)
// Without a "VYRBrendle" of the package a small launcher script of that
// name is written, so that "sh VYRBrendle" starts the application from a
// drive whose file system keeps no executable bit. Hidden entries and
// symbolic links in the unpacked folder are never copied nor followed.
// Only the files of the checked package are copied, each only as the bytes
// the package held: every byte copied is hashed on its way, and a file whose
// bytes are not the package's is not left on the drive.
class PackageAppCopier : public FlashAppCopier
{
    Q_DECLARE_TR_FUNCTIONS(PackageAppCopier)
public:
    // server: scheme and host of the update server; version: "6.2.36".
    PackageAppCopier(const QString &server, const QString &version);

    // The folder the package was unpacked into (the downloader's private
    // updater folder).
    void setPackageFolder(const QString &folder) { m_packageFolder = folder; }
    QString packageFolder() const { return m_packageFolder; }
    // The SHA-256 of each file of the checked package by its path in the
    // package folder, asked for when the copy starts (the package is checked
    // and unpacked after the copier is made).
    using Digests = QHash<QString, QByteArray>;
    void setPackageDigests(const std::function<Digests()> &digests) { m_digestSource = digests; }

    QUrl packageUrl() const override;
    bool copyApplication(const QString &driveRoot, const Progress &progress) override;
    QString errorString() const override { return m_error; }
    void removePackage() override;

    // 0 copied, 1 opening the source failed, 2 opening the target failed,
    // 3 a read failed, 4 a write failed, 5 the bytes read are not those of
    // sha256 (when given). A failed target is removed.
    int copyFile(const QString &source, const QString &target, const QByteArray &sha256 = QByteArray());

    static QString packageExecutableName() { return QStringLiteral("vyrbrendle.exe"); }
    static QString executableName() { return QStringLiteral("VYRBrendle.exe"); }
    static QString bundleName() { return QStringLiteral("VYRBrendle.app"); }
    static QString launcherName() { return QStringLiteral("VYRBrendle"); }
    static QByteArray launcherScript();

private:
    bool collect(const QString &source, const QString &targetFolder);
    bool addFile(const QString &source, const QString &target);
    QString packagePathOf(const QString &source) const;
    bool writeLauncher(const QString &target);
    void setFailure(const QString &text);

    QString m_server;
    QString m_version;
    QString m_packageFolder;
    QString m_error;
    QStringList copySources;
    QStringList copyTargets;
    QList<QByteArray> copyDigests;
    std::function<Digests()> m_digestSource;
    Digests m_digests;
    qint64 copiedBytes = 0;
    qint64 totalBytes = 0;
    Progress m_progress;
};
