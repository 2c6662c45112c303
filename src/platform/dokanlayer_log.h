#pragma once

#include <QString>

namespace DokanLayer {

// The layer's own messages, to the sink set with dokanSetLogSink (else
// qDebug and qWarning). level: 0 debug, 1 info, 2 error.
void layerLog(int level, const QString &message);
// Sends libfuse's own output to the same sink.
void routeFuseLog();

} // namespace DokanLayer
