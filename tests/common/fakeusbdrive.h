#pragma once

#include "volumes.h"

#include <QString>

// A fake machine with one USB stick and a local disk: a /sys and /dev tree
// and a mount table below base, in which the stick is mounted on a plain
// folder. Handing volumes() to the code under test makes that folder a USB
// flash drive with the given serial.
class FakeUsbDrive
{
public:
    static const char *const DefaultSerial;

    // Builds the tree below base; false when a file could not be written.
    bool build(const QString &base, const QString &serial = QString::fromLatin1(DefaultSerial));
    // Mounts the stick on folder (created when missing), or unplugs it
    // when folder is empty.
    bool mountAt(const QString &folder);
    // Mounts a network share (cifs) on folder beside the stick, or takes it
    // away when folder is empty.
    bool mountShareAt(const QString &folder);

    Platform::Volumes volumes() const;
    QString serial() const { return m_serial; }
    // The mount point with a trailing "/", as drive roots are written.
    QString root() const { return m_folder.isEmpty() ? QString() : m_folder + QLatin1Char('/'); }

private:
    QString m_base, m_sys, m_dev, m_mountinfo, m_serial, m_folder, m_share;
    bool writeTable();
};
