/*
 * Offers vault items to drag and drop and to the clipboard, and turns them into plain files when a
 * target asks for file URLs. A COLEData remembers the path and a weak pointer of its items; item
 * formats are answered with encoded paths, URL formats through CryptoStream, which points into a
 * mounted vault or writes decrypted copies into a temporary folder. One recursive mutex guards the
 * item lists, the register of living objects and the list of export folders. Locking the
 * application, quitting or losing the main window runs releaseAll, which empties the objects first
 * and then removes the copies.
 */
#include "coledata.h"

#include "fileutils.h"
#include "mainwindowservices.h"
#include "viewdropsupport.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QUuid>

namespace {

constexpr int kLockTimeout = 20000;

// Guards the item lists of the data objects and the list of copies.
QRecursiveMutex &dragDataMutex()
{
    // Recursive because methods holding it call others that take it again, as fileUrls does with
    // liveSelection and releaseAll with invalidate.
    static QRecursiveMutex mutex;
    return mutex;
}

// Plain pointers without ownership: the constructor adds an object and the destructor takes it
// out.
QList<COLEData *> &liveObjects()
{
    static QList<COLEData *> objects;
    return objects;
}

// Folders holding decrypted copies, kept here until wipeAll takes them over.
QStringList &exportList()
{
    static QStringList folders;
    return folders;
}

QString uriListFormat()
{
    return QStringLiteral("text/uri-list");
}
QString gnomeFormat()
{
    return QStringLiteral("x-special/gnome-copied-files");
}
QString kdeCutFormat()
{
    return QStringLiteral("application/x-kde-cutselection");
}

// Lock and exit take every vault item out of drag data and the clipboard.
void watchForRelease(MainWindowServices *mainWindow)
{
    // Runs for each new data object, so the set keeps a main window from being connected twice.
    static QSet<MainWindowServices *> watched;
    static bool quitWatched = false;
    // The flag is set only when the application object exists, so a call made too early does not
    // use up the one connection.
    if (!quitWatched && qApp) {
        quitWatched = true;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &COLEData::releaseAll);
    }
    if (!mainWindow || watched.contains(mainWindow))
        return;
    watched.insert(mainWindow);
    QObject::connect(mainWindow, &MainWindowServices::appLocked, mainWindow, &COLEData::releaseAll);
    QObject::connect(mainWindow, &QObject::destroyed, qApp, [mainWindow]() {
        // The pointer serves as a key alone, as the window is already being destroyed. Removing it
        // lets a later window at the same address be connected.
        watched.remove(mainWindow);
        COLEData::releaseAll();
    });
}

// The clipboard deletes its data when cleared: never from inside that data.
void clearClipboardLaterIfEmpty()
{
    QMetaObject::invokeMethod(
        qApp,
        []() {
            // The clipboard is looked up again because its content may have changed before this
            // queued call runs.
            COLEData *data = COLEData::clipboardData();
            if (data && data->liveSelection().isEmpty())
                QApplication::clipboard()->clear();
        },
        Qt::QueuedConnection);
}

} // namespace

// --------------------------------------------------------------- CryptoStream

QString CryptoStream::mountedPathOf(VYRItem *item)
{
    // An empty result tells the caller to write a plain copy instead. With the vault at "/Work"
    // mounted on "/mnt/w", the item "/Work/a/b.txt" gives "/mnt/w/a/b.txt".
    VYRVault *vault = nullptr;
    if (!item || item->getVault(vault) != 0 || !vault || !vault->isMounted())
        return QString();
    const QString mount = vault->getMountPath();
    if (mount.isEmpty() || !QFileInfo(mount).isDir())
        return QString();
    const QString full = item->getFullPath();
    const QString vaultPath = vault->getFullPath();
    if (!full.startsWith(vaultPath))
        return QString();
    return QDir::cleanPath(mount + full.mid(vaultPath.size()));
}

