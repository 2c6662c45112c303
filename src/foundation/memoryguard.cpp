#include "memoryguard.h"

#include <openssl/crypto.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Block sizes are rounded up to this, so every block of a page has one size
// class and a freed block fits the next request of its class.
constexpr std::size_t kGrain = 64;
constexpr int kClasses = 8; // up to 512 bytes

struct FreeBlock
{
    FreeBlock *next;
};

// Never destroyed, as the cache list below: keys are given back at exit too.
std::mutex &poolMutex()
{
    static auto *m = new std::mutex;
    return *m;
}

FreeBlock *g_free[kClasses] = {};

std::size_t pageSize()
{
    static const std::size_t size = std::size_t(::sysconf(_SC_PAGESIZE));
    return size;
}

// A fresh page cut into blocks of one class, all put on its free list.
bool addPage(int cls)
{
    const std::size_t page = pageSize();
    void *p = ::mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return false;
    // Both are best effort: a low RLIMIT_MEMLOCK leaves the page swappable,
    // an old kernel writes it into cores (which protectProcess prevents).
    ::mlock(p, page);
#ifdef MADV_DONTDUMP
    ::madvise(p, page, MADV_DONTDUMP);
#endif
    const std::size_t block = kGrain * std::size_t(cls + 1);
    auto *base = static_cast<unsigned char *>(p);
    for (std::size_t off = 0; off + block <= page; off += block) {
        auto *b = reinterpret_cast<FreeBlock *>(base + off);
        b->next = g_free[cls];
        g_free[cls] = b;
    }
    return true;
}

} // namespace

namespace MemoryGuard {

bool protectProcess()
{
    bool ok = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    const rlimit none{0, 0};
    ok = ::setrlimit(RLIMIT_CORE, &none) == 0 && ok;
    return ok;
}

void *allocate(std::size_t size)
{
    const std::size_t cls = size == 0 ? 0 : (size - 1) / kGrain;
    if (cls >= std::size_t(kClasses))
        std::abort();
    std::lock_guard<std::mutex> lock(poolMutex());
    if (!g_free[cls] && !addPage(int(cls)))
        throw std::bad_alloc();
    FreeBlock *b = g_free[cls];
    g_free[cls] = b->next;
    b->next = nullptr;
    return b;
}

void release(void *block, std::size_t size) noexcept
{
    if (!block)
        return;
    const std::size_t cls = size == 0 ? 0 : (size - 1) / kGrain;
    OPENSSL_cleanse(block, kGrain * (cls + 1));
    std::lock_guard<std::mutex> lock(poolMutex());
    auto *b = static_cast<FreeBlock *>(block);
    b->next = g_free[cls];
    g_free[cls] = b;
}

namespace {
// Never destroyed: threads that end after the static objects are gone (a
// pool's workers at exit) still take their caches off the list.
std::mutex &cacheListMutex()
{
    static auto *m = new std::mutex;
    return *m;
}

std::vector<KeyCache *> &cacheList()
{
    static auto *list = new std::vector<KeyCache *>;
    return *list;
}
} // namespace

KeyCache::KeyCache(void *owner, Wipe wipe) : m_owner(owner), m_wipe(wipe)
{
    std::lock_guard<std::mutex> lock(cacheListMutex());
    cacheList().push_back(this);
    m_listed = true;
}

void KeyCache::leave()
{
    std::lock_guard<std::mutex> lock(cacheListMutex());
    if (!m_listed)
        return;
    std::vector<KeyCache *> &list = cacheList();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == this) {
            list.erase(it);
            break;
        }
    }
    m_listed = false;
}

void forgetCachedKeys()
{
    std::lock_guard<std::mutex> lock(cacheListMutex());
    for (KeyCache *cache : cacheList()) {
        std::lock_guard<std::mutex> use(cache->m_use);
        cache->m_wipe(cache->m_owner);
    }
}

} // namespace MemoryGuard
