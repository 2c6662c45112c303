#pragma once

#include <QList>
#include <QPair>
#include <QString>

// What a vault's save writes, made durable in the order a kill or a power
// cut needs: the new indexes, the list that names them and the content
// files written since the last save before the first index is put in place;
// the renames before the save is answered and before the content of
// removed items goes. Only these files and folders are synced, never the
// whole disk, which would wait for every other program's data too.
namespace SaveDurability {
// Before the renames: each temporary of installs (temporary, target), the
// install list (when not empty), every pending file and folder, and the
// folders that hold the temporaries.
bool beforeInstall(const QList<QPair<QString, QString>> &installs, const QString &installList);
// After the renames: the folders whose entries they changed.
bool afterInstall(const QList<QPair<QString, QString>> &installs);
// Called after the renames, before their folders are synced (tests end the
// process there).
void setAfterInstallHook(void (*hook)());
}
