/*
 * Turns a selection of files and folders into a flat list of entries, and answers questions about
 * disk space, the host name, network paths and USB drives. The expansion calls itself for each
 * folder, and all levels append to one list and share one stop flag, so that a refusal deep in the
 * tree ends the whole run. The disk and drive questions are put to Platform::Volumes, with results
 * filtered or turned into a bool and an output value here.
 */
#include "utils.h"

#include "treelimits.h"
#include "vyrlogger.h"
#include "windowsutils.h"

#include <QDir>
#include <QFileInfo>
#include <QHostInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {

// A folder that already ends in a slash gets no second one: "/" and "home" give "/home", not
// "//home", which isNetworkPath would take for a share.
QString joinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

bool Utils::expandDirTree(const QStringList &paths, QList<DirTreeEntry> *out, const QString &base, const QString *root)
{
    // A null root becomes an empty string, which expandLevel reads as "the paths are complete as
    // given".
    return expandDirTree(paths, out, base, root ? *root : QString());
}

namespace {

enum class EntryKind { Missing, File, Folder, Other };

// The entry's own type, links not followed.
EntryKind entryKind(const QString &path, qint64 *size)
{
    struct stat st;
    // Any failure of lstat counts as Missing, not just an absent file, and leaves size untouched;
    // the caller has set it to 0.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return EntryKind::Missing;
    if (S_ISREG(st.st_mode)) {
        *size = st.st_size;
        return EntryKind::File;
    }
    // Because lstat describes the link itself, a link to a folder ends up as Other, so the
    // recursion cannot follow links in a circle.
    return S_ISDIR(st.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

// One level of the expansion; depth is the level of the paths' folders.
bool expandLevel(const QStringList &paths, QList<DirTreeEntry> *out, const QString &base, const QString &root,
                 DirTreeSkips *skips, int depth, int maxDepth, bool *stop)
{
    // Two signals are kept apart: a false result means something was left out while the walk goes
    // on, whereas stop ends every level at once.
    bool result = true;
    for (QString path : paths) {
        // "/" keeps its slash: it is the root and must be refused as one.
        if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const QString name = QFileInfo(path).fileName();
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        // Only the last part of the path enters the relative name: with an empty base,
        // "docs/a.txt" is listed as "/a.txt".
        const QString relative = base + QLatin1Char('/') + name;
        const QString full = root.isEmpty() ? path : joinPath(root, path);
        qint64 size = 0;
        switch (entryKind(full, &size)) {
        case EntryKind::Folder: {
            if (name.isEmpty()) {
                LOG_E << full
                      << "is neither a directory nor a file. this app encrypts a directory or a file only. Please try again.";
                *stop = true;
                return false;
            }
            // The selected folders are level 1, so with maxDepth 2 a folder inside them is still
            // expanded and one more level down ends the run. The refused folder gets no entry
            // itself.
            if (depth > maxDepth) {
                LOG_E << "folder nested too deeply, not expanded:" << full;
                if (skips && skips->tooDeep.isEmpty())
                    skips->tooDeep = full;
                *stop = true;
                return false;
            }
            // Added before the recursion, so a folder always precedes its contents in the list.
            out->append({full, relative, true, 0});
            // Hidden entries are listed too: a move removes the selected
            // folders afterwards, which must not take files never copied.
            const QStringList children = QDir(full).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
            // The children are bare names, so this folder serves as their root and its relative
            // name as their base: "a.txt" in "/srv/docs" becomes path "/srv/docs/a.txt", name
            // "/docs/a.txt". The call stands left of && so that an earlier false cannot skip it.
            result = expandLevel(children, out, relative, full, skips, depth + 1, maxDepth, stop) && result;
            if (*stop)
                return false;
            break;
        }
        case EntryKind::File:
            out->append({full, relative, false, size});
            break;
        case EntryKind::Missing:
            out->append({full, relative, false, 0});
            break;
        case EntryKind::Other:
            LOG_I << "neither a file nor a folder, left out:" << full;
            if (skips)
                skips->skipped << full;
            result = false;
            break;
        }
        // For a folder this is asked after its contents, which have already asked for themselves.
        if (skips && skips->keepGoing && !skips->keepGoing()) {
            *stop = true;
            return false;
        }
    }
    return result;
}

} // namespace

// Entries are appended and never taken back, so after a false result the list still holds what was
// found up to then.
bool Utils::expandDirTree(const QStringList &paths, QList<DirTreeEntry> *out, const QString &base, const QString &root,
                          DirTreeSkips *skips)
{
    const int maxDepth = skips && skips->maxDepth > 0 ? skips->maxDepth : Brendle::MaxFolderDepth;
    bool stop = false;
    return expandLevel(paths, out, base, root, skips, 1, maxDepth, &stop);
}

bool Utils::diskSpace(const QString &path, qint64 *bytes, bool total)
{
    const Platform::Volumes volumes;
    int error = 0;
    if (!QDir::isAbsolutePath(path)) {
        error = EINVAL;
    } else if (volumes.mountPoint(path).isEmpty()) {
        // Called only to learn why no mount point was found; if it reports no error either, ENOENT
        // stands in.
        volumes.mounts(&error);
        if (error == 0)
            error = ENOENT;
    }
    if (error != 0) {
        LOG_E << (total ? "Utils::getTotalDisk" : "Utils::getFreeDisk") << "GetVolumePathName failed with error" << error;
        return false;
    }
    Platform::SpaceInfo space;
    if (!Platform::Volumes::space(path, &space, &error)) {
        LOG_E << (total ? "Utils::getTotalDisk" : "Utils::getFreeDisk") << "GetDiskFreeSpaceEx failed with error" << error;
        return false;
    }
    // Blocks reserved for the superuser are no space this program can use.
    *bytes = total ? space.total : space.available;
    // The output is written on this path alone; after a failure the caller's value is unchanged.
    return true;
}

bool Utils::getFreeDisk(const QString &path, qint64 *bytes)
{
    return diskSpace(path, bytes, false);
}

bool Utils::getTotalDisk(const QString &path, qint64 *bytes)
{
    return diskSpace(path, bytes, true);
}

QString Utils::shortHostName(const QString &fullName)
{
    const int dot = fullName.indexOf(QLatin1Char('.'));
    // Covers both no dot (-1) and a leading dot (0), where cutting would leave an empty name.
    if (dot <= 0)
        return fullName;
    return fullName.left(dot);
}

QString Utils::getHostName()
{
    return shortHostName(QHostInfo::localHostName());
}

bool Utils::isNetworkPath(const QString &path)
{
    return isNetworkPath(path, Platform::Volumes());
}

bool Utils::isNetworkPath(const QString &path, const Platform::Volumes &volumes)
{
    // At least one character must follow the slashes; a bare "//" falls through to the next test
    // and gives false.
    if (path.size() >= 3 && path.startsWith(QLatin1String("//")))
        return true;
    // Shares are mounted into the tree here, so their file system says it.
    if (!path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1String("//")))
        return false;
    return volumes.driveType(path) == Platform::DriveType::Network;
}

void Utils::setFolderIcon(const QString &folder)
{
    WindowsUtils::setFolderIcon(folder);
}

QHash<QString, UsbDriveInfo> Utils::getUsbDrives()
{
    return getUsbDrives(Platform::Volumes());
}

QHash<QString, UsbDriveInfo> Utils::getUsbDrives(const Platform::Volumes &volumes)
{
    QHash<QString, UsbDriveInfo> drives;
    const QList<Platform::UsbVolume> found = volumes.usbVolumes();
    for (const Platform::UsbVolume &volume : found) {
        QString serial = volume.serial;
        // Ids with '&' are made up for devices without a serial number.
        if (serial.isEmpty() || serial.contains(QLatin1Char('&')))
            continue;
        if (serial.startsWith(QLatin1String("MSFT30")))
            serial = serial.mid(6);
        // The shortened serial is both key and field, so lookups must use the form without the
        // prefix.
        drives.insert(serial, UsbDriveInfo{serial, volume.root, volume.productId, volume.vendorId});
    }
    return drives;
}
