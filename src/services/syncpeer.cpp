#include "syncpeer.h"

#include "fileutils.h"
#include "namelimit.h"
#include "vaultlayout.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrkey.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr int kFileVersion = 1;
// No real list or state comes near this; a larger payload is not read into memory.
constexpr qint64 kMaxPayload = qint64(512) << 20;
// The smallest stored records: a uuid and three null strings; a null key and its value.
constexpr qint64 kMinPeerBytes = 16 + 3 * 4;
constexpr qint64 kMinEntryBytes = 4 + 4;

void setStreamFormat(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_5_9);
    stream.setByteOrder(QDataStream::BigEndian);
}

bool hasNul(const QString &text)
{
    return text.contains(QChar(0));
}

// The paths of both files are stored: their names are asked only for
// their shape and their number is not bounded, so that what an older build
// wrote (names bounded by characters, not bytes) still reads.
bool isStoredPath(QStringView path)
{
    return Brendle::isValidPath(path, Brendle::NameRules::Shape, Brendle::AnyDepth);
}

// The folder the vault's files live in; empty when it has none that could
// safely have a name joined to it.
QString vaultFolderOf(VYRVault *vault)
{
    if (!vault)
        return QString();
    QString folder;
    try {
        folder = vault->getPhysicalPath();
    } catch (const VYRException &e) {
        LOG_E << "no vault folder:" << e.message();
        return QString();
    }
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || hasNul(folder))
        return QString();
    return folder;
}

// Reads a container's whole payload; 0 or the open code, StateDamaged when
// the payload cannot be read.
int readContainer(const QString &path, VYRVault *vault, QByteArray *payload)
{
    VYRCryptoFile file(path);
    int cipherId = 0;
    int version = 0;
    const int r = file.open(QIODevice::ReadOnly, &cipherId, vault->getKey(), &version);
    if (r != VYRCryptoFile::Opened)
        return r;
    if (file.size() - file.pos() > kMaxPayload) {
        LOG_E << "payload too large" << path << file.size();
        return SyncPeerStore::StateDamaged;
    }
    *payload = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        LOG_E << "could not read" << path << file.errorString();
        return SyncPeerStore::StateDamaged;
    }
    return 0;
}

// Writes a container beside the target and renames it over the target once
// it is complete and on the disk. 0, the open code or StateWriteFailed.
int writeContainer(const QString &path, VYRVault *vault, const QByteArray &payload)
{
    const QFileInfo target(path);
    const QString tempPath = target.absolutePath() + QLatin1Char('/') + target.fileName()
                             + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128)
                             + QStringLiteral(".tmp");
    VYRCryptoFile file(tempPath);
    VYRKey key = vault->getKey();
    const int r = file.open(QIODevice::WriteOnly | QIODevice::NewOnly, vault->getCipherId(), &key,
                            kFileVersion, QString());
    if (r != VYRCryptoFile::Opened) {
        // The name is new: whatever is there was left by this open.
        QFile::remove(tempPath);
        return r;
    }
    bool ok = file.write(payload) == payload.size() && file.flush()
              && ::fsync(file.handle()) == 0;
    if (!ok)
        LOG_E << "could not write" << tempPath << file.errorString();
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    if (ok && !Brendle::FileUtils::moveFile(tempPath, path)) {
        LOG_E << "could not rename" << tempPath << "to" << path;
        ok = false;
    }
    if (!ok) {
        QFile::remove(tempPath);
        return SyncPeerStore::StateWriteFailed;
    }
    return 0;
}

bool parsePeers(const QByteArray &payload, SyncPeerList *list)
{
    QDataStream in(payload);
    setStreamFormat(in);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > (payload.size() - 4) / kMinPeerBytes)
        return false;
    QSet<QUuid> ids;
    for (quint32 i = 0; i < count; ++i) {
        SyncPeer peer;
        in >> peer.id >> peer.hostName >> peer.diskFolder >> peer.vaultFolder;
        if (in.status() != QDataStream::Ok)
            return false;
        // Two peers with one id would share one state file.
        if (!SyncPeerStore::isValidStoredPeer(peer) || ids.contains(peer.id)) {
            LOG_E << "invalid sync peer" << i << peer.id.toString();
            return false;
        }
        ids.insert(peer.id);
        list->append(peer);
    }
    return in.atEnd();
}

bool parseState(const QByteArray &payload, SyncState *state)
{
    QDataStream in(payload);
    setStreamFormat(in);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > (payload.size() - 4) / kMinEntryBytes)
        return false;
    state->reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        qint32 value = 0;
        in >> key >> value;
        if (in.status() != QDataStream::Ok)
            return false;
        if (!SyncPeerStore::isValidRelativePath(key)) {
            LOG_E << "invalid sync state entry" << i;
            return false;
        }
        state->insert(key, value);
    }
    return in.atEnd();
}

