// The scan cursor and the two time points LEFT and RIGHT.
//
// The cursor is where a pattern stands while it matches: a sync mark, the stream it steps in,
// its direction, and the fresh flag that exempts the next step from the boundary check. LEFT and
// RIGHT name the span that a statement's actions work on; each is a sync mark, or a sync mark
// plus a signed offset measured in a time stream, which tessel/time evaluates (time_hooks.h).
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/core/tessel.h"

namespace korvan {

enum class Direction : std::uint8_t { leftwards = 0, rightwards = 1 };

struct MatchCursor {
  SyncMark* mark = nullptr;
  Stream stream = Stream::inp;
  Direction direction = Direction::rightwards;
  std::uint8_t fresh = 1;
};

// Kind bits of a Timepoint. The operations here produce 1, 2, 2|4 (6) and 2|8 (10).
enum TimeKind : std::uint8_t {
  kPlainMark = 1,    // a sync mark, or a time point already resolved to one
  kMarkOffset = 2,   // the base mark plus the offset in the time stream
  kFloorSnap = 4,    // snap to the left end of the token the time falls in
  kCeilingSnap = 8,  // snap to its right end
};

struct Timepoint {
  SyncMark* mark = nullptr;
  Stream time_stream = Stream::Ms;
  // Milliseconds from the base mark. 32 bits wide: sums of durations exceed 32,767 ms in any
  // longer sentence.
  std::int32_t offset = 0;
  double real_offset = 0.0;  // in place of offset when field 0 of the time stream is a double
  std::uint8_t kind = kPlainMark;
};

// Whether tp names a sync mark, given as one or resolved to one.
inline bool is_resolved(const Timepoint& tp) { return (tp.kind & kPlainMark) != 0; }

// The range modes of the edit operations: how LEFT..RIGHT becomes a span of the target stream.
enum class RangeMode : std::uint8_t {
  two_point = 0,    // LEFT..RIGHT, both resolved and projected into the stream
  at = 0xCB,        // at LEFT's time point, open on both sides
  at_left = 0xCC,   // the run of marks ending at LEFT's time point
  at_right = 0xCD,  // the run of marks beginning there
};

}  // namespace korvan
