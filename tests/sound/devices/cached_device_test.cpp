#include "sound/cached_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/message_queue.h"
#include "sound/device_handle.h"
#include "sound/devices/failing_new.h"
#include "sound/devices/scripted_output.h"
#include "sound/registry.h"
#include "sound/wave_device.h"

namespace korvan {
namespace {

using scripted::ScriptedOutput;

constexpr SampleRange k16{0, 32767};

// "audio.dev" is the cache in front of the waveform-audio device, which plays on a script. The
// clock is driven: it moves only where a test says how long synthesis took.
class CachedDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_sound_registry();
    sound_kind_register(adcache_kind());
    sound_kind_register(winaudio_kind());
    use_wave_output(&out);
    reset_write_cost();
    platform::drive_clock(0);
    device_init(&dev);
    device_set_name(&dev, "audio.dev");
    device_rate(&dev, 11025);
  }
  void TearDown() override {
    device_close(&dev);
    platform::discard_messages();
    platform::release_clock();
    use_wave_output(nullptr);
    reset_sound_registry();
  }
  void open() {
    ASSERT_EQ(device_open_write(&dev), 1);
    out.headers.clear();
    out.bytes_written = 0;
  }
  // Writes count samples of value v in blocks of 1000, each taking ms_per_block to synthesize.
  bool synthesize(int count, std::int64_t ms_per_block, std::int32_t v = 100) {
    for (; count > 0; count -= 1000) {
      platform::advance_clock(ms_per_block);
      std::vector<std::int32_t> block(static_cast<std::size_t>(std::min(count, 1000)), v);
      if (device_write(&dev, k16, block.data(), static_cast<std::int16_t>(block.size())) == 0) {
        return false;
      }
    }
    return true;
  }

  ScriptedOutput out;
  SoundDevice dev{};
};

TEST_F(CachedDeviceTest, OpensTheRealDeviceBehindIt) {
  open();
  EXPECT_EQ(dev.kind, adcache_kind());
  EXPECT_EQ(dev.rate, 11025);
  EXPECT_EQ(dev.bits, 16);
  EXPECT_NE(out.stream, nullptr);
}

TEST_F(CachedDeviceTest, MeasuresOnceWithAtMostASecondOfSilenceThatIsNeverHeard) {
  out.play_on_wait = false;
  ASSERT_EQ(device_open_write(&dev), 1);  // the clock stands still: only the silence cap stops it
  EXPECT_GT(out.bytes_written, 0);
  EXPECT_LE(out.bytes_written, 11025 * 2);
  EXPECT_EQ(out.resets, 1);
  EXPECT_FALSE(out.paused);
  EXPECT_TRUE(out.played.empty());
  EXPECT_EQ(device_playing(&dev), 0);

  std::vector<std::int32_t> word(500, 1234);
  ASSERT_EQ(device_write(&dev, k16, word.data(), 500), 1);
  out.play_on_wait = true;
  ASSERT_EQ(device_close(&dev), 1);
  EXPECT_EQ(out.played.size(), 1000U);  // the word alone, with no silence before it

  out.bytes_written = 0;
  ASSERT_EQ(device_open_write(&dev), 1);
  EXPECT_EQ(out.bytes_written, 0);  // the cost measured before is taken over
}

TEST_F(CachedDeviceTest, WithoutAnnouncementBlocksGoStraightThrough) {
  open();
  ASSERT_TRUE(synthesize(2048, 1000));  // however slowly
  EXPECT_EQ(out.headers.size(), 1U);
}

TEST_F(CachedDeviceTest, FastSynthesisReleasesOnceMoreThanTheMinimumIsCached) {
  open();
  ASSERT_EQ(device_announce(&dev, 22050, 0), 1);
  ASSERT_TRUE(synthesize(2000, 1));
  EXPECT_EQ(out.bytes_written, 0);
  EXPECT_EQ(device_playing(&dev), 2000);  // cached samples count as playing
  ASSERT_TRUE(synthesize(1000, 1));
  EXPECT_EQ(out.headers.size(), 1U);
  ASSERT_TRUE(synthesize(1096, 1));  // now straight through
  EXPECT_EQ(out.headers.size(), 2U);
}

TEST_F(CachedDeviceTest, SlowSynthesisCachesUntilFinish) {
  open();
  ASSERT_EQ(device_announce(&dev, 22050, 0), 1);
  ASSERT_TRUE(synthesize(15000, 1000));
  EXPECT_EQ(out.bytes_written, 0);
  EXPECT_EQ(device_playing(&dev), 15000);
  ASSERT_EQ(device_finish(&dev), 1);
  EXPECT_EQ(out.bytes_written, 15000 * 2);
}