// Writes a file, or a folder with all below it, and returns true only for a complete copy. After a
// failure the parts already written stay on disk in the export folder, which wipeAll removes.
bool CryptoStream::writeCopy(VYRItem *item, const QString &diskPath)
{
    VYRItemTryLocker lock(item, false, kLockTimeout);
    if (item->className() == VYRFileClass) {
        static_cast<VYRFile *>(item)->decrypt(diskPath);
        // Success is read from the disk: a regular file must be there after decrypting.
        return QFileInfo(diskPath).isFile();
    }
    auto *container = qobject_cast<VYRItemContainer *>(item);
    if (!container || !QDir().mkpath(diskPath))
        return false;
    // A folder not opened so far has to load its children first, or they would be missing from the
    // copy.
    if (!container->isLoaded())
        container->load();
    bool all = true;
    for (VYRItem *child : container->children()) {
        const QString name = child->getName();
        // The name becomes part of a disk path. A child with an unusable one is left out and makes
        // the copy incomplete, but its siblings are still written.
        if (!VYRItem::isValidName(name)) {
            LOG_E << "not exporting an item with an unusable name:" << VYRLogger::item(name);
            all = false;
            continue;
        }
        // The call stands left of && so that the remaining children are copied even after one has
        // failed.
        all = writeCopy(child, diskPath + QLatin1Char('/') + name) && all;
    }
    return all;
}

// Keeps the order of the items but may return fewer URLs than items, as those that cannot be
// served are logged and skipped.
QList<QUrl> CryptoStream::urlsFor(const QList<VYRItem *> &items)
{
    QList<QUrl> urls;
    QString exportFolder;
    for (VYRItem *item : items) {
        // Caught per item, so an exception from one does not stop the others.
        try {
            VYRItemTryLocker lock(item, false, kLockTimeout);
            const QString mounted = mountedPathOf(item);
            if (!mounted.isEmpty()) {
                urls << QUrl::fromLocalFile(mounted);
                continue;
            }
            const QString name = item->getName();
            if (!VYRItem::isValidName(name)) {
                LOG_E << "not exporting an item with an unusable name:" << VYRLogger::item(name);
                continue;
            }
            // Created when the first item needs a copy and shared by the rest of the call; a
            // selection that lies wholly in mounted vaults creates none.
            if (exportFolder.isEmpty()) {
                const QString temp = Brendle::FileUtils::tempPath();
                if (temp.isEmpty()) {
                    LOG_E << "no private temporary folder for plain copies";
                    return urls;
                }
                // A fresh random name keeps the copies of separate calls apart.
                const QString folder = temp + QStringLiteral("/export-")
                    + QUuid::createUuid().toString(QUuid::WithoutBraces);
                if (!QDir().mkpath(folder)) {
                    LOG_E << "cannot create" << folder;
                    return urls;
                }
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                {
                    // Listed before anything is written into it, so that wipeAll also finds copies
                    // that broke off.
                    QMutexLocker locker(&dragDataMutex());
                    exportList() << folder;
                }
                exportFolder = folder;
            }
            const QString target = exportFolder + QLatin1Char('/') + name;
            if (writeCopy(item, target))
                urls << QUrl::fromLocalFile(target);
            else
                LOG_E << "plain copy incomplete:" << VYRLogger::item(target);
        } catch (const VYRException &e) {
            LOG_E << "cannot serve" << VYRLogger::item(item->getName()) << "to another program:" << VYRLogger::item(e.message());
        }
    }
    return urls;
}

void CryptoStream::wipeAll()
{
    QStringList folders;
    {
        QMutexLocker locker(&dragDataMutex());
        // Swapping empties the shared list at once, and the slow removal below then runs outside
        // this lock.
        folders.swap(exportList());
    }
    for (const QString &folder : qAsConst(folders)) {
        if (!Brendle::FileUtils::removeDir(folder, true))
            LOG_E << "could not wipe the plain copies in" << folder;
    }
}

QStringList CryptoStream::exportFolders()
{
    QMutexLocker locker(&dragDataMutex());
    return exportList();
}

// ------------------------------------------------------------------- COLEData

