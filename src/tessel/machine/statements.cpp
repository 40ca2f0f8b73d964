/*
 * Builds the stack entries that let a failed rule statement resume elsewhere. Starting a statement
 * cuts old entries, records its label and sets or clears the trail flag. Its tests then stack
 * choice points, cursor saves and undo records, which backtracking pops from the top down.
 */
#include "tessel/machine/statements.h"

#include <cstring>

#include "tessel/machine/stack_entries.h"
#include "tessel/machine/state.h"
#include "tessel/machine/typed_value.h"

namespace korvan {

void push_label_entry(StackTag tag, std::int32_t label) {
  auto* e = static_cast<LabelEntry*>(stack_push(tag, sizeof(LabelEntry)));
  if (e != nullptr) e->label = label;
}

void push_cursor_save() {
  auto* e = static_cast<MatchCursor*>(stack_push(StackTag::cursor_save, sizeof(MatchCursor)));
  if (e != nullptr) *e = machine_state().cursor;
}

void push_simple(StackTag tag) { stack_push(tag, 0); }

void push_undo(void* address, std::int16_t type, int length, const void* bytes) {
  auto* h = static_cast<UndoHeader*>(
      stack_push(StackTag::undo_record, sizeof(UndoHeader) + static_cast<std::size_t>(length)));
  if (h == nullptr) return;
  h->address = address;
  h->type = type;
  h->length = static_cast<std::int16_t>(length);
  // Without bytes the current contents of address are saved, so the push must come before the
  // variable is overwritten. A null address therefore needs bytes.
  std::memcpy(undo_bytes(h), bytes != nullptr ? bytes : address, static_cast<std::size_t>(length));
}

void stmt_begin(std::int32_t label) {
  MachineState& m = machine_state();
  m.label = label;
  // The cut comes first, or it would remove the choice point pushed next.
  stack_cut();
  push_label_entry(StackTag::choice_point, label);
  m.trail = 1;
}
void stmt_begin_2(std::int32_t label) { stmt_begin(label); }
void stmt_begin_3(std::int32_t label) { stmt_begin(label); }

void stmt_begin_committed(std::int32_t label) {
  MachineState& m = machine_state();
  m.label = label;
  stack_cut();
  // With the flag clear, trail_if_set saves nothing: this statement pushes no choice point of its
  // own to return to.
  m.trail = 0;
}

void cut_choices() { stack_cut(); }
void cut_and_push_label(std::int32_t label) {
  stack_cut();
  push_label(label);
}
void push_label(std::int32_t label) { push_label_entry(StackTag::choice_point, label); }
void push_choice(std::int32_t label) {
  push_label_entry(StackTag::choice_point, label);
  // Lying above the label entry, the cursor save is popped first, so the cursor is back in place
  // when the label is reached.
  push_cursor_save();
}
// begin_not(7) leaves, from bottom to top, not_start, choice_point 7 and cursor_save.
void begin_not(std::int32_t label) {
  push_simple(StackTag::not_start);
  push_choice(label);
}
void begin_not_label(std::int32_t label) {
  push_simple(StackTag::not_start);
  push_label(label);
}
void begin_once() { push_simple(StackTag::not_start); }
void end_once() { push_simple(StackTag::not_end); }
void pop_entry() { stack_pop(); }

void push_barrier() {
  auto* e = static_cast<BarrierEntry*>(stack_push(StackTag::barrier_save, sizeof(BarrierEntry)));
  if (e == nullptr) return;
  // Each entry keeps the barrier it replaces, so nested barriers unwind one at a time.
  e->previous = get_cut_barrier();
  set_cut_barrier(stack_top());
}

// Drops the barrier entry and whatever lies above it.
void pop_barrier() {
  StackEntry* barrier = get_cut_barrier();
  if (barrier == nullptr || barrier->tag != StackTag::barrier_save) return;
  // The link is read while the entry is still on the stack; the pop below discards it.
  set_cut_barrier(static_cast<BarrierEntry*>(entry_payload(barrier))->previous);
  set_stack_top(barrier);
  stack_pop();
}

void trail_var_write(VarCell* var) {
  const TypedRef ref = var_ref(var);
  if (ref.value == nullptr) return;
  push_undo(ref.value, ref.type, value_size(ref.type));
}

void trail_if_set(VarCell* var) {
  if (machine_state().trail != 0) trail_var_write(var);
}

int rule_true() { return 1; }
int rule_true_flag() { return 1; }
void rule_nop_1(int, int, int, int, int) {}
void rule_nop_2(int, int, int, int, int) {}
void rule_nop_3(int, int, int, int, int) {}

}  // namespace korvan
