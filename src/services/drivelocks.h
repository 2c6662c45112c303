#pragma once

// Item locks as the drive's requests take them: each lock one short try,
// and an attempt that meets a held lock lets go of all of its locks and
// runs again, so a request never waits for a lock while it holds others.

#include "dokanlayer.h"
#include "rwtrylocker.h"
#include "vyrexception.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"

#include <QElapsedTimer>
#include <QString>

#include <climits>
#include <memory>
#include <vector>

class VYRItem;
class VYRItemContainer;
class VYRVault;

namespace Drive {

constexpr int kTryMs = 5;

using Locker = std::unique_ptr<VYRItemTryLocker>;
using LockChain = std::vector<Locker>;

// A lock of one attempt was busy. The expected case under load: it is
// neither a VYRException nor logged; the attempt is simply run again.
struct Busy
{
};

// An attempt that wants to run again at once, with other locks.
constexpr int kRunAgain = INT_MIN;

// One try of an item lock; Busy when another owner holds it.
Locker tryLock(VYRItem *item, bool write, ItemLockOwner owner = ItemLockOwner::currentThread());

// Runs one attempt that takes its locks with short tries; an attempt that
// meets a held lock lets go of everything and is run again until timeoutMs.
template <typename F>
int retryLocked(int timeoutMs, F &&attempt)
{
    QElapsedTimer watch;
    watch.start();
    // Locks are mostly held for a few hundred microseconds: short waits
    // first, then the usual pace. A wait ends early when an item lock is
    // released, which may be the one the attempt met.
    int pauseUs = 100;
    for (;;) {
        const quint64 releases = itemReleaseCount();
        try {
            const int result = attempt();
            if (result == kRunAgain)
                continue;
            return result;
        } catch (const Busy &) {
        } catch (const VYRException &e) {
            if (e.code() != ErrorCode::ItemLocked)
                throw;
        }
        if ((timeoutMs >= 0 && watch.elapsed() >= timeoutMs) || dokanRequestAbandoned()) {
            LOG_D << "a drive request gave up waiting for an item lock";
            throw VYRException(ErrorCode::ItemLocked);
        }
        waitForItemRelease(releases, pauseUs / 4, pauseUs);
        pauseUs = qMin(pauseUs * 2, kTryMs * 1000);
    }
}

// Resolves the folder at folderPath, read-locking each folder on the way
// (the thread owns those holds) and locking the folder itself as asked.
// Null when the path does not lead to a folder. Throws code 13 when a lock
// is busy.
VYRItemContainer *lockFolder(VYRVault *vault, const QString &folderPath, bool write, ItemLockOwner owner,
                             LockChain &held);

// The item at path with its folder read-locked (the item itself is not
// locked); the vault itself for "/". *folderMissing tells a missing folder
// from a missing name.
VYRItem *findLocked(VYRVault *vault, const QString &path, LockChain &held, bool *folderMissing = nullptr);

// The result of a request that met the exception: a busy item or a bad
// name, else otherwise.
int lockedResult(const VYRException &e, int otherwise);

// A request's locked work: the attempt run as retryLocked runs it, and the
// exception that ends it answered as lockedResult answers it.
template <typename F>
int runLocked(int timeoutMs, int otherwise, F &&attempt)
{
    try {
        return retryLocked(timeoutMs, attempt);
    } catch (const VYRException &e) {
        return lockedResult(e, otherwise);
    }
}

} // namespace Drive
