/*
 * Moves the content of a vault file: from disk into the vault, back out to disk, from one item to
 * another, or piecewise as a stream. encryptFrom(), decrypt(), copyContentFrom() and open() first
 * look up the vault, which supplies the root path, key and cipher id, and then work on a content
 * file named after the item's id. When content has changed, the sizes are set first, then the
 * times, and then the parent or the vault is told. Streaming runs open(), read(), close() on one
 * Stream that is kept and used again.
 */
#include "vyrfile.h"

#include "filecipher.h"
#include "fileutils.h"
#include "indexcodec.h"
#include "plaincopy.h"
#include "vaultlayout.h"
#include "vyrcrypto.h"
#include "vyrexception.h"
#include "vyritemcontainer.h"
#include "vyritemtrylocker.h"
#include "vyrkey.h"
#include "vyrlogger.h"
#include "vyrvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kBlockSize = 65536;

// Hands the pointer back so that a constructor can check it within the call that sets the parent;
// a null container ends the construction with an exception.
VYRItemContainer *requireContainer(VYRItemContainer *container)
{
    if (!container)
        throw VYRException(QCoreApplication::translate("VYRFile", "File without a container."));
    return container;
}

// The volatile pointer keeps the compiler from dropping writes to memory that is about to be
// freed. data() detaches a shared QByteArray, so the buffer must have no other copies, or only the
// new copy would be wiped.
void wipe(QByteArray &bytes)
{
    volatile char *p = bytes.data();
    for (int i = 0; i < bytes.size(); ++i)
        p[i] = 0;
}

// The codes the file cipher returns as the codes of the exception.
int encryptFailureCode(int result)
{
    switch (result) {
    case 2:
    case ErrorCode::EncryptionError:
        return ErrorCode::EncryptionError;
    case ErrorCode::ReadError:
        return ErrorCode::ReadError;
    default:
        return ErrorCode::WriteError;
    }
}

// Differs from encryptFailureCode() in its fallback: an unlisted code counts as a read error here
// and as a write error there, because the vault's file is the source in one case and the target in
// the other.
int decryptFailureCode(int result)
{
    switch (result) {
    case ErrorCode::WriteError:
        return ErrorCode::WriteError;
    case ErrorCode::EncryptionError:
        return ErrorCode::EncryptionError;
    default:
        return ErrorCode::ReadError; // header not valid or unreadable content
    }
}

QString lockedText(const QString &diskPath)
{
    return QCoreApplication::translate("VYRFile",
                                       "File [%1] is locked.\nPlease close the application which is "
                                       "locking that file and then try again.")
        .arg(diskPath);
}

} // namespace

// State of one streamed file. It outlives closeDevice(), which wipes the nonce and drops the key
// but leaves the device's file name and the byte count for close() and bytesStreamed().
struct VYRFile::Stream
{
    char nonce[16] = {};
    Brendle::RegularFile device;
    std::unique_ptr<VYRKey> key;
    int cipherId = 0;
    qint64 bytesStreamed = 0;
};

VYRFile::VYRFile(VYRItemContainer *container) : VYRItem(QStringLiteral("file"))
{
    setParentContainer(requireContainer(container));
}

VYRFile::VYRFile(VYRItemContainer *container, FromRecord tag)
    : VYRItem(QStringLiteral("file"), tag)
{
    setParentContainer(requireContainer(container));
}

