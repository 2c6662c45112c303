#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>

class QFileSystemWatcher;
class VYRFile;
class VYRItemContainer;
class VYRItemTryLocker;
class VYRVault;

// Watches the decrypted copies of vault files that the user opened in their
// usual programs, and encrypts each saved copy into its vault file again.
// When the application locks or ends, the copies are wiped and removed.
// Everything runs in the GUI thread.
class VYRFileWatcher : public QObject
{
    Q_OBJECT
public:
    explicit VYRFileWatcher(QObject *parent = nullptr);
    ~VYRFileWatcher() override;
    Q_DISABLE_COPY(VYRFileWatcher)

    // Starts watching the copy at path, which belongs to file.
    void addFile(const QString &path, VYRFile *file);
    bool isWatched(const QString &path) const;
    // Stops watching; the copy stays on disk.
    void removeFile(const QString &path);
    // Stops watching every copy, encrypts edits not yet in the vault, wipes
    // and deletes the copies and removes the folders of the application's
    // temporary folder that became empty. A copy whose edit could not be
    // stored in the vault is kept on disk and reported.
    void removeAll();
    // Where removeAll moves the copies it keeps: a folder outside the
    // temporary folder, which is wiped as a whole right after. Empty: the
    // copies stay where they are.
    void setKeepFolder(const QString &folder) { m_keepFolder = folder; }

    // Before the content of file is replaced from elsewhere (a previous
    // version put back): edits of its copies that have not reached the
    // vault yet are stored first, so that they are part of what is replaced.
    void storeEdits(VYRFile *file);
    // After: every copy of file takes the item's new content, so that
    // neither a later notice nor the lock writes the old copy back over it.
    // Returns the copies that could not follow (their edits are not in the
    // vault, or writing failed); they stay as they are.
    QStringList followContent(VYRFile *file);

public slots:
    void on_fileChanged(const QString &path);

private:
    // The item is found again through its vault by path and id each time:
    // the item object may have been deleted since the copy was made.
    struct Entry
    {
        QPointer<VYRVault> vault;
        QUuid id;
        QString itemPath; // from the vault, "/Folder/name"
        // The copy as it was when its content last matched the item.
        QDateTime syncedTime;
        qint64 syncedSize = -1;
        bool pending = false;      // the last encryption failed
        bool goneReported = false; // one box, not one per save
    };
    enum class SyncResult { Unchanged, Encrypted, Failed, ItemGone };

    SyncResult syncCopy(const QString &path, Entry &entry, QString *error);
    QStringList copiesOf(const VYRFile *file) const;
    VYRItemTryLocker *findItem(const Entry &entry);
    static VYRItemTryLocker *findById(VYRItemContainer *container, const QUuid &id);
    void rewatch(const QString &path);
    void onDirectoryChanged(const QString &folder);
    void unwatchFolderIfUnused(const QString &folder);
    void removeAllCopies(bool interactive);
    void report(const QString &text);
    // Moves a kept copy into the keep folder; its new path, or the old one
    // when there is no keep folder or the move failed.
    QString moveToKeepFolder(const QString &path);

    QFileSystemWatcher *m_watcher;
    QHash<QString, Entry> m_files;
    QSet<QString> m_busy;    // copies being handled (a message box runs events)
    QSet<QString> m_recheck; // notices that came while busy
    QString m_keepFolder;
};
