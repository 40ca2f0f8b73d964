// One target: its height from the register, its time in the span it is anchored in, the
// tracheal tracks of a female voice, and the register the declined form starts from.
#include <gtest/gtest.h>

#include "intonation_fixture.h"
#include "rules/prosody/intonation_rules.h"
#include "support/tessel_text.h"
#include "tessel/machine/abort.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::Sentence;
using testing::TesselText;

int target(SyncMark* at, double q, double p) {
  return run_rule([&] { return insert_f0_target(at, q, p); });
}

void set_register(double baseline, double range, double fall_limit) {
  vars().f0_baseline = baseline;
  vars().f0_range = range;
  vars().f0_fall_limit = fall_limit;
}

TEST(F0Target, HeightInUnitsOfTheRange) {
  struct Case {
    double p;
    int value;
  } cases[] = {
      {0.0, 1000}, {1.0, 1600}, {1.2, 1720},  // above 1 exceeds the range
      {-0.5, 750},                            // falls use at most the fall limit: 500
      {-1.5, 400},                            // never below 40 Hz
  };
  for (const Case& c : cases) {
    Sentence s({{"1sAt", "stress_level=2"}});
    ASSERT_TRUE(s.ok()) << s.error();
    set_register(1000, 600, 500);
    ASSERT_EQ(target(s.vowel(0), 0.5, c.p), kDone);
    EXPECT_EQ(s.targets(), "125:" + std::to_string(c.value)) << c.p;
    EXPECT_EQ(s.text().read(Stream::F0, Field::F0_f0_amana), "600");
    EXPECT_EQ(s.text().read(Stream::F0, Field::F0_f0_bline), "1000");
  }
}

TEST(F0Target, TimedInTheAcousticNucleusOrThePhone) {
  struct Case {
    const char* word;
    int phone;  // where the target is anchored: 0 at the first phone, 1 at the vowel
    double q;
    const char* targets;
  } cases[] = {
      {"1sAt", 1, 0.5, "125:1000"},     // the vowel and its transition: 110 ms from 70
      {"1sAn", 1, 0.5, "155:1000"},     // a nasal in the syllable joins: 170 ms
      {"1sA-0nI", 1, 0.5, "125:1000"},  // not one of the next syllable
      {"1sAt", 0, 0.5, "30:1000"},      // a consonant: the phone itself
      {"1sAt", 1, 1.2, "202:1000"},     // beyond the span's end, all the same
  };
  for (const Case& c : cases) {
    Sentence s({{c.word, "stress_level=2"}});
    ASSERT_TRUE(s.ok()) << s.error();
    set_register(1000, 600, 500);
    SyncMark* at = c.phone == 0 ? s.word_left(0) : s.vowel(0);
    ASSERT_EQ(target(at, c.q, 0), kDone);
    EXPECT_EQ(s.targets(), c.targets) << c.word;
    EXPECT_TRUE(token_left(Stream::F0, vars().last_target_right));  // the target's right mark
  }
}

TEST(F0Target, NoTargetWhereTheSpanHasNoTime) {
  // A vowel outside every acoustic nucleus: no target, and the sentence goes on.
  TesselText t("phone: @1 s @2 a @3 | Ms: @1 60 @2 100 @3");
  ASSERT_TRUE(t.ok()) << t.error();
  set_register(1000, 600, 500);
  EXPECT_EQ(target(t.mark(2), 0.5, 1.0), kFailed);
  EXPECT_EQ(get_abort(), 0);
  EXPECT_EQ(t.read(Stream::F0), "");
}

TEST(F0Target, BeforeTheStartOfTheTessel) {
  TesselText t("phone: @1 s @2 a @3 | Ms: @1 60 @2 100 @3 | acoust_nuc: @2 anuc @3");
  ASSERT_TRUE(t.ok()) << t.error();
  set_register(1000, 600, 500);
  EXPECT_EQ(target(t.mark(1), -0.15, 1.0), kDone);
  EXPECT_EQ(get_abort(), 0);
  EXPECT_EQ(t.read(Stream::F0), "1600");
}

TEST(F0Target, FemaleVoiceAddsTrachealPoleAndZero) {
  struct Case {
    double range;
    const char* tracks;
  } cases[] = {{0, "50 0"}, {1205, "170 120"}};  // targets of 1000 and 2205
  for (const Case& c : cases) {
    Sentence s({{"1sAt", "stress_level=2"}}, "", "gender=1");
    ASSERT_TRUE(s.ok()) << s.error();
    set_register(1000, c.range, 500);
    ASSERT_EQ(target(s.vowel(0), 0.5, 1.0), kDone);
    EXPECT_EQ(s.text().read(Stream::FTZ) + " " + s.text().read(Stream::FTP), c.tracks);
  }
  Sentence male({{"1sAt", "stress_level=2"}});
  set_register(1000, 600, 500);
  target(male.vowel(0), 0.5, 1.0);
  EXPECT_EQ(male.text().read(Stream::FTP), "");
}

TEST(F0Target, AVoiceAtTheFieldsLimitDoesNotWrapTheTrack) {
  Sentence s({{"1sAt", "stress_level=2"}}, "", "f0_base=32767,f0_wind=32767");
  ASSERT_TRUE(s.ok()) << s.error();
  set_register(32767 + 14, 32767 + 42, 32767 * 1.25);
  ASSERT_EQ(target(s.vowel(0), 0.5, 1.2), kDone);
  EXPECT_EQ(s.targets(), "125:32767");
  EXPECT_EQ(s.text().read(Stream::F0, Field::F0_f0_bline), "32767");
}

TEST(F0Target, DeclinedTargetStartsFromThePreviousOne) {
  Sentence s({{"1sAt", "stress_level=1"}, {"1bIg", "stress_level=2"}});
  ASSERT_TRUE(s.ok()) << s.error();
  // Nothing before it: no register at all, so the target lies on the floor.
  ASSERT_EQ(run_rule([&] { return insert_declined_target(s.vowel(0), 0.5, 1.0); }), kDone);
  EXPECT_EQ(s.targets(), "125:400");

  Sentence t({{"1sAt", "stress_level=1"}, {"1bIg", "stress_level=2"}});
  vars().stressed_word_weight = 1.0;
  vars().range_decline_slow = 0.997;
  vars().baseline_decline_slow = 0.999;
  set_register(1000, 500, 500);
  vars().f0_reference = 1300;  // the slow regime
  target(t.vowel(0), 0.5, 1.0);
  set_register(2000, 900, 900);
  ASSERT_EQ(run_rule([&] { return insert_declined_target(t.vowel(1), 0.5, 1.0); }), kDone);
  // From the s-a target: the t of "sat" and the b of "big" lie between, two phones.
  EXPECT_EQ(t.text().read(Stream::F0), "1500 1495");
  EXPECT_EQ(vars().f0_range, 900);  // the register in force is kept
  EXPECT_EQ(vars().f0_baseline, 2000);
}

}  // namespace
}  // namespace korvan
