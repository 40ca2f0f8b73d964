// Evaluation of time points, which the rule machine asks of tessel/time.
//
// Time expressions stand above the machine (they walk with its cursor and typed values), so the
// machine reaches them through this record, which the time layer fills at start-up with
// set_time_evaluators. Each evaluator rewrites the Timepoint in place and sets kind to kPlainMark
// when it resolves it to a sync mark.
//
// Until the record is filled (and for any null member) a built-in fallback serves: it accepts
// time points that are already plain marks, forms two-point and one-point ranges between plain
// marks, and fails for anything that needs a walk through a time stream.
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/machine/timepoint.h"

namespace korvan {

struct TimeEvaluators {
  // Expression evaluators: 1 when tp could be evaluated, else 0 (after a report).
  int (*vsync_tv)(Timepoint& tp) = nullptr;                // sync-mark expression
  int (*vtmark_tv)(Timepoint& tp, bool first) = nullptr;   // time-mark expression
  int (*vtimept_tv)(Timepoint& tp, bool first) = nullptr;  // time-point expression
  int (*vctxt_tv)(Timepoint& tp) = nullptr;                // context expression
  int (*vmove_tv)(Timepoint& tp) = nullptr;                // move expression
  // Test evaluators: 0 when tp could be evaluated, 1 when not (silently).
  int (*vtstsync_tv)(Timepoint& tp) = nullptr;
  int (*vtstmove_tv)(Timepoint& tp, bool first) = nullptr;
  int (*vtstctxz_tv)(Timepoint& tp, bool rightwards) = nullptr;
  // Two-point range of stream s (0 ok / 1 failed), and the ranges of one new mark left of a's
  // mark (vrange_l) or right of it (vrange_r), b receiving the new mark (1 ok / 0 failed).
  int (*vrange_2t)(Timepoint& a, Timepoint& b, Stream s, RangeMode mode) = nullptr;
  int (*vrange_l)(Timepoint& a, Timepoint& b, Stream s, bool all_streams) = nullptr;
  int (*vrange_r)(Timepoint& a, Timepoint& b, Stream s, bool all_streams) = nullptr;
  // 0 with the compare result set to 0 (same place) or 1 (different); 1 when a place cannot be
  // evaluated.
  int (*vcomp_pta)(Timepoint& a, Timepoint& b) = nullptr;
  // Rescales the durations of time stream ts between a and b to add up to total; 0 ok, 1 failed.
  int (*set_duration)(Timepoint& a, Timepoint& b, Stream ts, std::int32_t total) = nullptr;
};

// Replaces the whole record (TimeEvaluators{} restores the fallback).
void set_time_evaluators(const TimeEvaluators& evaluators);

// The evaluators the machine calls: the installed one, or the fallback.
int vsync_tv(Timepoint& tp);
int vtmark_tv(Timepoint& tp, bool first);
int vtimept_tv(Timepoint& tp, bool first);
int vctxt_tv(Timepoint& tp);
int vmove_tv(Timepoint& tp);
int vtstsync_tv(Timepoint& tp);
int vtstmove_tv(Timepoint& tp, bool first);
int vtstctxz_tv(Timepoint& tp, bool rightwards);
int vrange_2t(Timepoint& a, Timepoint& b, Stream s, RangeMode mode);
int vrange_l(Timepoint& a, Timepoint& b, Stream s, bool all_streams);
int vrange_r(Timepoint& a, Timepoint& b, Stream s, bool all_streams);
int vcomp_pta(Timepoint& a, Timepoint& b);
int set_duration(Timepoint& a, Timepoint& b, Stream ts, std::int32_t total);

}  // namespace korvan
