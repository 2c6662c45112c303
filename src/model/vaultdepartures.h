#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QUuid>

// The names and items that left a folder of a vault since the indexes its
// journal of record changes follows were serialised: a child deleted,
// moved to another folder or renamed. The journal puts records in and
// never takes one out, so an entry that puts a record under a name that
// left its folder meanwhile (another child held it in the indexes), or an
// item that left a folder (the indexes hold it there still), would leave
// a name twice in a folder, or an item in two, after a replay: such an
// fsync saves instead. A leaf mutex, held for a few lines.
class VaultDepartures
{
public:
    // A record that an entry puts into a folder.
    struct Arrival
    {
        QUuid folder;
        QString name;
        QUuid item;
    };

    // What is kept before every entry is refused until the next save.
    static constexpr int MaxKept = 4096;

    VaultDepartures() = default;
    Q_DISABLE_COPY(VaultDepartures)

    // The child of that name left the folder; item: its id when the child
    // itself left (not when it was only renamed in place).
    void note(const QUuid &folder, const QString &name, const QUuid &item);
    // The count of departures noted so far. Each is noted after its
    // change, so a save that takes it before it serialises the tree
    // serialises all of them.
    quint64 serial() const;
    // The departures up to serial are in the indexes the journal follows.
    void settle(quint64 serial);
    // One of the records meets a departure the indexes do not hold yet.
    bool meets(const QList<Arrival> &arrivals) const;
    // A change the journal does not hold: counted as a departure is, and
    // settled by the save that serialises it.
    void noteUnjournaled();
    // No change since the last settle that the journal does not hold.
    bool unjournaledSettled() const;

private:
    static QPair<QUuid, QString> key(const QUuid &folder, const QString &name);

    mutable QMutex m_mutex;
    quint64 m_serial = 0;
    quint64 m_settled = 0;
    quint64 m_overflow = 0; // the last departure not kept (past MaxKept)
    quint64 m_unjournaled = 0; // the last change the journal does not hold
    QHash<QPair<QUuid, QString>, quint64> m_names;
    QHash<QUuid, quint64> m_items;
};
