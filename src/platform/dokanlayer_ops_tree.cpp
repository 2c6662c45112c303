#include "dokanlayer_ops.h"
#include "namelimit.h"

#include "fuserequest.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <vector>

#include <stdio.h>

namespace DokanLayer {

namespace {

// The listing of a folder through findFiles, names this system cannot
// show left out.
int listFolder(DokanSession *s, const QString &path, DokanFileInfo *info, std::vector<ListedEntry> *out)
{
    const DokanFillFindData fill = [&](const DokanFindData &entry) {
        ListedEntry listed;
        listed.name = entry.fileName.toUtf8();
        // At most the volume's own limit, when it names a smaller one.
        if (!Brendle::isValidName(entry.fileName, Brendle::NameRules::Limit, int(s->nameMax))) {
            layerLog(1, QStringLiteral("a name that this system cannot show was left out of a listing"));
            return 0;
        }
        DokanFileInformation inf;
        inf.fileAttributes = entry.fileAttributes;
        inf.creationTime = entry.creationTime;
        inf.lastAccessTime = entry.lastAccessTime;
        inf.lastWriteTime = entry.lastWriteTime;
        inf.fileSize = entry.fileSize;
        fillStat(inf, &listed.st);
        out->push_back(std::move(listed));
        return 0;
    };
    return guarded([&] { return s->ops.findFiles(path, fill, info); });
}

// The end of a removal whose check gave checked: the clean-up carries an
// allowed one out, and the record is closed either way. A fuse result.
int endRemoval(DokanSession *s, const QString &p, DokanFileInfo *info, int checked)
{
    if (checked >= 0)
        info->deleteOnClose = true;
    const int cleaned = guarded([&] { return s->ops.cleanup(p, info); });
    if (s->ops.closeFile)
        guarded([&] { return s->ops.closeFile(p, info); });
    return toFuse(checked >= 0 ? cleaned : checked);
}

// The table's removal of a file: a fuse result.
int unlinkFile(DokanSession *s, const QString &p)
{
    if (!s->ops.createFile || !s->ops.deleteFile || !s->ops.cleanup)
        return -ENOSYS;
    DokanFileInfo info = newInfo(s);
    const int status = guarded([&] {
        return s->ops.createFile(p, DokanAccess::Delete, DokanShare::All, DokanDisposition::OpenExisting, 0, &info);
    });
    if (status < 0)
        return toFuse(status);
    if (info.isDirectory) {
        closeTransient(s, p, &info);
        return -EISDIR;
    }
    return endRemoval(s, p, &info, guarded([&] { return s->ops.deleteFile(p, &info); }));
}

int countChildren(DokanSession *s, const QString &path)
{
    if (!s->ops.findFiles)
        return 0;
    int count = 0;
    DokanFileInfo info = newInfo(s);
    info.isDirectory = true;
    const DokanFillFindData fill = [&](const DokanFindData &) {
        ++count;
        return 0;
    };
    const int status = guarded([&] { return s->ops.findFiles(path, fill, &info); });
    return status < 0 ? -1 : count;
}

// Whether the folder lists the path's name in another case only.
bool listedInOtherCase(DokanSession *s, const QString &path)
{
    if (!s->ops.findFiles)
        return false;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash <= 0 ? QStringLiteral("/") : path.left(slash);
    const QString name = path.mid(slash + 1);
    bool exact = false;
    bool other = false;
    DokanFileInfo info = newInfo(s);
    info.isDirectory = true;
    const DokanFillFindData fill = [&](const DokanFindData &entry) {
        exact = exact || entry.fileName == name;
        other = other || entry.fileName.compare(name, Qt::CaseInsensitive) == 0;
        return 0;
    };
    const int status = guarded([&] { return s->ops.findFiles(folder, fill, &info); });
    return status >= 0 && other && !exact;
}

// Whether a rename onto this path is libfuse hiding an open file: the rename
// made while it serves an unlink, or, while it serves a rename, the one that
// moves the open target away (onto another name than the one asked for).
bool libfuseHides(const char *to)
{
    const char *slash = std::strrchr(to, '/');
    const char *name = slash ? slash + 1 : to;
    if (!isHiddenName(QFile::decodeName(name)))
        return false;
    if (FuseRequest::servingUnlink())
        return true;
    return FuseRequest::servingRename() && FuseRequest::renameTargetName() != name;
}

} // namespace

// Served with offsets: each request continues at the entry after the last
// one the kernel took. With attributes (readdirplus) the library enters
// each name in its table from the data given here and the kernel caches
// entry and attributes as a look-up would, so "ls -l" and file managers
// stat a large folder without a round trip per name. Attributes handed to
// the kernel must not be older than the changes it already knows of (a
// stale size would cut its cached pages): when anything changed since the
// listing was taken, the attributes are listed again before more are given.
int opReaddir(const char *path, void *buf, fuse_fill_dir_t filler, off_t offset, struct fuse_file_info *fi,
              enum fuse_readdir_flags flags)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    Target t(s, path, fi);
    Handle *h = t.handle();
    if (!h)
        return -EBADF;
    if (!s->ops.findFiles)
        return -ENOSYS;
    const bool plus = flags & FUSE_READDIR_PLUS;
    const QString &p = t.path();
    const quint64 changes = s->changes.load();
    if (offset <= 0 || !h->listed) {
        std::vector<ListedEntry> fresh;
        const int status = listFolder(s, p, &h->info, &fresh);
        if (status < 0)
            return toFuse(status);
        h->listing = std::move(fresh);
        h->listed = true;
        h->listedAt = changes;
    } else if (plus && h->listedAt != changes) {
        // The names stay those of the first piece (no entry twice or left
        // out as the folder changes); their attributes are brought up to date.
        std::vector<ListedEntry> fresh;
        const int status = listFolder(s, p, &h->info, &fresh);
        if (status < 0)
            return toFuse(status);
        QHash<QByteArray, const ListedEntry *> byName;
        for (const ListedEntry &entry : fresh)
            byName.insert(entry.name, &entry);
        for (ListedEntry &entry : h->listing) {
            const ListedEntry *now = byName.value(entry.name);
            entry.current = now != nullptr;
            if (now)
                entry.st = now->st;
        }
        h->listedAt = changes;
    }
    struct stat folder;
    memset(&folder, 0, sizeof folder);
    folder.st_mode = S_IFDIR;
    const off_t total = off_t(h->listing.size()) + 2;
    for (off_t i = std::max<off_t>(offset, 0); i < total; ++i) {
        int full;
        if (i < 2) {
            full = filler(buf, i == 0 ? "." : "..", &folder, i + 1, fuse_fill_dir_flags(0));
        } else {
            const ListedEntry &entry = h->listing[size_t(i - 2)];
            const bool withAttributes = plus && entry.current;
            full = filler(buf, entry.name.constData(), &entry.st, i + 1,
                          withAttributes ? FUSE_FILL_DIR_PLUS : fuse_fill_dir_flags(0));
        }
        if (full)
            break;
    }
    return 0;
}

