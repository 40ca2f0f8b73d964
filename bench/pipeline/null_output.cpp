/*
 * Streams keep no counts of their own: open hands out one that refers back to its NullOutput, and
 * write and reset record into that object's public fields, which the benchmarks read after the
 * call. The output must therefore outlive its streams, and clear() must run before each measured
 * call, since the counts add up across streams.
 */
#include "null_output.h"

namespace korvan::bench {
namespace {

using platform::WaveHeader;
using platform::WaveResult;

class NullStream final : public platform::WaveStream {
 public:
  explicit NullStream(NullOutput& owner) : owner_(owner) {}

  WaveResult prepare(WaveHeader& h) override {
    h.flags.fetch_or(platform::kWaveHeaderPrepared);
    return WaveResult::ok;
  }
  WaveResult unprepare(WaveHeader& h) override {
    h.flags.fetch_and(~platform::kWaveHeaderPrepared);
    return WaveResult::ok;
  }
  WaveResult write(WaveHeader& h) override {
    if (owner_.writes++ == 0) owner_.first_write = Clock::now();
    // Replaces the whole flag word, dropping other bits, and marks the buffer done before the
    // callback can run.
    h.flags.store(platform::kWaveHeaderPrepared | platform::kWaveHeaderDone);
    // The count already includes this buffer, so callback_at = 3 fires inside the third write, and
    // 0 never matches.
    if (owner_.callback != nullptr && owner_.writes == owner_.callback_at) owner_.callback();
    return WaveResult::ok;
  }
  WaveResult pause() override { return WaveResult::ok; }
  WaveResult restart() override { return WaveResult::ok; }
  WaveResult reset() override {
    ++owner_.resets;
    return WaveResult::ok;
  }
  WaveResult close() override { return WaveResult::ok; }
  void wait(int) override {}

 private:
  NullOutput& owner_;
};

}  // namespace

WaveResult NullOutput::capabilities(int, platform::WaveCaps& caps) {
  caps.sync = false;
  return WaveResult::ok;
}

WaveResult NullOutput::open(int, const platform::WaveFormat&,
                            std::unique_ptr<platform::WaveStream>& stream) {
  const Clock::time_point start = Clock::now();
  stream = std::make_unique<NullStream>(*this);
  opening += Clock::now() - start;
  return WaveResult::ok;
}

void NullOutput::clear() {
  first_write = {};
  opening = {};
  writes = 0;
  resets = 0;
  callback_at = 0;
  callback = nullptr;
}

}  // namespace korvan::bench
