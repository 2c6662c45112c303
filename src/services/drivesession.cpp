/*
 * Finds the mount a drive request belongs to through the options' global context, and refuses
 * changes once the vault's folder is gone or its writer lock no longer stands.
 */
#include "drivesession.h"

#include "vyrdokan.h"
#include "vyrlogger.h"
#include "vyrvault.h"

namespace Drive {

Session::Session(VYRVault *vault) : m_vault(vault)
{
    m_folder.watch(vault->getPhysicalPath_imp());
}

bool Session::folderGone() const
{
    return m_folder.gone(m_vault->getPhysicalPath_imp());
}

bool Session::refuseWhenFolderGone() const
{
    if (!folderGone())
        return false;
    LOG_E << "the vault folder is gone; the drive's change is refused";
    return true;
}

bool Session::refuseWhenNotWriter(bool atOnce) const
{
    if (m_vault->writerLockStands(atOnce ? VYRVault::WriterCheck::Held : VYRVault::WriterCheck::Interval))
        return false;
    LOG_D << "the vault holds no writer lock; the drive's change is refused";
    return true;
}

Session *sessionOf(const DokanFileInfo *info)
{
    if (!info || !info->dokanOptions)
        return nullptr;
    // The context must hold a Session pointer or zero; zero comes out as null, which vaultOf and
    // Request pass on as a null vault.
    return reinterpret_cast<Session *>(info->dokanOptions->globalContext);
}

VYRVault *vaultOf(const DokanFileInfo *info)
{
    const Session *session = sessionOf(info);
    return session ? session->vault() : nullptr;
}

// Members initialise in declaration order, so session must stay declared before vault, which reads
// it.
Request::Request(const DokanFileInfo *info, const QString &fileName)
    : session(sessionOf(info)), vault(session ? session->vault() : nullptr), path(dokanPathToQString(fileName))
{
}

} // namespace Drive
