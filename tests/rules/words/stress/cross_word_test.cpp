// Function words weakened in running speech, and the rules across word boundaries.
#include "rules/words/syllab_marks.h"
#include "rules/words/word_rules.h"
#include "word_fixture.h"

namespace korvan::testing {
namespace {

// Each test lays its words, runs pronounce over all of them and only then calls cross_word_rules,
// so that the rules find phones and syllables on both sides of a word boundary.
class CrossWordTest : public WordTest {
 protected:
  // Syllabifies every word; function words are then reduced as the driver does.
  void pronounce(int count) {
    for (int i = 0; i < count; ++i) {
      select_word(i);
      // Every word laid in these tests has one root, and the count is set by hand before
      // syllabify.
      vars().root_count = 1;
      syllabify();
      if (token_right(Stream::word, word_start(i)).has(Field::word_function, Function::funct)) {
        reduce_function_word();
      }
    }
  }
  // Moves the selection to word i as a side effect, since syllables() reads whichever word is
  // selected.
  std::string word_phones(int i) {
    select_word(i);
    return syllables();
  }
};

TEST_F(CrossWordTest, WeakFunctionWordsInsideAPhrase) {
  word_set(WordSet::weak_function_words, {"and", "to"});
  ASSERT_TRUE(lay_words({{"root: a=A n d", true}, {"root: c=k a=A t s", false}}));
  pronounce(2);
  // The laid /d/ has already gone after pronounce, so cross_word_rules has only the vowel left to
  // weaken, from /A/ to /x/.
  EXPECT_EQ(word_phones(0), "An");
  EXPECT_EQ(cross_word_rules(), kDone);
  EXPECT_EQ(word_phones(0), "xn") << "the first letter a gives a schwa";
  select_word(0);
  // The field is read over both words; 15 characters hold exactly two "stress0" and the space
  // between them, which are the phones /x n/ of the first word.
  EXPECT_EQ(field(Stream::phone, Field::phone_stress).substr(0, 15), "stress0 stress0");

  // The same two words, but the last argument now ends the phrase after word 0.
  ASSERT_TRUE(lay_words({{"root: a=A n d", true}, {"root: c=k a=A t s", false}}, 0));
  pronounce(2);
  cross_word_rules();
  EXPECT_EQ(word_phones(0), "And") << "at a phrase end it stays whole";

  ASSERT_TRUE(lay_words({{"root: t o=u", true}, {"root: b e=E d", false}}));
  pronounce(2);
  cross_word_rules();
  EXPECT_EQ(word_phones(0), "tX") << "a vowel after the alveolar /t/";

  ASSERT_TRUE(lay_words({{"root: t o=u", true}, {"root: a=A n t", false}}));
  pronounce(2);
  cross_word_rules();
  EXPECT_EQ(word_phones(0), "tu") << "a final vowel before a vowel stays";
}

TEST_F(CrossWordTest, AWeakVowelHearsTheWordsAroundIt) {
  word_set(WordSet::weak_function_words, {"of"});
  ASSERT_TRUE(
      lay_words({{"root: c=k u=H t", false}, {"root: o=H f=v", true}, {"root: m e", false}}));
  pronounce(3);
  cross_word_rules();
  EXPECT_EQ(word_phones(1), "Xv") << "after the /t/ of the word before";

  // Only the last phone of the first word differs from the case above: /p/ is not alveolar, so the
  // vowel becomes /x/ instead of /X/.
  ASSERT_TRUE(
      lay_words({{"root: c=k u=H p", false}, {"root: o=H f=v", true}, {"root: m e", false}}));
  pronounce(3);
  cross_word_rules();
  EXPECT_EQ(word_phones(1), "xv");

  // Neither the /p/ before the word nor its own /b/ is alveolar, so the /X/ can only come from the
  // /d/ that follows.
  word_set(WordSet::weak_function_words, {"be"});
  ASSERT_TRUE(
      lay_words({{"root: c=k u=H p", false}, {"root: b e=i", true}, {"root: d o=a g", false}}));
  pronounce(3);
  cross_word_rules();
  EXPECT_EQ(word_phones(1), "bX") << "before the /d/ of the word after";
}

TEST_F(CrossWordTest, ToFlapsAfterAStressedVowel) {
  word_set(WordSet::weak_function_words, {"to"});
  ASSERT_TRUE(lay_words({{"root: g o", false}, {"root: t o=u", true}, {"root: b e=E d", false}}));
  pronounce(3);
  cross_word_rules();
  // Both changes show at once: /t/ after the /o/ of the word before becomes /F/, and the vowel
  // still comes out as /X/, as after a plain /t/.
  EXPECT_EQ(word_phones(1), "FX");
}

TEST_F(CrossWordTest, TheBeforeAVowel) {
  ASSERT_TRUE(lay_words({{"root: th=D e=x", true}, {"root: a=A pp=p le=xl", false}}));
  pronounce(2);
  cross_word_rules();
  EXPECT_EQ(word_phones(0), "Di");
  ASSERT_TRUE(lay_words({{"root: th=D e=x", true}, {"root: c=k a=A t", false}}));
  pronounce(2);
  cross_word_rules();
  EXPECT_EQ(word_phones(0), "Dx");
}

TEST_F(CrossWordTest, AFinalStopFlapsBeforeAVowel) {
  ASSERT_TRUE(lay_words({{"root: a=A t", false}, {"root: a=c ll=l", false}}));
  pronounce(2);
  cross_word_rules();
  EXPECT_EQ(word_phones(0), "AF");
  // Four values for the phones /A F c l/ of both words: the flap remembers the /t/ it came from,
  // and the others hold nothing.
  EXPECT_EQ(field(Stream::phone, Field::phone_diaph_ghost), "--- t --- ---");

  // The letter a is laid without a phone. The rule goes by phones and not by spelling, so the /t/
  // stays.
  ASSERT_TRUE(lay_words({{"root: a=A t", false}, {"root: a=", false}}));
  pronounce(2);
  cross_word_rules();
  EXPECT_EQ(word_phones(0), "At") << "the next word has no phones yet";
}

TEST_F(CrossWordTest, TheHOfAWeakWordGoesAfterAFlap) {
  word_set(WordSet::h_dropping_words, {"him"});
  ASSERT_TRUE(lay_words({{"root: g e=E t", false}, {"root: h i=I m", true}}));
  // The /t/ meets /h/ and not a vowel, yet it must flap while the /h/ disappears. The nucleus is
  // written over /I/ by hand after this step, to check that it outlives the loss of the phone
  // before it.
  pronounce(2);
  TokenAt i = next_phone(phone_after(word_start(1)));
  write_name(Stream::nucleus, i.left(), i.right(), static_cast<std::uint8_t>(NucleusName::nuc));
  cross_word_rules();
  EXPECT_EQ(word_phones(0), "gEF");
  EXPECT_EQ(word_phones(1), "Im");
  EXPECT_EQ(tessel().read(Stream::nucleus), "nuc");
}

}  // namespace
}  // namespace korvan::testing
