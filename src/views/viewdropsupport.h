#pragma once

#include <QList>
#include <QModelIndex>
#include <QPixmap>
#include <QString>
#include <QStringList>

class MainWindowServices;
class QAbstractItemView;
class QDrag;
class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class VYRItem;
class VYRItemContainer;

// What the vault and local views share for painting, starting drags and
// handling drops. GUI thread only.
namespace ViewDropSupport {

// The application's own format: full item paths from the root of the vaults.
QString itemFormat();

// Paths joined with "|", as UTF-16 with a byte-order mark, no terminator.
QByteArray encodeItemPaths(const QStringList &paths);
// The reverse; empty parts are kept.
QStringList decodeItemPaths(const QByteArray &bytes);
bool hasItemPaths(const QMimeData *data);
QStringList itemPaths(const QMimeData *data);

// The local paths of the data's URLs. Only local-file URLs count: any other
// scheme is ignored, never turned into a path. Never asked of data that
// carries item paths, so an in-app drag never makes the data object export.
QStringList localPaths(const QMimeData *data);
bool hasLocalUrls(const QMimeData *data);

// The vault item behind an index of the vault content, folder tree or
// search results model; null for anything else or an item gone since.
VYRItem *itemForIndex(const QModelIndex &index);
QString modelName(const QAbstractItemView *view);
// The container the vault content model shows; null when none.
VYRItemContainer *shownContainer();

// The watermark over the viewport of a vault view, by its model.
void paintViewWatermark(QAbstractItemView *view);
// Variant 0 of a picture is the picture, variant 1 its mirror image.
QPixmap cachedVariant(const QString &imagePath, int variant);
void dragPixmap(QDrag *drag, bool many);

// Accepts the proposed action for item paths or local files, else ignores.
void acceptItemDrag(QDragEnterEvent *event);

// True when path is folder itself or lies inside it.
bool isSameOrInside(const QString &path, const QString &folder);
// Whether dragged item paths may go into target: no item into itself, its
// own subtree or the container it already is in; paths naming no item are
// refused too.
bool itemsMayGoInto(const QStringList &paths, VYRItem *target);
// Whether local paths may go into the local folder: none may be the folder
// itself or a folder that holds it.
bool localPathsMayGoInto(const QStringList &paths, const QString &folder);
// The paths that lie inside a mounted vault drive (the vault's own files
// seen through the drive); encrypting them into a vault is refused.
QStringList withoutVaultDrivePaths(const QStringList &paths);

// Steps of a drop on a vault view after its formats were checked: the
// target (locked while its path is read), then the encryption of local
// files or the move or copy of items, then the refresh of target and shown
// container. False when the target takes no files (nothing was done).
bool dropOnVaultTarget(QAbstractItemView *view, MainWindowServices *mainWindow,
                       const QMimeData *data, VYRItem *target, bool move);
// The end of every drop on a vault view: the event reports a copy and is
// then marked as not accepted, so no drag source deletes anything itself.
void refuseSourceAction(QDropEvent *event);
// The local paths of data after checks: local files only, and none that is
// the folder or holds it.
QStringList localPathsFor(const QMimeData *data, const QString &folder);

// Local files dropped on a vault container (target path from the root).
void dropFilesOnVault(MainWindowServices *mainWindow, const QStringList &paths,
                      const QString &targetPath, bool move);
// Vault items dropped on a vault container: moved or copied one by one
// with a progress dialog over view and the replace question.
void dropItemsOnVault(QAbstractItemView *view, MainWindowServices *mainWindow,
                      const QStringList &paths, const QString &targetPath, bool move);
// Vault items extracted into a local folder; with move (and the delete
// confirmed) the items that were written out leave the vault.
void extractItems(MainWindowServices *mainWindow, const QStringList &paths,
                  const QString &folder, bool move);

// Removes the originals of a move in the background: the files given, then
// each folder given once it is empty (deepest first), nothing else.
void removeMovedOriginals(const QStringList &files, const QStringList &folders);

// Logs and swallows a failure of a drop step so that it never leaves an
// event handler.
void reportDropFailure(MainWindowServices *mainWindow, const char *where, const QString &text);

} // namespace ViewDropSupport