int opUnlink(const char *path)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    ChangeNote note(s);
    QString p;
    if (!toVaultPath(path, &p))
        return -EINVAL;
    const int result = unlinkFile(s, p);
    // libfuse lets go of a hidden name after the last close of its file,
    // which left the vault when it was unlinked; a program's own unlink of
    // such a name is an ordinary one.
    if ((result == -ENOENT || result == -ENAMETOOLONG) && isHiddenName(p) && !FuseRequest::servingUnlink())
        return 0;
    if (result == 0)
        s->handles.markUnlinked(p);
    return result;
}

int opRmdir(const char *path)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    ChangeNote note(s);
    if (!s->ops.deleteDirectory || !s->ops.cleanup)
        return -ENOSYS;
    QString p;
    if (!toVaultPath(path, &p))
        return -EINVAL;
    DokanFileInfo info = newInfo(s);
    info.isDirectory = true;
    int status = DokanStatus::Success;
    if (s->ops.openDirectory)
        status = guarded([&] { return s->ops.openDirectory(p, &info); });
    if (status < 0)
        return toFuse(status);
    return endRemoval(s, p, &info, guarded([&] { return s->ops.deleteDirectory(p, &info); }));
}

int opMkdir(const char *path, mode_t)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    ChangeNote note(s);
    if (!s->ops.createDirectory)
        return -ENOSYS;
    QString p;
    if (!toVaultPath(path, &p))
        return -EINVAL;
    DokanFileInfo info = newInfo(s);
    info.isDirectory = true;
    const int status = guarded([&] { return s->ops.createDirectory(p, &info); });
    if (status < 0)
        return toFuse(status);
    closeTransient(s, p, &info);
    s->nameMade(p, true);
    return 0;
}

