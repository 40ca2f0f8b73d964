/*
 * Checks the sound kind that stores raw 32-bit floats: the rate, the peak, then the samples. Files
 * are written and read through the device calls, and damaged ones are assembled from float values
 * so that infinities and non-numbers reach the reader. The last test covers the guard that
 * replaces the floating-point signal handler during conversion.
 */
#include <gtest/gtest.h>

#include <bit>
#include <csignal>
#include <limits>
#include <vector>

#include "sound/signal_guard.h"
#include "sound_files_test_support.h"

namespace korvan {
namespace {

using testing::Bytes;
using FloatFileTest = testing::SoundFileTest;

float float_at(const Bytes& b, std::size_t at) {
  return std::bit_cast<float>(testing::le32_at(b, at));
}

// Emits each float's bits lowest byte first, the order float_at reads, so the images are the same
// on any host.
Bytes float_bytes(std::initializer_list<float> values) {
  Bytes b;
  for (float v : values) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(bits >> (8 * i)));
  }
  return b;
}

// Samples are stored as distances from the centre: 200 - 128 = 72 and 0 - 128 = -128. The peak
// starts at the range's maximum, 127, and the last sample raises it to 128. The rate given as 0 is
// written as the default 11025.
TEST_F(FloatFileTest, WritesUnscaledSamplesAndTheirPeak) {
  const char* name = path("t.dat");
  ASSERT_EQ(write_file(name, 0, 16, {128, 200, 0}, {128, 127}), 1);
  const Bytes b = testing::read_bytes(name);
  ASSERT_EQ(b.size(), 20u);
  EXPECT_EQ(float_at(b, 0), 11025.0F);
  EXPECT_EQ(float_at(b, 4), 128.0F);  // the range's max, then |0 - 128|
  EXPECT_EQ(float_at(b, 8), 0.0F);
  EXPECT_EQ(float_at(b, 12), 72.0F);
  EXPECT_EQ(float_at(b, 16), -128.0F);
}

// 40000 lies beyond the range it was written with but is kept, and becomes the peak. Asking for a
// maximum of 20000 halves everything. For {128, 127} the centre is added before the fraction is
// cut: 128 - 8000 * 127 / 40000 = 102.6, which gives 102.
TEST_F(FloatFileTest, ReadingScalesThePeakToTheRequestedMax) {
  const char* name = path("t.dat");
  ASSERT_EQ(write_file(name, 8000, 16, {16000, -8000, 40000}, {0, 32767}), 1);
  SoundDevice dev;
  EXPECT_EQ(read_file(&dev, name, {0, 40000}), (std::vector<std::int32_t>{16000, -8000, 40000}));
  EXPECT_EQ(dev.rate, 8000);
  EXPECT_EQ(dev.bits, 32);
  EXPECT_EQ(read_file(&dev, name, {0, 20000}), (std::vector<std::int32_t>{8000, -4000, 20000}));
  EXPECT_EQ(read_file(&dev, name, {128, 127}), (std::vector<std::int32_t>{178, 102, 255}));
}

TEST_F(FloatFileTest, HostileValuesReadAsSilenceOrSaturate) {
  const char* name = path("t.dat");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // With a peak of 100 and a maximum of 32767, the 50 gives 16383.5, cut to 16383. The
  // not-a-number sample becomes 0 and the values too large to represent stop at the ends of the
  // 16-bit range.
  testing::write_bytes(name, float_bytes({8000, 100, nan, inf, -inf, 1e30F, 50}));
  SoundDevice dev;
  EXPECT_EQ(read_file(&dev, name), (std::vector<std::int32_t>{0, 32767, -32768, 32767, 16383}));
  struct Case {
    const char* what;
    Bytes bytes;
  } refused[] = {
      {"rate 0", float_bytes({0, 100, 1})},
      {"rate not a number", float_bytes({nan, 100, 1})},
      {"rate too large", float_bytes({1e20F, 100, 1})},
      {"no peak", float_bytes({8000})},
  };
  for (const Case& c : refused) {
    testing::write_bytes(name, c.bytes);
    device_init(&dev);
    device_set_name(&dev, name);
    EXPECT_EQ(device_open_read(&dev), 0) << c.what;
  }
  // These peaks give no usable scale, and no sample may come back from them.
  for (float peak : {0.0F, -5.0F, nan}) {
    testing::write_bytes(name, float_bytes({8000, peak, 1, 2}));
    EXPECT_TRUE(read_file(&dev, name).empty()) << peak;
  }
}

// A damaged header's peak far below zero gives an empty range, and nothing is read.
TEST_F(FloatFileTest, APeakFarBelowZeroGivesAnEmptyRange) {
  const char* name = path("t.dat");
  testing::write_bytes(name, float_bytes({8000, -1e30F, 1, 2}));
  SoundDevice dev;
  device_init(&dev);
  device_set_name(&dev, name);
  ASSERT_NE(device_open_read(&dev), 0);
  // Starts at {1, 1} so that {0, 0} proves the call wrote the range.
  SampleRange range{1, 1};
  device_sample_range(&dev, &range);
  EXPECT_EQ(range, (SampleRange{0, 0}));
  std::int32_t samples[2];
  EXPECT_EQ(device_read(&dev, {0, 32767}, samples, 2), 0);
  device_close(&dev);
}

// Only the name chooses this kind: a float file named .wav is not taken for one.
TEST_F(FloatFileTest, ProbingNeverChoosesTheFloatKind) {
  // A failed open must leave no trace: no private data, the kind the name chose, and that kind's
  // 11025 instead of the 8000 in the file.
  const char* name = path("t.wav");
  testing::write_bytes(name, float_bytes({8000, 100, 1, 2}));
  SoundDevice dev;
  device_init(&dev);
  device_set_name(&dev, name);
  EXPECT_EQ(device_open_read(&dev), 0);
  EXPECT_EQ(dev.priv, nullptr);
  EXPECT_STREQ(dev.kind->description, "Windows WAVE");
  EXPECT_EQ(dev.rate, 11025);
}

// Does nothing; only its address matters, to recognise the host's handler later.
extern "C" void host_handler(int) {}

// While the kind converts, a floating-point exception is recorded rather than fatal; afterwards
// the host's own handler is back.
TEST_F(FloatFileTest, TheFloatingPointGuardGivesTheHostItsHandlerBack) {
  // The handler found at the start is kept in `before` and put back by the last line of the test.
  const auto before = std::signal(SIGFPE, host_handler);
  {
    const FloatGuard guard;
    std::raise(SIGFPE);
    // Taking a signal also clears it, so the second call finds nothing.
    EXPECT_TRUE(take_signal(GuardedSignal::floating_point));
    EXPECT_FALSE(take_signal(GuardedSignal::floating_point));
  }
  // std::signal returns the handler it replaces, so installing the same one again serves as a
  // query.
  EXPECT_EQ(std::signal(SIGFPE, host_handler), host_handler);
  const char* name = path("t.dat");
  ASSERT_EQ(write_file(name, 8000, 16, {1, 2}, {0, 32767}), 1);
  SoundDevice dev;
  EXPECT_EQ(read_file(&dev, name).size(), 2U);
  EXPECT_EQ(std::signal(SIGFPE, before), host_handler);
}

}  // namespace
}  // namespace korvan