// Prepares an item for a file on disk without reading it; the content comes with encrypt() or
// encryptFrom(). The name is the last part of the path, and if the container already has a child
// of that name a unique one is made instead of failing.
VYRFile::VYRFile(VYRItemContainer *container, const QString &diskPath)
    : VYRItem(QStringLiteral("file"))
{
    setParentContainer(requireContainer(container));
    QString name = Brendle::FileUtils::fileName(diskPath);
    if (!Brendle::FileUtils::isValidFileName(name))
        throw VYRException(ErrorCode::InvalidFileName);
    if (container->findChild(name)) {
        LOG_E << "Name already exists" << VYRLogger::item(name);
        name = container->makeUniqueName(name);
    }
    setName_imp(name);
    const QString physical = getFullPhysicalFileName_imp();
    // A folder that cannot be made is only logged, since the item is usable without it and
    // encryptFrom() tries again before it writes.
    if (!physical.isEmpty() && !makeVaultSubfolder(Brendle::FileUtils::absolutePath(physical)))
        LOG_E << "cannot create the folder of" << physical;
    const StoredDateTime now = StoredDateTime::currentLocal();
    setCreated(now);
    setModified(now);
}

// For a name the caller has already settled: unlike the constructor above, this one neither looks
// for a sibling of the same name nor prepares the content folder.
VYRFile::VYRFile(VYRItemContainer *container, const QString &name, NamedNew)
    : VYRItem(QStringLiteral("file"))
{
    setParentContainer(requireContainer(container));
    if (!Brendle::FileUtils::isValidFileName(name))
        throw VYRException(ErrorCode::InvalidFileName);
    setName_imp(name);
    const StoredDateTime now = StoredDateTime::currentLocal();
    setCreated(now);
    setModified(now);
}

// A stream still open for writing is closed without new sizes, a new modified time or a save
// request, so a writer must call close() before the item goes.
VYRFile::~VYRFile()
{
    // No bookkeeping here: that may need the vault's lock.
    closeDevice();
}

QString VYRFile::getFullPhysicalFileName()
{
    VYRItemTryLocker locker(this, false, VYRLockTimeouts::standard());
    return getFullPhysicalFileName_imp();
}

// The path depends on the vault's folder and the item's id, not on its name, so a rename leaves
// the content file where it is. Without a vault the result is an empty string, which callers have
// to expect.
QString VYRFile::getFullPhysicalFileName_imp() const
{
    VYRItemContainer *vault = getVaultContainer();
    if (!vault) {
        LOG_E << "getFullPhysicalFileName_imp failed";
        return QString();
    }
    return Brendle::VaultLayout(vault->getPhysicalPath_imp()).contentFile(getId());
}

QString VYRFile::diskPathIn(const QString &folder) const
{
    return diskPathIn(folder, getName());
}

// Joins a folder and an item name for writing to disk, and throws rather than return a path
// outside that folder. The backslash is refused on its own account, beside what isValidName()
// checks.
QString VYRFile::diskPathIn(const QString &folder, const QString &name)
{
    if (!isValidName(name) || name.contains(QLatin1Char('\\'))) {
        LOG_E << "refusing to write an item name to disk" << VYRLogger::item(name);
        throw VYRException(ErrorCode::InvalidFileName);
    }
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(cleanFolder + QLatin1Char('/') + name);
    // Second guard, on the finished path: the file's parent must be the folder itself. For folder
    // "/tmp/out" and name "a.txt" the parent is "/tmp/out" and the path passes; a name ".." would
    // be cleaned to "/tmp", whose parent is "/", and throw.
    if (QFileInfo(path).absolutePath() != QFileInfo(cleanFolder).absoluteFilePath())
        throw VYRException(ErrorCode::InvalidFileName);
    return path;
}

// Either time may be an invalid QDateTime: encryptFrom() passes two of them when the cipher
// reports no times.
void VYRFile::assignTimes(const QDateTime &created, const QDateTime &modified)
{
    assignTimes(StoredDateTime(created), StoredDateTime(modified));
}

void VYRFile::assignTimes(const StoredDateTime &created, const StoredDateTime &modified)
{
    // The item's own fields are set as its record reader sets them, the one
    // writer that may move a time back; everything else stays unchanged.
    assignRecord(getName(), getId(), storedSize(), storedDiskSize(), created, modified, 0);
    invalidateHash();
    if (VYRItemContainer *parent = parentContainer()) {
        if (parent->createdBefore(created))
            parent->setCreated(created);
        parent->setModified(modified);
    }
}

