// Diphthongs and affricates split, and the allophones of /h/, /n/, /s/, /t/, /d/ and /o/ inside
// a word.
#include "rules/words/word_rules.h"
#include "word_fixture.h"

namespace korvan::testing {
namespace {

class PhoneSplitTest : public WordTest {
 protected:
  void split(const char* layout, const char* values = "", bool function = false) {
    ASSERT_TRUE(lay(layout, function));
    syllabify();
    set_values(values);
    EXPECT_EQ(phone_split(), kDone) << layout;
  }
};

TEST_F(PhoneSplitTest, PhonesOfWords) {
  struct Case {
    const char* word;
    const char* values;
    const char* phones;
  } cases[] = {
      {"root: m y=Y", "", "m a y"},
      {"root: ch=C i=Y l d", "", "t S a y l d"},
      {"root: b o=O y=", "", "b c y"},
      {"root: j=J o=o y=", "", "d Z o"},
      {"root: c=k a=A r", "", "k e r"},                 // /A/ before /r/
      {"root: p a=A", "", "p A"},                       // but not at the word's end
      {"root: g h=h o=o s t", "", "g o s t"},           // /h/ after a consonant goes
      {"root: a=x h e=E d", "", "x h E d"},             // but not after a vowel
      {"root: i=I n k", "", "I G k"},                   // /n/ before a velar
      {"root: w i=I s d o=x m", "1 0", "w I z d x m"},  // /s/ voiced in a stressed syllable
      {"root: w i=I s d o=x m", "0 1", "w I s d x m"},
      {"root: m o r e=", "", "m c r"},                       // /o/ before /r/
      {"pre: p r o + root: r a=e t e=", "", "p r o r e t"},  // not across a morph
  };
  for (const Case& c : cases) {
    split(c.word, c.values);
    EXPECT_EQ(phones(), c.phones) << c.word;
  }
}

TEST_F(PhoneSplitTest, TheSecondHalfOfADiphthongIsAGlide) {
  split("root: m y=Y");
  EXPECT_EQ(field(Stream::phone, Field::phone_class), "con vow glide");
  EXPECT_EQ(field(Stream::phone, Field::phone_place_of_artic), "lab --- ---");
}

TEST_F(PhoneSplitTest, GlottalStopAndSyllabicN) {
  split("root: b u=H tt=t o=x n", "1 0");
  EXPECT_EQ(phones(), "b H ? n");
  EXPECT_EQ(field(Stream::phone, Field::phone_class), "con vow con vow") << "a syllabic /n/";
  EXPECT_EQ(tessel().read(Stream::nucleus), "nuc");
  split("root: s u=H dd=d e=x n", "1 0");
  EXPECT_EQ(phones(), "s H d n") << "a /d/ stays";
  split("root: m ou=W n t ai=x n", "1 0");
  EXPECT_EQ(phones(), "m a w n t x n") << "/n/ before the /t/";
  split("root: b u=H tt=t o=x n", "0 1");
  EXPECT_EQ(phones(), "b H t x n") << "only before an unstressed syllable";
}

TEST_F(PhoneSplitTest, Flaps) {
  struct Case {
    const char* word;
    const char* values;
    bool function;
    const char* phones;
  } cases[] = {
      {"root: w a=c t e=R r=", "1 0", false, "w c F R"},
      {"root: w a=c t e=R r=", "0 1", false, "w c t R"},  // a stressed syllable keeps it
      {"root: i=I t", "1", true, "I F"},                  // any syllable of a function word
      {"root: t o=u", "1", true, "t u"},                  // never the word's first phone
  };
  for (const Case& c : cases) {
    split(c.word, c.values, c.function);
    EXPECT_EQ(phones(), c.phones) << c.word;
  }
  split("root: w a=c t e=R r=", "1 0");
  EXPECT_EQ(field(Stream::phone, Field::phone_diaph_ghost), "--- --- t ---");
}

TEST_F(PhoneSplitTest, BracketedPhonesKeepTheirN) {
  ASSERT_TRUE(lay("root: i=I n k"));
  syllabify();
  vars().word_has_phones = 1;
  phone_split();
  EXPECT_EQ(phones(), "I n k");
}

}  // namespace
}  // namespace korvan::testing
