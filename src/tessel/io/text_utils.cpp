/*
 * Provides separate string helpers that work directly on the caller's memory and allocate nothing:
 * one resolves escapes in place, one parses a small integer, and one shortens text with dots.
 * Their text arguments must be non-null and NUL-terminated.
 */
#include "tessel/io/text_utils.h"

#include <cctype>
#include <cstring>

namespace korvan {
namespace {

constexpr int kLargestInt16 = 32767;

bool is_octal(char c) { return c >= '0' && c <= '7'; }
bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads the escape behind a backslash at *from (which points past the backslash).
char read_escape(const char*& from) {
  if (is_octal(*from)) {
    int code = 0;
    // Stops after three digits, so the digits 1014 give code 65 and leave the 4 as an ordinary
    // character.
    for (int digits = 0; digits < 3 && is_octal(*from); ++digits) code = code * 8 + (*from++ - '0');
    return static_cast<char>(code);
  }
  switch (char c = *from++) {
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return c;
  }
}

}  // namespace

int unescape_literal(char* text, char quote, char end) {
  const char* from = text;
  if (quote != '\0') {
    if (*from != quote) return -1;
    ++from;
  }
  char* to = text;
  // Writing in place works because to never overtakes from: an escape reads at least two
  // characters and writes one. An escaped end character is consumed by read_escape and so does not
  // end the loop.
  while (*from != '\0' && *from != end) {
    char c = *from++;
    // A backslash that ends the text has nothing to escape; it stays as it is.
    if (c == '\\' && *from != '\0') c = read_escape(from);
    *to++ = c;
  }
  *to = '\0';
  return static_cast<int>(to - text);
}

int parse_int16(const char* text, std::int16_t* out) {
  const char* c = text;
  bool negative = *c == '-';
  if (negative) ++c;
  while (is_space(*c)) ++c;
  if (!is_digit(*c)) return 0;
  int value = 0;
  for (; is_digit(*c); ++c) {
    value = value * 10 + (*c - '0');
    // Checked after each digit, so value never exceeds 327679 and cannot overflow an int.
    if (value > kLargestInt16) return 0;
    *out = static_cast<std::int16_t>(negative ? -value : value);
  }
  while (is_space(*c)) ++c;
  return *c == '\0' ? 1 : 0;
}

void truncate_with_dots(char* destination, const char* source, int n) {
  if (n < 0) n = 0;
  auto length = static_cast<int>(std::strlen(source));
  int copied = length < n ? length : n;
  std::memcpy(destination, source, static_cast<std::size_t>(copied));
  destination[copied] = '\0';
  if (length <= n) return;
  // For "abcdefgh", n = 5 gives "ab..." and n = 2 gives "..".
  for (int i = copied - 1; i >= 0 && i >= copied - 3; --i) destination[i] = '.';
}

}  // namespace korvan
