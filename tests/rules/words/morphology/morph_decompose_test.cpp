// Decomposition of whole words: the -s endings, the one-syllable stems, roots found in the
// dictionaries and in the user dictionary, and words nothing recognises.
#include "morph_fixture.h"
#include "rules/words/morph_rules.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

// The letters are compared as well as the morphs, because cutting an ending can respell the word:
// "babies" is left as "babys".
struct Decomposed {
  const char* word;
  const char* letters;  // the word's letters afterwards
  const char* morphs;
  // A bar opens each morph and its phones follow, so "||X z" is a root without phones and a suffix
  // with two.
  const char* phones;  // per morph, as MorphTest::phones shows them
};

class DecomposeTest : public MorphTest, public ::testing::WithParamInterface<Decomposed> {};

TEST_P(DecomposeTest, CutsTheWordIntoMorphs) {
  // This entry covers the "gas" row, whose final s must stay in the root. "this", "bus" and
  // "glass" keep theirs without being listed.
  lexicon().sets[WordSet::s_in_stem] = {"gas"};
  const Decomposed& d = GetParam();
  lay_word(d.word);
  EXPECT_EQ(run_rule(morph_decompose), kDone);
  EXPECT_EQ(letters(), d.letters);
  EXPECT_EQ(morphs(), d.morphs);
  EXPECT_EQ(phones(), d.phones);
  EXPECT_EQ(vars().root_count, 1);
}

// The e before a final s goes three ways: "potatoes" drops it, "toes" keeps it in the root and
// "churches" gives it to the suffix. The phones do not follow that cut, since "horses" has the
// suffix "s" and still gets "X z". The suffix of "boss'" has phones but no letters. "cats" gets a
// plain "z" at this stage; letter_to_sound devoices it after the root's t.
INSTANTIATE_TEST_SUITE_P(
    Endings, DecomposeTest,
    ::testing::Values(Decomposed{"cat's", "cat's", "cat:root 's:suf", "||z"},
                      Decomposed{"church's", "church's", "church:root 's:suf", "||X z"},
                      Decomposed{"boss's", "boss's", "boss:root 's:suf", "||X z"},
                      Decomposed{"dogs'", "dogs", "dog:root s:suf", "||z"},
                      Decomposed{"boss'", "boss", "boss:root :suf", "||X z"},
                      Decomposed{"cats", "cats", "cat:root s:suf", "||z"},
                      Decomposed{"gas", "gas", "gas:root", "|"},
                      Decomposed{"babies", "babys", "baby:root s:suf", "||z"},
                      Decomposed{"dies", "dies", "die:root s:suf", "||z"},
                      Decomposed{"potatoes", "potatos", "potato:root s:suf", "||z"},
                      Decomposed{"toes", "toes", "toe:root s:suf", "||z"},
                      Decomposed{"churches", "churches", "church:root es:suf", "||X z"},
                      Decomposed{"boxes", "boxes", "box:root es:suf", "||X z"},
                      Decomposed{"buzzes", "buzzes", "buzz:root es:suf", "||X z"},
                      Decomposed{"horses", "horses", "horse:root s:suf", "||X z"},
                      Decomposed{"this", "this", "this:root", "|"},
                      Decomposed{"bus", "bus", "bus:root", "|"},
                      Decomposed{"glass", "glass", "glass:root", "|"},
                      Decomposed{"garden", "garden", "garden:root", "|"},
                      Decomposed{"s", "s", "s:root", "|"}));  // a lone s is no plural

// The counterpart of the "bus" row above: listing the whole word, s included, gets the ending cut
// off.
TEST_F(MorphTest, ASetOfSWordsCutsItsSEvenAfterU) {
  lexicon().sets[WordSet::s_always_suffix] = {"emus"};
  lay_word("emus");
  run_rule(morph_decompose);
  EXPECT_EQ(morphs(), "emu:root s:suf");
}

