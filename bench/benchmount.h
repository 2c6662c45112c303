#pragma once

// What the benchmarks that mount vaults share: a home of the run's own,
// vaults made, mounted in folders and taken down again, and the gocryptfs
// mount they measure against.

#include "appglobals.h"
#include "dokanlayer.h"
#include "dokanworker.h"
#include "vyrkey.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <vector>

#include <cerrno>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace BenchMount {

inline QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Another program for the mount to serve: this executable started afresh
// with the arguments given (its main() tells the role by the first one),
// never a fork of this process. The mount's server runs here: after a fork
// it would copy every page it writes while the child lives, and only its
// side of a comparison would pay for that. The child's pid, or -1.
inline pid_t spawnSelf(QList<QByteArray> args)
{
    char self[] = "/proc/self/exe";
    std::vector<char *> argv{self};
    for (QByteArray &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, self, nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

// The same, waited for, with what the child wrote to its standard output in
// output. True when it ran and exited with 0.
inline bool runSelf(QList<QByteArray> args, QByteArray *output)
{
    output->clear();
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    char self[] = "/proc/self/exe";
    std::vector<char *> argv{self};
    for (QByteArray &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const bool spawned = ::posix_spawn(&pid, self, &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned) {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            output->append(buffer, int(n));
        }
    }
    ::close(pipeFds[0]);
    if (!spawned)
        return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A temporary home for the run, made before the application object: HOME
// points at it, so the settings and mount folders of the run are its own.
class Home
{
public:
    Home()
    {
        if (m_dir.isValid())
            qputenv("HOME", native(m_dir.path()));
    }
    Q_DISABLE_COPY(Home)

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Once the application object exists: a vault that loads mounts in a
    // folder. False, and said, where FUSE is missing.
    bool startMounting()
    {
        if (!dokanAvailable()) {
            std::fprintf(stderr, "FUSE is not available here\n");
            return false;
        }
        VYRLogger::setLevel(LogLevel::Error);
        DokanWorker::registerWithVaults();
        MountType.store(MountFolder);
        return true;
    }

    // Ends every mount; a mount that stays keeps the folder it lives in.
    void endMounting()
    {
        DokanWorker::unmountAll();
        if (!dokanActiveMountPoints().isEmpty())
            m_dir.setAutoRemove(false);
    }

private:
    QTemporaryDir m_dir;
};

// A new vault of version 3 in folder, loaded and so mounted (its mount path
// is empty when it did not mount).
inline VYRVault *mountVault(const QString &name, const QString &folder, int cipherId = 3)
{
    QDir().mkpath(folder);
    auto *vault = new VYRVault(nullptr, name, folder, cipherId, VYRKey());
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->saveVaultVersion();
    vault->setLoaded(true);
    return vault;
}

// Unmounted (when it still is), unloaded and freed.
inline void closeVault(VYRVault *vault)
{
    vault->setLoaded(false);
    vault->unload();
    delete vault;
}

// A gocryptfs mount of a fresh cipher folder, for a baseline measured in the
// same run; not mounted when gocryptfs is not installed or did not mount.
struct GocryptfsMount
{
    QString cipher;
    QString plain;
    bool mounted = false;

    explicit GocryptfsMount(const QString &base)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("gocryptfs")).isEmpty())
            return;
        cipher = base + QStringLiteral("/gcipher");
        plain = base + QStringLiteral("/gplain");
        QDir().mkpath(cipher);
        QDir().mkpath(plain);
        const QStringList pass{QStringLiteral("-extpass"), QStringLiteral("echo benchpassword")};
        if (quiet(QStringList{QStringLiteral("-q"), QStringLiteral("-init"), QStringLiteral("-scryptn"),
                              QStringLiteral("10")}
                  + pass + QStringList{cipher})
            != 0)
            return;
        mounted = quiet(QStringList{QStringLiteral("-q")} + pass + QStringList{cipher, plain}) == 0;
    }
    ~GocryptfsMount()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("fusermount3"), QStringList{QStringLiteral("-u"), plain});
    }
    Q_DISABLE_COPY(GocryptfsMount)

    // gocryptfs run with its messages (it also writes to the system log)
    // kept out of the bench's output; its exit code.
    static int quiet(const QStringList &arguments)
    {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(QStringLiteral("gocryptfs"), arguments);
        if (!p.waitForFinished(60000))
            return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

} // namespace BenchMount
