// The frame driver's output device: opening it, closing it after speech, and the close timer.
#pragma once

#include "synth/frame_driver.h"

namespace korvan {

// What the synthesizer needs of the sound library.
KlattSoundLink klatt_sound_link();

// Whether the output name names another device than the open one; names are compared with
// ASCII case ignored, "" standing for "audio.dev".
bool output_name_differs(const RunklattState& s, const char* output);

// A fresh device of that name ("" is "audio.dev") at rate and 16 bits, opened for writing and
// paused when the host has paused. 1, or 0 after "Can't open %s for output".
int open_output_device(RunklattState& s, const char* output, std::int32_t rate);

// Unpauses, closes and forgets the device; false when its last samples or its header could not
// be written.
bool release_output_device(RunklattState& s);

// After the announced speech: closes the synthesizer, lets the device play out and leaves the
// closing to the timer while it plays (closing a file at once). 1, or 0 after a report when the
// device could not be finished.
int close_after_synthesis(RunklattState& s);

}  // namespace korvan
