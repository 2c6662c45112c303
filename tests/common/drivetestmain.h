#pragma once

// The main of a test executable that mounts vaults: a home folder of its
// own, set before anything reads HOME (the mount folders lie below it), and
// every mount gone before the test's objects are.

#include "appglobals.h"
#include "dokanlayer.h"
#include "dokanworker.h"
#include "vyrvault.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

// In a test case's start: without a usable /dev/fuse the mounting tests
// are skipped here, and fail on CI, which must run them.
#define VYR_REQUIRE_FUSE()                                                       \
    do {                                                                         \
        if (!dokanAvailable()) {                                                 \
            if (qgetenv("CI") == "true")                                         \
                QFAIL("FUSE (/dev/fuse) is not usable on this CI machine");      \
            QSKIP("FUSE (/dev/fuse) is not usable here");                        \
        }                                                                        \
    } while (false)

// A new vault in folder, loaded, and so mounted when the mount type asks
// for it; null when its folder or version file cannot be written.
inline std::unique_ptr<VYRVault> newDriveVault(const QString &name, const QString &folder, const VYRKey &key)
{
    if (!QDir().mkpath(folder))
        return nullptr;
    std::unique_ptr<VYRVault> vault(new VYRVault(nullptr, name, folder, 3, key));
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    if (vault->saveVaultVersion() != 0)
        return nullptr;
    vault->setLoaded(true);
    return vault;
}

class DriveTestHome
{
public:
    DriveTestHome()
    {
        if (m_dir.isValid())
            qputenv("HOME", QFile::encodeName(m_dir.path()));
    }
    // Never walks into a mount that is still there.
    ~DriveTestHome()
    {
        if (!dokanActiveMountPoints().isEmpty())
            m_dir.setAutoRemove(false);
    }
    Q_DISABLE_COPY(DriveTestHome)
    bool isValid() const { return m_dir.isValid(); }
    QTemporaryDir *dir() { return &m_dir; }

private:
    QTemporaryDir m_dir;
};

// Runs the test class in an application of the given kind, then unmounts
// whatever the tests left mounted.
template <class Application, class Test>
int execDriveTest(int argc, char **argv)
{
    Application app(argc, argv);
    Test test;
    const int result = QTest::qExec(&test, argc, argv);
    DokanWorker::unmountAll();
    return result;
}
