#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace Brendle {

// The private temporary folder of one running instance: a folder of its own
// ("run-" and a random name, mode 0700) below the user's private folder, held
// by a lock file beside it ("run-<name>.lock") for as long as it exists.
// Instances of one user never touch each other's folders: a start removes,
// with wiping, only the folders whose lock is no longer held by a running
// process; anything else in the user's folder is left alone.
class InstanceFolder
{
public:
    InstanceFolder();
    // Wipes and removes the folder, then lets go of the lock.
    ~InstanceFolder();
    Q_DISABLE_COPY(InstanceFolder)

    // Makes `base` a private folder of this user, removes the folders there
    // that instances no longer running left behind, and creates this
    // instance's folder. False (and no folder) when a step fails.
    bool create(const QString &base);
    QString path() const { return m_path; }
    // Wipes and removes every entry of the folder; the folder stays.
    void wipeContents() const;
    // Wipes and removes the folder, then releases its lock.
    void release();
    // Keeps the folder when this object goes: what was handed to another
    // program stays for it. The lock goes with this object (or the
    // process), and a later start then removes the folder.
    void leave();

    // The folders below base whose owner no longer runs, wiped and removed
    // with their lock files.
    static void removeLeftovers(const QString &base);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace Brendle
