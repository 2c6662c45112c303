#pragma once
// A loaded vault under the root of vaults whose files are really encrypted,
// for the view and drag-data tests.

#include "testfiles.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfolder.h"
#include "vyrvault.h"

#include <QDir>
#include <QUuid>

namespace ViewTestVault {

inline VYRVault *make(const QString &parentFolder, const QString &name)
{
    const QString folder = parentFolder + QStringLiteral("/") + QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(folder);
    auto *vault = new VYRVault(nullptr, name, folder, 3, VYRKey());
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    if (vault->saveVaultVersion() != 0)
        return nullptr;
    VYRFileSystem::instance()->attachItemLocked(vault);
    vault->setLoaded(true);
    return vault;
}

// A file item with that plain content, encrypted from a scratch file.
inline VYRFile *addFile(VYRItemContainer *container, const QString &scratchFolder,
                        const QString &name, const QByteArray &content)
{
    const QString source = scratchFolder + QStringLiteral("/") + name;
    if (!TestFiles::writeAll(source, content))
        return nullptr;
    VYRFile *file = container->addFile(source);
    file->encrypt(source);
    QFile::remove(source);
    return file;
}

} // namespace ViewTestVault
