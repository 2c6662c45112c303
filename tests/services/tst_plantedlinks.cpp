// Synchronisation and backup of a vault folder that another account can
// write: a link planted in place of a content folder leads nowhere. The
// road fails there and nothing in the linked folder is read, written or
// removed. The vault folder itself is reached through a link of the user's
// own, which goes on working.

#include "appglobals.h"
#include "backup.h"
#include "fileutils.h"
#include "testfiles.h"
#include "utils.h"
#include "vyrfile.h"
#include "vyritemtrylocker.h"
#include "vyrsync.h"
#include "vyrvault.h"

#include <QtTest>
#include <QTemporaryDir>

using TestFiles::readTree;
using TestFiles::writeAll;

class TestPlantedLinks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void linkLeadsNowhere_data();
    void linkLeadsNowhere();

private:
    // The folder relative (below the vault folder) moved outside and a link
    // to it put in its place, as another account could do.
    bool plant(const QString &relative);
    QString path(const QString &relative) const { return m_dir->filePath(relative); }

    QScopedPointer<QTemporaryDir> m_dir;
    VYRKey m_key;
    VYRVault *m_vault = nullptr;
};

void TestPlantedLinks::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(2000);
    qRegisterMetaType<VYRVault *>();
}

void TestPlantedLinks::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path("real")) && QDir().mkpath(path("other")) && QDir().mkpath(path("disk")));
    QVERIFY(QFile::link(QStringLiteral("real"), path("vault")));
    m_vault = new VYRVault(nullptr, QStringLiteral("Shared"), path("vault"), 1, m_key);
    m_vault->setVersion(3);
    m_vault->setId(QUuid::createUuid());
    m_vault->setLocationType(VaultLocationLocal);
    m_vault->setLoaded(true);
    QCOMPARE(m_vault->saveVaultVersion(), 0);
}

void TestPlantedLinks::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    m_vault->unload();
    delete m_vault;
    m_vault = nullptr;
    m_dir.reset();
}

bool TestPlantedLinks::plant(const QString &relative)
{
    const QString inside = path("vault/") + relative;
    const QString moved = path("other/") + relative;
    if (QFileInfo::exists(inside) ? !QDir().rename(inside, moved) : !QDir().mkpath(moved))
        return false;
    return QFile::link(moved, inside);
}

void TestPlantedLinks::linkLeadsNowhere_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("sync a new disk file in (every content folder planted)") << "sync in";
    QTest::newRow("sync a vault file out (its content folder planted)") << "sync out";
    QTest::newRow("back the vault up (its content folder planted)") << "backup";
}

void TestPlantedLinks::linkLeadsNowhere()
{
    QFETCH(QString, road);
    if (road == "sync in") {
        for (int i = 0; i < 256; ++i)
            QVERIFY(plant(QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0'))));
        QVERIFY(writeAll(path("disk/new.txt"), "from the disk"));
    } else {
        QVERIFY(writeAll(path("plain/a.txt"), "the user's text"));
        VYRFile *file = m_vault->addFile(path("plain/a.txt"));
        file->encrypt(path("plain/a.txt"));
        QCOMPARE(m_vault->save(), 0);
        QVERIFY(plant(Brendle::FileUtils::uuidToFileName(file->getId()).left(2)));
    }
    const QStringList before = readTree(path("other"));

    if (road == "backup") {
        Backup backup;
        QVERIFY(backup.vaultToFolder(m_vault, path("backups/2020-01-02_00-00-00"), 0) != 0);
    } else {
        QCOMPARE(VYRSync::addSyncPeer(m_vault, Utils::getHostName(), path("disk"), QStringLiteral("/")), 0);
        VYRSync sync;
        sync.syncFolders(m_vault);
        if (road == "sync out")
            QVERIFY(!QFileInfo::exists(path("disk/a.txt")));
        else
            QVERIFY(!VYRSync::findVaultItem(m_vault, QStringLiteral("/new.txt")));
    }
    QCOMPARE(readTree(path("other")), before);
}

QTEST_GUILESS_MAIN(TestPlantedLinks)
#include "tst_plantedlinks.moc"
