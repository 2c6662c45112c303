// The vault's drive worker as the vault's threads reach it: a change notice
// goes into the worker and on through the platform to the kernel, which may
// wait there for the mount's requests in flight. Those requests take the
// vault's locks, so a notice under way may hold none of them; and the end
// of the mount must not free the worker under a notice still in it.

#include "appglobals.h"
#include "vaultdriveworker.h"
#include "vyrkey.h"
#include "vyrvault.h"

#include <QtTest>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// What the test's workers did, and the notice they keep waiting.
struct Stage
{
    std::mutex mutex;
    std::condition_variable changed;
    QStringList events;
    bool holding = true; // a notice of heldPath waits inside
    int inside = 0;      // notices of heldPath in a worker now
    std::function<void()> duringMount;
    int mountResult = 0;

    static constexpr const char *heldPath = "/held.txt";

    void note(const QString &event)
    {
        std::lock_guard<std::mutex> lock(mutex);
        events << event;
        changed.notify_all();
    }
    bool waitFor(const std::function<bool()> &done, std::chrono::milliseconds within)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, within, done);
    }
    void letGo()
    {
        std::lock_guard<std::mutex> lock(mutex);
        holding = false;
        changed.notify_all();
    }
    QStringList seen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
};

class StageWorker : public VaultDriveWorker
{
public:
    explicit StageWorker(Stage *stage) : m_stage(stage) {}
    ~StageWorker() override { m_stage = nullptr; }

    int mountDir(VYRVault *) override { return mount(); }
    int mountDisk(VYRVault *) override { return mount(); }
    int unmount() override
    {
        m_stage->note(QStringLiteral("unmount"));
        return 0;
    }
    void itemChanged(const QString &vaultPath) override
    {
        m_stage->note(QStringLiteral("notice ") + vaultPath);
        if (vaultPath == QLatin1String(Stage::heldPath)) {
            std::unique_lock<std::mutex> lock(m_stage->mutex);
            ++m_stage->inside;
            m_stage->changed.notify_all();
            m_stage->changed.wait(lock, [this] { return !m_stage->holding; });
            --m_stage->inside;
        }
        // A worker freed meanwhile is read here (the address sanitizer
        // tells); its stage pointer is gone then.
        if (!m_stage)
            qFatal("a notice went on in a worker that was let go");
        m_stage->note(QStringLiteral("notice ended ") + vaultPath);
    }
    void release() override
    {
        m_stage->note(QStringLiteral("release"));
        delete this;
    }

private:
    int mount()
    {
        if (m_stage->duringMount)
            m_stage->duringMount();
        m_stage->note(QStringLiteral("mount"));
        return m_stage->mountResult;
    }

    Stage *m_stage;
};

} // namespace

class TestVaultDriveWorker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noticeInFlightHoldsNoVaultLock_data();
    void noticeInFlightHoldsNoVaultLock();
    void endOfMountWaitsForNoticeInFlight_data();
    void endOfMountWaitsForNoticeInFlight();

private:
    VYRVault *makeVault(bool load);

    QScopedPointer<QTemporaryDir> m_dir;
    Stage *m_stage = nullptr;
    VYRKey m_key;
};

void TestVaultDriveWorker::initTestCase()
{
    MountType.store(MountFolder);
}

void TestVaultDriveWorker::init()
{
    m_dir.reset(new QTemporaryDir);
    m_stage = new Stage;
    Stage *stage = m_stage;
    VaultDriveWorker::setFactory([stage] { return static_cast<VaultDriveWorker *>(new StageWorker(stage)); });
}

void TestVaultDriveWorker::cleanup()
{
    VaultDriveWorker::setFactory(nullptr);
    delete m_stage;
    m_stage = nullptr;
}

VYRVault *TestVaultDriveWorker::makeVault(bool load)
{
    const QString folder = m_dir->filePath(QStringLiteral("vault"));
    QDir().mkpath(folder);
    auto *vault = new VYRVault(nullptr, QStringLiteral("Vault"), folder, 1, m_key);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    if (load)
        vault->setLoaded(true);
    return vault;
}

// While a notice waits in the worker, the mount's requests (which look at
// the vault's folder before they change anything), the window and other
// notices go on.
void TestVaultDriveWorker::noticeInFlightHoldsNoVaultLock_data()
{
    QTest::addColumn<int>("call");
    QTest::newRow("a request's look at the vault folder") << 0;
    QTest::newRow("the mount path") << 1;
    QTest::newRow("whether it is mounted") << 2;
    QTest::newRow("the last save error") << 3;
    QTest::newRow("another notice") << 4;
}

