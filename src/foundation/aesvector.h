#pragma once

#include <QtGlobal>

// The multi-layer file scheme computed in one pass with AES on 256-bit
// registers, where the processor has it. Block j of the file (j =
// position / 16) is XORed with E(nonce || j) ^ E(tweakedNonce || j ^ t),
// both under the same AES-128 key; this gives the same bytes as two
// counter-mode passes, but makes both counters in registers and applies
// both results to the data as it goes by.
namespace AesVector {

// True when the processor has the instructions and the path is switched on.
bool enabled();
// Switches the path off (or on again, where the processor has it), so that
// tests can check the portable path on the same machine. Affects all threads.
void setEnabled(bool on);

// out := in ^ keystream for len bytes at file position `position` (in may
// be out). Only to be called when enabled() is true.
void applyTwoCounters(const unsigned char *in, unsigned char *out, quint64 len, quint64 position,
                      const unsigned char nonce[8], const unsigned char tweakedNonce[8], quint64 t,
                      const unsigned char key[16]);

} // namespace AesVector
