// The context classifiers, and the two procedures that rewrite what an entry produced.
#include "dict/context_class.h"

#include "tessel/notation/rules.h"
#include "word_text.h"

namespace korvan {
namespace {

using testing::callback_log;
using testing::WordText;

class ContextClassTest : public testing::WordDictTest {};

using Classifier = int (*)(SyncMark*, SyncMark*);

// The class that c gives the key between marks a and b of word `word`, starting from class 7
// so that a class left alone shows.
int class_of(Classifier c, const char* text, int word, int a, int b, const char* more = "") {
  WordText t(text, word, more);
  EXPECT_TRUE(t.ok()) << t.error();
  vars().context_class = 7;
  c(t.mark(a), t.mark(b));
  return vars().context_class;
}

TEST_F(ContextClassTest, WordContextByEndingPrefixAndNeighbours) {
  struct Case {
    const char* text;
    int word, a, b;
    int expected;
  };
  const Case cases[] = {
      {"record|ing", 0, 1, 2, 2},     // an ending that makes a verb
      {"to record", 1, 3, 4, 2},      // after "to"
      {"re|record", 0, 2, 3, 2},      // after the prefix re
      {"of record|s", 1, 3, 4, 1},    // "of" then a plural
      {"of record", 1, 3, 4, 2},      // "of" then the bare form
      {"of record|ful", 1, 3, 4, 7},  // "of" with another ending: the class stays
      {"the record", 1, 3, 4, 1},     // after a determiner
      {"record of", 0, 1, 2, 1},      // before "of"
      {"record", 0, 1, 2, 0},         // nothing tells
  };
  for (const Case& c : cases) {
    EXPECT_EQ(class_of(classify_word_context, c.text, c.word, c.a, c.b), c.expected) << c.text;
  }
}

TEST_F(ContextClassTest, LyEstTestsOnlyTheNextLettersOrThePreviousWord) {
  EXPECT_EQ(class_of(classify_ly_est, "abstract|lying", 0, 1, 2), 3);
  EXPECT_EQ(class_of(classify_ly_est, "abstract|est", 0, 1, 2), 3);
  EXPECT_EQ(class_of(classify_ly_est, "most abstract", 1, 3, 4), 3);
  EXPECT_EQ(class_of(classify_ly_est, "abstract", 0, 1, 2), 0);
}

TEST_F(ContextClassTest, PhraseContextAsksWhetherThePhraseIsAQuestion) {
  EXPECT_EQ(class_of(classify_phrase_context, "un|close", 0, 2, 3), 3);
  EXPECT_EQ(class_of(classify_phrase_context, "dis|close", 0, 2, 3), 7);  // another prefix
  EXPECT_EQ(class_of(classify_phrase_context, "close|ly", 0, 1, 2), 3);
  EXPECT_EQ(class_of(classify_phrase_context, "the close", 1, 3, 4), 3);
  EXPECT_EQ(class_of(classify_phrase_context, "to close", 1, 3, 4, "inton_phr: @1 1(type=?) @4"),
            3);
  EXPECT_EQ(class_of(classify_phrase_context, "to close", 1, 3, 4, "inton_phr: @1 1(type=.) @4"),
            2);
  EXPECT_EQ(class_of(classify_phrase_context, "close", 0, 1, 2), 0);
}

TEST_F(ContextClassTest, TwoSyllableStressCodes) {
  const char* expected[] = {"0 0 0", "1 0 0", "0 1 0", "1 2 0", "2 1 0", "0 0 0"};
  for (int code = 0; code <= 5; ++code) {
    WordText t("a|b|c", 0, "syllable: @1 0 @2 0 @3 0 @4");
    EXPECT_EQ(set_two_syllable_stress(nullptr, code), 0);
    EXPECT_EQ(t.read(Stream::syllable), expected[code]) << code;
  }
  WordText one("ab", 0, "syllable: @1 0 @2");
  EXPECT_EQ(set_two_syllable_stress(nullptr, 2), 0);
  EXPECT_EQ(one.read(Stream::syllable), "0");
}

TEST_F(ContextClassTest, ReduceEVowelRewritesTheVowelBeforeTheLastPhone) {
  WordText t("sep|ar|ate", 0, "syllable: @1 1 @2 0 @3 2 @4 | phone: @1 s E p @2 x r @3 e t @4");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(reduce_e_vowel(t.mark(3), t.mark(4)), 0);
  EXPECT_EQ(t.read(Stream::phone), "s E p x r X t");
  EXPECT_EQ(callback_log(), (std::vector<std::string>{"set_syllable_stress 0"}));
  WordText other("cat", 0, "phone: @1 k A t @2");
  EXPECT_EQ(reduce_e_vowel(other.mark(1), other.mark(2)), 90);
  EXPECT_EQ(other.read(Stream::phone), "k A t");
}

}  // namespace
}  // namespace korvan
