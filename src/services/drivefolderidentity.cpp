/*
 * Keeps a folder open together with its device and inode numbers, and tells later whether that
 * folder still stands at its path. watch() replaces what was noted, forget() and the destructor
 * release it, and one mutex guards the fields they share with gone().
 */
#include "drivefolderidentity.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Drive {

FolderIdentity::~FolderIdentity()
{
    forget();
}

void FolderIdentity::watch(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    dev_t dev = 0;
    ino_t ino = 0;
    if (fd >= 0 && ::fstat(fd, &st) == 0) {
        dev = st.st_dev;
        ino = st.st_ino;
    } else if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    // The folder is opened and examined before the mutex is taken, so a slow disk at this point
    // does not hold up gone().
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_fd >= 0)
        ::close(m_fd);
    m_watching = true;
    m_fd = fd;
    m_dev = dev;
    m_ino = ino;
    m_path = native;
}

void FolderIdentity::forget()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_fd >= 0)
        ::close(m_fd);
    m_watching = false;
    m_fd = -1;
    m_dev = 0;
    m_ino = 0;
    m_path.clear();
}

bool FolderIdentity::gone(const QString &fallbackPath) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    struct stat st;
    if (!m_watching) {
        const QByteArray path = QFile::encodeName(fallbackPath);
        return ::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode);
    }
    // A removed folder still answers fstat through the descriptor, but with a link count of 0.
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0 || st.st_nlink == 0)
        return true;
    // Finds a rename or a replacement. The open descriptor keeps the inode number from being given
    // to a new folder meanwhile.
    return ::stat(m_path.constData(), &st) != 0 || st.st_dev != m_dev || st.st_ino != m_ino;
}

} // namespace Drive
