/*
 * Serves reads and writes from a byte array and makes them fail by count; a second class makes
 * writes to real files fail through the process's size limit. In the device, allowed decides how
 * many bytes may move before any are copied, and the running totals then grow by that number.
 */
#include "faultydevice.h"

#include <cstring>

FaultyDevice::FaultyDevice(QObject *parent) : QIODevice(parent) {}

FaultyDevice::FaultyDevice(const QByteArray &content, QObject *parent)
    : QIODevice(parent), m_content(content)
{
}

void FaultyDevice::setWriteLimit(qint64 bytes, Mode mode)
{
    m_writeLimit = bytes;
    m_writeMode = mode;
}

void FaultyDevice::setReadLimit(qint64 bytes, Mode mode)
{
    m_readLimit = bytes;
    m_readMode = mode;
}

bool FaultyDevice::seek(qint64 pos)
{
    if (m_seekFails || pos < 0)
        return false;
    return QIODevice::seek(pos);
}

qint64 FaultyDevice::allowed(qint64 wanted, qint64 done, qint64 limit, Mode mode)
{
    // With limit 10, 8 bytes done and 4 wanted, Short returns 2 and Error returns -1; once 10 are
    // done, Short fails too. Reaching the limit exactly is no failure.
    if (limit < 0 || done + wanted <= limit)
        return wanted;
    ++m_failures;
    const qint64 room = qMax<qint64>(0, limit - done);
    if (mode == Mode::Short && room > 0)
        return room;
    return -1;
}

qint64 FaultyDevice::readData(char *data, qint64 maxLen)
{
    const qint64 p = pos();
    // Clipped to the content before the limit is checked, so asking for more than is left does not
    // trip the limit by itself.
    const qint64 available = qBound<qint64>(0, m_content.size() - p, maxLen);
    const qint64 n = allowed(available, m_read, m_readLimit, m_readMode);
    if (n < 0) {
        setErrorString(QStringLiteral("injected read failure"));
        return -1;
    }
    std::memcpy(data, m_content.constData() + p, size_t(n));
    m_read += n;
    return n;
}

qint64 FaultyDevice::writeData(const char *data, qint64 len)
{
    const qint64 n = allowed(len, m_written, m_writeLimit, m_writeMode);
    if (n < 0) {
        setErrorString(QStringLiteral("injected write failure"));
        return -1;
    }
    const qint64 p = pos();
    if (p + n > m_content.size())
        m_content.resize(int(p + n));
    std::memcpy(m_content.data() + p, data, size_t(n));
    m_written += n;
    return n;
}

ScopedFileSizeLimit::ScopedFileSizeLimit(qint64 bytes)
{
    if (getrlimit(RLIMIT_FSIZE, &m_old) != 0)
        return;
    struct rlimit lowered = m_old;
    lowered.rlim_cur = rlim_t(bytes);
    // Ignored before the limit drops, because SIGXFSZ ends the process by default. Just the soft
    // limit is lowered, so the destructor can raise it again.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    if (!m_active)
        std::signal(SIGXFSZ, m_oldHandler);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    if (!m_active)
        return;
    // The limit goes back up first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}
