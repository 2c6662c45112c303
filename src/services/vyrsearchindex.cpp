#include "vyrsearchindex.h"

#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"

#include <QThread>

#include <algorithm>
#include <array>
#include <limits>
#include <malloc.h>
#include <thread>

namespace {
// Rebuilds run at the lowest priority. The thread is given back its priority
// afterwards: it may be a pool thread that runs other tasks next, or the GUI
// thread itself.
class LowestPriorityScope
{
public:
    LowestPriorityScope() : m_thread(QThread::currentThread()), m_old(m_thread->priority())
    {
        m_thread->setPriority(QThread::LowestPriority);
    }
    ~LowestPriorityScope()
    {
        m_thread->setPriority(m_old == QThread::InheritPriority ? QThread::NormalPriority : m_old);
    }
    Q_DISABLE_COPY(LowestPriorityScope)

private:
    QThread *m_thread;
    QThread::Priority m_old;
};
}

VYRSearchIndex *VYRSearchIndex::instance()
{
    static VYRSearchIndex *index = [] {
        auto *made = new VYRSearchIndex;
        VYRItem::setDestructionObserver(&VYRSearchIndex::itemDestroyed);
        return made;
    }();
    return index;
}

void VYRSearchIndex::addItem(VYRItem *item)
{
    addItems({item});
}

void VYRSearchIndex::addItems(const QList<VYRItem *> &items)
{
    {
        // An entry of an item that lived at this address before is stale.
        std::lock_guard<std::mutex> guard(m_destroyedMutex);
        m_populated = true;
        for (VYRItem *item : items) {
            if (!item || !m_destroyed.erase(item))
                continue;
            for (Entry &e : m_entries) {
                if (e.item == item)
                    e.item = nullptr;
            }
        }
    }
    // The items lie all over the heap, and reading one waits for memory: the
    // ones a few places ahead are asked for meanwhile.
    constexpr int kAhead = 8;
    for (int i = 0; i < items.size(); ++i) {
        if (i + kAhead < items.size()) {
            const char *ahead = reinterpret_cast<const char *>(items.at(i + kAhead));
            for (size_t line = 0; line < sizeof(VYRItem); line += 64)
                __builtin_prefetch(ahead + line);
        }
        if (VYRItem *item = items.at(i))
            enter(item);
    }
}

