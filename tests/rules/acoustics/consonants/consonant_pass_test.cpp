// The consonant pass over a word: which phones it treats, with whose voice, and the pauses it
// silences behind the word.
#include <gtest/gtest.h>

#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/consonant_rules.h"
#include "rules/acoustics/consonants/consonant_fixture.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::Word;

// "at sa": the /t/ of the first word and the /s/ of the second lie between the two nuclei;
// the second word is spoken by a child.
// Times: a 0-100, t 120-180, s 200-260, a 280-380.
constexpr const char* kTwoWords =
    "phone: @1 a @2 @3 t @4 @5 s @6 @7 a @8 | Ms: @1 100 @2 20 @3 0 60 0 @4 20 @5 0 60 0 @6 20 @7"
    " 100 @8 | word: @1 1 @4 2 @8 | syllable: @1 1 @4 1 @8 | nucleus: @1 nuc @2 @7 nuc @8 | "
    "klatt: @1 0 @4 0(child=1) @8 | inton_phr: @1 1 @8";

TEST(ConsonantPass, StopsAtTheWordsEnd) {
  Word w(kTwoWords);
  ASSERT_TRUE(w.ok()) << w.error();
  EXPECT_EQ(w.pass(1, 4), kDone);
  EXPECT_EQ(w.track(Stream::AF), "0[120-180] 70[180-190] 0[190-210]");  // the /s/ is not reached
  EXPECT_EQ(w.track(Stream::A5F), "50[180-190]");
  EXPECT_EQ(vars().current_voice.get(Field::klatt_child), 0);
  EXPECT_TRUE(w.errors().empty());
}

TEST(ConsonantPass, TreatsThePreviousWordsLastConsonantsAgainWithThisVoice) {
  Word w(kTwoWords);
  ASSERT_TRUE(w.ok()) << w.error();
  EXPECT_EQ(w.pass(4, 8), kDone);
  EXPECT_EQ(vars().current_voice.get(Field::klatt_child), 1);
  // The /t/ takes the child's burst, and the /s/ after it moves on by the burst's 10 ms.
  EXPECT_EQ(w.track(Stream::A3F), "50[180-190] 50[210-270]");
  EXPECT_EQ(w.track(Stream::AF), "0[120-180] 70[180-190] 0[190-210] 70[210-270]");
  EXPECT_TRUE(w.errors().empty());
}

TEST(ConsonantPass, TransitionMarkedInTheNucleusStreamHoldsNoPhone) {
  // The nucleus stream also marks the end of the first vowel's transition interval (@3): the
  // stretch @2..@3 holds no phone. The /t/ is treated in the stretch after it, and the /s/ of
  // the next word is left to that word.
  Word w(
      "phone: @1 a @2 @3 t @4 @5 a @6 @7 s @8 @9 a @10 | Ms: @1 100 @2 20 @3 0 60 0 @4 20 @5 "
      "100 @6 20 @7 0 60 0 @8 20 @9 100 @10 | word: @1 1 @6 2 @10 | syllable: @1 1 @6 1 @10 | "
      "nucleus: @1 nuc @2 @3 @5 nuc @6 @9 nuc @10 | inton_phr: @1 1 @10");
  ASSERT_TRUE(w.ok()) << w.error();
  EXPECT_EQ(w.pass(1, 6), kDone);
  EXPECT_EQ(w.track(Stream::AF), "0[120-180] 70[180-190] 0[190-210]");
  EXPECT_TRUE(w.errors().empty());
}

TEST(ConsonantPass, SilencesOnlyThePausesRightBehindTheWord) {
  // A vowel alone gets no consonant rule; both pauses after it are silenced.
  Word a(testing::timed_word("a # #"));
  ASSERT_TRUE(a.ok()) << a.error();
  EXPECT_EQ(a.pass(1, 2), kDone);
  for (Stream s : {Stream::AV, Stream::AF, Stream::AH}) {
    EXPECT_EQ(a.track(s), "0[120-320] 0[340-540]");
  }
  EXPECT_EQ(a.track(Stream::F1), "");
  // A pause after another phone is not the word's.
  Word t(testing::timed_word("a t #") + " | word: @1 1 @2");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(t.pass(1, 2), kDone);
  EXPECT_EQ(t.track(Stream::AH), "");
  EXPECT_TRUE(a.errors().empty() && t.errors().empty());
}

TEST(ConsonantPass, DefaultConsonantDuration) {
  Word w("phone: @1 h @2 @3 a @4 | Ms: @1 30 @2 20 @3 100 @4");
  ASSERT_TRUE(w.ok()) << w.error();
  w.bind_phone(1, 2);
  EXPECT_EQ(run_rule(consonant_duration_default), kDone);
  EXPECT_EQ(w.read(Stream::Ms), "0 90 0 20 100");
}

// A small stretch factor shrinks every phone and transition to a millisecond or none; every
// rule must still find its ranges, whatever the voice.
TEST(ConsonantPass, ShrunkWordsReportNothing) {
  const char* words[] = {
      "p a t a k a b a d a g a F a",
      "f a v a T a D a s a z a S a Z a",
      "n a m a G a l a r a w a y a",
      "s p r a k n a m p . s t r a .0 G k #",
      "a b # ",
      "a d #",
      "a g #",
      "a n #",
      "a z #",
      "a v #",
      "f r a",
      "p r a",
      "a l d #",
  };
  for (const testing::Durations d :
       {testing::Durations{1, 1, 0, 1}, testing::Durations{0, 0, 0, 0},
        testing::Durations{1, 3, 1, 1}, testing::Durations{90, 40, 35, 5},
        testing::Durations{160, 250, 130, 400}}) {
    for (int child = 0; child < 2; ++child) {
      for (const char* phones : words) {
        Word w(testing::timed_word(phones, d));
        ASSERT_TRUE(w.ok()) << w.error();
        vars().current_voice.set(Field::klatt_sr, 8000);
        vars().current_voice.set(Field::klatt_gender, 1);
        vars().current_voice.set(Field::klatt_child, child);
        EXPECT_EQ(w.pass_word(), kDone);
        EXPECT_TRUE(w.errors().empty())
            << phones << " " << d.consonant << ": " << w.errors().front();
      }
    }
  }
}

}  // namespace
}  // namespace korvan
