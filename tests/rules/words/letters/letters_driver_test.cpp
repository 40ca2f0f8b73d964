#include <gtest/gtest.h>

#include "letters_fixture.h"
#include "tessel/core/tessel.h"

namespace korvan::testing {
namespace {

TEST_F(LettersTest, RootWithDictionaryPhonesIsLeftAloneButItsSuffixIsDevoiced) {
  LetterWord w("inp: @1 c a t @5 s @9 | morph: @1 root @5 suf @9 | phone: @1 k @2 a @3 t @5 z @9");
  ASSERT_TRUE(w.ok()) << w.tessel().error();
  EXPECT_EQ(w.run(), kDone);
  EXPECT_EQ(w.phones(), "kats");
}

struct SuffixCase {
  const char* line;
  const char* phones;
};

class SuffixPass : public LettersTest, public ::testing::WithParamInterface<SuffixCase> {};

TEST_P(SuffixPass, FitsTheSuffixToTheRoot) {
  LetterWord w(GetParam().line);
  ASSERT_TRUE(w.ok()) << w.tessel().error();
  EXPECT_EQ(w.run(), kDone);
  EXPECT_EQ(w.phones(), GetParam().phones);
}

INSTANTIATE_TEST_SUITE_P(
    Suffixes, SuffixPass,
    ::testing::Values(
        // walked, cats: one voiced phone after a voiceless one.
        SuffixCase{"inp: @1 w a l k @5 e d @9 | morph: @1 root @5 suf @9 | phone: @5 d @9", "wckt"},
        SuffixCase{"inp: @1 c a t @5 s @9 | morph: @1 root @5 suf @9 | phone: @5 z @9", "kAts"},
        // Voiced roots keep it; a suffix of two phones is never devoiced.
        SuffixCase{"inp: @1 d o g @5 s @9 | morph: @1 root @5 suf @9 | phone: @5 z @9", "dcgz"},
        SuffixCase{"inp: @1 b o x @5 e s @9 | morph: @1 root @5 suf @9 | phone: @5 I @6 z @9",
                   "baksIz"},
        // cool + ly: the root's /l/ gives way to the suffix's; a root that is only /l/ keeps it.
        SuffixCase{"inp: @1 c o o l @5 l y @9 | morph: @1 root @5 suf @9 | phone: @5 l @6 i @9",
                   "kuli"},
        SuffixCase{"inp: @1 l @5 l y @9 | morph: @1 root @5 suf @9 | phone: @5 l @6 i @9", "lli"}));

TEST_F(LettersTest, DoubledLettersGiveOnePhoneAndThreeGiveTwo) {
  EXPECT_EQ(root_phones("tell"), "tEl");
  EXPECT_EQ(root_phones("asss"), "Ass");
}

// Each root is read on its own: the "ch" of "much" sees no "r" across the morph mark (/C/, not
// the /k/ of "chrome").
TEST_F(LettersTest, EveryRootIsReadWithinItsOwnLetters) {
  LetterWord w("inp: @1 m u c h @5 r o o m @9 | morph: @1 root @5 root @9");
  ASSERT_TRUE(w.ok()) << w.tessel().error();
  EXPECT_EQ(w.run(), kDone);
  EXPECT_EQ(w.phones(), "mHCrum");
}

// happily: the root's final y, before the letters "ly" of the next morph, keeps a weak vowel.
TEST_F(LettersTest, FinalYBeforeLyOfTheNextMorphIsWeak) {
  LetterWord w("inp: @1 h a p p y @6 l y @9 | morph: @1 root @6 suf @9 | phone: @6 l @7 i @9");
  ASSERT_TRUE(w.ok()) << w.tessel().error();
  EXPECT_EQ(w.run(), kDone);
  EXPECT_EQ(w.phones(), "hApXli");
}

TEST_F(LettersTest, ListedFinalReReadsErAndIsSpeltSo) {
  LetterWord w(root_line("centre"));
  ASSERT_TRUE(w.ok());
  EXPECT_EQ(w.run(), kDone);
  EXPECT_EQ(w.phones(), "sEntR");
  EXPECT_EQ(w.letters(), "center");
}

TEST_F(LettersTest, RootWithoutSoundsStillEndsOnAPhoneMark) {
  LetterWord w(root_line("'"));
  ASSERT_TRUE(w.ok());
  EXPECT_EQ(w.run(), kDone);
  EXPECT_EQ(w.phones(), "");
  EXPECT_TRUE(is_defined(w.tessel().mark(9), Stream::phone));
}

}  // namespace
}  // namespace korvan::testing
