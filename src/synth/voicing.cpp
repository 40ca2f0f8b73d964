/*
 * Generates voice excitation frame by frame, as a state machine over glottal periods whose
 * position survives from one frame to the next. frame_setup stores the parameters that
 * start_period reads, so it has to run before generate on each frame. generate writes pulses and
 * zeros, then filters them in spans that end at period boundaries, because start_period may load
 * other tilt coefficients there.
 */
#include "synth/voicing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/fixed_point.h"

namespace korvan {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

}  // namespace

void TiltFilter::load(const TiltArrayFunction<float>& table) {
  const TiltABC<float>& e = table(frame_index);
  // Coefficients are fixed point with 4096 standing for 1.0, so 0.5 becomes 2048.
  k = {trunc32(e.a * 4096.0), trunc32(e.b * 4096.0), trunc32(e.c * 4096.0)};
  index_in_force = frame_index;
}

void TiltFilter::run(std::int32_t* buf, int begin, int end) {
  // Tests the index loaded at the last period start, not frame_index, which may already hold a
  // newer frame's tilt.
  if (index_in_force == 0) return;
  std::int32_t a = y1, b = y2;
  for (int i = begin; i < end; ++i) buf[i] = ResonatorKernel::step(k, a, b, buf[i]);
  y1 = a;
  y2 = b;
}

void VoicingSource::open(float sr, float gain_offset, const TiltArrayFunction<float>* table) {
  *this = VoicingSource{};
  table_ = table;
  sr_ = sr;
  gain_offset_ = gain_offset;
  // frame_setup recomputes a derived value only when its field changes, so each field seeded here
  // needs its matching derived value. 1500 is 150 Hz in tenths, and an oq of 50 gives 0.5.
  f0_ = 1500;
  cycles_ = f0_ * 0.1f / sr_;
  oq_ = 50;
  open_fraction_ = 0.5f;
  fl_ = 40;
  flutter_depth_ = fl_ * 0.0002f * cycles_;
}

bool VoicingSource::frame_setup(const KlattFrame& fr) {
  // Silence is accepted only between periods; a period under way is finished first. restart_ makes
  // the next sounding frame begin afresh.
  if ((fr[Param::av] == 0 || fr[Param::f0] == 0) && state_ == State::period_start) {
    restart_ = true;
    return false;
  }
  if (fr[Param::f0] != f0_) {
    f0_ = fr[Param::f0];
    cycles_ = f0_ * 0.1f / sr_;
  }
  if (fr[Param::av] != av_) {
    av_ = fr[Param::av];
    const double db = av_ + static_cast<float>(trunc32(gain_offset_));
    // The gain is cut to steps of 1/2048: 0.3 becomes 614/2048. An av of 0 gives exactly 0, which
    // generate tests for.
    amplitude_ = av_ == 0 ? 0.0f : static_cast<float>(trunc32(db_to_linear(db) * 2048.0) / 2048.0);
  }
  if (fr[Param::oq] != oq_) {
    oq_ = fr[Param::oq];
    open_fraction_ = oq_ * 0.01f;
  }
  if (fr[Param::di] != di_) {
    di_ = fr[Param::di];
    diplophonia_ = di_ * 0.01f;
  }
  if (fr[Param::fl] != fl_) {
    fl_ = fr[Param::fl];
    // Comes after the f0 step so that the depth uses this frame's cycles_. An fl of 50 gives 0.01
    // of cycles_ per sine, at most 3% for the three together.
    flutter_depth_ = fl_ * 0.0002f * cycles_;
  }
  tilt.frame_index = std::clamp<std::int16_t>(trunc16(fr[Param::tl]), 0, kTiltEntries - 1);
  if (restart_) {
    restart_ = false;
    n_ = 0;
    state_ = State::period_start;
    // The first period after a restart is never the delayed one.
    alternate_ = false;
  }
  return true;
}

void VoicingSource::start_period() {
  float c = cycles_;
  if (flutter_depth_ != 0) {
    const double t = flutter_time_;
    const double wobble =
        std::sin(kTwoPi * 4.7 * t) + std::sin(kTwoPi * 7.1 * t) + std::sin(kTwoPi * 12.7 * t);
    c = static_cast<float>(c + flutter_depth_ * wobble);
  }
  t0_ = 1.0f / c;
  nopen_ = t0_ * open_fraction_;
  float amp = amplitude_ * 3546.0f / nopen_ / 256.0f;
  delay_ = 0;
  state_ = State::open_phase;
  if (diplophonia_ != 0 && alternate_) {
    delayed_ = 0;
    state_ = State::delay;
    amp *= 1.0f - diplophonia_;
    // The delay is taken out of the closed time, so the period keeps its length. With t0_ 110,
    // nopen_ 55 and di 20, delay_ is 11, t0_ becomes 99 and amp falls to 0.8 of its value.
    delay_ = diplophonia_ * (t0_ - nopen_);
    t0_ -= delay_;
  }
  alternate_ = !alternate_;
  // These make the pulse the derivative of amp·n² − amp·n³/nopen_, which returns to 0 at n =
  // nopen_. The pulse changes sign at two thirds of the open phase, at n = 40 for nopen_ 60.
  a_ = 2.0f * amp;
  b_ = 3.0f * amp / nopen_;
  if (table_ != nullptr) tilt.load(*table_);
}

