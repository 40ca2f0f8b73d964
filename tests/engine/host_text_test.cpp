/*
 * Checks that engine_text turns UTF-8 text into plain characters the engine reads, putting a
 * backslash before circumflexes and backslashes, and lists whatever it had to leave out.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../tools/korvan-say/text_input.h"

namespace say {
namespace {

struct TextCase {
  const char* in;
  const char* out;
  const char* skipped;
};

TEST(HostText, EveryCharacterIsReadOrNamed) {
  // Some literals are split after a hex escape because a following e, b or c would be read as
  // another hex digit of it.
  const TextCase cases[] = {
      {"plain text, 42!", "plain text, 42!", ""},
      {"tab\there\r\n", "tab here \n", ""},
      {"caf\xc3\xa9 na\xc3\xafve \xc3\x86sop Stra\xc3\x9f"
       "e",
       "cafe naive AEsop Strasse", ""},
      {"\xe2\x80\x9cquoted\xe2\x80\x9d \xe2\x80\x98so\xe2\x80\x99 a\xe2\x80\x94"
       "b\xe2\x80\xa6",
       "\"quoted\" 'so' a-b...", ""},
      {"2^3 a\\b", "2\\^3 a\\\\b", ""},
      {"a\x01"
       "b\xe2\x82\xac"
       "c\xff",
       "abc", "byte 0x01 U+20AC byte 0xFF"},
      {"cut \xe2\x80", "cut ", "byte 0xE2"},  // a cut sequence is one skip
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.in);
    std::string skipped;
    EXPECT_EQ(engine_text(c.in, &skipped), c.out);
    EXPECT_EQ(skipped, c.skipped);
  }
}

}  // namespace
}  // namespace say
