// Comparisons of the value stack and of variables, and the tests of the compare result. The
// stack comparisons pop Y (the top) and then X and compare Y against X, so that an int constant
// pushed last meets a float variable truncated: 2.9 equals 2.
#include "tessel/machine/number.h"
#include "tessel/machine/state.h"
#include "tessel/machine/typed_value.h"
#include "tessel/machine/value_ops.h"

namespace korvan {

namespace {

std::uint8_t compare_result() { return machine_state().compare; }

// Y must be popped first because it was pushed last. Popping just lowers the index, so with two
// values present y's bytes are still in place when x is fetched.
std::uint8_t pop_and_compare() {
  TypedRef y;
  TypedRef x;
  value_pop(&y);
  value_pop(&x);
  compare_values(y, x);
  return compare_result();
}

int holds(bool relation) { return relation ? 0 : 1; }

// The variable goes first and becomes X, the constant becomes Y, so the pop tests read as "var op
// n".
void push_both(VarCell* var, int n) {
  push_var(var);
  push_int(n);
}

// Characters are read unsigned, 0 to 255, to match the std::uint8_t they are compared with. Types
// other than character and real are read as a 16-bit int.
double number_of(const TypedRef& r) {
  switch (r.type) {
    case type_code(ValueType::character):
      return read_u8(r.value);
    case type_code(ValueType::real):
      return read_f64(r.value);
    default:
      return read_i16(r.value);
  }
}

}  // namespace

int pop_compare() {
  pop_and_compare();
  return 0;
}

int pop_compare_char(std::uint8_t ch) {
  TypedRef top;
  value_pop(&top);
  // A mismatch in either direction is recorded as kCompareGreater, so after this call just
  // test_equal and test_different say something about the values. A float is not truncated here:
  // 97.5 does not equal 'a' (97).
  machine_state().compare = number_of(top) == ch ? kCompareEqual : kCompareGreater;
  return 0;
}

// The selectors are reset after the comparison, because var_ref needs them to find the selected
// field.
int compare_vars(VarCell* a, VarCell* b) {
  compare_values(var_ref(a), var_ref(b));
  reset_selector(a);
  reset_selector(b);
  return 0;
}

// The result also stays in the machine's compare state, where test_less and its siblings can still
// read it.
int test_vars_equal(VarCell* a, VarCell* b) {
  compare_vars(a, b);
  return holds(compare_result() == kCompareEqual);
}
int test_vars_different(VarCell* a, VarCell* b) {
  compare_vars(a, b);
  return holds(compare_result() != kCompareEqual);
}

int pop_test_eq() { return holds(pop_and_compare() == kCompareEqual); }
int pop_test_ne() { return holds(pop_and_compare() != kCompareEqual); }
// The relations look reversed because the result describes Y against X. For X = 3 and Y = 5, Y is
// greater, so X < Y holds and the test returns 0.
int pop_test_lt() { return holds(pop_and_compare() == kCompareGreater); }
int pop_test_le() { return holds(pop_and_compare() != kCompareLess); }
int pop_test_gt() { return holds(pop_and_compare() == kCompareLess); }
int pop_test_ge() { return holds(pop_and_compare() != kCompareGreater); }

// The pushed pair is popped again by the test, so the stack ends at its former depth; it needs two
// free slots meanwhile.
int test_var_eq(VarCell* var, int n) {
  push_both(var, n);
  return pop_test_eq();
}
int test_var_ne(VarCell* var, int n) {
  push_both(var, n);
  return pop_test_ne();
}
int test_var_lt(VarCell* var, int n) {
  push_both(var, n);
  return pop_test_lt();
}
int test_var_le(VarCell* var, int n) {
  push_both(var, n);
  return pop_test_le();
}
int test_var_gt(VarCell* var, int n) {
  push_both(var, n);
  return pop_test_gt();
}
int test_var_ge(VarCell* var, int n) {
  push_both(var, n);
  return pop_test_ge();
}

int test_equal() { return holds(compare_result() == kCompareEqual); }
int test_different() { return holds(compare_result() != kCompareEqual); }
// Unlike the pop tests, these read the result in its own order: greater means the first operand
// given to compare_values was the greater.
int test_greater() { return holds(compare_result() == kCompareGreater); }
int test_greater_equal() { return holds(compare_result() != kCompareLess); }
int test_less() { return holds(compare_result() == kCompareLess); }
int test_less_equal() { return holds(compare_result() != kCompareGreater); }

}  // namespace korvan