COLEData::COLEData(const QList<VYRItem *> &selection, Mode mode, MainWindowServices *mainWindow)
    : m_mode(mode)
    , m_mainWindow(mainWindow)
{
    for (VYRItem *item : selection) {
        if (!item)
            continue;
        // Both are kept because liveSelection checks that the path still leads to this very
        // object.
        m_selection << Entry{item->getFullPath(), QPointer<VYRItem>(item)};
        // An item freed on another thread reaches us queued; the weak
        // reference already reads null by then.
        connect(item, &QObject::destroyed, this, [this]() {
            // Losing one item empties the whole selection, since a part of it must not be pasted
            // or dropped as if it were all.
            invalidate();
            clearClipboardLaterIfEmpty();
        });
    }
    {
        QMutexLocker locker(&dragDataMutex());
        liveObjects() << this;
    }
    watchForRelease(mainWindow ? mainWindow : MainWindowServices::instance());
}

COLEData::~COLEData()
{
    // Waits for a loop over the living objects on another thread, so that it does not meet a
    // deleted one.
    QMutexLocker locker(&dragDataMutex());
    liveObjects().removeAll(this);
}

QString COLEData::copyMarkerFormat()
{
    return QStringLiteral("application/x-qt-windows-mime;value='Copy'");
}

QString COLEData::cutMarkerFormat()
{
    return QStringLiteral("application/x-qt-windows-mime;value='Cut'");
}

// The object itself lives on and goes on listing its formats, but has no items or URLs left to
// give.
void COLEData::invalidate()
{
    QMutexLocker locker(&dragDataMutex());
    m_selection.clear();
    m_urls.clear();
}

// All or nothing: one missing item gives an empty list.
QList<VYRItem *> COLEData::liveSelection() const
{
    QMutexLocker locker(&dragDataMutex());
    QList<VYRItem *> items;
    VYRFileSystem *root = VYRFileSystem::instance();
    try {
        for (const Entry &entry : m_selection) {
            VYRItem *item = entry.item.data();
            // An item that was renamed or moved fails here although it is alive: copied as "/a/x"
            // and now "/a/y", it is not found under the stored path.
            if (!item || root->getItemByPath(entry.path) != item)
                return {};
            items << item;
        }
    } catch (const VYRException &e) {
        LOG_W << "dragged items not reachable:" << VYRLogger::item(e.message());
        return {};
    }
    return items;
}

// Gives the paths as they were when the object was made, without a check; retrieveData calls
// liveSelection first.
QStringList COLEData::selectionPaths() const
{
    QMutexLocker locker(&dragDataMutex());
    QStringList paths;
    for (const Entry &entry : m_selection)
        paths << entry.path;
    return paths;
}

// True in both directions: with "/v/docs" selected, "/v/docs/a.txt" and "/v" are both held, as
// removing either affects the selection.
bool COLEData::holds(VYRItem *item) const
{
    QMutexLocker locker(&dragDataMutex());
    QString path;
    try {
        path = item->getFullPath();
    } catch (const VYRException &) {
        // When the item's path cannot be told it counts as held, so that a release drops too much
        // rather than too little.
        return true;
    }
    for (const Entry &entry : m_selection) {
        if (entry.item == item || ViewDropSupport::isSameOrInside(entry.path, path)
            || ViewDropSupport::isSameOrInside(path, entry.path))
            return true;
    }
    return false;
}

QStringList COLEData::formats() const
{
    QStringList list;
    switch (m_mode) {
    case CopyMode:
        list << copyMarkerFormat() << uriListFormat() << gnomeFormat();
        break;
    case CutMode:
        list << cutMarkerFormat() << uriListFormat() << gnomeFormat() << kdeCutFormat();
        break;
    case DragMode:
        list << ViewDropSupport::itemFormat() << uriListFormat();
        break;
    }
    return list;
}

bool COLEData::hasFormat(const QString &mimeType) const
{
    return formats().contains(mimeType);
}

