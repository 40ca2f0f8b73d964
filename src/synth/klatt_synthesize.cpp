// One frame of synthesis, in the order the branches feed each other: the voicing source (which
// also lays down the glottal phases), aspiration added to it, the cascade over both, then the
// parallel bank over frication noise, added in. A buffer that nothing has written yet is never
// added to: the first writer stores.
#include <algorithm>
#include <new>

#include "synth/fixed_point.h"
#include "synth/klatt.h"
#include "synth/klatt_output.h"

namespace korvan {
namespace {

// The buffers grow in order, the parallel buffer last: when an allocation fails part way, the
// next frame of that length still sees that they are short.
bool grow_buffers(KlattState& s, int n) {
  if (static_cast<int>(s.branch.size()) >= n) return true;
  try {
    for (auto* b : {&s.out, &s.main, &s.noise, &s.branch}) b->resize(static_cast<std::size_t>(n));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// The source, or silence through which a ringing tilt filter decays; true when main was written.
bool run_source(KlattState& s, const KlattFrame& frame, int n) {
  std::int32_t* main = s.main.data();
  s.phases.clear();
  if (s.source.frame_setup(frame)) {
    s.source.generate(main, n, s.phases);
    return true;
  }
  s.phases.record(true, n);
  if (s.source.tilt.quiet()) return false;
  std::fill(main, main + n, 0);
  s.source.tilt.run(main, 0, n);
  return true;
}

bool run_branches(KlattState& s, const KlattFrame& frame, int n, bool written) {
  std::int32_t* main = s.main.data();
  std::int32_t* noise = s.noise.data();
  if (frame[Param::ah] != 0) {
    s.aspiration.level(frame[Param::ah]);
    s.aspiration.generate(written ? noise : main, n, s.phases);
    if (written) add_sample_buffer(main, main + n, noise);
    written = true;
  }
  if (s.cascade.frame_update(frame)) {
    if (!written) std::fill(main, main + n, 0);
    s.cascade.filter(main, n, s.phases);
    written = true;
  }
  if (s.parallel.frame_update(frame)) {
    if (frame[Param::af] != 0) {
      s.frication.level(frame[Param::af]);
      s.frication.generate(noise, n, s.phases);
    } else {
      std::fill(noise, noise + n, 0);
    }
    s.parallel.filter(noise, written ? s.branch.data() : main, n);
    if (written) add_sample_buffer(main, main + n, s.branch.data());
    written = true;
  }
  return written;
}

}  // namespace

int klatt_synthesize_frame(const KlattFrame& frame) {
  KlattState& s = klatt_state();
  const float d = frame[Param::ui] * 0.001f * s.config.st;
  const int n = std::max<int>(0, trunc16(d * s.config.sr));
  if (!grow_buffers(s, n)) return klatt_fail(s, "Not enough memory");
  bool written = run_source(s, frame, n);
  if (s.config.source_only == 0) written = run_branches(s, frame, n, written);
  if (written) {
    klatt_apply_volume(s, n);
  } else {
    std::fill(s.out.begin(), s.out.begin() + n, 0);
  }
  s.total_time += d;
  s.total_samples = wrap_add(s.total_samples, n);
  if (klatt_write_block(s, n) == 0) return klatt_fail(s, "Couldn't write output");
  return 1;
}

}  // namespace korvan
