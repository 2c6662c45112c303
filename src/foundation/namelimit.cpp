#include "namelimit.h"

namespace Brendle {

int utf8NameBytes(QStringView name)
{
    int bytes = 0;
    const int n = int(name.size());
    for (int i = 0; i < n; ++i) {
        const ushort u = name.at(i).unicode();
        if (u < 0x80)
            bytes += 1;
        else if (u < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(name.at(i + 1).unicode())) {
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

bool fitsNameLimit(QStringView name)
{
    // Three bytes at most per unit: only a long name needs counting.
    if (name.size() * 3 <= MaxNameBytes)
        return true;
    return utf8NameBytes(name) <= MaxNameBytes;
}

} // namespace Brendle
