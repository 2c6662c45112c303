#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class VYRItem;

// The name look-up table of a container: children by the hash of their
// case-folded name, in open addressing. It keeps no copy of the names (a
// candidate's own name is folded and compared), so a large folder costs a
// few words per child rather than a hash node and a folded string each.
// Not thread-safe: the container guards it.
class ChildNameTable
{
public:
    ChildNameTable() = default;
    Q_DISABLE_COPY(ChildNameTable)

    static quint32 hashOf(const QString &foldedName);
    // The child entered under foldedName, or null.
    VYRItem *find(const QString &foldedName, quint32 hash) const;
    // True when child is entered under hash.
    bool holds(VYRItem *child, quint32 hash) const;
    // Enters child; the caller knows that no entered child has its name.
    void insert(VYRItem *child, quint32 hash);
    void remove(VYRItem *child, quint32 hash);
    void reserve(int count);
    // Empties the table and gives its memory back.
    void clear();

private:
    int slotOf(VYRItem *child, quint32 hash) const;
    void rehash(quint32 capacity);

    std::unique_ptr<VYRItem *[]> m_items;
    std::unique_ptr<quint32[]> m_hashes;
    quint32 m_capacity = 0; // a power of two, or 0
    quint32 m_size = 0;
};
