// How the synthesizer is set up and where its samples go.
#pragma once

#include <cstdint>

namespace korvan {

// The sound library's device handle; the synthesizer only passes it through its sound link.
struct SoundDevice;

// A block of samples as the synthesizer hands it on.
struct SampleBlock {
  std::int16_t count = 0;
  const std::int32_t* samples = nullptr;
};

// Called for every error with the tag and the message; its result becomes the failing call's.
using KlattErrorCallback = std::int16_t (*)(const char* tag, const char* message);
// Receives each block in callback mode; nonzero for success.
using SampleCallback = std::int16_t (*)(const SampleBlock& block);

enum class OutputMode : std::int16_t {
  own_device = 0,     // the synthesizer opens "audio.dev" itself
  caller_device = 1,  // writes to the caller's open device
  callback = 2,       // hands each block to the caller's sample callback
};

// Reports through the engine's error reporter and returns 0.
std::int16_t report_klatt_error(const char* tag, const char* message);

struct KlattConfig {
  float st = 1.0f;  // time scale: a frame lasts ui × st ms
  float sr = 0;     // sample rate in Hz
  std::int16_t sample_bits = 0;
  std::int16_t nf = 5;  // cascade formants, 1 to 5
  std::int16_t rs = 8;  // seed of both noise generators
  std::int16_t sb = 1;  // carried into traces only
  std::int16_t parallel = 0;
  std::int16_t source_only = 0;          // 1: the voicing source alone, without noise or filters
  float gv = 0, gh = 0, gf = 0, go = 0;  // dB added to voicing, aspiration, frication, overall
  std::int16_t reserved[3] = {0, 0, 0};
  KlattErrorCallback error_callback = report_klatt_error;
  OutputMode output_mode = OutputMode::own_device;
  SoundDevice* device = nullptr;             // caller_device
  SampleCallback sample_callback = nullptr;  // callback
};

// What the synthesizer needs of the sound library, handed in by whoever links the two.
struct KlattSoundLink {
  // Registers the device kinds once; nonzero for success.
  int (*register_kinds)() = nullptr;
  // Opens a device of that name for writing; null when it cannot.
  SoundDevice* (*open_device)(const char* name, std::int32_t rate, std::int16_t bits) = nullptr;
  void (*close_device)(SoundDevice* device) = nullptr;
  std::int32_t (*device_rate)(SoundDevice* device) = nullptr;
  std::int16_t (*device_bits)(SoundDevice* device) = nullptr;
  // Writes count samples given in the range {zero, max}; nonzero for success.
  int (*write)(SoundDevice* device, std::int32_t zero, std::int32_t max,
               const std::int32_t* samples, std::int16_t count) = nullptr;
};

}  // namespace korvan
