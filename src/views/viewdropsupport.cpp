/*
 * Carries drags and drops between vault items and local files, and paints the watermark behind the
 * vault views. A drag is read either as item paths in the application's own format or as local
 * file URLs, with item paths taking precedence, and the check functions then decide whether the
 * paths may go to the target. A drop on a vault passes through dropOnVaultTarget, which reads the
 * target path under a lock and hands over to the encryption of local files or to the item-by-item
 * move or copy. Dragging out goes through extractItems. In both directions a move is a copy first,
 * and originals go only after confirmDelete agrees.
 */
#include "viewdropsupport.h"
#include "vyrdialog.h"

#include "fileutils.h"
#include "iconprovider.h"
#include "mainwindowservices.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"
#include "utils.h"
#include "vyrlogger.h"
#include "vyrsearchmodel.h"
#include "vyrvault.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QProgressDialog>
#include <QTextCodec>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>

namespace ViewDropSupport {

namespace {

// The text arrives as a variable, so translation tools cannot collect it from the call. A new text
// must therefore be in the list below or be named elsewhere in the MainWindowClass context,
// otherwise it stays untranslated.
QString mainText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

// The texts looked up through mainText() that no other place of the main
// window's context names, listed so that the translation tools find them.
[[maybe_unused]] const char *const kMainWindowTexts[] = {
    QT_TRANSLATE_NOOP("MainWindowClass", "Add a vault here"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Add a file or create a folder here"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Processing Items..."),
    QT_TRANSLATE_NOOP("MainWindowClass", "Copying Item..."),
    QT_TRANSLATE_NOOP("MainWindowClass", "%1 '%2' to '%3'!"),
    QT_TRANSLATE_NOOP("MainWindowClass",
                      "There is already an item with the same name in this location. Do you want to replace it?"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Yes to All"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Failed to move"),
    QT_TRANSLATE_NOOP("MainWindowClass", "Failed to copy"),
};

QString titleOf(MainWindowServices *mainWindow)
{
    return mainWindow ? mainWindow->windowTitle() : QString();
}

// Shared by the item locks taken here: on the drop target, on each dropped item and on the parent
// of an item being deleted.
constexpr int kLockTimeout = 20000;

// The closing slash makes a prefix test match whole folder names: "/a/b" becomes "/a/b/", which
// "/a/bc" does not start with. A root "/" is left as it is instead of turning into "//".
QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

QString itemFormat()
{
    return QStringLiteral("application/x-vyritem");
}

QByteArray encodeItemPaths(const QStringList &paths)
{
    // The plain "UTF-16" codec writes a byte-order mark and reads one back to find the byte order,
    // so decodeItemPaths must use the same codec name.
    QTextCodec *codec = QTextCodec::codecForName("UTF-16");
    return codec->fromUnicode(paths.join(QLatin1Char('|')));
}

QStringList decodeItemPaths(const QByteArray &bytes)
{
    QTextCodec *codec = QTextCodec::codecForName("UTF-16");
    // Splitting an empty text gives a list holding one empty string, not an empty list. Code that
    // loops over the result has to expect empty paths.
    return codec->toUnicode(bytes).split(QLatin1Char('|'));
}

bool hasItemPaths(const QMimeData *data)
{
    return data && data->hasFormat(itemFormat());
}

QStringList itemPaths(const QMimeData *data)
{
    if (!hasItemPaths(data))
        return {};
    const QByteArray bytes = data->data(itemFormat());
    // Without this check, empty data would come back as one empty path and look like a dragged
    // item.
    if (bytes.isEmpty())
        return {};
    return decodeItemPaths(bytes);
}

// Gives the paths in the order of the URLs and leaves out unusable ones singly, so a mixed drag
// still yields its local files. An empty list stands for no data, an in-app drag and a drag
// without local files alike.
QStringList localPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data || hasItemPaths(data) || !data->hasUrls())
        return paths;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = QDir::cleanPath(url.toLocalFile());
        if (!path.isEmpty() && QDir::isAbsolutePath(path))
            paths << path;
    }
    return paths;
}

bool hasLocalUrls(const QMimeData *data)
{
    return !localPaths(data).isEmpty();
}

