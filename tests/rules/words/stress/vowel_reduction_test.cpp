// Unstressed vowels reduced by their letters and neighbours, and the stressed-vowel fix-ups.
#include "rules/words/word_rules.h"
#include "word_fixture.h"

namespace korvan::testing {
namespace {

class VowelTest : public WordTest {
 protected:
  void word(const char* layout, const char* values) {
    ASSERT_TRUE(lay(layout));
    syllabify();
    set_values(values);
  }
};

TEST_F(VowelTest, UnstressedVowelsByLetterAndContext) {
  struct Case {
    const char* word;
    const char* values;
    const char* phones;
  } cases[] = {
      {"root: a=A g o", "0 1", "x g o"},                         // an a that begins the root
      {"root: c=k r e=E a=A t e=", "0 1", "k r i A t"},          // before a vowel: tense
      {"root: c=k o=a m p l e=E t e=", "0 1", "k x m p l E t"},  // an o before a labial
      {"root: r a=e p i=I d", "1 0", "r e p X d"},               // before an alveolar
      {"root: c=k i=I t y=i", "1 0", "k I t i"},                 // tense at the root's end
      {"root: b u=U tt=t e=R r=", "1 0", "b U t R"},             // reduced already
      {"root: d i=I s m i=I ss=s", "0 1", "d I s m I s"},        // dis- keeps its vowel
  };
  for (const Case& c : cases) {
    word(c.word, c.values);
    EXPECT_EQ(reduce_vowels(), kDone) << c.word;
    EXPECT_EQ(phones(), c.phones) << c.word;
  }
}

TEST_F(VowelTest, ASuffixBeforeTheVowelStopsTheReduction) {
  word("root: h o=o p + suf: i=I ng=G", "1 0");
  EXPECT_EQ(reduce_vowels(), kFailed);
  EXPECT_EQ(phones(), "h o p I G");
}

TEST_F(VowelTest, StressedVowelFixUps) {
  struct Case {
    const char* word;
    const char* values;
    const char* syllables;
  } cases[] = {
      {"root: m e=E r i=I t", "1 0", "mEr-It"},             // r closes a stressed syllable
      {"root: b a=A k e=x r", "1 0", "bA-kR"},              // /x r/ in one syllable
      {"root: r e=E g u=u l a=x r", "1 0 0", "rE-gyu-lR"},  // /y/ before u
      {"root: b a=A p t i=I z e=", "0 1", "bAp-tYz"},       // -ize stressed
      {"root: d e=E n y=i", "0 1", "dE-nY"},                // a stressed final y
  };
  for (const Case& c : cases) {
    word(c.word, c.values);
    vars().syllable_count = 2;
    EXPECT_EQ(stressed_vowel_rules(), kDone) << c.word;
    EXPECT_EQ(syllables(), c.syllables) << c.word;
  }
}

TEST_F(VowelTest, TheIOfIstIsReducedWhenUnstressed) {
  for (const auto& [values, syllables] :
       {std::pair{"1 0", "Ar-tXst"}, std::pair{"0 1", "Ar-tIst"}}) {
    word("root: a=A r t + suf: i=I s t", values);
    vars().root_right = tessel().mark(4);
    vars().syllable_count = 2;
    stressed_vowel_rules();
    EXPECT_EQ(this->syllables(), syllables) << values;
  }
}

TEST_F(VowelTest, DictionaryWordsStopAfterTheGeneralFixUps) {
  word("root: r e=E g u=u l a=x r", "1 0 0");
  vars().word_found = 1;
  EXPECT_EQ(stressed_vowel_rules(), kFailed);
  EXPECT_EQ(syllables(), "rE-gu-lR") << "/x r/ is joined, no /y/ is inserted";
}

}  // namespace
}  // namespace korvan::testing
