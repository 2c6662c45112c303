#pragma once

#include <QString>

#include <functional>

class VYRVault;

// The virtual-drive worker as the vault sees it. The services provide the
// real worker and register its factory at start-up; without one, a vault is
// never mounted.
class VaultDriveWorker
{
public:
    virtual ~VaultDriveWorker() = default;
    // 0 when the mount was made, 1 when not.
    virtual int mountDir(VYRVault *vault) = 0;
    virtual int mountDisk(VYRVault *vault) = 0;
    // 0 when the mount point was removed, 1 when not possible.
    virtual int unmount() = 0;
    // The program itself changed, added or removed the item at this vault
    // path: whatever the system cached of it through the mount is dropped.
    // From any thread, beside other notices, with no lock of the vault held;
    // the vault unmounts and releases the worker only once every notice
    // that reached it has returned.
    virtual void itemChanged(const QString &vaultPath) { (void)vaultPath; }
    // Releases the worker once its loop has ended.
    virtual void release() { delete this; }

    using Factory = std::function<VaultDriveWorker *()>;
    static void setFactory(Factory factory);
    static VaultDriveWorker *create();
};
