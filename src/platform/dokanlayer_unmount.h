#pragma once

#include <QByteArray>
#include <QString>

namespace DokanLayer {

bool haveFusermount();

// 0 on success, else an errno-like value. No Qt here: also used at exit.
int kernelUnmount(const QByteArray &path, bool lazy);

// Removes the FUSE mount on the path (see dokanRemoveMountPoint); force
// detaches a busy mount of ours. waitMs bounds each wait for its loop.
bool removeMount(const QString &mountPoint, bool force, int waitMs);

} // namespace DokanLayer
