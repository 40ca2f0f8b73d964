// Cutting input into words. One character at a time from the logical file: a backslash escape
// is stored as it is and never delimits; a newline ends the word (and is pushed back when the
// word has characters); the stream's quote characters bracket words with spaces in them; a space
// ends a word of a multi-character stream; in a single-character stream each character is a word,
// a space too when the stream has a blank value.
#include "tessel/machine/typed_input.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "tessel/io/error.h"
#include "tessel/io/logical_file.h"

namespace korvan {

namespace {

constexpr int kEnd = -1;

void store(Word& word, int c) {
  if (word.length + 1 < kWordBufferSize) {
    word.text[word.length++] = static_cast<char>(c);
    word.text[word.length] = '\0';
  } else {
    word.overlong = true;
  }
}

void clear(Word& word) { word = Word{}; }

int last_char(const Word& word, int otherwise) {
  return word.length > 0 ? static_cast<unsigned char>(word.text[word.length - 1]) : otherwise;
}

bool is_octal(int c) { return c >= '0' && c <= '7'; }

int hex_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void push_back(int lfile, int c) {
  if (c != kEnd && c != 0) lfile_ungetc(lfile);
}

// Whether a blank is itself a value of the stream (as in inp). Where it is not, a blank between
// the characters of a single-character stream only separates them: every line a logical file
// delivers ends with one.
bool blank_is_value(const StreamDescriptor& d) {
  const FieldDescriptor& f = d.fields[0];
  for (int i = 0; i < f.value_count; ++i) {
    if (f.value_names[i] != nullptr && std::strcmp(f.value_names[i], " ") == 0) return true;
  }
  return false;
}

}  // namespace

int read_escape(int lfile) {
  int c = lfile_getc(lfile);
  int value = 0;
  if (is_octal(c)) {
    for (; is_octal(c); c = lfile_getc(lfile)) value = value * 8 + (c - '0');
    push_back(lfile, c);
    return value & 0xFF;
  }
  if (c == 'x' || c == 'X') {
    for (c = lfile_getc(lfile); hex_value(c) >= 0; c = lfile_getc(lfile)) {
      value = value * 16 + hex_value(c);
    }
    push_back(lfile, c);
    return value & 0xFF;
  }
  switch (c) {
    case 'a':
      return 7;
    case 'b':
      return 8;
    case 'f':
      return 12;
    case 'n':
      return 10;
    case 'r':
      return 13;
    case 't':
      return 9;
    case 'v':
      return 11;
    default:
      return c;
  }
}

int read_word(Stream s, int lfile, Word& word) {
  const StreamDescriptor& d = stream_descriptor(s);
  const bool single = d.single_char != 0;
  const int open = static_cast<unsigned char>(d.left_quote);
  const int close = static_cast<unsigned char>(d.right_quote);
  bool quoted = false;
  clear(word);
  for (;;) {
    int c = lfile_getc(lfile);
    if (c == '\\') {
      c = read_escape(lfile);
      if (c == kEnd) {  // a backslash that ends the input escapes nothing
        clear(word);
        return 0;
      }
      store(word, c);
      if (single && !quoted) return last_char(word, 0);
      continue;
    }
    if (c == '\n') {
      if (quoted) {
        if (single) {
          clear(word);
          store(word, open);
          return open;
        }
        return report_error("TESLIO", "Open quote without a matching close quote");
      }
      if (word.length == 0 && !word.overlong) return '\n';
      lfile_ungetc(lfile);
      return last_char(word, '\n');
    }
    if (c == 0 || c == kEnd) {
      clear(word);
      return 0;
    }
    if (c == open && !quoted) {
      quoted = true;
    } else if (c == open) {
      if (open == close) return last_char(word, c);
      return report_error("TESLIO", "Invalid open quote after %c", last_char(word, ' '));
    } else if (c == close) {
      if (quoted) return last_char(word, c);
      return report_error("TESLIO", "Invalid closing quote after %c", last_char(word, ' '));
    } else if (c == ' ' && !quoted && (!single || !blank_is_value(d))) {
      if (word.length > 0 || word.overlong) return ' ';
    } else {
      store(word, c);
      if (single && !quoted) return c;
    }
  }
}

int read_plain_word(int lfile, Word& word) {
  clear(word);
  for (;;) {
    const int c = lfile_getc(lfile);
    if (c == 0 || c == kEnd) return 0;
    if (c == '\n') return '\n';
    if (c == ' ') {
      if (word.length > 0 || word.overlong) return ' ';
      continue;
    }
    store(word, c);
  }
}

int is_integer_text(const char* text) {
  if (text[0] == '\0') return 0;
  const char first = text[0];
  if (first != '-' && first != '+' && (first < '0' || first > '9')) return 0;
  for (const char* p = text + 1; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return 0;
  }
  return 1;
}

int is_float_text(const char* text) {
  const char first = text[0];
  if (first != '-' && first != '+' && first != '.' && (first < '0' || first > '9')) return 0;
  int points = first == '.' ? 1 : 0;
  for (const char* p = text + 1; *p != '\0'; ++p) {
    if (*p == '.') {
      ++points;
    } else if (*p < '0' || *p > '9') {
      return 0;
    }
  }
  return points <= 1 && text[std::strlen(text) - 1] != '.' ? 1 : 0;
}

int teslio_report(int input_lfile, const char* tag, const char* format, ...) {
  const int out =
      lfile_builtin(input_lfile == lfile_builtin(BuiltinLfile::cmdin) ? BuiltinLfile::cmdout
                                                                      : BuiltinLfile::pgmout);
  char message[256];
  va_list args;
  va_start(args, format);
  // The analyzer loses track of va_start when it checks several files in one run.
  // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  char head[64];
  std::snprintf(head, sizeof head, "Error: %s: ", tag != nullptr ? tag : "");
  lfile_write(out, head, false);
  lfile_write(out, message, true);
  return 0;
}

}  // namespace korvan
