/*
 * Runs the waveform output device against a scripted driver, through the same device calls a
 * program would use. The fixture installs the scripted output first and initialises the device
 * after it; each test then scripts the driver, opens, writes, and compares what the driver
 * recorded. Samples pass from the test's range into the device's buffers, and from there to the
 * driver as headers, whose bytes are kept once they are played. Since the stream refers back to
 * the scripted output, that object must outlive the open device.
 */
#include "sound/wave_device.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "sound/device_handle.h"
#include "sound/devices/scripted_output.h"
#include "sound/registry.h"

namespace korvan {
namespace {

using scripted::OpenAttempt;
using scripted::ScriptedOutput;

class WaveDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_sound_registry();
    sound_kind_register(winaudio_kind());
    use_wave_output(&out);
    device_init(&dev);
  }
  // The device is closed while the scripted output is still installed, because a close may still
  // have buffers to play out. A test that closed its device already loses nothing, as closing
  // twice is allowed.
  void TearDown() override {
    device_close(&dev);
    use_wave_output(nullptr);
    reset_sound_registry();
  }
  bool open(std::int32_t rate, std::int16_t bits) {
    device_set_kind(&dev, "winaudio");
    device_rate(&dev, rate);
    device_bits(&dev, bits);
    return device_open_write(&dev) != 0;
  }
  // The count is narrowed to int16_t, so one call can carry at most 32767 samples; longer sounds
  // need several calls.
  bool write(SampleRange range, std::vector<std::int32_t> samples) {
    return device_write(&dev, range, samples.data(), static_cast<std::int16_t>(samples.size())) !=
           0;
  }
  // Copies the bytes instead of casting the pointer, which keeps alignment and aliasing rules out
  // of it. An odd last byte would be dropped by the division.
  std::vector<std::int16_t> played16() const {
    std::vector<std::int16_t> s(out.played.size() / 2);
    std::memcpy(s.data(), out.played.data(), s.size() * 2);
    return s;
  }

  ScriptedOutput out;
  SoundDevice dev{};
};

struct FallbackCase {
  std::int32_t rate;
  std::int16_t bits;
  std::vector<OpenAttempt> accepted;
  std::int32_t opened_rate;
  std::int16_t opened_bits;
};

// The rate falls through fixed steps, not by halving: 48000 goes to 44100 and 30000 to 22050. The
// empty list in the first row accepts everything, so that row opens as asked.
TEST_F(WaveDeviceTest, FallsBackToANarrowerWidthThenLowerRates) {
  const FallbackCase cases[] = {
      {11025, 16, {}, 11025, 16},
      {11025, 16, {{0, 11025, 8}}, 11025, 8},
      {22050, 16, {{0, 11025, 8}}, 11025, 8},
      {48000, 16, {{0, 44100, 8}}, 44100, 8},
      {30000, 16, {{0, 22050, 8}}, 22050, 8},
      {44100, 8, {{0, 44100, 16}, {0, 11025, 8}}, 11025, 8},  // never back to 16 bits
  };
  for (const FallbackCase& c : cases) {
    SCOPED_TRACE(c.rate);
    out.accepted = c.accepted;
    ASSERT_TRUE(open(c.rate, c.bits));
    EXPECT_EQ(dev.rate, c.opened_rate);
    EXPECT_EQ(dev.bits, c.opened_bits);
    // Kind, rate and bits can be set only on a closed device, so the next row depends on this
    // close.
    device_close(&dev);
  }
}

// Width gives way before rate, and once it has dropped to 8 bits it stays there: 11025 at 16 bits
// is not among the attempts. Device -1 is asked ahead of the numbered ones.
TEST_F(WaveDeviceTest, TriesFormatsInFallbackOrder) {
  out.accepted = {{0, 11025, 8}};
  ASSERT_TRUE(open(22050, 16));
  const std::vector<OpenAttempt> expected = {{-1, 22050, 16}, {-1, 22050, 8}, {-1, 11025, 8}};
  EXPECT_EQ(out.attempts, expected);
}

