/*
 * Mounts a tmpfs, fills it with one filler file and unmounts it again. The folder is remembered
 * once the mount succeeds, and the other operations work on it, so mount() has to come first.
 */
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/mount.h>

SmallDisk::~SmallDisk()
{
    // The detaching unmount works even while files on the disk are still open.
    if (!m_folder.isEmpty())
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool SmallDisk::mount(const QString &folder, const char *size)
{
    if (!QDir().mkpath(folder))
        return false;
    const QByteArray options = QByteArray("size=") + size;
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0)
        return false;
    m_folder = folder;
    return true;
}

bool SmallDisk::fill(qint64 left)
{
    const QString filler = m_folder + QStringLiteral("/.filler");
    QFile file(filler);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray block(4096, 'f');
    // Flushing each block hands it to the kernel, so a full disk ends the loop instead of going
    // unnoticed in QFile's buffer.
    while (file.write(block) == block.size() && file.flush()) {
    }
    file.close();
    // Rounds the filler down and the room wanted up to whole pages: 4194304 bytes with left 5000
    // give 4194304 - 8192 = 4186112.
    const qint64 size = QFileInfo(filler).size() / 4096 * 4096 - (left + 4095) / 4096 * 4096;
    return QFile::resize(filler, qMax<qint64>(0, size));
}

void SmallDisk::empty()
{
    QFile::remove(m_folder + QStringLiteral("/.filler"));
}

bool SmallDisk::setReadOnly(bool readOnly)
{
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    // A remount keeps the files; going read-only fails while one is open for writing.
    return ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", flags, nullptr) == 0;
}
