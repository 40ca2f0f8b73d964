/*
 * Checks three text helpers against tables of inputs: strict parsing of a 16-bit number, in-place
 * resolving of backslash escapes, and shortening with dots. A table row is one call, and its text
 * is streamed into the failure message so that a broken row can be found.
 */
#include "tessel/io/text_utils.h"

#include <gtest/gtest.h>

#include <string>

namespace korvan {
namespace {

TEST(ParseInt16Test, AcceptsOnlyASignedNumberInRange) {
  struct Case {
    const char* text;
    int ok;
    std::int16_t value;
  };
  // A minus sign has to be the first character, though whitespace may follow it: "-  42 " gives
  // -42 while " -42" is refused.
  const Case cases[] = {
      {"-  42 ", 1, -42}, {"42", 1, 42},   {"32767", 1, 32767}, {"-32767", 1, -32767}, {"0", 1, 0},
      {"\t7\n", 1, 7},    {" -42", 0, 0},  {"42a", 0, 0},       {"-", 0, 0},           {"", 0, 0},
      {"40000", 0, 0},    {"32768", 0, 0}, {"4 2", 0, 0},       {"--1", 0, 0},
  };
  for (const Case& c : cases) {
    std::int16_t value = 0;
    EXPECT_EQ(parse_int16(c.text, &value), c.ok) << '"' << c.text << '"';
    if (c.ok == 1) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(UnescapeLiteralTest, ResolvesEscapesInPlace) {
  struct Case {
    const char* text;
    char quote, end;
    int length;
    const char* result;
  };
  // An octal escape takes at most three digits: in \1234 the digits 123 give 83, 'S', and the 4
  // stays text. An unknown escape such as \q loses its backslash, and a missing opening quote
  // gives -1.
  const Case cases[] = {
      {"\\101", 0, 0, 1, "A"},
      {"\"a\\tb\\\"c\" rest", '"', '"', 5, "a\tb\"c"},
      {"\\7x\\1234", 0, 0, 4,
       "\ax"
       "S4"},
      {"\\b\\f\\n\\r\\q", 0, 0, 5, "\b\f\n\rq"},
      {"abc\\", 0, 0, 4, "abc\\"},
      {"'x'", '"', '"', -1, nullptr},
      {"stop;here", 0, ';', 4, "stop"},
  };
  for (const Case& c : cases) {
    // The helper writes into the buffer it reads, so a row needs a writable copy.
    std::string text = c.text;
    EXPECT_EQ(unescape_literal(text.data(), c.quote, c.end), c.length) << c.text;
    if (c.result != nullptr) {
      EXPECT_STREQ(text.c_str(), c.result) << c.text;
    }
  }
}

TEST(TruncateWithDotsTest, MarksACutWithThreeDots) {
  struct Case {
    const char* source;
    int n;
    const char* result;
  };
  // n counts the dots too: ten characters cut to 6 keep three.
  for (Case c : {Case{"abcdefghij", 6, "abc..."}, Case{"abcdef", 6, "abcdef"},
                 Case{"abcdef", 2, ".."}, Case{"abc", 10, "abc"}, Case{"abcdef", 0, ""}}) {
    char out[16];
    truncate_with_dots(out, c.source, c.n);
    EXPECT_STREQ(out, c.result) << c.source << " " << c.n;
  }
}

}  // namespace
}  // namespace korvan
