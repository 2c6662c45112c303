#pragma once
// Real vaults in a temporary folder for the dialog tests: made, filled with
// encrypted files and saved as the item model does it.

#include "fileutils.h"
#include "testfiles.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyrvault.h"

#include <QDir>
#include <QMap>
#include <QUuid>

namespace VaultFixture {

// A new loaded vault of version 3 with its own id, a child of parent (the
// root of the vaults) or standing alone.
inline VYRVault *make(VYRItemContainer *parent, const QString &name, const QString &folder,
                      const VYRKey &key = VYRKey())
{
    QDir().mkpath(folder);
    VYRVault *vault = parent ? parent->addVault(name, folder, 1, key)
                             : new VYRVault(nullptr, name, folder, 1, key);
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLoaded(true);
    return vault;
}

// Encrypts content into the vault at rel ("Docs/a.txt"), making folders on
// the way; scratch is a folder for the plain source.
inline VYRFile *put(VYRVault *vault, const QString &rel, const QByteArray &content, const QString &scratch)
{
    const QStringList parts = rel.split(QLatin1Char('/'));
    VYRItemContainer *folder = vault;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        VYRItem *child = folder->findChild(parts.at(i));
        folder = child ? qobject_cast<VYRItemContainer *>(child) : folder->addFolder(parts.at(i));
        if (!folder)
            return nullptr;
    }
    const QString source = scratch + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::Id128)
                           + QLatin1Char('/') + parts.last();
    if (!TestFiles::writeAll(source, content))
        return nullptr;
    VYRItem *existing = folder->findChild(parts.last());
    VYRFile *file = existing ? qobject_cast<VYRFile *>(existing) : folder->addFile(source);
    if (file)
        file->encrypt(source);
    return file;
}

inline bool save(VYRVault *vault)
{
    return vault->saveVaultVersion() == 0 && vault->save() == 0;
}

inline QByteArray content(VYRFile *file, const QString &scratch)
{
    const QString out = scratch + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::Id128);
    file->decrypt(out);
    return TestFiles::readAll(out);
}

// Every file of the vault by its path below the vault, with its plain content.
inline void collect(VYRItemContainer *folder, const QString &prefix, const QString &scratch,
                    QMap<QString, QByteArray> &out)
{
    for (VYRItem *child : folder->children()) {
        const QString path = prefix + child->getName();
        if (auto *file = qobject_cast<VYRFile *>(child))
            out.insert(path, content(file, scratch));
        else if (auto *sub = qobject_cast<VYRItemContainer *>(child)) {
            if (!sub->isLoaded() && sub->load() != 0)
                out.insert(path, QByteArray("<folder not loadable>"));
            collect(sub, path + QLatin1Char('/'), scratch, out);
        }
    }
}

inline QMap<QString, QByteArray> contents(VYRVault *vault, const QString &scratch)
{
    QMap<QString, QByteArray> out;
    collect(vault, QString(), scratch, out);
    return out;
}

} // namespace VaultFixture
