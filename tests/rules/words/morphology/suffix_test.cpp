// The suffix strippers on a root: which suffixes are cut, how the stem is repaired, and what
// refuses a cut. Every suffix named is listed in the fake suffix dictionary unless said otherwise.
#include "morph_fixture.h"
#include "rules/words/morph_rules.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

struct Stripped {
  const char* word;
  // Differs from the word where the stem was repaired, and shows capitals in lower case.
  const char* letters;  // afterwards
  const char* morphs;   // the suffixes cut; the root is left bare
  const char* root;     // root_left..root_right afterwards
};

class StripSuffixesTest : public MorphTest, public ::testing::WithParamInterface<Stripped> {
 protected:
  void SetUp() override {
    // The base must run first: it creates the lexicon that the next statement fills.
    MorphTest::SetUp();
    lexicon().suffixes = {"ly",   "ful", "ing",  "ness", "ed",   "er",   "est", "or",
                          "ist",  "ton", "able", "ment", "al",   "ism",  "ish", "less",
                          "ship", "man", "ward", "ic",   "ical", "hood", "ee"};
  }
};

// The rule answers kDone even when it cuts nothing, as for "sensor", so only the letters, morphs
// and root marks tell the cases apart.
TEST_P(StripSuffixesTest, CutsAndRepairs) {
  const Stripped& s = GetParam();
  lay_word(s.word);
  EXPECT_EQ(run_rule(strip_suffixes), kDone);
  EXPECT_EQ(letters(), s.letters);
  EXPECT_EQ(morphs(), s.morphs);
  EXPECT_EQ(span_text(vars().root_left, vars().root_right), s.root);
}

// A repair changes the letters in the tessel. "hoping" loses "ing" and gets its e back, giving
// "hope" + "ing", spelled "hopeing"; "hopping" loses a doubled p, giving "hop" + "ing", spelled
// "hoping". "stiffer" keeps its ff. The i of "happiness" turns back into y before "ness" but stays
// before "est" in "happiest". Morphs read from left to right, so the "ly" of "hopefully" comes
// last.
INSTANTIATE_TEST_SUITE_P(
    Words, StripSuffixesTest,
    ::testing::Values(Stripped{"hopefully", "hopefully", "ful:suf ly:suf", "hope"},
                      Stripped{"hoping", "hopeing", "ing:suf", "hope"},
                      Stripped{"hopping", "hoping", "ing:suf", "hop"},
                      Stripped{"stiffer", "stiffer", "er:suf", "stiff"},
                      Stripped{"happiness", "happyness", "ness:suf", "happy"},
                      Stripped{"agreed", "agreeed", "ed:suf", "agree"},
                      Stripped{"professor", "professor", "or:suf", "profess"},
                      Stripped{"sensor", "sensor", "", "sensor"},
                      Stripped{"biologist", "biologist", "", "biologist"},
                      Stripped{"pianist", "pianist", "ist:suf", "pian"},
                      Stripped{"Washington", "washington", "ton:suf", "washing"},
                      Stripped{"Clinton", "clinton", "", "clinton"},
                      Stripped{"Barton", "barton", "", "barton"},
                      Stripped{"biggest", "bigest", "est:suf", "big"},
                      Stripped{"happiest", "happiest", "est:suf", "happi"},
                      Stripped{"beautifulest", "beautifulest", "", "beautifulest"},
                      Stripped{"thermometer", "thermometer", "", "thermometer"},
                      Stripped{"queenly", "queenly", "ly:suf", "queen"}));

// With "y" listed, "happiness" takes two rounds: "ness" is cut and the i becomes y, then "y" is
// cut and the double p undone, leaving "hap". In the table above "y" is not listed, and the same
// word stops at "happy".
TEST_F(MorphTest, AdjectiveYIsCutAfterAOneSyllableStem) {
  lexicon().suffixes = {"y", "ness"};
  struct Case {
    const char* word;
    const char* letters;
    const char* morphs;
    const char* root;
  };
  const Case cases[] = {{"fancy", "fancey", "y:suf", "fance"},  // e restored after c
                        {"sunny", "suny", "y:suf", "sun"},      // doubled n undone
                        {"starry", "starry", "", "starry"},     // not after rr
                        {"happiness", "hapyness", "y:suf ness:suf", "hap"}};
  for (const Case& c : cases) {
    lay_word(c.word);
    run_rule(strip_suffixes);
    EXPECT_EQ(letters(), c.letters) << c.word;
    EXPECT_EQ(morphs(), c.morphs) << c.word;
    EXPECT_EQ(span_text(vars().root_left, vars().root_right), c.root) << c.word;
  }
}

