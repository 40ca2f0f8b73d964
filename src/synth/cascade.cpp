/*
 * Filters a buffer in place through the two pole/zero pairs and then the formants, highest first.
 * For each frame frame_update hands new frequencies and bandwidths to the sections, which work out
 * the coefficients they move to; filter then runs the sections and commits those coefficients. The
 * formants run together in one loop, except that F1 runs alone after the others while it has a
 * separate open set. Cascade::open must come before both, as it gives the sections their rate.
 */
#include "synth/cascade.h"

#include <algorithm>

namespace korvan {
namespace {

// Runs a chain of N resonators over the buffer as one loop, which is what the separate passes
// would give, sample for sample: each section only ever sees the samples before it in time.
template <int N>
void run_chain(FilterEquation* const* s, const Ramp* ramps, std::int32_t* buf, int n) {
  // The histories are worked on in local copies and must be stored back after the loops, or the
  // next buffer would start from old ones.
  std::int32_t y1[N], y2[N];
  Coefficients k[N];
  for (int j = 0; j < N; ++j) {
    y1[j] = s[j]->y1;
    y2[j] = s[j]->y2;
    k[j] = ramps[j].to;
  }
  int i = 0;
  // Only the first three samples need Ramp::at; from the fourth on it would return `to`, which k
  // already holds.
  for (; i < n && i < 3; ++i) {
    std::int32_t x = buf[i];
    // Each section's output is the next one's input, so the order of s is the order of filtering.
    for (int j = 0; j < N; ++j) x = ResonatorKernel::step(ramps[j].at(i), y1[j], y2[j], x);
    buf[i] = x;
  }
  for (; i < n; ++i) {
    std::int32_t x = buf[i];
    for (int j = 0; j < N; ++j) x = ResonatorKernel::step(k[j], y1[j], y2[j], x);
    buf[i] = x;
  }
  for (int j = 0; j < N; ++j) {
    s[j]->y1 = y1[j];
    s[j]->y2 = y2[j];
  }
}

// Turns the run-time count into a template argument. A count of 0, as with one formant whose open
// set is in use, leaves the buffer as it is.
void run_chain(int count, FilterEquation* const* s, const Ramp* ramps, std::int32_t* buf, int n) {
  switch (count) {
    case 1:
      return run_chain<1>(s, ramps, buf, n);
    case 2:
      return run_chain<2>(s, ramps, buf, n);
    case 3:
      return run_chain<3>(s, ramps, buf, n);
    case 4:
      return run_chain<4>(s, ramps, buf, n);
    case 5:
      return run_chain<5>(s, ramps, buf, n);
    default:
      return;
  }
}

}  // namespace

void Formant1Equation::update_frame(float f1, float b1, float d_f1, float d_b1) {
  const bool closed_changed = f1 != f || b1 != bw;
  if (closed_changed) {
    f = f1;
    bw = b1;
    next = coefficients(f, bw);
    // After a reset there is nothing to ramp from, so the new set holds from the first sample.
    if (first) current = next;
    closed_pending = !first;
  } else {
    closed_pending = false;
    interpolate = false;
  }
  const bool open_changed = d_f1 != df1 || d_b1 != db1;
  if (open_changed) {
    df1 = d_f1;
    db1 = d_b1;
    open_in_use = df1 != 0 || db1 != 0;
  }
  // The open set is built on f and bw, so a change of the closed values alone also makes it out of
  // date: with df1 at 50, moving f1 from 500 to 520 moves the open frequency from 550 to 570.
  if (open_in_use && (closed_changed || open_changed)) {
    next_open = coefficients(f + df1, bw + db1);
    if (first) open = next_open;
    open_pending = !first;
  }
  first = false;
}

void Formant1Equation::commit_sets() {
  if (open_pending) open = next_open;
  if (closed_pending) current = next;
  open_pending = closed_pending = false;
}

// From the set in force to the (next) set of this phase; a first span takes its own set.
void Formant1Equation::run_span(std::int32_t* buf, int begin, int end, bool open_phase) {
  const Coefficients& own = open_phase ? open : current;
  Ramp ramp = Ramp::steady(own);
  if (in_force != Phase::none) {
    const Coefficients& from = in_force == Phase::open ? open : current;
    ramp = Ramp::between(from, open_phase ? next_open : next);
  }
  run_section<ResonatorKernel>(*this, ramp, buf, begin, end);
  in_force = open_phase ? Phase::open : Phase::closed;
  // Committing after the first span makes later spans of the frame ramp between the new sets only.
  commit_sets();
}

void Formant1Equation::run(std::int32_t* buf, int n, const GlottalPhaseList& phases) {
  if (!open_in_use) {
    run_section<ResonatorKernel>(*this, closed_ramp(), buf, 0, n);
    commit_sets();
    in_force = Phase::closed;
    return;
  }
  int begin = 0, end = 0;
  for (int p = 0; p < phases.count && end < n; ++p) {
    end = std::min(n, end + phases.entries[p].count);
    // The skipped samples stay between begin and end and go to the next span: counts of 40, 2 and
    // 58 give the spans 0 to 40 and 40 to 100. A ramp needs three samples before its target holds,
    // so a shorter span would not reach it.
    if (phases.entries[p].count <= 3) continue;
    run_span(buf, begin, end, phases.entries[p].open != 0);
    begin = end;
  }
  // Samples are left over when the list ends in short phases or its counts add up to less than n.
  // They run without a ramp.
  if (begin < n) {
    run_section<ResonatorKernel>(*this, Ramp::steady(phases.last_open() ? open : current), buf,
                                 begin, n);
  }
  commit_sets();
}

void PoleZeroPair::update(float fz, float bz, float fp, float bp) {
  // Returning early leaves both sections with their old coefficients, from which they ramp when
  // the pair is used again.
  if (fz == fp && bz == bp) {
    bypass = true;
    return;
  }
  zero.update(fz, bz);
  pole.update(fp, bp);
  if (bypass) rejoin = true;
  bypass = false;
}

void PoleZeroPair::run(std::int32_t* buf, int n) {
  if (bypass) {
    // The order matters for a single sample: with last at 7 and a buffer holding 9, before_last
    // must take the 7 before last becomes 9.
    if (n >= 2)
      before_last = buf[n - 2];
    else if (n == 1)
      before_last = last;
    if (n >= 1) last = buf[n - 1];
    return;
  }
  if (rejoin) {
    // The zero keeps past inputs and the pole past outputs. During bypass the two are the same
    // samples, so one pair of values serves both.
    zero.y1 = pole.y1 = last;
    zero.y2 = pole.y2 = before_last;
    rejoin = false;
  }
  run_section<AntiresonatorKernel>(zero, buf, n);
  run_section<ResonatorKernel>(pole, buf, n);
}

void Cascade::open(double pi_over_sr, int nf) {
  nf_ = nf;
  FilterEquation* all[] = {&nasal.zero,    &nasal.pole,  &tracheal.zero,
                           &tracheal.pole, &formants[0], &formants[1],
                           &formants[2],   &formants[3], &f1};
  // The rate must be in place before any set below, which computes coefficients from it.
  for (FilterEquation* s : all) s->use_rate(pi_over_sr);
  f1.set(100, 100);
  f1.df1 = f1.db1 = 0;
  f1.open_in_use = f1.open_pending = f1.closed_pending = false;
  f1.in_force = Formant1Equation::Phase::none;
  formant(2).set(1000, 100);
  formant(3).set(2500, 150);
  formant(4).set(3300, 330);
  formant(5).set(3650, 260);
  nasal.pole.set(270, 90);
  tracheal.pole.set(250, 90);
  nasal.zero.set(270, 120);
  tracheal.zero.set(250, 90);
  for (PoleZeroPair* pair : {&nasal, &tracheal}) {
    pair->bypass = true;
    pair->rejoin = false;
    pair->last = pair->before_last = 0;
  }
  // Sets `first` in every section, so the first frame replaces the resting values without a ramp.
  reset_all();
}

void Cascade::reset_all() {
  FilterEquation* all[] = {&nasal.zero,    &nasal.pole,  &tracheal.zero,
                           &tracheal.pole, &formants[0], &formants[1],
                           &formants[2],   &formants[3], &f1};
  for (FilterEquation* s : all) s->reset();
}

bool Cascade::frame_update(const KlattFrame& fr) {
  // With both sources at 0 and F1 still ringing, everything is silenced and the frame's values are
  // not taken. Once F1 is quiet, such a frame updates the sections as usual.
  if (fr[Param::av] == 0 && fr[Param::ah] == 0 && !f1.quiet()) {
    reset_all();
    return false;
  }
  nasal.update(fr[Param::fnz], fr[Param::bnz], fr[Param::fnp], fr[Param::bnp]);
  tracheal.update(fr[Param::ftz], fr[Param::btz], fr[Param::ftp], fr[Param::btp]);
  if (nf_ < 1 || nf_ > 5) return true;
  for (int k = nf_; k >= 2; --k) {
    // Frequency and bandwidth alternate in the frame, so F2 is at offset 0 and F5 at 6.
    const std::size_t at = 2 * static_cast<std::size_t>(k - 2);
    formant(k).update(fr[param_offset(Param::f2, at)], fr[param_offset(Param::b2, at)]);
  }
  f1.update_frame(fr[Param::f1], fr[Param::b1], fr[Param::df1], fr[Param::db1]);
  return true;
}

void Cascade::filter(std::int32_t* buf, int n, const GlottalPhaseList& phases) {
  nasal.run(buf, n);
  tracheal.run(buf, n);
  if (nf_ < 1 || nf_ > 5) return;
  FilterEquation* chain[5];
  Ramp ramps[5];
  int count = 0;
  for (int k = nf_; k >= 2; --k) {
    chain[count] = &formant(k);
    // The ramps are taken before the loop and the sections committed after it; committing first
    // would lose the old coefficients.
    ramps[count++] = formant(k).ramp();
  }
  const bool f1_in_chain = !f1.open_in_use;
  if (f1_in_chain) {
    chain[count] = &f1;
    ramps[count++] = f1.closed_ramp();
  }
  run_chain(count, chain, ramps, buf, n);
  for (int k = nf_; k >= 2; --k) formant(k).commit();
  if (f1_in_chain) {
    f1.commit_sets();
    // Records the set that ends this buffer, so that a later open phase ramps from it.
    f1.in_force = Formant1Equation::Phase::closed;
  } else {
    f1.run(buf, n, phases);
  }
}

}  // namespace korvan
