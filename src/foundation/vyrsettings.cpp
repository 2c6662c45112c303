/*
 * Holds settings in a map in memory and loads or saves the whole map as one file. setFileName
 * comes first, then read; changes stay in memory until write. setValue and value add the key
 * prefix, while lookup, globalValue and contains expect the full key. Each store guards its map,
 * file name and modified flag with its own read-write lock, whereas the list of type registrars is
 * shared by all stores under a separate mutex.
 */
#include "vyrsettings.h"

#include "fileutils.h"
#include "storeddata.h"
#include "vyrexception.h"
#include "vyrlogger.h"

#include <QDataStream>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QFileInfo>
#include <QSaveFile>
#include <QThreadPool>
#include <QVector>

#include <cerrno>
#include <cstring>
#include <new>

namespace {
// With this prefix, setValue("Language", v) stores the value under "Settings/Language", which is
// the form contains needs to find it.
const char settingsPrefix[] = "Settings/";

// Created on first use, so a registrar can be added from another unit's static initialiser
// whatever the initialisation order.
QMutex &registrarMutex()
{
    static QMutex mutex;
    return mutex;
}

QVector<VYRSettings::TypeRegistrar> &registrars()
{
    static QVector<VYRSettings::TypeRegistrar> list;
    return list;
}

void prepareStream(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_5_9);
    stream.setByteOrder(QDataStream::BigEndian);
}
}

VYRSettings::VYRSettings()
{
    prepareProcess();
}

VYRSettings::~VYRSettings() = default;

void VYRSettings::prepareProcess()
{
    QVector<TypeRegistrar> pending;
    {
        QMutexLocker locker(&registrarMutex());
        // Copied so that the registrars run without the mutex; one that calls addTypeRegistrar
        // would otherwise wait for itself.
        pending = registrars();
    }
    // Registering a metatype again is harmless, so every store may do it.
    for (TypeRegistrar registrar : qAsConst(pending))
        registrar();
    // The limit belongs to the process-wide pool, so each new store sets it again over any other
    // value.
    QThreadPool::globalInstance()->setMaxThreadCount(1000);
}

void VYRSettings::addTypeRegistrar(TypeRegistrar registrar)
{
    if (!registrar)
        return;
    {
        QMutexLocker locker(&registrarMutex());
        if (registrars().contains(registrar))
            return;
        registrars().append(registrar);
    }
    registrar();
}

// The first call constructs the store and runs the registrars inside the static's initialisation,
// so a registrar must not call instance() itself.
VYRSettings *VYRSettings::instance()
{
    // Never freed: pool tasks may still read settings while the process ends.
    static VYRSettings *store = new VYRSettings;
    return store;
}

QString VYRSettings::settingsKey(const QString &key)
{
    return QLatin1String(settingsPrefix) + key;
}

void VYRSettings::setFileName(const QString &path)
{
    LOG_I << "Settings file name set to" << path;
    QWriteLocker locker(&m_lock);
    m_fileName = path;
}

QString VYRSettings::fileName() const
{
    QReadLocker locker(&m_lock);
    return m_fileName;
}

int VYRSettings::read()
{
    LOG_D << "read settings";
    QWriteLocker locker(&m_lock);
    // Emptied before anything can fail, so a failed read or a missing file does not leave values
    // of an earlier file behind.
    m_values.clear();
    m_modified = false;

    Brendle::RegularFile file(m_fileName);
    if (m_fileName.isEmpty() || !file.exists()) {
        LOG_I << "no settings file found";
        return 0;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_E << "error reading settings" << file.errorString();
        return 1;
    }

    try {
        // Filled aside and taken over only after the whole file has passed, so entries before a
        // damaged one are not kept.
        QMap<QString, QVariant> values;
        QDataStream in(&file);
        prepareStream(in);
        // The file holds the map and nothing else; a short, corrupt or
        // over-long file, one with a key twice, or a value Qt would take in
        // without a check (an unknown type, an impossible date), is not
        // taken as settings.
        bool damaged = false;
        // A QMap is streamed as a count followed by key and value pairs. With a count of 3 and
        // only two pairs in the file, reading the third key fails and ends the loop, so a huge
        // false count does not keep it running.
        quint32 count = 0;
        in >> count;
        for (quint32 i = 0; i < count && !damaged; ++i) {
            QString key;
            QVariant value;
            in >> key;
            damaged = in.status() != QDataStream::Ok || !StoredData::readVariant(in, value)
                      || values.contains(key);
            if (!damaged)
                values.insert(key, value);
        }
        // Covers an empty file too: reading the count fails, the loop runs zero times and the
        // status is not Ok.
        damaged = damaged || in.status() != QDataStream::Ok || !in.atEnd();
        if (damaged || file.error() != QFileDevice::NoError) {
            LOG_E << "error reading settings" << m_fileName
                  << (damaged ? QStringLiteral("the file is damaged") : file.errorString());
            return 1;
        }
        m_values = values;
    } catch (const VYRException &e) {
        LOG_E << "exception during settings read" << e.message();
        LOG_E << "error reading settings" << file.errorString();
        m_values.clear();
        return 1;
    } catch (const std::bad_alloc &) {
        // A damaged element count can ask for more memory than there is.
        LOG_E << "error reading settings" << m_fileName << "the file is damaged";
        m_values.clear();
        return 1;
    }
    return 0;
}

