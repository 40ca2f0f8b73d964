// The text-buffer, console, null and standard-error file kinds. Every line they deliver ends the
// same way: its characters, one blank unless they already end with one, and a newline.
#include <cstdio>

#include "tessel/io/physical_file.h"

namespace korvan {
namespace {

// The blank must go in before the newline, and a failed blank stops the newline: "ab" becomes
// "ab", blank, newline, while an empty line becomes blank, newline.
int finish_line(TextBuffer* line) {
  return (ensure_trailing_blank(line) != 0 && textbuf_put_char(line, '\n', false) != 0) ? 1 : 0;
}

// Serves as the close operation of all four kinds here. For the text-buffer kind this leaves the
// buffer and the data slot untouched, so the text can still be used after the close.
int succeed(PhysicalFileKind* /*self*/) { return 1; }
int succeed_open(PhysicalFileKind* /*self*/, FileMode /*mode*/) { return 1; }
// End of console input therefore shows up only as a 0 from console_read_line, not through the end
// test.
int never_at_end(PhysicalFileKind* /*self*/) { return 0; }

int write_stream(std::FILE* stream, const char* text, bool flush) {
  // The null test has to come first, because fputs needs a valid string.
  if (text == nullptr || std::fputs(text, stream) < 0) return 0;
  if (flush) std::fflush(stream);
  return 1;
}

// --- text buffer

TextBuffer* buffer_of(const PhysicalFileKind* self) { return static_cast<TextBuffer*>(self->data); }

// Reading and writing share the buffer's single cursor, so the mode decides where it starts: read
// keeps the text and goes to 0, write discards the text, append keeps it and goes to the end.
int textbuf_file_open(PhysicalFileKind* self, FileMode mode) {
  TextBuffer* buffer = buffer_of(self);
  if (buffer == nullptr) return 0;
  switch (mode) {
    case FileMode::read:
      textbuf_set_cursor(buffer, 0);
      break;
    case FileMode::write:
      textbuf_clear(buffer);
      break;
    case FileMode::append:
      // textbuf_file_write overwrites at the cursor, so appended text would replace old text if
      // the cursor were not at the end.
      textbuf_set_cursor(buffer, -1);
      break;
  }
  return 1;
}

int textbuf_file_read_line(PhysicalFileKind* self, TextBuffer* line, const char* /*prompt*/) {
  TextBuffer* buffer = buffer_of(self);
  if (buffer == nullptr) return 0;
  // The newline is consumed but not copied, and finish_line adds a new one. With "ab\ncd" the
  // first call stops with the cursor at 3; the second ends on the NUL given at the end of the
  // buffer, with the cursor at 5.
  for (char c = textbuf_next_char(buffer, true); c != '\0' && c != '\n';
       c = textbuf_next_char(buffer, true)) {
    if (textbuf_put_char(line, c, false) == 0) return 0;
  }
  return finish_line(line);
}

int textbuf_file_write(PhysicalFileKind* self, const char* text, bool /*flush*/) {
  TextBuffer* buffer = buffer_of(self);
  if (buffer == nullptr || text == nullptr) return 0;
  return textbuf_put_string(buffer, text, false);
}

int textbuf_file_at_end(PhysicalFileKind* self) {
  TextBuffer* buffer = buffer_of(self);
  // A missing buffer counts as used up, so a caller that tests for the end does not go on to read
  // from it.
  return (buffer == nullptr || textbuf_at_end(buffer)) ? 1 : 0;
}

// --- console

int console_read_line(PhysicalFileKind* /*self*/, TextBuffer* line, const char* prompt) {
  if (prompt != nullptr) {
    std::fputs(prompt, stdout);
    // A prompt without a newline could otherwise stay in the stream's buffer while getchar waits.
    std::fflush(stdout);
  }
  // Kept as an int so that EOF stays distinct from every character value.
  int c = std::getchar();
  if (c == EOF) return 0;  // nothing more can be read
  // End of input after at least one character still delivers the partial line.
  for (; c != EOF && c != '\n'; c = std::getchar()) {
    if (textbuf_put_char(line, static_cast<char>(c), false) == 0) return 0;
  }
  return finish_line(line);
}

int console_write(PhysicalFileKind* /*self*/, const char* text, bool flush) {
  return write_stream(stdout, text, flush);
}

// --- null

int null_read_line(PhysicalFileKind* /*self*/, TextBuffer* line, const char* /*prompt*/) {
  return textbuf_put_char(line, '\n', false);
}

// Succeeds without looking at the text, so even a null text gives 1 here.
int null_write(PhysicalFileKind* /*self*/, const char* /*text*/, bool /*flush*/) { return 1; }

// --- standard error

int stderr_read_line(PhysicalFileKind* /*self*/, TextBuffer* /*line*/, const char* /*prompt*/) {
  return 1;
}

int stderr_write(PhysicalFileKind* /*self*/, const char* text, bool flush) {
  return write_stream(stderr, text, flush);
}

}  // namespace

const PhysicalFileKind textbuf_file_kind = {"",
                                            nullptr,
                                            textbuf_file_open,
                                            textbuf_file_read_line,
                                            textbuf_file_write,
                                            textbuf_file_at_end,
                                            succeed};
const PhysicalFileKind console_file_kind = {
    "", nullptr, succeed_open, console_read_line, console_write, never_at_end, succeed};
const PhysicalFileKind null_file_kind = {"",         nullptr,      succeed_open, null_read_line,
                                         null_write, never_at_end, succeed};
const PhysicalFileKind stderr_file_kind = {
    "", nullptr, succeed_open, stderr_read_line, stderr_write, never_at_end, succeed};

}  // namespace korvan
