// The fricatives in small words: frication by voice and context, the voicing targets inside
// /v z/, and the release burst that only /T/ has.
#include <gtest/gtest.h>

#include "rules/acoustics/consonants/consonant_fixture.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::timed_word;
using testing::Word;

TEST(FricativeRules, SibilantSourcesAndLociByVoice) {
  struct Case {
    const char* phones;
    int sr, child;
    const char* tracks;  // F3 | F4 | F5 | AF | A3F A4F A5F
  } cases[] = {
      {"a s a", 11025, 0,
       "2600[120-180] | 4000[120-180] | 4300[120-180] | 70[120-180] |   "
       "50[120-180]"},
      // A child's voice at 8000 Hz: the noise moves down into F3, and three formants carry it.
      {"a s a", 8000, 1,
       "3800[120-180] |  |  | 70[120-180] | 50[120-180] 50[120-180] "
       "50[120-180]"},
      // Weaker before a nasal in its syllable ("smile").
      {"a s m a", 11025, 0,
       "2600[120-180] | 4000[120-180] | 4300[120-180] | 60[120-180] |   "
       "50[120-180]"},
  };
  for (const Case& c : cases) {
    Word w(timed_word(c.phones));
    ASSERT_TRUE(w.ok()) << w.error();
    vars().current_voice.set(Field::klatt_sr, c.sr);
    vars().current_voice.set(Field::klatt_child, c.child);
    w.treat_phone(1);
    EXPECT_EQ(w.track(Stream::F3) + " | " + w.track(Stream::F4) + " | " + w.track(Stream::F5) +
                  " | " + w.track(Stream::AF) + " | " + w.track(Stream::A3F) + " " +
                  w.track(Stream::A4F) + " " + w.track(Stream::A5F),
              c.tracks)
        << c.phones << " " << c.sr;
    EXPECT_TRUE(w.errors().empty());
  }
}

// /z/ of 100 ms after a vowel, followed by the given phone.
std::string long_z_voicing(const char* next) {
  Word w(std::string("phone: @1 a @2 @3 z @4 @5 ") + next +
         " @6 | Ms: @1 100 @2 20 @3 0 100 0 @4 20 @5 100 @6 | syllable: @1 1 @4 | "
         "nucleus: @1 nuc @2 | word: @1 1 @4 | inton_phr: @1 1 @6");
  EXPECT_TRUE(w.ok()) << w.error();
  w.treat(3, 4);
  EXPECT_TRUE(w.errors().empty());
  return w.track(Stream::AV);
}

TEST(FricativeRules, VoicingOfALongZ) {
  // Voicing 40 ms into the /z/ after a vowel and 40 ms before its end before one.
  EXPECT_EQ(long_z_voicing("a"), "37[160-160] 37[180-180]");
  // Before a pause it stops after its first target.
  EXPECT_EQ(long_z_voicing("#"), "37[160-160] 0[160-220]");
  // Before a voiceless stop the whole /z/ is voiceless.
  EXPECT_EQ(long_z_voicing("t"), "0[120-220]");
}

TEST(FricativeRules, ShortVoicedFricativeIsMeasuredOnItself) {
  // The duration variable still holds what the duration rules last timed: another phone.
  struct Case {
    const char* line;
    double stale_ms;
    const char* av;
  } cases[] = {
      {"phone: @1 a @2 @3 v @4 @5 a @6 | Ms: @1 100 @2 20 @3 0 60 0 @4 20 @5 100 @6", 300,
       "30[150-150]"},
      {"phone: @1 a @2 @3 v @4 @5 a @6 | Ms: @1 100 @2 20 @3 0 120 0 @4 20 @5 100 @6", 50,
       "30[160-160] 30[200-200]"},
      {"phone: @1 a @2 @3 z @4 @5 a @6 | Ms: @1 100 @2 20 @3 0 70 0 @4 20 @5 100 @6", 300,
       "37[155-155]"},
  };
  for (const Case& c : cases) {
    Word w(std::string(c.line) + " | word: @1 1 @6 | syllable: @1 1 @6");
    ASSERT_TRUE(w.ok()) << w.error();
    vars().segment_duration = c.stale_ms;
    w.treat(3, 4);
    EXPECT_EQ(w.track(Stream::AV), c.av) << c.line;
    EXPECT_TRUE(w.errors().empty());
  }
}

TEST(FricativeRules, OnlyTheDentalVoicelessFricativeHasABurst) {
  Word t(timed_word("a T a"));
  ASSERT_TRUE(t.ok()) << t.error();
  t.treat_phone(1);
  EXPECT_EQ(t.read(Stream::Ms), "100 20 0 60 0 20 20 100");
  EXPECT_EQ(t.track(Stream::AF), "60[120-180] 64[180-200] 0[200-220]");
  EXPECT_EQ(t.track(Stream::AV), "0[120-180]");
  Word d(timed_word("a D a"));
  ASSERT_TRUE(d.ok()) << d.error();
  d.treat_phone(1);
  EXPECT_EQ(d.read(Stream::Ms), "100 20 0 60 0 20 100");
  EXPECT_EQ(d.track(Stream::AF) + " " + d.track(Stream::AV), "52[120-180] 30[120-180]");
}

TEST(FricativeRules, LociPulledByTheNeighbours) {
  struct Case {
    const char* phones;
    int fricative;
    const char* f2_f3;
  } cases[] = {
      {"i f a", 1, "1400[120-120] 1000[180-180] | 2500[120-120] 2300[180-180]"},
      {"a f r a", 1, "1000[120-180] | 2300[120-120] 1700[180-180]"},  // "afraid"
      // The affricate's /S/ after /t/ in its syllable.
      {"a t S a", 2, "1800[200-260] | 2600[200-260]"},  // onsets only: flat
  };
  for (const Case& c : cases) {
    Word w(timed_word(c.phones));
    ASSERT_TRUE(w.ok()) << w.error();
    w.treat_phone(c.fricative);
    EXPECT_EQ(w.track(Stream::F2) + " | " + w.track(Stream::F3), c.f2_f3) << c.phones;
  }
}

}  // namespace
}  // namespace korvan
