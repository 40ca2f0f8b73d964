// The accent rules one behaviour at a time: the deferred phrase-initial target, downstep, the
// nucleus of a low-high accent, the phrase tone and what rides on it after the nucleus, the
// unaccented head word, and the filling targets over a stretch of unaccented words.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "intonation_fixture.h"
#include "rules/prosody/intonation_rules.h"
#include "rules/prosody/prosody.h"
#include "support/tessel_text.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::Sentence;
using testing::TesselText;
using testing::WordShape;

// A target's relative height in hundredths.
int percent(const TokenAt& f0) { return static_cast<int>(std::lround(relative_height(f0) * 100)); }

constexpr const char* kStatement =
    "type=.,phr_tone=l,bound_tone=l,bk_index=2,wind_size=0,base_level=0";

TEST(Accents, SecondUnstressedWordWaitsForItsGroup) {
  // "So the cat sat.": "so" is a group of its own, so the target of "the" is placed with the
  // next group, at the start of "the".
  Sentence s({{"0so", "stress_level=0"},
              {"0Dx", "function=funct,stress_level=0"},
              {"1kAt", "stress_level=2,acc_valu=h"}},
             kStatement);
  ASSERT_TRUE(s.ok()) << s.error();
  s.run_groups();
  const std::string h = s.heights();
  EXPECT_EQ(h.substr(0, 6), "50 40 ") << h;
  EXPECT_EQ(vars().initial_target_pending, 0);
  // 10 % into the transition and the D after "so".
  const TokenAt second = token_right(Stream::F0, nearest_right(Stream::F0, s.word_right(0)));
  EXPECT_EQ(duration(s.word_right(0), second.left()), 7);
}

// "Saw a dog.", group by group: the trailing target after the accent on "saw" waits for the next
// group, whose words have been pronounced meanwhile, so word_left and word_right lie on "a". It
// follows because the word after "saw" is unstressed ("a" has a syllable of value 1, as the
// function-word dictionary gives it), at the height that the accent of "saw" asks for.
TEST(Accents, TrailingTargetWaitsForTheNextGroup) {
  struct Case {
    const char* accent;
    const char* first_group;
    int trailing;
  } cases[] = {{"h", "80 100", 50}, {"lsh", "20 0", 85}};
  for (const Case& c : cases) {
    Sentence s({{"1sc", std::string("stress_level=1,acc_valu=") + c.accent},
                {"1x", "function=funct,stress_level=0"},
                {"1dcg", "stress_level=2,acc_valu=h"}},
               kStatement);
    ASSERT_TRUE(s.ok()) << s.error();
    RuleVars& v = vars();
    v.phrase_left = s.word_left(0);
    v.phrase_right = s.word_right(2);
    v.group_left = s.word_left(0);
    v.group_right = s.word_right(0);
    v.word_cursor = s.word_left(0);
    run_rule(phrase_intonation);
    EXPECT_EQ(s.heights(), c.first_group) << c.accent;
    v.word_left = s.word_left(1);
    v.word_right = s.word_right(1);
    v.group_left = s.word_right(0);
    v.group_right = s.word_right(2);
    v.word_cursor = s.word_left(2);
    run_rule(phrase_intonation);
    const TokenAt trailing = token_right(Stream::F0, nearest_right(Stream::F0, s.word_left(1)));
    EXPECT_EQ(percent(trailing), c.trailing) << c.accent << ": " << s.heights();
    EXPECT_TRUE(lies_before(trailing.left(), s.word_right(1))) << c.accent << ": " << s.heights();
  }
}

TEST(Accents, DownstepLowersTheRestOfThePhrase) {
  Sentence s(
      {{"1kAt", "stress_level=1,acc_valu=h,d_step=down"}, {"1sAt", "stress_level=2,acc_valu=h"}},
      kStatement);
  ASSERT_TRUE(s.ok()) << s.error();
  s.run_groups();
  // "cat" in the register as it was, "sat" at 0.786 of the range and 0.98 of the baseline,
  // less its step of declination over three phones.
  EXPECT_EQ(s.text().read(Stream::F0, Field::F0_f0_amana), "439 439 340 361 361 361");
  EXPECT_EQ(s.text().read(Stream::F0, Field::F0_f0_bline), "991 991 962 962 962 962");
}

