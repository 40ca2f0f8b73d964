// Places and ranges of the tessel, as edits name them.
//
// A place is a sync mark, or a sync mark plus a signed number of milliseconds walked through the
// `Ms` stream: `vars().phone_right + ms(30)`. A range is two places (`span(a, b)`) or the point
// range at one place (`point(p)`), which holds a token of no duration: a target.
#pragma once

#include <cstdint>

#include "tessel/core/tessel.h"
#include "tessel/machine/number.h"
#include "tessel/machine/timepoint.h"
#include "tessel/notation/variables.h"

namespace korvan {

// Milliseconds on the `Ms` stream; a fractional value is truncated toward zero (saturating beyond
// the int range).
struct Ms {
  std::int32_t value;
};
constexpr Ms ms(int n) { return Ms{n}; }
inline Ms ms(double x) { return Ms{truncate_int(x)}; }

struct Position {
  Position(SyncMark* m) : mark(m) {}  // NOLINT: a mark is a place
  template <class Cell>
  Position(const MarkAccess<Cell>& m) : mark(m.get()) {}  // NOLINT: so is a mark variable
  Position(SyncMark* m, Ms offset) : mark(m), offset_ms(offset.value), timed(true) {}
  SyncMark* mark;
  std::int32_t offset_ms = 0;
  bool timed = false;  // measured from the mark; otherwise the mark itself

  Timepoint timepoint() const {
    Timepoint tp;
    tp.mark = mark;
    tp.time_stream = Stream::Ms;
    tp.offset = offset_ms;
    tp.kind = timed ? kMarkOffset : kPlainMark;
    return tp;
  }
};

inline Position operator+(SyncMark* m, Ms t) { return Position(m, t); }
inline Position operator-(SyncMark* m, Ms t) { return Position(m, Ms{-t.value}); }

struct Range {
  Position left;
  Position right;
  RangeMode mode;
};

// The stretch between two places; both become marks of the edited stream.
inline Range span(Position a, Position b) { return Range{a, b, RangeMode::two_point}; }
// A point range at p: a pair of marks with no duration between them.
inline Range point(Position p) { return Range{p, p, RangeMode::at}; }
// The point range that ends (begins) on the marks already at p.
inline Range point_ending(Position p) { return Range{p, p, RangeMode::at_left}; }
inline Range point_starting(Position p) { return Range{p, p, RangeMode::at_right}; }

}  // namespace korvan
