// The stops and the flap in small words: their sources over the closure and the transition
// interval, the release burst that grows the phone, the voice bar and the formant loci.
#include <gtest/gtest.h>

#include <string>

#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/consonants/consonant_fixture.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::Word;

// "pa" before a pause: an aspirated /p/ of 60 ms, a 20 ms transition, /a/, then the pause.
// Times: p 0-60, transition 60-80, a 80-180, transition 180-210, # 210-410.
constexpr const char* kPa =
    "phone: @1 p(transition=asp) @2 @3 a @4 @5 # @6 | Ms: @1 0 60 0 @2 20 @3 100 @4 30 @5 200 @6"
    " | word: @1 1 @4 | syllable: @1 1 @4 | nucleus: @3 nuc @4 | inton_phr: @1 1 @6";

TEST(StopRules, WordInitialPBeforeAVowel) {
  Word w(kPa);
  ASSERT_TRUE(w.ok()) << w.error();
  ASSERT_EQ(w.pass(1, 4), kDone);
  // The 5 ms burst grows the /p/ to 65 ms: everything after it moves 5 ms on.
  EXPECT_EQ(w.read(Stream::Ms), "0 60 0 5 20 100 30 200");
  EXPECT_EQ(w.track(Stream::AF), "0[0-60] 60[60-65] 0[65-85] 0[215-415]");
  EXPECT_EQ(w.track(Stream::AB), "0[0-60] 70[60-65]");
  EXPECT_EQ(w.track(Stream::TL), "0[60-65]");
  // Aspiration over the transition interval; the pause is silenced.
  EXPECT_EQ(w.track(Stream::AV), "0[65-85] 0[215-415]");
  EXPECT_EQ(w.track(Stream::AH), "60[65-85] 0[215-415]");
  // F1 300/400 (a word mark starts the /p/), F2 1000/800 before /a/, F3 flat; the offset lies
  // over the phone's last Ms token, which is now the burst.
  EXPECT_EQ(w.track(Stream::F1), "300[0-0] 400[60-65]");
  EXPECT_EQ(w.track(Stream::F2), "1000[0-0] 800[60-65]");
  EXPECT_EQ(w.track(Stream::F3), "2500[0-65]");
  EXPECT_EQ(w.track(Stream::F4), "");
  EXPECT_TRUE(w.errors().empty()) << w.errors().front();
}

// The default tracks fill what the rules left empty; the bypass of a burst at the phone's end
// (/p b/, and /T/ with its frication) is not empty and must stay.
TEST(StopRules, BypassOfABurstSurvivesTheDefaultTracks) {
  struct Case {
    const char* phones;
    const char* burst;
  } cases[] = {{"a p a", " 70[180-185]"}, {"a b a", " 70[181-186]"}, {"a T a", " 60[180-200]"}};
  for (const auto& [phones, burst] : cases) {
    Word w(testing::timed_word(phones));
    ASSERT_TRUE(w.ok()) << w.error();
    ASSERT_EQ(w.pass_word(), kDone);
    vars().word_left = w.mark(1);
    vars().word_right = w.mark(6);
    run_rule(default_tracks);
    const std::string ab = w.track(Stream::AB);
    EXPECT_NE(ab.find(burst), std::string::npos) << phones << ": " << ab;
    EXPECT_TRUE(w.errors().empty()) << phones;
  }
}

TEST(StopRules, BurstOfPByContext) {
  struct Case {
    const char* phones;
    int p;
    const char* af;
  } cases[] = {
      {"a p a", 1, "0[120-180] 50[180-185] 0[185-205]"},
      {"i p", 1, "0[120-180] 60[180-185]"},  // a front vowel before the word's end
      {"a l p", 2, "0[200-260] 60[260-265]"},
      {"a p p a", 1, "0[120-180] 0[180-181] 0[181-201]"},  // the doubled stop barely opens
  };
  for (const Case& c : cases) {
    Word w(testing::timed_word(c.phones));
    ASSERT_TRUE(w.ok()) << w.error();
    w.treat_phone(c.p);
    EXPECT_EQ(w.track(Stream::AF), c.af) << c.phones;
    EXPECT_TRUE(w.errors().empty()) << c.phones;
  }
}

TEST(StopRules, TBeforeNOrAnotherTHasNoBurst) {
  for (const char* phones : {"a t n a", "a t t a"}) {
    Word w(testing::timed_word(phones));
    ASSERT_TRUE(w.ok()) << w.error();
    w.treat_phone(1);
    EXPECT_EQ(w.track(Stream::AF), "0[120-180]") << phones;
    EXPECT_EQ(w.read(Stream::Ms).substr(0, 17), "100 20 0 60 0 20 ") << phones;
  }
}

