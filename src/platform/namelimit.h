#pragma once

#include "treelimits.h"

#include <QStringView>

#include <limits>

// The one check of names and paths: the window, the virtual drive and its
// file-system layer, sync, backup and the loaders all ask it, each for the
// rules it needs.
namespace Brendle {

// The longest name, in bytes of its UTF-8 form, that the virtual drive and
// this system's file systems serve. Counted in bytes, not characters: a name
// of 100 "€" is 300 bytes.
constexpr int MaxNameBytes = 255;

// The UTF-8 length of a name, without making the bytes (a surrogate pair
// is 4 bytes, two for each half; a lone half 3, as its replacement).
int utf8NameBytes(QStringView name);

bool fitsNameLimit(QStringView name, int maxBytes = MaxNameBytes);

// What a name is asked to be. Each level holds the one before it.
enum class NameRules {
    // One step of a path: not empty, not "." or "..", no "/" and no NUL.
    // What a name read back from a stored file must be. Older builds bounded
    // names by characters, not bytes, so a stored name may be longer than
    // MaxNameBytes: it still loads, is shown and can be given a new name;
    // only where it would reach a file system (the drive, extraction, sync)
    // is it left out.
    Shape,
    // Shape, and at most the given bytes of UTF-8 (MaxNameBytes unless a
    // caller needs less): a name given to something now, or one that goes to
    // a file system.
    Limit,
    // Limit, and none of \ : * ? " < > |, and not dots alone: a file name
    // every platform's disks can hold, as a vault travels between computers
    // and its files are saved out there.
    Portable,
};

// Why a name or a path fails its rules; None when it passes.
enum class NameFault {
    None,
    Empty,       // an empty name, or an empty step of a path
    DotName,     // "." or ".."
    Separator,   // a "/" inside a name
    Nul,         // a NUL character
    NotPortable, // one of \ : * ? " < > |, or dots alone
    TooLong,     // more UTF-8 bytes than allowed
    TooDeep,     // a path of more names than allowed
};

NameFault nameFault(QStringView name, NameRules rules, int maxBytes = MaxNameBytes);

inline bool isValidName(QStringView name, NameRules rules, int maxBytes = MaxNameBytes)
{
    return nameFault(name, rules, maxBytes) == NameFault::None;
}

// No bound on the number of names of a path.
constexpr int AnyDepth = std::numeric_limits<int>::max();

// A relative path: names joined by single "/" (none leading or trailing,
// so "" and "a//b" fail), each passing rules, at most maxNames of them.
// MaxFolderDepth names reach the deepest folder a vault holds; a file in it
// makes MaxFolderDepth + 1. The names are counted before they are checked,
// so an overlong path is refused at its bound.
NameFault pathFault(QStringView path, NameRules rules, int maxNames);

inline bool isValidPath(QStringView path, NameRules rules, int maxNames)
{
    return pathFault(path, rules, maxNames) == NameFault::None;
}

// Whether every name of a "/"-separated path, empty ones included, fits
// MaxNameBytes: the size half alone, for paths whose shape is already sure
// (the kernel's requests below a mount), asked before the tree is searched.
bool pathNamesFit(QStringView path);

} // namespace Brendle
