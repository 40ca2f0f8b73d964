// The synthesizer's output stage: the volume and the writing of a block.
#pragma once

#include "synth/klatt.h"

namespace korvan {

// Reports the message under the synthesizer's tag and returns the error callback's result.
int klatt_fail(const KlattState& s, const char* message);

// Reads the volume from synthvol.txt in the current directory: a number with a fractional part
// is a percentage (0.5 is 50 %, 0.01 is 1 %; less than 1 % counts as 1 %), a whole number a factor
// clamped to -16..16; 0, a missing file or one that does not start with a number leave samples
// unchanged.
void klatt_read_volume(KlattState& s);
// Scales main[0, n) into out[0, n) and tracks the peak.
void klatt_apply_volume(KlattState& s, int n);
// Writes out[0, n) to the configured output; 1 on success, 0 when it could not.
int klatt_write_block(KlattState& s, int n);

}  // namespace korvan
