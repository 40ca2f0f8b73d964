// Evaluating places: time points, expressions and ranges.
//
// A rule names a place either by a sync mark or by a mark plus a signed number of milliseconds
// in a time stream (a Timepoint). time_walk walks a time point through its time stream to the
// token it falls in and normalises it (base mark nearer the place, smaller offset, snaps
// applied); the evaluators then turn it into a sync mark (splitting the token there when
// needed), move it to the nearest mark, or reject it, as the kind of expression asks. Every
// evaluator returns its ok result at once for a place that is already a mark, and marks a place
// it resolves as kPlainMark. Splits, new marks and projections stay in the tessel even when a
// later step fails.
//
// The evaluators are installed in the rule machine (time_hooks.h) at start-up; they live in
// namespace timeexpr so that their names can match the machine's dispatchers.
#pragma once

#include <cstdint>

#include "tessel/core/tessel.h"
#include "tessel/machine/timepoint.h"

namespace korvan {

// What time_walk found.
enum class WalkStatus : std::uint8_t {
  invalid_base = 0,  // the base mark has no time in the time stream
  outside = 1,       // before ^left or after ^right
  inside_token = 2,  // strictly inside a time-stream token
  shared = 3,        // exactly on a mark whose instant other marks share
  on_mark = 4,       // exactly on one mark
};

WalkStatus time_walk(Timepoint& tp);

// The leftmost (rightmost) mark of m's instant: the marks joined in ts only by 0 ms tokens and
// empty spans.
SyncMark* same_time_first(Stream ts, SyncMark* m);
SyncMark* same_time_last(Stream ts, SyncMark* m);
// The first mark defined in s met from m through its instant in the given direction, or m.
SyncMark* same_time_in(Stream ts, SyncMark* m, Stream s, bool rightwards);

// LEFT and RIGHT bound the whole time-stream tokens inside a..b: time points inside a token move
// to its inner end (without splitting it). 1, or 0 when either cannot be evaluated.
int vrange_inner(Timepoint& a, Timepoint& b);

// Installs the evaluators below in the rule machine.
void install_time_evaluators();

namespace timeexpr {

// Expression evaluators: 1 when tp could be evaluated, else 0 after a report.
int vsync_tv(Timepoint& tp);
int vtmark_tv(Timepoint& tp, bool first);
int vtimept_tv(Timepoint& tp, bool first);
int vctxt_tv(Timepoint& tp);
int vmove_tv(Timepoint& tp);
// Test evaluators: 0 when tp could be evaluated, 1 when not.
int vtstsync_tv(Timepoint& tp);
int vtstmove_tv(Timepoint& tp, bool first);
int vtstctxz_tv(Timepoint& tp, bool rightwards);

// Ranges of stream s: two-point and at-ranges (0 ok, 1 failed), and one new mark left or right
// of a's mark, received by b (1 ok, 0 failed).
int vrange_2t(Timepoint& a, Timepoint& b, Stream s, RangeMode mode);
int vrange_l(Timepoint& a, Timepoint& b, Stream s, bool all_streams);
int vrange_r(Timepoint& a, Timepoint& b, Stream s, bool all_streams);
// 0 with the compare result set to 0 (same place) or 1 (different); 1 when a place cannot be
// evaluated. Both places are normalised by the walk.
int vcomp_pta(Timepoint& a, Timepoint& b);

// Rescales the durations of ts between a and b (resolved as a two-point range of ts, which may
// split tokens at the ends) so that they add up to total; each token is rounded on its own.
// 0 on success, 1 on failure.
int set_duration(Timepoint& a, Timepoint& b, Stream ts, std::int32_t total);

}  // namespace timeexpr
}  // namespace korvan
