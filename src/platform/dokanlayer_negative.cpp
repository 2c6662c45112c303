/*
 * Keeps a bounded table of missing names, grouped by folded path, with a timed entry for each
 * spelling asked. note enters a name before its look-up and found takes it back if the name
 * exists; made, changedBelow and folderMoved keep the table in step with the tree. One mutex
 * guards it all. m_count counts spellings, not keys, and must follow every change to a list; no
 * key may be left with an empty list.
 */
#include "dokanlayer_negative.h"

namespace DokanLayer {

// Depends on the current case setting: entries stored under one setting may not be found under the
// other.
QString NegativeEntries::key(const QString &path) const
{
    return m_caseInsensitive ? path.toCaseFolded() : path;
}

// Entries are noted before their answer goes out: kept twice the kernel's
// time, so none is forgotten while the kernel may still hold it.
void NegativeEntries::pruneLocked(Clock::time_point now)
{
    // Once a lifetime, or when full, at most ten times a lifetime: a full
    // table of live entries is not walked for every look-up.
    const Clock::time_point before = now - 2 * lifetime();
    const auto since = now - m_pruned;
    // With a lifetime of 1000 ms, a table with room is walked at most once every 1000 ms and a
    // full one once every 100 ms. Entries go once they are 2000 ms old.
    if (since < lifetime() && (m_count < kCapacity || since < lifetime() / 10))
        return;
    m_pruned = now;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        std::vector<Entry> &spellings = it.value();
        size_t keep = 0;
        for (Entry &entry : spellings) {
            if (entry.at > before)
                spellings[keep++] = std::move(entry);
        }
        m_count -= int(spellings.size() - keep);
        spellings.resize(keep);
        it = spellings.empty() ? m_entries.erase(it) : std::next(it);
    }
}

bool NegativeEntries::note(const QString &path)
{
    const Clock::time_point now = Clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    pruneLocked(now);
    // Taken after pruning, which may erase lists and would leave this reference dangling. The
    // look-up creates an empty list for a new key, hence the removal below when the table is full.
    // A spelling already listed only gets a new time, so it succeeds even at capacity.
    std::vector<Entry> &spellings = m_entries[key(path)];
    for (Entry &entry : spellings) {
        if (entry.path == path) {
            entry.at = now;
            return true;
        }
    }
    if (m_count >= kCapacity) {
        if (spellings.empty())
            m_entries.remove(key(path));
        return false;
    }
    spellings.push_back(Entry{path, now});
    ++m_count;
    return true;
}

void NegativeEntries::found(const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(key(path));
    if (it == m_entries.end())
        return;
    std::vector<Entry> &spellings = it.value();
    for (auto e = spellings.begin(); e != spellings.end(); ++e) {
        // Only the exact spelling goes; entries for the name in another case stay.
        if (e->path == path) {
            spellings.erase(e);
            --m_count;
            break;
        }
    }
    if (spellings.empty())
        m_entries.erase(it);
}

bool NegativeEntries::made(const QString &path, bool exactSeen)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(key(path));
    if (it == m_entries.end())
        return false;
    bool hiding = false;
    // With /A.txt and /a.txt both noted under one key, made("/a.txt", true) is true because of
    // /A.txt. With /a.txt alone it is false, but true again if exactSeen is false. The whole list
    // is dropped in each case.
    for (const Entry &entry : it.value())
        hiding = hiding || !exactSeen || entry.path != path;
    m_count -= int(it.value().size());
    m_entries.erase(it);
    return hiding;
}

bool NegativeEntries::changedBelow(const QString &folder)
{
    const Clock::time_point now = Clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_count == 0)
        return false;
    pruneLocked(now);
    const QString folded = key(folder);
    // The closing slash keeps /ab out when the folder is /a; the root already ends in one. An
    // entry for the folder itself does not match.
    const QString prefix = folded.endsWith(QLatin1Char('/')) ? folded : folded + QLatin1Char('/');
    bool any = false;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it.key().startsWith(prefix)) {
            ++it;
            continue;
        }
        any = true;
        m_count -= int(it.value().size());
        it = m_entries.erase(it);
    }
    return any;
}

void NegativeEntries::folderMoved(const QString &from, const QString &to)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const QString prefix = key(from) + QLatin1Char('/');
    const QString target = key(to) + QLatin1Char('/');
    // Collected apart, since inserting into m_entries during the walk could rehash it and
    // invalidate the iterator. Times and m_count stay as they are, because entries only change
    // place.
    QHash<QString, std::vector<Entry>> moved;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it.key().startsWith(prefix)) {
            ++it;
            continue;
        }
        std::vector<Entry> spellings = std::move(it.value());
        const QString rest = it.key().mid(prefix.size());
        it = m_entries.erase(it);
        // Moving /a to /b turns /a/X.txt into /b/X.txt: the exact path is cut by the length of
        // from, the key by that of the folded prefix, as folding may change a length.
        for (Entry &entry : spellings)
            entry.path = to + QLatin1Char('/') + entry.path.mid(from.size() + 1);
        moved.insert(target + rest, std::move(spellings));
    }
    for (auto it = moved.begin(); it != moved.end(); ++it) {
        std::vector<Entry> &into = m_entries[it.key()];
        for (Entry &entry : it.value())
            into.push_back(std::move(entry));
    }
}

void NegativeEntries::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
    m_count = 0;
}

int NegativeEntries::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_count;
}

} // namespace DokanLayer
