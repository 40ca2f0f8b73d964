// A waveform output that plays nothing: every buffer is done as soon as it is written. It notes
// when the first buffer of a call arrives, how long opening took, and how often it was reset, and
// can run a callback at a chosen buffer (the benchmark posts its flush from there).
#pragma once

#include <chrono>
#include <memory>

#include "platform/wave_out.h"

namespace korvan::bench {

using Clock = std::chrono::steady_clock;

class NullOutput final : public platform::WaveOutput {
 public:
  int device_count() override { return 1; }
  platform::WaveResult capabilities(int device, platform::WaveCaps& caps) override;
  platform::WaveResult open(int device, const platform::WaveFormat& format,
                            std::unique_ptr<platform::WaveStream>& stream) override;

  // Forgets what the last call left.
  void clear();

  Clock::time_point first_write{};  // of the buffers since clear(); unset until one comes
  Clock::duration opening{};        // spent in open since clear()
  long writes = 0;
  int resets = 0;
  long callback_at = 0;  // the write that runs callback; 0: none
  void (*callback)() = nullptr;
};

}  // namespace korvan::bench
