#pragma once

#include "dokanlayer.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>

namespace DokanLayer {

// One name of a folder listing with the attributes it had when listed.
struct ListedEntry
{
    QByteArray name;
    struct stat st;
    bool current = true; // false: gone, or its attributes are not known now
};

// An open file or folder of a mount. Its path and its unlinked mark belong
// to the handle table (they change under its mutex); the rest is the
// handle's own, under its mutex while a request runs on it.
struct Handle
{
    std::mutex mutex;      // one request at a time per handle
    DokanFileInfo info;
    QString path;          // last known path; kept when the file is unlinked
    bool writable = false;
    bool closed = false;
    bool unlinked = false;
    // A folder's listing, taken when it is read from the start and served
    // in pieces from there; listedAt is the change count it reflects.
    std::vector<ListedEntry> listing;
    bool listed = false;
    quint64 listedAt = 0;
};

// Size and time of a file as the kernel's page cache last saw it.
struct CacheStamp
{
    quint64 size = 0;
    quint64 lastWriteTime = 0;
    bool operator==(const CacheStamp &o) const { return size == o.size && lastWriteTime == o.lastWriteTime; }
};

// Whether the path's last name is one that libfuse gives a file unlinked
// while open: ".fuse_hidden" and 16 hex digits.
bool isHiddenName(const QString &path);

// The handles open on one mount, known to the kernel by their address, and
// what the page cache shows of each file. Unlinks and renames change the
// handles registered here; once one is taken out, nothing changes it.
class HandleTable
{
public:
    using Map = std::unordered_map<Handle *, std::shared_ptr<Handle>>;

    void add(const std::shared_ptr<Handle> &h);
    // Out of the table; unlinked gets its mark as it was then. Null when
    // the handle is not registered (any more).
    std::shared_ptr<Handle> take(Handle *h, bool *unlinked);
    Map takeAll();
    // A registered handle of a file unlinked while open.
    std::shared_ptr<Handle> findUnlinkedFile(Handle *h);

    // The handle's path, first set to given when there is one.
    QString path(Handle *h, const QString *given = nullptr);
    // A handle open on the path with a context, for requests that come
    // without a handle; writable asks for a handle opened for writing. The
    // handles of an unlinked file serve its hidden name only.
    std::shared_ptr<Handle> borrow(const QString &path, bool writable);
    // The file handles open on the path now (not those of a file unlinked before).
    std::vector<std::shared_ptr<Handle>> filesOn(const QString &path);

    // After a rename, handles follow their file; a replaced target is gone.
    void renamed(const QString &from, const QString &to);
    void markUnlinked(const QString &path);
    // The file of these handles left the vault and is known by its hidden
    // name from now on (those still registered on from only).
    void hidden(const std::vector<std::shared_ptr<Handle>> &handles, const QString &from, const QString &hiddenPath);

    // The page cache of a file: an open whose file still looks like the
    // stamp keeps the cached pages.
    void setStamp(const QString &path, const CacheStamp &stamp);
    // Stamps the file as it is now; true when the stamp was that already.
    bool restamp(const QString &path, const CacheStamp &now);
    void dropStamp(const QString &path);

private:
    std::mutex m_mutex;
    Map m_handles;
    QHash<QString, CacheStamp> m_stamps;
};

} // namespace DokanLayer
