// The voice source: voicing levels across acoustic nuclei by their phones, the aspiration raised
// before a vowel after an aspirated stop, and the open quotient, tilt and aspiration of breathy
// voices.
#include <gtest/gtest.h>

#include <string>

#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/nucleus_params.h"
#include "support/tessel_text.h"
#include "tessel/notation/rules.h"
#include "tessel/time/duration.h"

namespace korvan {
namespace {

using testing::TesselText;

// The AV targets the source rules give the nucleus @3..@4 inside the acoustic nucleus @3..@9.
std::string voicing_of(const std::string& phones) {
  TesselText t(
      "phone: @1 b @2 @3 " + phones + " @4 @5 t @6 | word: @1 1 @6 |" +
      "nucleus: @3 nuc @4 | acoust_nuc: @3 anuc @4 | Ms: @1 50 @2 20 @3 100 @4 30 @5 50 @6");
  EXPECT_TRUE(t.ok()) << phones << ": " << t.error();
  vars().nucleus_left = t.mark(3);
  vars().nucleus_right = t.mark(4);
  EXPECT_EQ(run_rule(pair_source_rules), kDone);
  return t.read(Stream::AV);
}

TEST(PairSourceRules, VoicingLevelByNucleus) {
  struct Case {
    const char* phones;
    const char* av;
  } cases[] = {
      {"a r", "55 53"}, {"a", "54 52"},   {"a w l", "53 51"}, {"c y", "58 56"},
      {"A", "51 49"},   {"e r", "55 53"}, {"E", "56 54"},     {"x l", "55 53"},
      {"x", "60 58"},   {"u", "60 58"},   {"i", "58 56"},     {"o r", "58 56"},
  };
  for (const Case& c : cases) EXPECT_EQ(voicing_of(c.phones), c.av) << c.phones;
}

TEST(PairSourceRules, NucleusSqueezedBelowTwoMilliseconds) {
  // At a fast rate a word can last next to no time: the targets stay on the nucleus's ends
  // instead of falling before the tessel's start or past its end.
  for (const char* ms : {"0", "1"}) {
    TesselText t(std::string("phone: @1 a @2 | nucleus: @1 nuc @2 | acoust_nuc: @1 anuc @2 |") +
                 "Ms: @1 " + ms + " @2");
    ASSERT_TRUE(t.ok()) << t.error();
    vars().nucleus_left = t.mark(1);
    vars().nucleus_right = t.mark(2);
    EXPECT_EQ(run_rule(pair_source_rules), kDone) << ms;
    EXPECT_EQ(t.read(Stream::AV), ms[0] == '0' ? "54" : "54 52") << ms;
    EXPECT_EQ(duration(vars().tessel_start, vars().tessel_end), std::stoi(ms));
  }
}

TEST(PairSourceRules, NeighboursOfTheVowelChangeItsLevel) {
  // E before a nasal, and a schwa that ends its word.
  TesselText t(
      "phone: @1 t @2 @3 E @4 @5 n @6 @7 x @8 | word: @1 1 @6 @7 2 @8 |"
      "nucleus: @3 nuc @4 @7 nuc @8 | acoust_nuc: @3 anuc @4 @7 anuc @8 |"
      "Ms: @1 50 @2 20 @3 100 @4 30 @5 50 @6 0 @7 60 @8");
  ASSERT_TRUE(t.ok()) << t.error();
  for (int left : {3, 7}) {
    vars().nucleus_left = t.mark(left);
    vars().nucleus_right = t.mark(left + 1);
    EXPECT_EQ(run_rule(pair_source_rules), kDone);
  }
  EXPECT_EQ(t.read(Stream::AV), "58 56 54 52");
}

TEST(PairSourceRules, AspirationBeforeTheVowelOfItsSyllable) {
  for (bool syllable_mark : {false, true}) {
    TesselText t(std::string("phone: @1 p(transition=asp) @2 @3 a @4 | AH: @1 0 @2 10 @3 |") +
                 "nucleus: @3 nuc @4 | acoust_nuc: @3 anuc @4 | Ms: @1 50 @2 30 @3 100 @4" +
                 (syllable_mark ? " | syllable: @1 1 @2 @3 1 @4" : ""));
    ASSERT_TRUE(t.ok()) << t.error();
    vars().nucleus_left = t.mark(3);
    vars().nucleus_right = t.mark(4);
    EXPECT_EQ(run_rule(pair_source_rules), kDone);
    EXPECT_EQ(t.read(Stream::AH), syllable_mark ? "0 10" : "0 54");
  }
}

// A word of b, a and n with its voicing, for the source tracks.
constexpr const char* kBan =
    "phone: @1 b(transition=tvoic) @2 @3 A @4 @5 n @6 | word: @1 1 @6 | klatt: @1 1 @6 @7 |"
    "AV: @1 0 @2 @3 55 @4 @5 50 @6 | Ms: @1 50 @2 20 @3 100 @4 20 @5 60 @6 0 @7";

TEST(VoiceSourceTracks, BreathinessOpensAndTiltsTheVoice) {
  struct Case {
    int breathi;
    const char* oq;
    const char* tl;
    const char* ah;
    const char* av;
  } cases[] = {
      {0, "50", "", "", "0 55 50"},
      {40, "70", "14", "24 24", "0 55 50"},
      {100, "100", "35", "60 60", "0"},
      {250, "100", "35", "60 60", "0"},  // beyond 100 the word is whispered as at 100
  };
  for (const Case& c : cases) {
    TesselText t(kBan);
    ASSERT_TRUE(t.ok()) << t.error();
    RuleVars& v = vars();
    v.word_left = t.mark(1);
    v.word_right = t.mark(6);
    v.current_voice.copy_from(t.mark(1));
    v.current_voice.set(Field::klatt_breathi, c.breathi);
    EXPECT_EQ(run_rule(voice_source_tracks), kDone);
    EXPECT_EQ(v.word_inner_mark.get(), t.mark(7));
    EXPECT_EQ(t.read(Stream::OQ), c.oq) << c.breathi;
    EXPECT_EQ(t.read(Stream::TL), c.tl) << c.breathi;
    EXPECT_EQ(t.read(Stream::AH), c.ah) << c.breathi;
    EXPECT_EQ(t.read(Stream::AV), c.av) << c.breathi;
  }
}

// ---- The adjustments no stage calls.

TEST(SourceAdjustments, PairFixesOverTheTessel) {
  // F2 at a labial stop, no frication between two fricatives, a slow F2 jump, a geminate stop.
  TesselText t(
      "phone: @1 a @2 @3 b @4 @5 s @6 @7 s @8 | F2: @1 850 @2 | AF: @6 40 @7 |"
      "Ms: @1 100 @2 20 @3 60 @4 20 @5 80 @6 30 @7 80 @8");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().tessel_start = t.mark(1);
  EXPECT_EQ(run_rule(formant_pair_rules), kDone);
  EXPECT_EQ(t.read(Stream::F2) + "|" + t.read(Stream::AF), "800|");

  TesselText jump(
      "phone: @1 i @2 @3 u @4 @5 t @6 @7 t @8 | F2: @1 2100 @2 @3 1000 @4 |"
      "Ms: @1 100 @2 20 @3 100 @4 10 @5 20 40 @6 10 @7 60 @8");
  ASSERT_TRUE(jump.ok()) << jump.error();
  vars().tessel_start = jump.mark(1);
  EXPECT_EQ(run_rule(formant_pair_rules), kDone);
  EXPECT_EQ(jump.read(Stream::Ms), "100 34 100 10 20 0 10 60");
  EXPECT_EQ(jump.read(Stream::AF), "0");
}

TEST(SourceAdjustments, SofterSourceAndLongerNuclei) {
  TesselText t(
      "phone: @1 b @2 @3 a @4 @5 # @6 | AV: @1 0 @2 @3 55 @4 @5 50 @6 | AH: @3 0 @4 |"
      "acoust_nuc: @3 anuc @4 | Ms: @1 50 @2 20 @3 100 @4 20 @5 100 @6");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().phone_left = t.mark(3);
  vars().phone_right = t.mark(4);
  EXPECT_EQ(run_rule(lower_source_levels), kDone);
  EXPECT_EQ(t.read(Stream::AV) + "|" + t.read(Stream::AH), "0 52 47|0");
  vars().tessel_start = t.mark(1);
  EXPECT_EQ(run_rule(acoustic_nucleus_pass, 1.5), kDone);
  EXPECT_EQ(duration(t.mark(3), t.mark(4)), 150);
}

}  // namespace
}  // namespace korvan
