// Nucleus durations: the target of each nucleus and the acoustic nucleus fitted to it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dict/dict_file.h"
#include "duration_fixture.h"
#include "rules/prosody/prosody.h"
#include "rules/text/inp_text.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::DurationTest;

SyncMark* transition_end(SyncMark* r) { return next_empty_mark(Stream::phone, r); }

class NucleusDuration : public DurationTest {
 protected:
  // The acoustic nucleus from a to b, as the acoustic rules lay it.
  void lay_acoustic_nucleus(SyncMark* a, SyncMark* b) {
    write_value(Stream::acoust_nuc, a, b, static_cast<std::uint8_t>(AcoustNucName::anuc));
  }
  void time_nuclei() { EXPECT_EQ(run_rule(nucleus_durations), kDone); }
};

// "bit" before another word: b @1..@2, i @2..@3, t @3..@4.
constexpr const char* kBit =
    "inp: @1 b i t @4 a @5 | phone: @1 b @2 i @3 t @4 x(stress=stress0) @5 | "
    "syllable: @1 1 @4 0 @5 | word: @1 1(stress_level=1) @4 2 @5 | nucleus: @2 nuc @3 @4 nuc @5";

TEST_F(NucleusDuration, AStressedVowelTakesItsIntrinsicLength) {
  lay(kBit, 4);
  time_consonants();
  // Onset: the 30 ms from b into the vowel; coda: the 25 ms from the vowel into t.
  lay_acoustic_nucleus(mark(2), transition_end(mark(3)));
  time_nuclei();
  EXPECT_EQ(duration(mark(2), transition_end(mark(3))), 100);
  EXPECT_EQ(duration(vars().onset_transition_end, vars().offset_transition_start), 45);
  EXPECT_EQ(duration(transition_end(mark(2)), vars().onset_transition_end), 0);
}

TEST_F(NucleusDuration, PhraseFinalLengtheningIsCapped) {
  lay("inp: @1 b i t @4 | phone: @1 b @2 i @3 t @4 # @5 | syllable: @1 1 @4 | "
      "word: @1 1(stress_level=1) @4 | nucleus: @2 nuc @3 | inton_phr: @1 1 @4 | Ms: @4 300 @5",
      4);
  time_consonants();
  lay_acoustic_nucleus(mark(2), transition_end(mark(3)));
  time_nuclei();
  // 100 x 2.5 is capped at 130 for a tense i before a voiceless stop; the onset is stretched
  // by 1.3 (30 to 39) and the coda by 1.3 (25 to 32).
  EXPECT_EQ(duration(mark(2), transition_end(mark(2))), 39);
  EXPECT_EQ(duration(mark(3), transition_end(mark(3))), 32);
  EXPECT_EQ(duration(mark(2), transition_end(mark(3))), 130);
}

TEST_F(NucleusDuration, LongConsonantsAroundIt) {
  lay(kBit, 4);
  time_consonants();
  // The acoustic nucleus takes in the whole b: onset 90 + 30, coda 25, against 100 ms.
  lay_acoustic_nucleus(mark(1), transition_end(mark(3)));
  time_nuclei();
  // Everything is scaled by 100 / 155, the vowel's 3 ms as well.
  EXPECT_THAT(read(Stream::Ms), ::testing::StartsWith("0 58 0 19 0 1 0 16 0 50 0 "));
}

TEST_F(NucleusDuration, UnstressedWordInsideIsCompressed) {
  lay("inp: @1 b a t e d @6 | phone: @1 b @2 A @3 t @4 x(stress=stress0) @5 d @6 # @7 | "
      "syllable: @1 1 @4 0 @6 | word: @1 1(stress_level=1) @6 | nucleus: @2 nuc @3 @4 nuc @5 | "
      "Ms: @6 200 @7",
      6);
  time_consonants();
  lay_acoustic_nucleus(mark(2), transition_end(mark(3)));
  lay_acoustic_nucleus(mark(4), transition_end(mark(5)));
  time_nuclei();
  // x: 70 ms (onset 30, vowel 20, coda 20), then 70 % of it.
  EXPECT_EQ(duration(mark(4), transition_end(mark(5))), 49);
}

