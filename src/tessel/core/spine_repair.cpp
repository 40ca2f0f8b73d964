// Spine repair after a mark m loses a stream s but stays defined in others.
//
// m's place on the spine was justified by its order in s; without s it may no longer be decided
// by any stream. Let q and r be m's nearest sequential spine neighbours. Counting the streams
// that define m together with q (j), and noting whether some stream defines m and r but not q
// (F) and whether some stream without m still orders q before r (G), decides whether m keeps its
// place. If not, a run of marks around m whose order is now undecided is flagged nonsequential:
// either the candidate run A or, when A holds marks that matter to the order (the walk is
// "important"), the alternative run B. When nothing orders m, q and r against each other at all,
// no run is flagged and m stays where it is.
#include "tessel/core/internal.h"
#include "tessel/core/marks.h"

namespace korvan {
namespace {

enum class Dir { left, right };

struct Run {
  SyncMark* start = nullptr;
  SyncMark* last = nullptr;
  Dir dir = Dir::right;
  bool important = false;
};

SyncMark* spine_step(const SyncMark* m, Dir d) {
  return d == Dir::left ? m->spine_left : m->spine_right;
}

SyncMark* nearest_sequential(const SyncMark* m, Dir d) {
  SyncMark* x = spine_step(m, d);
  while (x != nullptr && is_nonsequential(x)) x = spine_step(x, d);
  return x;
}

bool matters(const SyncMark* m) { return !is_single_stream(m) || !is_nonseq_only(m); }

// From start in direction d, over the marks that share no stream with the anchor (start's
// spine neighbour on the side the walk comes from).
Run walk(SyncMark* start, Dir d) {
  Run run{start, start, d, matters(start)};
  const SyncMark* anchor = spine_step(start, d == Dir::right ? Dir::left : Dir::right);
  const std::uint64_t anchor_streams = anchor ? anchor->defined : 0;
  for (SyncMark* x = spine_step(start, d); x && (x->defined & anchor_streams) == 0;
       x = spine_step(x, d)) {
    run.last = x;
    run.important = run.important || matters(x);
  }
  return run;
}

void flag_run(const Run& run, Stream s) {
  const bool checking = tessel_state().order_checking;
  for (SyncMark* x = run.start; x != nullptr; x = spine_step(x, run.dir)) {
    set_nonsequential(x);
    if (checking && !is_single_stream(x) && !check_nonsequential(x, s, "d8")) return;
    if (x == run.last) return;
  }
}

struct Tally {
  int j = 0;
  bool f = false;
  bool g = false;
  bool keeps_place = false;
};

// One stream's contribution; returns false when m keeps its place.
bool tally_stream(Tally& t, const SyncMark* m, const SyncMark* q, const SyncMark* r, int i,
                  bool first_pass) {
  const std::uint64_t bit = std::uint64_t{1} << i;
  const bool has_m = (m->defined & bit) != 0;
  const bool has_q = q && (q->defined & bit) != 0;
  const bool has_r = r && (r->defined & bit) != 0;
  if (has_m && has_q) {
    if (t.f || has_r) return false;
    ++t.j;
  } else if (has_m && !t.f) {
    if (first_pass) {
      if (has_r && t.j > 0) return false;
      if (has_r) t.f = true;
    } else {
      if (t.j > 0) return false;
      if (has_r) t.f = true;
    }
  } else if (!has_m && has_q && has_r) {
    t.g = true;
  }
  return true;
}

Tally tally(const SyncMark* m, const SyncMark* q, const SyncMark* r, Stream s) {
  Tally t;
  for (int i = kStreamCount - 1; i >= index_of(s); --i) {
    if (!tally_stream(t, m, q, r, i, true)) {
      t.keeps_place = true;
      return t;
    }
  }
  for (int i = 0; i < index_of(s); ++i) {
    if (!tally_stream(t, m, q, r, i, false)) {
      t.keeps_place = true;
      return t;
    }
  }
  if (t.f && t.j > 0) t.keeps_place = true;
  return t;
}

// The leftward walk from q and the rightward walk from r, as one rightward run.
Run joined_runs(SyncMark* q, SyncMark* r) {
  const Run a = walk(q, Dir::left);
  const Run b = walk(r, Dir::right);
  return Run{a.last, b.last, Dir::right, a.important || b.important};
}

}  // namespace

void repair_spine(SyncMark* m, Stream s) {
  SyncMark* q = nearest_sequential(m, Dir::left);
  SyncMark* r = nearest_sequential(m, Dir::right);
  const Tally t = tally(m, q, r, s);
  if (t.keeps_place) return;
  Run a;
  Run b;
  if (t.g) {
    a = Run{m, m, Dir::right, !is_single_stream(m) && !is_nonseq_only(m)};
    if (t.f && q) {
      b = walk(q, Dir::left);
    } else if (t.j > 0 && r) {
      b = walk(r, Dir::right);
    } else if (q && r) {
      b = joined_runs(q, r);
    } else {
      b = a;
    }
  } else if (t.f && q) {
    a = walk(q, Dir::left);
    b = walk(m, Dir::right);
  } else if (t.j > 0 && r) {
    a = walk(r, Dir::right);
    b = walk(m, Dir::left);
  } else {
    // No stream orders m against q or r, nor q against r. Dropping s only removed a constraint,
    // so m's place still agrees with every stream that defines it: it keeps that place.
    return;
  }
  flag_run(a.important ? b : a, s);
}

}  // namespace korvan
