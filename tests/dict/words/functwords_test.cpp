// Function words and frequent words: phones, syllables, the function mark, and the tokens of a
// whole frequent word.
#include "dict/functwords.h"
#include "dict/word_dicts.h"
#include "tessel/notation/rules.h"
#include "word_text.h"

namespace korvan {
namespace {

using testing::callback_log;
using testing::WordText;

// Runs the two lookups for short, common words against small laid-out texts and reads back what
// each one wrote. Each test builds a text, which also sets the shared rule variables, then calls a
// lookup with a word's two marks: 0 means an entry applied, 90 that none did. The results are then
// read from three places: the text's streams, the word template in vars(), and the log of the fake
// word rules. A new text points the shared variables at itself, so a lookup belongs right after
// the text it works on.
class FunctWordsTest : public testing::WordDictTest {};

TEST_F(FunctWordsTest, AOneSyllableWordIsStressedMarkedAndGivenNucleiAndStress) {
  WordText t("the end");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(lookup_functwords(t.word_left(0), t.word_right(0)), 0);
  EXPECT_EQ(t.read(Stream::phone), "D H");
  EXPECT_EQ(t.read(Stream::syllable, true), "@1 1 @2");
  // The template starts at -1 for every text, so 0 here is a level the lookup gave and not one
  // left over.
  EXPECT_EQ(vars().word_template.get(Field::word_stress_level), 0);
  EXPECT_EQ(vars().word_template.get(Field::word_function), static_cast<int>(Function::funct));
  // The log compares order as well as content: nuclei are marked first, then the phones get their
  // stress.
  EXPECT_EQ(callback_log(), (std::vector<std::string>{"mark_nuclei", "phone_stress"}));
}

TEST_F(FunctWordsTest, TwoSyllablesSplitAtANewPhoneMark) {
  WordText again("because");
  ASSERT_TRUE(again.ok()) << again.error();
  EXPECT_EQ(lookup_functwords(again.word_left(0), again.word_right(0)), 0);
  EXPECT_EQ(again.read(Stream::phone), "b x k H z");
  EXPECT_EQ(again.read(Stream::syllable), "0 1");
  WordText couldnt("couldn't");
  ASSERT_TRUE(couldnt.ok()) << couldnt.error();
  EXPECT_EQ(lookup_functwords(couldnt.word_left(0), couldnt.word_right(0)), 0);
  EXPECT_EQ(couldnt.read(Stream::phone), "k U d n t");
  EXPECT_EQ(couldnt.read(Stream::syllable), "1 0");
  EXPECT_EQ(couldnt.read(Stream::phone, Field::phone_class), "con vow con vow con");  // n syllabic
  // The syllable boundary is the mark between the two runs: /k U/ | /d n t/.
  TokenAt first = token_right(Stream::syllable, couldnt.word_left(0));
  // The first syllable token starts at the word's left mark, so the phone just left of its right
  // mark is the last one of /k U/.
  EXPECT_EQ(token_left(Stream::phone, first.right()).value(), static_cast<int>(Phone::U));
}

TEST_F(FunctWordsTest, HaveIsVoicelessBeforeTo) {
  WordText to("have to");
  EXPECT_EQ(lookup_functwords(to.word_left(0), to.word_right(0)), 0);
  // read() covers the whole stream, so this also shows that "to" got no phones of its own.
  EXPECT_EQ(to.read(Stream::phone), "h A f");
  WordText end("have");
  EXPECT_EQ(lookup_functwords(end.word_left(0), end.word_right(0)), 0);
  EXPECT_EQ(end.read(Stream::phone), "h A v");
}

TEST_F(FunctWordsTest, MayIsDeclinedWhenCapitalisedInsideAnUtterance) {
  // Built from a raw tessel line because WordText writes plain characters and could not give the m
  // its letcase field. The word marks that WordText would set must then be set by hand.
  testing::TesselText t("inp: @1 i n @2 ' ' @3 m(letcase=upper) a y @4 | word: @1 1 @2 @3 2 @4");
  ASSERT_TRUE(t.ok()) << t.error();
  // With the utterance starting at mark 1, the capital M at mark 3 stands inside it and the entry
  // is declined. Moving the start to mark 3 makes the same M an ordinary first capital. The text
  // can be used twice because the declined lookup wrote nothing.
  vars().utterance_start = t.mark(1);
  vars().word_left = t.mark(3);
  vars().word_right = t.mark(4);
  EXPECT_EQ(lookup_functwords(t.mark(3), t.mark(4)), 90);
  EXPECT_EQ(t.read(Stream::phone), "");
  EXPECT_TRUE(callback_log().empty());
  vars().utterance_start = t.mark(3);  // "May I?"
  EXPECT_EQ(lookup_functwords(t.mark(3), t.mark(4)), 0);
  EXPECT_EQ(t.read(Stream::phone), "m e");
}

TEST_F(FunctWordsTest, AStressGivenByACommandStaysAndTheWordStaysAContentWord) {
  WordText t("the");
  // Must follow the construction of the text, which puts the level back to -1. Any level already
  // given would be lost the other way round.
  vars().word_template.set(Field::word_stress_level, 2);
  EXPECT_EQ(lookup_functwords(t.word_left(0), t.word_right(0)), 0);
  EXPECT_EQ(vars().word_template.get(Field::word_stress_level), 2);
  EXPECT_EQ(vars().word_template.get(Field::word_function), static_cast<int>(Function::not_funct));
}

TEST_F(FunctWordsTest, AContentWordIsNoFunctionWord) {
  WordText t("cat");
  EXPECT_EQ(lookup_functwords(t.word_left(0), t.word_right(0)), 90);
  EXPECT_EQ(t.read(Stream::phone), "");
  EXPECT_EQ(t.read(Stream::syllable), "");
  EXPECT_EQ(lookup_freqwords(t.word_left(0), t.word_right(0)), 90);
  EXPECT_EQ(t.read(Stream::klatt), "");
}

TEST_F(FunctWordsTest, StressPairsFollowThePattern) {
  WordText t("ab|cd");
  // Only the middle mark is passed, yet the pair reaches the word's ends: "ab|cd" has marks 1, 2
  // and 3, giving 1 over ab and 0 over cd.
  insert_stress_pair(static_cast<int>(SyllablePattern::first_stressed), t.mark(2), nullptr);
  EXPECT_EQ(t.read(Stream::syllable, true), "@1 1 @2 0 @3");
  WordText none("ab|cd");
  // Pattern 1 writes no syllable tokens at all, so the stream stays empty.
  insert_stress_pair(1, none.mark(2), nullptr);
  EXPECT_EQ(none.read(Stream::syllable), "");
}

// The hook takes no argument that could carry a counter, so the count lives outside it and the
// test zeroes it before the lookup.
int accents_called = 0;
int count_accents() { return ++accents_called; }

TEST_F(FunctWordsTest, AFrequentWordBecomesAWholeAccentedWord) {
  WordText t("about it");
  ASSERT_TRUE(t.ok()) << t.error();
  accents_called = 0;
  word_making_hooks() = WordMakingHooks{count_accents, nullptr};
  // An arbitrary value that has to come back as the one token of the DI stream below.
  vars().di_value = 7;
  EXPECT_EQ(lookup_freqwords(t.word_left(0), t.word_right(0)), 0);
  // The hooks outlive the text, so they are emptied before the test ends. The lookup above is
  // checked with EXPECT, which does not leave the test on failure, so this line is still reached.
  word_making_hooks() = WordMakingHooks{};
  EXPECT_EQ(t.read(Stream::phone), "x b a w t");
  EXPECT_EQ(t.read(Stream::syllable), "0 1");
  EXPECT_EQ(t.read(Stream::DI), "7");
  EXPECT_EQ(t.read(Stream::klatt).empty(), false);
  EXPECT_EQ(vars().word_template.get(Field::word_stress_level), 1);
  EXPECT_EQ(vars().content_word_seen, 1);
  EXPECT_EQ(accents_called, 1);
  // The streams are tied to the word's edges one by one: F0 is defined at the left mark and Ms at
  // the right one, while nucleus is not defined at the right one.
  EXPECT_TRUE(is_defined(t.word_left(0), Stream::F0));
  EXPECT_TRUE(is_defined(t.word_right(0), Stream::Ms));
  EXPECT_FALSE(is_defined(t.word_right(0), Stream::nucleus));
}

TEST_F(FunctWordsTest, UsedIsVoicelessBeforeTo) {
  WordText to("used to");
  EXPECT_EQ(lookup_freqwords(to.word_left(0), to.word_right(0)), 0);
  EXPECT_EQ(to.read(Stream::phone), "y u s t");
  WordText end("used");
  EXPECT_EQ(lookup_freqwords(end.word_left(0), end.word_right(0)), 0);
  EXPECT_EQ(end.read(Stream::phone), "y u z d");
}

}  // namespace
}  // namespace korvan
