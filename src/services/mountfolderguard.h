#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The folder of a mount that was detached while busy stays behind as an
// ordinary folder at the vault's usual path: what a program writes there
// lies outside the vault, in plain text. Such a folder is closed to new
// entries until a mount takes it back; files found in a folder that a vault
// would be mounted on are named to the user, never hidden under the mount.
class MountFolderGuard
{
public:
    struct PlainFiles
    {
        QString vaultName;
        QString folder;       // where the files lie
        QString mountedAt;    // where the vault is mounted instead
        QStringList names;    // the first entries, sorted
        int count = 0;        // every entry
    };
    using Handler = std::function<void(const PlainFiles &)>;

    static constexpr int kNamesShown = 10;

    // After a detach: nothing may be made in the folder. False when it is
    // no plain folder or its mode cannot be changed.
    static bool close(const QString &folder);
    // Before a mount over the folder: open again to its owner.
    static bool reopen(const QString &folder);
    static bool isClosed(const QString &folder);
    // The folder's entries (hidden ones too) up to limit, and their count.
    static QStringList entries(const QString &folder, int limit, int *count = nullptr);

    // Tells whoever shows it to the user; the handler may be called on any
    // thread. An empty handler drops the reports.
    static void setHandler(Handler handler);
    static void report(const PlainFiles &files);
};
