#include "childnametable.h"

#include "vyritem.h"

#include <QHash>

quint32 ChildNameTable::hashOf(const QString &foldedName)
{
    return qHash(foldedName);
}

VYRItem *ChildNameTable::find(const QString &foldedName, quint32 hash) const
{
    if (m_size == 0)
        return nullptr;
    const quint32 mask = m_capacity - 1;
    for (quint32 i = hash & mask; m_items[i]; i = (i + 1) & mask) {
        if (m_hashes[i] == hash && m_items[i]->getName().toCaseFolded() == foldedName)
            return m_items[i];
    }
    return nullptr;
}

int ChildNameTable::slotOf(VYRItem *child, quint32 hash) const
{
    if (m_size == 0)
        return -1;
    const quint32 mask = m_capacity - 1;
    for (quint32 i = hash & mask; m_items[i]; i = (i + 1) & mask) {
        if (m_items[i] == child && m_hashes[i] == hash)
            return int(i);
    }
    return -1;
}

bool ChildNameTable::holds(VYRItem *child, quint32 hash) const
{
    return slotOf(child, hash) >= 0;
}

void ChildNameTable::insert(VYRItem *child, quint32 hash)
{
    // At most three quarters full, so every probe meets an empty slot.
    if ((m_size + 1) * 4 > m_capacity * 3)
        rehash(m_capacity ? m_capacity * 2 : 8);
    const quint32 mask = m_capacity - 1;
    quint32 i = hash & mask;
    while (m_items[i])
        i = (i + 1) & mask;
    m_items[i] = child;
    m_hashes[i] = hash;
    ++m_size;
}

void ChildNameTable::remove(VYRItem *child, quint32 hash)
{
    int found = slotOf(child, hash);
    if (found < 0)
        return;
    // Backward shift: later entries of the run move up into the gap, so
    // no probe stops early at it.
    const quint32 mask = m_capacity - 1;
    quint32 gap = quint32(found);
    for (quint32 i = (gap + 1) & mask; m_items[i]; i = (i + 1) & mask) {
        const quint32 home = m_hashes[i] & mask;
        // The entry may fill the gap when its home is not after the gap
        // (cyclically) on the way from the gap to the entry.
        if (((i - home) & mask) >= ((i - gap) & mask)) {
            m_items[gap] = m_items[i];
            m_hashes[gap] = m_hashes[i];
            gap = i;
        }
    }
    m_items[gap] = nullptr;
    --m_size;
}

void ChildNameTable::reserve(int count)
{
    if (count <= 0)
        return;
    quint32 capacity = 8;
    while (quint32(count) * 4 > capacity * 3)
        capacity *= 2;
    if (capacity > m_capacity)
        rehash(capacity);
}

void ChildNameTable::clear()
{
    m_items.reset();
    m_hashes.reset();
    m_capacity = 0;
    m_size = 0;
}

void ChildNameTable::rehash(quint32 capacity)
{
    std::unique_ptr<VYRItem *[]> items(new VYRItem *[capacity]());
    std::unique_ptr<quint32[]> hashes(new quint32[capacity]);
    const quint32 mask = capacity - 1;
    for (quint32 j = 0; j < m_capacity; ++j) {
        if (!m_items[j])
            continue;
        quint32 i = m_hashes[j] & mask;
        while (items[i])
            i = (i + 1) & mask;
        items[i] = m_items[j];
        hashes[i] = m_hashes[j];
    }
    m_items = std::move(items);
    m_hashes = std::move(hashes);
    m_capacity = capacity;
}