TEST_F(CachedDeviceTest, SentenceAnnouncedWhileCachingExtendsTheStretch) {
  open();
  ASSERT_EQ(device_announce(&dev, 11025, 0), 1);
  ASSERT_TRUE(synthesize(3000, 1000));
  ASSERT_EQ(device_announce(&dev, 11025, 0), 1);
  EXPECT_EQ(out.bytes_written, 0);
  EXPECT_EQ(device_playing(&dev), 3000);

  ASSERT_EQ(device_announce(&dev, 11025, 500), 1);  // a new stretch: the old one goes out first
  EXPECT_EQ(out.headers.size(), 1U);
  ASSERT_EQ(device_announce(&dev, 0, 0), 1);  // nothing to come: release, cache no more
  ASSERT_TRUE(synthesize(2048, 1000));
  EXPECT_EQ(out.headers.size(), 2U);
}

TEST_F(CachedDeviceTest, AbortDropsTheCache) {
  open();
  ASSERT_EQ(device_announce(&dev, 22050, 0), 1);
  ASSERT_TRUE(synthesize(5000, 1000));
  ASSERT_EQ(device_abort(&dev), 1);
  EXPECT_EQ(device_playing(&dev), 0);
  ASSERT_EQ(device_finish(&dev), 1);
  EXPECT_EQ(out.bytes_written, 0);
}

struct ResumeRequest {
  SoundDevice* dev;
  ScriptedOutput* out;
  bool ran = false;
};

TEST_F(CachedDeviceTest, WriteWhilePausedWaitsUntilTheHostResumes) {
  out.play_on_wait = false;
  open();
  ASSERT_TRUE(synthesize(27 * 2048, 0));  // more than five seconds queued, none played
  ASSERT_GT(device_playing(&dev), 55125);
  ASSERT_EQ(device_pause(&dev, 1), 1);
  ResumeRequest host{&dev, &out};
  platform::post_message(
      [](void* data) {
        auto* h = static_cast<ResumeRequest*>(data);
        device_pause(h->dev, 0);
        h->out->stream->play_all();
        h->ran = true;
      },
      &host);
  ASSERT_TRUE(synthesize(100, 0));
  EXPECT_TRUE(host.ran);
  EXPECT_FALSE(out.paused);
  out.play_on_wait = true;
}

TEST_F(CachedDeviceTest, FailedWritesAreReported) {
  open();
  out.write_results = {platform::WaveResult::error};
  EXPECT_FALSE(synthesize(2048, 0));  // straight through

  ASSERT_EQ(device_announce(&dev, 22050, 0), 1);
  ASSERT_TRUE(synthesize(5000, 1000));
  out.write_results = {platform::WaveResult::error};
  EXPECT_EQ(device_finish(&dev), 0);  // the release failed
}

TEST_F(CachedDeviceTest, ABlockTheCacheCannotHoldIsPlayedOnceAfterTheCache) {
  open();
  ASSERT_EQ(device_announce(&dev, 22050, 0), 1);
  ASSERT_TRUE(synthesize(1000, 1000, 1));
  const std::vector<std::int32_t> block(2000, 2);
  testing::fail_allocation(1);  // the cache's next buffer
  ASSERT_EQ(device_write(&dev, k16, block.data(), 2000), 1);
  ASSERT_TRUE(testing::allocation_failed());
  ASSERT_EQ(device_close(&dev), 1);
  std::vector<std::int16_t> played(out.played.size() / 2);
  std::memcpy(played.data(), out.played.data(), played.size() * 2);
  std::vector<std::int16_t> expected(1000, 1);
  expected.insert(expected.end(), 2000, 2);
  EXPECT_EQ(played, expected);
}

// Whichever allocation fails, opening fails or succeeds, and nothing is thrown at the caller.
TEST_F(CachedDeviceTest, OpeningSurvivesEveryAllocationFailure) {
  ::testing::internal::CaptureStderr();
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE(nth);
    reset_write_cost();
    testing::fail_allocation(nth);
    const int opened = device_open_write(&dev);
    const bool failed = testing::allocation_failed();
    if (opened == 1) {
      const std::vector<std::int32_t> word(100, 5);
      EXPECT_EQ(device_write(&dev, k16, word.data(), 100), 1);
      EXPECT_EQ(device_close(&dev), 1);
    }
    if (!failed) break;  // the open made fewer allocations than nth
  }
  ::testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace korvan
