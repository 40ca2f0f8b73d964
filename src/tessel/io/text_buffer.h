// TextBuffer: a growable NUL-terminated string with a cursor.
//
// It carries every line a logical file reads, the text of the text-buffer file kind, the host
// link's two channels and the message-box kind's collected line. Writes happen at the cursor,
// inserting or overwriting; reads walk the cursor or copy a range out.
//
// Capacity grows in steps of 16 bytes and is never below length + 1. An operation that needs
// memory it cannot get returns 0 (or null) and leaves text, length and cursor as they were; the
// callers report. Not thread-safe.
#pragma once

#include <cstdint>

namespace korvan {

struct TextBuffer {
  char* text;             // owned; text[length] is NUL
  std::int32_t capacity;  // bytes allocated for text
  std::int32_t length;    // characters before the NUL
  std::int32_t cursor;    // 0..length
};

// n rounded up to a multiple of 16; 0 gives 16.
std::int32_t round_capacity(std::int32_t n);

// A new empty buffer with room for n characters (16 bytes when n <= 0); null when memory fails.
TextBuffer* textbuf_create(std::int32_t n);
// Frees the buffer (null is ignored); returns null.
TextBuffer* textbuf_free(TextBuffer* buffer);
// Empties the buffer and puts the cursor at 0, keeping the capacity; returns the buffer.
TextBuffer* textbuf_clear(TextBuffer* buffer);

// Writes at the cursor, inserting or overwriting (and extending the text when the write runs past
// its end); the cursor ends behind what was written. 1, or 0 when memory fails.
int textbuf_put_char(TextBuffer* buffer, char c, bool insert);
int textbuf_put_string(TextBuffer* buffer, const char* s, bool insert);
int textbuf_put_number(TextBuffer* buffer, std::int16_t value, bool insert);
// Writes other's length characters; other may be the buffer itself.
int textbuf_put_buffer(TextBuffer* buffer, const TextBuffer* other, bool insert);

// Removes n characters at the cursor; n at or past the rest cuts the text at the cursor, n < 1
// removes nothing. The cursor stays.
void textbuf_delete(TextBuffer* buffer, std::int32_t n);

std::int32_t textbuf_length(const TextBuffer* buffer);
// Moves the cursor by amount, kept within 0..length; returns the new cursor.
std::int32_t textbuf_move_cursor(TextBuffer* buffer, std::int32_t amount);
// Puts the cursor at pos (at the end for a negative pos or one past the end); returns it.
std::int32_t textbuf_set_cursor(TextBuffer* buffer, std::int32_t pos);
bool textbuf_at_end(const TextBuffer* buffer);
// The character at pos, NUL outside 0..length - 1.
char textbuf_char_at(const TextBuffer* buffer, std::int32_t pos);
// The character at the cursor (NUL at the end); with advance the cursor then moves one on.
char textbuf_next_char(TextBuffer* buffer, bool advance);
// The NUL-terminated text, valid until the next write.
const char* textbuf_data(const TextBuffer* buffer);
// Copies at most n characters from pos into destination (n + 1 bytes) and NUL-terminates it;
// returns destination, or null when pos lies outside 0..length.
char* textbuf_substring(const TextBuffer* buffer, std::int32_t pos, char* destination,
                        std::int16_t n);
// Makes room for n characters and sets the length to n; the caller writes the NUL. 1, or 0 when
// memory fails.
int textbuf_set_length(TextBuffer* buffer, std::int32_t n);
// Reallocates the text to exactly n bytes (n <= 0: 0). Shrinking below the text cuts it to
// n - 1 characters. 1, or 0 when memory fails.
int textbuf_reserve(TextBuffer* buffer, std::int32_t n);

}  // namespace korvan
