/*
 * Turns log calls into whole lines on standard output and, once file logging is started, in a log
 * file too. A LogStream formats through QDebug into its own LogDevice, which passes the collected
 * text to writeLine when the logging statement ends. Level, file and stream sit in one
 * process-wide LoggerState, whose mutex keeps lines from different threads apart. setLogFileName
 * must come before startFileLogging, which does nothing without a name.
 */
#include "vyrlogger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

namespace {
// fileName, file and stream are used only under logMutex; the two atomics can also be read without
// it. The mutex is not recursive, so code that holds it must not log through VYRLogger, or the
// thread waits for itself.
struct LoggerState
{
    QString fileName;
    std::atomic<int> minimumLevel{LogLevel::Info};
    QFile file;
    QTextStream stream;
    std::atomic<bool> fileActive{false};
    QMutex logMutex; // serialises formatting and writing of whole lines
};

// Never freed: threads may log while static objects are being destroyed.
LoggerState &state()
{
    static LoggerState *s = new LoggerState;
    return *s;
}
}

LogDevice::LogDevice(int level, const char *file, int line, const char *function)
    : m_level(level), m_file(file), m_line(line), m_function(function)
{
}

LogDevice::~LogDevice()
{
    // A call that streamed nothing writes no line. The bytes are decoded here in one go, so a
    // character whose bytes came in two writes stays whole.
    if (!m_text.isEmpty())
        VYRLogger::writeLine(m_level, m_file, m_line, m_function, QString::fromUtf8(m_text));
}

qint64 LogDevice::readData(char *, qint64)
{
    return 0;
}

qint64 LogDevice::writeData(const char *data, qint64 len)
{
    if (len > 0)
        m_text.append(data, int(len));
    return len;
}

LogStream::LogStream(int level, const char *file, int line, const char *function)
    : m_device(new LogDevice(level, file, line, function))
{
    // QIODevice refuses writes until it is open, so this comes before QDebug gets the device.
    m_device->open(QIODevice::WriteOnly);
    m_debug.reset(new QDebug(m_device.get()));
}

// The moved-from stream is left with two null pointers, so its destructor hands over nothing and
// the message is written once.
LogStream::LogStream(LogStream &&other) noexcept
    : m_device(std::move(other.m_device)), m_debug(std::move(other.m_debug))
{
}

LogStream::~LogStream()
{
    // Destroying the QDebug flushes its text into the device; only then may the device go, as its
    // destructor emits the line.
    m_debug.reset();
    m_device.reset();
}

LogStream VYRLogger::log(int level, const char *file, int line, const char *function)
{
    return LogStream(level, file, line, function);
}

char VYRLogger::levelLetter(int level)
{
    static const char letters[] = {'T', 'D', 'I', 'W', 'E', 'F'};
    if (level < 0 || level > 5)
        return '\0';
    return letters[level];
}

bool VYRLogger::isEnabled(int level)
{
    return level >= state().minimumLevel.load(std::memory_order_relaxed);
}

void VYRLogger::writeLine(int level, const char *file, int line, const char *function,
                          const QString &message)
{
    Q_UNUSED(function)
    LoggerState &s = state();
    // Tested again because callers of log(), such as LogPlatformInfo, do not pass the macro's
    // check.
    if (level < s.minimumLevel.load(std::memory_order_relaxed))
        return;

    QMutexLocker locker(&s.logMutex);
    const char *base = file ? file : "";
    // Keeps what follows the last slash: src/foundation/vyrlogger.cpp becomes vyrlogger.cpp.
    for (const char *p = base; *p; ++p) {
        if (*p == '/')
            base = p + 1;
    }
    // The message is filled in last, so a %1 inside it is printed as it stands and not taken as
    // the place of a later argument.
    const QString text = QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")))
                             .arg(QChar::fromLatin1(levelLetter(level)))
                             .arg(QString::fromUtf8(base))
                             .arg(line)
                             .arg(message);
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);

    if (s.fileActive.load()) {
        s.stream << text << "\n";
        s.stream.flush();
    }
}

void VYRLogger::setLogFileName(const QString &path)
{
    qDebug() << "logfilename set to" << path;
    QMutexLocker locker(&state().logMutex);
    state().fileName = path;
}

QString VYRLogger::logFileName()
{
    QMutexLocker locker(&state().logMutex);
    return state().fileName;
}

void VYRLogger::setLevel(int level)
{
    state().minimumLevel.store(level);
}

QString VYRLogger::item(const QString &plainName)
{
    // The set minimum decides, not the level of the line: at Info even an error line shows the
    // mark.
    if (level() <= LogLevel::Debug)
        return plainName;
    return QStringLiteral("<item>");
}

int VYRLogger::level()
{
    return state().minimumLevel.load();
}

void VYRLogger::startFileLogging()
{
    LoggerState &s = state();
    QMutexLocker locker(&s.logMutex);
    if (s.fileName.isEmpty())
        return;
    if (s.file.isOpen())
        s.file.close();
    s.file.setFileName(s.fileName);
    // Debug lines name vault items: the file is the user's alone, also when
    // it was left with another mode, and a link or special file is not
    // written to. On failure standard output stays the only sink.
    const int fd = ::open(QFile::encodeName(s.fileName).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat st {};
    // The open descriptor is examined, not the path again, so the answer holds for the very file
    // that is written. O_NONBLOCK keeps the open from hanging on a pipe and is cleared below for a
    // regular file. fchmod is needed because the mode given to open applies only to a file it
    // creates.
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fchmod(fd, 0600) != 0)) {
        ::close(fd);
    } else if (fd >= 0) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        s.file.open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                    QFileDevice::AutoCloseHandle);
    }
    s.stream.setDevice(&s.file);
    s.stream.setCodec("UTF-8");
    s.fileActive.store(true);
    qDebug() << "logging active";
}

void VYRLogger::stopFileLogging()
{
    LoggerState &s = state();
    QMutexLocker locker(&s.logMutex);
    s.fileActive.store(false);
    // Flushed and detached before the close, so the stream is not left pointing at a closed file.
    s.stream.flush();
    s.stream.setDevice(nullptr);
    s.file.close();
}

bool VYRLogger::isFileLoggingActive()
{
    return state().fileActive.load();
}

void VYRLogger::LogPlatformInfo()
{
    static const char *source = "vyrlogging";
    static const char *function = "VYRLogger::LogPlatformInfo";
    // The operating-system line names only the desktop systems the line was
    // made for; on this platform it carries the system's own product name.
    const QString arch = QSysInfo::currentCpuArchitecture().contains(QLatin1String("64"))
                             ? QStringLiteral("64bit")
                             : QStringLiteral("32bit");
    log(LogLevel::Info, source, __LINE__, function) << QSysInfo::prettyProductName() << arch;
    log(LogLevel::Info, source, __LINE__, function) << "Application name:" << QCoreApplication::applicationName();
    log(LogLevel::Info, source, __LINE__, function) << "Organisation :" << QCoreApplication::organizationName();
    log(LogLevel::Info, source, __LINE__, function)
        << "Home folder:" << QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    log(LogLevel::Info, source, __LINE__, function)
        << "Data location:" << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    log(LogLevel::Info, source, __LINE__, function)
        << "Document location:" << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
