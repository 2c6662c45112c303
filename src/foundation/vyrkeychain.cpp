#include "vyrkeychain.h"

#include "fileutils.h"
#include "vyrlogger.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace {

void prepare(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_5_9);
    stream.setByteOrder(QDataStream::BigEndian);
}

} // namespace

VYRKeyChain::VYRKeyChain(const QString &path) : m_path(path)
{
    read();
}

VYRKeyChain::~VYRKeyChain() = default;

int VYRKeyChain::read()
{
    Brendle::RegularFile file(m_path);
    if (!file.exists())
        return 0;
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_E << "error reading keychain" << file.errorString();
        return 1;
    }
    QDataStream in(&file);
    prepare(in);

    // The key operator refuses entries that are not 128 bytes, so a damaged
    // entry fails the read instead of reaching the transforms.
    qint32 version = 0;
    in >> version >> m_entries;
    if (in.status() != QDataStream::Ok || version != CurrentVersion || !in.atEnd()) {
        // The older form has no version field and starts with the count.
        version = 0;
        file.seek(0);
        in.resetStatus();
        in >> m_entries;
        if (in.status() == QDataStream::Ok && !in.atEnd())
            in.setStatus(QDataStream::ReadCorruptData);
    }
    m_version = version;
    const int status = int(in.status());
    if (status != QDataStream::Ok) {
        LOG_E << "VYRKeyChain::read failed. Status=" << status;
        m_entries.clear();
    }
    file.close();
    return status;
}

int VYRKeyChain::write()
{
    // The only wrapped copy of the vault key: written beside the old file and
    // renamed over it only when complete and flushed.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        LOG_E << "error writing keychain" << file.errorString();
        return 1;
    }
    Brendle::FileUtils::keepToOwner(file);
    QDataStream out(&file);
    prepare(out);
    out << CurrentVersion << m_entries;
    // commit() does not see a failure of its own final flush: flush first.
    if (out.status() != QDataStream::Ok || !file.flush() || !file.commit()) {
        LOG_E << "error writing keychain" << file.errorString();
        return 1;
    }
    m_version = CurrentVersion;
    return 0;
}

int VYRKeyChain::getKey(const QString &name, VYRKey *out) const
{
    const auto it = m_entries.constFind(name);
    if (it == m_entries.constEnd() || !out)
        return 1;
    *out = it.value();
    return 0;
}

int VYRKeyChain::setKey(const QString &name, const VYRKey &key)
{
    m_entries.insert(name, key);
    return write();
}