QList<QUrl> COLEData::fileUrls() const
{
    QMutexLocker locker(&dragDataMutex());
    // The export happens once per object, at the first request for URLs; later requests reuse the
    // result, even if some items could not be served. The mutex is held throughout, so a second
    // thread waits for it.
    if (!m_exported) {
        const QList<VYRItem *> items = liveSelection();
        if (items.isEmpty())
            return {};
        m_urls = CryptoStream::urlsFor(items);
        m_exported = true;
    }
    // Items gone since the export are served no more.
    if (liveSelection().isEmpty())
        return {};
    return m_urls;
}

QVariant COLEData::retrieveData(const QString &mimeType, QVariant::Type type) const
{
    if (!hasFormat(mimeType))
        return QVariant();
    // These formats carry paths inside the vaults and cause no decryption.
    if (mimeType == ViewDropSupport::itemFormat() || mimeType == copyMarkerFormat()
        || mimeType == cutMarkerFormat()) {
        if (liveSelection().isEmpty())
            return QByteArray();
        return ViewDropSupport::encodeItemPaths(selectionPaths());
    }
    // Answered before fileUrls is called, so that asking for this flag writes no copies.
    if (mimeType == kdeCutFormat())
        return QByteArray("0"); // another program always takes a copy
    const QList<QUrl> urls = fileUrls();
    if (mimeType == gnomeFormat()) {
        QByteArray bytes("copy");
        for (const QUrl &url : urls)
            bytes += '\n' + url.toEncoded();
        return bytes;
    }
    // QMimeData::urls() asks for the list form; other requests get text with a line end after each
    // URL.
    if (type == QVariant::List) {
        QVariantList list;
        for (const QUrl &url : urls)
            list << url;
        return list;
    }
    QByteArray bytes;
    for (const QUrl &url : urls)
        bytes += url.toEncoded() + "\r\n";
    return bytes;
}

void COLEData::startDrag(QWidget *source, const QList<VYRItem *> &items, MainWindowServices *mainWindow)
{
    if (items.isEmpty())
        return;
    // Neither object is deleted here: the drag owns its data, and Qt disposes of the drag when it
    // is over.
    auto *drag = new CDropSource(source, new COLEData(items, DragMode, mainWindow));
    drag->run();
}

// The clipboard takes ownership, so data must come from new and must not be deleted by the caller.
void COLEData::setClipboard(COLEData *data)
{
    QApplication::clipboard()->setMimeData(data);
}

// Null when the clipboard holds something other than a COLEData, such as another program's
// content.
COLEData *COLEData::clipboardData()
{
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard)
        return nullptr;
    return qobject_cast<COLEData *>(const_cast<QMimeData *>(clipboard->mimeData()));
}

void COLEData::releaseAll()
{
    // Foreign content stays. Clearing deletes our object, which removes itself from the register,
    // so it has to happen before the loop over that register.
    if (clipboardData())
        QApplication::clipboard()->clear();
    {
        QMutexLocker locker(&dragDataMutex());
        // Objects still in use elsewhere, such as in a running drag, are emptied but not deleted.
        for (COLEData *data : qAsConst(liveObjects()))
            data->invalidate();
    }
    // Comes last, when the objects have dropped their URLs to these copies.
    CryptoStream::wipeAll();
}

void COLEData::releaseItem(VYRItem *item)
{
    if (!item)
        return;
    COLEData *onClipboard = clipboardData();
    // Deletes the object, so onClipboard must not be used after this.
    if (onClipboard && onClipboard->holds(item))
        QApplication::clipboard()->clear();
    QMutexLocker locker(&dragDataMutex());
    for (COLEData *data : qAsConst(liveObjects())) {
        if (data->holds(item))
            data->invalidate();
    }
}

// ---------------------------------------------------------------- CDropSource

CDropSource::CDropSource(QWidget *source, COLEData *data) : QDrag(source)
{
    setMimeData(data);
}

Qt::DropAction CDropSource::run()
{
    // A target may choose to move, but a copy is what is proposed by default.
    return exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}
