#pragma once

// The vault's folder as it was when the drive was mounted: a descriptor of
// it and its identity. The folder renamed or removed behind the vault's
// back leaves the descriptor on a folder without a name (or another folder
// at the name), and nothing the drive changes can reach the disk any more.

#include <QByteArray>
#include <QString>

#include <mutex>

#include <sys/types.h>

namespace Drive {

class FolderIdentity
{
public:
    FolderIdentity() = default;
    ~FolderIdentity();
    FolderIdentity(const FolderIdentity &) = delete;
    FolderIdentity &operator=(const FolderIdentity &) = delete;

    // Notes the folder at path as it is now, in place of any noted before.
    // A folder that cannot be opened is noted as gone.
    void watch(const QString &path);
    // Lets go of the noted folder.
    void forget();
    // True when the noted folder is removed, renamed or no longer the one
    // at its path; with none noted, when fallbackPath is not a folder. A
    // check costs a stat and an fstat: it is made where a change begins,
    // never per transfer.
    bool gone(const QString &fallbackPath) const;

private:
    mutable std::mutex m_mutex;
    bool m_watching = false;
    int m_fd = -1;
    dev_t m_dev = 0;
    ino_t m_ino = 0;
    QByteArray m_path;
};

} // namespace Drive

class VYRVault;

namespace Drive {

// True, and logged, when the folder of the vault is no longer the one the
// drive mounted: a change of the drive is refused then.
bool refuseWhenFolderGone(VYRVault *vault);

} // namespace Drive
