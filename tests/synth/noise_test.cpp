#include <gtest/gtest.h>

#include <vector>

#include "synth/noise.h"

namespace korvan {
namespace {

TEST(Noise, CongruentialSequenceGatedByThePhases) {
  NoiseGenerator g = frication_noise();
  g.open(8, 0);
  g.open_amplitude = 1.0f;
  GlottalPhaseList phases;
  phases.record(true, 2);
  phases.record(false, 1);
  phases.record(true, 1);
  std::vector<std::int32_t> out(5);
  g.generate(out.data(), 5, phases);
  // x := x·20077 + 12345 mod 2^16 from 8, read as signed: -23647, 3620, ...; the closed sample
  // is silent but still steps the generator, and the sample past the phases belongs to the last.
  std::int32_t x = 8;
  std::vector<std::int32_t> expected;
  for (int i = 0; i < 5; ++i) {
    x = static_cast<std::int16_t>(static_cast<std::uint16_t>(x * 20077 + 12345));
    expected.push_back(i == 2 ? 0 : x);
  }
  EXPECT_EQ(expected[0], -23647);
  EXPECT_EQ(out, expected);
  EXPECT_EQ(g.seed, x);
}

TEST(Noise, AmplitudeFollowsTheLevelInDecibels) {
  NoiseGenerator asp = aspiration_noise();
  asp.open(8, 0);
  asp.level(60);  // 1000 · 100 / 32767 / 256
  EXPECT_NEAR(asp.open_amplitude, 0.011921, 1e-6);
  EXPECT_EQ(asp.closed_amplitude, 0);
  NoiseGenerator fric = frication_noise();
  fric.open(8, 6);
  fric.level(54);  // the offset counts: 60 dB
  EXPECT_NEAR(fric.open_amplitude, 1000 * 0.0281838 / 32767, 1e-9);
  fric.level(0);  // 6 dB of offset alone
  EXPECT_GT(fric.open_amplitude, 0);
}

}  // namespace
}  // namespace korvan
