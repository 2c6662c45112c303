#pragma once

#include <QDrag>
#include <QList>
#include <QMimeData>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class MainWindowServices;
class QWidget;
class VYRItem;

// How a file manager gets the plain content of vault items: a URL into the
// vault's mounted drive when the vault is mounted (decrypted as it is read,
// nothing plain on disk), otherwise a plain copy written on request into a
// folder of its own below the application's private temporary folder. The
// copies stay until wipeAll (lock, unload, exit): a file manager may still be
// copying from them after the drag or the clipboard is gone.
class CryptoStream
{
public:
    // The folder on disk that shows item through its vault's mounted drive;
    // empty when the vault is not mounted.
    static QString mountedPathOf(VYRItem *item);
    // One URL per item, in order; plain copies go into a new folder below the
    // temporary folder. An item that cannot be served is left out and its
    // reason logged.
    static QList<QUrl> urlsFor(const QList<VYRItem *> &items);
    // Wipes and removes every plain copy made so far.
    static void wipeAll();
    // The folders holding the plain copies made so far.
    static QStringList exportFolders();

private:
    static bool writeCopy(VYRItem *item, const QString &diskPath);
};

// Vault items as drag or clipboard data. It holds the items' full paths and
// weak references, never bare pointers: an item deleted, renamed or unloaded
// since makes the data empty. It offers by mode:
//   copy: the Copy marker, "text/uri-list", "x-special/gnome-copied-files"
//   cut:  the Cut marker, "text/uri-list", "x-special/gnome-copied-files",
//         "application/x-kde-cutselection"
//   drag: the item format, "text/uri-list"
// Other programs always receive a copy: the file-manager formats say "copy"
// also for a cut, so only the application's own paste moves items.
// Answering which formats exist writes nothing; the file URLs (and any plain
// copies) are made the first time their data is really asked for.
class COLEData : public QMimeData
{
    Q_OBJECT
public:
    enum Mode { CopyMode = 0, CutMode = 1, DragMode = 2 };

    COLEData(const QList<VYRItem *> &selection, Mode mode, MainWindowServices *mainWindow = nullptr);
    ~COLEData() override;

    static QString copyMarkerFormat();
    static QString cutMarkerFormat();

    Mode mode() const { return m_mode; }
    bool cut() const { return m_mode == CutMode; }
    // Forgets the items; every format then gives empty data.
    void invalidate();
    // The selected items while each is still the item at its path; empty
    // when any of them is gone.
    QList<VYRItem *> liveSelection() const;
    QStringList selectionPaths() const;
    // Whether the file URLs have been made (a file manager asked for them).
    bool exported() const { return m_exported; }

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

    // Drags the items to a view or another program. Nothing is ever deleted
    // on the drag's result: in-app drops do their own moves, and another
    // program can only take copies or delete through the mounted drive.
    static void startDrag(QWidget *source, const QList<VYRItem *> &items,
                          MainWindowServices *mainWindow);
    // Puts data on the system clipboard (the clipboard owns it).
    static void setClipboard(COLEData *data);
    // The vault data object on the clipboard; null when there is none.
    static COLEData *clipboardData();
    // Clears the clipboard when it holds vault data, empties every live data
    // object and wipes the plain copies. For lock, vault unload and exit.
    static void releaseAll();
    // The same for the data objects that hold item or anything inside it
    // (before it is renamed or deleted); the copies stay.
    static void releaseItem(VYRItem *item);

protected:
    QVariant retrieveData(const QString &mimeType, QVariant::Type type) const override;

private:
    struct Entry
    {
        QString path;
        QPointer<VYRItem> item;
    };
    QList<QUrl> fileUrls() const;
    bool holds(VYRItem *item) const;

    QList<Entry> m_selection;
    Mode m_mode;
    QPointer<MainWindowServices> m_mainWindow;
    mutable bool m_exported = false;
    mutable QList<QUrl> m_urls;
};

// Runs a drag of vault data from a view.
class CDropSource : public QDrag
{
    Q_OBJECT
public:
    CDropSource(QWidget *source, COLEData *data);
    Qt::DropAction run();
};
