// The letter walks of the four name rule sets: the phones each gives a word's letters, before
// syllables, stress and the phone split.
#include <gtest/gtest.h>

#include "names_fixture.h"
#include "rules/words/names_skeleton.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

struct Reading {
  int (*walk)();
  const char* word;
  const char* phones;
};

class LetterWalk : public NamesTest, public ::testing::WithParamInterface<Reading> {};

TEST_P(LetterWalk, GivesThePhones) {
  NameWord w(GetParam().word, true);
  ASSERT_TRUE(w.ok()) << w.tessel().error();
  EXPECT_EQ(w.run(GetParam().walk), kDone);
  EXPECT_EQ(w.phones(), GetParam().phones) << GetParam().word;
  EXPECT_TRUE(procedure_reports().empty()) << procedure_reports().front();
}

std::string name_of(const ::testing::TestParamInfo<Reading>& info) { return info.param.word; }

// Digraphs, "ng" before a vowel or not, the z after t, vowel digraphs that end the vowel pass
// behind their second letter, doubled letters merged pairwise, and f.
INSTANTIATE_TEST_SUITE_P(Romanized, LetterWalk,
                         ::testing::Values(Reading{romanized_name_letters, "deng", "dEG"},
                                           Reading{romanized_name_letters, "chhen", "CEn"},
                                           Reading{romanized_name_letters, "tzu", "dzu"},
                                           Reading{romanized_name_letters, "hsu", "Su"},
                                           Reading{romanized_name_letters, "nga", "nga"},
                                           Reading{romanized_name_letters, "mao", "mW"},
                                           Reading{romanized_name_letters, "seoul", "sHul"},
                                           Reading{romanized_name_letters, "beijing", "beJIG"},
                                           Reading{romanized_name_letters, "xiang", "SiaG"},
                                           Reading{romanized_name_letters, "tian", "tyan"},
                                           Reading{romanized_name_letters, "kuo", "kwo"},
                                           Reading{romanized_name_letters, "qiu", "Ciu"},
                                           Reading{romanized_name_letters, "batta", "bata"},
                                           Reading{romanized_name_letters, "battta", "batta"},
                                           Reading{romanized_name_letters, "feng", "fEG"},
                                           // "ah" would cut into the /S/ of "hs"
                                           Reading{romanized_name_letters, "kahsu", "kaSu"}),
                         name_of);

// Root-initial "ps", "pn" and x, the readings of "ch", y after a root-initial s, open and closed
// e and o, "qu", "ue", the silent i of a palatal ending, and a doubled n.
INSTANTIATE_TEST_SUITE_P(
    Simple, LetterWalk,
    ::testing::Values(
        Reading{simple_letters, "psalm", "salm"}, Reading{simple_letters, "lapsa", "lapsa"},
        Reading{simple_letters, "pnea", "nea"}, Reading{simple_letters, "xavi", "zavi"},
        Reading{simple_letters, "maxa", "maksa"}, Reading{simple_letters, "chris", "kris"},
        Reading{simple_letters, "chen", "CEn"}, Reading{simple_letters, "techno", "tEkno"},
        Reading{simple_letters, "sylvia", "sIlvia"}, Reading{simple_letters, "long", "laG"},
        Reading{simple_letters, "ramon", "ramon"}, Reading{simple_letters, "gina", "hina"},
        Reading{simple_letters, "quinn", "kwin"}, Reading{simple_letters, "duet", "dwEt"},
        Reading{simple_letters, "nation", "naSon"}),
    name_of);

// "cz", "tsch", "sch", "rz", "tch", -sky and -ski, j before a vowel, w everywhere /v/, e and i
// after k and v.
INSTANTIATE_TEST_SUITE_P(Slavic, LetterWalk,
                         ::testing::Values(Reading{slavic_letters, "dvorak", "dvcrak"},
                                           Reading{slavic_letters, "czech", "CeC"},
                                           Reading{slavic_letters, "kutscha", "kuCa"},
                                           Reading{slavic_letters, "schultz", "Sultz"},
                                           Reading{slavic_letters, "brzezinski", "brezinski"},
                                           Reading{slavic_letters, "kotch", "kcC"},
                                           Reading{slavic_letters, "kowalsky", "kcvalski"},
                                           Reading{slavic_letters, "jan", "yan"},
                                           Reading{slavic_letters, "walesa", "valesa"},
                                           Reading{slavic_letters, "kevin", "kivIn"},
                                           Reading{slavic_letters, "andrey", "andrey"}),
                         name_of);

// Silent h, j and "ll", soft g, the u of "qu", and t, v, w and z with their Spanish sounds.
INSTANTIATE_TEST_SUITE_P(Spanish, LetterWalk,
                         ::testing::Values(Reading{spanish_letters, "jose", "hose"},
                                           Reading{spanish_letters, "llosa", "yosa"},
                                           Reading{spanish_letters, "hector", "Ektcr"},
                                           Reading{spanish_letters, "chavez", "CabEs"},
                                           Reading{spanish_letters, "quintana", "kIntana"},
                                           Reading{spanish_letters, "vazquez", "baskEs"},
                                           Reading{spanish_letters, "wanda", "wanda"},
                                           Reading{spanish_letters, "gil", "hil"}),
                         name_of);

// A letter under a GAP phone is not read, and the phone of the letter after it reaches back over
// it once the GAP is gone.
TEST_F(NamesTest, LetterUnderGapPhoneIsPassedOver) {
  TesselText t(
      "inp: ' ' @1 k @2 a @9 ' ' | word: @1 1 @9 | phone: # @1 GAP @2 @9 # | morph: @1 root @9");
  ASSERT_TRUE(t.ok()) << t.error();
  vars().word_left = t.mark(1);
  vars().word_right = t.mark(9);
  ASSERT_EQ(run_rule(simple_letters), kDone);
  EXPECT_EQ(t.read(Stream::phone, true), "# @1 a @9 #");
  EXPECT_TRUE(procedure_reports().empty()) << procedure_reports().front();
}

}  // namespace
}  // namespace korvan::testing