// The one accepted rate, 8000, lies below the last fallback step, so each device refuses both
// 11025/16 and 11025/8. With devices -1, 0 and 1 that makes six attempts, a device's formats being
// used up before the next device is asked.
TEST_F(WaveDeviceTest, WithNoLegalFormatTriesEveryDeviceAndTheRetryBoxCancels) {
  out.devices = 2;
  out.accepted = {{0, 8000, 8}};
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(open(11025, 16));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Audio: Can't open any audio device.\n");
  std::vector<int> devices;
  for (const OpenAttempt& a : out.attempts) devices.push_back(a.device);
  EXPECT_EQ(devices, (std::vector<int>{-1, -1, 0, 0, 1, 1}));
  EXPECT_EQ(dev.state, DeviceState::closed);
}

// A device count of zero ends the open before even device -1 is attempted.
TEST_F(WaveDeviceTest, WithoutDevicesFailsAtOnce) {
  out.devices = 0;
  EXPECT_FALSE(open(11025, 16));
  EXPECT_TRUE(out.attempts.empty());
}

// An ordinary driver gets 2048 samples up to 11025 Hz, 4096 at 22050 and 8192 at 44100. A
// synchronous one gets the largest whole number of samples under 64 KiB: 32767 * 2 = 65534 bytes,
// or 65535 bytes at 8 bits.
TEST_F(WaveDeviceTest, BufferSizeFollowsRateOrSynchronousDriver) {
  struct Case {
    bool sync;
    std::int32_t rate;
    std::int16_t bits;
    std::uint32_t samples;
  };
  const Case cases[] = {
      {false, 11025, 16, 2048}, {false, 8000, 16, 2048},  {false, 22050, 8, 4096},
      {false, 44100, 16, 8192}, {true, 11025, 16, 32767}, {true, 11025, 8, 65535},
  };
  out.play_on_write = true;
  // A header reaches the driver only when its buffer is full, hence the loop below: 32767 samples
  // take eight of these blocks, 65535 take sixteen.
  const std::vector<std::int32_t> block(4096, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    out.sync = c.sync;
    // Without this, headers[0] would still belong to the row before.
    out.headers.clear();
    ASSERT_TRUE(open(c.rate, c.bits));
    while (out.headers.empty()) ASSERT_TRUE(write({0, 32767}, block));
    EXPECT_EQ(out.headers[0]->bytes, c.samples * static_cast<std::uint32_t>(c.bits / 8));
    device_close(&dev);
  }
}

// A range is a centre and a maximum, and the step between two ranges is an integer quotient.
// 8388607 / 32767 gives 256, so -25600 becomes -100; 32767 / 127 gives 258, so 255 becomes (255 -
// 128) * 258 = 32766, just short of full scale. Eleven samples do not fill a buffer, so it is the
// close that sends them.
TEST_F(WaveDeviceTest, ConvertsIntoTheDeviceRangeAndPlaysOutInOrderAtClose) {
  ASSERT_TRUE(open(11025, 16));
  ASSERT_TRUE(write({0, 32767}, {0, 32767, -32768, 1234, -5}));
  ASSERT_TRUE(write({0, 8388607}, {8388607, -256 * 100}));
  ASSERT_TRUE(write({128, 127}, {255, 128}));
  ASSERT_TRUE(write({0, 32767}, {40000, -40000}));  // beyond the range: saturated, not wrapped
  ASSERT_EQ(device_close(&dev), 1);
  EXPECT_TRUE(out.closed);
  EXPECT_EQ(played16(), (std::vector<std::int16_t>{0, 32767, -32768, 1234, -5, 32767, -100, 32766,
                                                   0, 32767, -32768}));
}

// With the step of 258, 32767 becomes 127 + 128 = 255 and -32768 becomes -127 + 128 = 1. Samples
// already in the range {128, 127} pass unchanged.
TEST_F(WaveDeviceTest, EightBitDeviceTakesUnsignedSamples) {
  out.accepted = {{0, 11025, 8}};
  ASSERT_TRUE(open(11025, 16));
  ASSERT_TRUE(write({0, 32767}, {32767, -32768, 0}));
  ASSERT_TRUE(write({128, 127}, {200, 1}));
  device_close(&dev);
  EXPECT_EQ(out.played, (std::vector<std::uint8_t>{255, 1, 128, 200, 1}));
}

