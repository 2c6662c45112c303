#pragma once

// What one open file handle of the drive keeps from its create to its
// close, in the handle's context slot.

#include "dokanlayer.h"
#include "vyrkey.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <atomic>
#include <memory>

class VYRFile;
class VYRVault;

namespace Drive {

class Session;
struct SharedFile;

struct State
{
    // The key is the vault's (a shared copy): a default key would draw
    // random bytes for nothing at every open.
    explicit State(const VYRKey &vaultKey);
    ~State();
    Q_DISABLE_COPY(State)

    QString name;
    QString path;
    VYRFile *item = nullptr;
    Session *session = nullptr; // of the mount the handle was opened on
    VYRVault *vault = nullptr;
    std::shared_ptr<SharedFile> shared;
    // The physical file: an existing one through a checked QFile, a new one
    // (made exclusively here) as a plain descriptor.
    std::unique_ptr<QFile> file;
    int newHandle = -1;
    QString physical; // the path it was opened at
    VYRKey key;
    int cipherId = 0;
    bool write = false;
    bool modified = false;
    bool timeSet = false;     // the times were set after the last change
    bool deleteOnClose = false;
    bool registered = false;
    bool synced = true;       // nothing written since the last sync
    // When the physical file was last noted for the next save's sync.
    std::atomic<quint64> unsyncedGeneration{0};
    QElapsedTimer sinceTouch;
};

// The handle's state; null for a handle without one.
State *stateOf(const DokanFileInfo *info);
// The descriptor of the handle's physical file, -1 when it is not open.
int fd(const State *s);
void closePhysical(State *s);
// After a change of the physical file's bytes (or its making), before its
// record changes: the file, and its folder's entry, are synced by the next
// save that names them, not by a sync of the whole disk.
void noteUnsynced(State *s);
// Handles with a state, over all mounts.
int openHandleCount();

// Marks the folder that holds the handle's item as changed, so the next
// save writes its index with the item's new size and times; and, when
// asked, the views of that folder for a refresh.
void noteChange(State *s, bool refresh);
// A write moved the file's end: its folder's index records the size. The
// journal takes no entry for it, as a load takes a record's size from its
// content file (a kill keeps the bytes written).
void noteGrowth(State *s);
// The file's bytes changed: a copy of them that the journal holds (from an
// fsync) is older than the content file from here on, and an entry says so
// once per copy.
void noteWritten(State *s);
// The handle's item was written: modified now (the clock read at most once
// a second).
void touch(State *s);

} // namespace Drive
