// The productive prefixes, the short prefixes and the onset test behind both.
#include "morph_fixture.h"
#include "rules/words/morph_rules.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

struct Stripped {
  const char* word;
  const char* morphs;  // after strip_prefixes
  // Also settles the expected rule result: above 0 means kDone, 0 means kFailed.
  int prefixes;
};

class StripPrefixesTest : public MorphTest, public ::testing::WithParamInterface<Stripped> {};

// The lexicon stays empty here, so every fake lookup misses and the outcome rests on the rule's
// own tests of the spelling. An accepted prefix therefore needs no entry in the fake prefix list.
TEST_P(StripPrefixesTest, LaysThePrefixesItAccepts) {
  const Stripped& s = GetParam();
  lay_word(s.word);
  const int result = run_rule(strip_prefixes);
  EXPECT_EQ(morphs(), s.morphs);
  EXPECT_EQ(vars().prefix_count, s.prefixes);
  EXPECT_EQ(result, s.prefixes > 0 ? kDone : kFailed);
}

// In "unredeemed" the rule lays "un", then "re", and "deemed" stays without a morph, so the dump
// shows two tokens and the count is 2.
INSTANTIATE_TEST_SUITE_P(
    Words, StripPrefixesTest,
    ::testing::Values(Stripped{"unredeemed", "un:pre re:pre", 2},
                      Stripped{"overstate", "over:pre", 1}, Stripped{"antiwar", "anti:pre", 1},
                      Stripped{"sub", "", 0},                           // only a prefix
                      Stripped{"pre", "", 0}, Stripped{"unst", "", 0},  // consonants only behind it
                      Stripped{"overt", "", 0},    // one letter behind a second-list prefix
                      Stripped{"subtle", "", 0},   // "tl" begins no syllable
                      Stripped{"exit", "", 0},     // ex- only before a hyphen
                      Stripped{"protest", "", 0},  // pro- only before a hyphen
                      Stripped{"digest", "", 0},   // di- is never laid
                      Stripped{"cohabit", "co:pre", 1},
                      Stripped{"counter", "", 0},  // co- needs e, h, t or pro behind it
                      Stripped{"unyy", "", 0}));   // the refused remainder y or yy

// The "x" is the phone fake_prefix writes for the listed "ex", and the "2" is the secondary stress
// of its syllable. The root mark moves only past the prefix letters, so the hyphen still belongs
// to the rest.
TEST_F(MorphTest, APrefixBeforeAHyphenGetsASecondarySyllable) {
  lexicon().prefixes = {"ex"};
  lay_word("ex-wife");
  EXPECT_EQ(run_rule(strip_prefixes), kDone);
  EXPECT_EQ(morphs(), "ex:pre");
  EXPECT_EQ(phones(), "|x");
  EXPECT_EQ(tessel().read(Stream::syllable), "2");
  EXPECT_EQ(vars().word_found, 1);
  EXPECT_EQ(span_text(vars().root_left, word_end()), "-wife");
}

// The sets work in two directions. The first two and prefix_stop_starts refuse a prefix, as in
// "rebus", "union" and "biologist"; the de-, dis- and a- sets are needed to allow one, so
// "defrost" is cut and the unlisted "destroy" is not. Entries such as "unio" and "amorali" are
// beginnings, and as the fake compares whole spans, the rule must ask about just that stretch of
// the word.
TEST_F(MorphTest, WordSetsDecideTheDoubtfulPrefixes) {
  lexicon().sets[WordSet::no_prefix_words] = {"rebus"};
  lexicon().sets[WordSet::false_prefix_starts] = {"unio"};
  lexicon().sets[WordSet::de_prefix_starts] = {"defrost"};
  lexicon().sets[WordSet::dis_in_prefix_starts] = {"disarm"};
  lexicon().sets[WordSet::a_prefix_starts] = {"amorali"};
  lexicon().sets[WordSet::prefix_stop_starts] = {"biolog"};
  const Stripped cases[] = {{"rebus", "", 0},          {"union", "", 0},
                            {"defrost", "de:pre", 1},  {"destroy", "", 0},
                            {"disarm", "dis:pre", 1},  {"dismal", "", 0},
                            {"amoralist", "a:pre", 1}, {"biologist", "", 0},
                            {"biped", "bi:pre", 1},    {"bicameral", "bi:pre", 1}};
  // Words with a prefix stand before words without one, so a count carried over from the word
  // before would show: "defrost" expects 1 and "destroy" right after it 0.
  for (const Stripped& s : cases) {
    lay_word(s.word);
    run_rule(strip_prefixes);
    EXPECT_EQ(morphs(), s.morphs) << s.word;
    EXPECT_EQ(vars().prefix_count, s.prefixes) << s.word;
  }
}