TEST_F(NucleusDuration, ASyllabicNKeepsItsConsonantTiming) {
  lay("inp: @1 b u t t o n @5 | phone: @1 b @2 H @3 t @4 n(class=vow,stress=stress0) @5 # @6 | "
      "syllable: @1 1 @4 0 @5 | word: @1 1 @5 | nucleus: @2 nuc @3 @4 nuc @5 | Ms: @5 200 @6",
      5);
  time_consonants();
  const std::int32_t before = duration(mark(4), mark(5));
  lay_acoustic_nucleus(mark(4), mark(5));
  time_nuclei();
  EXPECT_EQ(duration(mark(4), mark(5)), before);
}

// "ain" unstressed at the end of a phrase, the first nucleus timed: no row caps it, so the cap
// in force at start applies, and it must leave the vowel its length.
TEST_F(NucleusDuration, TheFirstNucleusHasACapToKeep) {
  lay("inp: @1 a i n @4 | "
      "phone: @1 e(stress=stress0) @2 y(stress=stress0) @3 n(stress=stress0) @4 # @5 | "
      "syllable: @1 0 @4 | word: @1 1 @4 | nucleus: @1 nuc @3 | inton_phr: @1 1 @4 | "
      "Ms: @4 200 @5",
      4);
  time_consonants();
  lay_acoustic_nucleus(mark(1), transition_end(mark(3)));
  time_nuclei();
  EXPECT_EQ(duration(mark(1), transition_end(mark(3))), 325);
}

// A test lookup for the one word set the nucleus durations ask about.
int only_than_unreduced(WordSet set, Stream s, SyncMark* a, SyncMark* b) {
  if (set != WordSet::unreduced_function_words) return 0;
  std::string word;
  for (TokenAt t : tokens(s, a, b)) word += format_record_field(s, token_data(t.token), 0);
  return word == "than" ? 1 : 0;
}

class FunctionWordNucleus : public NucleusDuration {
 protected:
  void TearDown() override {
    NucleusDuration::TearDown();
    dict_file_reset();
    SetUpTestSuite();  // the dictionary's own word sets again
  }
  // "than" or "then" as a function word, and the length of its acoustic nucleus; the word set
  // is the test's own unless the dictionary's is asked for.
  std::int32_t vowel_of(const char* letters, bool dictionary_sets = false) {
    lay(std::string("inp: @1 ") + letters + " @4 | phone: @1 D(stress=stress0) @2 " +
            "A(stress=stress0) @3 n(stress=stress0) @4 # @5 | syllable: @1 0 @4 | " +
            "word: @1 1(function=funct) @4 | nucleus: @2 nuc @3 | Ms: @4 200 @5",
        4);
    time_consonants();
    lay_acoustic_nucleus(mark(2), transition_end(mark(3)));
    if (!dictionary_sets) set_word_set_lookup(only_than_unreduced);
    time_nuclei();
    return duration(mark(2), transition_end(mark(3)));
  }
};

TEST_F(FunctionWordNucleus, IsReducedUnlessItsSetKeepsIt) {
  EXPECT_EQ(vowel_of("t h a n"), 160);
  // 160 x 0.6 = 96, then 70 % of the acoustic nucleus.
  EXPECT_EQ(vowel_of("t h e n"), 67);
}

TEST_F(FunctionWordNucleus, TheNegativesOfTheDictionaryKeepTheirLength) {
  EXPECT_EQ(vowel_of("n o t", true), 160);
  EXPECT_EQ(vowel_of("d o n ' t", true), 160);
  EXPECT_EQ(vowel_of("b u t", true), 67);
}

}  // namespace
}  // namespace korvan
