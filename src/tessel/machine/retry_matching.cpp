// Operations that bind with retry. Each finds its place by guarded steps over empty sync marks,
// then pushes a RetryPoint at its own label and saves the cursor: when the rest of the pattern
// fails, backtracking restores the cursor, moves it on by one sync mark and resumes at the label,
// which runs the operation again from there.
#include <cstring>

#include "tessel/core/marks.h"
#include "tessel/machine/cursor.h"
#include "tessel/machine/stack_entries.h"
#include "tessel/machine/state.h"
#include "tessel/machine/statements.h"
#include "tessel/machine/time_hooks.h"

namespace korvan {

namespace {

void push_retry(std::int32_t label) {
  push_label_entry(StackTag::retry_point, label);
  push_cursor_save();
}

void set_entered(Stream s) {
  StreamMaps& maps = stream_maps();
  maps.entered[maps.to_local[index_of(s)]] = 1;
}

// Steps until found() holds at the cursor's mark (the current one counts).
template <class Found>
bool step_until(Found found) {
  while (!found(machine_state().cursor.mark)) {
    if (cursor_step(false, true) == 0) return false;
  }
  return true;
}

bool boundary_candidate(const MatchCursor& c, Stream s) {
  return s != c.stream && stream_maps().to_local[index_of(s)] == kNoBoundary;
}

}  // namespace

int switch_stream(std::int32_t label, Stream s) {
  MatchCursor& c = machine_state().cursor;
  if (c.mark == nullptr || !step_until([s](SyncMark* m) { return is_defined(m, s); })) return 1;
  push_retry(label);
  set_entered(s);
  c.stream = s;
  return 0;
}

int seek_shared_sync(std::int32_t label, StreamList streams) {
  if (machine_state().cursor.mark == nullptr) return 1;
  const auto shared = [streams](SyncMark* m) {
    for (Stream s : streams) {
      if (!is_defined(m, s)) return false;
    }
    return true;
  };
  if (!step_until(shared)) return 1;
  push_retry(label);
  for (Stream s : streams) set_entered(s);
  return 0;
}

int seek_marked_sync(std::int32_t label, StreamList streams) {
  MatchCursor& c = machine_state().cursor;
  if (c.mark == nullptr) return 1;
  const auto marked = [&c, streams](SyncMark* m) {
    if (streams.empty()) {
      for (int i = 0; i < kStreamCount; ++i) {
        const Stream s = stream_at(i);
        if (boundary_candidate(c, s) && !has_boundary_bit(m, s)) return false;
      }
      return true;
    }
    for (Stream s : streams) {
      if (stream_maps().to_local[index_of(s)] == kNoBoundary && !has_boundary_bit(m, s)) {
        return false;
      }
    }
    return true;
  };
  if (!step_until(marked)) return 1;
  push_retry(label);
  for (Stream s : streams) set_entered(s);
  if (streams.empty()) c.fresh = 1;
  return 0;
}

int bind_ptr(std::int32_t label, PointerVar* v) {
  trail_if_set(v);
  v->mark = machine_state().cursor.mark;
  push_retry(label);
  return 0;
}

// The token just crossed: left of the cursor whatever the scan direction.
int bind_token(TokenVar* v) {
  const MatchCursor& c = machine_state().cursor;
  const SyncMark* m = c.mark;
  while (m != nullptr) {
    const Link l = left_link(m, c.stream);
    if (l.is_token()) {
      trail_if_set(v);
      std::memcpy(v->data, token_data(l.token()), record_size(v->stream()));
      v->selector = -1;
      return 0;
    }
    m = l.mark();
  }
  return 1;
}

int bind_at_left_retry(std::int32_t label) {
  MachineState& m = machine_state();
  Timepoint left = m.left;
  if (vtstmove_tv(left, false) != 0) return 1;
  for (;;) {
    m.right = Timepoint{.mark = m.cursor.mark};
    Timepoint a = left;
    Timepoint b = m.right;
    if (m.cursor.mark == nullptr || vcomp_pta(a, b) != 0) return 1;
    if (m.compare == 0) break;
    if (cursor_step(false, true) == 0) return 1;
  }
  push_retry(label);
  set_entered(left.time_stream);
  return 0;
}

}  // namespace korvan
