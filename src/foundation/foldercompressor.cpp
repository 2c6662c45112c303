/*
 * Unpacks a package of path and content records into a freshly emptied folder, or walks the same
 * records without writing to learn their paths and whether links occur. Unpacking clears and
 * re-creates the destination, attaches the package to the member dataStream and handles the
 * records in stream order. A path is reduced to components, its parent folders are made or
 * checked, and the record becomes a file or a symlink. Link targets are resolved against what is
 * on disk so far and again at the end, since later records can change where a link leads. A
 * failure returns false without rolling back files already written.
 */
#include "foldercompressor.h"

#include "vyrlogger.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {

// Stands where a link record would otherwise hold its content. It cannot hide a usable file: read
// as a size field, its first four bytes 73 79 6d 6c give 1937337708, which is above
// MaxUnpackedSize and would be refused by uncompressChecked.
const QByteArray LinkMarker = QByteArrayLiteral("symlink");

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Removes name inside the folder dirFd without following any link and
// without crossing into another file system.
bool removeAt(int dirFd, const char *name, dev_t device)
{
    struct stat info;
    // An entry that has vanished counts as removed, here and at the unlink below, so the result
    // tells whether the name is gone, not who removed it.
    if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return ::unlinkat(dirFd, name, 0) == 0 || errno == ENOENT;
    // Compared with the device of the tree's top folder, handed down unchanged through the
    // recursion, so a mount at any depth stops the descent into it.
    if (info.st_dev != device) {
        LOG_E << "not removing" << name << ": another file system is mounted there";
        return false;
    }
    // O_NOFOLLOW makes the open fail if the folder was replaced by a link after fstatat. From here
    // on entries are addressed relative to this descriptor, so renaming a parent folder cannot
    // redirect the removal.
    const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // On success the DIR owns fd and closedir closes it; after a failure fd is still ours and has
    // to be closed by hand.
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    bool ok = true;
    while (struct dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // The call stands before "&& ok" so that one entry that cannot be removed does not keep
        // the remaining ones from being tried; the failure is still remembered.
        ok = removeAt(fd, entry->d_name, device) && ok;
    }
    ::closedir(dir);
    return ::unlinkat(dirFd, name, AT_REMOVEDIR) == 0 && ok;
}

// Removes a file, a link (not what it points to) or a folder tree.
bool removeTree(const QString &path)
{
    const QByteArray native = encoded(path);
    struct stat info;
    if (::lstat(native.constData(), &info) != 0)
        return errno == ENOENT;
    // A relative path is taken from the working directory through AT_FDCWD. The top folder's own
    // device is the reference, so the mount check takes effect for entries below it.
    return removeAt(AT_FDCWD, native.constData(), info.st_dev);
}