// Tries the model types in turn, because each finds its item differently: the content and tree
// models take the whole index, the search model only the row. An index must come straight from one
// of these models, since no proxy index is mapped here.
VYRItem *itemForIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return nullptr;
    const QAbstractItemModel *model = index.model();
    if (auto *table = qobject_cast<const VYRFileSystemModel *>(model))
        return table->itemAt(index);
    if (auto *search = qobject_cast<const VYRSearchModel *>(model))
        return search->itemAt(index.row());
    if (auto *tree = dynamic_cast<const VYRFileSystemTreeModel *>(model))
        return tree->itemFromIndex(index);
    return nullptr;
}

// The name is the model's objectName, not its class name. paintViewWatermark picks its picture by
// it, so renaming a model object silently removes the watermark.
QString modelName(const QAbstractItemView *view)
{
    return view && view->model() ? view->model()->objectName() : QString();
}

VYRItemContainer *shownContainer()
{
    return VYRFileSystemModel::instance()->rootContainer();
}

QPixmap cachedVariant(const QString &imagePath, int variant)
{
    const QPixmap base = IconProvider::pixmap(imagePath);
    // A picture that failed to load is returned before the cache is touched, so no empty mirror
    // image gets stored under its key.
    if (variant != 1 || base.isNull())
        return base;
    // The suffix keeps the mirror image apart from an entry stored under the plain path.
    const QString key = imagePath + QStringLiteral("#mirrored");
    QPixmap mirrored;
    if (QPixmapCache::find(key, &mirrored))
        return mirrored;
    mirrored = QPixmap::fromImage(base.toImage().mirrored(true, false));
    // The ratio is set again so that the mirror image keeps its logical size: 512 pixels at ratio
    // 2 must still draw as 256.
    mirrored.setDevicePixelRatio(base.devicePixelRatio());
    // The cache may drop the entry at any time or refuse it. Either way the local pixmap is
    // returned, and a later call simply mirrors again.
    QPixmapCache::insert(key, mirrored);
    return mirrored;
}

// Paints on the viewport, which Qt allows only while that viewport handles its paint event, so
// call it from there. A model with another name leaves the viewport unpainted.
void paintViewWatermark(QAbstractItemView *view)
{
    QPainter painter(view->viewport());
    const QRect g = view->geometry();
    // QRect::right() is left plus width minus one, so w is one less than the width: a view 400
    // wide gives 399. The same holds for h.
    const int w = g.right() - g.left();
    const int h = g.bottom() - g.top();
    const bool rtl = view->layoutDirection() == Qt::RightToLeft;
    const QString name = modelName(view);
    // Pixmap widths are in device pixels while the painter places things in logical ones, hence
    // the division by the ratio.
    auto width = [](const QPixmap &p) { return qRound(p.width() / p.devicePixelRatio()); };

    if (name == QLatin1String("VYRFileSystemModel")) {
        const QPixmap image = cachedVariant(QStringLiteral(":/res/orvale_watermark_vault.png"), rtl ? 1 : 0);
        if (view->model()->rowCount() > 0) {
            // Rows are drawn over a faded picture. In an empty view the opacity stays full for
            // both the hint and the picture.
            painter.setOpacity(120.0 / 255.0);
        } else {
            VYRItemContainer *shown = shownContainer();
            // With no container shown, the hint is the one for the root, asking for a vault rather
            // than a file.
            const bool atRoot = !shown || shown->className() == VYRFileSystemClass;
            painter.setPen(QColor(238, 238, 238));
            painter.setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
            const QString text = atRoot ? mainText("Add a vault here")
                                        : mainText("Add a file or create a folder here");
            // Left of centre, clear of the picture, but never cut off at
            // the left edge of a narrow pane.
            int m = rtl ? 0 : -100;
            const int textWidth = painter.fontMetrics().horizontalAdvance(text);
            // The text starts at m + (w - textWidth) / 2. With w 399 and a text of 150 that is
            // -100 + 124 = 24, so the shift stays. With w 300 it is -100 + 75 = -25, so the shift
            // is given up and the text is centred.
            if (m + (w - textWidth) / 2 < 0)
                m = 0;
            painter.drawText(QRect(QPoint(m, 0), QPoint(m + w, h)), Qt::AlignHCenter | Qt::AlignVCenter, text);
        }
        // The picture deliberately runs over the edge: with w 399 and a width of 256 it starts at
        // 194 and ends at 450, 51 past w. Right-to-left layouts cut it at the left edge instead.
        painter.drawPixmap(rtl ? -50 : w - width(image) + 51, 0, image);
    } else if (name == QLatin1String("VYRSearchModel")) {
        // The variants are swapped compared with the other two pictures: here the left-to-right
        // layout gets the mirror image.
        const QPixmap image = cachedVariant(QStringLiteral(":/res/magnifyglass256.png"), rtl ? 0 : 1);
        painter.setOpacity(40.0 / 255.0);
        painter.drawPixmap(rtl ? -20 : w - width(image) + 21, 20, image);
    } else if (name == QLatin1String("LocalFileSystemModel")) {
        const QPixmap image = cachedVariant(QStringLiteral(":/res/harddrive_256.png"), rtl ? 1 : 0);
        painter.setOpacity(80.0 / 255.0);
        painter.drawPixmap(rtl ? -50 : w - width(image) + 51, -50, image);
    }
}

