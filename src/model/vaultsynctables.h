#pragma once

#include "syncfileinfo.h"

#include <QColor>
#include <QList>
#include <QMutex>

// What the last synchronisation scan of a vault found pending: the four
// tables (copy vault to disk, copy disk to vault, delete on disk, delete in
// vault), the files that differ though dated the same, and their count.
class VaultSyncTables
{
public:
    // One line of the report: a heading or an item path, with its colour.
    struct Line
    {
        QString text;
        QColor background;
        bool operator==(const Line &other) const
        {
            return text == other.text && background == other.background;
        }
    };

    VaultSyncTables() = default;
    Q_DISABLE_COPY(VaultSyncTables)

    void set(int count, const SyncTable &toDisk, const SyncTable &toVault, const SyncTable &delFromDisk,
             const SyncTable &delFromVault, const SyncTable &differing);
    int count() const;
    void resetCount();
    // Each table that is not empty as its heading (white) and its keys in
    // order, in the table's colour; "Vault is synchronized" alone when all
    // are empty. Texts translated in the vault's context.
    QList<Line> report() const;

private:
    mutable QMutex m_mutex;
    int m_count = 0;
    SyncTable m_toDisk, m_toVault, m_delFromDisk, m_delFromVault;
    SyncTable m_differing; // same time on both sides, different sizes
};