// The destination is created here, private to this user, and must be a
// real folder of ours (not a link or a folder someone else prepared).
bool makeDestination(const QString &destination)
{
    const QString parent = QFileInfo(destination).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    // Makes just the last folder, as the parents exist by now. EEXIST is let through because the
    // lstat below decides whether what is there is acceptable.
    if (::mkdir(encoded(destination).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    if (::lstat(encoded(destination).constData(), &info) != 0)
        return false;
    // lstat describes a link itself, so a link to a folder fails S_ISDIR here even when its target
    // belongs to this user.
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

// The record's path as folder components below the destination; empty when
// the path is absolute, climbs out or is no usable name.
QStringList safeComponents(const QString &path)
{
    // Backslashes and a colon in second place are refused too, so "a\b" and "C:x" are not taken as
    // names. An empty result means refusal to the callers.
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\'))
        || path.contains(QChar(0)) || (path.size() >= 2 && path.at(1) == QLatin1Char(':')))
        return {};
    QStringList components;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        // Empty parts and "." add nothing: "a//b/./c" gives a, b, c.
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        // Steps back are worked out in the text alone: "a/../b" gives b, "../b" is refused at
        // once, and "a/.." ends with an empty list and so is refused as well.
        if (part == QLatin1String("..")) {
            if (components.isEmpty())
                return {};
            components.removeLast();
            continue;
        }
        components.append(part);
    }
    return components;
}

// Creates the parent folders of a record; every part must be a real folder,
// so that nothing is written through a link.
bool makeParents(const QString &destination, const QStringList &folders)
{
    QString current = destination;
    for (const QString &folder : folders) {
        current += QLatin1Char('/') + folder;
        struct stat info;
        const QByteArray native = encoded(current);
        // An existing part is accepted if it is a folder itself. A link to a folder is turned
        // down, even one that stays inside the destination, because lstat does not follow it.
        if (::lstat(native.constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) {
                LOG_E << "refusing to unpack below" << current << ": it is no folder";
                return false;
            }
            continue;
        }
        // errno still comes from the lstat above. Anything but a missing entry, such as a denied
        // lookup, is reported without trying mkdir.
        if (errno != ENOENT || ::mkdir(native.constData(), 0755) != 0) {
            LOG_E << "cannot create folder" << current << errnoText(errno);
            return false;
        }
    }
    return true;
}

QString readLinkText(const QString &path)
{
    char buffer[4096];
    const ssize_t size = ::readlink(encoded(path).constData(), buffer, sizeof buffer);
    // readlink adds no terminator and cuts long targets silently, so a result that fills all 4096
    // bytes may be incomplete and is treated like a failure. Both give an empty string, which
    // resolvesInside refuses.
    return size > 0 && size < ssize_t(sizeof buffer) ? QFile::decodeName(QByteArray(buffer, int(size))) : QString();
}

// Follows the links of a path below the destination as the system would and
// tells whether it stays inside. A part that does not exist ends the walk:
// no link can be met beyond it.
bool resolvesInside(const QString &destination, const QStringList &start)
{
    // pending holds the parts still to walk and resolved the folders entered so far below the
    // destination. For a link in folder a with the target "../../x" the parts are a, "..", "..",
    // x: the first ".." empties resolved and the second one fails.
    QStringList pending = start;
    QStringList resolved;
    int links = 0;
    while (!pending.isEmpty()) {
        const QString part = pending.takeFirst();
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (resolved.isEmpty())
                return false;
            resolved.removeLast();
            continue;
        }
        const QString current = destination + QLatin1Char('/') + (resolved + QStringList(part)).join(QLatin1Char('/'));
        struct stat info;
        // A part that is missing or is no link is appended to resolved like a folder, so a later
        // ".." is still counted against it.
        if (::lstat(encoded(current).constData(), &info) == 0 && S_ISLNK(info.st_mode)) {
            // Links that point at each other, such as a to b and b to a, would keep refilling
            // pending; the 41st link met ends the walk with false.
            if (++links > 40)
                return false;
            const QString target = readLinkText(current);
            if (target.isEmpty() || target.startsWith(QLatin1Char('/')))
                return false;
            // The target's parts go in front of what is left, since they are relative to the
            // folder the link lies in. With l pointing to "x/y", the path l/z continues as x, y,
            // z.
            pending = target.split(QLatin1Char('/')) + pending;
            continue;
        }
        resolved.append(part);
    }
    return true;
}

// A whole zlib stream, nothing after it, that holds no bytes at all: what
// writers other than qCompress store for an empty file.
bool isEmptyZlibStream(const QByteArray &stream)
{
    // One byte of room is enough to tell: a stream holding a single byte reports produced as 1 and
    // a longer one fails for lack of room. consumed is set to the bytes used, which exposes
    // anything trailing.
    Bytef sink[1];
    uLongf produced = sizeof sink;
    uLong consumed = uLong(stream.size());
    const int result = ::uncompress2(sink, &produced, reinterpret_cast<const Bytef *>(stream.constData()), &consumed);
    return result == Z_OK && produced == 0 && consumed == uLong(stream.size());
}

bool uncompressChecked(const QByteArray &data, QByteArray *out)
{
    if (data.size() < 4)
        return false;
    // qCompress puts the unpacked size in front as four big-endian bytes: 00 00 01 00 declares
    // 256.
    const quint32 declared = (quint32(uchar(data.at(0))) << 24) | (quint32(uchar(data.at(1))) << 16)
        | (quint32(uchar(data.at(2))) << 8) | quint32(uchar(data.at(3)));
    // Size zero is settled here, because qUncompress returns an empty array for a failure too and
    // the two could not be told apart.
    if (declared == 0) {
        out->clear();
        return data.size() == 4 || isEmptyZlibStream(data.mid(4));
    }
    // Tested before qUncompress, which allocates its output by this field. Exactly 0x40000000
    // bytes (1 GiB) still pass; one more is refused.
    if (declared > FolderCompressor::MaxUnpackedSize)
        return false;
    *out = qUncompress(data);
    // A failed inflation leaves an empty array, which cannot match since declared is not zero
    // here.
    return quint32(out->size()) == declared;
}

