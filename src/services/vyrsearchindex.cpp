#include "vyrsearchindex.h"

#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"
#include "vyrlogger.h"

#include <QThread>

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
    static VYRSearchIndex *index = new VYRSearchIndex;
    return index;
}

void VYRSearchIndex::addItem(VYRItem *item)
{
    if (!item)
        return;
    const QString lower = item->getName().toLower();
    const QPointer<VYRItem> entry(item);
    for (int n = 1; n <= lower.size(); ++n) {
        // A key ending inside a surrogate pair can never equal a search text.
        if (n < lower.size() && lower.at(n - 1).isHighSurrogate())
            continue;
        m_index.insert(lower.left(n), entry);
    }
}

QList<VYRItem *> VYRSearchIndex::search(const QString &text)
{
    QList<VYRItem *> result;
    if (text.isEmpty())
        return result;
    // A rebuild changes the hash while it runs; reading it then would race.
    if (!m_mutex.tryLock())
        return result;
    const QList<QPointer<VYRItem>> found = m_index.values(text.toLower());
    m_mutex.unlock();
    result.reserve(found.size());
    for (const QPointer<VYRItem> &item : found) {
        if (item)
            result.append(item.data());
    }
    return result;
}

void VYRSearchIndex::clear()
{
    m_cancel.store(1);
    QMutexLocker locker(&m_mutex);
    m_cancel.store(0);
    m_index.clear();
}

int VYRSearchIndex::count()
{
    QMutexLocker locker(&m_mutex);
    return m_index.size();
}

void VYRSearchIndex::setVisitHook(const VisitHook &hook)
{
    QMutexLocker locker(&m_mutex);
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
    for (VYRItem *child : qAsConst(children))
        addItem(child);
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
    QMutexLocker locker(&m_mutex);
    LOG_D << "Search index rebuild started";
    m_cancel.store(0);
    m_index.clear();
    LOG_D << "Search index cleared";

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

    if (m_cancel.load())
        LOG_D << "Search index build terminated";
    else if (walked)
        LOG_D << QStringLiteral("Search index build complete. Keys: %1").arg(m_index.size()).toUtf8().constData();
}

void VYRSearchIndex::truncateSearchIndex()
{
    m_cancel.store(1);
    LowestPriorityScope lowered;
    QMutexLocker locker(&m_mutex);
    m_cancel.store(0);
    m_index.clear();
    LOG_D << "Search index cleared";
}