// Derives the plain size from the content file, which is a fixed header followed by a body as long
// as the plain data. With the 512-byte header a file of 1512 bytes gives 1000. A file no longer
// than the header gives 0, and so does a missing one, for which QFileInfo reports size 0.
void VYRFile::takeSizesFromPhysical(const QString &physical)
{
    const qint64 diskSize = QFileInfo(physical).size();
    setDiskSize(diskSize);
    setSize(diskSize > VYRCrypto::FileHeaderSize ? diskSize - VYRCrypto::FileHeaderSize : 0);
}

// ---- whole-file operations

void VYRFile::encrypt(const QString &diskPath)
{
    const QFileInfo source(diskPath);
    if (!source.exists())
        throw VYRException(tr("File %1 does not exist").arg(diskPath));
    // encryptFrom() reports by outcome, and the switch below turns each failure into the exception
    // callers of this method expect.
    const FileCipher::EncryptOutcome done = encryptFrom(diskPath, FileCipher::EncryptOptions());
    switch (done.failure) {
    case FileCipher::EncryptOutcome::None:
        return;
    case FileCipher::EncryptOutcome::SourceUnopened:
        throw VYRException(QStringLiteral("cannot open file for read ") + diskPath);
    case FileCipher::EncryptOutcome::TargetUnopened:
        throw VYRException(QStringLiteral("cannot open file for write ") + getFullPhysicalFileName_imp());
    case FileCipher::EncryptOutcome::Failed:
        // An item without a vault ends quietly here; encryptFrom() has already logged it and
        // nothing was encrypted.
        if (done.code == ErrorCode::VaultNotFound)
            return;
        throw VYRException(encryptFailureCode(done.code));
    }
}

// Encrypts a disk file into this item's content file and takes over sizes and times. Failures of
// the look-up and of the cipher come back in the outcome, so a caller can tell an unopened source
// from an unopened target or a cancelled run. On failure the item's sizes and times stay as they
// were.
FileCipher::EncryptOutcome VYRFile::encryptFrom(const QString &diskPath, FileCipher::EncryptOptions options)
{
    VYRVault *vault = nullptr;
    if (getVault(vault) != 0 || !vault) {
        LOG_E << "getVault failed";
        FileCipher::EncryptOutcome none;
        none.failure = FileCipher::EncryptOutcome::Failed;
        none.code = ErrorCode::VaultNotFound;
        return none;
    }
    const QString physical = getFullPhysicalFileName_imp();
    if (!makeVaultSubfolder(Brendle::FileUtils::absolutePath(physical)))
        LOG_E << "cannot create the folder of" << physical;
    const VYRKey key = vault->getKey();
    // Has to come before the cipher touches the content file; copyContentFrom() keeps the same
    // order.
    vault->beforeContentChange(physical);
    // Set here whatever the caller put in the options, so the target root is the folder of this
    // item's own vault.
    options.targetRoot = vault->getPhysicalPath_imp();
    const FileCipher::EncryptOutcome done =
        FileCipher::encrypt(diskPath, physical, getVaultPath_imp(), vault->getCipherId(), key, options);
    if (!done.ok()) {
        // A cancelled run is no error, and unopened files are left to the caller, who gets them in
        // the outcome.
        if (done.failure == FileCipher::EncryptOutcome::Failed && done.code != ErrorCode::Cancelled)
            LOG_E << "encrypting" << VYRLogger::item(diskPath) << "into" << physical << "failed with" << done.code;
        return done;
    }

    // The sizes and times of what was encrypted, not of the source as it
    // may be by now (a file still growing). The times in their stored form:
    // no zone look-up of the C library per file.
    setSize(done.written.plainSize);
    setDiskSize(done.written.fileSize);
    if (done.written.hasTimes)
        assignTimes(StoredDateTime::localFromEpoch(done.written.createdMsecs),
                    StoredDateTime::localFromEpoch(done.written.modifiedMsecs));
    else
        assignTimes(QDateTime(), QDateTime());
    if (VYRItemContainer *parent = parentContainer())
        parent->markModified();
    // Comes last, when sizes, times and the parent already describe the new content.
    vault->notifyMountedChange(getVaultPath_imp());
    return done;
}

