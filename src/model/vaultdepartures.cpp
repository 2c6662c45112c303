/*
 * Stamps each departure with a rising serial and forgets it once a save settles that serial. A
 * save reads serial() before it serialises the tree and passes the value to settle() afterwards;
 * meets() tells whether an arrival clashes with what is still unsettled.
 */
#include "vaultdepartures.h"

QPair<QUuid, QString> VaultDepartures::key(const QUuid &folder, const QString &name)
{
    // Names of a folder are told apart regardless of case.
    return qMakePair(folder, name.toCaseFolded());
}

void VaultDepartures::note(const QUuid &folder, const QString &name, const QUuid &item)
{
    QMutexLocker lock(&m_mutex);
    const quint64 serial = ++m_serial;
    // Past the bound every entry is refused until a save holds the last
    // departure that was not kept.
    if (m_overflow > m_settled || m_names.size() + m_items.size() >= MaxKept) {
        // With 4096 single entries kept, departure 4097 clears both tables and sets m_overflow to
        // 4097. Each later one moves it on, so settle(4097) ends the refusal only if none
        // followed.
        m_overflow = serial;
        m_names.clear();
        m_items.clear();
        return;
    }
    if (!name.isEmpty())
        m_names.insert(key(folder, name), serial);
    if (!item.isNull())
        m_items.insert(item, serial);
}

quint64 VaultDepartures::serial() const
{
    QMutexLocker lock(&m_mutex);
    return m_serial;
}

void VaultDepartures::settle(quint64 serial)
{
    QMutexLocker lock(&m_mutex);
    if (serial <= m_settled)
        return;
    m_settled = serial;
    for (auto it = m_names.begin(); it != m_names.end();) {
        // A name that left again after the save took its serial was stored anew with a higher one,
        // and stays.
        if (it.value() <= serial)
            it = m_names.erase(it);
        else
            ++it;
    }
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (it.value() <= serial)
            it = m_items.erase(it);
        else
            ++it;
    }
}

bool VaultDepartures::meets(const QList<Arrival> &arrivals) const
{
    QMutexLocker lock(&m_mutex);
    if (m_overflow > m_settled)
        return true;
    for (const Arrival &a : arrivals) {
        if (m_names.contains(key(a.folder, a.name)) || (!a.item.isNull() && m_items.contains(a.item)))
            return true;
    }
    return false;
}

void VaultDepartures::noteUnjournaled()
{
    QMutexLocker lock(&m_mutex);
    m_unjournaled = ++m_serial;
}

bool VaultDepartures::unjournaledSettled() const
{
    QMutexLocker lock(&m_mutex);
    return m_unjournaled <= m_settled;
}
