// Starting scans and matching tokens. A list is matched item by item: at a token the item is
// compared with the token's field 0 and consumed; then one guarded step is taken that may cross
// the token, so empty sync marks between tokens are passed one step at a time.
#include "tessel/core/marks.h"
#include "tessel/machine/cursor.h"
#include "tessel/machine/literals.h"
#include "tessel/machine/state.h"
#include "tessel/machine/time_hooks.h"
#include "tessel/machine/typed_value.h"

namespace korvan {

namespace {

Link ahead(const MatchCursor& c) {
  return c.direction == Direction::rightwards ? right_link(c.mark, c.stream)
                                              : left_link(c.mark, c.stream);
}

int start_scan(Stream s, Direction d, std::uint8_t fresh) {
  MachineState& m = machine_state();
  if (vtstsync_tv(m.left) != 0 || m.left.mark == nullptr || !is_defined(m.left.mark, s)) return 1;
  m.cursor = MatchCursor{m.left.mark, s, d, fresh};
  return 0;
}

bool item_matches(Stream s, Token* t, const LiteralItem& item) {
  const TypedRef field = field_ref(s, token_data(t), 0);
  if (item.type == type_code(ValueType::character) &&
      field.type == type_code(ValueType::character)) {
    return *static_cast<const std::uint8_t*>(field.value) == item.character;
  }
  LiteralItem copy = item;
  compare_values(TypedRef{&copy.character, item.type, 0}, field);
  return machine_state().compare == kCompareEqual;
}

int match_list(Stream s, LiteralReader items) {
  const MatchCursor& c = machine_state().cursor;
  if (c.mark == nullptr) return 1;
  while (!items.done()) {
    const Link next = ahead(c);
    if (next.is_null()) return 1;
    if (next.is_token() && !item_matches(s, next.token(), items.next())) return 1;
    if (cursor_step(true, true) == 0) return 1;
  }
  return 0;
}

}  // namespace

int scan_left(Stream s) { return start_scan(s, Direction::leftwards, 1); }
int scan_right(Stream s) { return start_scan(s, Direction::rightwards, 1); }
int scan_left_checked(Stream s) { return start_scan(s, Direction::leftwards, 0); }
int scan_right_checked(Stream s) { return start_scan(s, Direction::rightwards, 0); }

int step_over_sync() {
  const MatchCursor& c = machine_state().cursor;
  if (c.mark == nullptr || !ahead(c).is_mark()) return 1;
  return cursor_step(false, true) != 0 ? 0 : 1;
}

int match_token() { return cursor_step_token(true) != 0 ? 0 : 1; }

int match_names(Stream s, Bytes names) {
  return match_list(s, LiteralReader(names, type_code(ValueType::character)));
}
int match_ints(Stream s, Bytes bytes) {
  return match_list(s, LiteralReader(bytes, type_code(ValueType::integer)));
}
int match_shorts(Stream s, Bytes bytes) {
  return match_list(s, LiteralReader(bytes, type_code(ValueType::short_int)));
}
int match_floats(Stream s, Bytes items) {
  return match_list(s, LiteralReader(items, type_code(ValueType::real)));
}

int match_typed(Stream s, Bytes list) {
  if (list.empty()) return match_token();
  const std::int16_t type = list_value_type(list[0]);
  if (type == 0) return 1;
  return match_list(s, LiteralReader(list.subspan(1), type));
}

int test_field(Stream s, int f, std::uint8_t c) {
  const MatchCursor& cur = machine_state().cursor;
  const SyncMark* m = cur.mark;
  while (m != nullptr) {
    const Link l = cur.direction == Direction::rightwards ? right_link(m, cur.stream)
                                                          : left_link(m, cur.stream);
    if (l.is_token()) {
      const TypedRef field = field_ref(s, token_data(l.token()), f);
      return *static_cast<const std::uint8_t*>(field.value) == c ? 0 : 1;
    }
    m = l.mark();
  }
  return 1;
}

int match_at_left() {
  MachineState& m = machine_state();
  if (!is_resolved(m.left) && vtstsync_tv(m.left) != 0) return 1;
  if (m.cursor.mark == nullptr || m.left.mark == nullptr) return 1;
  return cursor_step_to(m.left.mark, true) != 0 && m.cursor.mark == m.left.mark ? 0 : 1;
}

namespace {
// Whether target lies in the cursor's gap, walking from the cursor in direction d.
bool in_gap(const MatchCursor& c, const SyncMark* target, Direction d) {
  for (const SyncMark* m = c.mark; m != nullptr;) {
    if (m == target) return true;
    const Link l = d == Direction::rightwards ? right_link(m, c.stream) : left_link(m, c.stream);
    m = l.mark();
  }
  return false;
}
Direction opposite(Direction d) {
  return d == Direction::rightwards ? Direction::leftwards : Direction::rightwards;
}
}  // namespace

// A mark of the gap that the scan has yet to reach is brought back to the cursor; one the scan
// has passed stays.
int match_ptr_here(PointerVar* v) {
  const MatchCursor& c = machine_state().cursor;
  if (c.mark == nullptr || v->mark == nullptr) return 1;
  if (in_gap(c, v->mark, opposite(c.direction))) return 0;
  if (!in_gap(c, v->mark, c.direction)) return 1;
  v->mark = c.mark;
  return 0;
}

}  // namespace korvan
