#include "backup.h"

#include "appglobals.h"
#include "fileutils.h"
#include "vyrcrypto.h"
#include "vyrcryptofile.h"
#include "vyrlogger.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTime>
#include <QtEndian>

#include <algorithm>
#include <exception>
#include <vector>

using Brendle::FileUtils;

namespace {

const QString kInfoFileName = QStringLiteral("vaultinfo.dat");

void prepareStream(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_5_9);
    stream.setByteOrder(QDataStream::BigEndian);
}

// Reads the six fields of folder/vaultinfo.dat; the iv length is the
// caller's test. Anything short, long or malformed is a read error.
int readVaultInfo(const QString &folder, QByteArray *iv, qint32 *check, QString *vaultName,
                  VYRKey *wrappedKey, bool logFailures)
{
    const QString path = folder + QLatin1Char('/') + kInfoFileName;
    // Not a regular file (a folder, a pipe that would block the open): no header.
    if (!QFileInfo(path).isFile()) {
        if (logFailures)
            LOG_E << "unable to open file" << path << "not a regular file";
        return Backup::HeaderCannotOpen;
    }
    Brendle::RegularFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (logFailures)
            LOG_E << "unable to open file" << path << file.errorString();
        return Backup::HeaderCannotOpen;
    }
    try {
        QDataStream in(&file);
        prepareStream(in);
        qint32 version = 0;
        in >> version;
        if (in.status() != QDataStream::Ok) {
            if (logFailures)
                LOG_E << "error reading datastream header" << path << "no version";
            return Backup::HeaderReadError;
        }
        if (version != Backup::HeaderVersion) {
            if (logFailures)
                LOG_E << "file is not the right version" << path << version;
            return Backup::HeaderWrongVersion;
        }
        QByteArray ivBytes;
        qint32 checkValue = 0;
        VYRKey wrapped;
        QString name;
        qint64 sourceSize = 0;
        // The key operator refuses a wrapped key that is not 128 bytes long.
        in >> ivBytes >> checkValue >> wrapped >> name >> sourceSize;
        if (in.status() != QDataStream::Ok || !in.atEnd()) {
            if (logFailures)
                LOG_E << "error reading datastream header" << path << "damaged or truncated";
            return Backup::HeaderReadError;
        }
        if (iv)
            *iv = ivBytes;
        if (check)
            *check = checkValue;
        if (vaultName)
            *vaultName = name;
        if (wrappedKey)
            *wrappedKey = wrapped;
    } catch (const std::exception &e) {
        if (logFailures)
            LOG_E << "error reading datastream header" << e.what();
        return Backup::HeaderReadError;
    }
    return Backup::HeaderOk;
}

} // namespace

Backup::Backup(QObject *parent) : QObject(parent) {}

Backup::~Backup() = default;

int Backup::folderToFolder(const QString &source, const QString &target, const QString &vaultName,
                           qint64 sourceSize, VYRKey vaultKey)
{
    LOG_D << "FoldertoFolder backup" << source << target;
    if (!QFileInfo(source).isDir()) {
        LOG_E << "source folder" << source << "does not exist";
        return SourceMissing;
    }
    const QString infoPath = target + QLatin1Char('/') + kInfoFileName;
    if (!FileUtils::makePath(target)) {
        LOG_E << "error opening" << infoPath << "the folder cannot be created";
        return HeaderNotWritable;
    }
    // A header already there would vouch for a tree that is about to change.
    const QFileInfo oldInfo(infoPath);
    if ((oldInfo.exists() || oldInfo.isSymLink()) && !QFile::remove(infoPath)) {
        LOG_E << "error opening" << infoPath << "the old header cannot be removed";
        return HeaderNotWritable;
    }

    // The header is written beside its place now and put there only once
    // the whole tree is copied, so an incomplete backup has no header.
    QSaveFile info(infoPath);
    if (!info.open(QIODevice::WriteOnly)) {
        LOG_E << "error opening" << infoPath << info.errorString();
        return HeaderNotWritable;
    }
    if (!vaultKey.isValid() || !masterKey.isValid()) {
        LOG_E << "error opening" << infoPath << "no valid key to store";
        info.cancelWriting();
        return HeaderNotWritable;
    }
    QByteArray iv;
    if (VYRCrypto::generateIV(&iv) != 0 || iv.size() != IvSize) {
        LOG_E << "error opening" << infoPath << "no random bytes for the iv";
        info.cancelWriting();
        return HeaderNotWritable;
    }
    const qint32 check = keyCheck(iv, vaultKey);
    VYRKey wrapped(vaultKey);
    wrapped.encrypt(masterKey);
    if (wrapped == vaultKey) {
        // Never store the vault key in the clear.
        LOG_E << "error opening" << infoPath << "the key could not be wrapped";
        info.cancelWriting();
        return HeaderNotWritable;
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareStream(out);
        out << HeaderVersion << iv << check << wrapped << vaultName << sourceSize;
        if (out.status() != QDataStream::Ok) {
            LOG_E << "error opening" << infoPath << "the header cannot be built";
            info.cancelWriting();
            return HeaderNotWritable;
        }
    }
    if (info.write(bytes) != bytes.size()) {
        LOG_E << "error opening" << infoPath << info.errorString();
        info.cancelWriting();
        return HeaderNotWritable;
    }

    const int copied = toFolder(source, target);
    if (copied != Done) {
        LOG_E << "backup incomplete" << target;
        info.cancelWriting();
        return copied == SourceMissing || copied == Cancelled ? copied : CopyFailed;
    }
    if (!info.commit()) {
        LOG_E << "error opening" << infoPath << info.errorString();
        return HeaderNotWritable;
    }
    return Done;
}