void VYRSearchIndex::enter(VYRItem *item)
{
    const QString name = item->getName();
    const size_t length = size_t(name.size());
    if (m_names.size() + length > std::numeric_limits<quint32>::max()
        || m_entries.size() >= std::numeric_limits<quint32>::max()) {
        LOG_W << "search index full, skips" << name.toLower();
        return;
    }
    // A name of plain ASCII is lowered in place, without a string of its
    // own; any other takes QString::toLower, whose length may differ.
    const size_t offset = m_names.size();
    bool ascii = true;
    m_names.resize(offset + length);
    QChar *out = m_names.data() + offset;
    for (size_t i = 0; i < length && ascii; ++i) {
        const ushort c = name.at(int(i)).unicode();
        ascii = c < 0x80;
        out[i] = QChar(ushort(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
    }
    int lowered = int(length);
    if (!ascii) {
        const QString lower = name.toLower();
        m_names.resize(offset);
        if (m_names.size() + size_t(lower.size()) > std::numeric_limits<quint32>::max()) {
            LOG_W << "search index full, skips" << lower;
            return;
        }
        m_names.insert(m_names.end(), lower.constData(), lower.constData() + lower.size());
        lowered = lower.size();
        // One key per prefix, but none that ends inside a surrogate pair.
        for (int i = 0; i + 1 < lower.size(); ++i) {
            if (lower.at(i).isHighSurrogate())
                --m_keyCount;
        }
    }
    item->setDestructionObserved();
    m_entries.push_back(Entry{item, quint32(offset), quint32(lowered)});
    m_keyCount += lowered;
}

namespace {
// Gives back what a list took beyond an eighth more than it holds; a
// smaller slack is not worth the copy.
template<typename T>
void shrinkToFit(std::vector<T> &v)
{
    if (v.capacity() - v.size() > v.size() / 8)
        v.shrink_to_fit();
}
}

QStringView VYRSearchIndex::nameOf(const Entry &e) const
{
    return QStringView(m_names.data() + e.offset, qsizetype(e.length));
}

namespace {
// An entry with eight code units of its name from some depth on, inline:
// most compares are settled by the key without reading the name, which
// lies elsewhere in memory.
struct SortKey
{
    quint64 high;
    quint64 low;
    quint32 entry;
    quint32 length;
};

constexpr int kKeyUnits = 8;

bool keyLess(const SortKey &a, const SortKey &b)
{
    return a.high != b.high ? a.high < b.high : a.low < b.low;
}

bool keyEqual(const SortKey &a, const SortKey &b)
{
    return a.high == b.high && a.low == b.low;
}

// A run this long is sorted by the bytes of its keys, least significant
// first, each pass stable, skipping a byte all keys share (names of plain
// ASCII share half of them): time in proportion to the run, where a sort
// by compares would grow by a log of it. Shorter runs go to std::sort.
constexpr size_t kRadixRun = 4096;

void sortKeys(SortKey *keys, size_t n, std::vector<SortKey> &spare)
{
    if (n < kRadixRun) {
        std::sort(keys, keys + n, keyLess);
        return;
    }
    const auto byteOf = [](const SortKey &k, int digit) {
        const quint64 half = digit < 8 ? k.low : k.high;
        return unsigned((half >> (8 * (digit % 8))) & 0xff);
    };
    std::vector<std::array<size_t, 256>> counts(16);
    for (auto &c : counts)
        c.fill(0);
    for (size_t i = 0; i < n; ++i) {
        for (int digit = 0; digit < 16; ++digit)
            ++counts[size_t(digit)][byteOf(keys[i], digit)];
    }
    if (spare.size() < n)
        spare.resize(n);
    SortKey *from = keys;
    SortKey *to = spare.data();
    for (int digit = 0; digit < 16; ++digit) {
        std::array<size_t, 256> &c = counts[size_t(digit)];
        if (c[byteOf(from[0], digit)] == n)
            continue;
        size_t at = 0;
        for (size_t &count : c) {
            const size_t here = count;
            count = at;
            at += here;
        }
        for (size_t i = 0; i < n; ++i)
            to[c[byteOf(from[i], digit)]++] = from[i];
        std::swap(from, to);
    }
    if (from != keys)
        std::copy(from, from + n, keys);
}
}

void VYRSearchIndex::sortEntries()
{
    if (m_sorted.size() == m_entries.size())
        return;
    // The order is that of QStringView::compare, code unit by code unit and
    // a shorter name before a longer one it begins: the names are sorted by
    // their first eight units, each run of equal ones by the next eight,
    // and so on; a run of names that all end within the units compared
    // holds names equal up to their ends (a missing unit is 0), which their
    // lengths order.
    const auto fill = [this](SortKey &k, int depth) {
        const Entry &e = m_entries[k.entry];
        const QChar *name = m_names.data() + e.offset;
        k.high = 0;
        k.low = 0;
        for (int i = 0; i < kKeyUnits; ++i) {
            const int at = depth + i;
            const quint64 unit = at < int(e.length) ? name[at].unicode() : 0;
            quint64 &half = i < 4 ? k.high : k.low;
            half = (half << 16) | unit;
        }
    };
    std::vector<SortKey> keys(m_entries.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].entry = quint32(i);
        keys[i].length = m_entries[i].length;
        fill(keys[i], 0);
    }
    struct Run
    {
        size_t begin;
        size_t end;
        int depth;
    };
    std::vector<Run> runs{{0, keys.size(), 0}};
    std::vector<SortKey> spare;
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        const auto first = keys.begin() + qptrdiff(run.begin);
        const auto last = keys.begin() + qptrdiff(run.end);
        sortKeys(keys.data() + run.begin, run.end - run.begin, spare);
        for (auto a = first; a != last;) {
            auto b = a + 1;
            bool longer = int(a->length) > run.depth + kKeyUnits;
            for (; b != last && keyEqual(*a, *b); ++b)
                longer = longer || int(b->length) > run.depth + kKeyUnits;
            if (b - a > 1) {
                if (longer) {
                    for (auto k = a; k != b; ++k)
                        fill(*k, run.depth + kKeyUnits);
                    runs.push_back({size_t(a - keys.begin()), size_t(b - keys.begin()),
                                    run.depth + kKeyUnits});
                } else {
                    std::sort(a, b, [](const SortKey &x, const SortKey &y) {
                        return x.length < y.length;
                    });
                }
            }
            a = b;
        }
    }
    m_sorted.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        m_sorted[i] = keys[i].entry;
}

QList<VYRItem *> VYRSearchIndex::search(const QString &text, bool *busy)
{
    QList<VYRItem *> result;
    if (busy)
        *busy = false;
    if (text.isEmpty())
        return result;
    // A rebuild changes the list while it runs; reading it then would race.
    // A small one is over before a user notices the wait.
    std::unique_lock<std::mutex> locker(m_mutex, std::try_to_lock);
    for (int waited = 0; !locker.owns_lock() && waited < 50; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        locker.try_lock();
    }
    if (!locker.owns_lock()) {
        if (busy)
            *busy = true;
        return result;
    }
    sortEntries();
    const QString key = text.toLower();
    // A text that ends inside a surrogate pair matches only a whole name.
    const bool wholeOnly = key.at(key.size() - 1).isHighSurrogate();
    auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), key,
                               [this](quint32 e, const QString &k) {
                                   return nameOf(m_entries[e]).compare(k) < 0;
                               });
    std::vector<quint32> found;
    for (; it != m_sorted.end(); ++it) {
        const QStringView name = nameOf(m_entries[*it]);
        if (!name.startsWith(key))
            break;
        if (!wholeOnly || name.size() == key.size())
            found.push_back(*it);
    }
    std::sort(found.begin(), found.end(), std::greater<quint32>());
    result.reserve(int(found.size()));
    {
        std::lock_guard<std::mutex> guard(m_destroyedMutex);
        for (quint32 e : found) {
            VYRItem *item = m_entries[e].item;
            if (item && !m_destroyed.count(item))
                result.append(item);
        }
    }
    return result;
}

