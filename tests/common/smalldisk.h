#pragma once

#include <QString>

// A small tmpfs of its own for a test that needs a full disk; unmounted when
// the object goes, also when the test fails. Needs the superuser.
class SmallDisk
{
public:
    SmallDisk() = default;
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    // Mounts a disk of the size given ("4m") on the folder (made if need be).
    bool mount(const QString &folder, const char *size = "4m");
    // Fills the disk up to the bytes left (whole pages) with one file.
    bool fill(qint64 left = 0);
    // Gives the filler's room back.
    void empty();
    // Mounted again read-only, or writable.
    bool setReadOnly(bool readOnly);
    QString path() const { return m_folder; }

private:
    QString m_folder;
};