void VYRFile::decrypt(const QString &diskPath)
{
    VYRVault *vault = nullptr;
    if (getVault(vault) != 0 || !vault) {
        LOG_E << "getVault failed d";
        return;
    }
    // The target's name is checked before any work, so an invalid one throws with the disk
    // untouched.
    const QString targetName = Brendle::FileUtils::fileName(diskPath);
    if (!isValidName(targetName)) {
        LOG_E << "invalid target for decryption" << VYRLogger::item(diskPath);
        throw VYRException(ErrorCode::InvalidFileName);
    }
    const QString physical = getFullPhysicalFileName_imp();
    const VYRKey key = vault->getKey();
    Brendle::PlainCopy::Options options;
    options.cipherId = vault->getCipherId();
    // The options hold only a pointer, so the local key must live until PlainCopy::decrypt() has
    // returned.
    options.key = &key;
    qint64 modified = 0;
    options.hasTime = getModifiedMSecs(&modified);
    options.modifiedMsecs = modified;
    options.correctTimeShift = true;
    // The user's old file goes only for a durable new one.
    options.syncBeforeReplace = true;
    // The size in the item's record lets a content file that was cut short be told from a complete
    // one; it comes back as Failure::Short instead of leaving a truncated file as a success.
    options.expectedPlainSize = getSize();
    options.sourceRoot = vault->getPhysicalPath_imp();
    const Brendle::PlainCopy::Result result = Brendle::PlainCopy::decrypt(physical, diskPath, options);
    using Failure = Brendle::PlainCopy::Failure;
    // Cases that return or throw are finished here. Those that break share the message at the end,
    // which tells the user that the target is locked.
    switch (result.failure) {
    case Failure::None:
        return;
    case Failure::SourceMissing:
        throw VYRException(QStringLiteral("Encrypted file doesn't exist."));
    case Failure::SourceUnreadable:
        LOG_E << "cannot open file for read" << physical << ::strerror(result.errorNumber);
        throw VYRException(QStringLiteral("cannot open file for read ") + physical);
    case Failure::Header:
        LOG_E << "decrypting" << physical << "to" << VYRLogger::item(diskPath) << "failed: no valid header";
        throw VYRException(ErrorCode::ReadError);
    case Failure::Short:
        LOG_E << "decrypting" << physical << "to" << VYRLogger::item(diskPath) << "failed: the content file holds"
              << result.sourceSize << "bytes, fewer than its record's" << getSize();
        throw VYRException(ErrorCode::ReadError);
    case Failure::Content:
        LOG_E << "decrypting" << physical << "to" << VYRLogger::item(diskPath) << "failed with" << result.code;
        throw VYRException(decryptFailureCode(result.code));
    case Failure::NotDurable:
        LOG_E << "cannot write" << VYRLogger::item(diskPath) << ::strerror(result.errorNumber);
        throw VYRException(ErrorCode::WriteError);
    // Splits in two. With nothing at the path the target could not be created, and the open
    // failure is reported. With something there it could not be replaced, and the locked message
    // follows. The link test is needed because exists() follows links and is false for a dangling
    // one.
    case Failure::TargetUnwritable:
        // Only a file is ever replaced; a folder of that name stays.
        if (!QFileInfo::exists(diskPath) && !QFileInfo(diskPath).isSymLink()) {
            LOG_E << "cannot open file for write" << VYRLogger::item(diskPath) << ::strerror(result.errorNumber);
            throw VYRException(QStringLiteral("cannot open file for write ") + diskPath);
        }
        break;
    case Failure::TargetIsFolder:
    case Failure::TargetTaken:
    case Failure::NotNamed:
        LOG_E << "cannot replace" << VYRLogger::item(diskPath) << ::strerror(result.errorNumber);
        break;
    }
    throw VYRException(lockedText(diskPath));
}

