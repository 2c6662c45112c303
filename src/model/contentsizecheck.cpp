#include "contentsizecheck.h"

#include "vyrcrypto.h"
#include "vyrfile.h"
#include "vyrlogger.h"

#include <QFile>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <chrono>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
inline void cpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

// Small enough that the last group, stat'ed by the caller, is short; large
// enough that handing it over costs little against its stats.
constexpr int kGroupSize = 8;
// "ab/" and the 32 hexadecimal digits of the id.
constexpr int kNameSize = 36;
}

struct ContentSizeCheck::Group
{
    enum State { Open, Queued, Running, Done };
    State state = Open; // changed under the helpers' mutex once queued
    int folder = -1;
    std::atomic<int> *running = nullptr; // the owner's count of groups on helpers
    int count = 0;
    VYRFile *files[kGroupSize];
    char names[kGroupSize][kNameSize];
    qint64 sizes[kGroupSize]; // the content file's size, or -1: leave the record

    void run()
    {
        for (int i = 0; i < count; ++i) {
            struct stat st;
            // A missing or header-less file is another fault; the record stays.
            sizes[i] = ::fstatat(folder, names[i], &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
                               && st.st_size >= VYRCrypto::FileHeaderSize
                           ? qint64(st.st_size)
                           : -1;
        }
    }
};

namespace {
using Group = ContentSizeCheck::Group;

// A few threads that stat groups of names for every check in the process.
// Made on first use and never destroyed: idle helpers wait on a condition,
// and no exit has to wait for them.
class StatHelpers
{
public:
    static StatHelpers &instance()
    {
        static StatHelpers *helpers = new StatHelpers;
        return *helpers;
    }

    bool available() const { return m_count > 0; }

    void push(Group *group)
    {
        bool wake;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            group->state = Group::Queued;
            m_queue.push_back(group);
            m_queued.store(int(m_queue.size()), std::memory_order_relaxed);
            wake = m_awake == 0 && m_sleeping > 0;
        }
        // A helper that is still looking finds it without a wake-up call,
        // and a woken helper wakes the next: waking a thread costs the
        // waker far more than a stat on a virtual machine.
        if (wake)
            m_work.notify_one();
    }

    // One of the owner's groups that no helper has begun, taken out of the
    // queue for the caller to stat; null when none is left.
    Group *takeBack(std::atomic<int> *running)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const auto it = std::find_if(m_queue.begin(), m_queue.end(),
                                     [running](Group *g) { return g->running == running; });
        if (it == m_queue.end())
            return nullptr;
        Group *group = *it;
        m_queue.erase(it);
        m_queued.store(int(m_queue.size()), std::memory_order_relaxed);
        group->state = Group::Open;
        return group;
    }

    // Waits until no helper works on a group of the owner.
    void wait(std::atomic<int> *running)
    {
        if (running->load(std::memory_order_acquire) == 0)
            return;
        // A running group is a few dozen microseconds of work.
        if (spin([running] { return running->load(std::memory_order_acquire) == 0; }))
            return;
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_waiting;
        m_done.wait(lock, [running] { return running->load(std::memory_order_acquire) == 0; });
        --m_waiting;
    }

private:
    StatHelpers()
    {
        // The caller works too; more than three helpers only queue up in
        // the kernel's look-up of the same folders.
        m_count = qBound(0, QThread::idealThreadCount() - 1, 3);
        m_awake = m_count;
        for (int i = 0; i < m_count; ++i)
            std::thread([this] { loop(); }).detach();
    }

    // Waits a little without sleeping: a woken thread of a virtual machine
    // can take longer to run than the work it is woken for. After the
    // first few microseconds the processor is offered to others between
    // looks, so that a busy machine loses nothing to the wait. True when
    // done() became true.
    template <typename Done>
    static bool spin(Done done)
    {
        const auto start = std::chrono::steady_clock::now();
        const auto yieldFrom = start + std::chrono::microseconds(20);
        const auto until = start + std::chrono::microseconds(500);
        for (auto now = start; now < until; now = std::chrono::steady_clock::now()) {
            for (int i = 0; i < 32; ++i) {
                if (done())
                    return true;
                cpuRelax();
            }
            if (now >= yieldFrom)
                std::this_thread::yield();
        }
        return done();
    }

