/*
 * Exercises backtracking: statements, labels, choices, negations, once regions and barriers leave
 * entries on the stack, and backtrack() goes down through them to find the label at which to
 * resume. The tests play a rule body by making these calls in order inside run_procedure, which
 * supplies the frame beneath them, and compare the label returned. The loop steps at the end
 * answer 2 when the body is to run again and 0 when the loop is over.
 */
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "tessel/core/stack.h"
#include "tessel/machine/cursor.h"
#include "tessel/machine/frame.h"
#include "tessel/machine/statements.h"
#include "tessel/machine/value_ops.h"

namespace korvan::testing {
namespace {

using BacktrackTest = MachineTest;

TEST_F(BacktrackTest, FailedStatementResumesAtItsLabelWithCursorAndTrailedWritesUndone) {
  auto marks = fill(Stream::phone, {1, 2, 3});
  MachineState& m = machine_state();
  IntVar n;
  n.value = 4;
  const int result = run_procedure([&] {
    m.cursor = MatchCursor{marks[0], Stream::phone, Direction::rightwards, 1};
    stmt_begin(20);
    // A plain statement trails its writes, so the old 4 is kept and is back in n by the time label
    // 20 is reached.
    assign_const(&n, 9);
    push_choice(21);
    EXPECT_EQ(match_token(), 0);
    fill(Stream::Ms, {5});       // an edit inside the statement stays
    EXPECT_EQ(backtrack(), 21);  // the alternative first, cursor back at ^left
    EXPECT_EQ(m.cursor.mark, marks[0]);
    EXPECT_EQ(backtrack(), 20);  // then the statement's own continuation
    EXPECT_EQ(n.value, 4);
    return kRuleOk;
  });
  EXPECT_EQ(result, kRuleOk);
  EXPECT_EQ(values(Stream::Ms), (std::vector<int>{5}));
}

TEST_F(BacktrackTest, WritesWithTheTrailFlagClearAreNotUndone) {
  IntVar n;
  run_procedure([&] {
    // A committed statement starts without trailing, so no old value is kept and the 9 survives
    // the return to label 4.
    stmt_begin_committed(3);
    assign_const(&n, 9);
    push_label(4);
    EXPECT_EQ(backtrack(), 4);
    return kRuleOk;
  });
  EXPECT_EQ(n.value, 9);
}

TEST_F(BacktrackTest, SkipPassesChoicePointsUntilTheNegationStartBringsItBack) {
  run_procedure([] {
    stmt_begin(1);
    push_label(2);
    begin_not_label(3);
    push_label(4);
    EXPECT_EQ(backtrack(1), 2);  // 4 and 3 passed over, the NotStart ends the skip
    return kRuleOk;
  });
}

TEST_F(BacktrackTest, FailedNegatedSubPatternResumesAtItsLabelWithTheNotStartOnTop) {
  run_procedure([] {
    stmt_begin(1);
    begin_not(5);
    push_label(6);
    // The alternative inside the sub-pattern, 6, comes first and the negation's own label 5 after
    // it. The NotStart is still on the stack then, and it has to be popped before the choice point
    // below is on top.
    EXPECT_EQ(backtrack(), 6);
    EXPECT_EQ(backtrack(), 5);
    EXPECT_EQ(stack_top()->tag, StackTag::not_start);
    pop_entry();
    EXPECT_EQ(stack_top()->tag, StackTag::choice_point);
    return kRuleOk;
  });
}

TEST_F(BacktrackTest, MatchedInnerNegationMakesTheOuterOneHold) {
  run_procedure([] {
    stmt_begin(1);
    begin_not(10);
    begin_not(20);
    EXPECT_EQ(backtrack(1), 10);  // the inner sub-pattern matched: the outer one failed
    EXPECT_EQ(stack_top()->tag, StackTag::not_start);
    return kRuleOk;
  });
}

TEST_F(BacktrackTest, ClosedOnceRegionYieldsNoFurtherAlternatives) {
  run_procedure([] {
    stmt_begin(1);
    begin_once();
    push_label(2);
    push_label(3);
    // Closing the region drops alternatives 2 and 3, which were made inside it. Label 4, pushed
    // afterwards, and the statement's own label 1 stay usable.
    end_once();
    push_label(4);
    EXPECT_EQ(backtrack(), 4);
    EXPECT_EQ(backtrack(), 1);
    return kRuleOk;
  });
}

TEST_F(BacktrackTest, PendingLabelWinsAndAbortGivesMinusOne) {
  run_procedure([] {
    stmt_begin(1);
    // A pending label is handed out ahead of the stack and is reset to 0 as it is taken, so it
    // counts once.
    machine_state().pending = 7;
    EXPECT_EQ(backtrack(), 7);
    EXPECT_EQ(machine_state().pending, 0);
    set_abort();
    EXPECT_EQ(backtrack(), -1);
    return kRuleOk;
  });
}

TEST_F(BacktrackTest, FailingCommittedStatementMeetsTheFrameEntry) {
  run_procedure([] {
    // This statement has no choice point to resume at, so the search runs into the frame entry,
    // reports it and answers -1 with that entry still on top.
    stmt_begin_committed(1);
    EXPECT_EQ(backtrack(), -1);
    EXPECT_EQ(stack_top()->tag, StackTag::frame);
    return kRuleOk;
  });
  EXPECT_TRUE(reported("BACKTRACK: VDS_FRM unexpected"));
}

TEST_F(BacktrackTest, BarrierLimitsTheCutAndIsRestoredByBacktracking) {
  run_procedure([] {
    stmt_begin(1);
    push_barrier();
    StackEntry* barrier = get_cut_barrier();
    push_label(2);
    // The cut removes entries down to the barrier and no further: label 2 goes, while label 1
    // below it can still be reached. Passing the barrier on the way back puts the previous one in
    // force.
    cut_choices();
    EXPECT_EQ(stack_top(), barrier);
    EXPECT_EQ(backtrack(), 1);
    EXPECT_NE(get_cut_barrier(), barrier);
    return kRuleOk;
  });
}

TEST_F(BacktrackTest, LoopOverOneTokenRunsTheBodyOnceThenEnds) {
  auto marks = fill(Stream::phone, {7});
  PointerVar it;
  it.mark = marks[0];
  run_procedure([&] {
    stmt_begin(1);
    EXPECT_EQ(loop_init(9, 0, 5), 2);
    // the body runs, then the step at the loop's end
    EXPECT_EQ(loop_token_right(9, 0, 5, Stream::phone, &it), 0);
    return kRuleOk;
  });
  auto words = fill(Stream::word, {1, 2});
  it.mark = left();
  run_procedure([&] {
    stmt_begin(1);
    // A step answers 2 while a token remains to the right of the new mark. From ^left over two
    // tokens it moves to words[1] and leaves 5 pending; the next step arrives at ^right and
    // answers 0.
    EXPECT_EQ(loop_token_right(9, 0, 5, Stream::word, &it), 2);
    EXPECT_EQ(machine_state().pending, 5);
    EXPECT_EQ(it.mark, words[1]);
    EXPECT_EQ(loop_token_right(9, 0, 5, Stream::word, &it), 0);
    return kRuleOk;
  });
}

TEST_F(BacktrackTest, NumericLoopStopsOncePastTheLimitInTheStepsDirection) {
  IntVar i, limit, step;
  i.value = 1;
  limit.value = 3;
  step.value = 2;
  // Reaching the limit exactly still runs the body: 1 + 2 is 3, and only 5 is past it. The sign of
  // the step decides which side counts as past, so with -1 the value 0 still meets a limit of 0.
  EXPECT_EQ(loop_step_num(9, 0, &i, &limit, &step), 2);  // 3
  EXPECT_EQ(loop_step_num(9, 0, &i, &limit, &step), 0);  // 5
  step.value = -1;
  i.value = 1;
  limit.value = 0;
  EXPECT_EQ(loop_step_num(9, 0, &i, &limit, &step), 2);  // 0
  EXPECT_EQ(loop_step_num(9, 0, &i, &limit, &step), 0);  // -1
}

}  // namespace
}  // namespace korvan::testing
