/*
 * Tests the growable text buffer through its three counts: length, capacity and cursor. Writes and
 * deletions act at the cursor, the text stays NUL-terminated, and the capacity includes room for
 * that NUL. Buffers are built through make, which sets the text and then the cursor.
 */
#include "tessel/io/text_buffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace korvan {
namespace {

struct BufferDeleter {
  void operator()(TextBuffer* buffer) const { textbuf_free(buffer); }
};
using Buffer = std::unique_ptr<TextBuffer, BufferDeleter>;

// A cursor out of range, such as -1, is ignored and stays behind the text just written.
Buffer make(const char* text, std::int32_t cursor) {
  Buffer buffer(textbuf_create(0));
  textbuf_put_string(buffer.get(), text, false);
  textbuf_set_cursor(buffer.get(), cursor);
  return buffer;
}

std::string text_of(const TextBuffer* buffer) { return textbuf_data(buffer); }

TEST(TextBufferTest, CapacityIsRoundedToSixteens) {
  struct Case {
    std::int32_t asked, capacity;
  };
  // The capacity is the smallest multiple of 16 above the size asked for, which leaves a place for
  // the NUL: 15 fits in 16, but 16 needs 32. Negative sizes count as 0.
  for (Case c : {Case{0, 16}, Case{-5, 16}, Case{15, 16}, Case{16, 32}, Case{31, 32}}) {
    Buffer buffer(textbuf_create(c.asked));
    EXPECT_EQ(buffer->capacity, c.capacity) << c.asked;
  }
  EXPECT_EQ(round_capacity(0), 16);
  EXPECT_EQ(round_capacity(33), 48);
}

TEST(TextBufferTest, GrowsWhenTheNulNoLongerFits) {
  Buffer buffer(textbuf_create(0));
  for (int i = 0; i < 15; ++i) textbuf_put_char(buffer.get(), 'a', false);
  EXPECT_EQ(buffer->capacity, 16);
  textbuf_put_char(buffer.get(), 'a', false);
  EXPECT_EQ(buffer->capacity, 32);
  EXPECT_EQ(text_of(buffer.get()), std::string(16, 'a'));
}

TEST(TextBufferTest, WritesAtTheCursor) {
  struct Case {
    std::int32_t cursor;
    bool insert;
    const char* text;
    std::int32_t cursor_after;
  };
  // Overwriting can run past the end: at 3, "xy" replaces the d and lengthens the text to 5. In
  // both modes the cursor ends behind the new text.
  for (Case c : {Case{1, false, "axyd", 3}, Case{3, false, "abcxy", 5}, Case{1, true, "axybcd", 3},
                 Case{4, true, "abcdxy", 6}, Case{0, true, "xyabcd", 2}}) {
    Buffer buffer = make("abcd", c.cursor);
    ASSERT_EQ(textbuf_put_string(buffer.get(), "xy", c.insert), 1);
    EXPECT_EQ(text_of(buffer.get()), c.text);
    EXPECT_EQ(buffer->length, static_cast<std::int32_t>(std::string(c.text).size()));
    EXPECT_EQ(buffer->cursor, c.cursor_after);
  }
  Buffer one = make("abcd", 1);
  textbuf_put_char(one.get(), 'X', true);
  // The cursor is at 2 in "aXbcd", so the three characters of -42 replace "bcd".
  textbuf_put_number(one.get(), -42, false);
  EXPECT_EQ(text_of(one.get()), "aX-42");
}

TEST(TextBufferTest, DeletesAtTheCursor) {
  struct Case {
    std::int32_t n;
    const char* text;
  };
  // Only three characters follow the cursor, so a count of 10 removes those and stops.
  for (Case c : {Case{2, "ad"}, Case{10, "a"}, Case{3, "a"}, Case{0, "abcd"}, Case{-1, "abcd"}}) {
    Buffer buffer = make("abcd", 1);
    textbuf_delete(buffer.get(), c.n);
    EXPECT_EQ(text_of(buffer.get()), c.text) << c.n;
    EXPECT_EQ(buffer->cursor, 1);
  }
}

TEST(TextBufferTest, CursorStaysWithinTheText) {
  Buffer buffer = make("abcd", 2);
  EXPECT_EQ(textbuf_move_cursor(buffer.get(), -100), 0);
  EXPECT_EQ(textbuf_move_cursor(buffer.get(), 100), 4);
  // Moving clamps to the ends of the text, whereas setting a position outside it changes nothing.
  EXPECT_EQ(textbuf_set_cursor(buffer.get(), -1), 4);
  EXPECT_EQ(textbuf_set_cursor(buffer.get(), 9), 4);
  EXPECT_TRUE(textbuf_at_end(buffer.get()));
  EXPECT_EQ(textbuf_next_char(buffer.get(), true), '\0');
  EXPECT_EQ(buffer->cursor, 4);
  textbuf_set_cursor(buffer.get(), 3);
  // False only looks at the character; true also steps past it.
  EXPECT_EQ(textbuf_next_char(buffer.get(), false), 'd');
  EXPECT_EQ(textbuf_next_char(buffer.get(), true), 'd');
  EXPECT_EQ(buffer->cursor, 4);
  EXPECT_EQ(textbuf_char_at(buffer.get(), -1), '\0');
  EXPECT_EQ(textbuf_char_at(buffer.get(), 4), '\0');
  EXPECT_EQ(textbuf_char_at(buffer.get(), 0), 'a');
}

TEST(TextBufferTest, CopiesOutARange) {
  Buffer buffer = make("abcd", 0);
  // The filler makes a missing NUL visible in the comparisons.
  char out[8] = "zzzzzzz";
  EXPECT_STREQ(textbuf_substring(buffer.get(), 1, out, 2), "bc");
  EXPECT_STREQ(textbuf_substring(buffer.get(), 2, out, 7), "cd");
  EXPECT_STREQ(textbuf_substring(buffer.get(), 4, out, 3), "");
  // A start equal to the length gives an empty string; one further gives null.
  EXPECT_EQ(textbuf_substring(buffer.get(), 5, out, 3), nullptr);
  EXPECT_EQ(textbuf_substring(buffer.get(), -1, out, 3), nullptr);
}

TEST(TextBufferTest, WritesAnotherBufferAndItself) {
  Buffer buffer = make("abcd", 2);
  Buffer other = make("xy", 0);
  textbuf_put_buffer(buffer.get(), other.get(), true);
  EXPECT_EQ(text_of(buffer.get()), "abxycd");
  // The copy must survive the buffer growing under it.
  Buffer self = make("0123456789abcde", 15);
  textbuf_put_buffer(self.get(), self.get(), false);
  EXPECT_EQ(text_of(self.get()), "0123456789abcde0123456789abcde");
}

TEST(TextBufferTest, ClearKeepsCapacityAndReserveKeepsTheTextValid) {
  Buffer buffer = make("0123456789abcdefghij", -1);
  std::int32_t capacity = buffer->capacity;
  textbuf_clear(buffer.get());
  EXPECT_EQ(buffer->capacity, capacity);
  EXPECT_EQ(text_of(buffer.get()), "");

  Buffer cut = make("abcdef", -1);
  EXPECT_EQ(textbuf_reserve(cut.get(), 0), 0);
  ASSERT_EQ(textbuf_reserve(cut.get(), 4), 1);
  // Reserving takes the size as given, without rounding. Four bytes hold three characters and the
  // NUL, so the text is cut to "abc" and the cursor drops from 6 to 3.
  EXPECT_EQ(cut->capacity, 4);
  EXPECT_EQ(text_of(cut.get()), "abc");
  EXPECT_EQ(cut->length, 3);
  EXPECT_EQ(cut->cursor, 3);
  ASSERT_EQ(textbuf_reserve(cut.get(), 100), 1);
  EXPECT_EQ(text_of(cut.get()), "abc");

  ASSERT_EQ(textbuf_set_length(cut.get(), 200), 1);
  // 200 characters and the NUL need 201 bytes, and the next multiple of 16 is 208.
  EXPECT_EQ(cut->capacity, 208);
  EXPECT_EQ(cut->length, 200);
}

}  // namespace
}  // namespace korvan
