// The value stack and the rule operations on values: assignments, pushes, pops and tests.
//
// The value stack holds 5 values; a push beyond that is reported and not written, a pop of the
// empty stack is reported and yields a zero value. Each operation resets the selectors of the
// token variables it touches. "Under the trail flag" means: when the trail flag is set, the old
// bytes of the destination are saved first, so backtracking restores them.
//
// Tests return 0 when the relation holds and 1 otherwise.
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/core/typed_ref.h"
#include "tessel/machine/variables.h"

namespace korvan {

// Pushes a copy of the value (8 bytes for a float, 1 for a char, 2 for a short or int; only the
// type for others). 0, or 1 when the stack is full ("Value stack overflow", tag "MEM").
int value_push(const TypedRef& ref);
// The top value (a reference into the stack, valid until the next push; GAP not allowed).
int value_pop(TypedRef* ref);

int assign_var(VarCell* dst, VarCell* src);
int trail_var(VarCell* var);
// var := a constant: a mark for a pointer variable, an int for the others (widened for a float,
// converted into the selected field of a token variable). Any other variable aborts.
int assign_const(VarCell* var, SyncMark* mark);
int assign_const(VarCell* var, int value);
int assign_float_const(VarCell* var, float x);
// tokvar := a fresh token of its stream with field 0 := value (a value index for an enumerated
// field) and, for inp and phone, the value's inherent features.
int set_token_var(TokenVar* tokvar, int value);
int set_token_var_2(TokenVar* tokvar, int value);
int set_token_var_3(TokenVar* tokvar, int value);
int set_token_var_4(TokenVar* tokvar, int value);
int set_token_var_v(TokenVar* tokvar, VarCell* var);

int push_var(VarCell* var);
int push_var_2(VarCell* var);
int push_char(std::uint8_t ch);
int push_short(std::int16_t v);
int push_int(int n);
int push_float(double x);
// Field f of the next token in the cursor's direction; 1 when there is none.
int push_field(Stream s, int f);
int pop_var(VarCell* var);
int pop_compare();
int pop_compare_char(std::uint8_t ch);
int compare_vars(VarCell* a, VarCell* b);
int test_vars_equal(VarCell* a, VarCell* b);
int test_vars_different(VarCell* a, VarCell* b);

// Pop Y (the top) and X; hold when X op Y.
int pop_test_eq();
int pop_test_ne();
int pop_test_lt();
int pop_test_le();
int pop_test_gt();
int pop_test_ge();
// Hold when var op n.
int test_var_eq(VarCell* var, int n);
int test_var_ne(VarCell* var, int n);
int test_var_lt(VarCell* var, int n);
int test_var_le(VarCell* var, int n);
int test_var_gt(VarCell* var, int n);
int test_var_ge(VarCell* var, int n);

// Tests of the compare result left by an earlier comparison.
int test_equal();
int test_different();
int test_greater();
int test_greater_equal();
int test_less();
int test_less_equal();

}  // namespace korvan