// The nuclear peak's time in its vowel's acoustic nucleus (110 ms, 132 when focus lengthens it),
// and its height, by where the nuclear word stands in its phrase.
TEST(Accents, NuclearPeakByPlaceInThePhrase) {
  const WordShape before{"1kAt", "stress_level=1,acc_valu=h"};
  const WordShape after{"1dcg", "stress_level=0,acc_valu=h"};
  struct Case {
    int at;  // the nuclear word's place among the three
    const char* nucleus;
    const char* phrase;
    int ms;
    int height;
  } cases[] = {
      {0, "stress_level=2,acc_valu=h", kStatement, 66, 100},            // opens the phrase: 0.6
      {1, "stress_level=2,acc_valu=l", kStatement, 11, 0},              // low: 0.1, a valley
      {1, "stress_level=2,acc_valu=h", kStatement, 44, 100},            // in the middle: 0.4
      {1, "stress_level=3,acc_valu=h,focus=foc", kStatement, 92, 100},  // focused: 0.7
      {1, "stress_level=2,acc_valu=h",
       "type=.,phr_tone=l,bound_tone=l,bk_index=3,wind_size=0,base_level=0", 44, 75},
  };
  for (const Case& c : cases) {
    const WordShape nucleus{"1sAt", c.nucleus};
    Sentence s = c.at == 0 ? Sentence({nucleus, after, after}, c.phrase)
                           : Sentence({before, nucleus, after}, c.phrase);
    ASSERT_TRUE(s.ok()) << s.error();
    s.run_groups();
    const TokenAt peak = token_right(Stream::F0, nearest_right(Stream::F0, s.vowel(c.at)));
    EXPECT_EQ(duration(s.vowel(c.at), peak.left()), c.ms) << c.nucleus;
    EXPECT_EQ(percent(peak), c.height) << c.nucleus;
  }
  // The only word of its phrase: 0.35, or 0.15 for a low accent.
  for (const char* accent : {"h", "l"}) {
    Sentence s({{"1sAt", std::string("stress_level=2,acc_valu=") + accent}}, kStatement);
    s.run_groups();
    const TokenAt peak = token_right(Stream::F0, nearest_right(Stream::F0, s.vowel(0)));
    EXPECT_EQ(duration(s.vowel(0), peak.left()), accent[0] == 'h' ? 38 : 16) << accent;
  }
}

TEST(Accents, SecondPrimaryStressGetsItsOwnPeak) {
  Sentence s({{"1bEd-0x-1rum", "stress_level=1,acc_valu=h"}, {"1sAt", "stress_level=2,acc_valu=h"}},
             kStatement);
  ASSERT_TRUE(s.ok()) << s.error();
  s.run_groups();
  // "bed-a-room" (stressed as a compound may be): a peak on its first vowel and its last.
  EXPECT_EQ(s.heights(), "80 100 100 50 100 0 -35");
  const TokenAt second = token_right(Stream::F0, nearest_right(Stream::F0, s.vowel(0, 2)));
  EXPECT_EQ(duration(s.vowel(0, 2), second.left()), 127);  // 0.75 of the u and its m
}

TEST(Accents, LowHighNucleusCompletesItsRise) {
  struct Case {
    const char* word;
    const char* heights;
  } cases[] = {
      // One syllable after the accented one, up to the phrase's end: the rise at 99 %.
      {"1sA-0tx", "50 0 100 0 -35"},
      {"1sA-0tx-0lx", "50 0 100 0 0 -35"},  // more: at 45 %, and a phrase tone
  };
  for (const Case& c : cases) {
    Sentence s({{c.word, "stress_level=2,acc_valu=lsh"}}, kStatement);
    ASSERT_TRUE(s.ok()) << s.error();
    s.run_groups();
    EXPECT_EQ(s.heights(), c.heights) << c.word;
  }
  Sentence s({{"1sA-0tx", "stress_level=2,acc_valu=lsh"}}, kStatement);
  s.run_groups();
  const TokenAt rise = token_right(Stream::F0, nearest_right(Stream::F0, s.vowel(0)));
  EXPECT_EQ(duration(s.vowel(0), token_right(Stream::F0, rise.right()).left()), 108);
}

TEST(Accents, PostnuclearAccentRidesOnThePhraseTone) {
  // "Happiness costs, of it.": two syllables after the nucleus carry the phrase tone (0.25 with
  // break index 0); "costs" rides on it, 0.15 of its own height above; the closing function
  // words make a group without a head word, which ends the phrase.
  Sentence s({{"1hA-0pI-0nIs", "stress_level=2,acc_valu=h"},
              {"1kcsts", "stress_level=1,acc_valu=h"},
              {"0xv", "function=funct,stress_level=0"},
              {"0It", "function=funct,stress_level=0"}},
             "type=.,phr_tone=l,bound_tone=l,bk_index=0,wind_size=0,base_level=0");
  ASSERT_TRUE(s.ok()) << s.error();
  s.run_groups();
  EXPECT_EQ(s.heights(), "50 100 25 25 40 25 25 0");  // "costs" also trails at 0.25
  EXPECT_EQ(vars().phrase_tone_level, 0.25);
  EXPECT_EQ(vars().postnuclear_mode, 1);
}

