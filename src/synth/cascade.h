// The cascade branch: nasal and tracheal pole/zero pairs, then formants F5 down to F1.
//
// A pole/zero pair whose two frequencies and bandwidths are equal cancels out, so it is bypassed;
// when it becomes unequal again its histories restart from the last two samples that passed, so
// the switch does not click. The first formant may carry two coefficient sets, one for the open
// and one for the closed glottis (df1, db1 give the open-phase increments); it then walks the
// frame's glottal phases and ramps from one set to the other at each phase change. Phases of three
// samples or fewer join the span of the phase after them.
#pragma once

#include <cstdint>

#include "synth/filter_equation.h"
#include "synth/glottal_phases.h"
#include "synth/klatt_frame.h"

namespace korvan {

class Formant1Equation : public FilterEquation {
 public:
  enum class Phase : std::int16_t { none = 0, open = 1, closed = 2 };

  // The frame's f1, b1, df1 and db1. The closed set is the base section's current and next.
  void update_frame(float f1, float b1, float d_f1, float d_b1);
  // Runs over buf[0, n): with one set, or by the glottal phases when the open set is in use.
  void run(std::int32_t* buf, int n, const GlottalPhaseList& phases);
  // The ramp of the closed set for a span run with it alone; `commit_sets` ends that span.
  Ramp closed_ramp() const {
    return closed_pending ? Ramp::between(current, next) : Ramp::steady(current);
  }
  void commit_sets();

  Coefficients open;
  float df1 = 0, db1 = 0;
  bool open_pending = false;
  bool closed_pending = false;
  bool open_in_use = false;
  Phase in_force = Phase::none;
  Coefficients next_open;

 private:
  void run_span(std::int32_t* buf, int begin, int end, bool open_phase);
};

struct PoleZeroPair {
  ZeroEquation zero;
  FormantEquation pole;
  bool bypass = true;
  bool rejoin = false;
  std::int32_t last = 0, before_last = 0;

  void update(float fz, float bz, float fp, float bp);
  void run(std::int32_t* buf, int n);
};

class Cascade {
 public:
  // Puts every section at its resting frequency, silent, for the given rate and formant count.
  void open(double pi_over_sr, int nf);
  // Returns whether the cascade runs in this frame.
  bool frame_update(const KlattFrame& frame);
  void filter(std::int32_t* buf, int n, const GlottalPhaseList& phases);

  PoleZeroPair nasal, tracheal;
  FormantEquation formants[4];  // F2 to F5
  Formant1Equation f1;

 private:
  FormantEquation& formant(int k) { return formants[k - 2]; }
  void reset_all();
  int nf_ = 5;
};

}  // namespace korvan
