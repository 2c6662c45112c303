/*
 * Answers a vault's questions from constructor arguments and setters, so a test can build and
 * change an item tree without opening a real vault. Index code reads the path, version, cipher and
 * key through the overrides, and its watcher calls all end in watch(). That set is shared between
 * threads under a mutex; the other fields have no lock.
 */
#pragma once
// A stand-in for the vault in the model tests: a kind-3 container that
// answers the vault hooks of the index code from plain fields. Its own
// children are kept like a folder's (an index file named after its id).

#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemcontainer.h"
#include "vyrkey.h"

#include <QSet>
#include <QStringList>
#include <functional>
#include <mutex>

class TestVault : public VYRItemContainer
{
public:
    TestVault(const QString &name, const QString &physicalPath, int version = 3,
              int cipherId = 3, const VYRKey &key = VYRKey())
        : VYRItemContainer(name, nullptr), m_path(physicalPath), m_version(version),
          m_cipherId(cipherId), m_key(key)
    {
        // Counts as loaded from the start; to read an index from disk, call setLoaded(false)
        // before load().
        setLoaded(true);
    }
    // Done here because virtual calls made from the base destructor no longer reach these
    // overrides.
    ~TestVault() override { unloadChildren_imp(); }

    int className() const override { return VYRVaultClass; }
    bool isFileSystem() const override { return false; }
    bool canAddFolder() override { return true; }
    bool canAddFiles() override { return true; }
    bool isVault() const override { return true; }

    int getVersion(bool withUpgradeTarget) const override
    {
        // Never lowers the version: with version 3, a target of 0 gives 3 and a target of 4 gives
        // 4.
        return withUpgradeTarget ? qMax(m_version, m_upgradeTarget) : m_version;
    }
    QString getPhysicalPath_imp() const override { return m_path; }
    int getCipherId() const override { return m_cipherId; }
    VYRKey getKey() const override { return m_key; }
    void addIndexWatcher(const QString &path, VYRItemContainer *) override { watch(path, true); }
    void addIndexWatcher_imp(const QString &path, VYRItemContainer *) override { watch(path, true); }
    void removeIndexWatcher(const QString &path) override { watch(path, false); }
    void removeIndexWatcher_imp(const QString &path) override { watch(path, false); }
    void notifySyncProgress(const QString &text) override
    {
        // Calling an empty std::function would throw.
        if (onProgress)
            onProgress(text);
    }

    QSet<QString> watched() const
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_watched;
    }
    void setUpgradeTarget(int v) { m_upgradeTarget = v; }
    void setVersion(int v) { m_version = v; }

    std::function<void(const QString &)> onProgress;

private:
    // A set, not a counter: one removal undoes any number of additions of the same path.
    void watch(const QString &path, bool on)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (on)
            m_watched.insert(path);
        else
            m_watched.remove(path);
    }

    QString m_path;
    int m_version;
    int m_upgradeTarget = 0;
    int m_cipherId;
    VYRKey m_key;
    mutable std::mutex m_mutex;
    QSet<QString> m_watched;
};
