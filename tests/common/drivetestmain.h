#pragma once

// The main of a test executable that mounts vaults: a home folder of its
// own, set before anything reads HOME (the mount folders lie below it), and
// every mount gone before the test's objects are.

#include "dokanlayer.h"
#include "dokanworker.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
