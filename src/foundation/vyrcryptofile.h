#pragma once

#include "fileutils.h"

#include <QByteArray>
#include <QFile>
#include <QString>

class VYRKey;

// A file with a short plain header (magic, version, cipher id, nonce), the
// magic encrypted as key check, and a payload encrypted with the container
// scheme at its file positions. The named form puts a 512-byte user-file
// header in front. Reads and writes through the device interface are
// encrypted and decrypted transparently.
class VYRCryptoFile : public Brendle::RegularFile
{
    Q_OBJECT
public:
    // Results of open.
    enum OpenResult : int {
        Opened = 0,
        CannotOpen = 1,
        ShortHeader = 2,
        NotContainer = 3, // also a header with an unknown cipher id
        WrongKey = 4,     // also a named-form header not written or not readable
        BadMode = 5,
        NoRandomBytes = 6,
        WriteFailed = 14, // the plain header or the key check was not written
    };
    static constexpr quint32 Magic = 0xA1B4C3D2u;
    static constexpr int HeaderSize = 20;
    static constexpr int KeyCheckSize = 4;

    explicit VYRCryptoFile(const QString &fileName, QObject *parent = nullptr);
    ~VYRCryptoFile() override;

    // Writing (any mode with write access, read-write included): cipherId
    // and version are inputs. Reading: they receive the header's values; in
    // the named form *cipherId is also the id the user-file header must
    // carry. A non-empty name selects the named form.
    int open(OpenMode mode, int *cipherId, VYRKey *key, int *version,
             const QString &name = QString());
    int open(OpenMode mode, int cipherId, VYRKey *key, int version,
             const QString &name = QString());
    // The same with the key by value, as the readers of the main window pass it.
    int open(OpenMode mode, int *cipherId, const VYRKey &key, int *version,
             const QString &name = QString());

    // Single-shot bulk write: buf holds skip filler bytes (skip = pos() & 15)
    // and then len payload bytes. The whole buffer is encrypted in place and
    // the payload written at the current position, which is not advanced, so
    // this must be the last write before close. Returns len, or -1 when the
    // payload was not written completely.
    qint64 writeDataE(char *buf, qint64 len, int skip);

    bool isEncrypting() const { return m_encrypting; }

protected:
    qint64 readData(char *data, qint64 maxLen) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    using QFile::open; // a plain open would bypass the header and the key check

    int openForWriting(OpenMode mode, int cipherId, VYRKey *key, int version, const QString &name);
    int openForReading(OpenMode mode, int *cipherId, VYRKey *key, int *version,
                       const QString &name);
    void startEncrypting(int cipherId, const VYRKey &key);
    void stopEncrypting();
    int fail(int code);
    qint64 writeEncrypted(const char *data, qint64 len, qint64 position);

    bool m_encrypting = false;
    QByteArray m_keyBytes;
    char m_nonce[8] = {};
    int m_layers = 0;
};
