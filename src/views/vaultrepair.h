#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

class VYRItem;
class VYRItemContainer;
class VYRVault;

// Rebuilds a vault's index from what lies in its folder: every data file
// starts with a header that names the item's path inside the vault, and in
// older vaults the folder index files do the same for folders.
//
// The run first only looks (walks the folder, reads the index and the
// headers, reporting a line per entry and keeping the interface alive), and
// changes the vault only once everything was seen: then, in one step under
// the vault's write lock and without handling events, it drops entries whose
// file is gone, adds back what the index lacks and saves. A cancelled run,
// or one whose vault was unloaded meanwhile (the application locked),
// changes nothing.
class VaultRepair : public QObject
{
    Q_OBJECT
public:
    enum Result : int {
        Repaired = 0,
        Cancelled = 1,
        // The vault went away or was unloaded during the run.
        VaultGone = 2,
        // The new index could not be written, or an item lock timed out.
        Failed = 3,
    };

    explicit VaultRepair(VYRVault *vault, QObject *parent = nullptr);
    ~VaultRepair() override;

    // Runs in the calling (GUI) thread; progress lines come through
    // progress(), each followed by event processing.
    int run();

    // Asked before each file of the looking phase; true stops the run.
    void setCancelFlag(const bool *cancelled) { m_cancelFlag = cancelled; }

    // Data files whose header could not be read; they stay on disk.
    QStringList unreadableFiles() const { return m_unreadable; }
    // Index entries kept although the walk did not see their file (it exists
    // but lies in a folder that could not be listed).
    QStringList keptEntries() const { return m_kept; }
    // Entries added back, as item paths inside the vault.
    QStringList addedEntries() const { return m_added; }
    QStringList removedEntries() const { return m_removed; }

signals:
    void progress(const QString &line);

private:
    struct Candidate
    {
        QString baseName;
        QString path;
    };
    struct Known
    {
        QString vaultPath;
        QString physicalPath;
        QPointer<VYRItem> item;
    };
    struct Addition
    {
        QStringList parents; // folder names from the vault down
        QString name;
        QString baseName;
        QDateTime time;
        qint64 size = 0;
        bool isFolder = false;
    };

    void say(const QString &line);
    bool cancelled() const;
    bool walk(const QString &folder);
    void collectKnown(VYRItemContainer *container);
    bool readCandidate(const Candidate &candidate, Addition *out);
    void apply(const QList<Known> &gone, const QList<Addition> &additions);
    VYRItemContainer *folderFor(const QStringList &parents);
    VYRItemContainer *childFolder(VYRItemContainer *parent, const QString &name,
                                  const QString &storedPath);

    QPointer<VYRVault> m_vault;
    const bool *m_cancelFlag = nullptr;
    QHash<QString, Candidate> m_candidates;
    QHash<QString, Known> m_known;
    QStringList m_unlistable;
    // Folders made in this run for a stored path whose place holds a file.
    QHash<QString, QPointer<VYRItemContainer>> m_madeFolders;
    QStringList m_unreadable, m_kept, m_added, m_removed;
};
