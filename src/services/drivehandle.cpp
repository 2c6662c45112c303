#include "drivehandle.h"

#include "driveopenitems.h"
#include "drivesession.h"
#include "fileutils.h"
#include "drivepaths.h"
#include "storeddata.h"
#include "vyrfile.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QThread>

#include <atomic>

#include <unistd.h>

namespace Drive {

namespace {
std::atomic<int> g_contexts{0};
} // namespace

State::State(const VYRKey &vaultKey) : key(vaultKey)
{
    ++g_contexts;
}

State::~State()
{
    closePhysical(this);
    file.reset();
    if (registered && item)
        session->openItems().unregisterOpen(item);
    --g_contexts;
    LOG_D << QThread::currentThreadId() << "State destructor called";
}

State *stateOf(const DokanFileInfo *info)
{
    return info ? reinterpret_cast<State *>(info->context) : nullptr;
}

int fd(const State *s)
{
    if (s->newHandle >= 0)
        return s->newHandle;
    return s->file && s->file->isOpen() ? s->file->handle() : -1;
}

void closePhysical(State *s)
{
    if (s->file)
        s->file->close();
    if (s->newHandle >= 0)
        ::close(s->newHandle);
    s->newHandle = -1;
}

int openHandleCount()
{
    return g_contexts.load();
}

// Marks the folder that holds the handle's item as changed, so the next
// save writes its index with the item's new size and times; and, when
// asked, the views of that folder for a refresh. The folder is read under
// the mutex that the drive's moves and deletions of open items hold, and
// items the program itself moves or deletes are never open here (their
// locks are held), so the folder cannot go while it is marked.
void noteChange(State *s, bool refresh)
{
    QString folderPath;
    {
        // The record goes into the journal as it is now: a kill keeps it.
        VYRVault::JournaledChange change(s->vault);
        std::lock_guard<std::mutex> lock(s->session->openItems().treeMutex());
        VYRItemContainer *folder = s->item->parentContainer();
        if (!folder)
            return;
        folder->markChildModified(s->item);
        change.upsert(s->item);
        change.commit();
        if (refresh)
            folderPath = vaultFolderPath(s->item);
    }
    if (refresh) {
        s->vault->requestRefresh_imp(folderPath, false);
        s->vault->saveSoon_imp();
    }
}

void noteGrowth(State *s)
{
    VYRVault::JournaledChange change(s->vault);
    std::lock_guard<std::mutex> lock(s->session->openItems().treeMutex());
    if (VYRItemContainer *folder = s->item->parentContainer())
        folder->markChildModified(s->item);
    change.sizeFromContent();
    change.commit();
}

void noteWritten(State *s)
{
    if (!s->vault->journalCopyWritten(s->item->getId()))
        return;
    VYRVault::JournaledChange change(s->vault);
    std::lock_guard<std::mutex> lock(s->session->openItems().treeMutex());
    change.written(s->item);
    change.commit();
}

void noteUnsynced(State *s)
{
    const quint64 noted = s->unsyncedGeneration.load();
    if (s->physical.isEmpty() || (noted != 0 && Brendle::FileUtils::isPendingIn(noted)))
        return;
    s->unsyncedGeneration.store(Brendle::FileUtils::addPendingSync(s->physical));
}

void touch(State *s)
{
    s->modified = true;
    s->timeSet = false;
    s->synced = false;
    if (s->shared)
        s->shared->writes.fetch_add(1);
    // Writes come in pieces of at most a few hundred KiB: one clock read a
    // second is plenty.
    if (!s->sinceTouch.isValid() || s->sinceTouch.elapsed() >= 1000) {
        s->item->setModified(StoredDateTime::currentLocal());
        s->sinceTouch.start();
        noteChange(s, false);
    }
}

} // namespace Drive
