/*
 * Reads and writes the small version file of a vault folder through QDataStream. read() checks all
 * the values before it hands out any, and write() replaces the file through QSaveFile. Both return
 * 0 or 1, log their failures, and set the known mark only on success; nothing here clears it
 * again, so a later failed read leaves it set.
 */
#include "vaultversionfile.h"

#include "fileutils.h"
#include "vaultlayout.h"
#include "vyrcrypto.h"
#include "vyrlogger.h"

#include <QDataStream>
#include <QSaveFile>

int VaultVersionFile::read(const Brendle::VaultLayout &layout, int maxVersion, Fields *out)
{
    const QString fileName = layout.versionFile();
    Brendle::RegularFile file(layout.hasFolder() ? fileName : QString());
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_E << "Cannot read version file" << fileName;
        LOG_E << "error" << file.errorString();
        return 1;
    }
    QDataStream in(&file);
    // Stream version and byte order must stay equal to those in write(); left to the default, the
    // stream version would follow the Qt in use and the encoding could change with it.
    in.setVersion(QDataStream::Qt_5_9);
    in.setByteOrder(QDataStream::BigEndian);
    qint32 version = 0, location = 0, cipherId = 0;
    QUuid id;
    in >> version >> id >> location >> cipherId;
    // A damaged version file must not turn into a vault of another format.
    if (in.status() != QDataStream::Ok || version < 1 || version > maxVersion
        || !VYRCipherProps::isValidId(cipherId) || id.isNull()) {
        LOG_E << "Cannot read version file" << fileName;
        LOG_E << "error" << "damaged version file";
        return 1;
    }
    // Reached only after every check, so on failure the caller's fields keep their old values.
    out->version = version;
    out->id = id;
    out->locationType = location;
    out->cipherId = cipherId;
    m_known.store(true);
    return 0;
}

int VaultVersionFile::write(const Brendle::VaultLayout &layout, const Fields &fields)
{
    const QString fileName = layout.versionFile();
    if (!layout.hasFolder()) {
        LOG_E << "Cannot write version file" << fileName << "error" << "no vault folder";
        return 1;
    }
    // QSaveFile writes to a temporary file until commit(), so a return before that leaves the old
    // version file in place.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        LOG_E << "Cannot write version file" << fileName << "error" << file.errorString();
        return 1;
    }
    Brendle::FileUtils::keepToOwner(file);
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_9);
    out.setByteOrder(QDataStream::BigEndian);
    out << qint32(fields.version) << fields.id << qint32(fields.locationType) << qint32(fields.cipherId)
        << fields.name;
    if (out.status() != QDataStream::Ok || !file.commit()) {
        LOG_E << "Cannot write version file" << fileName << "error" << file.errorString();
        return 1;
    }
    m_known.store(true);
    return 0;
}
