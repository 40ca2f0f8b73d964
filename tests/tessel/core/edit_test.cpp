/*
 * Tests the edits that reshape streams: replacing ranges, removing, merging and splitting marks,
 * and keeping the spine in step. A hook logs where pointers to a vanished mark are sent, so a test
 * can compare both the dumped chain and the redirects. Numbers of freed marks are handed out
 * again, which is why a later mark in a test can be 3 once more. The second fixture builds on the
 * first and switches to spine mode while the tessel is still empty.
 */
#include <utility>
#include <vector>

#include "fixture.h"

namespace korvan::testing {
namespace {

// Pairs of old and new mark numbers; a second number of 0 means no replacement. Marks are numbered
// from 1, so 0 cannot be mistaken for one.
std::vector<std::pair<int, int>> redirects;

void record_redirect(SyncMark* old_mark, SyncMark* new_mark) {
  // Numbers are stored instead of pointers because the old mark may be freed once the edit is
  // over.
  redirects.emplace_back(old_mark->number, new_mark ? new_mark->number : 0);
}

class Edit : public TesselTest {
 protected:
  void SetUp() override {
    // The base set-up must run first: it installs empty hooks and would wipe out the recorder set
    // below.
    TesselTest::SetUp();
    redirects.clear();
    TesselHooks hooks;
    hooks.redirect_pointers = record_redirect;
    set_tessel_hooks(hooks);
  }
};

// Counts both end marks too, so an empty tessel gives 2.
int spine_length() {
  int n = 0;
  for (SyncMark* m = tessel_left(); m != nullptr; m = m->spine_right) ++n;
  return n;
}

TEST_F(Edit, ResetLeavesEveryStreamEmpty) {
  put_int(Stream::Ms, L(), R(), 40);
  ASSERT_TRUE(tessel_reset(true));
  for (int i = 0; i < kStreamCount; ++i) EXPECT_EQ(next_sync(L(), stream_at(i)), R());
  EXPECT_EQ(spine_length(), 2);
  EXPECT_TRUE(tessel_state().empty);
}

TEST_F(Edit, NewTokenReplacesWhatLiesBetween) {
  SyncMark* a = mark_before(Stream::word, R());
  SyncMark* b = mark_before(Stream::word, R());  // only in word: freed with the range
  SyncMark* c = mark_before(Stream::word, R());
  ASSERT_TRUE(project_sync(c, Stream::phone));  // c stays, defined in phone
  put_int(Stream::word, a, b, 1);
  put_int(Stream::word, c, R(), 2);
  ASSERT_TRUE(put_int(Stream::word, L(), R(), 7));
  EXPECT_EQ(dump(Stream::word), "1 [7] 2");
  EXPECT_EQ(dump(Stream::phone), "1 5 2");
  EXPECT_FALSE(is_defined(c, Stream::word));
  // Marks 3 and 4 lived in word alone and are gone, redirected to nothing. Mark 5 survives in
  // phone, so no pointer to it needs to move.
  EXPECT_EQ(redirects, (std::vector<std::pair<int, int>>{{3, 0}, {4, 0}}));
  EXPECT_EQ(check_streams(), "");
}

TEST_F(Edit, RemovingAMarkMergesItsTokens) {
  SyncMark* m = mark_before(Stream::Ms, R());
  put_int(Stream::Ms, L(), m, 30);
  put_int(Stream::Ms, m, R(), 50);
  SyncMark* kept = mark_before(Stream::word, R());
  // Time tokens add up when the mark between them goes: 30 and 50 become 80. The mark was in no
  // other stream, so pointers to it move to the one passed as the third argument.
  ASSERT_TRUE(vremove_sync(Stream::Ms, m, kept));
  EXPECT_EQ(dump(Stream::Ms), "1 [80] 2");
  EXPECT_EQ(redirects, (std::vector<std::pair<int, int>>{{3, 4}}));

  // This mark gets the freed number 3, the number named in the reports below.
  SyncMark* g = mark_before(Stream::word, kept);
  put_gap(Stream::word, L(), g);
  put_int(Stream::word, g, kept, 5);
  EXPECT_EQ(vremove_sync(Stream::word, g, nullptr), 0);
  EXPECT_EQ(reports().back(),
            "TESSEL: Cannot delete sync mark 3 in stream word between a GAP and a non-GAP token");
  // A refused removal leaves the mark in the stream, so the same mark can be tried again with
  // other neighbours.
  EXPECT_TRUE(is_defined(g, Stream::word));
  put_int(Stream::word, L(), g, 6);
  EXPECT_EQ(vremove_sync(Stream::word, g, nullptr), 0);
  EXPECT_EQ(reports().back(),
            "TESSEL: Cannot delete sync mark 3 in stream word between two non-GAP tokens");
  put_gap(Stream::word, L(), g);
  put_gap(Stream::word, g, kept);
  // Two GAP tokens do merge, and the result is a single GAP.
  ASSERT_TRUE(vremove_sync(Stream::word, g, nullptr));
  EXPECT_EQ(dump(Stream::word), "1 [GAP] 4 2");
  EXPECT_EQ(check_streams(), "");
}

TEST_F(Edit, SplittingTimeCutsTheTokenAtTheMark) {
  SyncMark* m = mark_before(Stream::Ms, R());
  put_int(Stream::Ms, L(), m, 50);
  put_int(Stream::Ms, m, R(), 100);
  // A negative offset cuts from the end of the token on the left: 50 becomes 30 and 20, with the
  // new mark between them.
  SyncMark* before = vsplit_time(Stream::Ms, m, -20);
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(dump(Stream::Ms), "1 [30] 4 [20] 3 [100] 2");
  // A positive offset cuts from the start of the token on the right: 100 becomes 60 and 40.
  ASSERT_NE(vsplit_time(Stream::Ms, m, 60), nullptr);
  EXPECT_EQ(dump(Stream::Ms), "1 [30] 4 [20] 3 [60] 5 [40] 2");
  heap_set_alloc_limit(0);
  EXPECT_EQ(vsplit_time(Stream::Ms, m, 5), nullptr);
  EXPECT_EQ(reports().back(), "VSPLIT_TIME: Could not allocate sync");
  EXPECT_EQ(check_streams(), "");
}

TEST_F(Edit, SplittingAGapToken) {
  put_gap(Stream::F0, L(), R());
  SyncMark* m = mark_before(Stream::word, R());
  ASSERT_TRUE(vsplit_gap(m, Stream::F0, right_link(L(), Stream::F0).token()));
  EXPECT_EQ(dump(Stream::F0), "1 [GAP] 3 [GAP] 2");
  // The mark now belongs to word and F0, so its single-stream flag has to be cleared.
  EXPECT_FALSE(is_single_stream(m));
  put_int(Stream::F0, L(), m, 1200);
  SyncMark* n = mark_before(Stream::word, m);
  // The token between ^left and m is now 1200 rather than GAP. The split is refused and n stays
  // out of F0.
  EXPECT_EQ(vsplit_gap(n, Stream::F0, right_link(L(), Stream::F0).token()), 0);
  EXPECT_FALSE(is_defined(n, Stream::F0));
  EXPECT_EQ(check_streams(), "");
}

TEST_F(Edit, SettingAFieldOverARange) {
  SyncMark* a = mark_before(Stream::word, R());
  SyncMark* b = mark_before(Stream::word, R());
  put_int(Stream::word, L(), a, 1);
  put_int(Stream::word, a, b, 2);
  put_int(Stream::word, b, R(), 3);
  const auto focus = static_cast<std::uint8_t>(Focus::foc);
  // The range ends at b, so the tokens starting at ^left and at a get the focus, while the one
  // starting at b keeps its unset value.
  set_field_in_range(Stream::word, index_of(Field::word_focus), L(), b, &focus);
  auto focus_of = [](SyncMark* m) {
    return std::string(format_record_field(Stream::word,
                                           token_data(right_link(m, Stream::word).token()),
                                           index_of(Field::word_focus)));
  };
  EXPECT_EQ(focus_of(L()), "foc");
  EXPECT_EQ(focus_of(a), "foc");
  EXPECT_EQ(focus_of(b), "---");
}

TEST_F(Edit, MergingMarks) {
  SyncMark* m = mark_before(Stream::phone, R());
  put_enum(Stream::phone, m, R(), static_cast<std::uint8_t>(Phone::a));
  // An end mark cannot dissolve, so ^right survives although it is the second argument. Mark 3 has
  // no token on its left, so nothing has to be combined with [a].
  ASSERT_TRUE(vmerge(m, R()));  // ^right survives
  EXPECT_EQ(dump(Stream::phone), "1 [a] 2");
  EXPECT_EQ(redirects, (std::vector<std::pair<int, int>>{{3, 2}}));
  EXPECT_EQ(check_merge_ends(L(), R()), 0);
  EXPECT_EQ(reports().back(), "TESSEL: Attempted to merge ^left...^right");
  EXPECT_EQ(check_streams(), "");
}

// The dissolving mark is the only one of the pair in the syllable stream: the survivor, which
// lay straight before it in word, takes its place there instead of the merge failing.
TEST_F(Edit, MergeSurvivorTakesThePlaceOfTheDissolvedMark) {
  SyncMark* b = mark_before(Stream::word, R());
  // This mark is created second and is therefore 4, although it lies before 3.
  SyncMark* a = mark_before(Stream::word, b);
  put_int(Stream::word, L(), a, 1);
  put_int(Stream::word, b, R(), 2);
  ASSERT_TRUE(project_sync(b, Stream::syllable));
  // The two tokens around b are not GAP, so simply taking b out of syllable would be refused. With
  // the survivor placed directly before b, b has no token on its left and can leave.
  put_int(Stream::syllable, L(), b, 1);
  put_int(Stream::syllable, b, R(), 2);
  ASSERT_TRUE(vmerge(a, b));
  EXPECT_EQ(dump(Stream::word), "1 [1] 4 [2] 2");
  EXPECT_EQ(dump(Stream::syllable), "1 [1] 4 [2] 2");
  EXPECT_EQ(redirects, (std::vector<std::pair<int, int>>{{3, 4}}));
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(check_streams(), "");
}

TEST_F(Edit, ApartElsewhere) {
  SyncMark* b = mark_before(Stream::word, R());
  SyncMark* x = mark_before(Stream::word, b);
  project_sync(b, Stream::phone);
  EXPECT_EQ(apart_elsewhere(Stream::phone, L(), b), 1);  // x lies between in word
  // The stream passed in is the one left out of the question: in phone nothing separates ^left and
  // b, so the answer for word is 0.
  EXPECT_EQ(apart_elsewhere(Stream::word, L(), b), 0);
  vremove_sync(Stream::word, x, nullptr);
  EXPECT_EQ(apart_elsewhere(Stream::phone, L(), b), 0);
}

TEST_F(Edit, AReversedRangeIsRefusedUntouched) {
  SyncMark* a = mark_before(Stream::word, R());
  SyncMark* b = mark_before(Stream::word, R());
  put_int(Stream::word, a, b, 3);
  const std::string before = dump(Stream::word);
  EXPECT_EQ(vdelete_range(Stream::word, b, a), 0);
  // The order of the ends is checked before anything is unlinked, so the dump stays the same.
  EXPECT_EQ(reports().back(), "TESSEL: Internal Error fdeldel");
  EXPECT_EQ(dump(Stream::word), before);
}

class SpineEdit : public Edit {
 protected:
  void SetUp() override {
    // The base set-up empties the tessel, which spine mode requires, so it must come before the
    // switch.
    Edit::SetUp();
    set_order_checking(false);
    ASSERT_TRUE(set_spine_mode());
    set_nonseq_stream(Stream::inp, true);
  }
};

TEST_F(SpineEdit, SpineModeOnlyStartsOnAnEmptyTessel) {
  put_int(Stream::word, L(), R(), 1);
  // The flag is cleared by hand so that the token in word is what makes the next call refuse.
  tessel_state().spine_mode = false;
  EXPECT_EQ(set_spine_mode(), 0);
}

TEST_F(SpineEdit, NewMarkInANonseqStreamAcrossOtherMarksIsNonsequential) {
  SyncMark* w = mark_before(Stream::word, R());
  SyncMark* i = vnew_sync(Stream::inp, L(), R());  // the spine has w between ^left and ^right
  ASSERT_NE(i, nullptr);
  EXPECT_TRUE(is_nonsequential(i));
  EXPECT_FALSE(is_nonsequential(w));
  EXPECT_TRUE(is_nonseq_only(i));
  SyncMark* next = vnew_sync(Stream::word, w, R());
  EXPECT_FALSE(is_nonsequential(next));
  // The two ends, w, i and next make 5. The new word mark must follow w directly, with i elsewhere
  // on the spine.
  EXPECT_EQ(spine_length(), 5);
  EXPECT_EQ(w->spine_right, next);
}

TEST_F(SpineEdit, FreedMarksLeaveTheSpine) {
  SyncMark* a = mark_before(Stream::word, R());
  mark_before(Stream::word, R());
  EXPECT_EQ(spine_length(), 4);
  // Both marks were in word alone, so emptying word frees them and the spine shrinks from 4 to the
  // two ends.
  vdelete_range(Stream::word, L(), R());
  EXPECT_EQ(spine_length(), 2);
  (void)a;
}

// The spine runs ^left x m y ^right, with x alone in Ms, m in word and syllable, y alone in F0.
// Once m leaves word, no stream orders it against x or y, nor x against y; its place still agrees
// with the syllable stream, so it keeps that place and the deletion reports nothing.
TEST_F(SpineEdit, AMarkThatNoStreamOrdersAgainstItsNeighboursKeepsItsPlace) {
  SyncMark* m = vnew_sync(Stream::word, L(), R());
  ASSERT_TRUE(project_sync(m, Stream::syllable));
  SyncMark* x = vnew_sync(Stream::Ms, L(), R());
  SyncMark* y = vnew_sync(Stream::F0, L(), R());
  clear_nonsequential(x);
  clear_nonsequential(y);
  // Moves y behind m by hand, since its own stream does not say on which side of m it belongs. The
  // assertions below confirm the layout before the removal is tried.
  spine_unlink(y);
  spine_insert_after(y, m);
  ASSERT_EQ(L()->spine_right, x);
  ASSERT_EQ(x->spine_right, m);
  ASSERT_EQ(m->spine_right, y);
  ASSERT_TRUE(vremove_sync(Stream::word, m, nullptr));
  EXPECT_TRUE(reports().empty()) << reports().front();
  EXPECT_EQ(x->spine_right, m);
  EXPECT_EQ(m->spine_right, y);
  EXPECT_FALSE(is_nonsequential(m));
  EXPECT_EQ(check_streams(), "");
}

TEST_F(Edit, CheckClearsWorkFieldsAndStaleLinks) {
  SyncMark* m = mark_before(Stream::word, R());
  m->work |= kProcessed;
  m->r_link = m;
  // The mark was added to word alone, so a link in F3 is stale and the check has to clear it.
  m->links[index_of(Stream::F3)].left = L();
  ASSERT_TRUE(vcheck(true));
  EXPECT_EQ(reports().back(), "TESSEL: Internal context flag error in sync 3: processed r-link ");
  EXPECT_EQ(m->work, 0);
  EXPECT_EQ(m->r_link, nullptr);
  EXPECT_TRUE(left_link(m, Stream::F3).is_null());
}

}  // namespace
}  // namespace korvan::testing
