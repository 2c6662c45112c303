#pragma once

#include "vyrkey.h"

#include <QHash>
#include <QString>

// The named keys of a vault folder, kept in keychain.dat. The system stores
// one entry, under the empty name: the vault key wrapped with a password key.
// The file is not encrypted itself.
class VYRKeyChain
{
public:
    static constexpr qint32 CurrentVersion = 1;

    // Binds the chain to its file and reads it at once (a missing file gives
    // an empty chain).
    explicit VYRKeyChain(const QString &path);
    ~VYRKeyChain();

    // 0 success or no file; 1 the file cannot be opened; otherwise the stream
    // status of the failed read (1 read past end, 2 corrupt data), and then
    // the chain is empty.
    int read();
    // 0 written; 1 not written. The old file is replaced only by a complete
    // one, so a failed write leaves it as it was.
    int write();
    // 0 and a copy of the key when the name is present; 1 and *out unchanged
    // otherwise.
    int getKey(const QString &name, VYRKey *out) const;
    // Adds or replaces the entry, then writes the file; the write result.
    int setKey(const QString &name, const VYRKey &key);

    QString path() const { return m_path; }
    // 1, or 0 after reading a file of the older form without version field.
    qint32 version() const { return m_version; }
    int count() const { return m_entries.size(); }

private:
    Q_DISABLE_COPY(VYRKeyChain)

    QHash<QString, VYRKey> m_entries;
    QString m_path;
    qint32 m_version = CurrentVersion;
};
