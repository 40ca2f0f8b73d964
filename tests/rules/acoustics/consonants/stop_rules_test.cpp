// The stops and the flap in small words: their sources over the closure and the transition
// interval, the release burst that grows the phone, the voice bar and the formant loci.
#include <gtest/gtest.h>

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
  EXPECT_EQ(w.track(Stream::AB), "70[60-65]");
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

}  // namespace
}  // namespace korvan