// The test goes by letters, not sounds: "psalm" passes and "ptero" does not. A vowel has to follow
// the cluster, since "string" is accepted and "str" alone is refused, and a word that begins with
// a vowel, such as "apple", has no onset to accept.
TEST_F(MorphTest, OnsetOkAcceptsTheLegalClusters) {
  for (const char* w : {"string", "splash", "schrift", "psalm", "whale", "squid", "bat", "shy",
                        "glow", "fly", "dwell", "scream"}) {
    lay_word(w);
    EXPECT_EQ(onset_ok(word_start()), kDone) << w;
  }
  for (const char* w : {"tlak", "ptero", "lkan", "str", "apple", "mbira", "srin"}) {
    lay_word(w);
    EXPECT_EQ(onset_ok(word_start()), kFailed) << w;
  }
}

// kDone does not prove that a prefix was laid: "ab", "alpha" and "topple" return it with no morph,
// while kFailed marks a refusal as in "bemoan". Morphs and result are therefore checked together.
// The fake prefix list is empty, so phones such as "b x" for "be" come from the rule and not from
// fake_prefix.
TEST_F(MorphTest, ShortPrefixesNeedAListedWordOrAWellFormedRest) {
  lexicon().roots = {"frost"};
  lexicon().sets[WordSet::reduced_prefix_roots] = {"befriend", "enclose", "imbed"};
  struct Case {
    const char* word;
    const char* morphs;
    const char* phones;
    int result;
  };
  const Case cases[] = {
      {"afloat", "a:pre", "|x", kDone},
      {"asleepy", "", "", kFailed},
      {"ab", "", "", kDone},
      {"alpha", "", "", kDone},  // "lp" begins no syllable
      {"befriend", "be:pre", "|b x", kDone},
      {"bemoan", "", "", kFailed},
      {"enclose", "en:pre", "|X n", kDone},
      {"imbed", "im:pre", "|X m", kDone},
      {"inert", "", "", kFailed},
      {"topple", "", "", kDone},
  };
  for (const Case& c : cases) {
    lay_word(c.word);
    EXPECT_EQ(run_rule(short_prefixes), c.result) << c.word;
    EXPECT_EQ(morphs(), c.morphs) << c.word;
    EXPECT_EQ(phones(), c.phones) << c.word;
  }
}

// With "frost" a listed root, the rule finishes the word: it lays the root morph as well, sets
// word_found and narrows the root marks to "frost". In the cases above only the prefix was laid.
TEST_F(MorphTest, ShortDeIsAPrefixBeforeAKnownRoot) {
  lexicon().roots = {"frost"};
  lexicon().prefixes = {"de"};
  lay_word("defrost");
  EXPECT_EQ(run_rule(short_prefixes), kDone);
  EXPECT_EQ(morphs(), "de:pre frost:root");
  EXPECT_EQ(vars().word_found, 1);
  EXPECT_EQ(span_text(vars().root_left, vars().root_right), "frost");
}

}  // namespace
}  // namespace korvan::testing
