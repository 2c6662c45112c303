/*
 * Holds the start values of the process-wide state and builds the backup root as a path string
 * only, without creating the folder on disk.
 */
#include "appglobals.h"

#include <QStandardPaths>

VYRKey masterKey;
QString backupPath;
std::atomic<int> MountType{MountFolder};
std::atomic<int> currentCipherId{3};

QString backupPathForLocation(int backupLocation)
{
    if (backupLocation != 0)
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
               + QStringLiteral("/VYRBrendle/Backup");
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/Backup");
}
