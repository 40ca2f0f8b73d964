/*
 * Checks comparison, assignment and arithmetic on variables, and the machine's value stack. The
 * test functions answer 0 when the relation holds and 1 when it does not, the reverse of a C++
 * bool, so an expected 0 means "yes". State is shared through machine_state(): value_top is -1 for
 * an empty stack, and compare keeps the outcome of the last comparison for test_less() to read.
 * Arithmetic stores its result in the first operand, so tests set that operand again before
 * reusing it.
 */
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "tessel/machine/typed_value.h"
#include "tessel/machine/value_ops.h"

namespace korvan::testing {
namespace {

using ValuesTest = MachineTest;

IntVar int_var(int v) {
  IntVar i;
  // The value is narrowed to 16 bits, so pass only numbers that fit.
  i.value = static_cast<std::int16_t>(v);
  return i;
}
FloatVar float_var(double v) {
  FloatVar f;
  f.value = v;
  return f;
}

TEST_F(ValuesTest, VariableAgainstConstantTests) {
  struct Case {
    double value;
    bool is_float;
    int n;
    int (*test)(VarCell*, int);
    // The expected return value, so 0 marks a relation that is true: 3 < 5 gives 0 and 3 > 5 gives
    // 1.
    int holds;
  };
  const Case cases[] = {
      {3, false, 5, test_var_lt, 0},
      {3, false, 5, test_var_gt, 1},
      {3, false, 3, test_var_ge, 0},
      {3, false, 3, test_var_le, 0},
      {3, false, 3, test_var_ne, 1},
      {-4, false, -4, test_var_eq, 0},
      // a float meets the constant truncated towards zero
      {2.9, true, 2, test_var_eq, 0},
      {2.5, true, 2, test_var_gt, 1},
      {-2.5, true, -2, test_var_eq, 0},
  };
  for (const Case& c : cases) {
    IntVar i = int_var(static_cast<int>(c.value));
    FloatVar f = float_var(c.value);
    // The cast gives both branches of the conditional the common type VarCell*; without it the two
    // pointer types would not match.
    VarCell* v = c.is_float ? static_cast<VarCell*>(&f) : &i;
    EXPECT_EQ(c.test(v, c.n), c.holds) << c.value << " against " << c.n;
    EXPECT_EQ(machine_state().value_top, -1);
  }
}

// The value pushed last is the right operand: with 1 and then 2 pushed, the question is 1 < 2. An
// int and a float compare by number.
TEST_F(ValuesTest, StackComparisonsPopTheTopAsTheRightOperand) {
  push_int(1);
  push_int(2);
  EXPECT_EQ(pop_test_lt(), 0);
  push_int(1);
  push_int(2);
  EXPECT_EQ(pop_test_gt(), 1);
  push_float(2.0);
  push_int(2);
  EXPECT_EQ(pop_test_eq(), 0);
}

// The values 0 to 4 fill the stack. The refused 99 must change neither the stored bytes and types
// nor value_top, and the next pop still gives 4.
TEST_F(ValuesTest, SixthValueIsReportedAndNotWritten) {
  for (int i = 0; i < 5; ++i) EXPECT_EQ(push_int(i), 0);
  const auto before = machine_state().values;
  EXPECT_EQ(push_int(99), 1);
  EXPECT_TRUE(reported("Value stack overflow"));
  EXPECT_EQ(machine_state().value_top, 4);
  for (int i = 0; i < kValueStackDepth; ++i) {
    EXPECT_EQ(std::memcmp(before[i].bytes, machine_state().values[i].bytes, 8), 0);
    EXPECT_EQ(before[i].type, machine_state().values[i].type);
  }
  EXPECT_EQ(machine_state().ptrs.count, 0);  // the next member is untouched
  TypedRef top;
  EXPECT_EQ(value_pop(&top), 0);
  EXPECT_EQ(*static_cast<std::int16_t*>(top.value), 4);
}

TEST_F(ValuesTest, PointerComparisonIsEqualOrDifferentNeverLess) {
  PointerVar a, b;
  a.mark = b.mark = left();
  compare_vars(&a, &b);
  EXPECT_EQ(machine_state().compare, 0);
  b.mark = right();
  EXPECT_EQ(test_vars_equal(&a, &b), 1);
  EXPECT_EQ(machine_state().compare, 1);
  // The marks differ, so compare is 1 and "less" fails, even though a holds left() and b holds
  // right().
  EXPECT_EQ(test_less(), 1);
}

TEST_F(ValuesTest, IntGapAndFloatGapConvertIntoEachOther) {
  IntVar i = int_var(kGapInt);
  FloatVar f;
  assign_var(&f, &i);
  EXPECT_EQ(f.value, kGapReal);
  IntVar back;
  assign_var(&back, &f);
  EXPECT_EQ(back.value, kGapInt);
  // An ordinary float loses its fraction towards zero, so -3.99 becomes -3, not -4.
  f.value = -3.99;
  assign_var(&back, &f);
  EXPECT_EQ(back.value, -3);
}

TEST_F(ValuesTest, IntArithmeticTruncatesAndDivisionByZeroLeavesTheValue) {
  IntVar seven = int_var(7);
  IntVar two = int_var(2);
  IntVar minus_two = int_var(-2);
  IntVar zero = int_var(0);
  divide_values(var_ref(&seven), var_ref(&two));
  EXPECT_EQ(seven.value, 3);
  seven.value = 7;
  divide_values(var_ref(&seven), var_ref(&minus_two));
  // -3.5 is cut towards zero to -3.
  EXPECT_EQ(seven.value, -3);
  seven.value = 7;
  divide_values(var_ref(&seven), var_ref(&zero));
  EXPECT_EQ(seven.value, 7);
  EXPECT_TRUE(reported("MEM: Can't divide a float by zero"));
  IntVar one = int_var(1);
  FloatVar half = float_var(0.5);
  add_values(var_ref(&one), var_ref(&half));
  // The sum 1.5 goes back into an int variable, which keeps 1.
  EXPECT_EQ(one.value, 1);
}

TEST_F(ValuesTest, GapTokenFieldInArithmeticIsReported) {
  TokenVar ms(Stream::Ms);
  ms.selector = 0;
  std::int16_t gap = kGapInt;
  std::memcpy(ms.data, &gap, 2);
  IntVar one = int_var(1);
  add_values(var_ref(&ms), var_ref(&one));
  EXPECT_TRUE(reported("MEM: addition with GAP token"));
  IntVar held = int_var(kGapInt);  // an int variable is never GAP
  // Without this the report of the first addition would still be there and fail the next check.
  reports().clear();
  add_values(var_ref(&held), var_ref(&one));
  EXPECT_FALSE(reported("GAP"));
}

TEST_F(ValuesTest, TokenVariablesCompareByRecordAndSetTakesInherentFeatures) {
  TokenVar a(Stream::phone), b(Stream::phone);
  set_token_var(&a, 1);  // b
  set_token_var(&b, 1);
  EXPECT_EQ(test_vars_equal(&a, &b), 0);
  set_token_var(&b, 36);  // a
  EXPECT_EQ(test_vars_equal(&a, &b), 1);
  // Setting the token by its name value also filled in its class field.
  EXPECT_EQ(b.data[field_offset(Stream::phone, index_of(Field::phone_class))], 1);  // vow
  TokenVar gap1(Stream::word), gap2(Stream::word);
  set_token_var(&gap1, kGapInt);
  set_token_var(&gap2, kGapInt);
  // Another field is made to differ on purpose: it must not count while both names are undefined.
  gap2.data[field_offset(Stream::word, 1)] = 3;
  EXPECT_EQ(test_vars_equal(&gap1, &gap2), 0);  // two undefined tokens are equal
}

}  // namespace
}  // namespace korvan::testing
