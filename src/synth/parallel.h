// The parallel branch: five formant resonators and a bypass path, all fed by frication noise.
//
// Each resonator scales its input by its own gain before filtering, and P2 and P4 are inverted so
// that neighbouring formants add rather than cancel between their peaks. A resonator takes part
// while its amplitude is not 0 or while it still rings; once every one is silent and af is 0 the
// branch is off.
#pragma once

#include <cstdint>

#include "synth/filter_equation.h"
#include "synth/klatt_frame.h"

namespace korvan {

struct ParallelResonator {
  Coefficients k{0, 8192, -4096};
  std::int32_t gain = 0;
  std::int32_t y1 = 0, y2 = 0;
  float f = 0, bw = 0, amplitude = 65;
  bool negative = false;
  bool active = false;

  bool quiet() const { return y1 == 0 && y2 == 0; }
};

class Parallel {
 public:
  void open(double pi_over_sr, int nf);
  // Returns whether the branch runs in this frame.
  bool frame_update(const KlattFrame& frame);
  // Filters noise[0, n) into out[0, n); the noise stays as it is.
  void filter(const std::int32_t* noise, std::int32_t* out, int n);

  ParallelResonator p[5];  // P1 to P5
  float bypass_amplitude = 65;
  std::int32_t bypass_gain = 0;

 private:
  int nf_ = 5;
  double pi_over_sr_ = 0;
};

}  // namespace korvan
