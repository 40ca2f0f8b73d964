/*
 * Completes wave buffers without playing them: the output hands out streams, and a stream marks a
 * buffer done inside the write call itself. The only playback state is the flags in the caller's
 * header.
 */
#include "null_audio.h"

#include <memory>

#include "platform/wave_out.h"
#include "sound/wave_device.h"

namespace korvan::fuzz {
namespace {

using platform::WaveCaps;
using platform::WaveFormat;
using platform::WaveHeader;
using platform::WaveResult;
using platform::WaveStream;

class NullStream final : public WaveStream {
 public:
  WaveResult prepare(WaveHeader& header) override {
    header.flags.fetch_or(platform::kWaveHeaderPrepared);
    return WaveResult::ok;
  }
  WaveResult unprepare(WaveHeader& header) override {
    // Clears the prepared bit alone; a done bit set by write stays.
    header.flags.fetch_and(~platform::kWaveHeaderPrepared);
    return WaveResult::ok;
  }
  WaveResult write(WaveHeader& header) override {
    // An unprepared header is refused with its flags untouched, so it is not marked done.
    if ((header.flags.load() & platform::kWaveHeaderPrepared) == 0) return WaveResult::unprepared;
    header.flags.fetch_or(platform::kWaveHeaderDone);
    return WaveResult::ok;
  }
  WaveResult pause() override { return WaveResult::ok; }
  WaveResult restart() override { return WaveResult::ok; }
  WaveResult reset() override { return WaveResult::ok; }
  WaveResult close() override { return WaveResult::ok; }
  // Can return at once, since an accepted buffer is already done when write returns.
  void wait(int /*timeout_ms*/) override {}
};

class NullOutput final : public platform::WaveOutput {
 public:
  int device_count() override { return 1; }
  WaveResult capabilities(int /*device*/, WaveCaps& caps) override {
    caps.sync = true;
    return WaveResult::ok;
  }
  WaveResult open(int /*device*/, const WaveFormat& /*format*/,
                  std::unique_ptr<WaveStream>& stream) override {
    stream = std::make_unique<NullStream>();
    return WaveResult::ok;
  }
};

struct NullAudio {
  NullOutput output;
};

// Static storage keeps the output alive after use_null_audio returns, which hands over only its
// address.
NullAudio the_null_audio;

}  // namespace

void use_null_audio() { use_wave_output(&the_null_audio.output); }

}  // namespace korvan::fuzz
