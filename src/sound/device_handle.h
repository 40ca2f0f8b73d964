// Operating a SoundDevice: choosing its kind by name, opening it for reading or writing, and
// dispatching every operation through its kind. Playing a sound file copies it to "audio.dev".
//
// The library writes no messages; every failure is a result (0, or -1 where a count is asked).
// An operation on a closed device fails without calling the kind.
#pragma once

#include <cstdint>

#include "sound/sound_device.h"

namespace korvan {

// The name under which the audio output is opened; it selects the first kind with extension
// "dev", the adaptive cache.
inline constexpr const char* kAudioDeviceName = "audio.dev";

// All fields zero.
void device_init(SoundDevice* dev);

// name := name, kind := device_set_kind(dev, name_extension(name)); returns the name.
const char* device_set_name(SoundDevice* dev, const char* name);

// kind := the kind found by key, else the first registered; rate and bits := its defaults.
// Returns the kind's description ("" when no kind is registered at all).
const char* device_set_kind(SoundDevice* dev, const char* key);

// Set when the argument is above 0; return the current value.
std::int32_t device_rate(SoundDevice* dev, std::int32_t rate);
std::int16_t device_bits(SoundDevice* dev, std::int16_t bits);

// Opens a closed device. Reading a file tries the device's kind, then every registered kind on the
// open file (a WAVE file named x.snd is read as WAVE). 1 or 0.
int device_open_read(SoundDevice* dev);
int device_open_write(SoundDevice* dev);

// Finishes a device open for writing, closes it, then closes its file. 1 only when finishing,
// closing and the file's close all succeeded; 1 for a device that was not open.
int device_close(SoundDevice* dev);

std::int16_t device_sample_range(SoundDevice* dev, SampleRange* out);
std::int16_t device_write(SoundDevice* dev, SampleRange from, const std::int32_t* samples,
                          std::int16_t count);
std::int16_t device_read(SoundDevice* dev, SampleRange to, std::int32_t* samples,
                         std::int16_t count);
std::int16_t device_finish(SoundDevice* dev);
std::int32_t device_seek(SoundDevice* dev, std::int32_t sample);
std::int16_t device_announce(SoundDevice* dev, std::int32_t to_come, std::int32_t so_far);
std::int32_t device_length(SoundDevice* dev);
std::int16_t device_pause(SoundDevice* dev, std::int16_t flag);
std::int16_t device_abort(SoundDevice* dev);
std::int32_t device_playing(SoundDevice* dev);

// Plays the sound file name on "audio.dev"; returns when it has played. 1 or 0.
int playSoundFile(const char* name);
// Plays the source device (opened for reading here unless it already is) on "audio.dev". 1 or 0.
int play_device(SoundDevice* dev);

}  // namespace korvan