// Re-encrypts another item's content for this one, block by block in memory, so no plain file
// reaches the disk. The two items may belong to different vaults with different keys and ciphers.
// This item's sizes and times change only after the new file is committed.
void VYRFile::copyContentFrom(VYRFile *source)
{
    if (!source)
        throw VYRException(ErrorCode::InvalidPointer);
    VYRVault *sourceVault = nullptr;
    VYRVault *targetVault = nullptr;
    if (source->getVault(sourceVault) != 0 || !sourceVault || getVault(targetVault) != 0
        || !targetVault) {
        LOG_E << "getVault failed";
        throw VYRException(ErrorCode::VaultNotFound);
    }
    const QString from = source->getFullPhysicalFileName_imp();
    const QString to = getFullPhysicalFileName_imp();
    // The same path means the same content file, so there is nothing to copy and no reason to
    // replace it.
    if (from == to)
        return;

    Brendle::RegularFile in(from);
    in.keepBelow(sourceVault->getPhysicalPath_imp());
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_E << "cannot open file for read" << from;
        throw VYRException(QStringLiteral("Encrypted file doesn't exist."));
    }
    VYRKey sourceKey = sourceVault->getKey();
    VYRKey targetKey = targetVault->getKey();
    const int sourceCipher = sourceVault->getCipherId();
    const int targetCipher = targetVault->getCipherId();
    char sourceNonce[16] = {};
    QDateTime headerTime;
    QString headerName;
    // Fills the source nonce needed to decrypt the body. The time read here goes into the new
    // header, while the name is dropped in favour of this item's own vault path.
    if (VYRCrypto::readFileHeader(&in, sourceNonce, &headerTime, &headerName, sourceCipher,
                                  &sourceKey)
        != 0) {
        LOG_E << "Error during readFileHeader" << from;
        throw VYRException(ErrorCode::ReadError);
    }

    if (!makeVaultSubfolder(Brendle::FileUtils::absolutePath(to)))
        LOG_E << "cannot create the folder of" << to;
    targetVault->beforeContentChange(to);
    Brendle::SaveFile out(to);
    out.keepBelow(targetVault->getPhysicalPath_imp());
    if (!out.open(QIODevice::WriteOnly)) {
        LOG_E << "cannot open file for write" << to;
        throw VYRException(QStringLiteral("cannot open file for write ") + to);
    }
    Brendle::FileUtils::keepToOwner(out);
    char targetNonce[16] = {};
    // The copy gets its own nonce instead of the source's. Only the first 8 bytes are random; the
    // other 8 keep the zeros of the initialiser.
    if (!VYRCrypto::nonceBytes(targetNonce, 8)) {
        LOG_E << "Could not create random bytes.";
        throw VYRException(ErrorCode::EncryptionError);
    }
    if (VYRCrypto::writeFileHeader(&out, targetNonce, headerTime, getVaultPath_imp(), targetCipher,
                                   &targetKey)
        != 0) {
        LOG_E << "error during writeFileHeader";
        throw VYRException(ErrorCode::WriteError);
    }

    // Both bodies start at 512, so one position serves both schemes.
    QByteArray buffer(kBlockSize, Qt::Uninitialized);
    // Between the two cipher passes the buffer holds plain data. A destructor wipes it on every
    // way out, exceptions included, and being declared after the buffer it runs while the buffer
    // still exists.
    struct Wiper
    {
        QByteArray &b;
        ~Wiper() { wipe(b); }
    } wiper{buffer};
    // Offset in the file, header included, as the cipher scheme needs it. A body of 100000 bytes
    // is read as 65536 bytes at 512 and 34464 at 66048; the second block is short and ends the
    // loop.
    qint64 position = VYRCrypto::FileHeaderSize;
    for (;;) {
        const qint64 n = in.read(buffer.data(), kBlockSize);
        if (n < 0) {
            LOG_E << "error reading file" << from << in.errorString();
            throw VYRException(ErrorCode::ReadError);
        }
        // The same function removes and applies the encryption, so the first call with the
        // source's nonce, cipher and key yields plain data and the second, at the same position,
        // encrypts it for the target.
        if (VYRCrypto::applyFileScheme(buffer.data(), n, position, sourceNonce, sourceCipher,
                                       sourceKey)
                != 0
            || VYRCrypto::applyFileScheme(buffer.data(), n, position, targetNonce, targetCipher,
                                          targetKey)
                   != 0)
            throw VYRException(ErrorCode::EncryptionError);
        if (n > 0 && out.write(buffer.constData(), n) != n) {
            LOG_E << "error writing file" << to << out.errorString();
            throw VYRException(ErrorCode::WriteError);
        }
        position += n;
        // A short block marks the end. A body of exactly 65536 bytes takes a second round with n
        // at 0, which writes nothing.
        if (n < kBlockSize)
            break;
    }
    if (!out.flush() || !out.commit()) {
        LOG_E << "error writing file" << to << out.errorString();
        throw VYRException(ErrorCode::WriteError);
    }
    // Its data is synced; its name reaches the disk with the index.
    Brendle::FileUtils::addPendingFolder(Brendle::FileUtils::absolutePath(to));

    // Must follow commit(), since only then does the path lead to the new content.
    takeSizesFromPhysical(to);
    assignTimes(source->getCreated(), source->getModified());
    if (VYRItemContainer *parent = parentContainer())
        parent->markModified();
    targetVault->notifyMountedChange(getVaultPath_imp());
}

