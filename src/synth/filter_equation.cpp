/*
 * Turns a frequency and bandwidth into scaled integer coefficients and decides whether a section
 * takes them at once or over a ramp. The set and update methods reach the formula through the
 * virtual coefficients, so a ZeroEquation shares them unchanged.
 */
#include "synth/filter_equation.h"

#include <cmath>
#include <numbers>

namespace korvan {

ResonatorABC resonator_abc(double f, double bw, double pi_over_sr) {
  const double d = std::exp(-pi_over_sr * bw);
  const double c = -d * d;
  // The poles lie at radius d and at the angle of f; a is then chosen so that the gain at 0 Hz is
  // 1.
  const double b = 2.0 * d * std::cos(2.0 * pi_over_sr * f);
  return {1.0 - b - c, b, c};
}

Coefficients resonator_coefficients(double f, double bw, double pi_over_sr) {
  const ResonatorABC r = resonator_abc(f, bw, pi_over_sr);
  // The factor 4096 must match the shift by 12 in ResonatorKernel.
  return {trunc32(r.a * 4096.0), trunc32(r.b * 4096.0), trunc32(r.c * 4096.0)};
}

// The inverse of the resonator: its zeros are the resonator's poles, with unit gain at 0 Hz.
Coefficients antiresonator_coefficients(double f, double bw, double pi_over_sr) {
  const ResonatorABC r = resonator_abc(f, bw, pi_over_sr);
  // Here 16 matches the shift by 4 in AntiresonatorKernel.
  return {trunc32(16.0 / r.a), trunc32(-r.b / r.a * 16.0), trunc32(-r.c / r.a * 16.0)};
}

Ramp Ramp::between(const Coefficients& from, const Coefficients& to) {
  const auto quarter = [](std::int32_t a, std::int32_t b) {
    return shift_down<2>(wrap(bits(b) - bits(a)));
  };
  // From 4000 to 4100 the step is 25, giving 4025, 4050 and 4075 before `to` holds exactly.
  return {from, {quarter(from.a, to.a), quarter(from.b, to.b), quarter(from.c, to.c)}, to};
}

Coefficients FilterEquation::coefficients(float f_hz, float bw_hz) const {
  return resonator_coefficients(f_hz, bw_hz, pi_over_sr_);
}

Coefficients ZeroEquation::coefficients(float f_hz, float bw_hz) const {
  return antiresonator_coefficients(f_hz, bw_hz, pi_over_sr_);
}

// Leaves `first` alone, so after a reset the next update still skips the ramp.
void FilterEquation::set(float f_hz, float bw_hz) {
  f = f_hz;
  bw = bw_hz;
  current = next = coefficients(f, bw);
  interpolate = false;
}

void FilterEquation::update(float f_hz, float bw_hz) {
  interpolate = false;
  if (f_hz != f || bw_hz != bw) {
    f = f_hz;
    bw = bw_hz;
    next = coefficients(f, bw);
    if (first) {
      current = next;
    } else {
      interpolate = true;
    }
  }
  // Cleared even when nothing changed, so the next change is ramped.
  first = false;
}

}  // namespace korvan
