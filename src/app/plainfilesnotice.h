#pragma once

#include "mountfolderguard.h"

#include <QString>

// The warning shown when a vault's usual mount folder holds files of its
// own: where they lie, that they are not encrypted, and where the vault is
// mounted instead.
QString plainFilesNoticeText(const MountFolderGuard::PlainFiles &files);
