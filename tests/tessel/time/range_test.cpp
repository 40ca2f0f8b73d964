/*
 * Checks how pairs of places become pairs of plain marks that bound a range, and how two places
 * are compared. An evaluator resolves each place in Ms, splits a token where the place falls
 * inside one, and makes the resulting marks defined in the stream asked for. The timepoints are
 * rewritten in place, so a test sets them afresh before it uses them again. Return values differ:
 * the vrange_2t calls give 0 on success, the one-point and inner ranges give 1.
 */
#include "tessel/core/heap.h"
#include "tessel/core/marks.h"
#include "tessel/machine/state.h"
#include "time_fixture.h"

namespace korvan::testing {
namespace {

class RangeTest : public TimeTest {};

TEST_F(RangeTest, TwoPointRangeSplitsAndProjects) {
  build("Ms: @1 10 @2 20 @3 | F0: @1 -32767 @3");
  Timepoint a = at(1, 5);
  Timepoint b = at(2, 5);
  EXPECT_EQ(timeexpr::vrange_2t(a, b, Stream::F0, RangeMode::two_point), 0);
  // 1+5 halves the first token and 2+5 cuts the second into 5 and 15. Both new marks are then
  // defined in F0 as well, inside its single token.
  EXPECT_EQ(text().read(Stream::Ms), "5 5 5 15");
  EXPECT_EQ(a.kind, kPlainMark);
  EXPECT_TRUE(is_defined(a.mark, Stream::F0) && is_defined(b.mark, Stream::F0));
  EXPECT_EQ(dur(a, b, Stream::Ms), 10);
}

TEST_F(RangeTest, TwoPointRangeRefusesOnePlace) {
  build("Ms: @1 10 @2");
  // The two are written differently, one plain and one with a zero offset, but they resolve to the
  // same mark.
  Timepoint a = plain(1);
  Timepoint b = at(1, 0);
  EXPECT_EQ(timeexpr::vrange_2t(a, b, Stream::Ms, RangeMode::two_point), 1);
  EXPECT_EQ(reports(), std::vector<std::string>{"Two-point Range: The range pointers are equal"});
}

TEST_F(RangeTest, AtRangeInsideATokenIsAnEmptySpan) {
  build("Ms: @1 10 @2 20 @3");
  // 1+15 lies 5 ms into the second token. Two adjacent marks are made there with an empty span
  // between them, so the total stays 30.
  Timepoint a = at(1, 15);
  Timepoint b;
  EXPECT_EQ(timeexpr::vrange_2t(a, b, Stream::Ms, RangeMode::at), 0);
  EXPECT_EQ(text().read(Stream::Ms), "10 5 15");
  EXPECT_EQ(right_link(a.mark, Stream::Ms).mark(), b.mark);
  EXPECT_EQ(dur(at(1), at(3), Stream::Ms), 30);
}

TEST_F(RangeTest, AtRangeReportsAMarkItCouldNotMake) {
  build("Ms: @1 10 @2 20 @3");
  Timepoint a = at(1, 15);
  Timepoint b;
  heap_set_alloc_limit(0);
  EXPECT_EQ(timeexpr::vrange_2t(a, b, Stream::Ms, RangeMode::at), 1);
  // The limit is lifted before the checks so that later allocations work again. The failed call
  // must leave the token of 20 whole.
  heap_set_alloc_limit(-1);
  ASSERT_FALSE(reports().empty());
  EXPECT_EQ(reports().back(), "VRANGE_2PT: Could not insert sync");
  EXPECT_EQ(text().read(Stream::Ms), "10 20");
}

TEST_F(RangeTest, AtRangesOnMarksAndInstants) {
  build("Ms: @1 10 @2 0 @3 @4 20 @5");
  // Marks 2, 3 and 4 share one instant, 10 ms after mark 1, through a 0 ms token and an empty
  // span. The plain at-range takes the whole instant, 2 to 4, while the right one starts at the
  // given mark, 3 to 4.
  Timepoint a = at(3, 0);
  Timepoint b;
  EXPECT_EQ(timeexpr::vrange_2t(a, b, Stream::Ms, RangeMode::at), 0);
  EXPECT_EQ(a.mark, mark(2));
  EXPECT_EQ(b.mark, mark(4));
  a = at(3, 0);
  EXPECT_EQ(timeexpr::vrange_2t(a, b, Stream::Ms, RangeMode::at_right), 0);
  EXPECT_EQ(a.mark, mark(3));
  EXPECT_EQ(b.mark, mark(4));
  // A lone mark gets a new mark beside it: on the right, or at ^right on the left.
  a = at(5, 0);
  EXPECT_EQ(timeexpr::vrange_2t(a, b, Stream::Ms, RangeMode::at_left), 0);
  EXPECT_EQ(b.mark, mark(5));
  EXPECT_EQ(right_link(a.mark, Stream::Ms).mark(), mark(5));
  a = at(-1, 0);
  EXPECT_EQ(timeexpr::vrange_2t(a, b, Stream::Ms, RangeMode::at), 0);
  EXPECT_EQ(b.mark, tessel_state().right);
  a = at(-1, 0);
  EXPECT_EQ(timeexpr::vrange_2t(a, b, Stream::Ms, RangeMode::at_right), 1);
  // plain() also fills in Ms as the time stream, so it is the kind of the timepoint that makes
  // this call refuse.
  a = plain(1);
  EXPECT_EQ(timeexpr::vrange_2t(a, b, Stream::Ms, RangeMode::at), 1);
  EXPECT_EQ(reports(), (std::vector<std::string>{"Right at-range: Can't evaluate at ^right",
                                                 "Two-point Range: Sync mark " +
                                                     std::to_string(sync_number(mark(1))) +
                                                     " was specified without a time stream"}));
}

TEST_F(RangeTest, OnePointRangesMakeAMarkBeside) {
  build("Ms: @1 10 @2 | phone: @1 t @2");
  Timepoint a = at(1, 10);
  Timepoint b;
  // 1+10 resolves to mark 2, and the new mark goes directly before it. The span between them is
  // empty, so phone still reads as one t.
  EXPECT_EQ(timeexpr::vrange_l(a, b, Stream::phone, true), 1);
  EXPECT_EQ(a.mark, mark(2));
  EXPECT_EQ(b.kind, kPlainMark);
  EXPECT_TRUE(is_defined(b.mark, Stream::Ms) && is_defined(b.mark, Stream::phone));
  EXPECT_EQ(right_link(b.mark, Stream::phone).mark(), mark(2));
  EXPECT_EQ(text().read(Stream::phone), "t");
  a = plain(0);
  EXPECT_EQ(timeexpr::vrange_l(a, b, Stream::phone, false), 0);
  a = plain(-1);
  EXPECT_EQ(timeexpr::vrange_r(a, b, Stream::phone, false), 0);
  EXPECT_EQ(reports(),
            (std::vector<std::string>{"One-point Range: Can't evaluate left-range at ^left",
                                      "One-point Range: Can't evaluate right-range at ^right"}));
}

TEST_F(RangeTest, InnerRangeKeepsWholeTokens) {
  build("Ms: @1 10 @2 20 @3 30 @4");
  // 1+15 moves right to the end of its token and 3+10 moves left to the start of its own. Both
  // arrive at mark 3, so the range holds no whole token, and nothing is split.
  Timepoint a = at(1, 15);
  Timepoint b = at(3, 10);
  EXPECT_EQ(vrange_inner(a, b), 1);
  EXPECT_EQ(a.mark, mark(3));
  EXPECT_EQ(b.mark, mark(3));
  EXPECT_EQ(text().read(Stream::Ms), "10 20 30");
}

TEST_F(RangeTest, ComparingPlaces) {
  build("Ms: @1 10 @2 0 @3 0 @4 20 @5 | phone: @1 t @3 k @5");
  struct Case {
    Timepoint a, b;
    int same;
  } cases[] = {
      {plain(1), plain(1), 1},  {plain(1), plain(2), 0}, {at(1, 10), at(2, 0), 1},
      {at(1, 10), plain(3), 1},  // an instant of three marks holds its middle one
      {plain(5), at(4, 20), 1}, {at(1, 5), plain(2), 0}, {at(1, 10), plain(5), 0},
  };
  for (Case& c : cases) {
    // The return value is 0 whether or not the places match; the answer is in the machine state, 0
    // for the same time and 1 for different times.
    EXPECT_EQ(timeexpr::vcomp_pta(c.a, c.b), 0);
    EXPECT_EQ(machine_state().compare, c.same ? 0 : 1);
  }
  // A place before ^left has no time in the tessel, and it compares as different without failing
  // the call.
  Timepoint bad = at(0, -5);
  Timepoint ok = plain(1);
  EXPECT_EQ(timeexpr::vcomp_pta(bad, ok), 0);
  EXPECT_EQ(machine_state().compare, 1);
}

}  // namespace
}  // namespace korvan::testing
