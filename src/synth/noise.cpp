/*
 * Produces noise whose strength follows a decibel value and the phases of the glottis. The level
 * is turned into a linear amplitude first, and generating then multiplies pseudo-random 16-bit
 * values by it. The seed is stored back after each block, so consecutive frames continue one
 * sequence.
 */
#include "synth/noise.h"

#include <algorithm>

#include "synth/fixed_point.h"

namespace korvan {

NoiseGenerator aspiration_noise() { return {.scale = 100.0f, .divide_by_256 = true}; }

NoiseGenerator frication_noise() { return {.scale = 0.0281838f, .divide_by_256 = false}; }

void NoiseGenerator::open(std::int16_t rs, float offset) {
  seed = rs;
  last_db = 0;
  db_offset = offset;
  open_amplitude = closed_amplitude = 0;
}

void NoiseGenerator::level(float db) {
  // After open, last_db and both amplitudes are 0, so a first level of 0 returns here and the
  // generator stays silent.
  if (db == last_db) return;
  last_db = db;
  const double linear = db_to_linear(static_cast<double>(db) + db_offset);
  // The linear value is cut to steps of 1/2048, so anything smaller than one step gives no noise
  // at all.
  double amplitude = static_cast<double>(trunc32(linear * 2048.0)) / 2048.0 * scale / 32767.0;
  if (divide_by_256) amplitude /= 256.0;
  open_amplitude = static_cast<float>(amplitude);
  closed_amplitude = 0;
}

void NoiseGenerator::generate(std::int32_t* out, int n, const GlottalPhaseList& phases) {
  std::uint16_t x = static_cast<std::uint16_t>(seed);
  int i = 0;
  const auto run = [&](int end, float amplitude) {
    for (; i < end; ++i) {
      x = static_cast<std::uint16_t>(x * 20077u + 12345u);
      out[i] = trunc32(static_cast<float>(static_cast<std::int16_t>(x)) * amplitude);
    }
  };
  for (int p = 0; p < phases.count && i < n; ++p) {
    const GlottalPhase& e = phases.entries[p];
    // A phase that reaches past the block is cut off at n.
    run(std::min(n, i + e.count), e.open ? open_amplitude : closed_amplitude);
  }
  run(n, phases.last_open() ? open_amplitude : closed_amplitude);
  seed = static_cast<std::int16_t>(x);
}

}  // namespace korvan
