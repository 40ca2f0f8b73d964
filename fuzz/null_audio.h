// An audio output that accepts every format and plays each buffer the moment it is written, so
// that a fuzz target renders speech as a host would without a sound card.
#pragma once

namespace korvan::fuzz {

// Devices opened from now on play on the silent output.
void use_null_audio();

}  // namespace korvan::fuzz
