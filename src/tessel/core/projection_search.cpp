// The nearest mark defined in a stream s on one side of a mark m that is not defined there.
//
// With the spine in order this is a walk along the spine, which passes over nonsequential marks.
// When the mark it finds is followed in s, on m's side, by a nonsequential mark, the spine cannot
// say on which side of that mark m lies (a phone mark made right after a nonsequential one must
// still land after it), and the streams decide by the search below, as they do for a
// nonsequential m and for nonseq streams.
//
// The breadth-first search goes over all streams: from m, every stream m is defined in leads one
// mark further towards the side searched; marks defined in s are candidates and are not expanded.
// When several candidates are found, each gets a walker that moves along s away from the side
// searched; a walker that lands on another candidate retires its own (the other one lies nearer
// to m), and the walker that reaches the far end of the tessel first names the nearest candidate.
// The queue and the walkers live in the marks' work fields, so the search allocates nothing.
#include <bit>

#include "tessel/core/marks.h"
#include "tessel/core/projection.h"

namespace korvan {
namespace {

SyncMark* spine_walk(SyncMark* m, Side side, Stream s) {
  for (SyncMark* x = m; x != nullptr; x = side == Side::left ? x->spine_left : x->spine_right) {
    if (is_defined(x, s) && !is_nonsequential(x)) return x;
  }
  return nullptr;
}

// Whether the mark after x in s, seen from the side searched (towards m), is nonsequential.
bool faces_nonsequential(const SyncMark* x, Side side, Stream s) {
  const SyncMark* next = side == Side::left ? next_sync(x, s) : prev_sync(x, s);
  return next != nullptr && is_nonsequential(next);
}

SyncMark* step(const SyncMark* m, Side side, Stream s) {
  return side == Side::left ? prev_sync(m, s) : next_sync(m, s);
}

Side opposite(Side side) { return side == Side::left ? Side::right : Side::left; }

// The search queue: every visited mark in visit order, chained through queue_link.
struct Queue {
  SyncMark* head = nullptr;
  SyncMark* tail = nullptr;

  void push(SyncMark* x) {
    if (x == nullptr || (x->work & kSearchDone)) return;
    x->work |= kSearchDone;
    x->queue_link = nullptr;
    if (tail) {
      tail->queue_link = x;
    } else {
      head = x;
    }
    tail = x;
  }
};

int collect_candidates(Queue& q, SyncMark* m, Side side, Stream s) {
  int candidates = 0;
  q.push(m);
  for (SyncMark* x = q.head; x != nullptr; x = x->queue_link) {
    if (is_defined(x, s)) {
      ++candidates;
      continue;
    }
    for (std::uint64_t d = x->defined; d != 0; d &= d - 1) {
      q.push(step(x, side, stream_at(std::countr_zero(d))));
    }
  }
  return candidates;
}

bool is_candidate(const SyncMark* x, Stream s) {
  return x != nullptr && (x->work & kSearchDone) && is_defined(x, s);
}

SyncMark* race(const Queue& q, Side side, Stream s, int candidates) {
  const SyncMark* far_end = side == Side::left ? tessel_state().right : tessel_state().left;
  for (SyncMark* x = q.head; x != nullptr; x = x->queue_link) x->search_link = x;
  for (;;) {
    for (SyncMark* x = q.head; x != nullptr; x = x->queue_link) {
      if (!is_defined(x, s) || (x->work & kSearchRetired)) continue;
      if (candidates == 1) return x;
      SyncMark* at = step(x->search_link, opposite(side), s);
      if (at == nullptr || x->search_link == far_end) return x;
      x->search_link = at;
      if (at == far_end) return x;
      if (is_candidate(at, s)) {
        x->work |= kSearchRetired;
        --candidates;
      }
    }
  }
}

void clear_search(Queue& q) {
  for (SyncMark* x = q.head; x != nullptr;) {
    SyncMark* next = x->queue_link;
    x->work &= ~(kSearchDone | kSearchRetired);
    x->queue_link = x->search_link = nullptr;
    x = next;
  }
}

SyncMark* breadth_first(SyncMark* m, Side side, Stream s) {
  Queue q;
  const int candidates = collect_candidates(q, m, side, s);
  SyncMark* answer = nullptr;
  if (candidates > 0) answer = race(q, side, s, candidates);
  clear_search(q);
  return answer;
}

}  // namespace

Link sync_neighbour(Side side, bool project, SyncMark* m, Stream s) {
  if (!project) return side == Side::left ? left_link(m, s) : right_link(m, s);
  const TesselState& t = tessel_state();
  if (t.spine_mode && !is_nonsequential(m) && !is_nonseq_stream(s)) {
    SyncMark* x = spine_walk(m, side, s);
    if (x == m || !faces_nonsequential(x, side, s)) return x;
  }
  return breadth_first(m, side, s);
}

}  // namespace korvan
