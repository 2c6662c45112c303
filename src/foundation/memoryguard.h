#pragma once

#include <cstddef>
#include <mutex>

// Keeps key material out of reach: of other processes of the same user
// (ptrace, /proc/PID/mem), of core images and of swap.
namespace MemoryGuard {

// Not dumpable, and no core file. Called early in main, before any key
// exists. False when one of the two could not be set.
bool protectProcess();

// Memory for key storage: locked into RAM where the limits allow it and
// left out of core images. Blocks come from pages kept for keys alone; a
// block is wiped when it is given back. Never returns null (aborts when no
// memory is left, as operator new would).
void *allocate(std::size_t size);
void release(void *block, std::size_t size) noexcept;

// A thread's cache of key material (an AES schedule, say) that the lock can
// wipe from any thread. The owning thread holds lock() while it uses the
// cache; wipe runs under the same lock. Declare the handle as the cache's
// last member and call leave() first in the cache's destructor.
class KeyCache
{
public:
    using Wipe = void (*)(void *owner);
    KeyCache(void *owner, Wipe wipe);
    ~KeyCache() { leave(); }
    KeyCache(const KeyCache &) = delete;
    KeyCache &operator=(const KeyCache &) = delete;
    std::mutex &lock() { return m_use; }
    void leave();

private:
    friend void forgetCachedKeys();
    void *m_owner;
    Wipe m_wipe;
    std::mutex m_use;
    bool m_listed = false;
};

// Wipes the key caches of every thread (the lock calls it once no key is
// in use any more).
void forgetCachedKeys();

} // namespace MemoryGuard
