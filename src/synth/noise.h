// The aspiration and frication noise generators.
//
// Each is a 16-bit linear congruential generator, x := x·20077 + 12345 wrapping at 16 bits, one
// step per sample, scaled by its amplitude in the open phases of the glottis and by the
// closed-phase amplitude (0) in the closed ones; samples past the last recorded phase belong to
// it.
#pragma once

#include <cstdint>

#include "synth/glottal_phases.h"

namespace korvan {

struct NoiseGenerator {
  float scale = 0;
  bool divide_by_256 = false;
  std::int16_t seed = 0;
  float last_db = 0;
  float db_offset = 0;
  float open_amplitude = 0;
  float closed_amplitude = 0;

  void open(std::int16_t rs, float offset);
  // Recomputes the amplitude when the frame's dB value changed.
  void level(float db);
  // Writes n samples into out, gated by the phases.
  void generate(std::int32_t* out, int n, const GlottalPhaseList& phases);
};

NoiseGenerator aspiration_noise();
NoiseGenerator frication_noise();

}  // namespace korvan
