#pragma once

#include "shell.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// Attribute bits of the folder icon tasks.
constexpr int FileAttributeHidden = 0x2;
constexpr int FileAttributeSystem = 0x4;

// Helpers that speak to the operating system's shell and file services. On
// Linux: file times through utimensat, shortcuts as .desktop entries, the
// associated program from the desktop's MIME associations, detached Ed25519
// signatures in place of embedded ones.
class WindowsUtils
{
public:
    static bool is64BitWindows();

    // t's fields read as local time, as a UTC file time.
    static FILETIME qDateTimeToFileTime(const QDateTime &t);
    static QDateTime fileTimeToQDateTime(const FILETIME *ft);

    // Sets access and modification time to modified. Linux keeps no settable
    // creation time, so created is accepted and not stored.
    static bool setFileTimes(const QString &path, const QDateTime &created, const QDateTime &modified);

    static void setFolderIcon(const QString &folder);

    // Writes a desktop entry; a link path ending in ".lnk" gets the suffix
    // ".desktop" that file managers look for. The show command and the icon
    // index have no counterpart there. 0 on success, 1 on failure.
    static int CreateShortcut(const QString &target, const QString &arguments, const QString &linkPath,
                              const QString &description, int showCommand, const QString &workingFolder,
                              const QString &iconPath, int iconIndex);
    static QString shortcutFileName(const QString &linkPath);

    // 0 signed and verified, 1 not signed, 2 disallowed, 3 not trusted,
    // 4 missing. The signature is the detached file path + ".sig" and vouches
    // for the file as one kind ("installer", "package") of one version; the
    // keys that may sign are a build setting.
    static int VerifyEmbeddedSignature(const QString &path, const QString &kind, const QString &version);
    static int VerifyEmbeddedSignature(const QString &path, const QString &kind, const QString &version,
                                       const QList<QByteArray> &trustedPublicKeysPem);

    static bool openFileInEditor(const QString &path);

    // The machine's stable id (/etc/machine-id); empty when there is none.
    static QString getMachineGuid();
    static QString getMachineGuid(const QStringList &candidateFiles);
};

// Linux has no hidden or system attribute (a leading dot hides a file), so
// this only reports a path it cannot read.
void setFileAttribute_worker(const QString &path, int attributes);
