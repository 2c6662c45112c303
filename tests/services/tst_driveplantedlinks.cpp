// The virtual drive, mounted for real, on a vault folder that another
// account can write: a link planted in place of a content folder leads
// nowhere. Files made, opened, rewritten or deleted through the mount never
// reach the linked folder, and nothing there changes. The vault folder
// itself is reached through a link of the user's own, which goes on working.

#include "appglobals.h"
#include "dokanlayer.h"
#include "dokanworker.h"
#include "fileutils.h"
#include "vyrfile.h"
#include "vyrvault.h"
#include "drivetestmain.h"
#include "testfiles.h"

#include <QtTest>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {
QTemporaryDir *g_home = nullptr;
}

class TestDrivePlantedLinks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void linkLeadsNowhere_data();
    void linkLeadsNowhere();

private:
    // The folder relative (below the vault folder) moved outside and a link
    // to it put in its place, as another account could do.
    bool plant(const QString &relative);

    std::unique_ptr<VYRVault> m_vault;
    QString m_folder;
    QString m_outside;
    VYRKey m_key;
};

void TestDrivePlantedLinks::initTestCase()
{
    VYR_REQUIRE_FUSE();
    QCOMPARE(QDir::homePath(), g_home->path());
    MountType.store(MountFolder);
    DokanWorker::registerWithVaults();
}

void TestDrivePlantedLinks::cleanupTestCase()
{
    DokanWorker::unmountAll();
    MountType.store(MountNone);
}

void TestDrivePlantedLinks::cleanup()
{
    if (m_vault && m_vault->isLoaded())
        m_vault->unload();
    m_vault.reset();
    DokanWorker::unmountAll();
    QVERIFY(dokanActiveMountPoints().isEmpty());
}

bool TestDrivePlantedLinks::plant(const QString &relative)
{
    const QString inside = m_folder + QLatin1Char('/') + relative;
    const QString moved = m_outside + QLatin1Char('/') + relative;
    if (QFileInfo::exists(inside) ? !QDir().rename(inside, moved) : !QDir().mkpath(moved))
        return false;
    return QFile::link(moved, inside);
}

void TestDrivePlantedLinks::linkLeadsNowhere_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("a new file (every content folder planted)") << "new";
    QTest::newRow("a file read (its content folder planted)") << "read";
    QTest::newRow("a file written (its content folder planted)") << "write";
    QTest::newRow("a file rewritten from its start (its content folder planted)") << "rewrite";
    QTest::newRow("a file deleted (its content folder planted)") << "delete";
}

void TestDrivePlantedLinks::linkLeadsNowhere()
{
    QFETCH(QString, road);
    const QString base = g_home->filePath(QStringLiteral("shared-") + QUuid::createUuid().toString(QUuid::Id128));
    QVERIFY(QDir().mkpath(base + QStringLiteral("/real")));
    m_outside = base + QStringLiteral("/other");
    QVERIFY(QDir().mkpath(m_outside));
    m_folder = base + QStringLiteral("/vault");
    QVERIFY(QFile::link(QStringLiteral("real"), m_folder));
    m_vault = newDriveVault(QStringLiteral("Shared"), m_folder, m_key);
    QVERIFY(m_vault);
    const QString mp = m_vault->getMountPath();
    QVERIFY(!mp.isEmpty());
    const QByteArray file = QFile::encodeName(mp + QStringLiteral("/a.txt"));

    if (road == "new") {
        for (int i = 0; i < 256; ++i)
            QVERIFY(plant(QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0'))));
    } else {
        // Made through the mount itself, so the road to the vault folder works.
        const int fd = ::open(file.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "the user's text", 15), ssize_t(15));
        QCOMPARE(::close(fd), 0);
        QCOMPARE(m_vault->save(), 0);
        auto *item = qobject_cast<VYRFile *>(m_vault->findChild(QStringLiteral("a.txt")));
        QVERIFY(item);
        QVERIFY(plant(Brendle::FileUtils::uuidToFileName(item->getId()).left(2)));
    }
    const QStringList before = TestFiles::readTree(m_outside);

    bool done = false;
    if (road == "new" || road == "write" || road == "rewrite") {
        const int flags = road == "new" ? O_CREAT | O_EXCL | O_WRONLY
                                        : (road == "rewrite" ? O_WRONLY | O_TRUNC : O_WRONLY);
        const int fd = ::open(file.constData(), flags, 0600);
        done = fd >= 0 && ::write(fd, "planted", 7) == 7;
        if (fd >= 0)
            done = ::close(fd) == 0 && done;
    } else if (road == "read") {
        const int fd = ::open(file.constData(), O_RDONLY);
        char buffer[64];
        done = fd >= 0 && ::read(fd, buffer, sizeof buffer) == 15;
        if (fd >= 0)
            ::close(fd);
    } else {
        QCOMPARE(::unlink(file.constData()), 0);
        QCOMPARE(m_vault->save(), 0);
    }
    QVERIFY(!done);
    QCOMPARE(TestFiles::readTree(m_outside), before);
}

int main(int argc, char **argv)
{
    DriveTestHome home;
    if (!home.isValid())
        return 1;
    g_home = home.dir();
    return execDriveTest<QCoreApplication, TestDrivePlantedLinks>(argc, argv);
}

#include "tst_driveplantedlinks.moc"
