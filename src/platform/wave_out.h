// Waveform output: queued sample buffers played on the sound card.
//
// The caller fills a WaveHeader with its samples, prepares it and writes it to an open
// WaveStream; the stream plays the queued headers in order in the background and raises a
// header's done flag once its samples have all gone to the sound card. Nothing calls back: the
// caller polls the done flags (and may sleep in wait() until one changes). A stream is driven
// from one thread; the background playing is the stream's own business.
//
// WaveOutput is an interface so that tests can put a scripted driver in place of the real one.
// alsa_wave_output() plays on ALSA's default device, which also reaches PulseAudio and PipeWire.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace korvan::platform {

enum class WaveResult {
  ok,
  error,          // anything not listed below
  bad_device,     // no such device, or it cannot be opened
  bad_format,     // the device refuses the sample format
  no_memory,      // the driver ran out of memory
  still_playing,  // headers are still queued
  unprepared,     // the header was not prepared
};

// Any device that accepts the format; tried before the numbered devices.
inline constexpr int kWaveMapper = -1;

// Pulse-code modulation, the only format tag the output knows.
inline constexpr std::uint16_t kWaveFormatPcm = 1;

struct WaveFormat {
  std::uint16_t format_tag = kWaveFormatPcm;
  std::uint16_t channels = 1;
  std::uint32_t samples_per_sec = 0;
  std::uint32_t avg_bytes_per_sec = 0;  // samples_per_sec * block_align
  std::uint16_t block_align = 0;        // bytes per frame
  std::uint16_t bits_per_sample = 0;    // 8 (unsigned) or 16 (signed, little-endian)
};

struct WaveCaps {
  bool sync = false;  // the driver plays synchronously: write() returns only once played
};

// Flags of a WaveHeader.
inline constexpr std::uint32_t kWaveHeaderDone = 1;
inline constexpr std::uint32_t kWaveHeaderPrepared = 2;
inline constexpr std::uint32_t kWaveHeaderQueued = 4;

// One buffer of samples. The caller owns the header and its data and must not touch either
// between write() and the done flag (or a reset).
struct WaveHeader {
  const void* data = nullptr;
  std::uint32_t bytes = 0;
  std::atomic<std::uint32_t> flags{0};  // set by the stream's playing thread

  bool done() const { return (flags.load(std::memory_order_acquire) & kWaveHeaderDone) != 0; }
};

class WaveStream {
 public:
  virtual ~WaveStream() = default;
  virtual WaveResult prepare(WaveHeader& header) = 0;
  // still_playing while the header is queued.
  virtual WaveResult unprepare(WaveHeader& header) = 0;
  // Queues a prepared header behind the others; clears its done flag.
  virtual WaveResult write(WaveHeader& header) = 0;
  // Stops playing where it is; queued headers wait.
  virtual WaveResult pause() = 0;
  virtual WaveResult restart() = 0;
  // Stops at once: every queued header is marked done, unplayed. The pause state is kept.
  virtual WaveResult reset() = 0;
  // still_playing while headers are queued; otherwise plays out what the card holds, and the
  // stream may then be destroyed.
  virtual WaveResult close() = 0;
  // Sleeps until a header is done or timeout_ms have passed.
  virtual void wait(int timeout_ms) = 0;
};

class WaveOutput {
 public:
  virtual ~WaveOutput() = default;
  virtual int device_count() = 0;
  // device is kWaveMapper or 0 to device_count() - 1.
  virtual WaveResult capabilities(int device, WaveCaps& caps) = 0;
  // On ok, *stream holds the open stream.
  virtual WaveResult open(int device, const WaveFormat& format,
                          std::unique_ptr<WaveStream>& stream) = 0;
};

// The ALSA output. Opening fails quietly (nothing is printed) when there is no sound device.
WaveOutput& alsa_wave_output();

}  // namespace korvan::platform
