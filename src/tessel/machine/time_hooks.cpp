// The time evaluators, and the fallback that serves until tessel/time installs its own: it knows
// plain sync marks only, which is all a tessel without time points needs.
#include "tessel/machine/time_hooks.h"

#include "tessel/core/edit.h"
#include "tessel/core/projection.h"
#include "tessel/io/error.h"
#include "tessel/machine/state.h"

namespace korvan {

namespace {

// Routes each time-point request of the rule machine to the installed evaluator or, when that
// member is null, to a fallback that works on resolved marks alone. The choice is made per call
// and per member, so a partly filled record mixes both. The wrappers share this one record;
// constinit sets its null members before any dynamic initialization, so a set_time_evaluators call
// from a static initializer elsewhere is not overwritten. Success is 1 for expressions and
// one-point ranges, but 0 for tests, two-point ranges, comparison and durations.
constinit TimeEvaluators evaluators;

int fallback_ok(Timepoint& tp) { return is_resolved(tp) ? 1 : 0; }
// Opposite sense to fallback_ok: a resolved mark gives 0 here and 1 there, so the two can't be
// exchanged.
int fallback_test(Timepoint& tp) { return is_resolved(tp) ? 0 : 1; }

int fallback_range_2t(Timepoint& a, Timepoint& b, Stream s, RangeMode mode) {
  if (mode != RangeMode::two_point || !is_resolved(a) || !is_resolved(b)) return 1;
  if (a.mark == b.mark) {
    report_error("Two-point Range", "The range pointers are equal");
    return 1;
  }
  // Both marks must project into s; a zero from either makes the whole range fail with 1.
  return project_sync(a.mark, s) != 0 && project_sync(b.mark, s) != 0 ? 0 : 1;
}

int fallback_one_point(Timepoint& a, Timepoint& b, Stream s, bool all, Side side) {
  if (!is_resolved(a) || project_sync(a.mark, s) == 0) return 0;
  const TesselState& tessel = tessel_state();
  // The end marks have no neighbour on their outer side to insert against, so these two cases are
  // refused before a link is asked for.
  if (side == Side::left && a.mark == tessel.left) {
    return report_error("One-point Range", "Can't evaluate left-range at ^left");
  }
  if (side == Side::right && a.mark == tessel.right) {
    return report_error("One-point Range", "Can't evaluate right-range at ^right");
  }
  // The new mark goes between a's mark and its neighbour in s on the side asked for; both calls
  // pass the left neighbour first.
  SyncMark* n = side == Side::left ? vnew_sync(s, left_link(a.mark, s), a.mark)
                                   : vnew_sync(s, a.mark, right_link(a.mark, s));
  if (n == nullptr) {
    return report_error(side == Side::left ? "VRANGE_l" : "VRANGE_R", "Could not insert sync");
  }
  // b is written only once the insertion has succeeded, so the failures above leave it as it was.
  b.mark = n;
  b.kind = kPlainMark;
  return all ? project_beside_all(n, a.mark, side) : 1;
}

int fallback_range_l(Timepoint& a, Timepoint& b, Stream s, bool all) {
  return fallback_one_point(a, b, s, all, Side::left);
}
int fallback_range_r(Timepoint& a, Timepoint& b, Stream s, bool all) {
  return fallback_one_point(a, b, s, all, Side::right);
}

int fallback_compare(Timepoint& a, Timepoint& b) {
  if (!is_resolved(a) || !is_resolved(b)) return 1;
  // The answer goes to the shared compare result, while the return value only says that there is
  // one: two different marks set compare to 1 and return 0. An unresolved point returns 1 and
  // leaves compare untouched.
  machine_state().compare = a.mark == b.mark ? 0 : 1;
  return 0;
}

}  // namespace

void set_time_evaluators(const TimeEvaluators& e) { evaluators = e; }

int vsync_tv(Timepoint& tp) {
  return evaluators.vsync_tv ? evaluators.vsync_tv(tp) : fallback_ok(tp);
}
int vtmark_tv(Timepoint& tp, bool first) {
  return evaluators.vtmark_tv ? evaluators.vtmark_tv(tp, first) : fallback_ok(tp);
}
int vtimept_tv(Timepoint& tp, bool first) {
  return evaluators.vtimept_tv ? evaluators.vtimept_tv(tp, first) : fallback_ok(tp);
}
int vctxt_tv(Timepoint& tp) {
  return evaluators.vctxt_tv ? evaluators.vctxt_tv(tp) : fallback_ok(tp);
}
int vmove_tv(Timepoint& tp) {
  return evaluators.vmove_tv ? evaluators.vmove_tv(tp) : fallback_ok(tp);
}
int vtstsync_tv(Timepoint& tp) {
  return evaluators.vtstsync_tv ? evaluators.vtstsync_tv(tp) : fallback_test(tp);
}
int vtstmove_tv(Timepoint& tp, bool first) {
  return evaluators.vtstmove_tv ? evaluators.vtstmove_tv(tp, first) : fallback_test(tp);
}
int vtstctxz_tv(Timepoint& tp, bool rightwards) {
  return evaluators.vtstctxz_tv ? evaluators.vtstctxz_tv(tp, rightwards) : fallback_test(tp);
}
int vrange_2t(Timepoint& a, Timepoint& b, Stream s, RangeMode mode) {
  return evaluators.vrange_2t ? evaluators.vrange_2t(a, b, s, mode)
                              : fallback_range_2t(a, b, s, mode);
}
int vrange_l(Timepoint& a, Timepoint& b, Stream s, bool all) {
  return evaluators.vrange_l ? evaluators.vrange_l(a, b, s, all) : fallback_range_l(a, b, s, all);
}
int vrange_r(Timepoint& a, Timepoint& b, Stream s, bool all) {
  return evaluators.vrange_r ? evaluators.vrange_r(a, b, s, all) : fallback_range_r(a, b, s, all);
}
int vcomp_pta(Timepoint& a, Timepoint& b) {
  return evaluators.vcomp_pta ? evaluators.vcomp_pta(a, b) : fallback_compare(a, b);
}
int set_duration(Timepoint& a, Timepoint& b, Stream ts, std::int32_t total) {
  // Rescaling has no fallback: without an installed evaluator the call fails with 1 and changes
  // nothing.
  return evaluators.set_duration ? evaluators.set_duration(a, b, ts, total) : 1;
}

}  // namespace korvan