void TestVaultDriveWorker::noticeInFlightHoldsNoVaultLock()
{
    QFETCH(int, call);
    QScopedPointer<VYRVault> vault(makeVault(true));
    QVERIFY(vault->isMounted());

    std::thread notice([&] { vault->notifyMountedChange(QLatin1String(Stage::heldPath)); });
    const bool inside = m_stage->waitFor([this] { return m_stage->inside == 1; }, 10s);

    std::atomic<bool> answered{false};
    std::thread other([&] {
        switch (call) {
        case 0:
            vault->getPhysicalPath_imp();
            break;
        case 1:
            vault->getMountPath();
            break;
        case 2:
            vault->isMounted();
            break;
        case 3:
            vault->lastSaveError();
            break;
        default:
            vault->notifyMountedChange(QStringLiteral("/other.txt"));
            break;
        }
        answered = true;
        m_stage->note(QStringLiteral("answered"));
    });
    const bool inTime = inside && m_stage->waitFor([&] { return answered.load(); }, 5s);
    m_stage->letGo();
    notice.join();
    other.join();
    QVERIFY(inside);
    QVERIFY2(inTime, "waited for the notice in the worker");
    if (call == 4)
        QVERIFY(m_stage->seen().contains(QStringLiteral("notice ended /other.txt")));
    vault->setLoaded(false);
}

// The mount ends (the vault is unloaded, or its mount failed) while a
// notice is in the worker: the worker is let go only once the notice has
// left it, and no notice reaches it afterwards.
void TestVaultDriveWorker::endOfMountWaitsForNoticeInFlight_data()
{
    QTest::addColumn<bool>("failedMount");
    QTest::newRow("unloaded") << false;
    QTest::newRow("mount failed") << true;
}

void TestVaultDriveWorker::endOfMountWaitsForNoticeInFlight()
{
    QFETCH(bool, failedMount);
    QScopedPointer<VYRVault> vault(makeVault(!failedMount));
    std::thread notice;
    std::atomic<bool> inside{false};
    const auto startNotice = [&] {
        notice = std::thread([&] { vault->notifyMountedChange(QLatin1String(Stage::heldPath)); });
        inside = m_stage->waitFor([this] { return m_stage->inside == 1; }, 10s);
    };
    if (failedMount) {
        // The worker is the vault's while it mounts: a notice may reach it.
        m_stage->mountResult = 1;
        m_stage->duringMount = startNotice;
    } else {
        QVERIFY(vault->isMounted());
        startNotice();
    }

    // On the vault's own thread, as the window ends a mount; the notice is
    // let go meanwhile, after a look at what the end did while it was
    // inside (a look, not a measure: a slow machine only makes it pass
    // more easily).
    std::atomic<bool> ended{false};
    QStringList whileInside;
    std::thread look([&] {
        if (m_stage->waitFor([this] { return m_stage->inside == 1; }, 10s))
            m_stage->waitFor([&] { return ended.load(); }, 200ms);
        whileInside = m_stage->seen();
        m_stage->letGo();
    });
    vault->setLoaded(!vault->isLoaded());
    ended = true;
    m_stage->note(QStringLiteral("ended"));
    look.join();
    if (notice.joinable())
        notice.join();

    QVERIFY(inside);
    QVERIFY2(!whileInside.contains(QStringLiteral("release")), qPrintable(whileInside.join(QStringLiteral(", "))));
    QVERIFY(!whileInside.contains(QStringLiteral("unmount")));
    const QStringList events = m_stage->seen();
    const int noticeEnded = events.indexOf(QStringLiteral("notice ended ") + QLatin1String(Stage::heldPath));
    const int released = events.indexOf(QStringLiteral("release"));
    QVERIFY2(noticeEnded >= 0 && released > noticeEnded, qPrintable(events.join(QStringLiteral(", "))));
    if (!failedMount)
        QVERIFY(events.indexOf(QStringLiteral("unmount")) > noticeEnded);
    QVERIFY(!vault->isMounted());
    // Nothing reaches the worker once it is let go.
    vault->notifyMountedChange(QStringLiteral("/late.txt"));
    QVERIFY(!m_stage->seen().contains(QStringLiteral("notice /late.txt")));
    if (vault->isLoaded())
        vault->setLoaded(false);
}

QTEST_GUILESS_MAIN(TestVaultDriveWorker)
#include "tst_vaultdriveworker.moc"