// ---- streaming

void VYRFile::throwOpenFailure(const QString &physical)
{
    LOG_E << "cannot open file" << physical;
    // Closing before the throw drops the key and nonce, so a failed open leaves none of them in
    // memory held by the item.
    closeDevice();
    throw VYRException(QStringLiteral("cannot open file ") + physical);
}

// Counts the header too: right after open() it gives 512, and after reading 100 bytes 612. The
// value survives close() and starts anew at the next open().
qint64 VYRFile::bytesStreamed() const
{
    return m_stream ? m_stream->bytesStreamed : 0;
}

// Releases the device and the secrets without touching the item's record, which is why the
// destructor and the error paths use it. Calling it twice does no harm.
void VYRFile::closeDevice()
{
    if (!m_stream)
        return;
    if (m_stream->device.isOpen())
        m_stream->device.close();
    m_stream->key.reset();
    std::fill(std::begin(m_stream->nonce), std::end(m_stream->nonce), 0);
}

// Opens the content file and leaves key, nonce and cipher id ready for read(). There are two ways
// to fail: a device that will not open throws, while a missing vault, a bad header or a failed
// seek gives false.
bool VYRFile::open(QIODevice::OpenMode mode)
{
    // close() and not closeDevice(), so that an earlier stream open for writing still gets its
    // sizes and save request.
    if (isOpen())
        close();
    if (!m_stream)
        m_stream.reset(new Stream);
    std::fill(std::begin(m_stream->nonce), std::end(m_stream->nonce), 0);
    m_stream->bytesStreamed = 0;
    Brendle::RegularFile *device = &m_stream->device;

    VYRVault *vault = nullptr;
    if (getVault(vault) != 0 || !vault) {
        LOG_E << "getVault failed";
        return false;
    }
    const QString physical = getFullPhysicalFileName_imp();
    device->setFileName(physical);
    device->keepBelow(vault->getPhysicalPath_imp());
    m_stream->key.reset(new VYRKey(vault->getKey()));
    m_stream->cipherId = vault->getCipherId();

    // QFileInfo gives 0 for a missing file as well as for an empty one, so both take the branch
    // that starts a new file with a fresh header.
    const qint64 size = QFileInfo(physical).size();
    if (size == 0) {
        if (mode & QIODevice::WriteOnly)
            makeVaultSubfolder(Brendle::FileUtils::absolutePath(physical));
        if (!device->open(mode))
            throwOpenFailure(physical);
        if (!VYRCrypto::nonceBytes(m_stream->nonce, 8)) {
            LOG_E << "Could not create random bytes.";
            closeDevice();
            return false;
        }
        if (VYRCrypto::writeFileHeader(device, m_stream->nonce, QDateTime::currentDateTimeUtc(),
                                       getVaultPath_imp(), m_stream->cipherId, m_stream->key.get())
            != 0) {
            LOG_E << "error during writeFileHeader";
            closeDevice();
            return false;
        }
    } else {
        if (size < VYRCrypto::FileHeaderSize) {
            LOG_E << "Something wrong here, no valid header found" << physical;
            closeDevice();
            return false;
        }
        // Opened for reading first whatever the mode, because the nonce of an existing file has to
        // come from its header before the body can be used.
        if (!device->open(QIODevice::ReadOnly))
            throwOpenFailure(physical);
        QDateTime time;
        QString name;
        if (VYRCrypto::readFileHeader(device, m_stream->nonce, &time, &name, m_stream->cipherId,
                                      m_stream->key.get())
            != 0) {
            LOG_E << "Error during readFileHeader" << physical;
            closeDevice();
            return false;
        }
        if (mode & QIODevice::WriteOnly) {
            // A file opened write-only is truncated: the header would go.
            QIODevice::OpenMode reopen = mode & ~QIODevice::OpenMode(QIODevice::Truncate);
            // QFile truncates on WriteOnly alone but not on ReadWrite. A request for WriteOnly
            // with Truncate thus becomes ReadWrite, and the header survives.
            reopen |= QIODevice::ReadOnly;
            device->close();
            if (!device->open(reopen))
                throwOpenFailure(physical);
            // The reopened device stands at 0; without this step the first bytes would land on the
            // header.
            if (!device->seek(VYRCrypto::FileHeaderSize)) {
                LOG_E << "cannot open file" << physical << device->errorString();
                closeDevice();
                return false;
            }
        }
    }
    m_stream->bytesStreamed = VYRCrypto::FileHeaderSize;
    return true;
}

