#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

// One scanned file or folder of a synchronisation.
struct SyncFileInfo
{
    QString name; // relative path, names joined by "/", no leading slash
    QDateTime modified;
    qint64 size = 0;
    qint32 hash = 0;
    bool isFolder = false;
};

using SyncTable = QHash<QString, SyncFileInfo>;
