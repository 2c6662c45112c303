#pragma once

// What the drive reads from items and sets on them: times, the information
// of one item, refreshes of the views.

#include "dokanlayer.h"

#include <QDateTime>

class VYRItem;
class VYRItemContainer;
class VYRVault;

namespace Drive {

// The item's created or modified time as a file time (0 when it has none).
quint64 fileTime(const VYRItem *item, bool created);
// Whether a time a program passes is one to set.
bool validFileTime(const quint64 *t);
// Sets the item's own modification time as given, also backwards (a copy
// that keeps times sets an older one), and passes it up the folders as the
// item model does: forward only.
void assignModified(VYRItem *item, const QDateTime &t);
// Attributes, times and size (the plain size given) of one item.
void fillInformation(VYRItem *item, qint64 size, DokanFileInformation *out);
// Requests a refresh of the views of the item's folder.
void refreshParent(VYRVault *vault, VYRItem *item);
// The end of a change of a folder's children: a refresh of its views, and
// a save of the vault. Success.
int childrenChanged(VYRVault *vault, const QString &folderPath);
// A folder whose repair was put off takes nothing until the repair.
int refuseAwaitingRepair(VYRVault *vault, VYRItemContainer *folder);

} // namespace Drive
