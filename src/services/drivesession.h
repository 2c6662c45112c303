#pragma once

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
