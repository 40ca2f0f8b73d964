// Loops over a stream and over numbers. A step function moves the iterator without boundary
// checks; after a successful iteration the previous iteration's entries are cut, the pending
// label makes the dispatch run the body again, and the iterator takes the cursor's mark.
#include "tessel/core/marks.h"
#include "tessel/core/stack.h"
#include "tessel/machine/cursor.h"
#include "tessel/machine/state.h"
#include "tessel/machine/statements.h"
#include "tessel/machine/time_hooks.h"
#include "tessel/machine/typed_value.h"

namespace korvan {

namespace {

// The meaning of 0 depends on the function. From a step function it says that the loop has ended;
// from loop_test_num and while_ptrs_differ it says that the loop condition holds, and they return
// 2 with the exit label pending.
constexpr int kIterate = 2;
constexpr int kLoopOver = 0;
constexpr int kLoopFails = 1;

void set_labels(std::int32_t exit, std::int32_t aux) {
  MachineState& m = machine_state();
  m.label = exit;
  m.aux_label = aux;
}

// Call this only after a successful move, since the iterator is read from the cursor. The pending
// label is stored in 16 bits, so body has to fit. loop_enter clears trail and this sets it again,
// so a step that fails or ends the loop leaves it 0.
int iterate(std::int32_t body, PointerVar* it) {
  MachineState& m = machine_state();
  stack_cut();
  m.trail = 1;
  m.pending = static_cast<std::int16_t>(body);
  it->mark = m.cursor.mark;
  return kIterate;
}

// Runs one loop step: enter, set the direction, move; the move says whether the loop goes on.
template <class Move>
int loop_step(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s, PointerVar* it,
              Direction d, Move move) {
  if (loop_enter(exit, aux, s, it) == 0) return kLoopFails;
  // loop_enter carries over the cursor's old direction, so the wanted one must be set between
  // entering and moving.
  machine_state().cursor.direction = d;
  // When the move fails the iterator variable is not written and keeps the mark of the last
  // iteration, even if the cursor has moved on.
  return move() ? iterate(body, it) : kLoopOver;
}

bool at(const PointerVar* end) { return machine_state().cursor.mark == end->mark; }

// The first argument lets the step cross a token; the second would turn on the boundary checks,
// which loops do without.
bool step_element() { return cursor_step(true, false) != 0; }
// Steps first and tests afterwards, so the body does not run with the iterator at end. With marks
// A, B, C and end at C, an iterator at A gets one iteration, at B.
bool step_element_until(const PointerVar* end) { return step_element() && !at(end); }
// Both parts must succeed: a token crossed without a successful skip after it ends the loop.
bool step_token_gap() { return cursor_step_token(false) != 0 && cursor_skip_empty(false) != 0; }
bool step_token() { return cursor_step_token(false) != 0; }

// Over the gap to ^end or the next token, across it, and (with gap_after) over the gap behind
// it; reaching ^end anywhere ends the loop.
bool step_token_until(const PointerVar* end, bool gap_after) {
  // Take marks A, B, C, D with tokens between A and B and between C and D, and end at D. From A,
  // the step crosses to B and, with gap_after, goes on to C; without it, the iterator stays at B.
  // The next step crosses the second token, lands on D and ends the loop either way.
  if (cursor_step_to(end->mark, false) == 0 || at(end)) return false;
  if (cursor_step(true, false) == 0 || at(end)) return false;
  if (!gap_after) return true;
  return cursor_step_to(end->mark, false) != 0 && !at(end);
}

}  // namespace

// Returns 1 when the cursor is ready and 0 on failure. Labels, trail and LEFT are already changed
// by the time a check can fail, and they are not put back.
int loop_enter(std::int32_t exit, std::int32_t aux, Stream s, PointerVar* it) {
  MachineState& m = machine_state();
  set_labels(exit, aux);
  m.trail = 0;
  // The iterator is evaluated through LEFT, so each loop step overwrites whatever LEFT held
  // before.
  m.left = Timepoint{.mark = it->mark};
  if (it->mark == nullptr || vsync_tv(m.left) == 0 || !is_defined(m.left.mark, s)) return 0;
  // Builds a new cursor from the evaluated mark; only the direction survives from the old one.
  m.cursor = MatchCursor{.mark = m.left.mark, .stream = s, .direction = m.cursor.direction};
  StreamMaps& maps = stream_maps();
  // Marks the stream as entered in the current procedure's maps, whose flags vds_enter cleared.
  // This happens only once the iterator is known to be defined in s.
  maps.entered[maps.to_local[index_of(s)]] = 1;
  return 1;
}

int while_ptrs_differ(VarCell* a, VarCell* b) {
  MachineState& m = machine_state();
  compare_values(var_ref(a), var_ref(b));
  // Both selectors are reset after the comparison and before the branch, so neither outcome leaves
  // a field selected for a later use of the variables.
  reset_selector(a);
  reset_selector(b);
  if (m.compare != kCompareEqual) return 0;
  // Sets no labels itself: m.label must already hold the exit label when the values are compared.
  m.pending = static_cast<std::int16_t>(m.label);
  return kIterate;
}

int loop_init(std::int32_t exit, std::int32_t aux, std::int32_t /*head*/) {
  set_labels(exit, aux);
  stack_cut();
  return kIterate;
}

int loop_init_var(std::int32_t exit, std::int32_t aux, std::int32_t head, VarCell* dst,
                  VarCell* src) {
  // The assignment comes before the resets, so it runs while the selectors are still in place.
  assign_value(var_ref(dst), var_ref(src));
  reset_selector(dst);
  reset_selector(src);
  return loop_init(exit, aux, head);
}

int loop_init_ptr(std::int32_t exit, std::int32_t aux, std::int32_t head, VarCell* dst,
                  VarCell* src) {
  return loop_init_var(exit, aux, head, dst, src);
}

namespace {
// The sign of the step decides which side of the limit counts as passed. The limit itself is
// included: with step 1 and limit 4, 4 is not past it but 5 is; with step -1 and limit 1, 0 is.
bool passed_limit(VarCell* i, VarCell* limit, VarCell* step) {
  compare_values(var_ref(i), var_ref(limit));
  // Copied before the next call, so the outcome used below is the one from this comparison. The
  // machine's compare result is overwritten for the caller too.
  const std::uint8_t c = machine_state().compare;
  return is_negative(var_ref(step)) != 0 ? c == kCompareLess : c == kCompareGreater;
}
}  // namespace

int loop_step_num(std::int32_t exit, std::int32_t aux, VarCell* i, VarCell* limit, VarCell* step) {
  set_labels(exit, aux);
  machine_state().trail = 0;
  // Adds before testing. Counting to 3 by 1, an i of 2 becomes 3 and the loop goes on; then 3
  // becomes 4, the result is 0, and i is left at 4.
  add_values(var_ref(i), var_ref(step));
  return passed_limit(i, limit, step) ? kLoopOver : kIterate;
}

// Tests i without adding the step, so a start value already past the limit, such as 5 with limit 3
// and step 1, makes the exit label pending at once. That label is read from m.label and must have
// been set beforehand, as loop_init does.
int loop_test_num(VarCell* i, VarCell* limit, VarCell* step) {
  MachineState& m = machine_state();
  m.trail = 0;
  if (!passed_limit(i, limit, step)) return kLoopOver;
  m.pending = static_cast<std::int16_t>(m.label);
  return kIterate;
}

int loop_step_right(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                    PointerVar* it) {
  return loop_step(exit, aux, body, s, it, Direction::rightwards, step_element);
}
int loop_step_left(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                   PointerVar* it) {
  return loop_step(exit, aux, body, s, it, Direction::leftwards, step_element);
}
int loop_step_right_until(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                          PointerVar* it, PointerVar* end) {
  return loop_step(exit, aux, body, s, it, Direction::rightwards,
                   [end] { return step_element_until(end); });
}
int loop_step_left_until(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                         PointerVar* it, PointerVar* end) {
  return loop_step(exit, aux, body, s, it, Direction::leftwards,
                   [end] { return step_element_until(end); });
}
int loop_token_right(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                     PointerVar* it) {
  return loop_step(exit, aux, body, s, it, Direction::rightwards, step_token_gap);
}
int loop_token_left(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                    PointerVar* it) {
  return loop_step(exit, aux, body, s, it, Direction::leftwards, step_token_gap);
}
int loop_token_right_2(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                       PointerVar* it) {
  // Leaves the iterator directly behind the crossed token, where loop_token_right also skips on.
  return loop_step(exit, aux, body, s, it, Direction::rightwards, step_token);
}
int loop_token_left_2(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                      PointerVar* it) {
  return loop_step(exit, aux, body, s, it, Direction::leftwards, step_token);
}
int loop_token_right_until(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                           PointerVar* it, PointerVar* end) {
  return loop_step(exit, aux, body, s, it, Direction::rightwards,
                   [end] { return step_token_until(end, true); });
}
int loop_token_left_until(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                          PointerVar* it, PointerVar* end) {
  return loop_step(exit, aux, body, s, it, Direction::leftwards,
                   [end] { return step_token_until(end, true); });
}
int loop_token_right_until_2(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                             PointerVar* it, PointerVar* end) {
  // Passing false leaves the gap behind the token for the next step, which starts by crossing it.
  return loop_step(exit, aux, body, s, it, Direction::rightwards,
                   [end] { return step_token_until(end, false); });
}
int loop_token_left_until_2(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                            PointerVar* it, PointerVar* end) {
  return loop_step(exit, aux, body, s, it, Direction::leftwards,
                   [end] { return step_token_until(end, false); });
}

}  // namespace korvan
