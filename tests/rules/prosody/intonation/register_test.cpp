// The register of a phrase: set up from the voice, the phrase's place in the sentence, its wind
// size and base level; and declination, word by word.
#include <gtest/gtest.h>

#include <cmath>

#include "intonation_fixture.h"
#include "rules/prosody/intonation_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::Sentence;

TEST(PhraseRegister, SetUpFromVoiceAndPhrase) {
  struct Case {
    const char* phrase;
    const char* voice;
    int phrase_index;  // 1: the phrase after a comma, which does not begin the sentence
    double baseline, range;
  } cases[] = {
      {"wind_size=0,base_level=0", "", 0, 994, 442},
      {"wind_size=0,base_level=0", "", 1, 994, 432},
      {"wind_size=7,base_level=0", "", 0, 974.12, 574.8},
      {"wind_size=7,base_level=0", "", 1, 974.12, 560.5},
      {"wind_size=-1,base_level=-1", "", 0, 987, 400},  // both kept from the phrase before
      {"wind_size=0,base_level=0", "f0_base=1800,f0_wind=600", 0, 1814, 642},
  };
  for (const Case& c : cases) {
    Sentence s({{"1kAt", "stress_level=2|"}, {"1sAt", "stress_level=2"}}, c.phrase, c.voice);
    ASSERT_TRUE(s.ok()) << s.error();
    vars().phrase_left = s.word_left(c.phrase_index);
    ASSERT_EQ(run_rule(phrase_setup), kDone);
    EXPECT_NEAR(vars().f0_baseline, c.baseline, 0.01) << c.phrase << " " << c.phrase_index;
    EXPECT_NEAR(vars().f0_range, c.range, 0.05) << c.phrase << " " << c.phrase_index;
    EXPECT_NEAR(vars().f0_reference, 1.1 * c.baseline, 0.02);
    EXPECT_NEAR(vars().f0_fall_limit, 1.25 * vars().current_voice.get(Field::klatt_f0_wind), 1e-9);
  }
}

TEST(PhraseRegister, TheVoiceAtThePhraseStartIsTaken) {
  Sentence s({{"1kAt", "stress_level=2"}}, "wind_size=0,base_level=0", "f0_base=1500");
  ASSERT_TRUE(s.ok()) << s.error();
  vars().current_voice.set(Field::klatt_f0_base, 980);
  vars().phrase_left = s.word_left(0);
  run_rule(phrase_setup);
  EXPECT_EQ(vars().current_voice.get(Field::klatt_f0_base), 1500);
  EXPECT_NEAR(vars().f0_baseline, 1514, 1e-9);
}

TEST(PhraseRegister, DeclinesFasterWhileTheRegisterSitsHigh) {
  Sentence s({{"1kAt", "stress_level=2"}}, "wind_size=0,base_level=0");
  ASSERT_TRUE(s.ok()) << s.error();
  vars().phrase_left = s.word_left(0);
  run_rule(phrase_setup);  // baseline 994, range 442, reference 1093.4: high
  double t = 10;
  decline_pitch(t);
  EXPECT_EQ(t, 0);
  EXPECT_NEAR(vars().f0_range, 442 * std::pow(0.995, 10), 1e-9);
  EXPECT_NEAR(vars().f0_baseline, 994 * std::pow(0.997, 10), 1e-9);
  vars().f0_reference = 2000;  // low
  t = 10;
  const double range = vars().f0_range;
  decline_pitch(t);
  EXPECT_NEAR(vars().f0_range, range * std::pow(0.997, 10), 1e-9);
}

TEST(PhraseRegister, DeclinationStepsAtStressedSyllablesOfContentWords) {
  // "of" is a function word, "hello" is content with stress on its second syllable, "open"
  // has no primary stress at all.
  Sentence s({{"0xv", "function=funct,stress_level=0"},
              {"0hx-1lo", "stress_level=1"},
              {"2o-0pxn", "stress_level=1"},
              {"1kAt", "stress_level=2"}},
             "wind_size=0,base_level=0");
  ASSERT_TRUE(s.ok()) << s.error();
  RuleVars& v = vars();
  v.phrase_left = s.word_left(0);
  run_rule(phrase_setup);
  v.intonation_group_right = s.word_right(2);
  const double range = v.f0_range;
  run_rule(word_reference_levels);
  // x v at a quarter, h x l at 1: one step of 3.5 phones at the l of "hello".
  EXPECT_NEAR(v.f0_range, range * std::pow(0.995, 3.5), 1e-9);
  EXPECT_EQ(v.phone_left.get(), token_left(Stream::phone, s.vowel(1, 1)).left());
  EXPECT_NEAR(v.decline_count, 1 + 4, 1e-9);  // the o of "hello" and "open" wait for "cat"
  EXPECT_EQ(v.word_left.get(), s.word_left(2));
  EXPECT_EQ(v.decline_mark.get(), s.word_left(3));
  v.intonation_group_right = s.word_right(3);
  run_rule(word_reference_levels);  // the next group goes on counting
  EXPECT_NEAR(v.decline_count, 2, 1e-9);
}

}  // namespace
}  // namespace korvan
