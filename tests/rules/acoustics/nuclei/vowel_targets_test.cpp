// Formant targets of the vowels and nucleus sonorants in their contexts, the nasal coupling
// before a nasal of the syllable, and the extra tracks and timing that some of them lay.
#include <gtest/gtest.h>

#include <string>

#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/nucleus_params.h"
#include "support/tessel_text.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::TesselText;

// The targets of the phone between marks l and r: "F1 F2 F3", each onset/offset.
std::string targets_of(TesselText& t, int l, int r) {
  RuleVars& v = vars();
  v.phone_left = t.mark(l);
  v.phone_right = t.mark(r);
  v.word_left = t.mark(1);
  for (Int* f : {&v.f1_onset, &v.f1_offset, &v.f2_onset, &v.f2_offset, &v.f3_onset, &v.f3_offset,
                 &v.f4_onset, &v.f4_offset, &v.f5_onset, &v.f5_offset}) {
    *f = -1;
  }
  EXPECT_EQ(run_rule(vowel_targets), kDone);
  EXPECT_EQ(v.f4_onset + v.f4_offset + v.f5_onset + v.f5_offset, -4);  // never set here
  auto pair = [](int a, int b) { return std::to_string(a) + "/" + std::to_string(b); };
  return pair(v.f1_onset, v.f1_offset) + " " + pair(v.f2_onset, v.f2_offset) + " " +
         pair(v.f3_onset, v.f3_offset);
}

TEST(VowelTargets, ByPhoneAndContext) {
  struct Case {
    const char* line;  // the phone under test lies between @3 and @4
    const char* expected;
  } cases[] = {
      // c before y of its syllable: the final F3 applies in every context.
      {"phone: @1 b @2 @3 c @4 y @5 | syllable: @1 1 @5", "480/-1 880/-1 2550/-1"},
      {"phone: @1 b @2 @3 c @4 @5 t @6 | syllable: @1 1 @6", "700/-1 1000/-1 2550/-1"},
      // A before a nasal has both ends; elsewhere F1 and F3 only onsets.
      {"phone: @1 m @2 @3 A @4 @5 n @6", "700/700 1800/1800 2600/2600"},
      {"phone: @1 b @2 @3 A @4 @5 d @6", "780/-1 1580/1580 2480/-1"},
      // l after a back vowel, before a vowel.
      {"phone: @1 o @2 @3 l @4 @5 a @6", "450/300 700/1100 3000/-1"},
      {"phone: @1 i @2 @3 l @4 @5 t @6", "450/-1 900/900 3000/-1"},
      // e before r of its morph; after l of its syllable, before an alveolar of its word.
      {"phone: @1 b @2 @3 e @4 r @5 | morph: @1 root @5", "470/520 1640/-1 2520/-1"},
      {"phone: @1 l @2 @3 e @4 @5 t @6 | word: @1 1 @6", "470/350 1680/2120 2600/-1"},
      // I: F2 onset after a velar, and the offset before one.
      {"phone: @1 k @2 @3 I @4 @5 G @6", "440/-1 1800/1800 2720/-1"},
      {"phone: @1 r @2 @3 I @4 @5 t @6 | Ms: @3 60 @4", "440/-1 1560/1650 2720/-1"},
      // u after an alveolar, long, before an alveolar: F2 onset 1400, offset stays 1040.
      {"phone: @1 S @2 @3 u @4 @5 t @6 | Ms: @3 80 @4", "320/300 1400/1040 2320/-1"},
      {"phone: @1 S @2 @3 u @4 @5 t @6 | Ms: @3 40 @4", "320/300 1360/1240 2320/-1"},
      {"phone: @1 p @2 @3 u @4 l @5 | syllable: @1 1 @5", "320/320 880/880 2600/2600"},
      // U after a labial before l: F2 960 and nothing else.
      {"phone: @1 p @2 @3 U @4 @5 l @6", "450/-1 960/960 2350/-1"},
      {"phone: @1 t @2 @3 U @4 @5 k @6", "450/-1 1240/1150 2350/-1"},
      // o before l of its syllable; past a syllable mark behind its transition, its always row.
      {"phone: @1 b @2 @3 o @4 l @5 | syllable: @1 1 @5", "550/450 1000/850 2400/2850"},
      {"phone: @1 b @2 @3 o @4 @5 l @6 | syllable: @1 1 @4 @5 2 @6", "550/400 1250/850 2400/-1"},
      // y: in a function word; before x then l of its syllable no F3 at all.
      {"phone: @1 @3 y @4 u @5 | word: @1 1(function=funct) @5", "400/-1 1760/-1 2360/-1"},
      {"phone: @1 @3 y @4 @5 x @6 l @7 | syllable: @1 1 @7", "400/-1 1600/-1 -1/-1"},
      // Schwa: word-final after a labial; /bxl/ closing a morph.
      {"phone: @1 f @2 @3 x @4 | word: @1 1 @4", "550/-1 1300/-1 2560/-1"},
      {"phone: @1 @3 x @4 b @5 x @6 l @7 | morph: @1 root @7", "440/-1 1000/-1 2560/-1"},
      {"phone: @1 r @2 @3 R @4", "440/440 1200/1200 1640/1640"},
      {"phone: @1 b @2 @3 i @4 r @5 | word: @1 1 @5", "320/-1 1880/1880 2800/-1"},
      {"phone: @1 w @2 @3 E @4 @5 l @6", "570/-1 1560/-1 2520/-1"},
      {"phone: @1 k @2 @3 a @4 r @5 | syllable: @1 1 @5", "700/-1 1100/-1 2400/-1"},
      // A phone that is not one of the nineteen gets no target.
      {"phone: @1 b @2 @3 Y @4 @5 t @6", "-1/-1 -1/-1 -1/-1"},
  };
  for (const Case& c : cases) {
    TesselText t(c.line);
    ASSERT_TRUE(t.ok()) << c.line << ": " << t.error();
    EXPECT_EQ(targets_of(t, 3, 4), c.expected) << c.line;
  }
}

