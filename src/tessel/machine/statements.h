// Statements, choice points and backtracking.
//
// A statement begins by cutting away everything the previous statement left on the tessel stack
// (so it is committed) and pushing a choice point at its own continuation label. Its tests then
// run in order; a test that fails goes to the dispatch (next_label), which either takes a pending
// label or pops the stack until a choice point says where to resume, undoing cursor moves and
// trailed variable writes on the way. Tessel edits, LEFT and RIGHT, the compare result and the
// value stack are never undone.
//
// Negation: begin_not(L) opens a sub-pattern; if it fails, backtracking returns L with the
// NotStart still on top (the code at L pops it: the negation holds). If it matches, the code
// calls next_label(1): skip passes over the sub-pattern's choice points and L, the NotStart
// brings skip back to 0, and backtracking goes on into the enclosing pattern.
// Once regions (begin_once / end_once) yield their first match only: backtracking that meets
// the NotEnd passes over the region's choice points and retry points down to its NotStart.
//
// Labels are small positive numbers chosen by the rule's author; -1 means "abort" and 0 "none".
// All operations return 0 for success, nonzero when the statement fails, unless stated.
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/machine/variables.h"

namespace korvan {

// A statement that may fail; on failure execution resumes at label (the code after it).
// stmt_begin_2 and stmt_begin_3 are the same operation.
void stmt_begin(std::int32_t label);
void stmt_begin_2(std::int32_t label);
void stmt_begin_3(std::int32_t label);
// A statement that cannot fail: no choice point, trail flag clear.
void stmt_begin_committed(std::int32_t label);

void cut_choices();
void cut_and_push_label(std::int32_t label);
void push_label(std::int32_t label);
// A choice point at label that also restores the cursor.
void push_choice(std::int32_t label);
void begin_not(std::int32_t label);
void begin_not_label(std::int32_t label);  // for sub-patterns that do not move the cursor
void begin_once();
void end_once();
void pop_entry();
void push_barrier();
void pop_barrier();

// Where execution resumes after a failed test: -1 while the abort flag is set, the pending label
// when there is one, else the label of the next choice point (skip: see negation above).
// Reports "VDS_FRM unexpected" or "Invalid tag on stack" (tag "BACKTRACK") and gives -1 when no
// choice point is left in the procedure.
std::int32_t backtrack(int skip = 0);
// The dispatch after a failed test (the same as backtrack).
inline std::int32_t next_label(int skip = 0) { return backtrack(skip); }

// Pushes an undo record of var's current bytes.
void trail_var_write(VarCell* var);
// Under the trail flag, saves var's bytes before a write.
void trail_if_set(VarCell* var);

int rule_true();
int rule_true_flag();
void rule_nop_1(int, int, int, int, int);
void rule_nop_2(int, int, int, int, int);
void rule_nop_3(int, int, int, int, int);

// Loops. Results: 2 one more iteration (the pending label is set to the body label where
// stated), 0 the loop is over, 1 the statement fails. it and end are pointer variables.
int loop_enter(std::int32_t exit, std::int32_t aux, Stream s, PointerVar* it);
int while_ptrs_differ(VarCell* a, VarCell* b);
int loop_init_ptr(std::int32_t exit, std::int32_t aux, std::int32_t head, VarCell* dst,
                  VarCell* src);
int loop_init_var(std::int32_t exit, std::int32_t aux, std::int32_t head, VarCell* dst,
                  VarCell* src);
int loop_init(std::int32_t exit, std::int32_t aux, std::int32_t head);
int loop_step_num(std::int32_t exit, std::int32_t aux, VarCell* i, VarCell* limit, VarCell* step);
int loop_test_num(VarCell* i, VarCell* limit, VarCell* step);

int loop_step_right(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                    PointerVar* it);
int loop_step_left(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                   PointerVar* it);
int loop_step_right_until(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                          PointerVar* it, PointerVar* end);
int loop_step_left_until(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                         PointerVar* it, PointerVar* end);
int loop_token_right(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                     PointerVar* it);
int loop_token_left(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                    PointerVar* it);
int loop_token_right_2(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                       PointerVar* it);
int loop_token_left_2(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                      PointerVar* it);
int loop_token_right_until(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                           PointerVar* it, PointerVar* end);
int loop_token_left_until(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                          PointerVar* it, PointerVar* end);
int loop_token_right_until_2(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                             PointerVar* it, PointerVar* end);
int loop_token_left_until_2(std::int32_t exit, std::int32_t aux, std::int32_t body, Stream s,
                            PointerVar* it, PointerVar* end);

}  // namespace korvan
