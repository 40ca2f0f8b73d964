// Default tracks by voice over a word the rules left partly empty, and the reset of the
// parameter streams at the start of the tessel.
#include <gtest/gtest.h>

#include <string>

#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/default_tracks.h"
#include "rules/acoustics/nucleus_param_tracks.h"
#include "support/tessel_text.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::TesselText;

// "bad" with a voice of the given fields, and whatever tracks the rules wrote.
TesselText word(const std::string& voice, const std::string& tracks) {
  TesselText t("phone: @1 b @2 @3 A @4 @5 d @6 | word: @1 1 @6 @7 | klatt: @1 1(" + voice +
               ") @6 | Ms: @1 50 @2 20 @3 100 @4 20 @5 60 @6 0 @7" + tracks);
  EXPECT_TRUE(t.ok()) << t.error();
  RuleVars& v = vars();
  v.word_left = t.mark(1);
  v.word_right = t.mark(6);
  v.utterance_start = t.mark(1);
  return t;
}

TEST(DefaultTracks, VoiceDefaultsOverTheWord) {
  struct Case {
    const char* voice;
    const char* b1_f4;  // B1 and F4 over the word
    const char* ftp_fl;
  } cases[] = {
      {"gender=0,sr=11025", "120 3300", "250 0"},
      {"gender=0,sr=8000", "120 3500", "250 0"},
      {"gender=1,sr=8000", "300 3800", " 25"},  // no tracheal tokens for the higher voice
  };
  for (const Case& c : cases) {
    TesselText t = word(c.voice, "");
    EXPECT_EQ(run_rule(default_tracks), kDone);
    EXPECT_EQ(t.read(Stream::B1) + " " + t.read(Stream::F4), c.b1_f4) << c.voice;
    EXPECT_EQ(t.read(Stream::FTP) + " " + t.read(Stream::FL), c.ftp_fl) << c.voice;
    EXPECT_EQ(vars().word_inner_mark.get(), t.mark(7));
  }
}

TEST(DefaultTracks, PhonesTheRulesLeftEmpty) {
  // The vowel's B1 stays; the stops take the default. A word with some AH: the vowel of a
  // breathy voice keeps AH empty, of a plain voice gets 0.
  for (int breathi : {0, 40}) {
    TesselText t = word("breathi=" + std::to_string(breathi), " | B1: @3 90 @4 | AH: @1 20 @2");
    EXPECT_EQ(run_rule(default_tracks), kDone);
    EXPECT_EQ(t.read(Stream::B1), "120 90 120");
    EXPECT_EQ(t.read(Stream::AH), breathi == 0 ? "20 0 0" : "20 0");
  }
}

TEST(DefaultTracks, ReleaseBurstStaysAndOtherFricationIsCleared) {
  // The d's A1F holds only its burst at its end; the b's holds two tokens.
  TesselText t(
      "phone: @1 b @3 @4 A @5 @6 d @8 | word: @1 1 @8 @9 | klatt: @1 1 @8 |"
      "AF: @1 0 @3 | A1F: @1 30 @2 40 @3 @6 @7 45 @8 |"
      "Ms: @1 30 @2 20 @3 20 @4 100 @5 20 @6 40 @7 20 @8 0 @9");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().word_left = t.mark(1);
  vars().word_right = t.mark(8);
  vars().utterance_start = t.mark(1);
  EXPECT_EQ(run_rule(default_tracks), kDone);
  EXPECT_EQ(t.read(Stream::A1F), "0 0 45");
  EXPECT_EQ(t.read(Stream::AV), "0 0");  // the two stops, not the vowel
}

TEST(DefaultTracks, UndefinedDurationsAtTheTesselEnds) {
  TesselText t("phone: @1 b @2 | word: @1 1 @2 | klatt: @1 1 @2 | Ms: 7 @1 50 @2 7");
  ASSERT_TRUE(t.ok()) << t.error();
  set_token_int(first_token_right(Stream::Ms, vars().tessel_start, nullptr), kGapInt);
  set_token_int(token_left(Stream::Ms, vars().tessel_end).token, kGapInt);
  ASSERT_EQ(t.read(Stream::Ms), "GAP 50 GAP");
  vars().word_left = t.mark(1);
  vars().word_right = t.mark(2);
  vars().utterance_start = t.mark(1);
  EXPECT_EQ(run_rule(default_tracks), kDone);
  EXPECT_EQ(t.read(Stream::Ms), "0 50 0");
}

TEST(ResetParamStreams, DefinedStartAndNoLeadingGaps) {
  TesselText t(
      "phone: @1 b @2 @3 A @4 | AV: @1 @2 @3 55 @4 | F1: @1 @3 700 @4 | F2: @1 1200 @4 |"
      "Ms: @1 @2 20 @3 100 @4");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().tessel_start = t.mark(1);
  EXPECT_EQ(run_rule(reset_param_streams), kDone);
  EXPECT_EQ(t.read(Stream::AV, true), "@1 0 @2 @3 55 @4");
  EXPECT_EQ(t.read(Stream::F1, true), "@1 700 @4");   // the first token reaches back
  EXPECT_EQ(t.read(Stream::F2, true), "@1 1200 @4");  // already starting: left alone
  EXPECT_EQ(t.read(Stream::Ms), "0 20 100");
}

TEST(TrackUtilities, MergeRunsAndScaleDurations) {
  TesselText t("AV: @1 50 @2 50 @3 40 @4 | Ms: @1 50 @2 20 @3 100 @4");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().tessel_start = t.mark(1);
  EXPECT_EQ(run_rule(merge_equal_values), kDone);
  EXPECT_EQ(t.read(Stream::AV, true), "@1 50 @3 40 @4");
  EXPECT_EQ(run_rule(scale_defined_durations, 0.5, t.mark(1), t.mark(4)), kDone);
  EXPECT_EQ(t.read(Stream::Ms), "25 10 50");
  int n = -7;
  EXPECT_EQ(run_rule(abs_value, &n), kDone);
  EXPECT_EQ(n, 7);
}

}  // namespace
}  // namespace korvan
