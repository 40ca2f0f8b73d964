// Syllable boundaries, first stress values and the tidied phone stream of whole words.
#include "rules/words/word_rules.h"
#include "word_fixture.h"

namespace korvan::testing {
namespace {

using SyllabifyTest = WordTest;

TEST_F(SyllabifyTest, OnsetsOfRootsAndUnits) {
  struct Case {
    const char* word;
    const char* syllables;
    const char* values;
  } cases[] = {
      {"root: e=E x=ks t r a=x", "Ek-strx", "0 0"},           // /s/ + stop + liquid
      {"root: a=A t l a=x s", "At-lxs", "0 0"},               // /tl/ is no onset
      {"root: i=I s r a=e e=x l", "Is-re-xl", "0 0 0"},       // nor /sr/ inside a root
      {"root: s r i", "sri", "1"},                            // but it starts a root
      {"root: r e=E g u=yu l a=x r", "rE-gyu-lxr", "0 0 0"},  // a consonant + /y/
      {"root: c=k a=A t", "kAt", "1"},                        // one syllable
      {"root: w a=c l k + suf: i=I ng=G", "wcl-kIG", "0 0"},  // a suffix joins its root
      // Roots never share a syllable; the first root's was laid while the count was 1.
      {"root: b oo=U k + root: c=k a=e s e=", "bUk-kes", "1 0"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(lay(c.word));
    EXPECT_EQ(syllabify(), kDone) << c.word;
    EXPECT_EQ(syllables(), c.syllables) << c.word;
    EXPECT_EQ(values(), c.values) << c.word;
  }
}

TEST_F(SyllabifyTest, APrefixIsAUnitOfItsOwnCountedFirst) {
  ASSERT_TRUE(lay("pre: m i=I s + root: s p e=E ll=l"));
  vars().prefix_count = 1;
  syllabify();
  EXPECT_EQ(syllables(), "mIs-spEl") << "the root's onset starts at the prefix boundary";
  EXPECT_EQ(values(), "1 0") << "the prefix syllable was laid while the count was 1";
  EXPECT_EQ(vars().syllable_count, 2);
}

TEST_F(SyllabifyTest, SilentLettersLeaveNoEmptyStepInThePhones) {
  ASSERT_TRUE(lay("root: m a=e k e="));
  syllabify();
  EXPECT_EQ(tessel().read(Stream::phone, true), "@1 m @2 e @3 k @5") << "k reaches over the e";
}

}  // namespace
}  // namespace korvan::testing
