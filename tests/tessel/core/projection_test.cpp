#include "fixture.h"

namespace korvan::testing {
namespace {

using Projection = TesselTest;

TEST_F(Projection, BetweenMarksLinkedStraightCreatesNoToken) {
  SyncMark* m = mark_before(Stream::word, R());
  ASSERT_TRUE(project_sync(m, Stream::syllable));
  EXPECT_EQ(dump(Stream::syllable), "1 3 2");
  EXPECT_FALSE(is_single_stream(m));
  EXPECT_EQ(project_sync(m, Stream::syllable), 1);  // already there: unchanged
  EXPECT_EQ(dump(Stream::syllable), "1 3 2");
  EXPECT_EQ(check_streams(), "");
}

TEST_F(Projection, IntoAGapTokenLeavesTwoGapTokens) {
  put_gap(Stream::F0, L(), R());
  SyncMark* m = mark_before(Stream::word, R());
  ASSERT_TRUE(project_sync(m, Stream::F0));
  EXPECT_EQ(dump(Stream::F0), "1 [GAP] 3 [GAP] 2");
  EXPECT_EQ(check_streams(), "");
}

TEST_F(Projection, IntoAValueNeedsOrderCheckingOff) {
  put_int(Stream::F0, L(), R(), 1100);
  SyncMark* m = mark_before(Stream::word, R());
  EXPECT_EQ(project_sync(m, Stream::F0), 0);
  EXPECT_EQ(reports().back(),
            "CTXT: The projection of sync mark 3 into stream F0, 1...2 falls on a non-GAP token");
  set_order_checking(false);
  ASSERT_TRUE(project_sync(m, Stream::F0));
  EXPECT_EQ(dump(Stream::F0), "1 [1100] 3 [1100] 2");
}

// The copy of the split token is obtained before anything is linked, so a failing heap leaves
// the stream and the mark as they were.
TEST_F(Projection, FailedSplitLeavesTheStreamAsItWas) {
  put_gap(Stream::F0, L(), R());
  SyncMark* m = mark_before(Stream::word, R());
  heap_set_alloc_limit(0);
  EXPECT_EQ(project_sync(m, Stream::F0), 0);
  EXPECT_EQ(reports().back(), "VPROJECT: Can't allocate token");
  EXPECT_EQ(dump(Stream::F0), "1 [GAP] 2");
  EXPECT_FALSE(is_defined(m, Stream::F0));
  EXPECT_TRUE(is_single_stream(m));
  EXPECT_EQ(check_streams(), "");
}

TEST_F(Projection, RefusedRanges) {
  SyncMark* x = mark_before(Stream::phone, R());
  put_enum(Stream::phone, L(), x, 3);
  put_enum(Stream::phone, x, R(), 4);
  SyncMark* m = mark_before(Stream::word, R());
  struct Case {
    Link l, r;
    const char* report;
  };
  const Case cases[] = {
      {R(), L(), "CTXT: The projection range 2...1 for sync mark 4 is invalid"},
      {L(), R(), "CTXT: The projection of sync mark 4 into stream phone, 1...2 is ambiguous"},
      {right_link(L(), Stream::phone), R(),
       "CTXT: The projection of sync mark 4 into stream phone is ambiguous"},
      {right_link(L(), Stream::phone), left_link(R(), Stream::phone),
       "CTXT: Invalid projection range in stream phone"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vproject(m, c.l, c.r, Stream::phone), 0);
    EXPECT_EQ(reports().back(), c.report);
  }
  EXPECT_EQ(dump(Stream::phone), "1 [d] 3 [t] 2");
}

TEST_F(Projection, BesideAPoint) {
  SyncMark* p = mark_before(Stream::phone, R());
  put_enum(Stream::phone, L(), p, 3);
  put_enum(Stream::phone, p, R(), 4);
  SyncMark* m = mark_before(Stream::word, R());
  SyncMark* n = mark_before(Stream::word, m);
  ASSERT_TRUE(project_after(m, p, Stream::phone));
  EXPECT_EQ(dump(Stream::phone), "1 [d] 3 4 [t] 2");
  EXPECT_EQ(project_after(m, p, Stream::phone), 1);
  EXPECT_EQ(project_before(m, p, Stream::phone), 0);
  EXPECT_EQ(reports().back(),
            "CTXT: 4 is already defined in phone, and project (...3) is incompatible with it");
  EXPECT_EQ(project_after(n, m, Stream::syllable), 0);
  EXPECT_EQ(reports().back(), "CTXT: The projection point syllable (4...) is undefined");
  EXPECT_EQ(project_after(n, m, Stream::phone), 0);  // n lies before m in word
  EXPECT_EQ(reports().back(),
            "CTXT: The projection point phone (4...) is not in the context 1...4 of 5");
  ASSERT_TRUE(project_before(n, p, Stream::phone));
  EXPECT_EQ(dump(Stream::phone), "1 [d] 5 3 4 [t] 2");
  EXPECT_EQ(project_beside(nullptr, Stream::phone, p, true), 0);
  EXPECT_EQ(check_streams(), "");
}

// i lies after w in inp and word, but the spine has w before i. Neighbours in a nonseq stream are
// found through the streams, in spine mode too; elsewhere the spine answers.
TEST_F(Projection, NonseqStreamsSearchTheStreamsEvenInSpineMode) {
  set_order_checking(false);
  ASSERT_TRUE(set_spine_mode());
  set_nonseq_stream(Stream::inp, true);
  SyncMark* i = vnew_sync(Stream::inp, L(), R());
  ASSERT_TRUE(project_sync(i, Stream::word));
  ASSERT_TRUE(project_sync(i, Stream::phone));
  SyncMark* w = vnew_sync(Stream::word, i, R());
  ASSERT_TRUE(project_sync(w, Stream::syllable));
  spine_unlink(w);
  spine_insert_after(w, L());
  EXPECT_EQ(sync_neighbour(Side::left, true, w, Stream::inp).mark(), i);
  EXPECT_EQ(sync_neighbour(Side::left, true, w, Stream::phone).mark(), L());
  EXPECT_EQ(sync_neighbour(Side::right, true, w, Stream::inp).mark(), R());
  EXPECT_EQ(sync_neighbour(Side::left, false, w, Stream::inp), Link{});
  for (SyncMark* m : {L(), R(), i, w}) {
    EXPECT_EQ(m->queue_link, nullptr);
    EXPECT_EQ(m->work, 0);
  }
}

// r lost its place on the spine when a word mark was made across it. t is made right behind r
// in phone, as the end of a transition is, and u right before it: whichever stream r and t go
// into, t lands behind r, so that the interval r..t runs forwards, and r is u's right neighbour.
TEST_F(Projection, MarksMadeBesideANonsequentialMarkKeepItsOrder) {
  set_order_checking(false);
  ASSERT_TRUE(set_spine_mode());
  SyncMark* r = vnew_sync(Stream::phone, L(), R());
  ASSERT_NE(vnew_sync(Stream::word, L(), R()), nullptr);
  ASSERT_TRUE(is_nonsequential(r));
  put_enum(Stream::phone, L(), r, 1);
  put_enum(Stream::phone, r, R(), 2);
  SyncMark* t = vnew_sync(Stream::phone, r, right_link(r, Stream::phone));
  SyncMark* u = vnew_sync(Stream::phone, left_link(r, Stream::phone), r);
  ASSERT_TRUE(project_sync(r, Stream::Ms));
  EXPECT_EQ(sync_neighbour(Side::right, true, u, Stream::Ms).mark(), r);
  EXPECT_EQ(sync_neighbour(Side::left, true, t, Stream::Ms).mark(), r);
  ASSERT_TRUE(project_sync(t, Stream::Ms));
  EXPECT_EQ(dump(Stream::Ms), "1 3 5 2");
  EXPECT_TRUE(put_int(Stream::Ms, r, t, 30));
  EXPECT_EQ(dump(Stream::Ms), "1 3 [30] 5 2");
  EXPECT_TRUE(reports().empty()) << reports().front();
  EXPECT_EQ(check_streams(), "");
}

// Several candidates: the one nearest to m in the stream wins the race.
TEST_F(Projection, SearchPicksTheNearestCandidate) {
  SyncMark* a = mark_before(Stream::phone, R());
  SyncMark* b = mark_before(Stream::phone, R());
  SyncMark* m = mark_before(Stream::word, R());
  ASSERT_TRUE(project_before(a, m, Stream::word));  // word: ^left a m ^right
  ASSERT_TRUE(project_sync(b, Stream::syllable));
  ASSERT_TRUE(project_after(m, b, Stream::syllable));  // syllable: ^left b m ^right
  EXPECT_EQ(sync_neighbour(Side::left, true, m, Stream::phone).mark(), b);
  EXPECT_EQ(sync_neighbour(Side::right, true, m, Stream::phone).mark(), R());
  ASSERT_TRUE(project_sync(m, Stream::phone));
  EXPECT_EQ(dump(Stream::phone), "1 3 4 5 2");
}

TEST_F(Projection, ContextWorkSpace) {
  EXPECT_EQ(vctxtinit(), 1);
  EXPECT_EQ(report_nonsequentiality(L(), Stream::inp, "d8"), 0);
  EXPECT_TRUE(reports().empty());  // reported in spine mode only
}

}  // namespace
}  // namespace korvan::testing
