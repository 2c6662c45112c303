#include "drivepaths.h"

#include "namelimit.h"
#include "vyritemcontainer.h"

namespace Drive {

void splitPath(const QString &path, QString *folder, QString *name)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    *folder = slash <= 0 ? QStringLiteral("/") : path.left(slash);
    *name = path.mid(slash + 1);
}

QStringList pathParts(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// This system's limit is on names (Brendle::MaxNameBytes each) and the
// folder depth; a path below the mount has no bound of its own: the kernel
// bounds the path of one call, and a program reaches deeper through
// relative paths, as on any disk. The vault itself has none (content files
// are named by id, header names are cut to fit).
//
// Whether every name of the path fits the names this system allows. Asked
// for every look-up, so without making the parts.
bool fitsLimits(const QString &path)
{
    const QStringView all(path);
    const int size = int(all.size());
    for (int start = 0; start < size;) {
        int slash = path.indexOf(QLatin1Char('/'), start);
        if (slash < 0)
            slash = size;
        if (!Brendle::fitsNameLimit(all.mid(start, slash - start)))
            return false;
        start = slash + 1;
    }
    return true;
}

// The path of the item's folder inside the vault ("/" for the vault
// itself), the form the vault's refresh requests take: the vault adds its
// own name in front.
QString vaultFolderPath(const VYRItem *item)
{
    const VYRItemContainer *folder = item->parentContainer();
    const QString path = folder ? folder->getVaultPath_imp() : QString();
    return path.isEmpty() ? QStringLiteral("/") : path;
}

} // namespace Drive
