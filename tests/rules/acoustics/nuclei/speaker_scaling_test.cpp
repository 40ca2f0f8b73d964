// Scaling a word's tracks to the voice: head size, the female voice's formants, and the limits
// at 8000 Hz, with values that would overflow a 16-bit token held at its limit.
#include <gtest/gtest.h>

#include <string>

#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/speaker_scaling.h"
#include "support/tessel_text.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::TesselText;

// "bad", or "boo" with a back vowel, with its tracks and a voice.
TesselText word(const std::string& phones, const std::string& tracks, int gender, double head,
                int sr = 11025) {
  TesselText t("phone: @1 b @2 @3 " + phones + " @4 | word: @1 1 @4 @5 | klatt: @1 1 @4 |" +
               "Ms: @1 50 @2 20 @3 100 @4 0 @5 | " + tracks);
  EXPECT_TRUE(t.ok()) << t.error();
  RuleVars& v = vars();
  v.word_left = t.mark(1);
  v.word_right = t.mark(4);
  v.word_inner_mark = t.mark(5);
  v.current_voice.copy_from(t.mark(1));
  v.current_voice.set(Field::klatt_gender, gender);
  v.current_voice.set(Field::klatt_hed_size, head);
  v.current_voice.set(Field::klatt_sr, sr);
  return t;
}

std::string all_tracks(const TesselText& t) {
  std::string s;
  for (Stream x : {Stream::F0, Stream::F1, Stream::F2, Stream::B4, Stream::B5}) {
    s += t.read(x) + "|";
  }
  return s;
}

constexpr const char* kTracks =
    "F0: @1 1000 @3 | F1: @3 700 @4 | F2: @1 1200 @3 | B4: @1 330 @4 | B5: @1 260 @4";

TEST(SpeakerScaling, HeadSize) {
  struct Case {
    int gender;
    double head;
    const char* tracks;  // F0 F1 F2 B4 B5
    double stored;
  } cases[] = {
      {0, 5.0, "1000|700|1200|330|260|", 5.0},  // neutral: nothing changes
      {0, 3.0, "1320|770|1320|2640|2080|", 3.0}, {0, 4.0, "1050|735|1260|2640|2080|", 4.0},
      {1, 3.0, "1100|770|1320|330|260|", 3.0},  // the wide bandwidths are the male voice's
      {0, 12.0, "750|525|900|330|260|", 10.0},   {1, -1.0, "1250|875|1500|330|260|", 0.0},
  };
  for (const Case& c : cases) {
    TesselText t = word("A", kTracks, c.gender, c.head);
    EXPECT_EQ(run_rule(speaker_scaling), kDone);
    EXPECT_EQ(all_tracks(t), c.tracks) << c.gender << " " << c.head;
    EXPECT_EQ(vars().current_voice.get_real(Field::klatt_hed_size), c.stored);
  }
}

TEST(SpeakerScaling, ValuesHoldAtTheTokenLimit) {
  TesselText t = word("A", "F0: @1 30000 @3 | B4: @1 5000 @4", 0, 0.0);
  EXPECT_EQ(run_rule(speaker_scaling), kDone);
  EXPECT_EQ(t.read(Stream::F0) + " " + t.read(Stream::B4), "32767 32767");
}

TEST(FormantScaling, FemaleVowelsByBandAndBackness) {
  TesselText front = word("A", "F1: @3 700 @4 | F2: @3 1800 @4 | F3: @3 2600 @4", 1, 5.0);
  EXPECT_EQ(run_rule(formant_scaling), kDone);
  EXPECT_EQ(front.read(Stream::F1) + " " + front.read(Stream::F2) + " " + front.read(Stream::F3),
            "875 2178 3042");
  TesselText back = word("u", "F1: @3 700 @4 | F2: @3 1000 @4 | F3: @3 2300 @4", 1, 5.0);
  EXPECT_EQ(run_rule(formant_scaling), kDone);
  EXPECT_EQ(back.read(Stream::F1) + " " + back.read(Stream::F2) + " " + back.read(Stream::F3),
            "770 1030 2806");
}

TEST(ParameterLimits, NarrowBand) {
  constexpr const char* kWide =
      "F3: @3 4000 @4 | F4: @3 4200 @4 | B3: @3 150 @4 | B4: @1 400 @3 300 @4";
  struct Case {
    int gender;
    double head;
    const char* tracks;  // F3 F4 B3 B4
  } cases[] = {
      {0, 5.0, "3800 3900 150 3000 2400"},
      {1, 3.0, "3800 3900 150 3000 2400"},
      {1, 2.0, "3800 4200 1200 400 300"},  // a small female head widens B3 and keeps F4
  };
  for (const Case& c : cases) {
    TesselText t = word("A", kWide, c.gender, c.head, 8000);
    EXPECT_EQ(run_rule(parameter_limits), kDone);
    EXPECT_EQ(t.read(Stream::F3) + " " + t.read(Stream::F4) + " " + t.read(Stream::B3) + " " +
                  t.read(Stream::B4),
              c.tracks)
        << c.gender << " " << c.head;
  }
  // A bandwidth that eight times over passes the 16-bit range is widened to the limit, never
  // wrapped round to a negative one.
  TesselText big = word("A", "B4: @1 5000 @4", 0, 5.0, 8000);
  EXPECT_EQ(run_rule(parameter_limits), kDone);
  EXPECT_EQ(big.read(Stream::B4), "3000");
}

TEST(SpeakerAdjustments, ByVowelVoicingAndTrachea) {
  TesselText t =
      word("A", "F0: @1 1500 @3 2500 @4 | F1: @3 700 @4 | AV: @1 60 @2 54 @3 56 @4", 1, 5.0);
  EXPECT_EQ(run_rule(per_vowel_formant_scaling), kDone);
  EXPECT_EQ(t.read(Stream::F1), "875");
  EXPECT_EQ(run_rule(voicing_amplitude_pass), kDone);
  EXPECT_EQ(t.read(Stream::AV), "56 54 52");
  EXPECT_EQ(run_rule(tracheal_marks_h), kDone);
  EXPECT_EQ(t.read(Stream::FTP) + "|" + t.read(Stream::FTZ), "50 150|100 200");
  vars().tessel_start = t.mark(1);
  vars().tessel_end = t.mark(5);
  EXPECT_EQ(run_rule(tracheal_marks), kDone);
  EXPECT_EQ(t.read(Stream::FTP) + "|" + t.read(Stream::FTZ), "200|200");
}

}  // namespace
}  // namespace korvan
