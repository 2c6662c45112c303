#pragma once

// The content file of an open handle, at a position: its header and nonce,
// encrypted transfers, the zeros of a gap and the check that a growth fits
// its disk. Content position p holds plain byte p - kHeader.

#include "vyrcrypto.h"

#include <QIODevice>
#include <QString>

#include <sys/types.h>

namespace Drive {

struct State;

constexpr qint64 kHeader = VYRCrypto::FileHeaderSize;

// Results of a failed transfer, of a new item's physical file that cannot
// be made, and of an existing item's that cannot be opened (a missing or
// unusable one is damage of the vault, not a missing name).
int ioErrorResult(int err);
int openErrorResult(int err);
int existingOpenErrorResult(int err);

// Encrypts length bytes of plain for the content position and writes them
// there.
bool writeEncrypted(State *s, const char *plain, qint64 length, qint64 position, int *err);

// A growth's share of its disk, held from the check until the growth ends
// and made smaller as its bytes reach the disk. Growths under way are
// counted per disk, over all mounts: two growths that fit alone cannot fill
// the disk together.
class GrowthRoom
{
public:
    GrowthRoom() = default;
    ~GrowthRoom() { used(m_bytes); }
    GrowthRoom(const GrowthRoom &) = delete;
    GrowthRoom &operator=(const GrowthRoom &) = delete;

    // Whether the vault's disk holds a growth of the given bytes (the zeros
    // of a gap) and keeps the margin free. Asked before the first zero is
    // written: a growth past the free space would fill the disk before it
    // fails, with every other program on that disk failing meanwhile.
    bool take(State *s, qint64 bytes);
    // Bytes of the growth that are on the disk now (or never will be).
    void used(qint64 bytes);

private:
    dev_t m_dev = 0;
    qint64 m_bytes = 0;
};

// Encrypted zeros over [from, to) of the plain content: a grown file reads
// zeros in the gap, not the raw keystream. The shared file is held
// exclusively.
bool writeZeros(State *s, qint64 from, qint64 to, int *err, GrowthRoom *room);
// The content file cut back to the plain size its record holds, after a
// write that failed part way past it. The shared file is held exclusively.
void cutBack(State *s, qint64 size);

// A fresh nonce (into nonce) and header: the whole content is new, so no
// keystream of the old content is used again. The shared file is held
// exclusively.
int writeHeaderWithNonce(State *s, char nonce[8]);
// The same, and the handles of the file use the new nonce from now on.
int writeNewHeader(State *s);

// The physical file of an existing item, checked to be a regular file.
bool openPhysical(State *s, const QString &physical, QIODevice::OpenMode mode);
// The two-digit folder of a content file, inside the vault's folder.
bool makeContentFolder(const QString &vaultFolder, const QString &physical);
// The physical file of a new item: its name is the item's new id, so it is
// created exclusively (never a link or another program's file), and its
// folder is made only when it is missing.
bool openNewPhysical(State *s, const QString &physical);

} // namespace Drive
