#pragma once

#include "vyrkey.h"

#include <QString>
#include <atomic>

// Process-wide values that start-up and the main window set and that the
// item model, the services and the dialogs read.

// The password key of the current login: 128 random bytes until the first
// unlock, then the key derived from the password.
extern VYRKey masterKey;

// Root folder of backups and version archives.
extern QString backupPath;

// How a vault is offered as a virtual drive when it becomes loaded.
enum VaultMountType : int { MountNone = 0, MountFolder = 1, MountDisk = 2 };
extern std::atomic<int> MountType;

// Cipher id of the vault in which a file was last added, pasted or opened.
extern std::atomic<int> currentCipherId;

// The backup root for a BackupLocation setting: 0 the per-user application
// data folder, any other value the documents folder.
QString backupPathForLocation(int backupLocation);
