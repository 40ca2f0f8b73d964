/*
 * Checks the edits that insert, replace, mark and delete between the two range points of the
 * machine state. A test sets left and right, makes an edit, and reads the stream back with
 * values() or by following the links from mark to mark. The edits tested here answer 0 when done
 * and another code when they refuse. An insert may leave the left point on a new mark, so a range
 * should not be taken as unchanged afterwards.
 */
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "tessel/core/marks.h"
#include "tessel/machine/edits.h"
#include "tessel/machine/frame.h"
#include "tessel/machine/left_right.h"
#include "tessel/machine/value_ops.h"

namespace korvan::testing {
namespace {

class EditsTest : public MachineTest {
 protected:
  // Whole new Timepoints are assigned, so an offset or kind left by an earlier step is dropped
  // along with the old mark.
  void set_range(SyncMark* l, SyncMark* r) {
    MachineState& m = machine_state();
    m.left = Timepoint{.mark = l};
    m.right = Timepoint{.mark = r};
  }
};

TEST_F(EditsTest, StringBecomesTokensWithNewMarksBetweenThem) {
  set_range(left(), right());
  const std::uint8_t phones[] = {5, 12, 44};
  EXPECT_EQ(insert_string(Stream::phone, phones, RangeMode::two_point), 0);
  EXPECT_EQ(values(Stream::phone), (std::vector<int>{5, 12, 44}));
  const MachineState& m = machine_state();
  EXPECT_EQ(m.right.mark, right());
  // Three tokens need two new marks. The left point ends on the second, with 44 between it and
  // ^right, and two steps back from it lead over 12 and 5 to ^left.
  EXPECT_EQ(next_sync(m.left.mark, Stream::phone), right());  // LEFT just left of the last
  EXPECT_EQ(prev_sync(prev_sync(m.left.mark, Stream::phone), Stream::phone), left());
  EXPECT_EQ(defined_count(m.left.mark), 1);
}

TEST_F(EditsTest, IntsAreSignAndMagnitudeAndAnEmptyListDeletes) {
  set_range(left(), right());
  // A number takes two bytes, and 0x80 in the first makes it negative: 0x80 0x14 is -20 and 0x00
  // 0x14 is 20.
  const std::uint8_t ints[] = {0x80, 0x14, 0x00, 0x14};
  insert_ints(Stream::Ms, ints, RangeMode::two_point);
  EXPECT_EQ(values(Stream::Ms), (std::vector<int>{-20, 20}));
  set_range(left(), right());
  EXPECT_EQ(insert_ints(Stream::Ms, {}, RangeMode::two_point), 0);
  EXPECT_TRUE(values(Stream::Ms).empty());
}

TEST_F(EditsTest, TypeByteAloneBeforeRightLeavesOneEmptyMark) {
  auto marks = fill(Stream::Ms, {30});
  set_range(left(), right());
  // With a type byte and no value there is no token to make, yet a new mark is still placed
  // directly before ^right and becomes the left point.
  const std::uint8_t list[] = {0xC9};
  EXPECT_EQ(insert_list_before_right(Stream::Ms, list, RangeMode::two_point), 0);
  SyncMark* fresh = machine_state().left.mark;
  EXPECT_EQ(right_link(fresh, Stream::Ms).mark(), right());
  EXPECT_EQ(next_sync(left(), Stream::Ms), fresh);  // the 30 ms token now ends on it
  EXPECT_EQ(values(Stream::Ms), (std::vector<int>{30}));
  EXPECT_EQ(marks.size(), 2u);
}

TEST_F(EditsTest, BadListTypeFailsTheRangeInsertWith245) {
  set_range(left(), right());
  // The unknown type gives its own code, 245, besides the report; equal range pointers give 1 in
  // the next test.
  const std::uint8_t list[] = {0x11, 1};
  EXPECT_EQ(insert_list_range(Stream::Ms, list, RangeMode::two_point), 245);
  EXPECT_TRUE(reported("INS_TOKENS: Invalid type"));
}

TEST_F(EditsTest, EqualRangePointersFailTheStatement) {
  set_range(left(), left());
  const std::uint8_t ints[] = {0, 1};
  EXPECT_EQ(insert_ints(Stream::Ms, ints, RangeMode::two_point), 1);
  EXPECT_TRUE(reported("The range pointers are equal"));
}

TEST_F(EditsTest, VariableInsertsConvertToTheStreamsType) {
  IntVar i;
  i.value = 40;
  FloatVar f;
  // The fraction is cut off, not rounded, on the way into an integer stream: 12.9 arrives as 12.
  f.value = 12.9;
  set_range(left(), right());
  EXPECT_EQ(insert_2ptv(Stream::Ms, &i, RangeMode::two_point), 0);
  EXPECT_EQ(values(Stream::Ms), (std::vector<int>{40}));
  set_range(left(), right());
  EXPECT_EQ(insert_2ptv(Stream::Ms, &f, RangeMode::two_point), 0);
  EXPECT_EQ(values(Stream::Ms), (std::vector<int>{12}));
  TokenVar phone(Stream::phone);
  set_token_var(&phone, 36);
  EXPECT_EQ(insert_rv(Stream::phone, &phone, RangeMode::two_point), 0);
  EXPECT_EQ(values(Stream::phone), (std::vector<int>{36}));
}

TEST_F(EditsTest, MarkValueActsOnlyOnAFieldOfTheSameType) {
  fill(Stream::phone, {1, 2});
  set_range(left(), right());
  const int stress = index_of(Field::phone_stress);
  // A type mismatch is not a failure: the int form answers 0 on this field just as the fitting
  // char form does. The result alone therefore does not show that a value was written.
  EXPECT_EQ(mark_v_int(Stream::phone, stress, 2, RangeMode::two_point), 0);  // a char field
  EXPECT_EQ(mark_v_char(Stream::phone, stress, 2, RangeMode::two_point), 0);
  fill(Stream::word, {7});
  IntVar level;
  level.value = 3;
  set_range(left(), right());
  EXPECT_EQ(mark_v(Stream::word, index_of(Field::word_stress_level), &level, RangeMode::two_point),
            0);
  const Token* w = right_link(left(), Stream::word).token();
  std::int16_t got = 0;
  // Token data is a run of bytes, so the 16-bit field is copied out instead of being read through
  // a cast pointer.
  std::memcpy(&got, token_data(w) + field_offset(Stream::word, index_of(Field::word_stress_level)),
              2);
  EXPECT_EQ(got, 3);
  const Token* b = right_link(left(), Stream::phone).token();
  EXPECT_EQ(token_data(b)[field_offset(Stream::phone, stress)], 2);
}

TEST_F(EditsTest, ClearStreamsEmptiesEverythingOnlyForAnEmptyList) {
  fill(Stream::phone, {1});
  machine_state().cursor.mark = left();
  const Stream some[] = {Stream::phone};
  // Naming a stream leaves its tokens alone but still takes the cursor off its mark; the empty
  // list is what empties the streams.
  clear_streams(some);
  EXPECT_EQ(values(Stream::phone).size(), 1u);
  EXPECT_EQ(machine_state().cursor.mark, nullptr);
  clear_streams({});
  EXPECT_TRUE(values(Stream::phone).empty());
}

TEST_F(EditsTest, DeletingAMarkBetweenNonGapTokensAborts) {
  auto marks = fill(Stream::word, {1, 2});
  // The abort needs an open procedure to unwind to, and run_procedure turns it into kRuleFailed.
  const int result = run_procedure([&] {
    set_range(marks[1], right());
    delete_left_sync(Stream::word);
    return kRuleOk;
  });
  EXPECT_EQ(result, kRuleFailed);
  EXPECT_TRUE(reported("between two non-GAP tokens"));
  auto ms = fill(Stream::Ms, {30, 50});
  // The first half left the abort flag raised, so it is lowered before the next edit.
  clear_abort();
  set_range(ms[1], right());
  // Durations can be joined where words cannot: without the mark between them, 30 and 50 become
  // one token of 80.
  EXPECT_EQ(delete_left_sync(Stream::Ms), 0);
  EXPECT_EQ(values(Stream::Ms), (std::vector<int>{80}));
}

TEST_F(EditsTest, ProjectLeftDefinesTheMarkInAnotherStream) {
  auto marks = fill(Stream::phone, {1, 2});
  set_range(marks[1], right());
  // Until now marks[1] belonged to the phone stream alone; the projection defines the same mark in
  // word as well.
  EXPECT_EQ(project_left(Stream::word), 0);
  EXPECT_TRUE(is_defined(marks[1], Stream::word));
}

}  // namespace
}  // namespace korvan::testing
