// The lexical stress of whole words, from the driver down to the suffix classes, the vowel
// reductions it runs, and the stress digits of bracketed words.
#include "rules/words/stress_rules.h"
#include "rules/words/word_rules.h"
#include "tessel/io/error.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/physical_file.h"
#include "tessel/io/text_buffer.h"
#include "word_fixture.h"

namespace korvan::testing {
namespace {

class AssignStressTest : public WordTest {
 protected:
  void stress(const char* layout, int roots = 1, int prefixes = 0) {
    ASSERT_TRUE(lay(layout));
    vars().root_count = roots;
    vars().prefix_count = prefixes;
    syllabify();
    EXPECT_EQ(assign_stress(), kDone) << layout;
  }
};

TEST_F(AssignStressTest, RootsTakeTheirStressFromEndingsAndWeight) {
  struct Case {
    const char* word;
    const char* values;
    const char* syllables;  // after the reductions
  } cases[] = {
      {"root: c=k a=A l e=x n d a=R r=", "0 1 0", "kx-lxn-dR"},  // heavy: calendar
      {"root: c=k a=A m e=x r a=x", "1 0", "kA-mrx"},            // light; /x r x/ closes up: camera
      {"root: l e=E m o=x n a=e d e=", "2 0 1", "lE-mx-ned"},    // -ade
      {"root: c=k a=x p a=A c=s i=I t y=i", "0 1 0 0", "kx-pA-sX-ti"},  // -ity
      {"root: d o=o n a=e t e=", "1 2", "do-net"},                      // -ate
      {"root: a=x t o=a m + suf: i=I c=k", "0 1 0", "x-ta-mIk"},        // -ic
      {"root: p a=A ss=s + suf: i=I ng=G", "1 0", "pA-sIG"},            // S0 at the root start
      {"root: m i=I ll=l i=I o=x n", "1 0", "mIl-yxn"},                 // the glide of million
  };
  for (const Case& c : cases) {
    stress(c.word);
    EXPECT_EQ(values(), c.values) << c.word;
    EXPECT_EQ(syllables(), c.syllables) << c.word;
  }
}

TEST_F(AssignStressTest, AStressBearingSuffixTakesThePrimaryStress) {
  ASSERT_TRUE(lay("root: p a=e y= + suf: e=i e="));
  vars().root_count = 1;
  vars().suffix_found = 1;
  syllabify();
  assign_stress();
  EXPECT_EQ(values(), "2 1") << "payee";
}

TEST_F(AssignStressTest, APrefixTakesSecondaryStressOrThePrimaryWhenListed) {
  stress("pre: r e=i + root: m a=e k e=", 1, 1);
  EXPECT_EQ(values(), "2 1");
  word_set(WordSet::prefix_stressed_words, {"remake"});
  stress("pre: r e=i + root: m a=e k e=", 1, 1);
  EXPECT_EQ(values(), "1 2");
}

TEST_F(AssignStressTest, TheLaterRootOfACompoundHasSecondaryStress) {
  stress("root: w a=c t e=x r + root: m e=E l o=x n", 2);
  EXPECT_EQ(values(), "1 0 2 0");
}

TEST_F(AssignStressTest, UnstressedFinalYBeforeLessIsReduced) {
  stress("root: m e=R r= c=s y=i + suf: l e=x ss=s");
  EXPECT_EQ(values(), "1 0 0");
  EXPECT_EQ(syllables(), "mR-sX-lxs");
}

TEST_F(AssignStressTest, BracketedWordsTakeTheirDigits) {
  struct Case {
    const char* word;
    const char* before;
    const char* values;
  } cases[] = {
      {"root: h E l0=l o", "[1", "1 0"},  // a digit before the word stresses its first syllable
      {"root: h E l2=l o", "[", "0 2"},
      {"root: k A t", "[", "1"},        // one syllable without digits
      {"root: h E l o", "[", "0 0"},    // no digits: a warning, and nothing stressed
      {"root: h E l0=l o", "", "0 0"},  // no bracket: the digits do not count
      // A root from the user's root dictionary holds its bracketed translation itself.
      {"root: [1= h E l0=l o", "", "1 0"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(lay(c.word, false, c.before));
    syllabify();
    EXPECT_EQ(spr_stress(), kDone);
    EXPECT_EQ(values(), c.values) << c.before << c.word;
  }
}

TEST_F(AssignStressTest, ABracketedWordWithoutDigitsIsReported) {
  ASSERT_TRUE(lay("root: h E l o", false, "["));
  syllabify();
  lfile_reset();
  ASSERT_EQ(lfile_init(12, report_error), 1);
  TextBuffer* out = textbuf_create(0);
  lfile_assign(lfile_builtin(BuiltinLfile::cmdout), "test output", textbuf_file_kind, out,
               FileMode::write);
  ASSERT_EQ(lfile_open("cmdout", FileMode::write), 1);
  spr_stress();
  EXPECT_STREQ(textbuf_data(out), "\nwarning: no stress marked on [hElo]\n");
  lfile_reset();
  textbuf_free(out);
}

}  // namespace
}  // namespace korvan::testing

namespace korvan::testing {
namespace {

using SuffixStressTest = AssignStressTest;

TEST_F(SuffixStressTest, SuffixesAndEndingClasses) {
  struct Case {
    const char* word;
    int root_end;  // the mark after the root; 0: the word's end
    int syllable_count;
    const char* values;
  } cases[] = {
      // -ic and -al: "al" is met first and decides by weight.
      {"root: c=k r i=I t + suf: i=I c=k + suf: a=x l", 5, 3, "1 0 0"},
      {"root: d o=a c=k u=yu m e=E n t a=x r y=i", 0, 5, "2 0 1 0 0"},  // -mentary of five
      {"root: m o m e=E n t a=x r y=i", 0, 4, "1 0 2 0"},               // of four: -ary
      // -ador on the syllable that holds the root's end, closed here by a suffix.
      {"root: m a=A t a=x d o=c r + suf: s=z", 8, 3, "1 0 2"},
      {"root: p e=E r o=x x=ks y=Y d e=", 0, 3, "2 1 2"},  // -yde weighs as -ide
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(lay(c.word));
    syllabify();
    ASSERT_EQ(vars().syllable_count, c.syllable_count) << c.word;
    if (c.root_end != 0) vars().root_right = tessel().mark(c.root_end);
    suffix_stress(vars().word_right);
    EXPECT_EQ(values(), c.values) << c.word;
  }
}

TEST_F(SuffixStressTest, AnEndingWithoutARowWritesNothing) {
  ASSERT_TRUE(lay("root: b a=A b a=A b"));
  syllabify();
  SyncMark* e = tessel().mark(3);
  EXPECT_EQ(suffix_stress_more(e, e, vars().word_right), kDone);
  EXPECT_EQ(values(), "0 0");
}

}  // namespace
}  // namespace korvan::testing
