/*
 * Carries the layer's messages and libfuse's own output to one replaceable sink, held in a
 * process-wide slot guarded by a mutex. Once routeFuseLog has run, libfuse's lines are formatted,
 * given one of the layer's levels and passed through layerLog like the rest.
 */
#include "dokanlayer.h"
#include "dokanlayer_fuse.h"
#include "dokanlayer_log.h"

#include <QDebug>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

struct LogSink
{
    std::mutex mutex;
    DokanLogSink sink;
};

LogSink &logSink()
{
    // Never destroyed: request threads and the exit hook may outlive statics.
    static LogSink *s = new LogSink;
    return *s;
}

void fuseLogFunction(enum fuse_log_level level, const char *format, va_list ap)
{
    char buffer[1024];
    vsnprintf(buffer, sizeof buffer, format, ap);
    QString text = QString::fromLocal8Bit(buffer).trimmed();
    // libfuse's numbers rise as severity falls: a warning (4) lies above FUSE_LOG_ERR (3) and so
    // becomes 1, not 2.
    const int ourLevel = level <= FUSE_LOG_ERR ? 2 : (level <= FUSE_LOG_INFO ? 1 : 0);
    DokanLayer::layerLog(ourLevel, QStringLiteral("fuse: ") + text);
}

} // namespace

namespace DokanLayer {

void layerLog(int level, const QString &message)
{
    // Copied under the lock but called outside it, so a sink that itself logs or sets another sink
    // does not deadlock.
    DokanLogSink sink;
    {
        LogSink &s = logSink();
        std::lock_guard<std::mutex> lock(s.mutex);
        sink = s.sink;
    }
    if (sink)
        sink(level, message);
    else if (level >= 2)
        qWarning().noquote() << message;
    else
        qDebug().noquote() << message;
}

void routeFuseLog()
{
    fuse_set_log_func(fuseLogFunction);
}

} // namespace DokanLayer

void dokanSetLogSink(const DokanLogSink &sink)
{
    LogSink &s = logSink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = sink;
}