// The dictionary holds "cat" and not "cat's", so the match depends on the 's being cut off first.
TEST_F(MorphTest, AWholeWordFromTheWordsDictionaryIsOneRoot) {
  lexicon().words = {"cat"};
  lay_word("cat's");
  run_rule(morph_decompose);
  EXPECT_EQ(morphs(), "cat:root 's:suf");
  EXPECT_EQ(vars().word_found, 1);
  EXPECT_EQ(vars().root_count, 1);
}

// Both the whole word and its prefix are listed, which pins the order: the root lookup must win
// before "re" is taken off, hence a prefix count of 0.
TEST_F(MorphTest, AKnownRootEndsTheDecomposition) {
  lexicon().roots = {"rewrite"};
  lexicon().prefixes = {"re"};
  lay_word("rewrite");
  run_rule(morph_decompose);
  EXPECT_EQ(morphs(), "rewrite:root");
  EXPECT_EQ(vars().word_found, 1);
  EXPECT_EQ(vars().prefix_count, 0);
}

// "hope" can match only once both suffixes are off, so a lookup of the full word alone would leave
// word_found at 0.
TEST_F(MorphTest, TheRootLeftAfterASuffixIsLookedUp) {
  lexicon().roots = {"hope"};
  lexicon().suffixes = {"ful", "ly"};
  lay_word("hopefully");
  run_rule(morph_decompose);
  EXPECT_EQ(morphs(), "hope:root ful:suf ly:suf");
  EXPECT_EQ(vars().word_found, 1);
}

// An unknown word is no failure: it still counts as one root, and only word_found tells it from a
// listed one.
TEST_F(MorphTest, AnUnknownWordIsOneBareRoot) {
  lay_word("zorbulent");
  run_rule(morph_decompose);
  EXPECT_EQ(morphs(), "zorbulent:root");
  EXPECT_EQ(phones(), "|");
  EXPECT_EQ(vars().root_count, 1);
  EXPECT_EQ(vars().word_found, 0);
}

// The digits in the transcription give no phones of their own, and the brackets only enclose it.
// root_lookup is run directly on the root's marks, without morph_decompose.
TEST_F(MorphTest, ARootDictEntryGivesItsTranscription) {
  lexicon().rootdict["korvan"] = "[1kOr2vxn]";
  lay_word("korvan");
  EXPECT_EQ(run_rule(root_lookup, vars().root_left, vars().root_right.get()), kDone);
  EXPECT_EQ(phones(), "|k O r v x n");
  EXPECT_EQ(vars().word_has_phones, 1);
  EXPECT_EQ(vars().word_found, 1);
}

// The four entries have no brackets, no closing bracket, a "%" inside, and a closing bracket
// before the end. The rule still returns kDone but replaces the letters as well as the phones, so
// the word is laid anew for each entry.
TEST_F(MorphTest, ARootDictEntryThatIsNoTranscriptionSaysDictionaryError) {
  for (const char* translation : {"plain words", "[1kOr2vxn", "[1k%r]", "[1hE]l]"}) {
    SCOPED_TRACE(translation);
    lexicon().rootdict["korvan"] = translation;
    lay_word("korvan");
    EXPECT_EQ(run_rule(root_lookup, vars().root_left, vars().root_right.get()), kDone);
    EXPECT_EQ(phones(), "|d I k S X n E r i E r R");
    EXPECT_EQ(letters(), "[1dIk0SX2nEr0i2Er0R");
  }
}

TEST_F(MorphTest, StemShapeAcceptsOneSyllableSpellings) {
  for (const char* word : {"strength", "sky", "boat", "cheese", "bay", "apple", "toe"}) {
    lay_word(word);
    EXPECT_EQ(stem_shape_ok(word_start(), word_end()), kDone) << word;
  }
  // Failing here does not make a word fail as a whole: "garden" comes out of morph_decompose as
  // one root in the table above. "table" is refused although "apple" passes with the same "le"
  // ending.
  for (const char* word : {"table", "died", "crier", "mcgraw", "garden", "brr"}) {
    lay_word(word);
    EXPECT_EQ(stem_shape_ok(word_start(), word_end()), kFailed) << word;
  }
}

}  // namespace
}  // namespace korvan::testing
