#pragma once

#include "filecipher.h"
#include "vyritem.h"

#include <QIODevice>
#include <memory>

class QFile;
class VYRItemContainer;
class VYRKey;

// One user file stored in a vault. Its content lies in one encrypted user
// file named after the item's id: <vault>/<first 2 hex digits>/<32 hex digits>.
//
// The content operations expect the caller to hold the item's lock (and the
// container's where the tree changes); only getFullPhysicalFileName locks.
class VYRFile : public VYRItem
{
    Q_OBJECT
public:
    // The loading form: name "file", filled from the index record afterwards.
    explicit VYRFile(VYRItemContainer *container);
    // The same for the index reader: no id or time is made up first.
    VYRFile(VYRItemContainer *container, FromRecord tag);
    // A file added from disk: the name is the file name of diskPath (code 3
    // when it is not a valid item name), made unique in the container; the
    // folder of the physical file is created. Not appended to the container.
    VYRFile(VYRItemContainer *container, const QString &diskPath);
    // A new, empty file of that name (code 3 when it is not a valid item
    // name; the caller has made sure the container has no item of that
    // name). The folder of its physical file is left to whoever creates that
    // file: for many small files, asking for the folder each time costs more
    // than the file. Not appended to the container.
    struct NamedNew {};
    VYRFile(VYRItemContainer *container, const QString &name, NamedNew);
    ~VYRFile() override;

    int className() const override { return VYRFileClass; }
    bool isFileSystem() const override { return false; }
    bool canAddFolder() override { return false; }
    bool canAddFiles() override { return false; }

    // Encrypts a disk file into the physical file (fresh nonce) and takes
    // plain size, disk size, created and modified from it. The new content is
    // written beside the physical file and replaces it only when complete: on
    // any failure VYRException is thrown and old content and fields stay.
    // Outside a vault it logs and does nothing.
    virtual void encrypt(const QString &diskPath);
    // The one encryption of a disk file into the item's content, which
    // encrypt() and the window's crypto worker share: the content file is
    // replaced only when complete, the vault's running backup and the mount
    // are told, and the item records what was stored (sizes and times of
    // the file as it was read, not as it may be by now). A failure leaves
    // content and fields as they were; outside a vault: Failed with code 17.
    FileCipher::EncryptOutcome encryptFrom(const QString &diskPath, FileCipher::EncryptOptions options);
    // Writes the plain content to diskPath with the item's modified time. The
    // plain copy is written beside diskPath and renamed over it only when
    // complete, so an existing file there survives every failure. Throws
    // VYRException when the physical file is missing or cannot be decrypted
    // or the target cannot be replaced. Outside a vault it logs and does
    // nothing.
    virtual void decrypt(const QString &diskPath);
    // Gives this item the content of another vault file, decrypted and
    // encrypted again under this item's vault key and cipher with a fresh
    // nonce (no two physical files share key and nonce), with the source's
    // sizes and times. Replaces like encrypt; throws VYRException on failure.
    void copyContentFrom(VYRFile *source);

    // The path of the item's name inside folder on disk; code 3 when the name
    // could lead out of the folder.
    QString diskPathIn(const QString &folder) const;
    static QString diskPathIn(const QString &folder, const QString &name);

    // Streaming of the plain content (one stream per object). open positions
    // the stream after the header; an empty or missing physical file opened
    // for writing gets a new header. Header and random-number problems give
    // false; a physical file that cannot be opened throws.
    bool open(QIODevice::OpenMode mode);
    // Reads and decrypts up to maxLength bytes; 0 outside a vault, a
    // negative result of the device unchanged.
    qint64 read(char *buffer, qint64 maxLength);
    // After a write stream: sizes from the physical file, modified now, the
    // vault marked for saving.
    void close();
    bool isOpen() const;
    // 512 after open (the header), plus every byte read.
    qint64 bytesStreamed() const;

    // Read-locked; empty (and logged) outside a vault.
    QString getFullPhysicalFileName();
    QString getFullPhysicalFileName_imp() const;

    // Sets the item's own times as they are (modified may go back, as when
    // content comes from an older disk file), then passes them up as
    // setCreated and setModified do.
    void assignTimes(const QDateTime &created, const QDateTime &modified);
    void assignTimes(const StoredDateTime &created, const StoredDateTime &modified);

private:
    void takeSizesFromPhysical(const QString &physical);
    [[noreturn]] void throwOpenFailure(const QString &physical);
    void closeDevice();

    // Made on first use: most items never stream.
    struct Stream;
    std::unique_ptr<Stream> m_stream;
};