TEST(VowelTargets, ShortIEndsAtItsOnset) {
  for (int ms : {9, 10}) {
    TesselText t("phone: @1 l @2 @3 I @4 @5 t @6 | Ms: @1 50 @2 20 @3 " + std::to_string(ms) +
                 " @4 20 @5 50 @6");
    ASSERT_TRUE(t.ok()) << t.error();
    EXPECT_EQ(targets_of(t, 3, 4),
              ms == 9 ? "440/-1 1560/1560 2720/-1" : "440/-1 1560/1650 2720/-1");
  }
}

TEST(VowelTargets, NasalOfTheSyllableCouplesTheNose) {
  // A vowel before n of its own syllable, and the same across a syllable mark.
  TesselText own("phone: @1 b @2 @3 A @4 @5 n @6 | syllable: @1 1 @6");
  ASSERT_TRUE(own.ok()) << own.error();
  targets_of(own, 3, 4);
  EXPECT_EQ(own.read(Stream::FNZ) + " " + own.read(Stream::FNP), "305 270");

  TesselText across("phone: @1 b @2 @3 A @4 @5 n @6 | syllable: @1 1 @4 @5 0 @6");
  ASSERT_TRUE(across.ok()) << across.error();
  targets_of(across, 3, 4);
  EXPECT_EQ(across.read(Stream::FNZ) + across.read(Stream::FNP), "");

  // A syllabic n before m of its syllable: its own FNZ 450 gives way to 305.
  TesselText n(
      "phone: @1 t @2 @3 n(class=vow) @4 @5 m @6 | Ms: @3 20 60 20 @4 | syllable: @1 1 @6");
  ASSERT_TRUE(n.ok()) << n.error();
  vars().onset_transition_end = nullptr;
  targets_of(n, 3, 4);
  EXPECT_EQ(n.read(Stream::FNZ) + " " + n.read(Stream::FNP) + " " + n.read(Stream::B2) + " " +
                n.read(Stream::B5),
            "305 270 200 500");
}

TEST(VowelTargets, SyllabicNTakesItsMiddleAndBreathesBeforeAPause) {
  // "button." : the n's middle part lasts 80 ms, 160 ms before the pause, with AH 60 after it.
  for (bool pause : {false, true}) {
    TesselText t(std::string("phone: @1 t @2 @3 n @4 @5 ") + (pause ? "#" : "t") +
                 " @6 | Ms: @1 30 @2 10 @3 20 50 20 @4 30 @5 100 @6");
    ASSERT_TRUE(t.ok()) << t.error();
    RuleVars& v = vars();
    v.nucleus_right = t.mark(4);
    Token* first = first_token_right(Stream::Ms, t.mark(3), nullptr);
    v.onset_transition_end = first->right;
    v.offset_transition_start = first_token_right(Stream::Ms, first->right, nullptr)->right;
    targets_of(t, 3, 4);
    EXPECT_EQ(t.read(Stream::Ms), pause ? "30 10 20 160 20 30 100" : "30 10 20 80 20 30 100");
    EXPECT_EQ(t.read(Stream::AH), pause ? "60" : "");
    EXPECT_EQ(v.f2_offset, 1900);
  }
  // Transition marks still on the t before it retime nothing.
  TesselText t("phone: @1 t @2 @3 n @4 | Ms: @1 30 @2 10 @3 20 50 20 @4");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().onset_transition_end = t.mark(2);
  vars().offset_transition_start = t.mark(3);
  targets_of(t, 3, 4);
  EXPECT_EQ(t.read(Stream::Ms), "30 10 20 50 20");
}

TEST(VowelTargets, ListedTracksOfWAndL) {
  TesselText t("phone: @1 w @2 @3 l @4");
  ASSERT_TRUE(t.ok()) << t.error();
  targets_of(t, 1, 2);
  targets_of(t, 3, 4);
  EXPECT_EQ(t.read(Stream::B3), "500 400");
}

}  // namespace
}  // namespace korvan
