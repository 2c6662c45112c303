#pragma once

#include <QStringView>

namespace Brendle {

// The longest name, in bytes of its UTF-8 form, that the virtual drive and
// this system's file systems serve. Counted in bytes, not characters: a name
// of 100 "€" is 300 bytes. Every way of naming an item (the window, the
// drive) asks fitsNameLimit, so nothing gets a name the drive cannot show.
constexpr int MaxNameBytes = 255;

// The UTF-8 length of a name, without making the bytes (a surrogate pair
// is 4 bytes, two for each half; a lone half 3, as its replacement).
int utf8NameBytes(QStringView name);

bool fitsNameLimit(QStringView name);

} // namespace Brendle
