#pragma once

// Paths of the drive's requests: vault paths with '/' separators, "/" the
// vault itself.

#include <QString>
#include <QStringList>

class VYRItem;

namespace Drive {

// Splits at the last '/': the folder ("/" for a name in the vault itself)
// and the name.
void splitPath(const QString &path, QString *folder, QString *name);
// The same, as a value.
struct SplitPath
{
    explicit SplitPath(const QString &path) { splitPath(path, &folderPath, &name); }
    QString folderPath;
    QString name;
};
QStringList pathParts(const QString &path);
// Whether every name of the path fits the names this system allows.
bool fitsLimits(const QString &path);
// The path of the item's folder inside the vault ("/" for the vault
// itself), the form the vault's refresh requests take.
QString vaultFolderPath(const VYRItem *item);

} // namespace Drive