int Backup::folderToFolder(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isDir()) {
        LOG_E << "source folder" << source << "does not exist";
        return SourceMissing;
    }
    if (!FileUtils::makePath(target)) {
        LOG_E << "cannot create folder" << target;
        return CopyFailed;
    }
    const int copied = toFolder(source, target);
    if (copied != Done) {
        LOG_E << "restore incomplete" << target;
        return copied == SourceMissing || copied == Cancelled ? copied : CopyFailed;
    }
    return Done;
}

int Backup::toFolder(const QString &source, const QString &target)
{
    // A target inside the source (a vault folder that holds the backup
    // root) must not be copied into itself.
    const QString excluded = QFileInfo(target).canonicalFilePath();
    return copyTree(source, target, excluded);
}

int Backup::copyTree(const QString &source, const QString &target, const QString &excluded)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir()) {
        LOG_E << "source folder" << source << "does not exist";
        return SourceMissing;
    }
    // An unreadable folder lists as empty; that copy would be silently short.
    if (!sourceInfo.isReadable() || !sourceInfo.isExecutable()) {
        LOG_E << "cannot read folder" << source;
        return CopyFailed;
    }
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (m_cancelled.load())
            return Cancelled;
        const QString name = entry.fileName();
        const QString targetPath = target + QLatin1Char('/') + name;
        if (entry.isSymLink()) {
            // A vault never holds links; following one could leave the
            // vault or loop.
            LOG_D << "skipping" << name;
            if (entry.isFile())
                emit progress(entry.size());
            continue;
        }
        if (entry.isDir()) {
            const QString sourcePath = source + QLatin1Char('/') + name;
            if (!excluded.isEmpty() && entry.canonicalFilePath() == excluded)
                continue;
            if (!FileUtils::makePath(targetPath)) {
                LOG_E << "cannot create folder" << targetPath;
                return CopyFailed;
            }
            const int below = copyTree(sourcePath, targetPath, excluded);
            if (below != Done)
                return below == Cancelled ? Cancelled : CopyFailed;
            continue;
        }
        const QString suffix = entry.suffix();
        const bool wanted = (suffix.isEmpty() || suffix.compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0)
                            && name.compare(kInfoFileName, Qt::CaseInsensitive) != 0;
        if (!wanted) {
            LOG_D << "skipping" << name;
            emit progress(entry.size());
            continue;
        }
        if (copy(entry.absoluteFilePath(), targetPath) != Copied)
            return CopyFailed;
    }
    return Done;
}

int Backup::copy(const QString &source, const QString &target)
{
    Brendle::RegularFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_E << "cannot open file for read" << source << in.errorString();
        return SourceUnreadable;
    }
    // An existing target (a restore over a vault file) is replaced only by
    // a complete copy.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        LOG_E << "cannot open file for write" << target << out.errorString();
        return TargetUnwritable;
    }
    QByteArray buffer(BufferSize, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = in.read(buffer.data(), BufferSize);
        if (n < 0) {
            LOG_E << "cannot read file" << source << in.errorString();
            out.cancelWriting();
            return SourceUnreadable;
        }
        if (n > 0 && out.write(buffer.constData(), n) != n) {
            LOG_E << "cannot write file" << target << out.errorString();
            out.cancelWriting();
            return TargetUnwritable;
        }
        total += n;
        emit progress(n);
        if (n < BufferSize)
            break;
    }
    in.close();
    if (!out.commit()) {
        LOG_E << "cannot write file" << target << out.errorString();
        return TargetUnwritable;
    }
    if (QFileInfo(target).size() != total) {
        LOG_E << "cannot write file" << target << "the copy has the wrong size";
        return TargetUnwritable;
    }
    return Copied;
}

bool Backup::isBackupFolderName(const QString &name)
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}$"));
    if (!form.match(name).hasMatch())
        return false;
    // Date and time apart: a local time that a clock change skipped is
    // still the name of a backup.
    return QDate::fromString(name.left(10), QStringLiteral("yyyy-MM-dd")).isValid()
           && QTime::fromString(name.mid(11), QStringLiteral("hh-mm-ss")).isValid();
}