// Records carry no file mode, so the execute permission is derived from the first bytes. The
// literal is split because E is a hex digit and would otherwise be read as part of the \x escape.
bool looksExecutable(const QByteArray &content)
{
    return content.startsWith("\x7f" "ELF") || content.startsWith("#!");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    const mode_t mode = looksExecutable(content) ? 0755 : 0644;
    // O_NOFOLLOW refuses a link in the last component; the parent folders were checked by
    // makeParents. An existing file is emptied and keeps its permissions, while mode applies to a
    // new file and is narrowed by the umask.
    const int fd = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
        LOG_E << "cannot open output file" << errnoText(errno);
        return false;
    }
    LOG_D << "writing to" << path;
    const char *data = content.constData();
    qint64 left = content.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop advances by what was accepted and
        // repeats a call broken off by a signal.
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // errno is saved before close can change it. A write that takes nothing sets no errno,
            // so EIO stands in for it, and the loop ends instead of spinning.
            const int error = written < 0 ? errno : EIO;
            ::close(fd);
            LOG_E << "writefailure during write to" << path << errnoText(error);
            return false;
        }
        data += written;
        left -= written;
    }
    // Some file systems report a failed write as late as close, so its result counts as well.
    if (::close(fd) != 0) {
        LOG_E << "writefailure during write to" << path << errnoText(errno);
        return false;
    }
    return true;
}

} // namespace

FolderCompressor::FolderCompressor(QObject *parent)
    : QObject(parent)
{
}

bool FolderCompressor::prepareDestination(const QString &destinationFolder, QString *root)
{
    // Cleaning also drops a trailing slash; with one, lstat would follow a link at the destination
    // instead of seeing the link itself.
    const QString destination = QDir::cleanPath(QDir(destinationFolder).absolutePath());
    // The order matters: the root folder is ruled out before anything is removed, and the new
    // folder is made once the old tree is gone.
    if (destination == QLatin1String("/") || !removeTree(destination) || !makeDestination(destination)) {
        LOG_E << "cannot create destinationfolder" << destinationFolder;
        return false;
    }
    *root = QFileInfo(destination).canonicalFilePath();
    // The canonical path has the links in the destination's parents resolved, and the record paths
    // are built on it. It is empty when the folder cannot be found.
    if (root->isEmpty()) {
        LOG_E << "cannot create destinationfolder" << destinationFolder;
        return false;
    }
    return true;
}

bool FolderCompressor::unpackFrom(QIODevice *package, const QString &root, Digests *digests)
{
    // dataStream outlives the call while the device may be a local of the caller, so it is
    // detached on every return.
    auto detach = qScopeGuard([this]() { dataStream.setDevice(nullptr); });
    dataStream.setDevice(package);
    dataStream.setVersion(QDataStream::Qt_5_9);
    dataStream.setByteOrder(QDataStream::BigEndian);
    return unpackRecords(root, digests);
}

bool FolderCompressor::decompressFolder(const QString &packagePath, const QString &destinationFolder)
{
    LOG_D << "Unpacking" << packagePath << "size" << QFileInfo(packagePath).size();
    // Checked before prepareDestination so that a missing package leaves the old destination
    // untouched. A package that exists but cannot be opened is noticed after the folder was
    // emptied.
    if (!QFileInfo::exists(packagePath)) {
        LOG_E << "cannot find file" << packagePath;
        return false;
    }
    QString root;
    if (!prepareDestination(destinationFolder, &root))
        return false;
    file.setFileName(packagePath);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_E << "cannot open sourcefile" << file.errorString();
        return false;
    }
    auto closePackage = qScopeGuard([this]() { file.close(); });
    return unpackFrom(&file, root, nullptr);
}

namespace {
// The package at fd, from its first byte; the descriptor stays the caller's.
bool openDescriptor(QFile *package, int fd)
{
    // The rewind moves the offset shared with other users of the descriptor and fails for a pipe,
    // so the package must be seekable.
    if (fd < 0 || ::lseek(fd, 0, SEEK_SET) != 0
        || !package->open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        LOG_E << "cannot open sourcefile" << package->errorString();
        return false;
    }
    return true;
}
} // namespace

bool FolderCompressor::decompressFolder(int packageFd, const QString &destinationFolder, Digests *digests)
{
    if (digests)
        digests->clear();
    QString root;
    if (!prepareDestination(destinationFolder, &root))
        return false;
    QFile package;
    if (!openDescriptor(&package, packageFd))
        return false;
    LOG_D << "Unpacking a package of" << package.size() << "bytes";
    return unpackFrom(&package, root, digests);
}

bool FolderCompressor::inspectPackage(const QString &packagePath, QStringList *paths, bool *hasLinks)
{
    if (paths)
        paths->clear();
    if (hasLinks)
        *hasLinks = false;
    QFile package(packagePath);
    if (!package.open(QIODevice::ReadOnly)) {
        LOG_E << "cannot open sourcefile" << package.errorString();
        return false;
    }
    return inspectRecords(&package, paths, hasLinks);
}

bool FolderCompressor::inspectPackage(int packageFd, QStringList *paths, bool *hasLinks)
{
    if (paths)
        paths->clear();
    if (hasLinks)
        *hasLinks = false;
    QFile package;
    return openDescriptor(&package, packageFd) && inspectRecords(&package, paths, hasLinks);
}

