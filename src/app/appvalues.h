#pragma once

#include <QString>
#include <QStringList>

// Process-wide values that start-up and the main window set. Written only in
// the GUI thread; the dialogs, the update check and the wizards read them.
// (The master key, the backup root and the mount type sit with the item
// model, which reads them too.)

extern bool runningFromFlash;
// Root folder (ending with a separator) of the flash drive the program runs
// from, or the one the first-run wizard picked.
extern QString flashMountPoint;
extern QString currentLanguage;
// The private folder of decrypted copies of opened vault files.
extern QString tempPath;
extern QString updateVersion;
extern QString updateReleaseNote;
extern QString updateUrl;
// The version archive of the vault last clicked: backupPath, "/", the vault
// id in braces, "/archive/".
extern QString archivePath;

// The private per-user folder below which each running instance keeps the
// packages it downloads and unpacks, in a folder of its own.
QString updatePackagePath();
