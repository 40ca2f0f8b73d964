/*
 * Checks the operations on the left and right range points: snapping to a mark of another stream,
 * moving to an end of a gap, adding offsets and reading a point back. A test puts a point on a
 * known mark, applies the operation and looks at machine_state(). The fixture makes a gap of two
 * phone marks, so that its left and right ends are different marks.
 */
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "tessel/core/edit.h"
#include "tessel/core/projection.h"
#include "tessel/machine/frame.h"
#include "tessel/machine/left_right.h"

namespace korvan::testing {
namespace {

// phone: ^left [b] p1 q [GAP] ^right, so p1 and q share a gap; word is empty.
class LeftRightTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    phones = fill(Stream::phone, {1, 36});
    alignas(8) std::uint8_t none[8] = {};
    // The second token is removed first so that q lands beside phones[1]; with the token in place
    // q would come after it. A token is then put back between q and ^right.
    ASSERT_EQ(vdelete_range(Stream::phone, phones[1], right()), 1);
    q = mark_before(Stream::phone, right());
    ASSERT_EQ(vnew_token(Stream::phone, q, right(), TypedRef{none, -1, 0}), 1);
  }
  std::vector<SyncMark*> phones;
  SyncMark* q = nullptr;
};

TEST_F(LeftRightTest, SnapFindsTheNearestMarkOfTheStreamOnThatSide) {
  PointerVar v;
  v.mark = phones[1];
  set_left_right(&v, &v);
  // The word stream has no marks between the ends, so snapping from phones[1] goes all the way to
  // ^left or ^right.
  EXPECT_EQ(snap_left_leftward(Stream::word), 0);
  EXPECT_EQ(machine_state().left.mark, left());
  EXPECT_EQ(snap_right_rightward(Stream::word), 0);
  EXPECT_EQ(machine_state().right.mark, right());
}

TEST_F(LeftRightTest, MoveGoesToTheEndsOfTheGap) {
  PointerVar v;
  v.mark = phones[1];
  set_left_right(&v, &v);
  EXPECT_EQ(move_left_rightward(Stream::phone), 0);
  EXPECT_EQ(machine_state().left.mark, q);
  // The right point already stands at the left end of the gap, so it stays where it is.
  EXPECT_EQ(move_right_leftward(Stream::phone), 0);
  EXPECT_EQ(machine_state().right.mark, phones[1]);
}

int refuse(Timepoint&) { return 0; }
int refuse_test(Timepoint&, bool) { return 1; }

TEST_F(LeftRightTest, UnevaluablePointsThrowOrFailByTheirForm) {
  TimeEvaluators e;
  e.vsync_tv = refuse;
  e.vctxt_tv = refuse;
  e.vtstctxz_tv = refuse_test;
  set_time_evaluators(e);
  PointerVar v;
  v.mark = phones[1];
  set_left(&v);
  offset_left(Stream::Ms, 15);
  // The try form answers 1 and leaves the abort flag down, so the caller can go on. get_left
  // aborts instead, which is why it is called inside run_procedure, and it leaves its output
  // untouched.
  EXPECT_EQ(try_snap_left_leftward(Stream::word), 1);
  EXPECT_EQ(get_abort(), 0);
  PointerVar out;
  EXPECT_EQ(run_procedure([&] { return get_left(&out); }), kRuleFailed);
  EXPECT_EQ(get_abort(), 1);
  EXPECT_EQ(out.mark, nullptr);
}

TEST_F(LeftRightTest, OffsetsKeepTheirFullWidthAndFloatsTruncate) {
  FloatVar f;
  // 40000 is above 32767, the largest signed 16-bit number, so it shows that the offset is held in
  // something wider.
  f.value = 40000.9;
  EXPECT_EQ(offset_right_var(Stream::Ms, &f), 0);
  EXPECT_EQ(machine_state().right.offset, 40000);
  left_stream_kind10(Stream::Ms);
  EXPECT_EQ(machine_state().left.kind, kMarkOffset | kCeilingSnap);
  PointerVar p;
  // A pointer variable holds no number to use as an offset, and this fails the whole procedure.
  EXPECT_EQ(run_procedure([&] { return offset_left_var(Stream::Ms, &p); }), kRuleFailed);
}

}  // namespace
}  // namespace korvan::testing
