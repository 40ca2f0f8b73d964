/*
 * Exercises the small queries and edits that work on a stream and its marks, plus the lists that
 * name streams and fields. The tests start from an empty tessel whose end marks are 1 and 2, so
 * the first mark a test makes is 3. Most edits are judged by the dumped chain, with marks as
 * numbers and tokens in brackets.
 */
#include <string>

#include "fixture.h"

namespace korvan::testing {
namespace {

using Access = TesselTest;

TEST_F(Access, StreamTextStopsAtTheBufferSize) {
  ASSERT_TRUE(insert_symbols(Stream::phone, R(), "bIt"));
  EXPECT_EQ(dump(Stream::phone), "1 [b] 3 [I] 4 [t] 2");
  char buffer[16];
  // A size of 3 holds two characters and the terminating null, so the text is cut after bI.
  EXPECT_STREQ(get_stream_text(Stream::phone, L(), R(), buffer, 3), "bI");
  EXPECT_STREQ(get_stream_text(Stream::phone, L(), R(), buffer, sizeof buffer), "bIt");
  // A range that runs from ^right back to ^left yields null, not an empty string.
  EXPECT_EQ(get_stream_text(Stream::phone, R(), L(), buffer, sizeof buffer), nullptr);
}

TEST_F(Access, InsertingSymbols) {
  put_enum(Stream::inp, L(), R(), static_cast<std::uint8_t>(InpChar::x));
  ASSERT_TRUE(insert_symbols(Stream::inp, R(), "`a"));  // a new mark first, after the x
  EXPECT_EQ(dump(Stream::inp), "1 [x] 3 [`] 4 [a] 2");
  // The mark before ^right is 4, and its left link is the token between 3 and 4.
  const Token* quote = left_link(prev_in(Stream::inp, R()), Stream::inp).token();
  EXPECT_EQ(*get_inp_name(const_cast<std::uint8_t*>(token_data(quote))),
            static_cast<std::uint8_t>(InpChar::backquote));
  EXPECT_EQ(insert_symbols(Stream::inp, R(), "b\x01z"), 0);  // \x01 names no character
  // A return of 0 does not mean nothing changed: b went in before the bad character was met, and
  // mark 6 now stands beside ^right without a token.
  EXPECT_EQ(dump(Stream::inp), "1 [x] 3 [`] 4 [a] 5 [b] 6 2");
  EXPECT_EQ(insert_symbols(Stream::word, R(), "a"), 0);
  EXPECT_EQ(check_streams(), "");
}

TEST_F(Access, TokensAgreeAround) {
  SyncMark* m = mark_before(Stream::word, R());
  put_gap(Stream::word, L(), m);
  put_gap(Stream::word, m, R());
  EXPECT_EQ(tokens_agree_around(Stream::word, m), 1);
  // ^left has a token on its right side alone and gives 0, whereas the one-sided mark in Ms below
  // gives 1.
  EXPECT_EQ(tokens_agree_around(Stream::word, L()), 0);
  put_int(Stream::word, m, R(), 4);
  EXPECT_EQ(tokens_agree_around(Stream::word, m), 0);
  put_int(Stream::word, L(), m, 4);
  EXPECT_EQ(tokens_agree_around(Stream::word, m), 0);  // not GAP
  SyncMark* t = mark_before(Stream::Ms, R());
  put_int(Stream::Ms, L(), t, 20);
  EXPECT_EQ(tokens_agree_around(Stream::Ms, t), 1);  // nothing on the right
  put_int(Stream::Ms, t, R(), 20);
  EXPECT_EQ(tokens_agree_around(Stream::Ms, t), 1);
  const auto focus = static_cast<std::uint8_t>(Focus::foc);
  put_gap(Stream::word, L(), m);
  put_gap(Stream::word, m, R());
  // Both tokens are GAP again, so it is the focus, set on the left one alone, that makes them
  // differ.
  set_field_left_of(Stream::word, index_of(Field::word_focus), &focus, m);
  EXPECT_EQ(tokens_agree_around(Stream::word, m), 0);
}

TEST_F(Access, ElementsAndEdits) {
  SyncMark* m = new_sync_beside(Stream::word, R(), true);
  put_int(Stream::word, L(), m, 9);
  EXPECT_EQ(has_token_left(Stream::word, m), 1);
  EXPECT_EQ(has_token_right(Stream::word, m), 0);
  EXPECT_EQ(has_token_right(Stream::phone, m), 1);  // no link at all
  EXPECT_EQ(defined_or_next(Stream::word, m), m);
  EXPECT_EQ(defined_or_prev(Stream::phone, m), nullptr);
  EXPECT_EQ(right_element(Stream::word, m).mark(), R());
  EXPECT_EQ(precedes(L(), m), 1);
  EXPECT_EQ(precedes(m, L()), 0);
  SyncMark* after = new_sync_beside(Stream::word, L(), false);  // the token stays right of it
  EXPECT_EQ(dump(Stream::word), "1 4 [9] 3 2");
  std::int16_t gap = kGapInt;
  // Mark 4 lies directly against ^left, so the token fills that empty place without a new mark.
  ASSERT_TRUE(insert_token_before(Stream::word, &gap, "GAP", after));
  EXPECT_EQ(dump(Stream::word), "1 [GAP] 4 [9] 3 2");
  EXPECT_EQ(remove_sync(Stream::word, m), 1);  // nothing to merge on its right
  EXPECT_EQ(dump(Stream::word), "1 [GAP] 4 [9] 2");
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(delete_tokens(Stream::word, L(), R()), 1);
  EXPECT_EQ(empty_stream_checked(Stream::word), 1);
  EXPECT_EQ(dump(Stream::word), "1 2");
}

TEST_F(Access, FieldLists) {
  FieldList all;
  const std::uint8_t every[] = {0};
  // A spec holding just 0 selects everything: 39 entries with 82 fields between them.
  ASSERT_TRUE(field_list_build(&all, every));
  EXPECT_EQ(all.count, 39);
  EXPECT_EQ(all.entries[4].field_count, 11);
  EXPECT_EQ(field_list_total(&all), 82);
  field_list_free(&all);
  EXPECT_EQ(all.entries, nullptr);

  const std::uint8_t two[] = {2, 3, 2, 0, 3, 8, 1, 9};
  FieldList spec;
  ASSERT_TRUE(field_list_build(&spec, two));
  std::string pairs;
  int s = 0;
  int f = 0;
  // The iterator writes its position into s and f and returns 0 at the end, so both must be left
  // alone between calls.
  for (int ok = field_selection_first(&spec, &s, &f); ok;
       ok = field_selection_next(&spec, &s, &f)) {
    pairs += std::to_string(s) + "." + std::to_string(f) + " ";
  }
  EXPECT_EQ(pairs, "3.0 3.3 8.0 8.9 ");
  field_list_free(&spec);

  heap_set_alloc_limit(-1);
  FieldList empty;
  EXPECT_EQ(field_selection_first(&empty, &s, &f), 0);
}

TEST_F(Access, VariableReferences) {
  const std::uint8_t ref[] = {0x01, 0x02};
  // The high byte comes first: 0x0102 is 258, and half of that is 129.
  EXPECT_EQ(var_ref_half(ref), 0x0102 / 2);
  EXPECT_EQ(var_ref_half(nullptr), 0);
  const std::uint8_t list[] = {0, 1, 0x80, 0x05};
  EXPECT_STREQ(var_slot_text(list, 0), "");  // no frames to look in
  EXPECT_EQ(var_ref_target(list, 0), nullptr);
}

TEST_F(Access, SelectingNonseqStreams) {
  const int streams[] = {0, 1, 0, 77};
  EXPECT_EQ(select_streams(streams, 4), 0);
  EXPECT_TRUE(is_nonseq_stream(Stream::inp));
  EXPECT_TRUE(is_nonseq_stream(Stream::inton_phr));
  EXPECT_FALSE(is_nonseq_stream(Stream::word));
  // The repeated 0 counts once and 77 not at all, which leaves 2.
  EXPECT_EQ(tessel_state().selection_count, 2);
  // A new selection replaces the previous one, so inton_phr drops out.
  EXPECT_EQ(select_streams(streams, 1), 0);
  EXPECT_FALSE(is_nonseq_stream(Stream::inton_phr));
}

}  // namespace
}  // namespace korvan::testing
