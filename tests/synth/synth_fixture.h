// Shared set-up for the synthesizer tests: frames with the driver's defaults, a synthesizer that
// hands its blocks to a vector, and the signal measures the tests judge it by.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "synth/klatt.h"

namespace korvan::test {

// The frame values the frame driver starts every frame from.
inline KlattFrame default_frame() {
  KlattFrame fr;
  const std::pair<Param, float> defaults[] = {
      {Param::ui, 5},    {Param::f0, 1000},  {Param::av, 60},    {Param::oq, 50},
      {Param::f1, 500},  {Param::b1, 60},    {Param::f2, 1500},  {Param::b2, 90},
      {Param::f3, 2500}, {Param::b3, 150},   {Param::f4, 3250},  {Param::b4, 200},
      {Param::f5, 3700}, {Param::b5, 200},   {Param::f6, 5000},  {Param::b6, 500},
      {Param::f7, 6300}, {Param::b7, 500},   {Param::f8, 7500},  {Param::b8, 600},
      {Param::fnp, 280}, {Param::bnp, 90},   {Param::fnz, 280},  {Param::bnz, 90},
      {Param::ftp, 250}, {Param::btp, 90},   {Param::ftz, 250},  {Param::btz, 90},
      {Param::b1f, 80},  {Param::b2f, 200},  {Param::b3f, 350},  {Param::b4f, 500},
      {Param::b5f, 800}, {Param::b6f, 1000}, {Param::b7f, 1500}, {Param::b8f, 1500}};
  for (const auto& [p, v] : defaults) fr[p] = v;
  return fr;
}

// A frame of frication alone through the parallel bank.
inline KlattFrame frication_frame() {
  KlattFrame fr = default_frame();
  fr[Param::av] = 0;
  fr[Param::af] = 60;
  return fr;
}

struct Capture {
  std::vector<std::int32_t> samples;
  std::vector<int> block_sizes;
  bool refuse = false;
};

Capture& capture();
std::int16_t capture_block(const SampleBlock& block);

// A sound link whose registry always succeeds and which has no devices.
KlattSoundLink callback_only_link();

class SynthTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Configures and opens the synthesizer at sr in callback mode with the given changes applied.
  KlattConfig callback_config(float sr = 11025) const;
  void open(const KlattConfig& config);
  // Synthesizes `frames` copies of fr and returns the samples of those frames.
  std::vector<std::int32_t> render(const KlattFrame& fr, int frames);

  std::string old_dir_;
  std::string dir_;
};

// Power of the signal at f Hz (a single DFT bin at any frequency).
double goertzel(const std::vector<std::int32_t>& x, double f, double sr);
// The lag, between min_lag and max_lag samples, at which the signal best matches itself.
int autocorrelation_period(const std::vector<std::int32_t>& x, int min_lag, int max_lag);
// The frequency of the strongest harmonic of f0 between lo and hi Hz.
double strongest_harmonic(const std::vector<std::int32_t>& x, double f0, double lo, double hi,
                          double sr);
// Energy above / below the split frequency, summed over the harmonics of f0.
double high_to_low(const std::vector<std::int32_t>& x, double f0, double split, double sr);

}  // namespace korvan::test
