/*
 * Keeps a mount's open handles findable by address or by path, and their paths right while items
 * are renamed or unlinked. A handle enters through add and leaves through take or takeAll; in
 * between, path searches scan the whole map, since only the address is a key. Each method locks
 * the one table mutex for its own duration, so an answer may be outdated once it returns. Results
 * are shared pointers, which keep a handle alive after another thread has taken it out.
 */
#include "dokanlayer_handles.h"

namespace DokanLayer {

bool isHiddenName(const QString &path)
{
    static const QLatin1String prefix(".fuse_hidden");
    const QStringRef name = path.midRef(path.lastIndexOf(QLatin1Char('/')) + 1);
    // The prefix has 12 characters, so only names of exactly 28 get as far as the digit check.
    if (name.size() != prefix.size() + 16 || !name.startsWith(prefix))
        return false;
    for (const QChar c : name.mid(prefix.size())) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!hex)
            return false;
    }
    return true;
}

void HandleTable::add(const std::shared_ptr<Handle> &h)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handles.emplace(h.get(), h);
}

// The mark is written only when the handle is found, so on null the caller's variable keeps its
// old value.
std::shared_ptr<Handle> HandleTable::take(Handle *h, bool *unlinked)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_handles.find(h);
    if (it == m_handles.end())
        return nullptr;
    std::shared_ptr<Handle> taken = it->second;
    *unlinked = taken->unlinked;
    m_handles.erase(it);
    return taken;
}

HandleTable::Map HandleTable::takeAll()
{
    Map left;
    std::lock_guard<std::mutex> lock(m_mutex);
    left.swap(m_handles);
    return left;
}

// The address serves as a bare key until it is found, so one that is no longer registered is not
// dereferenced.
std::shared_ptr<Handle> HandleTable::findUnlinkedFile(Handle *h)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_handles.find(h);
    if (it == m_handles.end() || !it->first->unlinked || it->first->info.isDirectory)
        return nullptr;
    return it->second;
}

// Unlike take, this does not look the handle up: the caller must keep it alive.
QString HandleTable::path(Handle *h, const QString *given)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (given)
        h->path = *given;
    return h->path;
}

std::shared_ptr<Handle> HandleTable::borrow(const QString &path, bool writable)
{
    // A file of the vault may carry such a name too; an unlinked one is
    // preferred under it.
    const bool hidden = isHiddenName(path);
    std::shared_ptr<Handle> live;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &entry : m_handles) {
        Handle *h = entry.first;
        if (h->path != path || h->info.context == 0 || h->info.isDirectory || (writable && !h->writable))
            continue;
        // For an ordinary name this accepts live handles only; for a hidden name an unlinked one
        // wins at once, and a live one is just remembered as the fallback.
        if (h->unlinked == hidden)
            return entry.second;
        if (!h->unlinked && !live)
            live = entry.second;
    }
    return live;
}

std::vector<std::shared_ptr<Handle>> HandleTable::filesOn(const QString &path)
{
    std::vector<std::shared_ptr<Handle>> found;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &entry : m_handles) {
        Handle *h = entry.first;
        if (h->path == path && !h->unlinked && !h->info.isDirectory)
            found.push_back(entry.second);
    }
    return found;
}

void HandleTable::renamed(const QString &from, const QString &to)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The slash keeps siblings apart: renaming "/a" to "/b" turns "/a/x" into "/b/x" but leaves
    // "/ab" alone.
    const QString fromPrefix = from + QLatin1Char('/');
    for (const auto &entry : m_handles) {
        Handle *h = entry.first;
        // Needs its own pass before any path changes, or handles just moved to the target would be
        // marked as replaced.
        if (h->path == to)
            h->unlinked = true;
    }
    for (const auto &entry : m_handles) {
        Handle *h = entry.first;
        if (h->path == from) {
            h->path = to;
            h->unlinked = false;
        } else if (h->path.startsWith(fromPrefix)) {
            h->path = to + h->path.mid(from.size());
        }
    }
}

void HandleTable::markUnlinked(const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &entry : m_handles) {
        if (entry.first->path == path)
            entry.first->unlinked = true;
    }
}

void HandleTable::hidden(const std::vector<std::shared_ptr<Handle>> &handles, const QString &from,
                         const QString &hiddenPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::shared_ptr<Handle> &h : handles) {
        // The list was gathered under an earlier lock, so a handle may have been closed or renamed
        // since; those are skipped.
        if (m_handles.count(h.get()) && h->path == from) {
            h->path = hiddenPath;
            h->unlinked = true;
        }
    }
}

void HandleTable::setStamp(const QString &path, const CacheStamp &stamp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stamps.insert(path, stamp);
}

bool HandleTable::restamp(const QString &path, const CacheStamp &now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_stamps.find(path);
    // Compared before the insert overwrites it; a file without a stamp gives false, and an
    // identical second call gives true.
    const bool same = it != m_stamps.end() && *it == now;
    m_stamps.insert(path, now);
    return same;
}

void HandleTable::dropStamp(const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stamps.remove(path);
}

} // namespace DokanLayer