bool startsWithContainerMagic(const QString &path)
{
    Brendle::RegularFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head.size() == 4
           && qFromLittleEndian<quint32>(head.constData()) == VYRCryptoFile::Magic;
}

// The older state files hold the same stream without a container.
int readPlainState(const QString &path, SyncState *state)
{
    Brendle::RegularFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPayload)
        return VYRCryptoFile::NotContainer;
    const QByteArray payload = file.readAll();
    if (file.error() != QFileDevice::NoError || !parseState(payload, state)) {
        LOG_E << "not a sync state file" << path;
        state->clear();
        return VYRCryptoFile::NotContainer;
    }
    return 0;
}

} // namespace

bool SyncPeerStore::isValidVaultFolder(const QString &path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    if (path.size() == 1)
        return true;
    const int last = path.endsWith(QLatin1Char('/')) ? path.size() - 2 : path.size() - 1;
    return isStoredPath(QStringView(path).mid(1, last));
}

bool SyncPeerStore::isValidRelativePath(const QString &path)
{
    return isStoredPath(path);
}

bool SyncPeerStore::isValidLocalDiskFolder(const QString &path)
{
    if (!QDir::isAbsolutePath(path) || hasNul(path))
        return false;
    const QVector<QStringRef> names = path.splitRef(QLatin1Char('/'), Qt::SkipEmptyParts);
    return std::none_of(names.begin(), names.end(), [](const QStringRef &name) {
        return name == QLatin1String(".") || name == QLatin1String("..");
    });
}

bool SyncPeerStore::isValidStoredPeer(const SyncPeer &peer)
{
    return !peer.id.isNull() && !hasNul(peer.hostName) && !peer.diskFolder.isEmpty()
           && !hasNul(peer.diskFolder) && isValidVaultFolder(peer.vaultFolder);
}

bool SyncPeerStore::isValidNewPeer(const QString &hostName, const QString &diskFolder,
                                   const QString &vaultFolder)
{
    return !hasNul(hostName) && isValidLocalDiskFolder(diskFolder)
           && isValidVaultFolder(vaultFolder);
}

QString SyncPeerStore::syncStateFileName(const QUuid &id)
{
    return Brendle::VaultLayout::syncStateName(id);
}

QString SyncPeerStore::syncStateFilePath(VYRVault *vault, const QUuid &id)
{
    const QString folder = vaultFolderOf(vault);
    if (folder.isEmpty() || id.isNull())
        return QString();
    return folder + QLatin1Char('/') + syncStateFileName(id);
}

int SyncPeerStore::readSyncList(SyncPeerList &list, VYRVault *vault)
{
    list.clear();
    if (vaultFolderOf(vault).isEmpty()) {
        LOG_E << "could not read sync list" << "no vault folder";
        return 1;
    }
    const QString path = vault->getSyncListFileName();
    LOG_D << "reading sync list from" << path;
    if (!QFileInfo::exists(path))
        return 0;
    QByteArray payload;
    const int r = readContainer(path, vault, &payload);
    if (r != 0) {
        LOG_E << "could not read sync list" << r;
        return 1;
    }
    if (!parsePeers(payload, &list)) {
        LOG_E << "could not read sync list" << "damaged" << path;
        list.clear();
        return 1;
    }
    return 0;
}

bool SyncPeerStore::writeSyncList(SyncPeerList list, VYRVault *vault)
{
    if (vaultFolderOf(vault).isEmpty()) {
        LOG_E << "could not write sync list" << "no vault folder";
        return true;
    }
    const QString path = vault->getSyncListFileName();
    LOG_D << "saving sync list to" << path;
    // A list the reader would refuse is never stored: it would hide every peer.
    QSet<QUuid> ids;
    for (const SyncPeer &peer : qAsConst(list)) {
        if (!isValidStoredPeer(peer) || ids.contains(peer.id)) {
            LOG_E << "could not write sync list" << "invalid peer" << peer.id.toString();
            return true;
        }
        ids.insert(peer.id);
    }

    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        setStreamFormat(out);
        out << quint32(list.size());
        for (const SyncPeer &peer : qAsConst(list))
            out << peer.id << peer.hostName << peer.diskFolder << peer.vaultFolder;
        if (out.status() != QDataStream::Ok) {
            LOG_E << "could not write sync list" << "serialisation failed";
            return true;
        }
    }
    const int r = writeContainer(path, vault, payload);
    if (r != 0) {
        LOG_E << "could not write sync list" << r;
        return true;
    }
    return false;
}