TEST_F(WaveDeviceTest, RingGrowsOnlyWhileTheNextBufferStillPlays) {
  // Waits now play nothing, so each written buffer stays busy and the ring has to add one for each
  // block of 2048 samples.
  out.play_on_wait = false;
  ASSERT_TRUE(open(11025, 16));
  const std::vector<std::int32_t> block(2048, 7);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(write({0, 32767}, block));
  EXPECT_EQ(out.headers.size(), 5U);
  EXPECT_EQ(std::set(out.headers.begin(), out.headers.end()).size(), 5U);
  EXPECT_EQ(device_playing(&dev), 5 * 2048);

  out.stream->play_all();
  EXPECT_EQ(device_playing(&dev), 0);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(write({0, 32767}, block));
  EXPECT_EQ(out.headers.size(), 10U);
  EXPECT_EQ(std::set(out.headers.begin(), out.headers.end()).size(), 5U);  // reused, not grown
  // Five headers are still queued here; the waits must play again so that the close in TearDown
  // can drain them.
  out.play_on_wait = true;
}

// Of the 3000 samples, 2048 are with the driver and 952 sit in a part-filled buffer. The abort
// must drop both, or the 1000s would be played ahead of the 2000s at the end.
TEST_F(WaveDeviceTest, PauseThenAbortLeavesNothingOldToResume) {
  ASSERT_TRUE(open(11025, 16));
  ASSERT_TRUE(write({0, 32767}, std::vector<std::int32_t>(3000, 1000)));
  EXPECT_EQ(device_pause(&dev, 1), 1);
  EXPECT_TRUE(out.paused);
  EXPECT_EQ(device_abort(&dev), 1);
  EXPECT_EQ(out.resets, 1);
  EXPECT_EQ(device_playing(&dev), 0);
  EXPECT_EQ(device_pause(&dev, 0), 1);
  EXPECT_FALSE(out.paused);
  ASSERT_TRUE(write({0, 32767}, std::vector<std::int32_t>(100, 2000)));
  device_close(&dev);
  EXPECT_EQ(played16(), std::vector<std::int16_t>(100, 2000));
}

// Running out of driver memory is not an error to the caller: the full buffer is kept and offered
// again on the next write. A paused output would play nothing and so give no memory back, which is
// why the retry lifts the pause.
TEST_F(WaveDeviceTest, DriverOutOfMemoryResumesTheOutputAndRetries) {
  out.write_results = {platform::WaveResult::no_memory, platform::WaveResult::no_memory};
  ASSERT_TRUE(open(11025, 16));
  device_pause(&dev, 1);
  ASSERT_TRUE(write({0, 32767}, std::vector<std::int32_t>(2048, 3)));  // full, not yet taken
  EXPECT_TRUE(out.headers.empty());
  ASSERT_TRUE(write({0, 32767}, {4}));
  EXPECT_FALSE(out.paused);
  EXPECT_EQ(out.headers.size(), 1U);
}

TEST_F(WaveDeviceTest, DriverErrorFailsTheWriteAndTheFinish) {
  ASSERT_TRUE(open(11025, 16));
  out.write_results = {platform::WaveResult::error};
  EXPECT_FALSE(write({0, 32767}, std::vector<std::int32_t>(2048, 3)));
  // The close runs the finish again, so a second error is queued behind the first.
  out.write_results = {platform::WaveResult::error, platform::WaveResult::error};
  EXPECT_EQ(device_finish(&dev), 0);
  EXPECT_EQ(device_close(&dev), 0);
}

// An output can only be played to: reading gives 0 samples, while seek and length answer -1. The
// range call returns the width in bits and fills in the range.
TEST_F(WaveDeviceTest, ReportsItsRangeAndCannotReadOrSeek) {
  ASSERT_TRUE(open(11025, 16));
  SampleRange range{};
  EXPECT_EQ(device_sample_range(&dev, &range), 16);
  EXPECT_EQ(range, (SampleRange{0, 32767}));
  std::int32_t sample = 0;
  EXPECT_EQ(device_read(&dev, range, &sample, 1), 0);
  EXPECT_EQ(device_seek(&dev, 10), -1);
  EXPECT_EQ(device_length(&dev), -1);
}

}  // namespace
}  // namespace korvan
