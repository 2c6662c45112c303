#pragma once

#include <QByteArray>
#include <QDebug>
#include <QIODevice>
#include <QString>
#include <memory>

namespace LogLevel {
enum Level : int { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Fatal = 5 };
}

// One device per log call. It collects everything the stream writes and hands
// the whole message to VYRLogger::writeLine when it is destroyed, so a long
// message that the text stream flushes in pieces still becomes one line.
class LogDevice : public QIODevice
{
    Q_OBJECT
public:
    LogDevice(int level, const char *file, int line, const char *function);
    ~LogDevice() override;

protected:
    qint64 readData(char *data, qint64 maxLen) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    int m_level;
    const char *m_file;
    int m_line;
    const char *m_function;
    QByteArray m_text;
};

// The stream a log call returns: QDebug formatting on a LogDevice that it owns.
class LogStream
{
public:
    LogStream(int level, const char *file, int line, const char *function);
    LogStream(LogStream &&other) noexcept;
    ~LogStream();

    template <typename T>
    LogStream &operator<<(const T &value)
    {
        if (m_debug)
            *m_debug << value;
        return *this;
    }
    LogStream &operator<<(QDebug &(*manipulator)(QDebug &))
    {
        if (m_debug)
            manipulator(*m_debug);
        return *this;
    }

private:
    Q_DISABLE_COPY(LogStream)
    std::unique_ptr<LogDevice> m_device; // destroyed after the QDebug has flushed into it
    std::unique_ptr<QDebug> m_debug;
};

class VYRLogger
{
public:
    static LogStream log(int level, const char *file, int line, const char *function);
    static void writeLine(int level, const char *file, int line, const char *function,
                          const QString &message);

    static void setLogFileName(const QString &path);
    static QString logFileName();
    static void setLevel(int level);
    static int level();
    static bool isEnabled(int level);
    static void startFileLogging();
    static bool isFileLoggingActive();
    static void LogPlatformInfo();
    static char levelLetter(int level);
    // A vault's plain item name or path for a line of any level: the text
    // itself while a debug level is set (-d), else a mark that names
    // nothing. Without -d no line names what a vault holds.
    static QString item(const QString &plainName);

    // Closes the log file again; used by tests that start file logging.
    static void stopFileLogging();
};

// The level is tested before the stream is built, so a dropped line costs a
// comparison; the printed output is the same as calling VYRLogger::log.
#define VYRLOG(lvl) \
    for (bool vyrLogOnce_ = VYRLogger::isEnabled(lvl); vyrLogOnce_; vyrLogOnce_ = false) \
        VYRLogger::log((lvl), __FILE__, __LINE__, Q_FUNC_INFO)

#define LOG_T VYRLOG(LogLevel::Trace)
#define LOG_D VYRLOG(LogLevel::Debug)
#define LOG_I VYRLOG(LogLevel::Info)
#define LOG_W VYRLOG(LogLevel::Warning)
#define LOG_E VYRLOG(LogLevel::Error)
#define LOG_F VYRLOG(LogLevel::Fatal)
