#pragma once

#include "vyrkey.h"

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>

// One vault of the vault list: where it lives and with which key and cipher
// it is encrypted.
struct VYRFileSystemEntry
{
    QUuid id;
    // Flash drive: the drive's serial; local disk: the computer's host name
    // up to its first "."; network drive: empty.
    QString serial;
    QString name;
    // Flash drive: the vault folder relative to the drive's root; otherwise
    // the full path of the vault folder.
    QString path;
    qint32 locationType = 0; // 2 flash drive (1 read alike), 3 local, 4 network, 0 undefined
    qint32 cipherId = 0;
    VYRKey key;

    bool isOnFlashDrive() const { return locationType == 1 || locationType == 2; }
    bool operator==(const VYRFileSystemEntry &other) const
    {
        return id == other.id && serial == other.serial && name == other.name
               && path == other.path && locationType == other.locationType
               && cipherId == other.cipherId && key == other.key;
    }
    bool operator!=(const VYRFileSystemEntry &other) const { return !(*this == other); }
};

using VYRFileSystemEntryList = QList<VYRFileSystemEntry>;

// The stored form: id, serial, name, path, location type, key, cipher id
// (the key stands before the cipher id).
QDataStream &operator<<(QDataStream &out, const VYRFileSystemEntry &entry);
QDataStream &operator>>(QDataStream &in, VYRFileSystemEntry &entry);

Q_DECLARE_METATYPE(VYRFileSystemEntry)
Q_DECLARE_METATYPE(VYRFileSystemEntryList)
