/*
 * Keeps the result of a synchronisation scan under one mutex and turns it into coloured report
 * lines. set() replaces the count and the five tables together, and report() reads them under the
 * same lock, so a report never mixes two scans. The count is stored as given, not derived from the
 * tables.
 */
#include "vaultsynctables.h"

#include <QCoreApplication>

void VaultSyncTables::set(int count, const SyncTable &toDisk, const SyncTable &toVault,
                          const SyncTable &delFromDisk, const SyncTable &delFromVault, const SyncTable &differing)
{
    QMutexLocker locker(&m_mutex);
    m_count = count;
    m_toDisk = toDisk;
    m_toVault = toVault;
    m_delFromDisk = delFromDisk;
    m_delFromVault = delFromVault;
    m_differing = differing;
}

int VaultSyncTables::count() const
{
    QMutexLocker locker(&m_mutex);
    return m_count;
}

void VaultSyncTables::resetCount()
{
    // The tables stay as they are, so report() can still list items while count() gives 0.
    QMutexLocker locker(&m_mutex);
    m_count = 0;
}

QList<VaultSyncTables::Line> VaultSyncTables::report() const
{
    QMutexLocker locker(&m_mutex);
    QList<Line> lines;
    const QColor white(Qt::white);
    struct Section
    {
        // Points at the member tables without copying them, which holds only while the locker
        // above is alive.
        const SyncTable *table;
        const char *heading;
        QColor colour;
    };
    const Section sections[] = {
        {&m_toDisk, QT_TRANSLATE_NOOP("VYRVault", "Items to be copied from Vault to Disk:"), QColor(200, 255, 200)},
        {&m_toVault, QT_TRANSLATE_NOOP("VYRVault", "Items to be copied from Disk to Vault:"), QColor(200, 200, 255)},
        {&m_delFromDisk, QT_TRANSLATE_NOOP("VYRVault", "Items to be deleted from Disk:"), QColor(255, 200, 200)},
        {&m_delFromVault, QT_TRANSLATE_NOOP("VYRVault", "Items to be deleted from Vault:"), QColor(255, 230, 200)},
        {&m_differing,
         QT_TRANSLATE_NOOP("VYRVault", "Items that differ, dated the same on both sides (not copied):"),
         QColor(255, 255, 190)},
    };
    for (const Section &s : sections) {
        if (s.table->isEmpty())
            continue;
        lines.append({QCoreApplication::translate("VYRVault", s.heading), white});
        QStringList keys = s.table->keys();
        keys.sort(Qt::CaseInsensitive);
        // With two keys in m_toDisk and the other tables empty, this gives three lines: the white
        // heading and two green paths.
        for (const QString &key : keys)
            lines.append({key, s.colour});
    }
    if (lines.isEmpty())
        lines.append({QCoreApplication::translate("VYRVault", "Vault is synchronized"), white});
    return lines;
}