    void loop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            if (m_queue.empty()) {
                lock.unlock();
                spin([this] { return m_queued.load(std::memory_order_relaxed) > 0; });
                lock.lock();
                if (m_queue.empty()) {
                    --m_awake;
                    ++m_sleeping;
                    m_work.wait(lock, [this] { return !m_queue.empty(); });
                    --m_sleeping;
                    ++m_awake;
                }
            }
            Group *group = m_queue.front();
            m_queue.pop_front();
            m_queued.store(int(m_queue.size()), std::memory_order_relaxed);
            const bool wakeNext = !m_queue.empty() && m_sleeping > 0;
            group->state = Group::Running;
            std::atomic<int> *running = group->running;
            running->fetch_add(1, std::memory_order_relaxed);
            lock.unlock();
            if (wakeNext)
                m_work.notify_one();
            group->run();
            lock.lock();
            group->state = Group::Done;
            // Under the mutex: the owner may be gone once it sees 0.
            running->fetch_sub(1, std::memory_order_release);
            if (m_waiting > 0)
                m_done.notify_all();
        }
    }

    int m_count = 0;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_done;
    std::deque<Group *> m_queue;
    std::atomic<int> m_queued{0};
    int m_sleeping = 0;
    int m_awake = 0; // helpers not waiting on m_work
    int m_waiting = 0;
};

void contentName(const QUuid &id, char *out)
{
    // The file name is the id's 32 lower-case hexadecimal digits, in a
    // folder named after the first two.
    static const char digits[] = "0123456789abcdef";
    char *p = out + 3;
    const auto put = [&p](quint32 value, int nibbles) {
        for (int shift = (nibbles - 1) * 4; shift >= 0; shift -= 4)
            *p++ = digits[(value >> shift) & 15];
    };
    put(id.data1, 8);
    put(id.data2, 4);
    put(id.data3, 4);
    for (uchar byte : id.data4)
        put(byte, 2);
    *p = '\0';
    out[0] = out[3];
    out[1] = out[4];
    out[2] = '/';
}
} // namespace

ContentSizeCheck::ContentSizeCheck(const QString &vaultPath)
{
    if (!vaultPath.isEmpty())
        m_folder = ::open(QFile::encodeName(vaultPath).constData(),
                          O_PATH | O_DIRECTORY | O_CLOEXEC);
}

ContentSizeCheck::~ContentSizeCheck()
{
    collect(false);
    if (m_folder >= 0)
        ::close(m_folder);
}

void ContentSizeCheck::add(VYRFile *file)
{
    if (m_folder < 0)
        return;
    if (!m_open) {
        m_groups.emplace_back(new Group);
        m_open = m_groups.back().get();
        m_open->folder = m_folder;
        m_open->running = &m_running;
    }
    contentName(file->getId(), m_open->names[m_open->count]);
    m_open->files[m_open->count++] = file;
    if (m_open->count == kGroupSize)
        dispatch();
}

void ContentSizeCheck::dispatch()
{
    StatHelpers &helpers = StatHelpers::instance();
    if (helpers.available())
        helpers.push(m_open);
    else
        m_open->run();
    m_open = nullptr;
}

void ContentSizeCheck::collect(bool run)
{
    if (m_open && run)
        m_open->run();
    m_open = nullptr;
    if (m_groups.empty())
        return;
    // The caller stats its own groups beside the helpers, from the front of
    // the queue, so that they all finish at about the same time.
    StatHelpers &helpers = StatHelpers::instance();
    while (Group *group = helpers.takeBack(&m_running)) {
        if (run)
            group->run();
        group->state = Group::Done;
    }
    helpers.wait(&m_running);
}

qint64 ContentSizeCheck::sizeBelow(const char *name) const
{
    const char folderName[3] = {name[0], name[1], '\0'};
    const int folder = ::openat(m_folder, folderName, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return -1;
    struct stat st;
    const bool ok = ::fstatat(folder, name + 3, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
    ::close(folder);
    return ok ? qint64(st.st_size) : -1;
}

bool ContentSizeCheck::apply()
{
    collect(true);
    bool changed = false;
    for (const std::unique_ptr<Group> &group : m_groups) {
        for (int i = 0; i < group->count; ++i) {
            if (group->sizes[i] < 0)
                continue;
            VYRFile *file = group->files[i];
            const qint64 plain = group->sizes[i] - VYRCrypto::FileHeaderSize;
            if (plain == file->storedSize())
                continue;
            // The stat above went through the content folder by its name (one
            // call per file at each load); a size that changes a record is
            // taken again from the folder opened without following a link,
            // so a link planted in its place changes no record.
            if (sizeBelow(group->names[i]) != group->sizes[i])
                continue;
            LOG_W << "record size" << file->storedSize() << "differs from the content, taking"
                  << plain << file->getFullPhysicalFileName_imp();
            file->setSize(plain);
            file->setDiskSize(group->sizes[i]);
            changed = true;
        }
    }
    m_groups.clear();
    return changed;
}

void ContentSizeCheck::clear()
{
    collect(false);
    m_groups.clear();
}
