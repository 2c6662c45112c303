#pragma once

#include "volumes.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;

// One entry of an expanded selection of files and folders; also the file
// record of the encryption worker.
struct DirTreeEntry {
    QString path;          // full path on disk
    QString name;          // "/"-separated, relative to the selection, starting with the caller's prefix
    bool isFolder = false;
    qint64 size = 0;       // 0 for folders
    bool absent = false;   // a file to write out whose target was not there when the run was planned
};
Q_DECLARE_TYPEINFO(DirTreeEntry, Q_MOVABLE_TYPE);

// One mounted USB flash drive.
struct UsbDriveInfo {
    QString serial;
    QString root;          // mount point ending with "/"
    int productId = 0;
    int vendorId = 0;
};
Q_DECLARE_TYPEINFO(UsbDriveInfo, Q_MOVABLE_TYPE);

// What an expansion left out, for the caller to tell the user.
struct DirTreeSkips {
    // Neither a regular file nor a folder: links, FIFOs, sockets, devices.
    QStringList skipped;
    // The first folder whose contents lie deeper than maxDepth; nothing
    // below it was expanded.
    QString tooDeep;
    // Folder levels the expansion may take: a chosen folder is level 1.
    int maxDepth = 0; // 0: Brendle::MaxFolderDepth
    // Asked after every entry, when set: false ends the expansion (with a
    // false result). A long expansion lets its caller's events through here.
    std::function<bool()> keepGoing;
};

class Utils
{
public:
    // Appends an entry for every path and, recursively, for everything inside
    // the selected folders, hidden entries included. base is the prefix of the
    // relative names; root, when not empty, is the folder the paths are
    // relative to. Only regular files and folders give entries (a path that
    // does not exist gives a file entry of size 0, so that the worker reports
    // it); links, FIFOs, sockets and devices are never entered nor listed as
    // files: they are left out, named in skips, and make the result false.
    // False as well when a selected folder has no name (a drive root), which
    // ends the expansion, or when a tree is nested deeper than the bound.
    static bool expandDirTree(const QStringList &paths, QList<DirTreeEntry> *out, const QString &base = QString(),
                              const QString &root = QString(), DirTreeSkips *skips = nullptr);
    static bool expandDirTree(const QStringList &paths, QList<DirTreeEntry> *out, const QString &base,
                              const QString *root);

    // Free bytes that can still be written on the volume of the path.
    static bool getFreeDisk(const QString &path, qint64 *bytes);
    static bool getTotalDisk(const QString &path, qint64 *bytes);

    static QString getHostName();
    // The name up to its first dot; names without a dot or starting with one stay whole.
    static QString shortHostName(const QString &fullName);

    // A "//server/share" path, or a path on a mounted network file system.
    static bool isNetworkPath(const QString &path);
    static bool isNetworkPath(const QString &path, const Platform::Volumes &volumes);

    static void setFolderIcon(const QString &folder);

    // Mounted USB flash drives by serial number; a later volume of the same
    // device replaces an earlier one.
    static QHash<QString, UsbDriveInfo> getUsbDrives();
    static QHash<QString, UsbDriveInfo> getUsbDrives(const Platform::Volumes &volumes);

    // Gives the synchronise action its picture and tool tip for the number
    // of files waiting to be synchronised. It draws with the icon provider,
    // so it lives in the views library (syncstatusicon.cpp).
    static void syncStatusIcon(QAction *action, int pendingCount);

private:
    static bool diskSpace(const QString &path, qint64 *bytes, bool total);
};