void VYRSearchIndex::clear_imp()
{
    // Swapped with empty ones: clear() alone would keep the capacity.
    std::vector<Entry>().swap(m_entries);
    std::vector<QChar>().swap(m_names);
    std::vector<quint32>().swap(m_sorted);
    m_keyCount = 0;
    std::lock_guard<std::mutex> guard(m_destroyedMutex);
    m_populated = false;
    std::unordered_set<const VYRItem *>().swap(m_destroyed);
}

namespace {
std::atomic<VYRSearchIndex::DestroyedListener> g_destroyedListener{nullptr};
}

void VYRSearchIndex::setDestroyedListener(DestroyedListener listener)
{
    instance();
    g_destroyedListener.store(listener);
}

void VYRSearchIndex::itemDestroyed(VYRItem *item)
{
    if (DestroyedListener listener = g_destroyedListener.load())
        listener(item);
    VYRSearchIndex *index = instance();
    std::lock_guard<std::mutex> guard(index->m_destroyedMutex);
    if (index->m_populated)
        index->m_destroyed.insert(item);
}

void VYRSearchIndex::clear()
{
    m_cancel.store(1);
    std::lock_guard<std::mutex> locker(m_mutex);
    m_cancel.store(0);
    clear_imp();
}

int VYRSearchIndex::count()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return int(std::min<qint64>(m_keyCount, std::numeric_limits<int>::max()));
}

void VYRSearchIndex::setVisitHook(const VisitHook &hook)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_visitHook = hook;
}

bool VYRSearchIndex::addChildren(VYRItemContainer *container)
{
    QList<VYRItem *> children;
    try {
        // Drive threads and the GUI change child lists under this lock.
        VYRItemTryLocker locker(container, false, VYRLockTimeouts::standard());
        children = container->children();
    } catch (const VYRException &e) {
        LOG_W << "search index skips" << container->getName() << e.message();
        return false;
    }
    addItems(children);
    return true;
}

void addChildrenToSearchIndex(VYRItemContainer *container)
{
    VYRSearchIndex::instance()->addChildren(container);
}

void VYRSearchIndex::rebuildSearchIndex()
{
    m_cancel.store(1);
    LowestPriorityScope lowered;
    std::unique_lock<std::mutex> locker(m_mutex);
    LOG_D << "Search index rebuild started";
    m_cancel.store(0);
    clear_imp();
    LOG_D << "Search index cleared";
    // What the last build held: an unchanged tree is entered without the
    // lists growing (each growth copies what they hold).
    m_entries.reserve(m_lastEntries);
    m_names.reserve(m_lastNames);

    // The walk reads a plain flag; only this thread writes it, from the
    // atomic one, at every container it reaches.
    bool stop = false;
    bool walked = false;

    try {
        walked = VYRFileSystem::instance()->visitContainers(
            [this, &stop](VYRItemContainer *container) {
                if (m_cancel.load()) {
                    stop = true;
                    return;
                }
                if (m_visitHook)
                    m_visitHook(container);
                if (m_cancel.load()) {
                    stop = true;
                    return;
                }
                addChildren(container);
                stop = m_cancel.load() != 0;
            },
            &stop);
    } catch (const VYRException &e) {
        // A container that stayed locked: the index is left partly filled.
        LOG_W << "Search index build stopped:" << e.message();
    }

    // What was entered so far stays searchable, also after a stop.
    m_lastEntries = m_entries.size();
    m_lastNames = m_names.size();
    shrinkToFit(m_entries);
    shrinkToFit(m_names);
    sortEntries();
    m_sorted.shrink_to_fit();

    if (m_cancel.load())
        LOG_D << "Search index build terminated";
    else if (walked)
        LOG_D << QStringLiteral("Search index build complete. Keys: %1").arg(m_keyCount).toUtf8().constData();
    locker.unlock();
    emit rebuilt();
}

void VYRSearchIndex::truncateSearchIndex()
{
    m_cancel.store(1);
    LowestPriorityScope lowered;
    std::lock_guard<std::mutex> locker(m_mutex);
    m_cancel.store(0);
    clear_imp();
    // The freed pages would otherwise stay with the process: most of the
    // index lay in blocks too small to be given back one by one.
    malloc_trim(0);
    LOG_D << "Search index cleared";
}
