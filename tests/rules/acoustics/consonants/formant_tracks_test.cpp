// Formant tracks from the targets of one phone: onset and offset tokens, the flat tracks at the
// utterance's start and before a pause, F1 carried into the gap beside a voiced stop, and the
// slow F3 after r.
#include <gtest/gtest.h>

#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/consonants/consonant_fixture.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::Word;

struct Targets {
  int f1_on = -1, f1_off = -1, f2_on = -1, f2_off = -1, f3_on = -1, f3_off = -1;
  int f4_on = -1, f4_off = -1, f5_on = -1, f5_off = -1;
};

// The phone between marks a and b of w gets the targets, then its tracks.
int tracks_of(Word& w, int a, int b, const Targets& t) {
  w.bind_phone(a, b);
  RuleVars& v = vars();
  v.f1_onset = t.f1_on;
  v.f1_offset = t.f1_off;
  v.f2_onset = t.f2_on;
  v.f2_offset = t.f2_off;
  v.f3_onset = t.f3_on;
  v.f3_offset = t.f3_off;
  v.f4_onset = t.f4_on;
  v.f4_offset = t.f4_off;
  v.f5_onset = t.f5_on;
  v.f5_offset = t.f5_off;
  return run_rule(formant_tracks);
}

std::string all_tracks(const Word& w) {
  return w.track(Stream::F1) + " | " + w.track(Stream::F2) + " | " + w.track(Stream::F3) + " | " +
         w.track(Stream::F4) + " | " + w.track(Stream::F5);
}

TEST(FormantTracks, OnsetOverTheFirstTokenOffsetOverTheLast) {
  struct Case {
    const char* name;
    Targets targets;
    const char* tracks;
  } cases[] = {
      {"onset and offset", {.f1_on = 400, .f1_off = 300}, "400[0-50] 300[150-200] |  |  |  | "},
      {"equal: one token", {.f2_on = 1500, .f2_off = 1500}, " | 1500[0-200] |  |  | "},
      {"unset offset takes the onset", {.f3_on = 2500}, " |  | 2500[0-200] |  | "},
      {"offset only", {.f1_off = 350, .f2_off = 1200}, "350[150-200] | 1200[150-200] |  |  | "},
      // F4 and F5 need an onset, unlike F1 to F3.
      {"F4 and F5 without an onset", {.f4_off = 3500, .f5_off = 4200}, " |  |  |  | "},
      {"F4 and F5",
       {.f4_on = 3500, .f5_on = 4200, .f5_off = 4000},
       " |  |  | 3500[0-200] | 4200[0-50] 4000[150-200]"},
  };
  for (const Case& c : cases) {
    Word w("phone: @1 a @2 | Ms: @1 50 100 50 @2");
    ASSERT_TRUE(w.ok()) << w.error();
    EXPECT_EQ(tracks_of(w, 1, 2, c.targets), kDone) << c.name;
    EXPECT_EQ(all_tracks(w), c.tracks) << c.name;
    EXPECT_TRUE(w.errors().empty()) << c.name;
  }
}

TEST(FormantTracks, UnsetTargetsLeaveEarlierTokens) {
  Word w("phone: @1 a @2 | Ms: @1 50 100 50 @2 | F2: @1 1500 @2");
  ASSERT_TRUE(w.ok()) << w.error();
  EXPECT_EQ(tracks_of(w, 1, 2, {}), kDone);
  EXPECT_EQ(all_tracks(w), " | 1500[0-200] |  |  | ");
}

TEST(FormantTracks, ASingleTokenTakesTheOffset) {
  Word w("phone: @1 a @2 | Ms: @1 100 @2");
  ASSERT_TRUE(w.ok()) << w.error();
  EXPECT_EQ(tracks_of(w, 1, 2, {.f2_on = 1800, .f2_off = 1200}), kDone);
  EXPECT_EQ(w.track(Stream::F2), "1200[0-100]");
}

