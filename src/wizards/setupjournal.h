#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class VYRVault;

// What one step of the first-run wizard has made so far, so that a step
// that fails half-way can be undone: folders it created, files it replaced
// (with their earlier content) and vaults it added to the root of vaults and
// to the vault list. Nothing is undone unless rollback() is called.
class SetupJournal
{
public:
    SetupJournal() = default;
    ~SetupJournal() = default;

    // Creates path with its parents; remembers the outermost folder this
    // made. False when the folder cannot be made. A closed folder (settings)
    // and the parents made for it get mode 0700.
    bool makeFolder(const QString &path, bool closed = false);
    // Call before a file is written: remembers its content, or that it did
    // not exist, the first time it is named.
    void keepFile(const QString &path);
    // A vault object this step added to the root (and maybe to the list).
    void addVault(VYRVault *vault);

    // Puts back the replaced files, takes the vaults out of the list and
    // the tree and deletes them (timers stopped), then removes the folders
    // made, newest first. The journal is empty afterwards.
    void rollback();
    // Keeps everything; the journal is empty afterwards.
    void commit();

    bool isEmpty() const;

private:
    Q_DISABLE_COPY(SetupJournal)

    struct KeptFile
    {
        QString path;
        bool existed = false;
        QByteArray content;
    };
    QStringList m_folders;
    QList<KeptFile> m_files;
    QList<QPointer<VYRVault>> m_vaults;
};