void dragPixmap(QDrag *drag, bool many)
{
    const QPixmap image(many ? QStringLiteral(":/res/files_24.png") : QStringLiteral(":/res/file_24.png"));
    // The cursor holds the picture at its top edge, 20 pixels from the right: at x 4 for a picture
    // 24 wide.
    drag->setHotSpot(QPoint(image.width() - 20, 0));
    drag->setPixmap(image);
}

// Looks only at the kind of data, not at where it would land. Whether the paths suit a target is
// for itemsMayGoInto and localPathsMayGoInto to decide.
void acceptItemDrag(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (hasItemPaths(data) || hasLocalUrls(data))
        event->acceptProposedAction();
    else
        event->ignore();
}

bool isSameOrInside(const QString &path, const QString &folder)
{
    const QString p = QDir::cleanPath(path);
    const QString f = QDir::cleanPath(folder);
    // An empty folder must stop here: withSlash would turn it into "/", and every absolute path
    // would count as lying inside it.
    if (p.isEmpty() || f.isEmpty())
        return false;
    return p == f || p.startsWith(withSlash(f));
}

// One unsuitable path refuses the whole drag, so a caller never has to deal with a partly allowed
// selection.
bool itemsMayGoInto(const QStringList &paths, VYRItem *target)
{
    if (!target || paths.isEmpty())
        return false;
    VYRFileSystem *root = VYRFileSystem::instance();
    try {
        const QString targetPath = target->getFullPath();
        for (const QString &path : paths) {
            // Catches a target below the dragged item. The added slash keeps "V/a" from matching a
            // target "V/ab", and it also means that a drop on the item itself passes here and is
            // caught by the pointer comparison below.
            if (path.isEmpty() || targetPath.startsWith(path + QLatin1Char('/')))
                return false;
            VYRItem *item = root->getItemByPath(path);
            if (!item || item == target || item->parentContainer() == target)
                return false;
        }
    } catch (const VYRException &e) {
        // A lookup that throws counts as a refusal and shows no message.
        LOG_W << "drag target check failed:" << VYRLogger::item(e.message());
        return false;
    }
    return true;
}

bool localPathsMayGoInto(const QStringList &paths, const QString &folder)
{
    if (paths.isEmpty() || folder.isEmpty())
        return false;
    const QString target = QFileInfo(folder).absoluteFilePath();
    for (const QString &path : paths) {
        // The target is the first argument, so this asks whether the target lies in the dragged
        // path. Dragging "/u/a" to "/u/a/b" is refused, while dragging "/u/a/f" to "/u/a" passes.
        if (isSameOrInside(target, QFileInfo(path).absoluteFilePath()))
            return false;
    }
    return true;
}

