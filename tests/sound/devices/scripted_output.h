// A waveform output that plays nothing: it records what it is asked, refuses the formats a test
// names, and marks buffers played only when the test says so (or one per wait, when asked to).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/wave_out.h"

namespace korvan::scripted {

struct OpenAttempt {
  int device;
  std::uint32_t rate;
  std::uint16_t bits;
  friend bool operator==(const OpenAttempt&, const OpenAttempt&) = default;
};

class ScriptedOutput;

class ScriptedStream final : public platform::WaveStream {
 public:
  explicit ScriptedStream(ScriptedOutput& owner) : owner_(owner) {}
  ~ScriptedStream() override;

  platform::WaveResult prepare(platform::WaveHeader& header) override;
  platform::WaveResult unprepare(platform::WaveHeader& header) override;
  platform::WaveResult write(platform::WaveHeader& header) override;
  platform::WaveResult pause() override;
  platform::WaveResult restart() override;
  platform::WaveResult reset() override;
  platform::WaveResult close() override;
  void wait(int timeout_ms) override;

  // Plays the oldest queued header (not while paused); false when none is queued.
  bool play_one();
  void play_all() {
    while (play_one()) {
    }
  }

 private:
  ScriptedOutput& owner_;
  std::vector<platform::WaveHeader*> queue_;
};

class ScriptedOutput final : public platform::WaveOutput {
 public:
  int device_count() override { return devices; }
  platform::WaveResult capabilities(int device, platform::WaveCaps& caps) override;
  platform::WaveResult open(int device, const platform::WaveFormat& format,
                            std::unique_ptr<platform::WaveStream>& stream) override;

  // The script.
  int devices = 1;
  bool sync = false;
  // Formats the driver takes (rate and bits; the device is not looked at); empty: every format.
  std::vector<OpenAttempt> accepted;
  bool play_on_write = false;  // a written header plays at once
  bool play_on_wait = true;    // each wait plays one header
  // Results of the next writes, oldest first; ok once used up.
  std::vector<platform::WaveResult> write_results;

  // What happened.
  std::vector<OpenAttempt> attempts;
  std::vector<const platform::WaveHeader*> headers;  // every header written, in order
  std::vector<std::uint8_t> played;                  // the bytes of every header played
  std::int64_t bytes_written = 0;
  int resets = 0;
  bool paused = false;
  bool closed = false;
  ScriptedStream* stream = nullptr;  // the open stream
};

}  // namespace korvan::scripted