TEST(FormantTracks, FlatAtTheUtteranceStartAndBeforeAPause) {
  struct Case {
    const char* line;
    Targets targets;
    const char* f2;
    const char* f3;
  } cases[] = {
      // A stop opening the utterance holds its offset, or its onset when it has no offset.
      {"phone: @1 d @2 | Ms: @1 0 50 0 @2",
       {.f2_on = 1800, .f2_off = 1200, .f3_on = 2600},
       "1200[0-50]",
       "2600[0-50]"},
      // A vowel there keeps its transition, and so does a fricative.
      {"phone: @1 a @2 | Ms: @1 50 100 50 @2",
       {.f2_on = 1800, .f2_off = 1200},
       "1800[0-50] "
       "1200[150-200]",
       ""},
      {"phone: @1 s @2 | Ms: @1 0 50 0 @2",
       {.f2_on = 1800, .f2_off = 1200},
       "1800[0-0] "
       "1200[50-50]",
       ""},
  };
  for (const Case& c : cases) {
    Word w(c.line);
    ASSERT_TRUE(w.ok()) << w.error();
    vars().utterance_start = w.mark(1);
    EXPECT_EQ(tracks_of(w, 1, 2, c.targets), kDone) << c.line;
    EXPECT_EQ(w.track(Stream::F2), c.f2) << c.line;
    EXPECT_EQ(w.track(Stream::F3), c.f3) << c.line;
  }
  // The utterance starts at the tessel's first mark, an empty step before the word and its
  // first phone: the stop there is still flat, the one after it is not.
  Word u("phone: @1 @2 d @3 @4 b @5 | Ms: @1 0 @2 0 50 0 @3 20 @4 0 50 0 @5");
  ASSERT_TRUE(u.ok()) << u.error();
  vars().utterance_start = u.mark(1);
  EXPECT_EQ(tracks_of(u, 2, 3, {.f2_on = 1800, .f2_off = 1200}), kDone);
  EXPECT_EQ(tracks_of(u, 4, 5, {.f2_on = 1800, .f2_off = 1200}), kDone);
  EXPECT_EQ(u.track(Stream::F2), "1200[0-50] 1800[70-70] 1200[120-120]");
  // A fricative before a pause holds its onset loci to its end.
  Word s("phone: @1 a @2 @3 s @4 @5 # @6 | Ms: @1 100 @2 20 @3 0 80 0 @4 30 @5 100 @6");
  ASSERT_TRUE(s.ok()) << s.error();
  vars().utterance_start = s.mark(1);
  EXPECT_EQ(tracks_of(s, 3, 4, {.f3_on = 2500, .f3_off = 2700}), kDone);
  EXPECT_EQ(s.track(Stream::F3), "2500[120-200]");
}

// A vowel before /d/, with a gap of the given length between them.
std::string f1_before_d(int gap_ms) {
  Word w("phone: @1 a @2 @3 d @4 | Ms: @1 100 @2 " + std::to_string(gap_ms) + " @3 0 50 0 @4");
  EXPECT_EQ(tracks_of(w, 1, 2, {.f1_on = 400, .f1_off = 400}), kDone);
  return w.track(Stream::F1);
}

TEST(FormantTracks, FirstFormantHeldIntoTheGapBeforeAVoicedStop) {
  EXPECT_EQ(f1_before_d(25), "400[0-100]");
  EXPECT_EQ(f1_before_d(26), "400[0-100] 400[100-101]");
}

TEST(FormantTracks, FirstFormantReachedInTheGapAfterAVoicedStop) {
  struct Case {
    const char* stop;
    const char* f1;
  } cases[] = {{"b", "700[75-90] 700[90-190]"}, {"g", "700[90-190]"}};  // not "ga"
  for (const Case& c : cases) {
    Word w(std::string("phone: @1 ") + c.stop + " @2 @3 a @4 | Ms: @1 0 50 0 @2 40 @3 100 @4");
    ASSERT_TRUE(w.ok()) << w.error();
    EXPECT_EQ(tracks_of(w, 3, 4, {.f1_on = 700, .f1_off = 700}), kDone);
    EXPECT_EQ(w.track(Stream::F1), c.f1) << c.stop;
  }
}

TEST(FormantTracks, ThirdFormantRisesSlowlyAfterR) {
  // The gap and the vowel last 100 ms: the offset is reached 64 ms after the r, with no onset.
  Word w("phone: @1 r @2 @3 a @4 | Ms: @1 0 50 0 @2 20 @3 80 @4");
  ASSERT_TRUE(w.ok()) << w.error();
  EXPECT_EQ(tracks_of(w, 3, 4, {.f3_on = 1800, .f3_off = 2500}), kDone);
  EXPECT_EQ(w.track(Stream::F3), "2500[114-150]");
  // Shorter than 65 ms in all: the offset over the vowel's last token only.
  Word s("phone: @1 r @2 @3 a @4 | Ms: @1 0 50 0 @2 20 @3 20 20 @4");
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(tracks_of(s, 3, 4, {.f3_on = 1800}), kDone);
  EXPECT_EQ(s.track(Stream::F3), "1800[90-110]");
  // After l the rise is only for the r-coloured vowel.
  Word l("phone: @1 l @2 @3 R @4 | Ms: @1 0 50 0 @2 20 @3 80 @4");
  ASSERT_TRUE(l.ok()) << l.error();
  EXPECT_EQ(tracks_of(l, 3, 4, {.f3_on = 1600, .f3_off = 1500}), kDone);
  EXPECT_EQ(l.track(Stream::F3), "1500[114-150]");
}

}  // namespace
}  // namespace korvan