int SyncPeerStore::addSyncPeer(VYRVault *vault, const QString &hostName,
                               const QString &diskFolder, const QString &vaultFolder)
{
    if (!isValidNewPeer(hostName, diskFolder, vaultFolder)) {
        LOG_E << "invalid sync peer" << hostName << diskFolder << vaultFolder;
        return PeerInvalid;
    }
    SyncPeerList list;
    if (readSyncList(list, vault) != 0) {
        LOG_E << "readSyncList failed";
        return PeerListUnreadable;
    }
    for (const SyncPeer &peer : qAsConst(list)) {
        if (peer.hasFolders(hostName, diskFolder, vaultFolder))
            return PeerExists;
    }
    SyncPeer peer;
    peer.id = QUuid::createUuid();
    peer.hostName = hostName;
    peer.diskFolder = diskFolder;
    peer.vaultFolder = vaultFolder;
    list.append(peer);
    if (writeSyncList(list, vault)) {
        LOG_E << "write synclist failed";
        return PeerListUnwritable;
    }
    return PeerDone;
}

int SyncPeerStore::delSyncPeer(VYRVault *vault, const QString &hostName,
                               const QString &diskFolder, const QString &vaultFolder)
{
    SyncPeerList list;
    if (readSyncList(list, vault) != 0) {
        LOG_E << "readSyncList failed";
        return PeerListUnreadable;
    }
    const auto found = std::find_if(list.cbegin(), list.cend(), [&](const SyncPeer &peer) {
        return peer.hasFolders(hostName, diskFolder, vaultFolder);
    });
    if (found == list.cend())
        return PeerNotFound;
    SyncPeer removed;
    removed.id = found->id;
    list.removeAll(removed);
    const QUuid id = removed.id;
    LOG_D << "remove" << hostName << diskFolder << vaultFolder;
    if (writeSyncList(list, vault)) {
        LOG_E << "write synclist failed";
        return PeerListUnwritable;
    }

    // Only after the list no longer names the peer: a listed peer without its
    // state would see every file as new.
    const QString statePath = syncStateFilePath(vault, id);
    if (statePath.isEmpty())
        return PeerDone;
    struct stat st;
    const QByteArray name = QFile::encodeName(statePath);
    if (::lstat(name.constData(), &st) != 0)
        return PeerDone;
    if (S_ISDIR(st.st_mode)) {
        LOG_E << "sync state file is a folder, left alone" << statePath;
        return PeerDone;
    }
    Brendle::FileUtils::removeDelayed(statePath, false);
    return PeerDone;
}

int SyncPeerStore::readSyncDBList(const QString &path, VYRVault *vault, SyncState &state)
{
    state.clear();
    if (!vault) {
        LOG_E << "opening of" << path << "failed with error" << VYRCryptoFile::CannotOpen;
        return VYRCryptoFile::CannotOpen;
    }
    if (!QFileInfo::exists(path))
        return 0;
    QByteArray payload;
    const int r = readContainer(path, vault, &payload);
    if (r == 0) {
        if (parseState(payload, &state))
            return 0;
        LOG_E << "sync state file is damaged" << path;
        state.clear();
        return StateDamaged;
    }
    LOG_E << "opening of" << path << "failed with error" << r;
    // An old plain file can be shorter than a container header.
    if (r != VYRCryptoFile::NotContainer && r != VYRCryptoFile::ShortHeader)
        return r;
    // Only a file without the container's magic can be of the old form: a
    // container cut short or with a damaged header is damaged, never read
    // as a plain stream.
    if (startsWithContainerMagic(path)) {
        LOG_E << "sync state file is damaged" << path;
        return StateDamaged;
    }
    LOG_D << "trying old method";
    return readPlainState(path, &state) == 0 ? 0 : r;
}

int SyncPeerStore::writeSyncDBList(const QString &path, VYRVault *vault, SyncState state)
{
    if (!vault || path.isEmpty()) {
        LOG_E << "could not write syncfile" << path << "error=" << VYRCryptoFile::CannotOpen;
        return VYRCryptoFile::CannotOpen;
    }
    QList<QString> keys;
    keys.reserve(state.size());
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
        if (isValidRelativePath(it.key()))
            keys.append(it.key());
        else
            LOG_W << "sync state entry left out" << it.key();
    }

    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        setStreamFormat(out);
        out << quint32(keys.size());
        // Reverse iteration order, as the files were always written. The
        // value is the run's stamp of the pair; readers before it wrote 0
        // and never read it.
        for (auto it = keys.crbegin(); it != keys.crend(); ++it)
            out << *it << qint32(state.value(*it));
        if (out.status() != QDataStream::Ok) {
            LOG_E << "could not write syncfile" << path << "error=" << StateWriteFailed;
            return StateWriteFailed;
        }
    }
    const int r = writeContainer(path, vault, payload);
    if (r != 0)
        LOG_E << "could not write syncfile" << path << "error=" << r;
    return r;
}
