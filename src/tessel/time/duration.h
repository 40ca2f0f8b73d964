// Durations between places of the tessel, measured in a time stream.
//
// A place is a sync mark plus a signed offset in ms (a Timepoint); the distance between two
// places is the sum of the durations of the time-stream tokens between their marks, corrected by
// their offsets. A mark not defined in the time stream has a time only when every token between
// its nearest defined neighbours there lasts 0 ms (a valid time base).
//
// Sums are 32 bits wide; kNoDuration marks a duration that cannot be measured. The walks report
// under the tag "dur()".
#pragma once

#include <cstdint>
#include <limits>

#include "tessel/core/tessel.h"
#include "tessel/machine/timepoint.h"

namespace korvan {

inline constexpr std::int32_t kNoDuration = std::numeric_limits<std::int32_t>::min();

// Remembers one measured distance so that a caller whose places only move forwards measures
// each new distance from the last one instead of from the start.
struct DurationCache {
  SyncMark* start = nullptr;
  SyncMark* end = nullptr;
  std::int32_t duration = 0;  // from start to end
};

// {^left, ^left, 0}.
void duration_cache_init(DurationCache& cache);

// Milliseconds from a to b in time stream ts (negative when b lies before a); kNoDuration when
// a base has no time, the range holds a GAP duration, or there is nothing to measure (no token
// and no offset between two different marks).
std::int32_t dur(const Timepoint& a, const Timepoint& b, Stream ts);
// As dur; with assume_ordered the walk goes from a rightwards without asking for the order.
std::int32_t dur_between(const Timepoint& a, const Timepoint& b, Stream ts, bool assume_ordered);
// As dur; unless direct, measured from the cache (a and b at or after its marks) and the cache
// updated to a..b.
std::int32_t dur_cached(const Timepoint& a, const Timepoint& b, Stream ts, DurationCache& cache,
                        bool direct);

// 1 when m has a time in ts.
int valid_time_base(SyncMark* m, Stream ts);
// The nearest mark at or left (right) of m, stepping along ts, that is defined in s.
SyncMark* prev_sync_in(SyncMark* m, Stream s, Stream ts);
SyncMark* next_sync_in(SyncMark* m, Stream s, Stream ts);

// The place's offset when it has one (kMarkOffset), else 0.
inline std::int32_t offset_of(const Timepoint& tp) {
  return (tp.kind & kMarkOffset) != 0 ? tp.offset : 0;
}

}  // namespace korvan
