#pragma once

#include <QString>

#include <functional>

class QFileDevice;

class VYRKey;

// Whole-file encryption into and out of the user-file format: the 512-byte
// header, then the content in 64 KiB blocks with the file scheme at each
// block's file position.
class FileCipher
{
public:
    static constexpr int BlockSize = 65536;

    // What an encryption wrote: the plain bytes it took from the source, the
    // size of the encrypted file, and the source's times as it was opened
    // (hasTimes false when the file system gave none).
    struct Written
    {
        qint64 plainSize = 0;
        qint64 fileSize = 0;
        bool hasTimes = false;
        qint64 createdMsecs = 0;
        qint64 modifiedMsecs = 0;
    };

    using ChunkDone = std::function<bool(qint64 position)>;

    // How encrypt() reads its source and tells how far it is.
    struct EncryptOptions
    {
        // A link in the source's place is refused rather than followed.
        bool refuseLink = false;
        // The vault folder the target lies below (see SaveFile::keepBelow);
        // empty: none.
        QString targetRoot;
        // Runs once with the size the target will have when the source
        // keeps its size, before the first block; may be empty.
        std::function<void(qint64 targetSize)> started;
        // Runs with the position reached in the target after each run of
        // blocks; false stops the encryption (code 16).
        ChunkDone afterChunk;
    };

    struct EncryptOutcome
    {
        enum Failure {
            None,
            SourceUnopened, // the source cannot be read, or is no regular file (reason)
            TargetUnopened, // the target cannot be written, or is no regular file (reason)
            Failed,         // code: 2 no random bytes, 3 header not written,
                            // 14 write failed, 15 read failed, 16 stopped, 18 cipher failed
        };
        Failure failure = None;
        int code = 0;
        QString reason;
        // What was stored, on success.
        Written written;
        bool ok() const { return failure == None; }
    };

    // Encrypts the source, a disk file, into the target under name, with a
    // fresh nonce and the source's creation time in the header. The target is replaced only by a
    // complete file: after a failure or a stop an existing target is left
    // as it was. What is stored is what was read: a source that changes
    // size meanwhile gives the bytes read up to its end as it was reached.
    static EncryptOutcome encrypt(const QString &source, const QString &target, const QString &name,
                                  int cipherId, const VYRKey &key, const EncryptOptions &options);

    // encrypt() as a code: 0 success, 2 no random bytes, 3 header not
    // written (also without a key), 14 write failed, 15 read failed. Throws
    // VYRException (code 1) when a file cannot be opened. written, when
    // given, is filled on success.
    static int encryptFile(const QString &source, const QString &target, const QString &name,
                           int cipherId, VYRKey *key, Written *written = nullptr,
                           const QString &targetRoot = QString());
    // 0 success, 2 header not valid, 14 write failed, 15 read failed; after
    // a failure no incomplete plain copy is left at the target. Throws
    // VYRException (code 1) when a file cannot be opened.
    static int decryptFile(const QString &source, const QString &target, int cipherId, VYRKey key);

    // Moves the content of source, from its current position, to target in
    // 64 KiB blocks, applying the file scheme to each block at its position
    // in the encrypted file (the first block at position). Large contents
    // are transformed by one thread of their own and written by another
    // while the next blocks are read; a save file target has its pages sent
    // to the disk as they are written. afterChunk, when given, runs on the
    // calling thread with the position reached after each run of blocks
    // read and stops the move by returning false.
    // 0 success, 14 write failed, 15 read failed, 16 stopped, 18 cipher failed.
    static int transformBlocks(QFileDevice &source, QFileDevice &target, qint64 position,
                               const char *nonce, int cipherId, const VYRKey &key,
                               const ChunkDone &afterChunk = ChunkDone());
};
