// The adaptive-cached audio device, kind "adcache", which the synthesizer opens as "audio.dev".
//
// Speech is synthesized in bursts that may run slower than real time. When a stretch of speech
// is announced, the device holds its samples back until, at the synthesis speed seen so far and
// the measured cost of writing to the real audio device, the rest will be ready before playback
// catches up; then it releases them and passes further samples straight through. Without an
// announcement every block goes straight through. The real device is the first registered kind
// after this one whose extension is "dev". Engine thread only.
#pragma once

#include "sound/sound_device.h"

namespace korvan {

// Forgets the write cost measured by earlier devices, so that the next open measures it again
// (for tests).
void reset_write_cost();

}  // namespace korvan
