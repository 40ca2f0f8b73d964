/*
 * Checks the steps that match a pattern against a stream: starting a scan, passing tokens by name,
 * number or whatever they hold, binding variables, and stopping at boundaries. A scan starts from
 * the left point of the machine state, so that has to be set first. The matching steps answer 0
 * when they hold and 1 when they do not, and a successful token match leaves the cursor on the far
 * side of the token. The fixture shares one mark between phones and words, which gives the
 * boundary tests a place to stop.
 */
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "tessel/core/edit.h"
#include "tessel/core/marks.h"
#include "tessel/core/projection.h"
#include "tessel/machine/cursor.h"
#include "tessel/machine/frame.h"
#include "tessel/machine/left_right.h"
#include "tessel/machine/statements.h"

namespace korvan::testing {
namespace {

// A word of two phones: ^left [b] p1 [a] w ... where w also ends the word.
class MatchingTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    phones = fill(Stream::phone, {1, 36, 2});  // b a p
    word_end = phones[2];
    // The mark after the second phone now belongs to the word stream too, so a scan over phones
    // meets a word boundary there.
    ASSERT_EQ(project_sync(word_end, Stream::word), 1);
  }
  void start_at(SyncMark* m, Stream s = Stream::phone) {
    machine_state().left = Timepoint{.mark = m};
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_EQ(scan_right(s), 0);
  }
  std::vector<SyncMark*> phones;
  SyncMark* word_end = nullptr;
};

constexpr Stream kWord[] = {Stream::word};

TEST_F(MatchingTest, FreshScanLeavesABoundaryMarkButAGuardedOneDoesNot) {
  run_procedure([&] {
    // Marks of the word stream stop a scan once the stream is listed here.
    set_boundary_streams(kWord);
    start_at(word_end);
    EXPECT_EQ(match_token(), 0);
    machine_state().left = Timepoint{.mark = word_end};
    // From the same mark the checked form respects the boundary at once, so the first step already
    // fails.
    EXPECT_EQ(scan_right_checked(Stream::phone), 0);
    EXPECT_EQ(match_token(), 1);
    return kRuleOk;
  });
}

TEST_F(MatchingTest, ScanArrivesOnAWordEndAndCannotStepFurther) {
  run_procedure([&] {
    set_boundary_streams(kWord);
    start_at(left());
    const std::uint8_t ba[] = {1, 36};
    // The two names take the cursor over b and a to the end of the word. A third phone does
    // follow, but the boundary keeps the next step from it.
    EXPECT_EQ(match_names(Stream::phone, ba), 0);
    EXPECT_EQ(machine_state().cursor.mark, word_end);
    EXPECT_EQ(match_token(), 1);
    return kRuleOk;
  });
}

TEST_F(MatchingTest, BoundaryBitStopsScansUnlessThatStreamWasJustEnteredThere) {
  machine_state().left = Timepoint{.mark = phones[1]};
  mark_boundary(Stream::syllable);  // phones[1] is not defined in syllable
  run_procedure([&] {
    const Stream syllable[] = {Stream::syllable};
    set_boundary_streams(syllable);
    start_at(left());
    // The first step passes b and arrives on the marked mark; the second would have to leave it
    // and is refused.
    EXPECT_EQ(match_token(), 0);
    EXPECT_EQ(match_token(), 1);  // blocked on the marked mark
    stmt_begin(1);
    // Finding the mark by a search counts as entering the syllable there, so the step that was
    // refused before is now allowed and reaches phones[2].
    EXPECT_EQ(seek_marked_sync(2, syllable), 0);
    EXPECT_EQ(match_token(), 0);  // entered here
    EXPECT_EQ(machine_state().cursor.mark, phones[2]);
    return kRuleOk;
  });
}

TEST_F(MatchingTest, NamesMatchAcrossAnEmptyMarkAndMismatchFails) {
  // ^left [b] phones[1] extra [a] phones[2]: an empty mark between the two tokens
  ASSERT_EQ(vdelete_range(Stream::phone, phones[1], phones[2]), 1);
  // The old token is gone by now, so the new mark lands next to phones[1]. The match below then
  // has to cross from one to the other between b and a.
  SyncMark* extra = mark_before(Stream::phone, phones[2]);
  alignas(8) std::uint8_t a[8] = {36};
  ASSERT_EQ(vnew_token(Stream::phone, extra, phones[2], TypedRef{a, -1, 0}), 1);
  start_at(left());
  const std::uint8_t ba[] = {1, 36};
  EXPECT_EQ(match_names(Stream::phone, ba), 0);
  EXPECT_EQ(machine_state().cursor.mark, phones[2]);
  const std::uint8_t wrong[] = {2};
  start_at(left());
  EXPECT_EQ(match_names(Stream::phone, wrong), 1);
}