qint64 VYRFile::read(char *buffer, qint64 maxLength)
{
    VYRVault *vault = nullptr;
    if (getVault(vault) != 0 || !vault) {
        LOG_E << "getVault failed";
        return 0;
    }
    if (!isOpen() || !m_stream->key)
        return -1;
    QFile *device = &m_stream->device;
    // Taken before the read moves it: the scheme needs the offset of the first byte. For 100 bytes
    // read at 612 that is 612, not the 712 where the device then stands.
    const qint64 position = device->pos();
    const qint64 n = device->read(buffer, maxLength);
    if (n > 0) {
        m_stream->bytesStreamed += n;
        VYRCrypto::applyFileScheme(buffer, n, position, m_stream->nonce, m_stream->cipherId, *m_stream->key);
    }
    return n;
}

void VYRFile::close()
{
    if (!m_stream)
        return;
    QFile *device = &m_stream->device;
    // Asked before closing, since a closed device reports NotOpen. That also makes a second
    // close() return below without touching the item.
    const QIODevice::OpenMode mode = device->openMode();
    closeDevice();
    if (!(mode & (QIODevice::WriteOnly | QIODevice::Append | QIODevice::Truncate)))
        return;
    // Runs after the device is closed, when buffered bytes have been flushed and the size on disk
    // is final. The closed device still knows its file name.
    takeSizesFromPhysical(device->fileName());
    setModified(StoredDateTime::currentLocal());
    VYRVault *vault = nullptr;
    // The new sizes and time exist only in memory so far; this asks the vault to save them.
    if (getVault(vault) == 0 && vault)
        vault->setSaveNeeded();
}

bool VYRFile::isOpen() const
{
    return m_stream && m_stream->device.isOpen();
}
