/*
 * Keeps a heap-allocated string with a cursor, through which text is written and read. The put
 * functions for characters, strings, numbers and buffers all end in put_chars, which asks
 * make_room for space before it changes anything, so a failed allocation leaves the old content
 * intact. Reads and cursor moves work on the same cursor, so a caller that switches between
 * reading and writing must place it first. Apart from textbuf_free, the functions expect a buffer
 * that exists.
 */
#include "tessel/io/text_buffer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace korvan {
namespace {

constexpr std::int32_t kStep = 16;

// Makes room for n characters and their NUL, growing in steps; false when memory fails.
bool make_room(TextBuffer* buffer, std::int32_t n) {
  if (buffer->capacity >= n + 1) return true;
  std::int32_t capacity = round_capacity(n + 1);
  auto* text = static_cast<char*>(std::realloc(buffer->text, static_cast<std::size_t>(capacity)));
  // When realloc fails the old block is still valid and owned by the buffer, so text and capacity
  // change only after this test.
  if (text == nullptr) return false;
  buffer->text = text;
  buffer->capacity = capacity;
  return true;
}

// Writes n characters at the cursor; source must not lie inside the buffer's text.
int put_chars(TextBuffer* buffer, const char* source, std::int32_t n, bool insert) {
  std::int32_t rest = buffer->length - buffer->cursor;
  // Overwriting lengthens the text only by what runs past its end. With length 5, cursor 3 and n
  // 4, rest is 2: overwriting adds 2 and gives length 7, inserting adds 4 and gives length 9; the
  // cursor ends at 7 both times.
  std::int32_t extra = insert ? n : (n > rest ? n - rest : 0);
  if (!make_room(buffer, buffer->length + extra)) return 0;
  // Taken after make_room, since growing may move the text to another block.
  char* at = buffer->text + buffer->cursor;
  // The tail must move before the copy below writes over it. Its NUL is not moved but written anew
  // at the new length.
  if (insert) std::memmove(at + n, at, static_cast<std::size_t>(rest));
  std::memcpy(at, source, static_cast<std::size_t>(n));
  buffer->length += extra;
  buffer->text[buffer->length] = '\0';
  buffer->cursor += n;
  return 1;
}

}  // namespace

std::int32_t round_capacity(std::int32_t n) {
  if (n <= 0) return kStep;
  // Subtracting 1 first keeps exact multiples as they are: 16 gives 16, 17 gives 32.
  return ((n - 1) / kStep + 1) * kStep;
}

TextBuffer* textbuf_create(std::int32_t n) {
  // The extra 1 is for the NUL, so n = 15 takes 16 bytes and n = 16 takes 32.
  std::int32_t capacity = n <= 0 ? kStep : round_capacity(n + 1);
  auto* buffer = static_cast<TextBuffer*>(std::malloc(sizeof(TextBuffer)));
  if (buffer == nullptr) return nullptr;
  buffer->text = static_cast<char*>(std::malloc(static_cast<std::size_t>(capacity)));
  if (buffer->text == nullptr) {
    std::free(buffer);
    return nullptr;
  }
  buffer->text[0] = '\0';
  buffer->capacity = capacity;
  buffer->length = 0;
  buffer->cursor = 0;
  return buffer;
}

TextBuffer* textbuf_free(TextBuffer* buffer) {
  if (buffer != nullptr) {
    std::free(buffer->text);
    std::free(buffer);
  }
  return nullptr;
}

TextBuffer* textbuf_clear(TextBuffer* buffer) {
  buffer->length = 0;
  buffer->cursor = 0;
  buffer->text[0] = '\0';
  return buffer;
}

int textbuf_put_char(TextBuffer* buffer, char c, bool insert) {
  return put_chars(buffer, &c, 1, insert);
}

int textbuf_put_string(TextBuffer* buffer, const char* s, bool insert) {
  return put_chars(buffer, s, static_cast<std::int32_t>(std::strlen(s)), insert);
}

int textbuf_put_number(TextBuffer* buffer, std::int16_t value, bool insert) {
  char digits[20];
  std::snprintf(digits, sizeof digits, "%d", value);
  return textbuf_put_string(buffer, digits, insert);
}

