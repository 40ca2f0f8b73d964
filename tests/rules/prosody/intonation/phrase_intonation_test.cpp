// Whole phrases, group by group as the sentence pipeline runs them: the shape of a statement,
// of questions, of a phrase before a comma, and of a focused word. Heights are given in
// hundredths of the range each target was made in.
#include <gtest/gtest.h>

#include <string>

#include "intonation_fixture.h"
#include "rules/prosody/intonation_rules.h"
#include "rules/prosody/prosody.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::Sentence;

constexpr const char* kStatement =
    "type=.,phr_tone=l,bound_tone=l,bk_index=2,wind_size=0,base_level=0";
constexpr const char* kQuestion =
    "type=?,phr_tone=h,bound_tone=h,bk_index=2,wind_size=0,base_level=0";

int first_value() { return token_right(Stream::F0, left_end()).value(); }
int last_value() { return token_left(Stream::F0, right_end()).value(); }

// "The cat sat.": the article starts at mid height, each accent peaks a full range above the
// baseline, and the phrase ends on the phrase-tone level and then below the baseline.
TEST(PhraseIntonation, StatementFalls) {
  struct Case {
    const char* phrase;
    const char* voice;
    const char* heights;
    int first;
  } cases[] = {
      {kStatement, "", "50 50 100 50 100 0 -35", 994 + 221},
      // The register of another voice: baseline 1814, range 642.
      {kStatement, "f0_base=1800,f0_wind=600", "50 50 100 50 100 0 -35", 1814 + 321},
      // A higher break index: a lower peak, the phrase tone and the end below the baseline.
      {"type=.,phr_tone=l,bound_tone=l,bk_index=3,wind_size=0,base_level=0", "",
       "50 50 100 50 75 -25 -50", 994 + 221},
  };
  for (const Case& c : cases) {
    Sentence s({{"0Dx", "function=funct,stress_level=0"},
                {"1kAt", "stress_level=1,acc_valu=h"},
                {"1sAt", "stress_level=2,acc_valu=h"}},
               c.phrase, c.voice);
    ASSERT_TRUE(s.ok()) << s.error();
    s.run_groups();
    EXPECT_EQ(s.heights(), c.heights) << c.voice;
    EXPECT_EQ(first_value(), c.first);
    EXPECT_LT(last_value(), first_value() - 200);
  }
}

TEST(PhraseIntonation, StatementTargetsInTime) {
  Sentence s({{"0Dx", "function=funct,stress_level=0"},
              {"1kAt", "stress_level=1,acc_valu=h"},
              {"1sAt", "stress_level=2,acc_valu=h"}},
             kStatement);
  ASSERT_TRUE(s.ok()) << s.error();
  s.run_groups();
  // At 10 % of the D, 20 % of the k, 75 % of the a of "cat"; in "sat" at 10 % of the s, then
  // the peak, the phrase tone and the end at 50, 70 and 99 % of its a.
  EXPECT_EQ(s.targets(), "6:1215 192:1208 332:1428 436:1196 555:1439 577:980 608:819");
  EXPECT_EQ(vars().intonation_end.get(), token_left(Stream::F0, right_end()).right());
}

// "Is it big?": two unstressed words step down from mid height, the low nuclear accent, then the
// rise; after a high nuclear accent the question rises further.
TEST(PhraseIntonation, YesNoQuestionRises) {
  struct Case {
    const char* accent;
    const char* heights;
  } cases[] = {{"l", "50 40 40 50 0 80 85"}, {"h", "50 40 40 50 100 80 120"}};
  for (const Case& c : cases) {
    Sentence s({{"0Iz", "function=funct,stress_level=0"},
                {"0It", "function=funct,stress_level=0"},
                {"1bIg", std::string("stress_level=2,acc_valu=") + c.accent}},
               kQuestion);
    ASSERT_TRUE(s.ok()) << s.error();
    s.run_groups();
    EXPECT_EQ(s.heights(), c.heights) << c.accent;
    EXPECT_GT(last_value(), first_value() + 100) << c.accent;
  }
}

// "Where did it go?" reads as a statement: it falls like one.
TEST(PhraseIntonation, WhQuestionFalls) {
  Sentence s({{"1wEr", "stress_level=1,acc_valu=h"},
              {"0dId", "function=funct,stress_level=0"},
              {"0It", "function=funct,stress_level=0"},
              {"1go", "stress_level=2,acc_valu=h"}},
             kStatement);
  ASSERT_TRUE(s.ok()) << s.error();
  s.run_groups();
  const std::string h = s.heights();
  EXPECT_EQ(h.substr(h.size() - 6), " 0 -35") << h;
  EXPECT_LT(last_value(), first_value() - 200);
}

// "Cat sat, dog ran.": the phrase before the comma stays up (0.25, then the baseline); the
// second phrase starts afresh after a stress clash across the break.
TEST(PhraseIntonation, CommaPhraseStaysUp) {
  Sentence s({{"1kAt", "stress_level=1,acc_valu=h"},
              {"1sAt", std::string("stress_level=2,acc_valu=h|") +
                           "type=.,phr_tone=l,bound_tone=l,bk_index=1,wind_size=0,base_level=0"},
              {"1dcg", "stress_level=1,acc_valu=h"},
              {"1rAn", "stress_level=2,acc_valu=h"}},
             kStatement);
  ASSERT_TRUE(s.ok()) << s.error();
  s.run_groups();
  // The sentence's first accent starts high: its onset is the sentence's first mark.
  EXPECT_EQ(s.heights(), "80 100 50 100 25 0 75 100 50 100 0 -35");
  // The second phrase's register is set up again, 10 narrower as it does not begin the
  // sentence (432), and declined by the d of "dog".
  const TokenAt second = token_right(Stream::F0, nearest_right(Stream::F0, s.word_left(2)));
  EXPECT_EQ(second.get(Field::F0_f0_amana), 429);
}

// "I saw BIG dogs": the focused nucleus lengthens its syllable, widens the range for its peak
// and everything after it, and lowers the baseline; the word after it rides on the phrase tone.
TEST(PhraseIntonation, FocusedWordWidensTheRange) {
  Sentence s({{"0Y", "function=funct,stress_level=0"},
              {"1sc", "stress_level=1,acc_valu=h"},
              {"1bIg", "stress_level=4,acc_valu=h,focus=foc"},
              {"1dcgz", "stress_level=0,acc_valu=h"}},
             kStatement);
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(duration(s.word_left(2), s.word_right(2)), 240);
  s.run_groups();
  EXPECT_EQ(duration(s.word_left(2), s.word_right(2)), 288);
  EXPECT_EQ(s.heights(), "50 50 100 50 100 0 0 15 -27");
  EXPECT_EQ(s.text().read(Stream::F0, Field::F0_f0_amana), "442 439 439 434 664 656 656 656 656");
  EXPECT_EQ(s.text().read(Stream::F0, Field::F0_f0_bline), "994 990 990 984 964 958 958 958 958");
  // The peak at 85 % of the a's acoustic nucleus, itself 1.2 times as long.
  const TokenAt peak = token_left(Stream::F0, nearest_left(Stream::F0, s.word_right(2)));
  EXPECT_EQ(peak.value(), 1628);
}

}  // namespace
}  // namespace korvan