// The unaccented head word "sat" between a trailing target at 0.5 and a falling accent on "dog":
// its level falls in time, 250 ms past and 300 ms (its estimate) to come.
TEST(Accents, UnaccentedHeadWordFallsTowardsTheNextAccent) {
  for (int whole : {0, 1}) {
    Sentence s({{"1kAt", "stress_level=1,acc_valu=h"},
                {"1sAt", "stress_level=0,wrddur=300"},
                {"1dcg", "stress_level=1,acc_valu=lhs"},
                {"1rAn", "stress_level=2,acc_valu=h"}},
               kStatement);
    ASSERT_TRUE(s.ok()) << s.error();
    vars().whole_sentence_group = whole;
    s.run_groups();
    const TokenAt head = token_right(Stream::F0, nearest_right(Stream::F0, s.word_left(1)));
    const TokenAt t{head.token, Stream::F0};
    // 0.5 - 0.5 x 250 / 550; timed on the time stream, the rest of the span is 250 ms.
    EXPECT_EQ(percent(t), whole == 1 ? 25 : 27) << whole;
  }
}

TEST(Accents, UnaccentedHeadWordWithNoAccentAfterIt) {
  // No word with a stress level follows in the phrase: the level falls towards the phrase's
  // end instead of stopping the sentence for a mark it cannot find.
  Sentence s({{"1kAt", "stress_level=2,acc_valu=h"}, {"1sAt", "stress_level=0,wrddur=300"}},
             kStatement);
  ASSERT_TRUE(s.ok()) << s.error();
  RuleVars& v = vars();
  v.phrase_left = s.word_left(0);
  v.phrase_right = s.word_right(1);
  v.word_left = s.word_left(1);
  v.word_right = s.word_right(1);
  v.f0_baseline = 1000;
  v.f0_range = 400;
  insert_f0_target(s.vowel(0), 0.5, 0.7);
  v.accent_nucleus_mark = s.vowel(1);
  EXPECT_EQ(run_rule(unaccented_head_target), kDone);
  EXPECT_EQ(s.text().read(Stream::F0), "1280 1243");  // 0.7 - 0.2 x 250 / 550
}

TEST(Accents, RelativeHeightOfATargetWithoutRange) {
  TesselText t("F0: @1 1000(f0_amana=0,f0_bline=500) @2 1300(f0_amana=400,f0_bline=1000) @3");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(relative_height(token_right(Stream::F0, t.mark(1))), 0.0);
  EXPECT_EQ(relative_height(token_right(Stream::F0, t.mark(2))), 0.75);
}

// Five function words between a trailing target at 0.5 and the nucleus: they sink to 0.3 at the
// start of the last of them when the accent after them starts lower (0.15), and hold the level
// to the end of the stretch when it starts higher (0.95).
TEST(Accents, StretchOfUnaccentedWords) {
  struct Case {
    const char* accent;
    const char* filler;  // the height of the filling target
    int word;            // the word it lies in
  } cases[] = {{"lhs", "30", 5}, {"hls", "50", 5}};
  for (const Case& c : cases) {
    Sentence s({{"1hAt", "stress_level=1,acc_valu=h"},
                {"0xn", "function=funct,stress_level=0"},
                {"0Dx", "function=funct,stress_level=0"},
                {"0xv", "function=funct,stress_level=0"},
                {"0Dx", "function=funct,stress_level=0"},
                {"0xn", "function=funct,stress_level=0"},
                {"1sAt", std::string("stress_level=2,acc_valu=") + c.accent}},
               kStatement);
    ASSERT_TRUE(s.ok()) << s.error();
    s.run_groups();
    std::string found;
    for (TokenAt f : tokens(Stream::F0, left_end(), right_end())) {
      for (int w = 1; w <= 5; ++w) {
        if (lies_before(f.left(), s.word_left(w)) || lies_before(s.word_right(w), f.left()))
          continue;
        found += std::to_string(w) + ":" + std::to_string(percent(f)) + " ";
      }
    }
    EXPECT_EQ(found, std::to_string(c.word) + ":" + c.filler + " ") << c.accent;
  }
}

TEST(Accents, WholeSentenceAsOneGroup) {
  struct Case {
    WordShape words[3];
    const char* heights;
  } cases[] = {
      {{{"0Dx", "function=funct,stress_level=0"},
        {"1kAt", "stress_level=1,acc_valu=h"},
        {"1sAt", "stress_level=2,acc_valu=h"}},
       "50 50 100 50 100 0 -35"},
      // "I think so.": the phrase's last group is classified by "so", after the nucleus, but
      // holds no primary-stressed syllable of a content word: no second accent on "think", only
      // the boundary tones.
      {{{"0Y", "function=funct,stress_level=0"},
        {"1TIGk", "stress_level=2,acc_valu=h"},
        {"1so", "function=funct,stress_level=0"}},
       "50 50 100 0 -35"},
  };
  for (const Case& c : cases) {
    Sentence s({c.words[0], c.words[1], c.words[2]}, kStatement);
    ASSERT_TRUE(s.ok()) << s.error();
    RuleVars& v = vars();
    v.whole_sentence_group = 1;
    v.utterance_start = s.word_left(0);
    EXPECT_EQ(run_rule(phrase_intonation_all), kDone);
    EXPECT_EQ(s.heights(), c.heights) << c.words[1].syllables;
    EXPECT_EQ(v.group_left.get(), s.word_left(0));
  }
}

}  // namespace
}  // namespace korvan
