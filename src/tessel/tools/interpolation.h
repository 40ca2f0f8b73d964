// The value of a parameter track at a place in time, and the tables that frame generation keeps
// for it.
//
// A parameter stream (a track such as F1 or AV) holds targets: tokens whose value holds from
// their left mark to their right mark. Between two targets (over an empty span of the stream)
// the value moves linearly in time, time being measured in a time stream. Where two targets
// meet at one instant the coincidence mode decides: -1 the left one's value, 0 their mean, 1 the
// right one's. For example, with targets 100 ending at 0 ms and 200 starting at 10 ms the value
// at 7 ms is 170.
#pragma once

#include <cstdint>
#include <vector>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"
#include "tessel/machine/timepoint.h"
#include "tessel/machine/variables.h"
#include "tessel/time/duration.h"

namespace korvan {

// The kind argument of val that makes it place the point itself; any other kind is the walk
// status of a point whose brackets frame generation has already set in the tables.
inline constexpr int kEvaluatePoint = 9;
// A value cache slot that may not be reused.
inline constexpr std::int16_t kNoCachedValue = static_cast<std::int16_t>(0x8000);

// Per stream: the marks of the stream that enclose the current point, and three measured
// distances (target to target, left target to point, point to right target). Allocated by the
// first frame generation and kept.
struct GenerationTables {
  std::vector<SyncMark*> bracket_left;
  std::vector<SyncMark*> bracket_right;
  std::vector<DurationCache> target_to_target;
  std::vector<DurationCache> target_to_point;
  std::vector<DurationCache> point_to_target;
  bool allocated() const { return !bracket_left.empty(); }
};

GenerationTables& generation_tables();

// The coincidence mode a mode of 0 stands for: 0, or for an amplitude track (AV, AF) the time
// stream's interpolation mode.
int default_coincidence_mode(Stream s, Stream ts);

// Field f of stream s at tp (measured in tp's time stream), GAP (0x8001) when undefined after a
// report (tag "val()"). *interpolated says whether the value lies on a ramp. With kind 9, tp is
// walked and left normalised.
std::int16_t val(Timepoint& tp, Stream s, int f, int mode, int kind, int* interpolated);
std::int16_t val_at(Timepoint& tp, Stream s, int f, int mode);

// The rule built-in: var := field f of s at LEFT. An undefined value reports "Can't take the value
// of this range" (tag "VAL") and aborts. The rule program does not call it.
int range_value(VarCell* var, Stream s, int f);

}  // namespace korvan
