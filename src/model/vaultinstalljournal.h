#pragma once

#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>

namespace Brendle {
class VaultLayout;
}

// The list of index files a save is putting in place (pendingindex.dat in
// the vault folder). A save writes it, with the digest of every temporary,
// before its one sync and the first rename, and empties it once the last
// rename is done; a load (under the writer lock) finishes what a killed
// save left between the two, or drops the list of a save cut off before its
// files reached the disk.
class VaultInstallJournal
{
public:
    VaultInstallJournal() = default;
    Q_DISABLE_COPY(VaultInstallJournal)

    // installs: (temporary, the file it replaces), absolute paths below the
    // layout's folder, each temporary a name of the vault's own. The caller
    // syncs the list with the files.
    bool write(const Brendle::VaultLayout &layout, const QList<QPair<QString, QString>> &installs);
    // Empties the list once everything it names is in place.
    void clear(const Brendle::VaultLayout &layout);
    // At load: puts in place what the list of an interrupted save names and
    // removes the list.
    void finish(const Brendle::VaultLayout &layout);

private:
    QMutex m_mutex; // the file: one writer or reader at a time
};
