/*
 * Gathers the files and folders that putting saved files in place touches and hands them to
 * syncFiles before and after the renames, passing its result back to the caller.
 */
#include "savedurability.h"

#include "fileutils.h"

#include <atomic>

namespace {
std::atomic<void (*)()> g_afterInstallHook{nullptr};

QStringList foldersOf(const QList<QPair<QString, QString>> &installs)
{
    QStringList folders;
    for (const auto &install : installs) {
        // A rename takes an entry out of one folder and puts it into another, so both sides count;
        // a folder they share is listed once.
        for (const QString &path : {install.first, install.second}) {
            const QString folder = Brendle::FileUtils::absolutePath(path);
            if (!folders.contains(folder))
                folders << folder;
        }
    }
    return folders;
}
}

bool SaveDurability::beforeInstall(const QList<QPair<QString, QString>> &installs, const QString &installList)
{
    QStringList files;
    for (const auto &install : installs)
        files << install.first;
    QStringList folders = foldersOf(installs);
    if (!installList.isEmpty()) {
        files << installList;
        const QString folder = Brendle::FileUtils::absolutePath(installList);
        if (!folders.contains(folder))
            folders << folder;
    }
    return Brendle::FileUtils::syncFiles(files, folders);
}

void SaveDurability::setAfterInstallHook(void (*hook)())
{
    g_afterInstallHook.store(hook);
}

bool SaveDurability::afterInstall(const QList<QPair<QString, QString>> &installs)
{
    // Loaded once, so a hook cleared by another thread between the test and the call is not called
    // as null.
    if (auto hook = g_afterInstallHook.load())
        hook();
    return Brendle::FileUtils::syncFiles(QStringList(), foldersOf(installs), false);
}