int textbuf_put_buffer(TextBuffer* buffer, const TextBuffer* other, bool insert) {
  if (other != buffer) return put_chars(buffer, other->text, other->length, insert);
  // Writing a buffer into itself: the text moves while it is written, so copy it first.
  auto* copy = static_cast<char*>(std::malloc(static_cast<std::size_t>(other->length) + 1));
  if (copy == nullptr) return 0;
  std::memcpy(copy, other->text, static_cast<std::size_t>(other->length));
  int written = put_chars(buffer, copy, other->length, insert);
  std::free(copy);
  return written;
}

void textbuf_delete(TextBuffer* buffer, std::int32_t n) {
  std::int32_t rest = buffer->length - buffer->cursor;
  // Tested before n < 1, yet harmless for n = 0 at the end of the text, where length already
  // equals the cursor.
  if (n >= rest) {
    buffer->length = buffer->cursor;
    buffer->text[buffer->length] = '\0';
    return;
  }
  if (n < 1) return;
  char* at = buffer->text + buffer->cursor;
  // The added 1 carries the NUL along. Deleting 2 at cursor 1 of "abcdef" moves "def" and its NUL,
  // leaving "adef".
  std::memmove(at, at + n, static_cast<std::size_t>(rest - n) + 1);
  buffer->length -= n;
}

std::int32_t textbuf_length(const TextBuffer* buffer) { return buffer->length; }

std::int32_t textbuf_move_cursor(TextBuffer* buffer, std::int32_t amount) {
  // Added in 64 bits, so a very large amount is clamped below instead of overflowing.
  std::int64_t cursor = static_cast<std::int64_t>(buffer->cursor) + amount;
  if (cursor < 0) cursor = 0;
  if (cursor > buffer->length) cursor = buffer->length;
  buffer->cursor = static_cast<std::int32_t>(cursor);
  return buffer->cursor;
}

std::int32_t textbuf_set_cursor(TextBuffer* buffer, std::int32_t pos) {
  buffer->cursor = (pos < 0 || pos > buffer->length) ? buffer->length : pos;
  return buffer->cursor;
}

bool textbuf_at_end(const TextBuffer* buffer) { return buffer->cursor == buffer->length; }

char textbuf_char_at(const TextBuffer* buffer, std::int32_t pos) {
  if (pos < 0 || pos >= buffer->length) return '\0';
  return buffer->text[pos];
}

char textbuf_next_char(TextBuffer* buffer, bool advance) {
  if (buffer->cursor >= buffer->length) return '\0';
  char c = buffer->text[buffer->cursor];
  if (advance) ++buffer->cursor;
  return c;
}

const char* textbuf_data(const TextBuffer* buffer) { return buffer->text; }

char* textbuf_substring(const TextBuffer* buffer, std::int32_t pos, char* destination,
                        std::int16_t n) {
  if (pos < 0 || pos > buffer->length) return nullptr;
  std::int32_t count = buffer->length - pos;
  // A negative n copies nothing and yields an empty string.
  if (count > n) count = n < 0 ? 0 : n;
  std::memcpy(destination, buffer->text + pos, static_cast<std::size_t>(count));
  destination[count] = '\0';
  return destination;
}

int textbuf_set_length(TextBuffer* buffer, std::int32_t n) {
  if (!make_room(buffer, n)) return 0;
  buffer->length = n;
  return 1;
}

int textbuf_reserve(TextBuffer* buffer, std::int32_t n) {
  if (n <= 0) return 0;
  auto* text = static_cast<char*>(std::realloc(buffer->text, static_cast<std::size_t>(n)));
  if (text == nullptr) return 0;
  buffer->text = text;
  buffer->capacity = n;
  // One byte is kept for the NUL: reserving 4 bytes for "abcdef" leaves "abc", and a cursor at 5
  // comes back to 3.
  if (buffer->length > n - 1) {
    buffer->length = n - 1;
    buffer->text[buffer->length] = '\0';
    if (buffer->cursor > buffer->length) buffer->cursor = buffer->length;
  }
  return 1;
}

}  // namespace korvan
