// The cursor step and the boundary streams.
//
// A guarded step (the procedure has boundary streams and the cursor is not fresh) first asks
// each boundary stream b in list order: a mark defined in b may not be left; a mark carrying b's
// boundary bit may not be left by a scan in another stream unless the scan has just switched
// into b here (b's entered flag). Then the link in the cursor's direction is followed; a token
// is crossed only when allowed. Every successful step clears fresh and the entered flags.
#include "tessel/machine/cursor.h"

#include <algorithm>

#include "tessel/core/marks.h"
#include "tessel/machine/state.h"

namespace korvan {

namespace {

bool blocked(const MachineState& m, StreamMaps& maps) {
  const SyncMark* mark = m.cursor.mark;
  for (int i = 0; i < m.boundary_count; ++i) {
    const Stream b = stream_at(maps.list[i]);
    if (is_defined(mark, b)) return true;
    if (has_boundary_bit(mark, b) && b != m.cursor.stream && maps.entered[i] == 0) return true;
    maps.entered[i] = 0;
  }
  return false;
}

Link ahead(const MatchCursor& c) {
  return c.direction == Direction::rightwards ? right_link(c.mark, c.stream)
                                              : left_link(c.mark, c.stream);
}

}  // namespace

void cursor_reset() { machine_state().cursor = MatchCursor{}; }

int cursor_step(bool cross_token, bool guarded) {
  MachineState& m = machine_state();
  MatchCursor& c = m.cursor;
  if (c.mark == nullptr) return 0;
  StreamMaps& maps = stream_maps();
  if (guarded && m.boundary_count > 0 && c.fresh == 0 && blocked(m, maps)) return 0;
  const Link next = ahead(c);
  if (next.is_mark()) {
    c.mark = next.mark();
  } else if (next.is_token() && cross_token) {
    Token* t = next.token();
    c.mark = c.direction == Direction::rightwards ? t->right : t->left;
  } else {
    return 0;
  }
  c.fresh = 0;
  // Only the flags of the boundary streams are ever read.
  std::fill_n(maps.entered.begin(), m.boundary_count, std::uint8_t{0});
  return 1;
}

int cursor_step_to(const SyncMark* target, bool guarded) {
  const MatchCursor& c = machine_state().cursor;
  while (c.mark != target) {
    if (c.mark == nullptr) return 0;
    const Link next = ahead(c);
    if (next.is_token()) return 1;
    if (next.is_null() || cursor_step(false, guarded) == 0) return 0;
  }
  return 1;
}

int cursor_skip_empty(bool guarded) {
  const MatchCursor& c = machine_state().cursor;
  if (c.mark == nullptr) return 0;
  for (Link next = ahead(c); !next.is_token(); next = ahead(c)) {
    if (next.is_null() || cursor_step(false, guarded) == 0) return 0;
  }
  return 1;
}

int cursor_step_token(bool guarded) {
  return cursor_skip_empty(guarded) != 0 ? cursor_step(true, guarded) : 0;
}

int retry_step() { return cursor_step(false, true); }

void set_boundary_streams(StreamList streams) {
  MachineState& m = machine_state();
  StreamMaps& maps = stream_maps();
  m.boundary_count = static_cast<std::uint8_t>(streams.size());
  maps.to_local = StreamMaps::no_boundaries();
  for (std::size_t i = 0; i < streams.size(); ++i) {
    maps.list[i] = static_cast<std::uint8_t>(index_of(streams[i]));
    maps.to_local[index_of(streams[i])] = static_cast<std::uint8_t>(i);
  }
}

void mark_boundary(Stream s) {
  SyncMark* mark = machine_state().left.mark;
  if (mark != nullptr) set_boundary_bit(mark, s);
}

void clear_boundary_mark(Stream s) {
  SyncMark* mark = machine_state().left.mark;
  if (mark != nullptr) clear_boundary_bit(mark, s);
}

}  // namespace korvan
