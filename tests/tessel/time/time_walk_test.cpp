/*
 * Checks the walk that turns a mark plus an offset into the token or mark where that time falls,
 * and the evaluators built on it. The walk steps over tokens of Ms, using up the offset, and
 * leaves the mark it reached and the remainder in the timepoint. Each kind of expression then
 * decides whether a place inside a token, on a shared instant or outside the tessel is acceptable.
 * Expression evaluators return 1 on success and report failures, whereas the test evaluators
 * return 0 on success and stay silent.
 */
#include "tessel/core/marks.h"
#include "time_fixture.h"

namespace korvan::testing {
namespace {

class TimeWalkTest : public TimeTest {
 protected:
  // The name of a mark of the line (0 for ^left, -1 for ^right).
  int name(const SyncMark* m) const {
    if (m == tessel_state().left) return 0;
    if (m == tessel_state().right) return -1;
    for (int n = 1; n < 10; ++n) {
      if (mark(n) == m) return n;
    }
    // A mark that is not in the written line, such as one made by a split, has no name here.
    return -2;
  }
};

TEST_F(TimeWalkTest, WalksToTheTokenOrMarkOfThePlace) {
  build("Ms: @1 10 @2 20 @3 10 @4 0 @5 20 @6");
  // From 1+45 the walk uses 10 + 20 + 10 and crosses the 0 ms token to mark 5, with 5 left. From
  // 3-25 it goes back 20 to mark 2 with -5 left, so the remainder keeps the sign of the direction.
  // A place on an instant of several marks ends at the far one, and a place outside stops at ^left
  // or ^right with what is left over.
  struct Case {
    int base, offset;
    std::uint8_t kind;
    WalkStatus status;
    int mark, rest;
  } cases[] = {
      {2, 0, kMarkOffset, WalkStatus::on_mark, 2, 0},
      {3, 10, kMarkOffset, WalkStatus::shared, 5, 0},  // the 0 ms token lies behind 5
      {4, 0, kMarkOffset, WalkStatus::shared, 5, 0},
      {1, 45, kMarkOffset, WalkStatus::inside_token, 5, 5},
      {2, 15, kMarkOffset, WalkStatus::inside_token, 2, 15},
      {2, 15, kMarkOffset | kFloorSnap, WalkStatus::on_mark, 2, 0},
      {2, 15, kMarkOffset | kCeilingSnap, WalkStatus::on_mark, 3, 0},
      {3, -25, kMarkOffset, WalkStatus::inside_token, 2, -5},
      {3, -25, kMarkOffset | kFloorSnap, WalkStatus::on_mark, 1, 0},
      {3, -30, kMarkOffset, WalkStatus::shared, 0, 0},  // on to ^left over the empty span
      {1, -5, kMarkOffset, WalkStatus::outside, 0, -5},
      {6, 5, kMarkOffset, WalkStatus::outside, -1, 5},
      {1, 60, kMarkOffset, WalkStatus::shared, -1, 0},
  };
  for (const Case& c : cases) {
    Timepoint tp = at(c.base, c.offset, c.kind);
    EXPECT_EQ(time_walk(tp), c.status) << c.base << "+" << c.offset;
    EXPECT_EQ(name(tp.mark), c.mark) << c.base << "+" << c.offset;
    EXPECT_EQ(tp.offset, c.rest) << c.base << "+" << c.offset;
    // The snap flags are used up by the walk and must not act a second time.
    EXPECT_EQ(tp.kind & (kFloorSnap | kCeilingSnap), 0);
  }
}

TEST_F(TimeWalkTest, InstantsSpanZeroTokensAndEmptySpans) {
  build("Ms: @1 10 @2 0 @3 @4 0 @5 10 @6 | phone: @1 t @3 k @6");
  // Marks 2 to 5 form one instant, made of a 0 ms token, an empty span and another 0 ms token. Of
  // these phone defines only mark 3, so both directions find it. Word defines none at mark 1, and
  // the mark comes back unchanged.
  EXPECT_EQ(same_time_first(Stream::Ms, mark(4)), mark(2));
  EXPECT_EQ(same_time_last(Stream::Ms, mark(3)), mark(5));
  EXPECT_EQ(same_time_first(Stream::Ms, mark(1)), tessel_state().left);
  EXPECT_EQ(same_time_in(Stream::Ms, mark(2), Stream::phone, true), mark(3));
  EXPECT_EQ(same_time_in(Stream::Ms, mark(5), Stream::phone, false), mark(3));
  EXPECT_EQ(same_time_in(Stream::Ms, mark(1), Stream::word, true), mark(1));
}

TEST_F(TimeWalkTest, ABaseWithoutTimeIsInvalid) {
  build("Ms: @1 10 @3 | word: @1 7 @2 8 @3");
  // Mark 2 is only in word, somewhere inside the 10 ms token, so an offset from it has no meaning.
  Timepoint tp = at(2, 5);
  EXPECT_EQ(time_walk(tp), WalkStatus::invalid_base);
}

TEST_F(TimeWalkTest, AnUnboundBaseIsReportedAndTestsFail) {
  build("Ms: @1 10 @2");
  Timepoint unbound{};
  unbound.offset = 5;
  EXPECT_EQ(timeexpr::vtimept_tv(unbound, false), 0);
  EXPECT_EQ(timeexpr::vtstsync_tv(unbound), 1);
  EXPECT_EQ(timeexpr::vtstmove_tv(unbound, true), 1);
  EXPECT_EQ(timeexpr::vtstctxz_tv(unbound, true), 1);
  EXPECT_EQ(reports(), std::vector<std::string>{"Timepoint expression: Invalid base (NULL+5)"});
}

TEST_F(TimeWalkTest, EvaluatorsByWhereThePlaceFalls) {
  build("Ms: @1 10 @2 0 @3 20 @4");
  // Inside a token: split by sync and timemark expressions, kept by timepoint and context ones.
  Timepoint in_token = at(3, 5);
  EXPECT_EQ(timeexpr::vtimept_tv(in_token, false), 1);
  EXPECT_EQ(in_token.kind, kMarkOffset);
  // The refused move must leave the timepoint usable, because the sync expression after it splits
  // the token at the same place.
  EXPECT_EQ(timeexpr::vmove_tv(in_token), 0);
  EXPECT_EQ(timeexpr::vsync_tv(in_token), 1);
  EXPECT_EQ(in_token.kind, kPlainMark);
  EXPECT_EQ(text().read(Stream::Ms), "10 0 5 15");
  EXPECT_EQ(dur(at(1), at(3, 5), Stream::Ms), 15);  // the split keeps the times

  // On a shared instant: ambiguous for sync and move expressions, an end for timemarks.
  Timepoint shared = at(2);
  EXPECT_EQ(timeexpr::vsync_tv(shared), 0);
  shared = at(2);
  // The flag picks the end of the instant: true gives the left mark, false the right one.
  EXPECT_EQ(timeexpr::vtmark_tv(shared, true), 1);
  EXPECT_EQ(shared.mark, mark(2));
  shared = at(2);
  EXPECT_EQ(timeexpr::vtmark_tv(shared, false), 1);
  EXPECT_EQ(shared.mark, mark(3));
  shared = at(1, 10);
  // Here the ambiguity is reported and yet the call succeeds, with a plain mark as its result.
  EXPECT_EQ(timeexpr::vctxt_tv(shared), 1);
  EXPECT_EQ(shared.kind, kPlainMark);
  EXPECT_EQ(reports(), (std::vector<std::string>{"Move expression: Undefined time value",
                                                 "Sync mark expression: Ambiguous time value",
                                                 "Context expression: Ambiguous time value"}));
}

TEST_F(TimeWalkTest, ReportsNameTheMarkAndTheRemainingOffset) {
  build("Ms: @1 10 @2");
  Timepoint outside = at(2, 5);
  EXPECT_EQ(timeexpr::vtmark_tv(outside, false), 0);
  ASSERT_EQ(reports().size(), 1u);
  // The walk crosses the empty span behind mark 2, so the message names ^right and not the mark
  // that was given.
  EXPECT_EQ(reports()[0], "Timemark expression: (" +
                              std::to_string(sync_number(tessel_state().right)) +
                              "+5) falls outside the tessel");
  Timepoint resolved = plain(1);
  // A plain mark passes as it is, although mark 1 shares its instant with ^left.
  EXPECT_EQ(timeexpr::vmove_tv(resolved), 1);
  EXPECT_EQ(resolved.mark, mark(1));
}

TEST_F(TimeWalkTest, TestEvaluatorsFailQuietly) {
  build("Ms: @1 10 @2 20 @3");
  Timepoint tp = at(1, 15);
  EXPECT_EQ(timeexpr::vtstsync_tv(tp), 1);
  tp = at(1, 15);
  EXPECT_EQ(timeexpr::vtstmove_tv(tp, true), 1);
  tp = at(1, -5);
  EXPECT_EQ(timeexpr::vtstctxz_tv(tp, true), 1);
  EXPECT_TRUE(reports().empty());
  // A context test inside a token moves to the token's end in its direction.
  tp = at(1, 15);
  // 1+15 is 5 ms into the token from mark 2 to mark 3. Towards the right it becomes 3-15, and
  // towards the left 2+5; both are the same time, counted from the end that lies in the direction
  // of the test.
  EXPECT_EQ(timeexpr::vtstctxz_tv(tp, true), 0);
  EXPECT_EQ(tp.mark, mark(3));
  EXPECT_EQ(tp.offset, -15);
  tp = at(3, -15);
  EXPECT_EQ(timeexpr::vtstctxz_tv(tp, false), 0);
  EXPECT_EQ(tp.mark, mark(2));
  EXPECT_EQ(tp.offset, 5);
  tp = at(2, 5);
  EXPECT_EQ(timeexpr::vtstctxz_tv(tp, false), 0);
  EXPECT_EQ(tp.mark, mark(2));
  EXPECT_EQ(tp.offset, 5);
}

}  // namespace
}  // namespace korvan::testing
