#pragma once

#include "plaincopy.h"
#include "utils.h"
#include "vyrkey.h"

#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class VYRFile;
class VYRItemContainer;
class VYRItemTryLocker;
class VYRVault;

// Extractions that one or more serving workers work through side by
// side: each takes the next job not yet done, in order, until none is left
// or the list is stopped. A job that fails stops the list; the jobs already
// taken end as they would. Made and read by the caller's thread; the
// workers only take, report and finish jobs.
class VYRJobList
{
public:
    static constexpr int NotDone = -1;

    // Each entry as the entry of an extracting job.
    explicit VYRJobList(const QList<DirTreeEntry> &jobs);
    Q_DISABLE_COPY(VYRJobList)

    int count() const { return m_jobs.size(); }
    const DirTreeEntry &job(int index) const { return m_jobs.at(index); }
    // A job's result code, NotDone until it has ended.
    int result(int index) const;
    // No further job is taken.
    void stop();
    bool isStopped() const;
    // The job is done again with the others not yet done.
    void retry(int index);
    // The plain bytes of the jobs that have ended.
    qint64 bytesDone() const;
    // The job taken last and how far it has come (percent); -1 before any.
    int current(int *percent) const;

private:
    friend class VYRCryptoThread;
    // The next job to do, or -1.
    int take();
    void finish(int index, int code);
    void reached(int index, int percent);

    const QList<DirTreeEntry> m_jobs;
    mutable std::mutex m_mutex;
    std::vector<int> m_results;
    std::vector<char> m_taken;
    int m_next = 0;
    bool m_stopped = false;
    qint64 m_bytesDone = 0;
    int m_current = -1;
    int m_currentPercent = 0;
};

// One file across the vault boundary.
struct VYRCryptoJob
{
    enum Kind { Encrypt, Decrypt };
    Kind kind = Encrypt;
    // Encrypt: path and size of the disk file. Decrypt: name is the vault
    // item's path, path the disk file written.
    DirTreeEntry entry;
    // Encrypt: the path of the vault folder the file goes into, and whether
    // it may replace a file of its name there.
    QString targetPath;
    bool overwrite = false;

    static VYRCryptoJob adding(const DirTreeEntry &diskFile, const QString &targetPath, bool overwrite);
    static VYRCryptoJob extracting(const QString &itemPath, const QString &diskPath);
};

// Moves one file across the vault boundary per job: an encryption of a disk
// file into a vault folder (a new item or over the item of that name) or a
// decryption of a vault file to disk. startJob() runs one job on the thread;
// the caller waits for it and reads result() (a VYRException code, 0
// success).
//
// New content is always written beside its destination and put in place
// only when complete, so a cancel or a failure keeps a replaced vault file
// or disk file as it was.
//
// For a run of many files one thread serves them all: startServing() starts
// it, each submit() hands it the next job, jobFinished() follows every job,
// stopServing() lets it end. A thread per file and a caller polling it cost
// more than small files themselves.
class VYRCryptoThread : public QThread
{
    Q_OBJECT
public:
    VYRCryptoThread();
    ~VYRCryptoThread() override;
    Q_DISABLE_COPY(VYRCryptoThread)

    // Runs one job on the thread (which must not be running).
    void startJob(const VYRCryptoJob &job);
    // The code of the last job; read it once the job is done.
    int result() const;
    // After an encryption refused with FileExists: the name is a folder's in
    // the target folder, and no file replaces a folder.
    bool metFolder() const;

    // Stops the current job at its next block without waiting (cleared by
    // every start and submit()).
    void requestCancel() { m_cancel.store(true); }
    bool cancelRequested() const { return m_cancel.load(); }

    // Where the free space and the FAT32 flag of a vault come from (tests
    // only; nullptr restores the real ones).
    using FreeSpaceSource = bool (*)(const QString &path, qint64 *bytes);
    using FileSystemFlagSource = int (*)(VYRVault *vault);
    static void setFreeSpaceSource(FreeSpaceSource source);
    static void setFileSystemFlagSource(FileSystemFlagSource source);

    // Starts the thread for a run of files; it waits for submit().
    void startServing();
    // Hands the serving thread (which must be idle) its next job;
    // jobFinished() follows when its result is set.
    void submit(const VYRCryptoJob &job);
    // True from submit() until the job is done; reading result() after
    // false is safe.
    bool isBusy() const;
    bool isServing() const { return m_serving.load(); }
    // Lets the serving thread end after the current file; returns at once.
    void stopServing();
    // Hands the serving thread (which must be idle) the list to work
    // through beside other workers; jobFinished() follows once it takes no
    // further job, result() then holds its last job's code. Its percentages
    // go to the list, not to progress().
    void submitList(const std::shared_ptr<VYRJobList> &list);

signals:
    // Percentages of the current file: every change at most every 100 ms
    // and 100 always when a thread runs one file; when serving, a few a
    // second at most, across files.
    void progress(int percent);
    void VYRCryptToError(QString message);
    void VYRFileAccessDeny(QString message);
    void jobFinished();

public slots:
    // Cancels the current job. Serving, it returns at once (the caller
    // waits for jobFinished with its events running); running one file, it
    // waits at most a second for the thread to end, so that a file the
    // thread cannot leave (a hung network share) never freezes the caller.
    void progress_canceled();

protected:
    void run() override;

private:
    int runJob(const VYRCryptoJob &job);
    int runEncrypt(const VYRCryptoJob &job);
    int runDecrypt(const VYRCryptoJob &job);
    // The vault file of a job of the list, looked up in the folder this
    // thread holds; a result code when there is none.
    int findListFile(const QString &itemPath, VYRFile **file);
    void releaseHeldFolder();
    // Emits a new percentage at most every 100 ms; 100 always goes out.
    void reportProgress(qint64 position, qint64 total);
    // Decrypts a content file out to a disk file, with the copy's times set
    // when hasTime. expectedPlainSize: the record's plain size, or -1 where none is known;
    // sourceRoot: the vault folder a content file source lies below;
    // knownAbsent: nothing was at the destination when the run was planned
    // (PlainCopy::Options::knownAbsent).
    int decryptTo(const QString &source, const QString &destination, int cipherId, const VYRKey &key,
                  bool hasTime, qint64 modifiedMsecs, qint64 expectedPlainSize, const QString &sourceRoot,
                  bool knownAbsent = false);
    // A job's progress starts (at 0 when one file runs).
    void progressStarts();

    // Set by progress_canceled and requestCancel, cleared by startJob,
    // submit and submitList, read once per block.
    std::atomic<bool> m_cancel{false};
    QElapsedTimer m_progressClock;
    Brendle::PlainCopy::FolderFacts m_folders;
    int m_lastPercent = 0;

    // Standard primitives, which the thread checker sees, hand the jobs and
    // their results over between the caller and the worker's thread.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_serving{false}; // once set, for the object's life
    VYRCryptoJob m_job;
    int m_result = 0;
    bool m_metFolder = false;
    bool m_hasJob = false;
    bool m_stop = false;
    std::shared_ptr<VYRJobList> m_list;
    // The list and job this thread runs (its own thread only).
    VYRJobList *m_runningList = nullptr;
    int m_listIndex = -1;
    // The folder of the list's last job, read-locked for a few files: the
    // next file there needs no walk from the root, and every item lock of
    // the model passes one mutex that all workers share (own thread only).
    QString m_heldPath;
    VYRItemContainer *m_heldFolder = nullptr;
    std::unique_ptr<VYRItemTryLocker> m_heldLock;
    // Since the folder was taken, or let go for a while.
    QElapsedTimer m_heldSince;
    bool m_heldResting = false;
};