bool FolderCompressor::inspectRecords(QIODevice *package, QStringList *paths, bool *hasLinks)
{
    QDataStream in(package);
    in.setVersion(QDataStream::Qt_5_9);
    in.setByteOrder(QDataStream::BigEndian);
    // A package without a single byte has no records and passes, here as in unpackRecords.
    while (!in.atEnd()) {
        QString path;
        QByteArray data;
        in >> path >> data;
        // A failed read gives the same empty list as a refused path, so one test covers both.
        const QStringList components = in.status() == QDataStream::Ok ? safeComponents(path) : QStringList();
        if (components.isEmpty()) {
            LOG_E << "the package is damaged or holds a path outside its folder:" << path;
            return false;
        }
        QByteArray content;
        // A link has a third field; reading it into data lets the check below cover link targets
        // and file contents alike. Where a target leads is judged in unpackRecords, against the
        // folders on disk.
        if (data == LinkMarker) {
            if (hasLinks)
                *hasLinks = true;
            in >> data;
        }
        if (in.status() != QDataStream::Ok || !uncompressChecked(data, &content)) {
            LOG_E << "the package is damaged: cannot decompress" << path;
            return false;
        }
        if (paths)
            paths->append(components.join(QLatin1Char('/')));
    }
    return true;
}

bool FolderCompressor::unpackRecords(const QString &destination, Digests *digests)
{
    QList<QStringList> links;
    while (!dataStream.atEnd()) {
        QString path;
        QByteArray data;
        dataStream >> path >> data;
        if (dataStream.status() != QDataStream::Ok) {
            LOG_E << "the package is damaged or cut short after" << path;
            return false;
        }
        const QStringList components = safeComponents(path);
        if (components.isEmpty()) {
            LOG_E << "refusing package path" << path << ": it is absolute or leads outside the destination";
            return false;
        }
        // The last component is the record itself. For "x" the list is empty and no folder is
        // made.
        if (!makeParents(destination, components.mid(0, components.size() - 1)))
            return false;
        const QString target = destination + QLatin1Char('/') + components.join(QLatin1Char('/'));
        struct stat existing;
        // A link counts as existing even when its target is missing, as lstat looks at the link.
        const bool exists = ::lstat(encoded(target).constData(), &existing) == 0;

        if (data == LinkMarker) {
            QByteArray compressed;
            dataStream >> compressed;
            QByteArray linkTarget;
            // symlink takes a C string, so a target with a zero byte would be cut there and differ
            // from the text checked below.
            if (dataStream.status() != QDataStream::Ok || !uncompressChecked(compressed, &linkTarget)
                || linkTarget.isEmpty() || linkTarget.contains('\0')) {
                LOG_E << "the package is damaged: no valid link target for" << path;
                return false;
            }
            const QString text = QString::fromUtf8(linkTarget);
            // A relative target starts from the link's own folder: "../b" for the link a/l is
            // walked as a, "..", b and ends inside.
            QStringList through = components.mid(0, components.size() - 1);
            through += text.split(QLatin1Char('/'));
            if (text.startsWith(QLatin1Char('/')) || !resolvesInside(destination, through)) {
                LOG_E << "refusing link" << path << "to" << text << ": it points outside the destination";
                return false;
            }
            if (exists) {
                LOG_E << "refusing link" << path << ": the path was unpacked already";
                return false;
            }
            if (::symlink(linkTarget.constData(), encoded(target).constData()) != 0) {
                LOG_E << "cannot create link" << target << errnoText(errno);
                return false;
            }
            links.append(components);
            continue;
        }

        QByteArray content;
        if (!uncompressChecked(data, &content)) {
            LOG_E << "the package is damaged: cannot decompress" << path;
            return false;
        }
        // A path that comes twice as a regular file is overwritten, and its digest is replaced
        // below to match.
        if (exists && !S_ISREG(existing.st_mode)) {
            LOG_E << "refusing to write" << target << ": a link or folder of the package is there";
            return false;
        }
        if (!writeFile(target, content))
            return false;
        if (digests)
            digests->insert(components.join(QLatin1Char('/')),
                            QCryptographicHash::hash(content, QCryptographicHash::Sha256));
    }
    // A link may have been made to lead out by a link that came after it.
    for (const QStringList &link : qAsConst(links)) {
        // Suppose x points to "d/../y" while d is missing, which resolves to y. If a later link d
        // points to ".", the walk of x meets ".." at the top and fails.
        if (!resolvesInside(destination, link)) {
            const QString path = destination + QLatin1Char('/') + link.join(QLatin1Char('/'));
            LOG_E << "refusing link" << path << ": it points outside the destination";
            ::unlink(encoded(path).constData());
            return false;
        }
    }
    return true;
}