int Backup::removeBackup(const QString &folder, int n)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return 0;
    struct Candidate
    {
        QString path;
        QString name;
        QDateTime modified;
    };
    std::vector<Candidate> complete;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (name.section(QLatin1Char('.'), 0, 0).compare(QLatin1String("archive"), Qt::CaseInsensitive) == 0)
            continue;
        if (!isBackupFolderName(name) || !FileUtils::isRealDir(entry)) {
            LOG_D << "not a backup folder, left alone" << entry.absoluteFilePath();
            continue;
        }
        const QString path = dir.absolutePath() + QLatin1Char('/') + name;
        // Only a complete backup counts: one that failed or is damaged must
        // not push a good one out.
        if (readVaultInfo(path, nullptr, nullptr, nullptr, nullptr, false) != HeaderOk) {
            LOG_I << "incomplete backup folder left alone" << path;
            continue;
        }
        complete.push_back({path, name, entry.lastModified()});
    }
    std::sort(complete.begin(), complete.end(), [](const Candidate &a, const Candidate &b) {
        if (a.modified != b.modified)
            return a.modified > b.modified;
        return a.name > b.name;
    });
    // Retention runs before the new backup is made; should that one fail,
    // the newest complete backup must still be there.
    const int keep = qMax(n - 1, 1);
    for (size_t i = size_t(keep); i < complete.size(); ++i) {
        LOG_I << "removing backup folder" << complete[i].path;
        FileUtils::removeDelayed(complete[i].path, false);
    }
    return 0;
}

int Backup::readHeader(const QString &folder, QByteArray &iv, qint32 &check, QString &vaultName,
                       VYRKey &wrappedKey)
{
    QByteArray ivBytes;
    qint32 checkValue = 0;
    QString name;
    VYRKey wrapped;
    const int result = readVaultInfo(folder, &ivBytes, &checkValue, &name, &wrapped, true);
    if (result != HeaderOk)
        return result;
    if (ivBytes.size() != IvSize) {
        LOG_E << "invalid iv in header" << folder;
        return HeaderBadIv;
    }
    iv = ivBytes;
    check = checkValue;
    vaultName = name;
    wrappedKey = wrapped;
    return HeaderOk;
}

int Backup::getVaultNameFromFile(const QString &folder, QString &vaultName)
{
    QString name;
    const int result = readVaultInfo(folder, nullptr, nullptr, &name, nullptr, true);
    if (result == HeaderOk)
        vaultName = name;
    return result;
}

qint32 Backup::keyCheck(const QByteArray &iv, const VYRKey &key)
{
    unsigned char bytes[4];
    qToLittleEndian<quint32>(VYRCryptoFile::Magic, bytes);
    char nonce[8] = {};
    std::copy_n(iv.constData(), qMin(iv.size(), 8), nonce);
    VYRKey k(key);
    VYRCrypto::encryptBuffer(reinterpret_cast<char *>(bytes), 4, 0, nonce, 1, &k);
    return qint32(qFromLittleEndian<quint32>(bytes));
}

bool Backup::checkMagic(const QByteArray &iv, qint32 check, const VYRKey &key)
{
    unsigned char bytes[4];
    qToLittleEndian<quint32>(quint32(check), bytes);
    char nonce[8] = {};
    std::copy_n(iv.constData(), qMin(iv.size(), 8), nonce);
    VYRKey k(key);
    VYRCrypto::decryptBuffer(reinterpret_cast<char *>(bytes), 4, 0, nonce, 1, &k);
    return qFromLittleEndian<quint32>(bytes) != VYRCryptoFile::Magic;
}

int Backup::checkKey(const QString &folder, const VYRKey &passwordKey, VYRKey vaultKey,
                     VYRKey &outKey)
{
    QByteArray iv;
    qint32 check = 0;
    QString name;
    VYRKey wrapped;
    if (readHeader(folder, iv, check, name, wrapped) != HeaderOk) {
        LOG_E << "readHeader failed" << folder;
        return 1;
    }
    if (!checkMagic(iv, check, vaultKey)) {
        LOG_D << "the key is correct";
        outKey = vaultKey;
        return 0;
    }
    VYRKey unwrapped(wrapped);
    unwrapped.decrypt(passwordKey);
    if (!checkMagic(iv, check, unwrapped)) {
        LOG_D << "the password is correct";
        outKey = unwrapped;
        return 0;
    }
    qDebug() << "Ask user password";
    return 2;
}

int Backup::checkKey(const QString &folder, const VYRKey &passwordKey, VYRKey &outKey)
{
    QByteArray iv;
    qint32 check = 0;
    QString name;
    VYRKey wrapped;
    if (readHeader(folder, iv, check, name, wrapped) != HeaderOk) {
        LOG_E << "readHeader failed" << folder;
        return 1;
    }
    VYRKey unwrapped(wrapped);
    unwrapped.decrypt(passwordKey);
    if (!checkMagic(iv, check, unwrapped)) {
        LOG_D << "the password is correct";
        outKey = unwrapped;
        return 0;
    }
    return 3;
}
