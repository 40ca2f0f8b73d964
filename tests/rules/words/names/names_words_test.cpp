// Whole words through the entries of the name rule sets: syllables, stress, the particles of
// Spanish names, and the words a dictionary knows.
#include <gtest/gtest.h>

#include "names_fixture.h"
#include "rules/words/pronounce_steps.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

struct Stressed {
  int (*rules)();
  const char* word;
  const char* stress;
};

class NameStress : public NamesTest, public ::testing::WithParamInterface<Stressed> {};

TEST_P(NameStress, StressesTheSyllables) {
  NameWord w(GetParam().word);
  ASSERT_TRUE(w.ok()) << w.tessel().error();
  ASSERT_EQ(w.run(GetParam().rules), kDone);
  EXPECT_EQ(w.stress(), GetParam().stress) << GetParam().word << ": " << w.phones();
  EXPECT_TRUE(procedure_reports().empty()) << procedure_reports().front();
}

std::string name_of(const ::testing::TestParamInfo<Stressed>& info) { return info.param.word; }

INSTANTIATE_TEST_SUITE_P(
    Romanized, NameStress,
    ::testing::Values(Stressed{romanized_name_rules, "deng", "1"},
                      Stressed{romanized_name_rules, "beijing", "0 1"},
                      Stressed{romanized_name_rules, "jieun", "0 1"},
                      Stressed{romanized_name_rules, "zhongshan", "0 1"},
                      Stressed{romanized_name_rules, "guangzhou", "0 1"},
                      // the split the phones give falls inside the syllable of /t l X n/
                      Stressed{romanized_name_rules, "atlanta", "0 0 1"}),
    name_of);

INSTANTIATE_TEST_SUITE_P(Simple, NameStress,
                         ::testing::Values(Stressed{simple_letter_rules, "bob", "1"},
                                           Stressed{simple_letter_rules, "sara", "1 0"},
                                           Stressed{simple_letter_rules, "kalina", "0 1 0"}),
                         name_of);

INSTANTIATE_TEST_SUITE_P(Slavic, NameStress,
                         ::testing::Values(Stressed{slavic_name_rules, "dvorak", "1 0"},
                                           Stressed{slavic_name_rules, "ivan", "0 1"},
                                           Stressed{slavic_name_rules, "andrey", "0 1"},
                                           Stressed{slavic_name_rules, "petrov", "1 0"},
                                           Stressed{slavic_name_rules, "gut", "1"}),
                         name_of);

INSTANTIATE_TEST_SUITE_P(Spanish, NameStress,
                         ::testing::Values(Stressed{spanish_name_rules, "jota", "1 0"},
                                           Stressed{spanish_name_rules, "virgen", "1 0"},
                                           Stressed{spanish_name_rules, "ruiz", "0 1"},
                                           Stressed{spanish_name_rules, "sol", "1"}),
                         name_of);

// The unstressed syllable's phones carry no stress once the word is done.
TEST_F(NamesTest, PhonesTakeTheirSyllablesStress) {
  NameWord w("beijing");
  ASSERT_EQ(w.run(romanized_name_rules), kDone);
  const std::string stress = w.tessel().read(Stream::phone, Field::phone_stress);
  EXPECT_NE(stress.find("stress0"), std::string::npos) << stress;
  EXPECT_NE(stress.find("stress1"), std::string::npos) << stress;
}

// A particle of a Spanish name becomes a function word and keeps its vowel; another word of one
// syllable is stressed and keeps its vowel too. The root dictionaries are left out: one that knows
// a particle as a word of its own (las, of Las Vegas) takes it before the name rules.
TEST_F(NamesTest, SpanishParticlesAreFunctionWords) {
  pronounce_steps().lookup_roots1 = nullptr;
  pronounce_steps().lookup_roots2 = nullptr;
  pronounce_steps().lookup_pnames = nullptr;
  for (const char* particle : {"el", "la", "los", "las", "del", "de"}) {
    NameWord w(particle);
    ASSERT_EQ(w.run(spanish_name_rules), kDone) << particle;
    EXPECT_EQ(w.function(), "funct") << particle;
    EXPECT_EQ(w.stress(), "1") << particle;
  }
  NameWord de("de");
  de.run(spanish_name_rules);
  EXPECT_EQ(de.phones(), "de");
  NameWord sol("sol");
  sol.run(spanish_name_rules);
  EXPECT_EQ(sol.function(), "~funct");
  EXPECT_EQ(sol.phones(), "sol");
}

// A word the dictionaries know is left to the normal road with the dictionary's phones.
TEST_F(NamesTest, KnownWordFailsAndKeepsItsEntry) {
  for (int (*rules)() :
       {romanized_name_rules, simple_letter_rules, slavic_name_rules, spanish_name_rules}) {
    NameWord w("abel");
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w.run(rules), kFailed);
    EXPECT_EQ(w.phones(), "ebxl");
    EXPECT_EQ(vars().word_found, 1);
  }
}

// A word that came in brackets is left to the normal road with its transcription untouched.
TEST_F(NamesTest, BracketedWordFailsAndKeepsItsPhones) {
  for (int (*rules)() :
       {romanized_name_rules, simple_letter_rules, slavic_name_rules, spanish_name_rules}) {
    TesselText t(
        "inp: ' ' @1 [ 0 b @2 a 1 n a 0 n @3 x ] @9 ' ' | word: @1 1 @9 "
        "| phone: # @1 b a @2 n a @3 n x @9 # | syllable: @1 0 @2 1 @3 0 @9");
    ASSERT_TRUE(t.ok()) << t.error();
    vars().word_left = t.mark(1);
    vars().word_right = t.mark(9);
    vars().word_has_phones = 1;
    EXPECT_EQ(run_rule(rules), kFailed);
    EXPECT_EQ(t.read(Stream::syllable, true), "@1 0 @2 1 @3 0 @9");
    EXPECT_EQ(t.read(Stream::phone, true), "# @1 b . a @2 n . a @3 n . x @9 #");
  }
}

}  // namespace
}  // namespace korvan::testing
