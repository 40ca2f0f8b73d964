/*
 * Runs the parallel formant filters and the bypass over one frame of noise and sums their outputs.
 * The frame update has to come before filtering: it decides which resonators take part and renews
 * the coefficients and gains whose parameters changed. Each resonator's last two outputs are kept
 * between frames, so its ringing carries on across the boundary.
 */
#include "synth/parallel.h"

#include <algorithm>

namespace korvan {
namespace {

std::int32_t resonator_gain(float db, bool negative) {
  // A linear gain of 1 becomes 2048 and, after the shift, 4; filter shifts the product by another
  // 10 bits, so noise of 1024 enters the resonator as 4.
  const std::int32_t g = trunc32(db_to_linear(db) * 2048.0);
  return shift_down<9>(negative ? -g : g);
}

std::int32_t bypass_gain_of(float db) {
  // The bypass is inverted: a linear gain of 64 gives -131072, which shifts down to -1.
  return shift_down<17>(-trunc32(db_to_linear(db) * 2048.0));
}

int formant_count(int nf) { return nf < 1 ? 0 : std::min(nf, 5); }

}  // namespace

void Parallel::open(double pi_over_sr, int nf) {
  nf_ = nf;
  pi_over_sr_ = pi_over_sr;
  for (int i = 0; i < 5; ++i) {
    ParallelResonator& r = p[i];
    r = ParallelResonator{};
    r.negative = i == 1 || i == 3;
    // The gain has to match the default amplitude, because frame_update skips a resonator whose
    // parameters equal the stored ones.
    r.gain = resonator_gain(r.amplitude, r.negative);
  }
  bypass_amplitude = 65;
  bypass_gain = bypass_gain_of(bypass_amplitude);
}

bool Parallel::frame_update(const KlattFrame& fr) {
  const int count = formant_count(nf_);
  bool quiet = true;
  for (int k = count; k >= 1; --k) quiet = quiet && p[k - 1].quiet();
  if (quiet) {
    // This clears all five, including those beyond the formant count, which the test above does
    // not look at.
    for (ParallelResonator& r : p) r.y1 = r.y2 = 0;
    // The active flags are not renewed on this path, so filter must not be run after a false
    // result.
    if (fr[Param::af] == 0) return false;
  }
  for (int k = count; k >= 1; --k) {
    ParallelResonator& r = p[k - 1];
    const std::size_t at = static_cast<std::size_t>(k - 1);
    // From F2 on, frequencies lie two parameters apart: k = 3 has at = 2 and reads the second
    // value after f2.
    const float fk = fr[k == 1 ? Param::f1 : param_offset(Param::f2, 2 * (at - 1))];
    const float bk = fr[param_offset(Param::b1f, at)];
    const float ak = fr[param_offset(Param::a1f, at)];
    r.active = ak != 0 || !r.quiet();
    if (!r.active || (fk == r.f && bk == r.bw && ak == r.amplitude)) continue;
    r.f = fk;
    r.bw = bk;
    r.amplitude = ak;
    r.k = resonator_coefficients(fk, bk, pi_over_sr_);
    r.gain = resonator_gain(ak, r.negative);
  }
  if (fr[Param::ab] != bypass_amplitude) {
    bypass_amplitude = fr[Param::ab];
    bypass_gain = bypass_gain_of(bypass_amplitude);
  }
  return true;
}

void Parallel::filter(const std::int32_t* noise, std::int32_t* out, int n) {
  bool written = false;
  for (int k = formant_count(nf_); k >= 1; --k) {
    ParallelResonator& r = p[k - 1];
    if (!r.active) continue;
    std::int32_t y1 = r.y1, y2 = r.y2;
    for (int i = 0; i < n; ++i) {
      const std::int32_t u = shift_down<10>(wrap_mul(r.gain, noise[i]));
      const std::int32_t y = ResonatorKernel::step(r.k, y1, y2, u);
      // The first contributor overwrites whatever out held, and later ones add to it.
      out[i] = written ? wrap_add(out[i], y) : y;
    }
    r.y1 = y1;
    r.y2 = y2;
    written = true;
  }
  if (bypass_amplitude != 0) {
    for (int i = 0; i < n; ++i) {
      const std::int32_t y = shift_down<2>(wrap_mul(bypass_gain, noise[i]));
      out[i] = written ? wrap_add(out[i], y) : y;
    }
    written = true;
  }
  if (!written) std::fill(out, out + n, 0);
}

}  // namespace korvan
