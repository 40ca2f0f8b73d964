// The platform's threads at work together, for ThreadSanitizer to watch: posters and the timers'
// watcher feeding the message queue while the engine's thread drains it and starts and kills
// timers, and a wave stream's playing thread taking buffers while the caller writes, pauses,
// resets and polls. Each test also checks what the threads hand over.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/message_queue.h"
#include "platform/timers.h"
#include "platform/wave_out.h"

namespace korvan::platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

struct Counts {
  std::atomic<int> messages{0};
  std::atomic<int> ticks{0};
  std::atomic<TimerId> killed{0};
  std::atomic<bool> tick_of_killed{false};
};

Counts* counts = nullptr;

void count_message(void*) { ++counts->messages; }
void count_tick(TimerId id, std::int64_t) {
  ++counts->ticks;
  if (id == counts->killed) counts->tick_of_killed = true;
}

TEST(ThreadsTest, PostersAndTimersFeedTheQueueWhileTheEngineDrainsAndKillsTimers) {
  Counts c;
  counts = &c;
  discard_messages();
  constexpr int kPosters = 4;
  constexpr int kEach = 2000;
  std::vector<std::thread> posters;
  posters.reserve(kPosters);
  for (int t = 0; t < kPosters; ++t) {
    posters.emplace_back([] {
      for (int i = 0; i < kEach; ++i) post_message(count_message, nullptr);
    });
  }
  // Timers come and go on the engine's thread while their ticks arrive from the watcher.
  TimerId running = set_timer(1, count_tick);
  const auto end = steady_clock::now() + milliseconds(300);
  for (int round = 0; steady_clock::now() < end; ++round) {
    dispatch_messages();
    if (round % 50 == 49) {
      kill_timer(running);
      c.killed = running;
      dispatch_messages();  // may still hold a tick posted just before the kill
      running = set_timer(1, count_tick);
    }
    std::this_thread::sleep_for(milliseconds(1));
  }
  for (std::thread& poster : posters) poster.join();
  kill_timer(running);
  dispatch_messages();
  EXPECT_EQ(c.messages, kPosters * kEach);
  EXPECT_GT(c.ticks, 0);
  EXPECT_FALSE(c.tick_of_killed) << "a killed timer's waiting tick ran";
  counts = nullptr;
}

// ALSA's file plugin as the card, with no real-time limit.
class AlsaFileCard {
 public:
  explicit AlsaFileCard(const std::string& file) {
    std::string pattern = ::testing::TempDir() + "korvan-tsan-XXXXXX";
    dir_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string(".");
    raw_ = file.empty() ? dir_ + "/card.raw" : file;
    const std::string conf = dir_ + "/asound.conf";
    std::FILE* f = std::fopen(conf.c_str(), "w");
    std::fprintf(f,
                 "pcm.!default { type file; slave.pcm { type null }; file \"%s\"; format raw }\n",
                 raw_.c_str());
    std::fclose(f);
    setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
  }
  ~AlsaFileCard() {
    unsetenv("ALSA_CONFIG_PATH");
    std::remove((dir_ + "/asound.conf").c_str());
    if (raw_ == dir_ + "/card.raw") std::remove(raw_.c_str());
    rmdir(dir_.c_str());
  }
  AlsaFileCard(const AlsaFileCard&) = delete;
  AlsaFileCard& operator=(const AlsaFileCard&) = delete;
  const std::string& raw() const { return raw_; }

 private:
  std::string dir_;
  std::string raw_;
};

std::unique_ptr<WaveStream> open_stream() {
  WaveFormat format;
  format.samples_per_sec = 11025;
  format.block_align = 2;
  format.avg_bytes_per_sec = 22050;
  format.bits_per_sample = 16;
  std::unique_ptr<WaveStream> stream;
  if (alsa_wave_output().open(kWaveMapper, format, stream) != WaveResult::ok) return nullptr;
  return stream;
}

constexpr int kBuffers = 8;
constexpr int kSamples = 2048;

struct Buffers {
  std::array<std::array<std::int16_t, kSamples>, kBuffers> samples{};
  std::array<WaveHeader, kBuffers> headers;

  // Writes every buffer that has played again, until rounds buffers have gone; pauses, resumes
  // and resets on the way.
  int play(WaveStream& stream, int rounds) {
    int written = 0;
    std::array<bool, kBuffers> queued{};
    for (int round = 0; written < rounds; ++round) {
      for (int b = 0; b < kBuffers && written < rounds; ++b) {
        if (queued[b] && !headers[b].done()) continue;
        if (queued[b]) stream.unprepare(headers[b]);
        samples[b].fill(static_cast<std::int16_t>(written));
        headers[b].data = samples[b].data();
        headers[b].bytes = sizeof samples[b];
        stream.prepare(headers[b]);
        if (stream.write(headers[b]) != WaveResult::ok) return written;
        queued[b] = true;
        ++written;
      }
      if (round % 7 == 3) stream.pause();
      if (round % 7 == 4) stream.restart();
      if (round % 31 == 30) stream.reset();
      stream.wait(1);
    }
    stream.restart();  // a paused stream would never finish
    for (int b = 0; b < kBuffers; ++b) {
      while (queued[b] && !headers[b].done()) stream.wait(5);
    }
    return written;
  }
};

TEST(ThreadsTest, AWaveStreamPlaysWhatItsCallerWritesPausesAndResets) {
  AlsaFileCard card("");
  std::unique_ptr<WaveStream> stream = open_stream();
  ASSERT_NE(stream, nullptr);
  auto buffers = std::make_unique<Buffers>();
  EXPECT_EQ(buffers->play(*stream, 200), 200);
  while (stream->close() == WaveResult::still_playing) stream->wait(5);
  stream.reset();
  // Every buffer carries its number; a reset drops some, but what played kept its order.
  std::FILE* f = std::fopen(card.raw().c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::vector<std::int16_t> played(kSamples * 200);
  played.resize(std::fread(played.data(), sizeof(std::int16_t), played.size(), f));
  std::fclose(f);
  EXPECT_FALSE(played.empty());
  EXPECT_TRUE(std::is_sorted(played.begin(), played.end()));
}

TEST(ThreadsTest, AWaveStreamWhoseCardFailsRefusesWritesAndMarksItsBuffersDone) {
  AlsaFileCard card("/dev/full");
  std::unique_ptr<WaveStream> stream = open_stream();
  ASSERT_NE(stream, nullptr);
  auto buffers = std::make_unique<Buffers>();
  EXPECT_LT(buffers->play(*stream, 2000), 2000);
  while (stream->close() == WaveResult::still_playing) stream->wait(5);
  stream.reset();
}

}  // namespace
}  // namespace korvan::platform