QStringList withoutVaultDrivePaths(const QStringList &paths)
{
    QStringList mounts;
    for (VYRItem *child : VYRFileSystem::instance()->children()) {
        // The class name check is what makes the static_cast below valid.
        if (child->className() != VYRVaultClass)
            continue;
        auto *vault = static_cast<VYRVault *>(child);
        if (vault->isMounted() && !vault->getMountPath().isEmpty())
            mounts << vault->getMountPath();
    }
    QStringList result;
    for (const QString &path : paths) {
        const bool inDrive = std::any_of(mounts.cbegin(), mounts.cend(), [&](const QString &m) {
            return isSameOrInside(path, m);
        });
        if (inDrive)
            LOG_W << "not encrypting a file of a mounted vault drive:" << VYRLogger::item(path);
        else
            result << path;
    }
    return result;
}

void removeMovedOriginals(const QStringList &files, const QStringList &folders)
{
    QStringList deepestFirst = folders;
    // A folder has fewer slashes than anything inside it, so sorting by their number puts "/a/b/c"
    // (3) before "/a/b" (2). Each parent is then tried after its subfolders are gone.
    std::sort(deepestFirst.begin(), deepestFirst.end(), [](const QString &a, const QString &b) {
        return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
    });
    // The lists are captured by value because the task outlives this call. The caller gets no
    // result; failures appear only in the log.
    QThreadPool::globalInstance()->start([files, deepestFirst]() {
        // Files go first, since rmdir removes only folders that are already empty.
        for (const QString &file : files) {
            if (!Brendle::FileUtils::removeFile(file, false))
                LOG_W << "could not remove moved file" << VYRLogger::item(file);
        }
        for (const QString &folder : deepestFirst) {
            // Only an empty folder goes: what was not encrypted stays.
            if (!QDir().rmdir(folder))
                LOG_I << "moved folder kept, not empty:" << VYRLogger::item(folder);
        }
    });
}

void reportDropFailure(MainWindowServices *mainWindow, const char *where, const QString &text)
{
    // Logged before the window is checked, so a failure leaves a trace even without a window. The
    // name of the step goes only to the log; the user sees just the text.
    LOG_E << where << "failed:" << VYRLogger::item(text);
    if (mainWindow)
        mainWindow->showMessage(QMessageBox::Warning, titleOf(mainWindow), text,
                                QStringList() << QStringLiteral("OK"));
}

bool dropOnVaultTarget(QAbstractItemView *view, MainWindowServices *mainWindow,
                       const QMimeData *data, VYRItem *target, bool move)
{
    if (!target)
        return false;
    QString targetPath;
    try {
        // The lock covers only this block. What follows works from the copied path, so the target
        // is not held locked while dialogs are open and events are processed.
        VYRItemTryLocker lock(target, false, kLockTimeout);
        if (!target->canAddFiles())
            return false;
        targetPath = target->getFullPath_imp();
    } catch (const VYRException &e) {
        reportDropFailure(mainWindow, "drop target", e.message());
        return false;
    }
    if (hasItemPaths(data)) {
        dropItemsOnVault(view, mainWindow, itemPaths(data), targetPath, move);
    } else {
        LOG_D << "Encrypt draged items. moveAction =" << move;
        dropFilesOnVault(mainWindow, withoutVaultDrivePaths(localPaths(data)), targetPath, move);
    }
    if (mainWindow) {
        mainWindow->updateContainer(targetPath);
        // Asked for after the drop, because events handled during it can change which container is
        // shown.
        if (VYRItemContainer *shown = shownContainer())
            mainWindow->updateView(shown);
    }
    return true;
}

void refuseSourceAction(QDropEvent *event)
{
    // The order matters: acceptProposedAction sets both the action and the accepted flag, so the
    // two calls after it must come later to override them.
    event->acceptProposedAction();
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(false);
}

QStringList localPathsFor(const QMimeData *data, const QString &folder)
{
    const QStringList paths = localPaths(data);
    // One path that fails the check empties the whole list, so nothing is dropped in part.
    return localPathsMayGoInto(paths, folder) ? paths : QStringList();
}

