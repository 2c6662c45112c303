#pragma once

#include "filecipher.h"

#include <QByteArray>
#include <QString>

class VYRKey;

namespace Brendle {

// Decrypts one user file (512-byte header, then the content) out to a plain
// file on disk, with about as many system calls as a plain copy: the user
// file is opened once, examined with one fstat, and its header and a small
// content come with one read; times and mode are set on the open
// descriptor.
//
// The plain bytes never show under the user's name before they are
// complete. A new target is written unnamed in the target's folder
// (O_TMPFILE) and named once complete, which fails where an exclusive
// create would (a file that came to the target meanwhile is never
// replaced), and leaves nothing behind when the process dies. Where the
// file system refuses an unnamed file, and where an existing file is
// replaced, the copy grows under a hidden name beside the target (large
// copies in a hidden folder of their own) and is renamed over it. Parts are
// the user's alone (0600) until complete; then they take the replaced
// file's mode, or the one the umask gives (0600 in a folder closed to
// others). A part that is not kept is overwritten before it goes.
class PlainCopy
{
public:
    enum class Failure {
        None,
        SourceMissing,    // no regular file at the source
        SourceUnreadable, // the source cannot be opened (errorNumber)
        Header,           // header short, damaged or of another cipher
        Short,            // the content is shorter than the caller's record says
        TargetIsFolder,   // a folder has the target's name; it stays
        TargetUnwritable, // no part can be made beside the target (errorNumber)
        Content,          // moving the content failed: code is the transform's
        TargetTaken,      // a file came to the target while the copy grew
        NotNamed,         // the copy could not take the target's name (errorNumber)
        NotDurable,       // the copy could not be synced before a replacement
    };

    // Facts about the target folders of a run, asked once per folder rather
    // than once per file.
    class FolderFacts
    {
    public:
        FolderFacts();
        ~FolderFacts();
        Q_DISABLE_COPY(FolderFacts)
        // Asks again for the next file (a new run).
        void forget() { m_known = false; }

    private:
        friend class PlainCopy;
        QByteArray m_folder;
        bool m_private = false;
        bool m_known = false;
        unsigned m_userMode = 0;
    };

    struct Options
    {
        int cipherId = 0;
        const VYRKey *key = nullptr;
        // The target's access and modification time, in milliseconds since
        // 1970 UTC, when hasTime.
        bool hasTime = false;
        qint64 modifiedMsecs = 0;
        // Aims off by the shift some file systems apply to stored times
        // (FAT by the daylight-saving offset); whole seconds then.
        bool correctTimeShift = false;
        // An existing target goes only for a copy already on the disk.
        bool syncBeforeReplace = false;
        // Runs once the part is open, before the first block; may be empty.
        std::function<void()> started;
        // Runs with the position reached in the user file after each run
        // of blocks; false stops the copy (code 16).
        FileCipher::ChunkDone afterChunk;
        // Kept by a caller that writes many files; may be null.
        FolderFacts *folders = nullptr;
        // Set to the user file's size once it is open, before the first
        // block; may be null.
        qint64 *sourceSize = nullptr;
        // The plain size the caller's record gives, or -1: a content
        // shorter than that is damage, and nothing is written.
        qint64 expectedPlainSize = -1;
        // The vault folder the source lies below, when it is a vault's
        // content file: it is reached by FileUtils::openBelow.
        QString sourceRoot;
        // The caller found nothing at the target when it planned the copy
        // (a listing of the folder, say): where the copy grows unnamed, the
        // target is not looked at again, and a file that came there since
        // is never replaced (TargetTaken). Copies written side by side into
        // one folder then take its lock only to be named.
        bool knownAbsent = false;
    };

    struct Result
    {
        Failure failure = Failure::None;
        int code = 0;        // the transform's code for Content
        int errorNumber = 0; // errno where the failure has one
        qint64 sourceSize = 0;
        bool ok() const { return failure == Failure::None; }
    };

    static Result decrypt(const QString &source, const QString &target, const Options &options);

    // Whether new targets are written unnamed (tests).
    static bool unnamedPartsAvailable();
};

} // namespace Brendle
