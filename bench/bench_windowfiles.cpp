// Many small files added to a vault and extracted again through the real
// main window (encryptItems, decryptItems) on a temporary vault, against
// copies of the same files made in the same run: a copy with an fsync per
// file for adding, a plain copy for extracting. A timer in the window's
// thread measures the longest pause of its event loop during each run.
//
//   bench_windowfiles [--files N] [--size BYTES]   (default 2000 files of 100 KiB)
//
// Runs without a display (offscreen) unless QT_QPA_PLATFORM says otherwise.
#include "benchcopy.h"
#include "benchwindow.h"
#include "vyrlogger.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr qint64 kPauseLimitMs = 100;

// The gaps between the ticks of a fast timer in the window's thread.
class PauseMeter
{
public:
    PauseMeter()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            const qint64 gap = now - m_last;
            m_last = now;
            m_longest = qMax(m_longest, gap);
            if (gap > kPauseLimitMs)
                ++m_over;
        });
    }
    void start()
    {
        m_longest = 0;
        m_over = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    void stop()
    {
        m_timer.stop();
        // The stretch since the last tick counts as well.
        const qint64 gap = m_clock.elapsed() - m_last;
        m_longest = qMax(m_longest, gap);
        if (gap > kPauseLimitMs)
            ++m_over;
    }
    qint64 longest() const { return m_longest; }
    int over() const { return m_over; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    int m_over = 0;
};

// Copies every file into target, with an fsync of each copy when asked.
bool copyAll(const QStringList &paths, const QString &target, bool syncEach)
{
    if (!QDir().mkpath(target))
        return false;
    for (const QString &path : paths) {
        QFile in(path);
        QFile out(target + QLatin1Char('/') + QFileInfo(path).fileName());
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || !BenchCopy::copyBlocks(in, out) || !out.flush())
            return false;
        if (syncEach && ::fsync(out.handle()) != 0)
            return false;
    }
    return true;
}

double seconds(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int count = 2000;
    int size = 100 * 1024;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--files"))
            count = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--size"))
            size = args.at(i + 1).toInt();
    }
    if (count <= 0 || size < 0) {
        std::fprintf(stderr, "usage: bench_windowfiles [--files N] [--size BYTES]\n");
        return 1;
    }
    VYRLogger::setLevel(4); // errors only: a log line per file is no part of the run

    QTemporaryDir dir; // removed with everything in it when main returns
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    const QString source = base + QStringLiteral("/src/many");
    QStringList paths;
    if (!BenchCopy::makeFiles(source, count, size, &paths)) {
        std::fprintf(stderr, "cannot write the sources in %s\n", qPrintable(base));
        return 1;
    }
    ::sync();

    QElapsedTimer t;
    t.start();
    if (!copyAll(paths, base + QStringLiteral("/copy-synced"), true)) {
        std::fprintf(stderr, "synced copy failed\n");
        return 1;
    }
    const double syncedCopy = seconds(t);
    ::sync();
    t.start();
    if (!copyAll(paths, base + QStringLiteral("/copy-plain"), false)) {
        std::fprintf(stderr, "plain copy failed\n");
        return 1;
    }
    const double plainCopy = seconds(t);
    ::sync();

    WindowFixture f;
    if (!BenchWindow::start(f, base))
        return 1;

    PauseMeter meter;
    meter.start();
    t.start();
    const bool added = f.window->encryptItems(QStringLiteral("Home"), {source});
    const double addTime = seconds(t);
    meter.stop();
    const qint64 addPause = meter.longest();
    const int addOver = meter.over();
    // What the action does next: the index saved, with the content synced.
    t.start();
    f.window->updateContainer(QStringLiteral("Home"));
    QThreadPool::globalInstance()->waitForDone();
    const double saveTime = seconds(t);
    auto *folder = VYRFileSystem::instance()->getItemByPath(QStringLiteral("Home/many"));
    auto *container = qobject_cast<VYRItemContainer *>(folder);
    if (!added || !container || container->children().size() != count) {
        std::fprintf(stderr, "adding failed (%d items)\n", container ? int(container->children().size()) : -1);
        return 1;
    }
    ::sync();

    const QString out = base + QStringLiteral("/out");
    QDir().mkpath(out);
    meter.start();
    t.start();
    const bool extracted = f.window->decryptItems(QList<VYRItem *>{folder}, out);
    const double extractTime = seconds(t);
    meter.stop();
    if (!extracted || QDir(out + QStringLiteral("/many")).entryList(QDir::Files).size() != count) {
        std::fprintf(stderr, "extracting failed\n");
        return 1;
    }
    const qint64 extractPause = meter.longest();
    const int extractOver = meter.over();
    f.tearDown();

    const double addRatio = (addTime + saveTime) / syncedCopy;
    const double extractRatio = extractTime / plainCopy;
    std::printf("%d files of %d bytes in %s\n", count, size, qPrintable(base));
    std::printf("copy, fsync per file      %7.3f s\n", syncedCopy);
    std::printf("copy, plain               %7.3f s\n", plainCopy);
    std::printf("encryptItems              %7.3f s  + index save %.3f s\n", addTime, saveTime);
    std::printf("decryptItems              %7.3f s\n", extractTime);
    std::printf("add through the window, to the copy with an fsync per file: %.2f (target at most 3): %s\n",
                addRatio, addRatio <= 3 ? "met" : "MISSED");
    std::printf("extract through the window, to the plain copy: %.2f (target at most 3): %s\n", extractRatio,
                extractRatio <= 3 ? "met" : "MISSED");
    const bool calm = addOver == 0 && extractOver == 0;
    std::printf("longest event-loop pause: adding %lld ms (%d over %lld ms), extracting %lld ms (%d over %lld ms)"
                " (target none over %lld ms): %s\n",
                addPause, addOver, kPauseLimitMs, extractPause, extractOver, kPauseLimitMs, kPauseLimitMs,
                calm ? "met" : "MISSED");
    return addRatio <= 3 && extractRatio <= 3 && calm ? 0 : 2;
}
