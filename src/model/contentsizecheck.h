#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <memory>
#include <vector>

class VYRFile;

// Checks loaded file records against their content files: a file whose
// content file has another size than its record says (content replaced,
// then killed before the index was saved) takes the content file's size.
//
// One stat per file is the whole cost, and a stat is a system call that
// waits on the kernel's name look-up: the files are handed in small groups
// to a few helper threads as they are added, so the stats run while the
// caller goes on reading records. The helpers see only the names; the
// records are changed by the caller in apply().
class ContentSizeCheck
{
public:
    // vaultPath is the vault folder on disk; the content files lie in its
    // two-digit folders. A vault folder that cannot be opened checks nothing.
    explicit ContentSizeCheck(const QString &vaultPath);
    // Takes back what was not applied.
    ~ContentSizeCheck();
    Q_DISABLE_COPY(ContentSizeCheck)

    // The file's id is read now; the object must live until apply() or the
    // destructor.
    void add(VYRFile *file);
    // Waits for every stat and gives each changed file its content file's
    // sizes. True when a record changed.
    bool apply();
    // Forgets every file added so far, without looking at them.
    void clear();

    struct Group;

private:
    void dispatch();
    // The size of the content file name ("ab/<32 hex>") in its folder opened
    // from the vault folder's descriptor, or -1.
    qint64 sizeBelow(const char *name) const;
    // Every group stat'ed (run) or dropped, and none left on a helper.
    void collect(bool run);

    int m_folder = -1;
    std::atomic<int> m_running{0}; // groups being stat'ed by helpers
    std::vector<std::unique_ptr<Group>> m_groups;
    Group *m_open = nullptr;
};
