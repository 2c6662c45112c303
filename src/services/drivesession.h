#pragma once

// Lock order of the drive's requests, outermost first. A request takes
// only locks below the last one it holds; the vault's own locks follow the
// order written in vaultchangegate.h, which the change hold and the item
// locks below are part of.
//  1. the platform's request gate (DokanSession::gate): a request is in it
//     from its start to its end. An unmount closes it and waits for the
//     requests inside; those give up their waits for item locks once the
//     mount is closing (dokanRequestAbandoned);
//  2. the platform's handle mutex (DokanLayer::Handle::mutex), one at a
//     time: a request on an open handle, or on a path an open handle
//     serves, holds it across its whole callback, an fsync's save
//     included;
//  3. the vault's change hold (vyrdokan.cpp), from the callback's start;
//     taken again, nested, by a journal append and by a save, which never
//     wait for it then. Then, as the vault orders them, the save mutex (the
//     save an fsync runs, with none of 5 to 8 held) or the move gate (a
//     move between two folders). A request that changes a content file
//     tells the vault's content guard before it takes any of 5 to 8;
//  4. item locks, one try each (drivelocks.h): a request never waits for
//     one while it holds another. The holds of open files (OpenItems) are
//     taken the same way and belong to the handles, from open to close; a
//     save, which read-locks folders only, never waits for them;
//  5. SharedFile::syncing, the fsyncs of one file one at a time: held
//     across the look at what the journal has of the file and its entry
//     (built and written under the tree mutex and the journal's order
//     mutex, synced outside them; the writer-lock mutex and the journal's
//     notes taken on the way), let go before the road of a save;
//  6. SyncGroup's mutex: let go around the save it runs; a waiting fsync
//     looks under it whether the running save covered it (treeMutex);
//  7. OpenItems::treeMutex: the open items and the folder of each, which
//     the drive's moves and detaches change under it. Under it records and
//     change counts are read, the vault's departures looked at, a handle's
//     record change written into the journal (the vault's order mutex and
//     the journal's monitor taken under it), and item locks only tried,
//     never waited for (a request holding item locks may take it);
//  8. SharedFile::mutex, shared for transfers inside the content, exclusive
//     for a change of size or header: held across pread/pwrite, ftruncate,
//     a new header and a growth's check of the free space (the vault's
//     fields mutex, then GrowthReservations'); never held with 5 to 7;
//  9. the process-wide GrowthReservations mutex, held across a statvfs of
//     the vault's disk, and the vault's own from its record journal's
//     monitor on (vaultchangegate.h): its writer-lock mutex and leaves, the
//     items' field stripes, its fields mutex, the departures', the
//     journal's notes (m_journaledMutex).
// The platform's own mutexes (its registry's, a session's libfuse mutex,
// its handle table's) lie below all of these. A change notice from the
// program (dokanNotifyChanged) takes them and then waits in the kernel,
// which may wait for the requests in flight: it is sent holding none of
// the mutexes above, and an item lock its sender holds keeps a request
// waiting only until that request's time-out.

// One mount of a vault as its operations see it. The options' global
// context of the mount points at it, so every operation finds the state of
// its own mount, and a new mount (also of a vault that lives where an
// earlier one was freed) starts with none of an earlier one's.

#include "dokanlayer.h"
#include "drivefolderidentity.h"
#include "driveopenitems.h"
#include "drivesync.h"

class VYRVault;

namespace Drive {

class Session
{
public:
    // Notes the vault's folder as it is now.
    explicit Session(VYRVault *vault);
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    VYRVault *vault() const { return m_vault; }
    OpenItems &openItems() { return m_openItems; }
    SyncGroup &syncGroup() { return m_syncGroup; }
    FolderIdentity &folder() { return m_folder; }

    // True when the vault's folder is no longer the one the drive mounted.
    bool folderGone() const;
    // The same, logged: a change of the drive is refused then.
    bool refuseWhenFolderGone() const;
    // The drive changes the vault folder only while the vault holds its
    // writer lock: true (a change is refused) otherwise. atOnce looks at the
    // lock now (an fsync, a change that begins), else once in a while (a
    // write through an open handle).
    bool refuseWhenNotWriter(bool atOnce) const;

private:
    VYRVault *const m_vault;
    OpenItems m_openItems;
    SyncGroup m_syncGroup;
    FolderIdentity m_folder;
};

// The session of the request's mount, and its vault; null without options.
Session *sessionOf(const DokanFileInfo *info);
VYRVault *vaultOf(const DokanFileInfo *info);

// What a request on a path opens with: the session and the vault of its
// mount (null without options) and the path in vault form.
struct Request
{
    Request(const DokanFileInfo *info, const QString &fileName);

    Session *const session;
    VYRVault *const vault;
    const QString path;

    bool isRoot() const { return path == QLatin1String("/"); }
    // Whether the request may change the drive: it has a vault, the
    // vault's folder is still the one the drive mounted and the vault still
    // its writer (logged when not).
    bool mayChange() const
    {
        return session && !session->refuseWhenFolderGone() && !session->refuseWhenNotWriter(true);
    }
};

} // namespace Drive
