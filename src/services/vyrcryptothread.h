#pragma once

#include "filecipher.h"

#include "plaincopy.h"
#include "utils.h"
#include "vyrkey.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class QFileDevice;
class VYRFile;
class VYRItemContainer;
class VYRItemTryLocker;
class VYRVault;

// Extractions (job 1) that one or more serving workers work through side by
// side: each takes the next job not yet done, in order, until none is left
// or the list is stopped. A job that fails stops the list; the jobs already
// taken end as they would. Made and read by the caller's thread; the
// workers only take, report and finish jobs.
class VYRJobList
{
public:
    static constexpr int NotDone = -1;

    // Each entry as the worker's entry field for job 1.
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

// Moves one file across the vault boundary per start: job 0 encrypts a disk
// file into a vault folder (a new item or over the item of that name), job 1
// decrypts a vault file to disk. The caller sets the fields, starts the
// thread, waits for it and reads `result` (a VYRException code, 0 success).
//
// New content is always written beside its destination and put in place
// only when complete, so a cancel or a failure keeps a replaced vault file
// or disk file as it was.
//
// For a run of many files one thread serves them all: startServing() starts
// it, each submit() hands it the fields as the next file, jobFinished()
// follows every file, stopServing() lets it end. A thread per file and a
// caller polling it cost more than small files themselves.
class VYRCryptoThread : public QThread
{
    Q_OBJECT
public:
    VYRCryptoThread();
    ~VYRCryptoThread() override;
    Q_DISABLE_COPY(VYRCryptoThread)

    // Set by progress_canceled, cleared by every run (by submit() when
    // serving), read once per block.
    std::atomic<bool> cancel{false};
    int result = 0;
    int job = 0;
    QString targetPath;
    // Job 0: the time in the new file's header; when null, the disk file's
    // creation time.
    QDateTime headerTime;
    bool overwrite = false;
    DirTreeEntry entry;
    VYRKey key;
    int cipherId = 0;

    // Streams one disk file into one physical vault file; a result code.
    // written, when given, is filled with what was stored on success.
    int encrypt(const QString &source, const QString &destination, const QString &headerName,
                FileCipher::Written *written = nullptr);
    // Streams one physical vault file out to a disk file; a result code.
    int decrypt(const QString &source, const QString &destination);

    // Where the free space and the FAT32 flag of a vault come from (tests
    // only; nullptr restores the real ones).
    using FreeSpaceSource = bool (*)(const QString &path, qint64 *bytes);
    using FileSystemFlagSource = int (*)(VYRVault *vault);
    static void setFreeSpaceSource(FreeSpaceSource source);
    static void setFileSystemFlagSource(FileSystemFlagSource source);

    // Starts the thread for a run of files; it waits for submit().
    void startServing();
    // Hands the fields to the serving thread as its next file (the thread
    // must be idle); jobFinished() follows when result is set.
    void submit();
    // True from submit() until the file is done; reading result after
    // false is safe.
    bool isBusy() const;
    bool isServing() const { return m_serving.load(); }
    // Lets the serving thread end after the current file; returns at once.
    void stopServing();
    // Hands the serving thread (which must be idle) the list to work
    // through beside other workers; jobFinished() follows once it takes no
    // further job, result then holds its last job's code. Its percentages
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
    // Sets cancel. Serving, it returns at once (the caller waits for
    // jobFinished with its events running); running one file, it waits at
    // most a second for the thread to end, so that a file the thread cannot
    // leave (a hung network share) never freezes the caller.
    void progress_canceled();

protected:
    void run() override;

private:
    int runJob();
    int runEncrypt();
    int runDecrypt();
    // The vault file of a job of the list, looked up in the folder this
    // thread holds; a result code when there is none.
    int findListFile(const QString &itemPath, VYRFile **file);
    void releaseHeldFolder();
    // Emits a new percentage at most every 100 ms; 100 always goes out.
    void reportProgress(qint64 position, qint64 total);
    // decrypt, with the copy's times set when hasTime.
    // expectedPlainSize: the record's plain size, or -1 where none is known;
    // sourceRoot: the vault folder a content file source lies below;
    // knownAbsent: nothing was at the destination when the run was planned
    // (PlainCopy::Options::knownAbsent).
    int decryptTo(const QString &source, const QString &destination, bool hasTime, qint64 modifiedMsecs,
                  qint64 expectedPlainSize, const QString &sourceRoot = QString(), bool knownAbsent = false);
    // The content after the header, with progress and cancel after each run
    // of blocks; the result codes of FileCipher::transformBlocks.
    int transformContent(QFileDevice &in, QFileDevice &out, const char *iv, qint64 total);

    QElapsedTimer m_progressClock;
    Brendle::PlainCopy::FolderFacts m_folders;
    int m_lastPercent = 0;

    // Standard primitives, which the thread checker sees, hand the fields
    // over between the caller and the serving thread.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_serving{false}; // once set, for the object's life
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
