#pragma once

#include <QString>
#include <QUuid>

namespace Brendle {
class VaultLayout;
}

#include <atomic>

// version.dat of a vault folder: its version, id, location type and cipher
// (a plain QDataStream, the vault's name written after them and not read).
class VaultVersionFile
{
public:
    struct Fields
    {
        int version = 0;
        QUuid id;
        int locationType = 0;
        int cipherId = 0;
        QString name; // written only
    };

    VaultVersionFile() = default;
    VaultVersionFile(const VaultVersionFile &) = delete;
    VaultVersionFile &operator=(const VaultVersionFile &) = delete;

    // 0, or 1 when the file cannot be read or holds no version this
    // program reads up to maxVersion (a damaged file must not turn into a
    // vault of another format), or when the layout has no folder.
    int read(const Brendle::VaultLayout &layout, int maxVersion, Fields *out);
    // 0, or 1 when the file was not replaced whole.
    int write(const Brendle::VaultLayout &layout, const Fields &fields);
    // The file was read or written by this vault: a save needs it to be
    // there still.
    bool known() const { return m_known.load(); }

private:
    std::atomic<bool> m_known{false};
};
