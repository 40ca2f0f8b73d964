// The waveform-audio device, kind "winaudio": plays samples on the platform's waveform output.
//
// It opens the output with a mono PCM format, falling back to a narrower width and then to lower
// rates until the driver accepts one; converts the 32-bit samples it is given to 8- or 16-bit
// device samples; and queues them in a ring of buffers that grows whenever the next buffer is
// still playing. Completion is polled, never signalled. Closing plays out what is queued.
// Engine thread only; every wait sleeps briefly and drains the message queue, so the host's pause
// and stop arrive while a write or a close waits.
#pragma once

#include "platform/wave_out.h"
#include "sound/sound_device.h"

namespace korvan {

// Devices opened from now on play on output; nullptr restores the ALSA output. The output must
// outlive those devices. For tests, which put a scripted driver in its place.
void use_wave_output(platform::WaveOutput* output);

}  // namespace korvan