void dropFilesOnVault(MainWindowServices *mainWindow, const QStringList &paths,
                      const QString &targetPath, bool move)
{
    if (!mainWindow || paths.isEmpty())
        return;
    mainWindow->activateWindow();
    mainWindow->raise();
    QStringList encrypted;
    const bool ok = mainWindow->encryptItemsWritten(targetPath, paths, encrypted);
    // The user is asked only for a move whose encryption reported success. Otherwise all originals
    // stay.
    if (move && ok && mainWindow->confirmDelete()) {
        QStringList files;
        QStringList folders;
        for (const QString &path : paths) {
            const QFileInfo info(path);
            if (Brendle::FileUtils::isRealDir(info)) {
                folders << info.absoluteFilePath();
                QList<DirTreeEntry> entries;
                // Only the subfolders are taken from the tree. Its files are left out because the
                // list of encrypted files alone decides which files go, and a folder still holding
                // another file then survives the rmdir.
                Utils::expandDirTree(QStringList() << path, &entries);
                for (const DirTreeEntry &entry : qAsConst(entries)) {
                    if (entry.isFolder)
                        folders << QFileInfo(entry.path).absoluteFilePath();
                }
            }
        }
        // Only files the vault really received are removed.
        for (const QString &file : qAsConst(encrypted))
            files << QFileInfo(file).absoluteFilePath();
        removeMovedOriginals(files, folders);
    }
    QCoreApplication::processEvents();
}

void dropItemsOnVault(QAbstractItemView *view, MainWindowServices *mainWindow,
                      const QStringList &paths, const QString &targetPath, bool move)
{
    if (!mainWindow)
        return;
    VYRFileSystem *root = VYRFileSystem::instance();
    const int n = paths.size();
    QProgressDialog progress(mainText("Processing Items..."), mainText("Cancel"), 0, n, view,
                             Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint
                                 | Qt::CustomizeWindowHint);
    progress.setWindowModality(Qt::WindowModal);
    progress.setFixedSize(400, 100);
    progress.show();
    bool askReplace = true;
    const QString title = titleOf(mainWindow);
    for (int i = 0; i < n; ++i) {
        const QString &path = paths.at(i);
        progress.setValue(i);
        // Cancelling takes effect between items: those already moved or copied stay where they are
        // now.
        if (progress.wasCanceled())
            break;
        progress.setLabelText((move ? mainText("Moving Item...") : mainText("Copying Item...")) + path);
        // Lets the label repaint and a click on Cancel arrive. Events may change the tree, so the
        // item is looked up by its path only after this.
        QCoreApplication::processEvents();
        if (path.isEmpty() || targetPath == path || targetPath.startsWith(path + QLatin1Char('/'))) {
            // The three texts go into one arg() call, which fills all places in a single pass, so
            // a "%1" within a path is not replaced by mistake.
            mainWindow->showMessage(QMessageBox::Warning, title,
                                    mainText("%1 '%2' to '%3'!").arg(mainText("can not move"), path, targetPath),
                                    QStringList() << mainText("OK"));
            continue;
        }
        try {
            VYRItem *item = root->getItemByPath(path);
            if (!item) {
                LOG_W << "dropped path names no item:" << VYRLogger::item(path);
                continue;
            }
            QString parentPath;
            bool exists = false;
            {
                // The block ends the lock before the replace question and before the move or copy.
                // Only the parent path and the existence flag are carried out of it.
                VYRItemTryLocker lock(item, false, kLockTimeout);
                VYRItemContainer *parent = item->parentContainer();
                parentPath = parent ? parent->getFullPath_imp() : QString();
                exists = root->itemExists(targetPath + QLatin1Char('/') + item->getName());
            }
            // Already there: a "replace" would put the item over itself.
            if (parentPath == targetPath) {
                LOG_I << "item dropped on its own folder:" << VYRLogger::item(path);
                continue;
            }
            if (exists && askReplace) {
                const int answer = mainWindow->showMessage(
                    QMessageBox::Question, title,
                    mainText("There is already an item with the same name in this location. Do you want to replace it?"),
                    QStringList() << mainText(" Yes ") << mainText("Yes to All") << mainText(" No "));
                // The answer is the position of the button: 0 replaces this item, 1 replaces it
                // and stops asking for the rest of the drop.
                if (answer == 1)
                    askReplace = false;
                else if (answer != 0)
                    continue; // " No ", or the question was closed without an answer
            }
            const bool done = move ? root->moveItem(path, targetPath) : root->copyItem(path, targetPath);
            if (done) {
                // Refreshes the container the item came from. The target is refreshed once by
                // dropOnVaultTarget after the whole loop.
                mainWindow->updateContainer(parentPath);
            } else {
                QMessageBox box(QMessageBox::Warning, title,
                                mainText("%1 '%2' to '%3'!")
                                    .arg(move ? mainText("Failed to move") : mainText("Failed to copy"),
                                         path, targetPath),
                                QMessageBox::Ok, view);
                execModal(&box);
            }
        } catch (const VYRException &e) {
            // Caught inside the loop, so a failing item is reported and the next one still gets
            // its turn.
            reportDropFailure(mainWindow, "item drop", e.message());
        }
    }
    progress.setValue(n);
    QCoreApplication::processEvents();
    progress.close();
}

