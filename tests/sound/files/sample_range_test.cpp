/*
 * Checks conversion of samples between ranges, each given as a zero and a max, on literal values
 * without a device. The expected numbers follow one rule: take the distance from the source zero,
 * scale it by the whole-number ratio of the two maxima, add the target zero and limit the result
 * to the target range. The tests take scaling, limiting and a max of zero or less in turn.
 */
#include "sound/sample_range.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

constexpr SampleRange k16 = {0, 32767};
constexpr SampleRange kWave8 = {128, 127};
constexpr SampleRange kSigned8 = {0, 127};

TEST(ConvertSampleRange, MapsByTheIntegerRatioOfTheMaxima) {
  struct Case {
    SampleRange from, to;
    std::int32_t in, out;
  } cases[] = {
      {k16, kWave8, 32767, 255},  // 32767 / 258 + 128
      {k16, kWave8, -32768, 1},   // truncated towards zero
      {k16, kWave8, 0, 128},
      {k16, kWave8, -257, 128},
      {kWave8, k16, 255, 32766},  // 258 * 127
      {kWave8, k16, 128, 0},
      {kSigned8, kWave8, -5, 123},
      {kWave8, kSigned8, 0, -128},
      {k16, k16, 1234, 1234},
      {{0, 8388607}, k16, 8388607, 32767},  // 8388607 / 32767 = 256
      {{0, 8388607}, k16, -256, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convertSampleRange(c.from, c.to, c.in), c.out)
        << "{" << c.from.zero << "," << c.from.max << "} -> {" << c.to.zero << "," << c.to.max
        << "} of " << c.in;
  }
}

// A synthesizer range of {0, 40000} has the ratio 1 to 16 bits: its loud samples must not wrap.
TEST(ConvertSampleRange, SaturatesOutsideTheTargetRange) {
  EXPECT_EQ(convertSampleRange({0, 40000}, k16, 40000), 32767);
  EXPECT_EQ(convertSampleRange({0, 40000}, k16, -40000), -32768);
  EXPECT_EQ(convertSampleRange(kSigned8, k16, -128), -32768);  // -128 * 258 would be -33024
  EXPECT_EQ(convertSampleRange({0, 100000}, kWave8, 100000), 255);
  // The ratio is 2147483647 too, so the scaled value is about 4.6e18 and needs 64 bits until it is
  // limited.
  EXPECT_EQ(convertSampleRange({0, 1}, {0, 2147483647}, 2147483647), 2147483647);
  // Equal ranges need no scaling, but the value is still limited.
  EXPECT_EQ(to_device_range(k16, k16, 70000), 32767);
  EXPECT_EQ(to_device_range(kWave8, kWave8, -3), 0);
}

TEST(ConvertSampleRange, ARangeWithoutMaxOnlyMovesTheZero) {
  EXPECT_EQ(convertSampleRange({0, 0}, kWave8, 5), 133);
  // 5 moved to the zero 10 gives 15, but a max of 0 leaves nothing above the zero, so 10 is
  // expected.
  EXPECT_EQ(convertSampleRange(k16, {10, 0}, 5), 10);
  EXPECT_EQ(convertSampleRange(k16, {0, -7}, 5), 0);
}

}  // namespace
}  // namespace korvan
