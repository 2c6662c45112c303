#pragma once

#include <QByteArray>
#include <QIODevice>

#include <sys/resource.h>

#include <csignal>

// An in-memory random-access device that fails once a set number of bytes
// has gone through it, to show what a caller does with a failed write or
// read. Limits count bytes over the device's life; -1 means no limit. Open
// it Unbuffered so that the read limit counts the caller's reads, not
// QIODevice's read-ahead.
class FaultyDevice : public QIODevice
{
    Q_OBJECT
public:
    enum class Mode {
        Error, // the write or read that crosses the limit fails with -1
        Short, // it transfers what fits and returns that count; later ones fail
    };

    explicit FaultyDevice(QObject *parent = nullptr);
    explicit FaultyDevice(const QByteArray &content, QObject *parent = nullptr);

    void setWriteLimit(qint64 bytes, Mode mode = Mode::Error);
    void setReadLimit(qint64 bytes, Mode mode = Mode::Error);
    // Makes seek fail from now on.
    void setSeekFails(bool fails) { m_seekFails = fails; }

    QByteArray content() const { return m_content; }
    void setContent(const QByteArray &content) { m_content = content; }
    qint64 bytesWritten() const { return m_written; }
    qint64 bytesRead() const { return m_read; }
    int failures() const { return m_failures; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_content.size(); }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char *data, qint64 maxLen) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    qint64 allowed(qint64 wanted, qint64 done, qint64 limit, Mode mode);

    QByteArray m_content;
    qint64 m_writeLimit = -1;
    qint64 m_readLimit = -1;
    Mode m_writeMode = Mode::Error;
    Mode m_readMode = Mode::Error;
    qint64 m_written = 0;
    qint64 m_read = 0;
    int m_failures = 0;
    bool m_seekFails = false;
};

// Lowers the file size limit of this process (RLIMIT_FSIZE) while alive, so
// that writes to real files beyond the limit fail as on a full disk (EFBIG;
// SIGXFSZ is ignored meanwhile). Covers code that opens files by name,
// QSaveFile included. Not for use while other threads write files.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(qint64 bytes);
    ~ScopedFileSizeLimit();
    bool isActive() const { return m_active; }

private:
    Q_DISABLE_COPY(ScopedFileSizeLimit)
    struct rlimit m_old = {};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_active = false;
};
