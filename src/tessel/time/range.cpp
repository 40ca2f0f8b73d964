// Ranges of a stream built from LEFT and RIGHT, and the comparison of two places.
//
// A two-point range resolves both places to marks (a place inside a token splits it; on a shared
// instant LEFT takes its last mark and RIGHT its first, so the range leaves out the instant's
// 0 ms material) and projects both into the target stream. An at-range is built at the single
// place LEFT: inside a token it is the empty span between a split and a new mark beside it; on a
// shared instant it is the instant (or its part before or after the place); on a lone mark a new
// mark is made beside it.
#include "tessel/core/edit.h"
#include "tessel/core/marks.h"
#include "tessel/core/projection.h"
#include "tessel/io/error.h"
#include "tessel/machine/state.h"
#include "tessel/machine/time_hooks.h"
#include "tessel/time/order.h"
#include "tessel/time/time_expr.h"
#include "tessel/time/time_stream.h"

namespace korvan {
namespace {

constexpr const char* kTwoPointTag = "Two-point Range";

void resolve(Timepoint& tp) {
  tp.offset = 0;
  tp.kind = kPlainMark;
}

SyncMark* new_mark_right_of(SyncMark* m, Stream s) { return vnew_sync(s, m, right_link(m, s)); }
SyncMark* new_mark_left_of(SyncMark* m, Stream s) { return vnew_sync(s, left_link(m, s), m); }

int project_both(Timepoint& a, Timepoint& b, Stream s) {
  const bool ok = project_sync(a.mark, s) != 0;
  return ok && project_sync(b.mark, s) != 0 ? 0 : 1;
}

int two_point_range(Timepoint& a, Timepoint& b, Stream s) {
  Timepoint ca = a;
  Timepoint cb = b;
  if (timeexpr::vcomp_pta(ca, cb) != 0) return 1;
  if (machine_state().compare == 0) {
    return report_error(kTwoPointTag, "The range pointers are equal"), 1;
  }
  if (!timeexpr::vtmark_tv(a, false) || !timeexpr::vtmark_tv(b, true)) return 1;
  return project_both(a, b, s);
}

// An at-range on a lone mark: a new mark beside it, on the left or on the right.
bool at_range_beside(Timepoint& a, Timepoint& b, Stream ts, bool left) {
  if (left) {
    if (a.mark == left_end()) return report_error("Left At-range", "Can't evaluate at ^left");
    b.mark = a.mark;
    a.mark = new_mark_left_of(b.mark, ts);
  } else {
    if (a.mark == right_end()) return report_error("Right at-range", "Can't evaluate at ^right");
    b.mark = new_mark_right_of(a.mark, ts);
  }
  return (a.mark && b.mark) || report_error("VRANGE_2PT", "Could not insert sync");
}

// Places a and b of an at-range; false after a report.
bool place_at_range(Timepoint& a, Timepoint& b, RangeMode mode) {
  const Stream ts = a.time_stream;
  const WalkStatus status =
      is_defined(a.mark, ts) && a.offset == 0 ? WalkStatus::shared : time_walk(a);
  switch (status) {
    case WalkStatus::invalid_base:
      return report_error(kTwoPointTag, "Invalid base (%d+%d)", sync_number(a.mark), a.offset);
    case WalkStatus::outside:
      return report_error(kTwoPointTag, "(%d+%d) falls outside the tessel", sync_number(a.mark),
                          a.offset);
    case WalkStatus::inside_token:
      a.mark = vsplit_time(ts, a.mark, a.offset);
      if (!a.mark) return report_error("VRANGE_2PT", "Could not insert sync");
      b.mark = new_mark_right_of(a.mark, ts);
      return b.mark || report_error("VRANGE_2PT", "Could not insert sync");
    case WalkStatus::shared:
      b.mark = a.mark;
      if (mode != RangeMode::at_right) a.mark = same_time_first(ts, a.mark);
      if (mode != RangeMode::at_left) b.mark = same_time_last(ts, b.mark);
      if (a.mark != b.mark) return true;
      [[fallthrough]];
    case WalkStatus::on_mark: {
      const bool left =
          mode == RangeMode::at_left || (mode == RangeMode::at && a.mark == right_end());
      return at_range_beside(a, b, ts, left);
    }
  }
  return false;
}

int at_range(Timepoint& a, Timepoint& b, Stream s, RangeMode mode) {
  if (is_resolved(a)) {
    return report_error(kTwoPointTag, "Sync mark %d was specified without a time stream",
                        sync_number(a.mark)),
           1;
  }
  if (!place_at_range(a, b, mode)) return 1;
  resolve(a);
  resolve(b);
  return project_both(a, b, s);
}

// A new mark of s beside a's mark, received by b. On a shared instant a takes the mark at the
// instant's outer end on the new mark's side.
int one_point_range(Timepoint& a, Timepoint& b, Stream s, bool all_streams, Side side) {
  const bool left = side == Side::left;
  if (!timeexpr::vtmark_tv(a, left) || !project_sync(a.mark, s)) return 0;
  if (a.mark == (left ? left_end() : right_end())) {
    return report_error(
        "One-point Range", "%s",
        left ? "Can't evaluate left-range at ^left" : "Can't evaluate right-range at ^right");
  }
  b.mark = left ? new_mark_left_of(a.mark, s) : new_mark_right_of(a.mark, s);
  if (!b.mark) return report_error(left ? "VRANGE_l" : "VRANGE_R", "Could not insert sync");
  if (all_streams && !project_beside_all(b.mark, a.mark, side)) return 0;
  resolve(b);
  return 1;
}

}  // namespace

int vrange_inner(Timepoint& a, Timepoint& b) {
  if (!timeexpr::vtimept_tv(a, false) || !timeexpr::vtimept_tv(b, true)) return 0;
  if (!is_resolved(a) && a.offset > 0) a.mark = next_sync(a.mark, a.time_stream);
  if (!is_resolved(b) && b.offset < 0) b.mark = prev_sync(b.mark, b.time_stream);
  return 1;
}

void install_time_evaluators() {
  TimeEvaluators e;
  e.vsync_tv = timeexpr::vsync_tv;
  e.vtmark_tv = timeexpr::vtmark_tv;
  e.vtimept_tv = timeexpr::vtimept_tv;
  e.vctxt_tv = timeexpr::vctxt_tv;
  e.vmove_tv = timeexpr::vmove_tv;
  e.vtstsync_tv = timeexpr::vtstsync_tv;
  e.vtstmove_tv = timeexpr::vtstmove_tv;
  e.vtstctxz_tv = timeexpr::vtstctxz_tv;
  e.vrange_2t = timeexpr::vrange_2t;
  e.vrange_l = timeexpr::vrange_l;
  e.vrange_r = timeexpr::vrange_r;
  e.vcomp_pta = timeexpr::vcomp_pta;
  e.set_duration = timeexpr::set_duration;
  set_time_evaluators(e);
}

namespace timeexpr {

int vrange_2t(Timepoint& a, Timepoint& b, Stream s, RangeMode mode) {
  switch (mode) {
    case RangeMode::two_point:
      return two_point_range(a, b, s);
    case RangeMode::at:
    case RangeMode::at_left:
    case RangeMode::at_right:
      return at_range(a, b, s, mode);
  }
  return report_error("TSTIME", "Internal error, vrange_2t"), 1;
}

int vrange_l(Timepoint& a, Timepoint& b, Stream s, bool all_streams) {
  return one_point_range(a, b, s, all_streams, Side::left);
}

int vrange_r(Timepoint& a, Timepoint& b, Stream s, bool all_streams) {
  return one_point_range(a, b, s, all_streams, Side::right);
}

namespace {

// Whether q, a mark, lies inside the instant of the walked place p (status shared).
bool mark_in_instant(const Timepoint& p, SyncMark* q) {
  const Stream ts = p.time_stream;
  SyncMark* lo = same_time_first(ts, p.mark);
  SyncMark* hi = same_time_last(ts, p.mark);
  SyncMark* ql = q;
  SyncMark* qr = q;
  if (!is_defined(q, ts)) {
    ql = sync_neighbour(Side::left, true, q, ts).mark();
    qr = sync_neighbour(Side::right, true, q, ts).mark();
  }
  return (ql == lo || sync_precedes(lo, ql)) && (qr == hi || sync_precedes(qr, hi));
}

}  // namespace

int vcomp_pta(Timepoint& a, Timepoint& b) {
  bool same = false;
  if (is_resolved(a) && is_resolved(b)) {
    same = a.mark == b.mark;
  } else if (!is_resolved(a) && !is_resolved(b)) {
    time_walk(a);
    time_walk(b);
    same = a.time_stream == b.time_stream && a.mark == b.mark && a.offset == b.offset;
  } else {
    Timepoint& p = is_resolved(a) ? b : a;
    SyncMark* q = is_resolved(a) ? a.mark : b.mark;
    switch (time_walk(p)) {
      case WalkStatus::invalid_base:
        return 1;
      case WalkStatus::outside:
      case WalkStatus::inside_token:
        same = false;
        break;
      case WalkStatus::on_mark:
        same = p.mark == q;
        break;
      case WalkStatus::shared:
        same = mark_in_instant(p, q);
        break;
    }
  }
  machine_state().compare = same ? 0 : 1;
  return 0;
}

}  // namespace timeexpr
}  // namespace korvan
