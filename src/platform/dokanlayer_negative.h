#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

namespace DokanLayer {

// The names the kernel was told are missing and may keep as missing for a
// while (a negative entry), so that a program asking again for a name that
// is not there (a search path, a lock file, ".gitignore" in every folder)
// costs no round trip. The kernel keeps such an entry by the exact name in
// the folder it was asked in; this table knows every one it was given, so
// that a name that comes to exist by another road (the program's window, a
// create of the same name in another case through the mount) drops them.
//
// Bounded: when it holds as many live entries as it may, a further missing
// name is answered without one. An entry lives as long as the kernel keeps
// it (lifetime()); older ones are forgotten as new ones come.
class NegativeEntries
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kCapacity = 16384;

    explicit NegativeEntries(bool caseInsensitive = false) : m_caseInsensitive(caseInsensitive) {}
    void setCaseInsensitive(bool on) { m_caseInsensitive = on; }
    static std::chrono::milliseconds lifetime() { return std::chrono::milliseconds(1000); }

    // Noted before the look-up of path runs: a name made while it runs is
    // then seen by madeHere (or the look-up finds it). False when the table
    // is full: the answer then comes without an entry.
    bool note(const QString &path);
    // The look-up found the name after all.
    void found(const QString &path);
    // The name was made (or replaced) through a road the kernel does not
    // see, or through the mount under this spelling: true when the kernel
    // may hold an entry that hides it (under another spelling, or any when
    // exactSeen), and those entries are forgotten.
    bool made(const QString &path, bool exactSeen);
    // Anything below the folder may have changed (a folder read again from
    // the disk): true when entries below it were kept, which are forgotten.
    bool changedBelow(const QString &folder);
    // A folder moved through the mount: the entries below it move along
    // (the kernel keeps them with the folder).
    void folderMoved(const QString &from, const QString &to);
    // Every entry is dropped (the kernel was told to drop them all).
    void clear();
    int size() const;

private:
    struct Entry
    {
        QString path; // exact, as asked
        Clock::time_point at;
    };
    QString key(const QString &path) const;
    void pruneLocked(Clock::time_point now);

    bool m_caseInsensitive;
    mutable std::mutex m_mutex;
    // By the folded path; each spelling asked, oldest first.
    QHash<QString, std::vector<Entry>> m_entries;
    int m_count = 0;
    Clock::time_point m_pruned;
};

} // namespace DokanLayer
