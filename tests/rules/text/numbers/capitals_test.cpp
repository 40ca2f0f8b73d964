// Capitals spelled as initials or read as a word, by the shape of the word.
#include "rules/text/capitals.h"
#include "normaliser_fixture.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

using CapitalsTest = NormaliserTest;

struct Case {
  const char* word;
  bool spelled;
};

constexpr Case kCapitalCases[] = {
    {"NTSB", true},                     // no vowel
    {"NYMPH", false},                   // its final "MPH" would spell it, but it is listed
    {"NASA", false},                    // listed as read
    {"STRING", false},                  // six letters or more
    {"XYYZ", true},                     // "YY"
    {"AEI", true},                      // vowels only
    {"AE", false},                      // two vowels are not enough
    {"ASDFG", true},                    // four consonants to the end after the first letter
    {"STRAP", false},                   // "STR" begins words
    {"SPLAT", false},                   // so does "SPL"
    {"SDRAT", true},                    // "SDR" does not
    {"BDAT", true},                     // nor does "BD"
    {"SNAP", false},                    // "SN" does, and no final cluster decides
    {"KNAB", false},                    // "KN" goes on to the end: "AB" ends no pair
    {"KNABL", true},                    // ...and "BL" does not end words
    {"BACK", false},                    // "CK" does
    {"BACKS", false},                   // a plural s after the pair is passed over
    {"TANCH", false},                   // "NCH" ends words
    {"TANKS", false},                   // "NK" before an s
    {"TAMP", false},   {"TAMK", true},  // "MK" ends no word
    {"TARCQ", true},                    // a final triple that ends no word
};

TEST_F(CapitalsTest, SpelledOrReadByShape) {
  for (const Case& c : kCapitalCases) {
    lay(c.word);
    const int r = run_rule(caps_to_spell, start(), vars().input_start.get());
    EXPECT_EQ(r == kDone, c.spelled) << c.word;
    EXPECT_EQ(text(), c.word) << "changed nothing";
  }
}

TEST_F(CapitalsTest, InRunningText) {
  EXPECT_EQ(words_of("The NTSB and NASA met."), "the en tee ess bee and nasa met");
  EXPECT_EQ(words_of("The BBC's show."), "the bee bee see's show");
}

}  // namespace
}  // namespace korvan::testing
