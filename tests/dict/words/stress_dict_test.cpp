// The stress dictionaries: their entries choose a pattern by context or write a fixed one, on
// syllable tokens laid over the root.
#include "dict/word_dicts.h"
#include "tessel/notation/rules.h"
#include "word_text.h"

namespace korvan {
namespace {

using testing::callback_log;
using testing::WordText;

// Lays syllable tokens of value 0 over a root, runs one of the two stress lookups and reads which
// values the syllables hold afterwards. lookup_multi_stress is tried with different words before
// the root, lookup_except_stress mostly with the root alone. The placement rules are fakes that
// write on the one syllable they are given, so a 0 that remains is the starting value and the
// result shows just where the stress was put. Two lookups also report through shared flags in
// vars(), which the tests set before the call.
class StressDictTest : public testing::WordDictTest {};

// "per|mit" after `before` (a word or ""), with two syllables of 0 over the root.
std::string permit_stress(const char* before, const char* after = "") {
  std::string text = std::string(before) + (before[0] ? " " : "") + "per|mit" + after;
  int word = before[0] ? 1 : 0;
  // A word in front takes marks 1 and 2, so "per|mit" has marks 3, 4 and 5 after "to" but 1, 2 and
  // 3 when it stands alone. The syllable line below must name the same marks.
  int first = word == 1 ? 3 : 1;
  std::string syl = "syllable: @" + std::to_string(first) + " 0 @" + std::to_string(first + 1) +
                    " 0 @" + std::to_string(first + 2);
  WordText t(text, word, syl);
  if (!t.ok()) return t.error();
  vars().root_right = t.mark(first + 2);
  if (lookup_multi_stress(t.mark(first), t.mark(first + 2)) != 0) return "miss";
  return t.read(Stream::syllable);
}

TEST_F(StressDictTest, PermitIsAVerbAfterToAndANounAfterThe) {
  EXPECT_EQ(permit_stress("to"), "0 1");
  EXPECT_EQ(permit_stress("the"), "1 2");
  EXPECT_EQ(permit_stress(""), "1 2");  // no class: the noun
  // The log is not cleared between the three calls, so only its last entry is looked at, and that
  // belongs to the call just above.
  EXPECT_EQ(callback_log().back(), "reduce_vowels");
}

TEST_F(StressDictTest, TheLastPhoneOfDiffuseIsVoicedUnlessTheClassIsThree) {
  // "very" holds marks 1 and 2, which puts dif|fuse at 3, 4 and 5. The phones are supplied because
  // the entry changes one that is already there.
  const char* syl = "syllable: @3 0 @4 0 @5 | phone: @3 d @4 f y u s @5";
  WordText statement("very dif|fuse", 1, syl);
  ASSERT_TRUE(statement.ok()) << statement.error();
  EXPECT_EQ(lookup_multi_stress(statement.mark(3), statement.mark(5)), 0);
  EXPECT_EQ(statement.read(Stream::phone), "d f y u s");  // after "very": class 3
  // The same root and phones with no word before: the last s becomes z, and the stress lands on
  // the second syllable.
  WordText plain("dif|fuse", 0, "syllable: @1 0 @2 0 @3 | phone: @1 d @2 f y u s @3");
  EXPECT_EQ(lookup_multi_stress(plain.mark(1), plain.mark(3)), 0);
  EXPECT_EQ(plain.read(Stream::phone), "d f y u z");
  EXPECT_EQ(plain.read(Stream::syllable), "0 1");
}

TEST_F(StressDictTest, FixedPatternsUseTheSplitCountsUntilSyllablesExist) {
  WordText letters("hotel");
  ASSERT_TRUE(letters.ok()) << letters.error();
  EXPECT_EQ(lookup_except_stress(letters.word_left(0), letters.word_right(0)), 0);
  // The "." is a mark without a number, inside the word. The single token runs from there to the
  // word's end, and no token is made for the letters before it.
  EXPECT_EQ(letters.read(Stream::syllable, true), ". 1 @2");  // over t e l, from the counts
  WordText syllables("ho|tel", 0, "syllable: @1 0 @2 0 @3");
  EXPECT_EQ(lookup_except_stress(syllables.mark(1), syllables.mark(3)), 0);
  EXPECT_EQ(syllables.read(Stream::syllable), "0 1");
  EXPECT_TRUE(callback_log().empty());  // no vowel reduction
}

TEST_F(StressDictTest, ExtremeTakesItsPatternOnlyBeforeLy) {
  WordText ly("ex|treme|ly", 0, "syllable: @1 0 @2 0 @3");
  // The root ends at mark 3 and the word at mark 4, so "ly" lies between them for the entry to
  // find. Left at the constructor's value, root_right would be the end of the word.
  vars().root_right = ly.mark(3);
  EXPECT_EQ(lookup_except_stress(ly.mark(1), ly.mark(3)), 0);
  EXPECT_EQ(ly.read(Stream::syllable), "2 1");
  WordText alone("ex|treme", 0, "syllable: @1 0 @2 0 @3");
  vars().root_right = alone.mark(3);
  EXPECT_EQ(lookup_except_stress(alone.mark(1), alone.mark(3)), 90);
}

TEST_F(StressDictTest, PlacedStressGoesThroughTheWordRules) {
  WordText t("to|ma|to", 0, "syllable: @1 0 @2 0 @3 0 @4");
  EXPECT_EQ(lookup_except_stress(t.mark(1), t.mark(4)), 0);
  // Two steps are logged: the syllable is found first, and its marks then go to the placement with
  // the value 1.
  EXPECT_EQ(callback_log(), (std::vector<std::string>{"syllable_vowel", "set_syllable_stress 1"}));
  callback_log().clear();
  WordText c("chaos", 0, "");
  // Zeroed first, so that the 1 below can only come from this lookup.
  vars().except_stress_found = 0;
  EXPECT_EQ(lookup_except_stress(c.word_left(0), c.word_right(0)), 0);
  EXPECT_EQ(vars().except_stress_found, 1);
}

TEST_F(StressDictTest, AtiveKeepsItsFullVowelUnlessADictionaryGaveTheWord) {
  // Five syllables with their phones, where the fourth, the "a" between marks 4 and 5, starts with
  // the reduced x. That phone is the one the two halves of the test compare.
  const char* more =
      "syllable: @1 0 @2 0 @3 0 @4 0 @5 0 @6 | phone: @1 k o @2 a p @3 R @4 x @5 t I v @6";
  WordText t("co|op|er|a|tive", 0, more);
  ASSERT_TRUE(t.ok()) << t.error();
  // The flag is the only difference between the halves: with 0 the x becomes e, with 1 it stays x.
  vars().word_found = 0;
  EXPECT_EQ(lookup_except_stress(t.mark(1), t.mark(6)), 0);
  EXPECT_EQ(t.read(Stream::phone), "k o a p R e t I v");
  WordText found("co|op|er|a|tive", 0, more);
  vars().word_found = 1;
  EXPECT_EQ(lookup_except_stress(found.mark(1), found.mark(6)), 0);
  EXPECT_EQ(found.read(Stream::phone), "k o a p R x t I v");
}

// The root's syllables, one for each part between '|', all 0 to begin with; the stress
// lookup_except_stress leaves on them.
std::string fixed_stress(const char* text) {
  // Builds the marks as WordText will number them for a single word. "com|pen|sate" gives "@1 0 @2
  // 0 @3 0 @4", so marks ends at 4 and the lookup spans 1 to 4. A blank in the root would put the
  // two numberings out of step.
  std::string syl = "syllable: @1";
  int marks = 1;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '|') syl += " 0 @" + std::to_string(++marks);
  }
  syl += " 0 @" + std::to_string(++marks);
  WordText t(text, 0, syl);
  if (!t.ok()) return t.error();
  if (lookup_except_stress(t.mark(1), t.mark(marks)) != 0) return "miss";
  return t.read(Stream::syllable);
}

