// Word-duration estimates from the function-word list and from letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duration_fixture.h"
#include "rules/prosody/prosody.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::DurationTest;

class WordEstimate : public DurationTest {
 protected:
  // The words, each with its word fields, separated by blanks, then the text after the last
  // one; every word has a voice token of the given stretch. Returns the call's total.
  double estimate(const std::vector<std::pair<std::string, std::string>>& words,
                  const std::string& after = "", double stretch = 1.0) {
    std::string inp = "inp: @1";
    std::string word = "word:";
    std::string klatt = "klatt:";
    int m = 1;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (i > 0) inp += " ' ' @" + std::to_string(++m);
      const int left = m;
      for (char c : words[i].first) inp += std::string(" ") + c;
      inp += " @" + std::to_string(++m);
      const std::string span = " @" + std::to_string(left) + " 1";
      word += span + words[i].second + " @" + std::to_string(m);
      klatt += span + "(stretch_fac=" + std::to_string(stretch) + ") @" + std::to_string(m);
    }
    for (char c : after) inp += c == ' ' ? std::string(" ' '") : std::string(" ") + c;
    lay(inp + " | " + word + " | " + klatt, m);
    double total = -1;
    EXPECT_EQ(run_rule(estimate_word_durations, &total, mark(1), mark(m)), kDone);
    return total;
  }
};

TEST_F(WordEstimate, FromLetters) {
  // c 90 + 30 before a vowel; a 90; t 90 + 40 before the full stop - 20; +30 for one syllable
  // and +150 at the phrase end.
  EXPECT_EQ(estimate({{"cat", ""}}, "."), 500);
  EXPECT_EQ(read(Stream::word, Field::word_wrddur), "500");
  // Neither "-" nor ")" is punctuation: no phrase-end bonus, no +40.
  EXPECT_EQ(estimate({{"cat", ""}}, "-"), 310);
  // The inline commands behind a word are passed over to find what ends it.
  EXPECT_EQ(estimate({{"cat", ""}}, " `v2 ."), 500);
  // A capital vowel counts 60; a capital consonant only through its adjustment.
  EXPECT_EQ(estimate({{"cAt", ""}}, "."), 470);
  EXPECT_EQ(estimate({{"Cat", ""}}, "."), 410);
  // The silent e of "make" adds nothing, nor does the k before it gain for the vowel after it.
  EXPECT_EQ(estimate({{"make", ""}}, "."), 30 + 80 + 30 + 90 + 90 - 20 + 150);
}

// The normaliser keeps a capital as its lower-case letter marked upper.
TEST_F(WordEstimate, ALetterMarkedUpperCountsAsACapital) {
  lay("inp: @1 c(letcase=upper) a t @2 . @3 | word: @1 1 @2 | klatt: @1 1 @2", 2);
  double total = 0;
  EXPECT_EQ(run_rule(estimate_word_durations, &total, mark(1), mark(2)), kDone);
  EXPECT_EQ(total, 410);
}

TEST_F(WordEstimate, OnlyTheFirstFiveWordsGetTheBonuses) {
  const std::pair<std::string, std::string> cat{"cat", ""};
  // Each of the first five: 120 + 190; the sixth only 90 + 90 + 90 - 20 at the phrase end.
  EXPECT_EQ(estimate({cat, cat, cat, cat, cat, cat}, "."), 5 * 310 + 250);
}

TEST_F(WordEstimate, FunctionWordsTakeTheirListedDuration) {
  EXPECT_EQ(estimate({{"the", "(function=funct)"}, {"cat", ""}}, "."), 121 + 500);
  // Marked a function word but not in the list: estimated from its letters, and counted.
  EXPECT_EQ(estimate({{"cat", "(function=funct)"}}, "."), 500);
}

TEST_F(WordEstimate, TheVoiceStretchesTheEstimate) {
  EXPECT_EQ(estimate({{"cat", ""}}, ".", 1.5), 750);
  EXPECT_EQ(read(Stream::word, Field::word_wrddur), "750");
}

TEST_F(WordEstimate, ALongWordUnderASlowVoiceStaysPositive) {
  const double total = estimate({{std::string(300, 's'), ""}}, ".", 2.7);
  EXPECT_EQ(total, 32767);
  EXPECT_EQ(read(Stream::word, Field::word_wrddur), "32767");
}

TEST_F(WordEstimate, PhoneticWordsAreSummedByPhone) {
  lay("inp: @1 [ @2 k A t @3 ] @4 | word: @2 1 @3 | klatt: @2 1 @3", 4);
  double total = 0;
  EXPECT_EQ(run_rule(estimate_word_durations, &total, mark(1), mark(4)), kDone);
  EXPECT_EQ(total, 90 + 170 + 90);
}

TEST_F(WordEstimate, TimedStretchesCountAsTheyAre) {
  lay("inp: @1 c a t @2 | word: @1 1 @2 | klatt: @1 1 @2 | Ms: @1 40 60 @2", 2);
  double total = 0;
  EXPECT_EQ(run_rule(estimate_word_durations, &total, mark(1), mark(2)), kDone);
  EXPECT_EQ(total, 100 + 120 + 190);
}

}  // namespace
}  // namespace korvan
