// The nasals, liquids and glides in small words: the voicing that fades into a voiceless
// consonant, the nasal zero, the release of /n/ into a pause, and the devoiced /r/.
#include <gtest/gtest.h>

#include "rules/acoustics/consonants/consonant_fixture.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::timed_word;
using testing::Word;

TEST(SonorantRules, NasalVoicingFadesBeforeAVoicelessConsonant) {
  struct Case {
    const char* phones;
    const char* av;
  } cases[] = {
      {"a n a", "48[120-180]"},   {"a n t a", "40[180-180]"},  // "into": one target at its end
      {"a m p a", "40[180-180]"}, {"a n d a", "40[180-180]"},  // /n/ fades before any stop
      {"a m b a", "48[120-180]"},
  };
  for (const Case& c : cases) {
    Word w(timed_word(c.phones));
    ASSERT_TRUE(w.ok()) << w.error();
    w.treat_phone(1);
    EXPECT_EQ(w.track(Stream::AV), c.av) << c.phones;
    EXPECT_TRUE(w.errors().empty()) << c.phones;
  }
}

TEST(SonorantRules, NasalZeroIsOneTargetAtTheMiddle) {
  Word w(timed_word("a n a") + " | FNZ: @3 250 @4");
  ASSERT_TRUE(w.ok()) << w.error();
  w.treat_phone(1);
  EXPECT_EQ(w.track(Stream::FNZ), "320[150-150]");
  EXPECT_EQ(w.track(Stream::FNP), "270[120-180]");
}

TEST(SonorantRules, NReleasedIntoAPause) {
  Word w(
      "phone: @1 a @2 @3 n @4 @5 # @6 | Ms: @1 100 @2 20 @3 0 60 0 @4 80 @5 200 @6 | "
      "syllable: @1 1 @4 | nucleus: @1 nuc @2 | word: @1 1 @4 | inton_phr: @1 1 @6");
  ASSERT_TRUE(w.ok()) << w.error();
  w.treat(3, 4);
  EXPECT_EQ(w.track(Stream::AV), "45[120-180] 30[180-210] 0[210-260]");
  EXPECT_EQ(w.track(Stream::AH), "45[180-260]");
  EXPECT_EQ(w.track(Stream::FNP), "270[120-180] 250[180-260]");
  EXPECT_TRUE(w.errors().empty());
}

TEST(SonorantRules, MAfterPalHasAFrontedOnset) {
  for (const auto& [phones, f2] : {std::pair{"p a l m", "1400[280-280] 1000[340-340]"},
                                   std::pair{"t a l m", "1000[280-340]"}}) {
    Word w(timed_word(phones));
    ASSERT_TRUE(w.ok()) << w.error();
    w.treat_phone(3);
    EXPECT_EQ(w.track(Stream::F2), f2) << phones;
  }
}

TEST(SonorantRules, RIsDevoicedAfterPAndAfterAVoicelessFricative) {
  Word p(timed_word("p r a"));
  ASSERT_TRUE(p.ok()) << p.error();
  p.treat_phone(1);
  EXPECT_EQ(p.track(Stream::AV), "");  // no voicing of its own
  // After /f/ the voicing starts where the fricative ends.
  Word f(timed_word("f r a"));
  ASSERT_TRUE(f.ok()) << f.error();
  f.treat_phone(1);
  EXPECT_EQ(f.track(Stream::AV), "50[60-140]");
  Word b(timed_word("b r a"));
  ASSERT_TRUE(b.ok()) << b.error();
  b.treat_phone(1);
  EXPECT_EQ(b.track(Stream::AV), "50[80-140]");
  EXPECT_EQ(b.track(Stream::F2) + " | " + b.track(Stream::F3), "960[80-140] | 1560[80-140]");
  EXPECT_TRUE(p.errors().empty() && f.errors().empty() && b.errors().empty());
}

TEST(SonorantRules, RKeepsItsVoicingWhereTheFricativesEndLiesInsideAToken) {
  // An AV token reaches over the end of the /s/'s transition interval: the /r/ cannot take its
  // voicing from there, and keeps its own.
  Word w(
      "phone: @1 s @2 @3 @4 r @5 @6 a @7 | Ms: @1 0 60 0 @2 10 @3 10 @4 0 60 0 @5 20 @6 100 @7"
      " | AV: @1 40 @4 | syllable: @1 1 @7 | word: @1 1 @7");
  ASSERT_TRUE(w.ok()) << w.error();
  w.treat(4, 5);
  EXPECT_EQ(w.track(Stream::AV), "40[0-80] 50[80-140]");
  EXPECT_TRUE(w.errors().empty()) << w.errors().front();
}

TEST(SonorantRules, GlideYHasFlatOnsetTracks) {
  Word w(timed_word("a y a"));
  ASSERT_TRUE(w.ok()) << w.error();
  w.treat_phone(1);
  EXPECT_EQ(w.track(Stream::F1) + " " + w.track(Stream::F2) + " " + w.track(Stream::F3),
            "300[120-180] 2100[120-180] 2900[120-180]");
  EXPECT_EQ(w.track(Stream::AV) + " " + w.track(Stream::B2) + " " + w.track(Stream::B3),
            "58[120-180] 250[120-180] 500[120-180]");
}

TEST(SonorantRules, LAndWByPosition) {
  struct Case {
    const char* phones;
    int phone;
    const char* tracks;  // AV | F2 | F3
  } cases[] = {
      {"l a", 0, "50[0-60] | 1100[0-60] | 2800[0-60]"},  // at the word's start
      {"i l a", 1, "55[120-180] | 1050[120-180] | 3000[120-180]"},
      {"t w a", 1, "50[80-140] | 750[80-140] | 2300[80-140]"},  // "twin"
      {"a w a", 1, "50[120-180] | 610[120-180] | 2300[120-180]"},
  };
  for (const Case& c : cases) {
    Word w(timed_word(c.phones));
    ASSERT_TRUE(w.ok()) << w.error();
    w.treat_phone(c.phone);
    EXPECT_EQ(w.track(Stream::AV) + " | " + w.track(Stream::F2) + " | " + w.track(Stream::F3),
              c.tracks)
        << c.phones;
  }
}

}  // namespace
}  // namespace korvan
