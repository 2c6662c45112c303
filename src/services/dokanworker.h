#pragma once

#include "vaultdriveworker.h"

#include <QString>
#include <QThread>

#include <memory>

class VYRVault;
class VYRDriveSession;
class DokanSession;

// Serves one mounted vault: the mount is made by mountDir / mountDisk, the
// thread then runs the request loop until the mount point is removed.
//
// Folder mounts lie in "My Protected Documents" in the home folder. There are
// no drive letters here: a drive-letter mount is a folder mount in the
// per-user folder "VYR Brendle Drives" in the home folder.
class DokanWorker : public QThread, public VaultDriveWorker
{
    Q_OBJECT
public:
    DokanWorker();
    ~DokanWorker() override;

    // 0 when the vault is mounted (the mount exists when this returns), 1
    // when not.
    int mountDir(VYRVault *vault) override;
    int mountDisk(VYRVault *vault) override;
    // Removes the mount point and waits (bounded) for the loop and every
    // open handle, then saves what the drive changed. 0 when it was
    // unmounted and saved; 1 when there was no mount, when it was busy (a
    // busy mount is detached: the vault is going away, so no request may
    // reach it afterwards, and its folder is kept), or when the drive's
    // changes could not be saved (the vault's folder is gone, say).
    int unmount() override;
    void release() override;
    void itemChanged(const QString &vaultPath) override;

    QString mountPoint() const { return m_mountPoint; }

    // The factory the vaults create their workers with.
    static void registerWithVaults();
    // Unmounts every mount of this process (at exit). True when none is left.
    static bool unmountAll();

    static QString folderMountBase();
    static QString driveMountBase();

protected:
    void run() override;

private:
    int mountOn(VYRVault *vault, const QString &base, bool folderMount);
    static void setUpLibrary();

    VYRVault *m_vault = nullptr;
    QString m_mountPoint;
    DokanSession *m_session = nullptr;
    // What the operations of the mount share; kept until the request loop
    // has ended.
    std::unique_ptr<VYRDriveSession> m_driveSession;
    bool m_mounted = false;
};
