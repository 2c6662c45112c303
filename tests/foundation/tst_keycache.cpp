// The threads' key caches: wiped from another thread by the lock, and
// taken off their list by threads that end after the program's static
// objects are gone (a pool's workers at exit).

#include "memoryguard.h"

#include <QProcess>
#include <QtTest>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

const char kChildVariable[] = "VYR_KEY_CACHE_CHILD";

struct Cache
{
    unsigned char bytes[16];
    MemoryGuard::KeyCache guard{this, [](void *self) {
                                    std::memset(static_cast<Cache *>(self)->bytes, 0, sizeof bytes);
                                }};
};

// A worker that keeps a cache of its own until told to end.
class Worker
{
public:
    void start()
    {
        m_thread = std::thread([this] {
            thread_local Cache cache;
            std::unique_lock<std::mutex> lock(m_mutex);
            {
                std::lock_guard<std::mutex> use(cache.guard.lock());
                std::memset(cache.bytes, 0x5a, sizeof cache.bytes);
            }
            m_cache = &cache;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_stop; });
        });
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_cache != nullptr; });
    }
    void stop()
    {
        if (!m_thread.joinable())
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    ~Worker() { stop(); }
    const Cache *cache() const { return m_cache; }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    const Cache *m_cache = nullptr;
    std::thread m_thread;
};

// Made before main: its destructor, which ends the thread, runs after the
// statics made later (the list of caches among them) are destroyed.
Worker g_lateWorker;

} // namespace

class TestKeyCache : public QObject
{
    Q_OBJECT
private slots:
    void forgetReachesOtherThreads();
    void threadEndingAtExit();
};

void TestKeyCache::forgetReachesOtherThreads()
{
    Worker worker;
    worker.start();
    const Cache *cache = worker.cache();
    QCOMPARE(int(cache->bytes[0]), 0x5a);
    MemoryGuard::forgetCachedKeys();
    const unsigned char zeros[16] = {};
    QVERIFY(std::memcmp(cache->bytes, zeros, sizeof zeros) == 0);
    worker.stop();
}

void TestKeyCache::threadEndingAtExit()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(60000));
    const QByteArray errors = child.readAllStandardError();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(QStringLiteral("exit %1: %2").arg(child.exitCode()).arg(QString::fromLocal8Bit(errors))));
    QVERIFY2(!errors.contains("Sanitizer"), errors.constData());
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        // The thread ends, and leaves the list, while the exit runs.
        g_lateWorker.start();
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestKeyCache test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keycache.moc"
