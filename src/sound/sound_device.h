// Sound devices: a handle (SoundDevice) on a file or an audio output, and the record of operations
// (SoundDeviceKind) that every kind of device supplies.
//
// Samples travel between devices as int32 values together with the SampleRange they are given in;
// each device maps them into its own range (see sample_range.h). A kind record is static data that
// the registry points to; a handle is owned by its user and points to its name (not copied) and to
// its kind. Single-threaded.
#pragma once

#include <cstdint>
#include <cstdio>

namespace korvan {

// How a device represents its samples: zero is the value of silence, max the largest positive
// excursion from zero (unsigned 8-bit {128, 127}, signed 16-bit {0, 32767}).
struct SampleRange {
  std::int32_t zero;
  std::int32_t max;

  friend bool operator==(const SampleRange&, const SampleRange&) = default;
};

enum class DeviceState : std::int16_t { closed = 0, reading = 1, writing = 2 };

struct SoundDeviceKind;

// A device handle; device_init zeroes it. Name, kind, rate and bits change only while it is closed.
struct SoundDevice {
  const char* name;             // the file or device name, not copied
  const SoundDeviceKind* kind;  // the kind whose operations serve it
  std::int32_t rate;            // samples per second
  std::int16_t bits;            // bits per sample
  std::FILE* file;              // open while a file kind's device is open
  DeviceState state;
  void* priv;  // the kind's own state: created by its open, released by its close
};

// The twelve operations of a kind. Results are 1 (or nonzero) for success and 0 for failure unless
// the slot says otherwise.
using DeviceOpenFn = std::int16_t (*)(const SoundDeviceKind* kind, SoundDevice* dev);
using DeviceCloseFn = std::int16_t (*)(SoundDevice* dev);
// Fills the device's range and returns its bits.
using DeviceSampleRangeFn = std::int16_t (*)(SoundDevice* dev, SampleRange* out);
// The samples are given in range from; 0 on a write error.
using DeviceWriteFn = std::int16_t (*)(SoundDevice* dev, SampleRange from,
                                       const std::int32_t* samples, std::int16_t count);
// Returns the number of samples read (0 at the end), converted into range to.
using DeviceReadFn = std::int16_t (*)(SoundDevice* dev, SampleRange to, std::int32_t* samples,
                                      std::int16_t count);
// Ends writing: a file rewrites its header, an audio device plays out.
using DeviceFinishFn = std::int16_t (*)(SoundDevice* dev);
// Moves to that sample and returns it; -1 when the device cannot seek there.
using DeviceSeekFn = std::int32_t (*)(SoundDevice* dev, std::int32_t sample);
// Tells an audio device how many samples are coming and how many have come so far.
using DeviceAnnounceFn = std::int16_t (*)(SoundDevice* dev, std::int32_t to_come,
                                          std::int32_t so_far);
// The number of samples, -1 when the kind keeps no count.
using DeviceLengthFn = std::int32_t (*)(SoundDevice* dev);
// Pauses (flag 1) or resumes (flag 0).
using DevicePauseFn = std::int16_t (*)(SoundDevice* dev, std::int16_t flag);
// Stops at once, dropping what is queued.
using DeviceAbortFn = std::int16_t (*)(SoundDevice* dev);
// The number of samples still queued, 0 when silent.
using DevicePlayingFn = std::int32_t (*)(SoundDevice* dev);

struct SoundDeviceKind {
  const char* description;  // "Windows WAVE"
  const char* extension;    // "wav"
  const char* name;         // "wave"
  std::int16_t file_based;  // 1 when the library opens and closes a file for the device
  std::int16_t default_rate;
  std::int16_t default_bits;
  DeviceOpenFn open;
  DeviceCloseFn close;
  DeviceSampleRangeFn sample_range;
  DeviceWriteFn write;
  DeviceReadFn read;
  DeviceFinishFn finish;
  DeviceSeekFn seek;
  DeviceAnnounceFn announce_length;
  DeviceLengthFn length;
  DevicePauseFn pause;
  DeviceAbortFn abort;
  DevicePlayingFn playing;
};

}  // namespace korvan