TEST_F(StressDictTest, FixedPatternsFindTheirSyllableFromTheVowelSyllable) {
  struct Case {
    const char* root;
    const char* stress;
  };
  // Read "0 0 2" as a 2 placed on the last of three syllables. Rows with two values, such as "2 1"
  // for car|toon, have a stress on both syllables.
  const Case cases[] = {
      {"com|pen|sate", "0 0 2"}, {"el|e|va|tor", "0 0 2 0"},    {"to|ma|to", "0 1 0"},
      {"kan|ga|roo", "0 0 1"},   {"ma|ga|zine", "0 0 2"},       {"spa|ghet|ti", "0 1 0"},
      {"broc|co|li", "1 0 0"},   {"mis|sis|sip|pi", "2 0 1 0"}, {"car|a|van", "0 2 0"},
      {"char|ac|ter", "1 0 0"},  {"ma|chine", "0 1"},           {"pil|low", "1 0"},
      {"gui|tar", "0 1"},        {"car|toon", "2 1"},           {"in|put", "1 2"},
      {"up|stairs", "1 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(fixed_stress(c.root), c.stress) << c.root;
}

// Roots whose labels have numbers of their own but the code of another label.
TEST_F(StressDictTest, LabelsThatShareABehaviourRunItsCode) {
  struct Case {
    const char* root;
    const char* stress;
  };
  const Case cases[] = {
      {"ci|gar", "0 1"},        {"air|port", "1 2"},         {"can|teen", "2 1"},
      {"tat|too", "2 1"},       {"con|cen|trate", "0 0 2"},  {"po|ta|to", "0 1 0"},
      {"cin|e|ma", "1 0 0"},    {"sham|poo", "0 1"},         {"rou|tine", "0 1"},
      {"choc|o|late", "1 0 0"}, {"al|li|ga|tor", "0 0 2 0"}, {"ra|vine", "0 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(fixed_stress(c.root), c.stress) << c.root;
  // The roots in the loop above share this flag, so it is cleared before "di|et" to tie the 1 to
  // that entry.
  vars().except_stress_found = 0;
  EXPECT_EQ(fixed_stress("di|et"), "1 0");
  EXPECT_EQ(vars().except_stress_found, 1);
}

TEST_F(StressDictTest, ContextEntriesPlaceOnTheVowelSyllableOrTheFirst) {
  // "to" takes marks 1 and 2, so the three syllables of es|ti|mate start at mark 3. Without that
  // word they start at 1, and the stress moves from the last syllable to the first.
  const char* syl = "syllable: @3 0 @4 0 @5 0 @6";
  WordText verb("to es|ti|mate", 1, syl);
  ASSERT_TRUE(verb.ok()) << verb.error();
  EXPECT_EQ(lookup_multi_stress(verb.mark(3), verb.mark(6)), 0);
  EXPECT_EQ(verb.read(Stream::syllable), "0 0 2");
  WordText noun("es|ti|mate", 0, "syllable: @1 0 @2 0 @3 0 @4");
  EXPECT_EQ(lookup_multi_stress(noun.mark(1), noun.mark(4)), 0);
  EXPECT_EQ(noun.read(Stream::syllable), "1 0 0");
}

TEST_F(StressDictTest, ARootThatIsNoKeyChangesNothing) {
  WordText t("ca|bin", 0, "syllable: @1 0 @2 0 @3");
  EXPECT_EQ(lookup_multi_stress(t.mark(1), t.mark(3)), 90);
  EXPECT_EQ(lookup_except_stress(t.mark(1), t.mark(3)), 90);
  // The zeros laid down at the start are still there and no rule was called, so a miss ends before
  // anything is written.
  EXPECT_EQ(t.read(Stream::syllable), "0 0");
  EXPECT_TRUE(callback_log().empty());
}

}  // namespace
}  // namespace korvan