int VYRSettings::write()
{
    LOG_D << "write settings";
    // A write lock although the map is only read: no setValue can slip in between saving the map
    // and clearing the flag.
    QWriteLocker locker(&m_lock);

    if (m_fileName.isEmpty()) {
        LOG_E << "error writing settings" << "no settings file name set";
        return 1;
    }
    // Written beside the old file and renamed over it only when complete, so
    // a failed write leaves the previous settings in place.
    QSaveFile file(m_fileName);
    const bool isNew = !QFileInfo::exists(m_fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        LOG_E << "error writing settings" << m_fileName << file.errorString();
        return 1;
    }
    // The settings are the user's alone; a file that exists keeps its mode.
    if (isNew)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    try {
        QDataStream out(&file);
        prepareStream(out);
        // Cleared so that a number found after streaming does not stem from an earlier call.
        errno = 0;
        out << m_values;
        if (out.status() != QDataStream::Ok) {
            // The device does not always keep the system's reason.
            const int error = errno;
            // Qt's text is used when the file reports an error or errno is 0; otherwise, as with
            // ENOSPC and no file error, the system's text.
            const QString reason = file.error() != QFileDevice::NoError || error == 0
                                       ? file.errorString()
                                       : QString::fromLocal8Bit(std::strerror(error));
            file.cancelWriting();
            LOG_E << "error writing settings" << m_fileName << reason;
            return 1;
        }
    } catch (const VYRException &e) {
        file.cancelWriting();
        LOG_E << "exception during settings write" << e.message();
        LOG_E << "error writing settings" << file.errorString();
        return 1;
    }

    if (!file.commit()) {
        LOG_E << "error writing settings" << m_fileName << file.errorString();
        return 1;
    }
    m_modified = false;
    return 0;
}

void VYRSettings::setValue(const QString &key, const QVariant &value)
{
    const QString fullKey = settingsKey(key);
    QWriteLocker locker(&m_lock);
    // Storing an equal value leaves the flag as it was; a new key or a different value sets it.
    const auto it = m_values.constFind(fullKey);
    if (it == m_values.constEnd() || it.value() != value)
        m_modified = true;
    m_values.insert(fullKey, value);
}

QStringList VYRSettings::keys() const
{
    QReadLocker locker(&m_lock);
    return m_values.keys();
}

QVariant VYRSettings::value(const QString &key) const
{
    QReadLocker locker(&m_lock);
    return m_values.value(settingsKey(key));
}

QVariant VYRSettings::value(const QString &key, const QVariant &defaultValue) const
{
    QReadLocker locker(&m_lock);
    // The default stands in only for a missing key, not for a stored invalid value.
    return m_values.value(settingsKey(key), defaultValue);
}

QVariant VYRSettings::lookup(const QString &fullKey, const QVariant &defaultValue) const
{
    QReadLocker locker(&m_lock);
    return m_values.value(fullKey, defaultValue);
}

QVariant VYRSettings::globalValue(const QString &fullKey, const QVariant &defaultValue)
{
    return instance()->lookup(fullKey, defaultValue);
}

bool VYRSettings::contains(const QString &fullKey) const
{
    QReadLocker locker(&m_lock);
    return m_values.contains(fullKey);
}

bool VYRSettings::isModified() const
{
    QReadLocker locker(&m_lock);
    return m_modified;
}