TEST(StopRules, BurstOfTByVoice) {
  struct Case {
    int sr, gender, child;
    const char* parallel;  // A3F | A4F | A5F
    const char* f4;
  } cases[] = {
      {11025, 0, 0, " |  | 50[180-190]", "4000[120-190]"},
      {8000, 0, 0, " | 50[180-190] | ", "3500[120-190]"},
      {11025, 1, 0, " | 50[180-190] | ", "4000[120-190]"},
      {11025, 0, 1, "50[180-190] |  | ", "4000[120-190]"},
  };
  for (const Case& c : cases) {
    Word w(testing::timed_word("a t a"));
    ASSERT_TRUE(w.ok()) << w.error();
    vars().current_voice.set(Field::klatt_sr, c.sr);
    vars().current_voice.set(Field::klatt_gender, c.gender);
    vars().current_voice.set(Field::klatt_child, c.child);
    w.treat_phone(1);
    EXPECT_EQ(w.track(Stream::A3F) + " | " + w.track(Stream::A4F) + " | " + w.track(Stream::A5F),
              c.parallel)
        << c.sr << " " << c.gender << " " << c.child;
    EXPECT_EQ(w.track(Stream::AF), "0[120-180] 70[180-190] 0[190-210]");
    EXPECT_EQ(w.track(Stream::F4), c.f4);
  }
}

TEST(StopRules, BurstOfKByTheVowelItReleasesInto) {
  struct Case {
    const char* phones;
    const char* af;
    const char* a2f_a3f;
  } cases[] = {
      {"a k i", "0[120-180] 70[180-190] 0[190-210]", " | 60[180-190]"},
      {"a k . m a", "0[120-180] 60[180-190] 0[190-210]", "70[180-190] | "},  // "picnic"
  };
  for (const Case& c : cases) {
    Word w(testing::timed_word(c.phones));
    ASSERT_TRUE(w.ok()) << w.error();
    w.treat_phone(1);
    EXPECT_EQ(w.track(Stream::AF), c.af) << c.phones;
    EXPECT_EQ(w.track(Stream::A2F) + " | " + w.track(Stream::A3F), c.a2f_a3f) << c.phones;
  }
}

TEST(StopRules, AspirationOfKIsWeakerUnstressed) {
  for (const auto& [k, ah] : {std::pair{"k(transition=asp,stress=stress0)", "55[70-90]"},
                              std::pair{"k(transition=asp)", "60[70-90]"}}) {
    Word w(testing::timed_word(std::string(k) + " a"));
    ASSERT_TRUE(w.ok()) << w.error();
    w.treat_phone(0);
    EXPECT_EQ(w.track(Stream::AH), ah) << k;
    EXPECT_EQ(w.track(Stream::AV), "0[70-90]") << k;
  }
}

TEST(StopRules, VoiceBarUnderAVoicedClosure) {
  // After a vowel: AV and TL 35 over the closure, AV 0 over the burst, a 1 ms onset.
  Word w(testing::timed_word("a b a"));
  ASSERT_TRUE(w.ok()) << w.error();
  w.treat_phone(1);
  EXPECT_EQ(w.read(Stream::Ms), "100 20 1 60 0 5 20 100");
  EXPECT_EQ(w.track(Stream::AV), "35[120-181] 0[181-186]");
  EXPECT_EQ(w.track(Stream::TL), "35[120-181] 0[181-186]");
  EXPECT_EQ(w.track(Stream::AF), "0[120-181] 60[181-186] 0[186-206]");
  // After /s/ there is no voice bar.
  Word s(testing::timed_word("a s b a"));
  ASSERT_TRUE(s.ok()) << s.error();
  s.treat_phone(2);
  EXPECT_EQ(s.track(Stream::AV), "");
  EXPECT_EQ(s.track(Stream::TL), "0[261-266]");  // the burst only
  EXPECT_TRUE(w.errors().empty() && s.errors().empty());
}

TEST(StopRules, VoicedStopsBeforeAPause) {
  // /d/ after /l/: only breath over its release, no voice bar.
  Word d(testing::timed_word("a l d #"));
  ASSERT_TRUE(d.ok()) << d.error();
  d.treat_phone(2);
  EXPECT_EQ(d.track(Stream::AV), "");
  EXPECT_EQ(d.track(Stream::AH), "60[271-291]");
  // /g/ with the long release the durations give it: voiced for 30 ms, silent from 40 ms.
  Word g(
      "phone: @1 a @2 @3 g @4 @5 # @6 | Ms: @1 100 @2 20 @3 0 60 0 @4 130 @5 200 @6 | "
      "syllable: @1 1 @4 | nucleus: @1 nuc @2 | word: @1 1 @4 | inton_phr: @1 1 @6");
  ASSERT_TRUE(g.ok()) << g.error();
  g.treat(3, 4);
  EXPECT_EQ(g.track(Stream::AV), "45[191-221] 0[231-321]");
  EXPECT_EQ(g.track(Stream::AH), "50[191-321]");
  // A release shorter than 40 ms is voiced to its end.
  Word b(testing::timed_word("a b #"));
  ASSERT_TRUE(b.ok()) << b.error();
  b.treat_phone(1);
  EXPECT_EQ(b.track(Stream::AV), "35[120-181] 0[181-186] 50[186-206]");
  EXPECT_TRUE(d.errors().empty() && g.errors().empty() && b.errors().empty());
}

TEST(StopRules, FlapVoiceBarEndsBeforeItsBurst) {
  Word w(testing::timed_word("a F a"));
  ASSERT_TRUE(w.ok()) << w.error();
  w.treat_phone(1);
  EXPECT_EQ(w.track(Stream::AV), "35[120-180]");
  EXPECT_EQ(w.track(Stream::AF), "0[120-180] 45[180-185] 0[185-205]");
  EXPECT_EQ(w.track(Stream::A5F), "60[180-185]");
}

}  // namespace
}  // namespace korvan
