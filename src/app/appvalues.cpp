/*
 * Defines the storage behind the process-wide values and takes the package folder from
 * UpdateDownloader's default work base.
 */
#include "appvalues.h"

#include "updatedownloader.h"

#include "fileutils.h"

bool runningFromFlash = false;
QString flashMountPoint;
QString currentLanguage;
QString tempPath;
QString updateVersion;
QString updateReleaseNote;
QString updateUrl;
QString archivePath;

QString updatePackagePath()
{
    return UpdateDownloader::defaultWorkBase();
}
