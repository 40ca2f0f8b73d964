/*
 * Checks what run_procedure guarantees around a call: the stacks and the machine state go back to
 * the caller's values, an abort unwinds the open calls, and pointer variables follow a mark that
 * is removed. Lambdas play the rule bodies and may open further procedures inside their own. An
 * abort does not come back into a body, so the failure lines placed after one prove the point by
 * not being reached. The last tests cover parameter conversion and the two resets.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "machine_fixture.h"
#include "tessel/core/edit.h"
#include "tessel/core/stack.h"
#include "tessel/machine/cursor.h"
#include "tessel/machine/frame.h"
#include "tessel/machine/statements.h"
#include "tessel/machine/value_ops.h"
#include "tessel/machine/variables.h"

namespace korvan::testing {
namespace {

using FrameTest = MachineTest;

TEST_F(FrameTest, AReturnedCallLeavesBothStacksAsBefore) {
  stmt_begin(1);
  StackEntry* top = stack_top();
  const int ptrs = machine_state().ptrs.count;
  const int result = run_procedure([] {
    LocalPointer p;
    stmt_begin(5);
    // The body pops neither its label nor its choice, so the return has to drop them.
    push_label(6);
    push_choice(7);
    return kRuleOk;
  });
  EXPECT_EQ(result, kRuleOk);
  EXPECT_EQ(stack_top(), top);
  EXPECT_EQ(machine_state().ptrs.count, ptrs);
  EXPECT_EQ(machine_state().label, 1);
}

TEST_F(FrameTest, CalleeStateIsRestoredForTheCaller) {
  auto marks = fill(Stream::phone, {1, 2});
  MachineState& m = machine_state();
  m.cursor = MatchCursor{marks[1], Stream::phone, Direction::leftwards, 0};
  m.compare = 255;
  run_procedure([&] {
    m.cursor = MatchCursor{};
    m.compare = 0;
    m.left.mark = marks[2];
    const Stream word[] = {Stream::word};
    set_boundary_streams(word);
    // The callee reports failure here, which shows that the caller's state comes back without the
    // call having succeeded.
    return kRuleFailed;
  });
  EXPECT_EQ(m.cursor.mark, marks[1]);
  EXPECT_EQ(m.cursor.direction, Direction::leftwards);
  EXPECT_EQ(m.compare, 255);
  EXPECT_EQ(m.left.mark, nullptr);
  EXPECT_EQ(m.boundary_count, 0);
}

int nested(int depth) {
  return run_procedure([depth] {
    LocalPointer p;
    stmt_begin(1);
    push_label(2);
    // While a procedure is open rule_abort does not return, and this is also what ends the
    // recursion. nested(2) opens three calls, with depth 2, 1 and 0, and the innermost one aborts.
    if (depth == 0) rule_abort();
    const int inner = nested(depth - 1);
    ADD_FAILURE() << "an abort must not return into the caller (" << inner << ")";
    return kRuleOk;
  });
}

TEST_F(FrameTest, AbortFromThreeDeepUnwindsToTheOutermostAndEmptiesBothStacks) {
  EXPECT_EQ(nested(2), kRuleFailed);
  // The flag outlives the unwinding, so code outside the outermost procedure can still tell that
  // an abort took place.
  EXPECT_EQ(get_abort(), 1);
  EXPECT_EQ(stack_is_empty(), 1);
  EXPECT_EQ(machine_state().ptrs.count, 0);
  EXPECT_EQ(machine_state().depth, 0);
}

TEST_F(FrameTest, AbortFlagRaisedInsideAReturningCallUnwindsTheCallerToo) {
  int after = 0;
  const int outer = run_procedure([&after] {
    run_procedure([] {
      // Raising the flag does not leave the body. The inner call returns normally as far as the
      // lambda is concerned, and the run_procedure around it then unwinds the outer body before
      // the increment.
      set_abort();
      return kRuleOk;
    });
    ++after;
    return kRuleOk;
  });
  EXPECT_EQ(outer, kRuleFailed);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(stack_is_empty(), 1);
}

TEST_F(FrameTest, RuleAbortOutsideEveryProcedureOnlyRaisesTheFlag) {
  // With no procedure open there is nothing to unwind to, so here the function does return, with
  // 1.
  EXPECT_EQ(rule_abort(), 1);
  EXPECT_EQ(get_abort(), 1);
}

TEST_F(FrameTest, FullPointerStackFailsTheCallWithoutDisturbingTheCaller) {
  const int outer = run_procedure([] {
    // The remaining slots are filled by hand, which leaves the inner call no room on the pointer
    // stack. Its report raises an abort that ends the outer body too and brings the count back to
    // 0.
    PtrStack& p = machine_state().ptrs;
    PointerVar spare;
    while (p.count < kPtrStackSlots) p.slots[p.count++].var = &spare;
    const int inner = run_procedure([] { return kRuleOk; });
    ADD_FAILURE() << "the report must unwind the caller (" << inner << ")";
    return kRuleOk;
  });
  EXPECT_EQ(outer, kRuleFailed);
  EXPECT_TRUE(reported("POINTER: ptr_stack overflow"));
  EXPECT_EQ(stack_is_empty(), 1);
  EXPECT_EQ(machine_state().ptrs.count, 0);
}

TEST_F(FrameTest, FreedMarkIsRedirectedInGlobalsAndInLocalsOfEveryFrame) {
  auto marks = fill(Stream::Ms, {30, 50});
  SyncMark* doomed = marks[1];
  GlobalPointer global;
  global.mark = doomed;
  run_procedure([&] {
    LocalPointer outer;
    outer.mark = doomed;
    run_procedure([&] {
      LocalPointer inner;
      inner.mark = doomed;
      // left() is named as the mark that takes over from the removed one. The global and the
      // locals of both open frames have to be moved there, or they would keep pointing at a mark
      // that is gone.
      EXPECT_EQ(vremove_sync(Stream::Ms, doomed, left()), 1);
      EXPECT_EQ(inner.mark, left());
      return kRuleOk;
    });
    EXPECT_EQ(outer.mark, left());
    return kRuleOk;
  });
  EXPECT_EQ(global.mark, left());
  EXPECT_EQ(values(Stream::Ms), (std::vector<int>{80}));
}

TEST_F(FrameTest, GetParmConvertsBetweenIntFloatAndTokenFields) {
  FloatVar f;
  f.value = -2.7;
  IntVar i;
  i.value = 7;
  TokenVar word(Stream::word);
  // The selector chooses the field that get_parm reads, and reading uses it up: it is -1
  // afterwards.
  word.selector = 4;  // stress_level
  std::int16_t level = 3;
  std::memcpy(word.data + field_offset(Stream::word, 4), &level, 2);
  run_procedure([&] {
    IntVar from_float;
    FloatVar from_int;
    IntVar from_token;
    // The last argument goes with the type of the destination: -3 for an int, -4 for a float and
    // -5 for a pointer. The value is converted to fit, so -2.7 arrives in an int as -2.
    EXPECT_EQ(get_parm(from_float, &f, -3), 0);
    EXPECT_EQ(get_parm(from_int, &i, -4), 0);
    EXPECT_EQ(get_parm(from_token, &word, -3), 0);
    EXPECT_EQ(from_float.value, -2);
    EXPECT_EQ(from_int.value, 7.0);
    EXPECT_EQ(from_token.value, 3);
    EXPECT_EQ(word.selector, -1);
    // a float beyond the int range arrives as an assignment would convert it
    FloatVar huge;
    huge.value = 1e10;
    IntVar passed;
    IntVar assigned;
    EXPECT_EQ(get_parm(passed, &huge, -3), 0);
    assign_var(&assigned, &huge);
    EXPECT_EQ(passed.value, assigned.value);
    PointerVar p;
    // A number has no conversion to a pointer, so this one answers 1 and makes a report.
    EXPECT_EQ(get_parm(p, &i, -5), 1);
    return kRuleOk;
  });
  EXPECT_TRUE(reported("ERROR: Internal error getting parm"));
}

TEST_F(FrameTest, RuleStateResetPutsTheEndVariablesOnTheNewTesselAndEmptiesGlobals) {
  GlobalPointer start, end, other;
  // The two variables have to be named before the reset, which is the step that puts them on the
  // ends of the new tessel.
  set_tessel_end_vars(start, end);
  GlobalToken word(Stream::word);
  GlobalInt n;
  word.selector = 2;
  word.data[0] = 9;
  n.value = 5;
  other.mark = left();
  const Stream phone[] = {Stream::phone};
  set_boundary_streams(phone);
  ASSERT_EQ(reset_rule_state(), 1);
  EXPECT_EQ(start.mark, tessel_state().left);
  EXPECT_EQ(end.mark, tessel_state().right);
  EXPECT_EQ(word.selector, -1);
  EXPECT_EQ(word.data[0], 0);
  // This reset empties global tokens and the boundary list but leaves plain numbers alone.
  // reset_global_vars goes further: it zeroes the number and clears the pointers, the end
  // variables among them.
  EXPECT_EQ(n.value, 5);
  EXPECT_EQ(machine_state().boundary_count, 0);
  reset_global_vars();
  EXPECT_EQ(n.value, 0);
  EXPECT_EQ(other.mark, nullptr);
  EXPECT_EQ(start.mark, nullptr);
}

}  // namespace
}  // namespace korvan::testing
