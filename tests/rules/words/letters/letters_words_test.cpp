// The example words of the letter rules, each read as one bare root.
#include <gtest/gtest.h>

#include "letters_fixture.h"

namespace korvan::testing {
namespace {

// A word and the phones the letter rules alone must give it, since root_line lays no phones beside
// the letters. Each phone is one character and its case matters: "hot" reads "hat", while "back"
// reads "bAk".
struct Reading {
  const char* root;
  const char* phones;
};

// The suites below all run the one test of this class, so a new example needs only another
// Reading. A word such as "nation" is laid whole, with no suffix morph, and the rules meet "tion"
// as letters of the root.
class RootReading : public LettersTest, public ::testing::WithParamInterface<Reading> {};

TEST_P(RootReading, GivesThePhones) { EXPECT_EQ(root_phones(GetParam().root), GetParam().phones); }

// GoogleTest puts this text into the test's name and accepts only letters, digits and underscores,
// with no name twice in a suite. A root with an apostrophe, or one listed twice in the same suite,
// would therefore be refused.
std::string name_of(const ::testing::TestParamInfo<Reading>& info) { return info.param.root; }

// Silent letters at the start and the end, digraphs, x and y.
INSTANTIATE_TEST_SUITE_P(
    Consonants, RootReading,
    ::testing::Values(Reading{"knee", "ni"}, Reading{"gnome", "nom"}, Reading{"psalm", "sam"},
                      Reading{"wrist", "rIst"}, Reading{"rhyme", "rYm"}, Reading{"debt", "dEt"},
                      Reading{"lamb", "lAm"}, Reading{"autumn", "ctHm"}, Reading{"sign", "sYn"},
                      Reading{"phlegm", "flEm"}, Reading{"night", "nYt"}, Reading{"though", "To"},
                      Reading{"chorus", "korHs"}, Reading{"chef", "SEf"}, Reading{"chrome", "krom"},
                      Reading{"church", "CRC"}, Reading{"tech", "tEk"}, Reading{"get", "gEt"},
                      Reading{"gem", "JEm"}, Reading{"anxious", "AnkSxs"},
                      Reading{"luxury", "lukSuri"}, Reading{"my", "mY"}, Reading{"fly", "flY"},
                      Reading{"gym", "JIm"}, Reading{"myth", "mIT"}, Reading{"happy", "hApi"},
                      Reading{"back", "bAk"}, Reading{"soccer", "saksR"}),
    name_of);

// The letters around an a decide its phone: "car" has "a", "war" after w has "o", and "wax" has
// "A" in spite of its w. The l of "walk" and "calm" gives no phone, and the final e of "table"
// yields an "x" before the "l".
INSTANTIATE_TEST_SUITE_P(
    VowelsAEI, RootReading,
    ::testing::Values(Reading{"make", "mek"}, Reading{"table", "tebxl"}, Reading{"acre", "Akxr"},
                      Reading{"person", "pRsan"}, Reading{"every", "EvEri"}, Reading{"high", "hY"},
                      Reading{"nation", "neSan"}, Reading{"special", "spiSAl"},
                      Reading{"patient", "peSEnt"}, Reading{"bird", "bRd"}, Reading{"stir", "stR"},
                      Reading{"walk", "wck"}, Reading{"talk", "tck"}, Reading{"car", "kar"},
                      Reading{"calm", "kam"}, Reading{"war", "wor"}, Reading{"what", "wat"},
                      Reading{"swan", "swan"}, Reading{"wax", "wAks"}),
    name_of);

// One spelling has several readings here, picked by its neighbours: ou is "c" in "bought", "u" in
// "soup", "W" in "out" and "R" in "journey". The u after g is silent in "guest" but "w" in
// "language", and "human" gets a "y" before its "u" where "truth" gets none.
INSTANTIATE_TEST_SUITE_P(
    VowelsOU, RootReading,
    ::testing::Values(Reading{"go", "go"}, Reading{"toe", "to"}, Reading{"hot", "hat"},
                      Reading{"dog", "dcg"}, Reading{"long", "lcG"}, Reading{"loss", "lcs"},
                      Reading{"boat", "bot"}, Reading{"boy", "bO"}, Reading{"oil", "Ol"},
                      Reading{"book", "bUk"}, Reading{"food", "fud"}, Reading{"bought", "bct"},
                      Reading{"soup", "sup"}, Reading{"out", "Wt"}, Reading{"course", "kors"},
                      Reading{"journey", "JRni"}, Reading{"down", "dWn"}, Reading{"owl", "Wl"},
                      Reading{"power", "pWR"}, Reading{"snow", "sno"}, Reading{"towel", "tWl"},
                      Reading{"word", "wRd"}, Reading{"worn", "worn"}, Reading{"turn", "tRn"},
                      Reading{"fur", "fR"}, Reading{"cup", "kHp"}, Reading{"must", "mHst"},
                      Reading{"truth", "truT"}, Reading{"human", "hyumAn"},
                      Reading{"music", "myuzIk"}, Reading{"cruel", "kruEl"},
                      Reading{"guest", "gEst"}, Reading{"language", "lAngweJ"}),
    name_of);

// Long vowels, and the palatal consonant before i or u.
INSTANTIATE_TEST_SUITE_P(
    LongAndPalatal, RootReading,
    ::testing::Values(
        Reading{"hope", "hop"}, Reading{"cute", "kyut"}, Reading{"unique", "unik"},
        Reading{"unit", "yunIt"}, Reading{"wide", "wYd"}, Reading{"final", "fYnAl"},
        Reading{"radio", "redio"}, Reading{"basis", "besIs"}, Reading{"polar", "polar"},
        Reading{"native", "netIv"}, Reading{"major", "meJor"}, Reading{"open", "opEn"},
        Reading{"definite", "dEfInIt"}, Reading{"onion", "anian"}, Reading{"region", "riJan"},
        Reading{"vocation", "vokeSan"}, Reading{"migration", "mYgreSan"},
        Reading{"nature", "nACur"}, Reading{"procedure", "prasEJur"}, Reading{"vision", "vIZan"},
        Reading{"usual", "yuZuAl"}, Reading{"mission", "mISan"}, Reading{"pressure", "prESur"},
        Reading{"issue", "ISu"}, Reading{"question", "kwEsCan"}, Reading{"twentieth", "twEntiET"},
        Reading{"partiality", "parSiAlIti"}),
    name_of);

}  // namespace
}  // namespace korvan::testing