int opRename(const char *from, const char *to, unsigned int flags)
{
    DokanSession *s = currentSession();
    Call call(s);
    if (!call.ok())
        return -EIO;
    ChangeNote note(s);
    if (flags & RENAME_EXCHANGE)
        return -EINVAL;
    if (!s->ops.moveFile)
        return -ENOSYS;
    QString oldPath;
    QString newPath;
    if (!toVaultPath(from, &oldPath) || !toVaultPath(to, &newPath))
        return -EINVAL;
    const bool replace = !(flags & RENAME_NOREPLACE);

    // libfuse hides a file that is unlinked (or replaced) while open: the
    // file leaves the vault now, and its handles serve the hidden name. Its
    // last handle may have closed just before (libfuse then never unlinks
    // the hidden name), and the file must not stay in the vault under it.
    // A program's rename onto a name of that shape is an ordinary rename.
    if (libfuseHides(to)) {
        // libfuse knows a file by each spelling it was opened with; one that
        // differs from the file's own name in case alone may be the target of
        // a rename of the file to that spelling, which hides it first: the
        // file must not go then. Refused, as unlinking an open file by such a
        // spelling is.
        if (s->caseInsensitive && listedInOtherCase(s, oldPath)) {
            layerLog(1, QStringLiteral("an open file is not removed by a name that differs from its own in case"));
            return -EBUSY;
        }
        // Taken before the unlink: a file made under the freed name is not the one.
        const std::vector<std::shared_ptr<Handle>> open = s->handles.filesOn(oldPath);
        const int result = unlinkFile(s, oldPath);
        if (result == 0)
            s->handles.hidden(open, oldPath, newPath);
        return result;
    }

    // The POSIX rules for an existing target, which the table does not know.
    DokanFileInformation source;
    int status = fileInformation(s, oldPath, nullptr, &source);
    if (status < 0)
        return toFuse(status);
    const bool sourceIsDir = source.fileAttributes & DokanAttribute::Directory;
    if (!samePath(s, oldPath, newPath)) {
        DokanFileInformation target;
        if (fileInformation(s, newPath, nullptr, &target) >= 0) {
            if (!replace)
                return -EEXIST;
            const bool targetIsDir = target.fileAttributes & DokanAttribute::Directory;
            if (sourceIsDir && !targetIsDir)
                return -ENOTDIR;
            if (!sourceIsDir && targetIsDir)
                return -EISDIR;
            if (targetIsDir && countChildren(s, newPath) != 0)
                return -ENOTEMPTY;
        }
    }

    DokanFileInfo info = newInfo(s);
    info.isDirectory = sourceIsDir;
    if (s->ops.createFile) {
        status = guarded([&] {
            return s->ops.createFile(oldPath, DokanAccess::Delete | DokanAccess::Synchronize, DokanShare::All,
                                     DokanDisposition::OpenExisting, 0, &info);
        });
        if (status < 0)
            return toFuse(status);
    }
    status = guarded([&] { return s->ops.moveFile(oldPath, newPath, replace, &info); });
    closeTransient(s, status >= 0 ? newPath : oldPath, &info);
    if (status >= 0) {
        s->handles.renamed(oldPath, newPath);
        // The kernel keeps what it holds below a folder with the folder.
        if (sourceIsDir)
            s->negatives.folderMoved(oldPath, newPath);
        s->nameMade(newPath, true);
    }
    return toFuse(status);
}

int opNotPermitted2(const char *, const char *)
{
    return -EPERM;
}

int opMknod(const char *, mode_t, dev_t)
{
    return -EPERM;
}

} // namespace DokanLayer