TEST_F(MatchingTest, IntsAreSignAndMagnitude) {
  auto ms = fill(Stream::Ms, {-20, 20});
  start_at(left(), Stream::Ms);
  // A number is two bytes, with 0x80 in the first for a negative one, so this list reads -20, 20.
  const std::uint8_t both[] = {0x80, 0x14, 0x00, 0x14};
  EXPECT_EQ(match_ints(Stream::Ms, both), 0);
  EXPECT_EQ(machine_state().cursor.mark, right());
  start_at(left(), Stream::Ms);
  // The first token is -20, so a pattern of plain 20 fails: the sign counts as well as the size.
  const std::uint8_t positive[] = {0x00, 0x14};
  EXPECT_EQ(match_ints(Stream::Ms, positive), 1);
  start_at(left(), Stream::Ms);
  // A type byte with no value after it asks for no token, so it holds and the cursor stays put.
  const std::uint8_t typed_only[] = {0xC9};
  EXPECT_EQ(match_typed(Stream::Ms, typed_only), 0);
  EXPECT_EQ(machine_state().cursor.mark, left());
}

TEST_F(MatchingTest, BindPtrRetriesOnTheNextMarksOfTheGap) {
  // three marks in one gap of the word stream: ^left, m1, m2, then a token
  SyncMark* m2 = mark_before(Stream::word, word_end);
  // Both marks are made before the token, which leaves ^left, m1 and m2 linked directly to one
  // another as one gap.
  SyncMark* m1 = mark_before(Stream::word, m2);
  alignas(8) std::uint8_t v[8] = {};
  ASSERT_EQ(vnew_token(Stream::word, m2, word_end, TypedRef{v, -3, 0}), 1);
  PointerVar p;
  run_procedure([&] {
    start_at(left(), Stream::word);
    stmt_begin(1);
    int label = 5;
    int tries = 0;
    // Label 5 is the retry. A backtrack returns to it and the next bind_ptr takes the following
    // mark of the gap: ^left, then m1, then m2, which makes three tries. If the marks ran out, the
    // statement's label 1 would end the loop.
    while (label == 5) {
      EXPECT_EQ(bind_ptr(5, &p), 0);
      ++tries;
      label = p.mark == m2 ? 0 : backtrack();  // the rest of the pattern holds only at m2
    }
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(p.mark, m2);
    return kRuleOk;
  });
  EXPECT_NE(m1, nullptr);
}

TEST_F(MatchingTest, BindTokenTakesTheTokenLeftOfTheCursorWhateverTheDirection) {
  machine_state().left = Timepoint{.mark = right()};
  ASSERT_EQ(scan_left(Stream::phone), 0);
  const std::uint8_t p[] = {2};
  // The scan runs leftwards from ^right, so matching p puts the cursor on phones[2]. The token to
  // the left of that is the one still to come, not the one just matched.
  ASSERT_EQ(match_names(Stream::phone, p), 0);
  TokenVar t(Stream::phone);
  EXPECT_EQ(bind_token(&t), 0);
  EXPECT_EQ(t.data[field_offset(Stream::phone, 0)], 36);  // a, beyond the matched p
}

TEST_F(MatchingTest, PtrHereHoldsInTheSameGapAndBringsAMarkAheadBackToTheCursor) {
  SyncMark* beside = mark_before(Stream::phone, phones[1]);
  // ^left [b] beside phones[1]: beside and phones[1] share a gap
  ASSERT_NE(beside, nullptr);
  PointerVar v;
  v.mark = beside;
  machine_state().cursor = MatchCursor{phones[1], Stream::phone, Direction::rightwards, 0};
  EXPECT_EQ(match_ptr_here(&v), 0);  // passed: it stays
  EXPECT_EQ(v.mark, beside);
  // The same gap is now seen from its other mark, so v lies ahead of the cursor. A successful
  // match can thus change the variable it tests.
  machine_state().cursor.mark = beside;
  v.mark = phones[1];
  EXPECT_EQ(match_ptr_here(&v), 0);  // ahead: it comes back to the cursor
  EXPECT_EQ(v.mark, beside);
  // The token b lies between ^left and the cursor, so the two are not in one gap and the match
  // fails.
  v.mark = left();
  EXPECT_EQ(match_ptr_here(&v), 1);
}

TEST_F(MatchingTest, LeftAndRightFromOnePointerCompareEqual) {
  PointerVar v;
  v.mark = phones[1];
  set_left_right(&v, &v);
  EXPECT_EQ(compare_left_right(), 0);
  EXPECT_EQ(machine_state().compare, 0);
  // A negative offset keeps its sign, and adding one changes the kind of the point as well as its
  // distance.
  offset_left(Stream::Ms, -20);
  EXPECT_EQ(machine_state().left.offset, -20);
  EXPECT_EQ(machine_state().left.kind, kMarkOffset);
}

TEST_F(MatchingTest, TestFieldLooksAtTheNextTokenWithoutMoving) {
  start_at(left());
  const int class_field = index_of(Field::phone_class);
  // The test reads the class of b, the token right of the cursor. Neither the hit nor the miss
  // moves the cursor, so several tests can look at the same token in turn.
  EXPECT_EQ(test_field(Stream::phone, class_field, 2), 0);  // b is a consonant
  EXPECT_EQ(test_field(Stream::phone, class_field, 1), 1);
  EXPECT_EQ(machine_state().cursor.mark, left());
}

}  // namespace
}  // namespace korvan::testing
