// The token dictionary: tokens read as other text, and the stress commands before the second
// words of fixed pairs.
#include "dict/token_dict.h"

#include "dict/dict_procedure.h"
#include "procedure_fixture.h"
#include "support/tessel_text.h"
#include "tessel/notation/rule_vars.h"

namespace korvan {
namespace {

using testing::InputText;
using testing::TesselText;

// Looks up one token and checks the result, the text and sentence_counter together. looked_up()
// returns the text and leaves the counter in a field, where 5 means that the lookup did not touch
// it. Result 0 says only that the token is a key: the second word of a pair is found even when its
// first word is absent, and then neither text nor counter changes.
class TokDictTest : public testing::ProcedureTest {
 protected:
  // The text after looking up the last occurrence of word; the counter is preset to 5.
  std::string looked_up(std::string_view text, std::string_view word, int result = 0) {
    // Marks the last occurrence, whereas the needle constructor of InputText takes the first, so a
    // second word is hit even if its letters also occur earlier.
    InputText t(text, text.rfind(word), word.size());
    EXPECT_TRUE(t.ok());
    vars().sentence_counter = 5;
    EXPECT_EQ(lookup_tok_dict(t.left(), t.right()), result) << text;
    counter = vars().sentence_counter;
    return t.text();
  }
  int counter = 0;
};

TEST_F(TokDictTest, ReplacementsHoldTheReadingBackForTheirFurtherWords) {
  // The counter ends at the number of words in the replacement less one: "forty niners" gives 1
  // and "win thirty two ess" gives 3.
  struct Case {
    const char* text;
    const char* token;
    const char* expected;
    int counter;
  } cases[] = {
      {"the 49ers won", "49ers", "the forty niners won", 1},
      {"a 76er", "76er", "a seventy sixer", 1},
      {"on Win32", "Win32", "on win thirty two ess", 3},
      {"WIN32", "WIN32", "win thirty two ess", 3},
      {"World War II", "II", "World War two", 5},  // one word: the counter stays
      {"Henry III", "III", "Henry three", 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(looked_up(c.text, c.token), c.expected);
    EXPECT_EQ(counter, c.counter) << c.text;
  }
}

TEST_F(TokDictTest, TheSecondWordOfAFixedPairIsReadUnstressed) {
  // The key is the second word alone. It stays as typed, and the command with a blank goes in
  // before it.
  struct Case {
    const char* text;
    const char* key;
    const char* expected;
  } cases[] = {
      {"the post office", "office", "the post `0 office"},
      {"a question mark", "mark", "a question `0 mark"},
      {"punctuation marks", "marks", "punctuation `0 marks"},
      {"Exclamation point", "point", "Exclamation `0 point"},
      {"exclamation point", "point", "exclamation `0 point"},
      {"the White House", "House", "the White `0 House"},
      {"a dollar sign", "sign", "a dollar `0 sign"},
      {"the pound sign", "sign", "the pound `0 sign"},
      {"the att sign", "sign", "the att `0 sign"},
      {"swimming pool", "pool", "swimming `0 pool"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(looked_up(c.text, c.key), c.expected);
    EXPECT_EQ(counter, 1) << c.text;
  }
}

TEST_F(TokDictTest, HumanBeingKeepsSomeStressAndLeavesTheCounter) {
  EXPECT_EQ(looked_up("a human being", "being"), "a human `1 being");
  EXPECT_EQ(counter, 5);
}

TEST_F(TokDictTest, WithoutItsFirstWordAPairKeyIsLeftAloneButFound) {
  // Near misses count as misses: a second blank, the s of dollars and the small w of white each
  // break the pair, yet the result expected is still 0.
  struct Case {
    const char* text;
    const char* key;
  } cases[] = {
      {"office", "office"},  // nothing to its left
      {"exclamation  point", "point"},
      {"two dollars sign", "sign"},
      {"the white House", "House"},
      {"a mark", "mark"},
      {"tention mark", "mark"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(looked_up(c.text, c.key), c.text);
    EXPECT_EQ(counter, 5) << c.text;
  }
}

TEST_F(TokDictTest, ARunThatIsNoKeyFails) {
  EXPECT_EQ(looked_up("the 49", "49", 90), "the 49");
  // Case is part of the key: Win32 and WIN32 are found above, the lower-case form is not.
  EXPECT_EQ(looked_up("win32", "win32", 90), "win32");
  EXPECT_EQ(counter, 5);
}

TEST_F(TokDictTest, TheAnnotationGoesLeftOfTheMarkItIsGiven) {
  TesselText t("inp: @1 a ' ' @2 b @3");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(insert_text_annotation(t.mark(2)), 0);
  EXPECT_EQ(testing::inp_text(), "a `0 b");
  EXPECT_EQ(vars().sentence_counter, 1);
  // The mark must still have b directly on its right, so a caller that holds the left mark of a
  // word still points at the word and not at the inserted command.
  const std::uint8_t* after = char_right_of(t.mark(2));
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(char_value(after), InpChar::b);
}

}  // namespace
}  // namespace korvan