// "sportsman" is looked up with its first part "sports", but the s then becomes a morph of its own
// with the phone z, and the root shrinks to "sport". "layman" has no listed first part and stays
// whole, while "Newman" needs no listing because of its capital. fake_suffix writes no phones, so
// the "m x n" comes from the rule.
TEST_F(MorphTest, ManAfterAListedFirstPartKeepsItsPlural) {
  lexicon().suffixes = {"man", "men"};
  lexicon().sets[WordSet::man_first_parts] = {"sports", "chair"};
  lay_word("sportsman");
  run_rule(strip_suffixes);
  EXPECT_EQ(morphs(), "s:suf man:suf");
  EXPECT_EQ(phones(), "|z|m x n");
  EXPECT_EQ(span_text(vars().root_left, vars().root_right), "sport");
  lay_word("chairmen");
  run_rule(strip_suffixes);
  EXPECT_EQ(morphs(), "men:suf");
  lay_word("layman");
  run_rule(strip_suffixes);
  EXPECT_EQ(morphs(), "");
  lay_word("Newman");  // a name
  run_rule(strip_suffixes);
  EXPECT_EQ(morphs(), "man:suf");
}

// Each word equals a listed suffix, so a cut would leave no root. The rule still answers kDone,
// with the root marks around the whole word.
TEST_F(MorphTest, ASuffixThatIsTheWholeRootIsNotCut) {
  lexicon().suffixes = {"land", "ly", "ing"};
  lexicon().sets[WordSet::land_first_parts] = {""};
  for (const char* word : {"land", "ly", "ing"}) {
    lay_word(word);
    EXPECT_EQ(run_rule(strip_suffixes), kDone) << word;
    EXPECT_EQ(morphs(), "") << word;
    EXPECT_EQ(span_text(vars().root_left, vars().root_right), word);
  }
}

// The suffix list is empty here, so fake_suffix refuses "ness" and the root marks stay at the
// word's edges. lookup_rest is 1 afterwards.
TEST_F(MorphTest, AnUnlistedSuffixStaysWithTheRoot) {
  lay_word("kindness");
  EXPECT_EQ(run_rule(strip_suffixes), kDone);
  EXPECT_EQ(morphs(), "");
  EXPECT_EQ(span_text(vars().root_left, vars().root_right), "kindness");
  EXPECT_EQ(vars().lookup_rest, 1);
}

// Each set holds back a different step. "butterfly" is not cut at all; "hopefully" loses "ly" and
// then stops, because the rest, "hopeful", is listed. "bigg" keeps its double g and "sing" gets no
// e, so those two words are cut with their letters unchanged.
TEST_F(MorphTest, ListedRootsAndStemsStopTheStripping) {
  lexicon().suffixes = {"ly", "ful", "ing", "er"};
  lexicon().sets[WordSet::unstripped_roots] = {"butterfly", "hopeful"};
  lexicon().sets[WordSet::no_double_letter_stems] = {"bigg"};
  lexicon().sets[WordSet::e_stems_kept] = {"sing"};
  struct Case {
    const char* word;
    const char* morphs;
    const char* letters;
  };
  const Case cases[] = {{"butterfly", "", "butterfly"},
                        {"hopefully", "ly:suf", "hopefully"},
                        {"bigger", "er:suf", "bigger"},
                        {"singing", "ing:suf", "singing"}};
  for (const Case& c : cases) {
    lay_word(c.word);
    run_rule(strip_suffixes);
    EXPECT_EQ(morphs(), c.morphs) << c.word;
    EXPECT_EQ(letters(), c.letters) << c.word;
  }
}

// The letter types are laid while strip_suffixes runs, even though nothing is cut. Counted by its
// letter alone, the u would give "con vow vow con".
TEST_F(MorphTest, TheUAfterQCountsAsAConsonant) {
  lay_word("quit");
  run_rule(strip_suffixes);
  EXPECT_EQ(tessel().read(Stream::inp, Field::inp_letter_type), "con con vow con");
}

TEST_F(MorphTest, ContractionsAreCutAsSuffixes) {
  lexicon().suffixes = {"'ll", "'d"};
  for (const char* word : {"we'll", "she'd"}) {
    lay_word(word);
    EXPECT_EQ(run_rule(clitic_suffixes), kDone);
    // Both sides are compared from the apostrophe on, so "we'll" has to give "'ll:suf", and
    // whatever the dump shows ahead of it is left open.
    EXPECT_EQ(morphs().substr(morphs().find('\'')),
              std::string(word).substr(std::string(word).find('\'')) + ":suf");
  }
}

}  // namespace
}  // namespace korvan::testing
