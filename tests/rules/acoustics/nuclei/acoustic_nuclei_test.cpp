// Acoustic nuclei over a few syllable shapes: before voiceless stops with long and short gaps,
// into a following vowel (the hiatus), before a lighter vowel, and through a voiced transition.
#include <gtest/gtest.h>

#include <string>

#include "rules/acoustics/acoustics.h"
#include "support/tessel_text.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::TesselText;

int lay(TesselText& t, int from, int to, int& hiatus) {
  return acoustic_nuclei(t.mark(from), t.mark(to), &hiatus);
}

// Milliseconds from @n to the end of the only acoustic nucleus.
int end_after(TesselText& t, int n) {
  Token* a = first_token_right(Stream::acoust_nuc, left_end(), nullptr);
  return a != nullptr ? duration(t.mark(n), a->right) : -1;
}

TEST(AcousticNuclei, StopVoicingBeforeAVoicelessStop) {
  for (int gap : {40, 15}) {
    TesselText t(
        "phone: @1 b(transition=tvoic) @2 @3 A @4 @5 t @6 | nucleus: @3 nuc @4 |"
        "Ms: @1 50 @2 20 @3 100 @4 " +
        std::to_string(gap) + " @5 60 @6");
    ASSERT_TRUE(t.ok()) << t.error();
    int hiatus = 0;
    EXPECT_EQ(lay(t, 1, 6, hiatus), kDone);
    // The voiced transition from the b joins the nucleus.
    EXPECT_EQ(t.read(Stream::acoust_nuc, true).substr(0, 8), "@2 anuc ");
    if (gap == 40) {
      EXPECT_EQ(end_after(t, 4), 25);
      EXPECT_EQ(t.read(Stream::AV), "0");
      EXPECT_EQ(duration(t.mark(4), first_token_right(Stream::AV, t.mark(4), nullptr)->right), 25);
    } else {
      EXPECT_EQ(t.read(Stream::acoust_nuc, true), "@2 anuc @4");
      EXPECT_EQ(t.read(Stream::AV), "");
    }
    EXPECT_EQ(hiatus, 0);
  }
}

TEST(AcousticNuclei, HiatusCarriesTheNucleusIntoTheNextVowel) {
  TesselText t(
      "phone: @1 i(transition=tvoic) @2 @3 A @4 | nucleus: @1 nuc @2 @3 nuc @4 |"
      "Ms: @1 80 @2 30 @3 100 @4");
  ASSERT_TRUE(t.ok()) << t.error();
  int hiatus = 0;
  EXPECT_EQ(lay(t, 1, 4, hiatus), kDone);
  // The first ends 15 ms into the gap, where the second begins.
  EXPECT_EQ(t.read(Stream::acoust_nuc, true), "@1 anuc . anuc @4");
  EXPECT_EQ(end_after(t, 2), 15);
  EXPECT_EQ(hiatus, 0);  // the second nucleus took the flag
}

TEST(AcousticNuclei, StressedBeforeUnstressedEndsAtTheVowel) {
  TesselText t(
      "phone: @1 i(transition=tvoic) @2 @3 x(stress=stress0) @4 |"
      "nucleus: @1 nuc @2 @3 nuc @4 | Ms: @1 80 @2 30 @3 60 @4");
  ASSERT_TRUE(t.ok()) << t.error();
  int hiatus = 0;
  EXPECT_EQ(lay(t, 1, 2, hiatus), kDone);  // the group ends with the first vowel
  EXPECT_EQ(t.read(Stream::acoust_nuc, true), "@1 anuc @2");
  EXPECT_EQ(hiatus, 1);  // still set for the next group

  // The next group starts where that acoustic nucleus ended.
  EXPECT_EQ(lay(t, 3, 4, hiatus), kDone);
  EXPECT_EQ(t.read(Stream::acoust_nuc, true), "@1 anuc @2 anuc @4");
  EXPECT_EQ(hiatus, 0);
}

TEST(AcousticNuclei, ThroughAVoicedTransitionAndBeforeAGlide) {
  // "bad": to the end of the voiced transition before the d; "bay": not into the y.
  TesselText bad(
      "phone: @1 b @2 @3 A(transition=tvoic) @4 @5 d @6 | nucleus: @3 nuc @4 |"
      "Ms: @1 50 @2 20 @3 100 @4 30 @5 60 @6");
  ASSERT_TRUE(bad.ok()) << bad.error();
  int hiatus = 0;
  EXPECT_EQ(lay(bad, 1, 6, hiatus), kDone);
  EXPECT_EQ(bad.read(Stream::acoust_nuc, true), "@3 anuc @5");

  TesselText bay(
      "phone: @1 b @2 @3 e(transition=tvoic) @4 @5 y @6 | nucleus: @3 nuc @4 |"
      "Ms: @1 50 @2 20 @3 100 @4 30 @5 60 @6");
  ASSERT_TRUE(bay.ok()) << bay.error();
  EXPECT_EQ(lay(bay, 1, 6, hiatus), kDone);
  EXPECT_EQ(bay.read(Stream::acoust_nuc, true), "@3 anuc @4");
}

}  // namespace
}  // namespace korvan
