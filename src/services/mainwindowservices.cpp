/*
 * The window registers itself in an atomic pointer, through which instance() and the two assertion
 * functions find it, and these functions cope with null. The list-returning variants of encrypt
 * and decrypt run the subclass's plain call first and build their lists only after it succeeds. A
 * failed assertion passes through assertFailed for the report, then endAfterFailedAssertion for
 * the shutdown.
 */
#include "mainwindowservices.h"

#include "utils.h"
#include "vyrlogger.h"
#include "vyritemcontainer.h"

#include <QDialog>
#include <QDir>
#include <QUuid>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
std::atomic<MainWindowServices *> g_instance{nullptr};
std::atomic<AssertionExit> g_assertionExit{nullptr};
}

MainWindowServices::MainWindowServices(QWidget *parent) : QMainWindow(parent)
{
    g_instance.store(this);
}

MainWindowServices::~MainWindowServices()
{
    MainWindowServices *self = this;
    // Clears the pointer only while it still names this window: if A is built, then B, destroying
    // A leaves B registered.
    g_instance.compare_exchange_strong(self, nullptr);
}

MainWindowServices *MainWindowServices::instance()
{
    return g_instance.load();
}

int MainWindowServices::execDialog(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    // Looked up by name at run time, since a plain QDialog has no such signal. The unique
    // connections keep a dialog that is run twice from being connected twice.
    if (dialog->metaObject()->indexOfSignal("userAction()") >= 0)
        connect(dialog, SIGNAL(userAction()), this, SLOT(startTimeOut()), Qt::UniqueConnection);
    connect(this, SIGNAL(appLocked()), dialog, SLOT(reject()), Qt::UniqueConnection);
    return dialog->exec();
}

bool MainWindowServices::canWriteTo(const QFileInfo &folder)
{
    // QDir takes an empty path for the current directory, so the probe would land there.
    if (folder.filePath().isEmpty())
        return false;
    QDir dir(folder.absoluteFilePath());
    const QString probe = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // mkdir makes no missing parents, so a folder that does not exist gives false too.
    if (!dir.mkdir(probe))
        return false;
    return dir.rmdir(probe);
}

bool MainWindowServices::encryptItemsWritten(const QString &containerPath,
                                             const QStringList &localPaths,
                                             QStringList &encryptedFiles)
{
    encryptedFiles.clear();
    if (!encryptItems(containerPath, localPaths))
        return false;
    QList<DirTreeEntry> entries;
    Utils::expandDirTree(localPaths, &entries);
    for (const DirTreeEntry &entry : qAsConst(entries)) {
        if (!entry.isFolder)
            encryptedFiles << QFileInfo(entry.path).absoluteFilePath();
    }
    return true;
}

bool MainWindowServices::decryptItemsWritten(const QList<VYRItem *> &items,
                                             const QString &localFolder,
                                             QStringList &writtenItemPaths)
{
    writtenItemPaths.clear();
    if (!decryptItems(items, localFolder))
        return false;
    QStringList relative;
    // Only the items' own full paths are used; relative just serves the call.
    for (VYRItem *item : expandItemList(items, QString(), relative))
        writtenItemPaths << item->getFullPath();
    return true;
}

QWidget *MainWindowServices::openRepairProgress(QWidget *, QObject *)
{
    return nullptr;
}

void assertFailed(const char *file, int line, const char *function, const char *condition)
{
    std::fprintf(stderr, "Assertion failed at %s:%d inside %s Condition: %s\n", file, line,
                 function, condition);
    std::fflush(stderr);
    if (MainWindowServices *w = MainWindowServices::instance())
        w->reportAssertion(QString::fromUtf8(file), line, QString::fromUtf8(function),
                           QString::fromUtf8(condition));
}

void setAssertionExit(AssertionExit exit)
{
    g_assertionExit.store(exit);
}

void endAfterFailedAssertion()
{
    // The window goes first, while file logging still runs. The flush comes last because _exit
    // writes out no stdio buffers.
    if (MainWindowServices *w = MainWindowServices::instance())
        w->shutDownAfterFailure();
    VYRLogger::stopFileLogging();
    std::fflush(nullptr);
    if (AssertionExit exit = g_assertionExit.load()) {
        // If the replacement returns, VYR_ASSERT goes on to std::exit, so a test that wants to
        // survive must leave by other means, such as throwing.
        exit(EXIT_FAILURE);
        return;
    }
    ::_exit(EXIT_FAILURE);
}
