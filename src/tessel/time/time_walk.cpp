// Walking a time point through its time stream.
//
// From the base mark the walk passes whole tokens while the remaining offset still reaches past
// them, leftwards for a negative offset and rightwards otherwise; empty spans are always passed,
// and so are 0 ms tokens once the offset is used up, so a walk that ends exactly on a time stops
// on the last mark of that instant in its direction. A floor or ceiling snap then moves the place
// to the near end of its token (or of its instant). The status says where the place fell.
#include "tessel/core/projection.h"
#include "tessel/time/duration.h"
#include "tessel/time/time_expr.h"
#include "tessel/time/time_stream.h"

namespace korvan {
namespace {

void walk_left(SyncMark*& m, std::int32_t& e, Stream ts) {
  while (m != left_end()) {
    const Link l = left_link(m, ts);
    if (SyncMark* next = l.mark()) {
      m = next;
      continue;
    }
    const Token* t = l.token();
    if (!t) return;
    const std::int16_t d = token_duration(t, ts);
    if (d == kGapInt || e + d > 0) return;
    e += d;
    m = t->left;
  }
}

void walk_right(SyncMark*& m, std::int32_t& e, Stream ts) {
  while (m != right_end()) {
    const Link r = right_link(m, ts);
    if (SyncMark* next = r.mark()) {
      m = next;
      continue;
    }
    const Token* t = r.token();
    if (!t) return;
    const std::int16_t d = token_duration(t, ts);
    if (d == kGapInt || e - d < 0) return;
    e -= d;
    m = t->right;
  }
}

// Applies a floor or ceiling snap; true when one was set. rightwards becomes the direction the
// snap looked in.
bool snap(Timepoint& tp, SyncMark*& m, std::int32_t& e, bool& rightwards) {
  const Stream ts = tp.time_stream;
  if ((tp.kind & kFloorSnap) != 0) {
    if (e < 0 && left_link(m, ts).is_token()) m = left_link(m, ts).token()->left;
    if (e == 0) m = same_time_first(ts, m);
    tp.kind &= static_cast<std::uint8_t>(~kFloorSnap);
    rightwards = false;
  } else if ((tp.kind & kCeilingSnap) != 0) {
    if (e > 0 && right_link(m, ts).is_token()) m = right_link(m, ts).token()->right;
    if (e == 0) m = same_time_last(ts, m);
    tp.kind &= static_cast<std::uint8_t>(~kCeilingSnap);
    rightwards = true;
  } else {
    return false;
  }
  e = 0;
  return true;
}

// Whether the instant of m goes on behind the walk: an empty span or a 0 ms token on the side
// the walk came from.
bool instant_behind(const SyncMark* m, Stream ts, bool rightwards) {
  const Link behind = rightwards ? left_link(m, ts) : right_link(m, ts);
  if (behind.is_mark()) return true;
  const Token* t = behind.token();
  return t && token_duration(t, ts) == 0;
}

// One step through an instant: the mark beyond an empty span or a 0 ms token, or null.
SyncMark* instant_step(const SyncMark* m, Stream ts, bool rightwards) {
  const Link l = rightwards ? right_link(m, ts) : left_link(m, ts);
  if (SyncMark* next = l.mark()) return next;
  const Token* t = l.token();
  if (!t || !is_time_stream(ts) || token_duration(t, ts) != 0) return nullptr;
  return rightwards ? t->right : t->left;
}

}  // namespace

WalkStatus time_walk(Timepoint& tp) {
  const Stream ts = tp.time_stream;
  SyncMark* m = tp.mark;
  std::int32_t e = tp.offset;
  if (!is_defined(m, ts)) {
    if (!valid_time_base(m, ts)) return WalkStatus::invalid_base;
    // Every mark of a zero-length stretch has the same time: walk from its defined left end.
    m = sync_neighbour(Side::left, true, m, ts).mark();
  }
  bool rightwards = e >= 0;
  rightwards ? walk_right(m, e, ts) : walk_left(m, e, ts);
  const bool snapped = snap(tp, m, e, rightwards);
  tp.mark = m;
  tp.offset = e;
  if ((m == left_end() && e < 0) || (m == right_end() && e > 0)) return WalkStatus::outside;
  if (e != 0) return WalkStatus::inside_token;
  if (snapped) return WalkStatus::on_mark;
  return instant_behind(m, ts, rightwards) ? WalkStatus::shared : WalkStatus::on_mark;
}

SyncMark* same_time_first(Stream ts, SyncMark* m) {
  while (SyncMark* next = instant_step(m, ts, false)) m = next;
  return m;
}

SyncMark* same_time_last(Stream ts, SyncMark* m) {
  while (SyncMark* next = instant_step(m, ts, true)) m = next;
  return m;
}

SyncMark* same_time_in(Stream ts, SyncMark* m, Stream s, bool rightwards) {
  for (SyncMark* at = m; at; at = instant_step(at, ts, rightwards)) {
    if (is_defined(at, s)) return at;
  }
  return m;
}

}  // namespace korvan