void extractItems(MainWindowServices *mainWindow, const QStringList &paths, const QString &folder,
                  bool move)
{
    if (!mainWindow)
        return;
    VYRFileSystem *root = VYRFileSystem::instance();
    QList<VYRItem *> items;
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        try {
            if (VYRItem *item = root->getItemByPath(path)) {
                items << item;
            }
        } catch (const VYRException &e) {
            // A path that cannot be resolved is only logged, and the remaining items are still
            // extracted.
            LOG_W << "dragged item not found:" << VYRLogger::item(path) << VYRLogger::item(e.message());
        }
    }
    if (items.isEmpty())
        return;
    QStringList written;
    // Fills written with paths inside the vault, which are looked up there again below to tell
    // files from folders.
    mainWindow->decryptItemsWritten(items, folder, written);
    if (!move || written.isEmpty() || !mainWindow->confirmDelete())
        return;

    // Written files leave the vault; a dragged folder (and the folders below
    // it) only once nothing is left in it, so what was not written stays.
    QStringList files;
    QStringList folders;
    for (const QString &w : qAsConst(written)) {
        VYRItem *item = root->getItemByPath(w);
        if (!item)
            continue;
        if (item->className() == VYRFileClass)
            files << w;
        else
            folders << w;
    }
    // Deepest first, as in removeMovedOriginals: a subfolder has to be gone before the count of
    // its parent can reach zero.
    std::sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) {
        return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
    });
    // Guarded pointers are needed because a container noted here may be deleted itself: after its
    // files leave "V/a", the folder "V/a" can go as well, and its entry then becomes null.
    QList<QPointer<VYRItemContainer>> modified;
    auto removeOne = [&](const QString &path, bool onlyWhenEmpty) {
        // Splits the path into parent and name: "V/docs/a.txt" has its last slash at 6, giving
        // "V/docs" and "a.txt". A bare vault name has none and gives -1.
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return; // a vault itself is never deleted by a drag
        VYRItem *parentItem = root->getItemByPath(path.left(slash));
        auto *parent = qobject_cast<VYRItemContainer *>(parentItem);
        if (!parent)
            return;
        const QString name = path.mid(slash + 1);
        // The parent stays locked from the emptiness check to the deletion, so both see the same
        // state.
        VYRItemTryLocker lock(parent, true, kLockTimeout);
        if (onlyWhenEmpty) {
            auto *child = qobject_cast<VYRItemContainer *>(parent->findChildExact(name));
            // The cast gives null for a missing child and for one that is not a container, so a
            // folder deletion can never hit a file of that name.
            if (!child || child->getCount_imp() > 0)
                return;
        }
        if (parent->deleteItem_imp(name) && !modified.contains(parent))
            modified << parent;
    };
    // One try spans both loops, so the first exception ends all further deletion. Items not
    // reached yet stay in the vault as well as in the local folder.
    try {
        for (const QString &file : qAsConst(files))
            removeOne(file, false);
        for (const QString &f : qAsConst(folders))
            removeOne(f, true);
    } catch (const VYRException &e) {
        reportDropFailure(mainWindow, "removing moved items", e.message());
    }
    // Runs after the deletions, also when they broke off early, and tells the window once per
    // container that lost something.
    for (const QPointer<VYRItemContainer> &container : qAsConst(modified)) {
        if (container)
            mainWindow->onContainerModified(container);
    }
}

} // namespace ViewDropSupport