// The pulse n·(a − n·b) stays far inside 32 bits for any sensible voice; only when a bound on
// it says otherwise does each sample go through the saturating conversion.
int VoicingSource::write_open(std::int32_t* out, int count) {
  float n = n_;
  const float a = a_, b = b_;
  const double reach = std::fabs(n) + count;
  const double bound = reach * (std::fabs(a) + reach * std::fabs(b));
  // The limit stays below 2^31, beyond which the plain cast is undefined. A NaN bound fails the
  // test and also takes the saturating path.
  if (bound < 2e9) {
    for (int i = 0; i < count; ++i) {
      out[i] = static_cast<std::int32_t>(n * (a - n * b));
      n += 1.0f;
    }
  } else {
    for (int i = 0; i < count; ++i) {
      out[i] = trunc32(n * (a - n * b));
      n += 1.0f;
    }
  }
  n_ = n;
  return count;
}

// Each case writes k samples of its phase, or the r that are left when the frame ends first. The
// counts never go below 0, and a closed phase takes at least one sample, so that a period always
// moves on, whatever f0 and oq are.
void VoicingSource::generate(std::int32_t* buf, int n, GlottalPhaseList& phases) {
  // filtered is the first sample that the tilt filter has not yet processed.
  int i = 0, filtered = 0;
  bool frame_over = false;
  while (i < n && !frame_over) {
    const int r = n - i;
    switch (state_) {
      case State::period_start:
        start_period();
        break;
      case State::delay: {
        const int k = std::max(0, trunc32(delay_ - delayed_));
        const int m = std::min(r, k);
        std::fill(buf + i, buf + i + m, 0);
        phases.record(false, m);
        i += m;
        // When r equals k the phase is complete, so the state moves on even though the frame ends
        // here.
        if (r < k) {
          delayed_ += static_cast<float>(r);
        } else {
          state_ = State::open_phase;
        }
        break;
      }
      case State::open_phase: {
        // Rounds to the nearest count: nopen_ 55.125 with n_ 0.25 gives 55 samples. write_open
        // advances n_, so a split phase resumes where it stopped.
        const int k = std::max(0, trunc32(nopen_ - n_ + 0.5f));
        const int m = std::min(r, k);
        i += write_open(buf + i, m);
        phases.record(true, m);
        if (r >= k) state_ = State::closed_phase;
        break;
      }
      case State::closed_phase: {
        // Counted in 64 bits: a vanishing f0 makes the period longer than 32-bit sample counts.
        const std::int64_t k = std::max<std::int64_t>(1, std::int64_t{trunc32(t0_ - n_)} + 1);
        const int m = static_cast<int>(std::min<std::int64_t>(r, k));
        std::fill(buf + i, buf + i + m, 0);
        phases.record(false, m);
        i += m;
        if (r < k) {
          n_ += static_cast<float>(r);
          break;
        }
        // The overshoot starts the next period: t0_ 110.25, n_ 55 and k 56 leave 0.75.
        n_ = n_ + static_cast<float>(k) - t0_;
        state_ = State::period_start;
        if (cycles_ != 0 && amplitude_ > 0) {
          // Must run before the next start_period, which can replace the coefficients.
          tilt.run(buf, filtered, i);
          filtered = i;
        } else {
          // A muted voice stops at the period's end and stays in period_start, where frame_setup
          // can accept silence. filtered is left alone, so the final call below covers this period
          // and the zeros.
          std::fill(buf + i, buf + n, 0);
          phases.record(false, n - i);
          i = n;
          frame_over = true;
        }
        break;
      }
    }
  }
  tilt.run(buf, filtered, n);
  const float dt = 1.0f / sr_;
  // Repeated float additions round differently from adding n * dt once, so collapsing the loop
  // would shift the flutter phase.
  for (int j = 0; j < n; ++j) flutter_time_ += dt;
}

}  // namespace korvan
