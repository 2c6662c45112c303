#pragma once

#include "utils.h"
#include "vyrkey.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>

class QFileDevice;
class VYRVault;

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
    int encrypt(const QString &source, const QString &destination, const QString &headerName);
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
    // Emits a new percentage at most every 100 ms; 100 always goes out.
    void reportProgress(qint64 position, qint64 total);
    // The content after the header, with progress and cancel after each run
    // of blocks; the result codes of FileCipher::transformBlocks.
    int transformContent(QFileDevice &in, QFileDevice &out, const char *iv, qint64 total);

    QElapsedTimer m_progressClock;
    int m_lastPercent = 0;

    // Standard primitives, which the thread checker sees, hand the fields
    // over between the caller and the serving thread.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_serving{false}; // once set, for the object's life
    bool m_hasJob = false;
    bool m_stop = false;
};
