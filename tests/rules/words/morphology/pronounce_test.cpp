// The word driver: which words of a group it pronounces, the road each takes, and the nuclei and
// phone stress that finish every word.
#include <iterator>
#include <string>
#include <vector>

#include "morph_fixture.h"
#include "rules/words/pronounce_steps.h"
#include "rules/words/word_rules.h"
#include "tessel/core/symbols.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

// The phones under each nucleus token: "A r|i".
std::string nuclei() {
  std::string out;
  for (TokenAt n : tokens(Stream::nucleus, left_end(), right_end())) {
    if (!out.empty()) out += '|';
    std::string ph;
    for (TokenAt p : tokens(Stream::phone, n.left(), n.right())) {
      if (!ph.empty()) ph += ' ';
      ph += kPhoneNames[p.value()];
    }
    out += ph;
  }
  return out;
}

// Sets just the word marks, which is enough to run mark_nuclei and phone_stress alone, without the
// driver or the fake lexicon.
void on_word(const TesselText& t, int left, int right) {
  vars().word_left = t.mark(left);
  vars().word_right = t.mark(right);
}

// In "k A r" the r joins the vowel before it, but in "r A n" the r comes first and stays out. The
// l of "b E | l i" belongs to the next syllable, so E stands alone. Two vowels in a row, "i x",
// make two nuclei, and "s t r" has no vowel and so no nucleus.
TEST(MarkNuclei, TakesTheLiquidsAndGlidesAfterAVowelWithinItsSyllable) {
  struct Case {
    const char* line;
    const char* nuclei;
  };
  const Case cases[] = {
      {"phone: @1 k A r @2 | syllable: @1 1 @2", "A r"},
      {"phone: @1 p i x @2 | syllable: @1 1 @2", "i|x"},
      {"phone: @1 b E @2 l i @3 | syllable: @1 1 @2 0 @3", "E|i"},
      {"phone: @1 h E l m @2 | syllable: @1 1 @2", "E l"},
      {"phone: @1 r A n @2 | syllable: @1 1 @2", "A"},
      {"phone: @1 s t r @2 | syllable: @1 1 @2", ""},
  };
  for (const Case& c : cases) {
    // The word token must reach the end of the phones, which is @3 in the two-syllable case and @2
    // in the others. on_word below is given the same choice, so the marks and the token agree.
    TesselText t(std::string(c.line) + " | word: @1 1 " +
                 (std::string(c.line).find("@3") != std::string::npos ? "@3" : "@2"));
    ASSERT_TRUE(t.ok()) << t.error();
    on_word(t, 1, std::string(c.line).find("@3") != std::string::npos ? 3 : 2);
    EXPECT_EQ(run_rule(mark_nuclei), kDone);
    EXPECT_EQ(nuclei(), c.nuclei) << c.line;
  }
}

// The three syllables hold 3, 3 and 2 phones with the values 1, 0 and 2, which gives three times
// stress1, three times stress0 and twice stress2.
TEST(PhoneStress, CopiesEachSyllablesStressToItsPhones) {
  TesselText t("phone: @1 k A r @2 p I t @3 E n @4 | syllable: @1 1 @2 0 @3 2 @4 | word: @1 1 @4");
  on_word(t, 1, 4);
  EXPECT_EQ(run_rule(phone_stress), kDone);
  EXPECT_EQ(t.read(Stream::phone, Field::phone_stress),
            "stress1 stress1 stress1 stress0 stress0 stress0 stress2 stress2");
}

TEST(PhoneStress, AFunctionWordKeepsStressOnlyInItsNuclei) {
  TesselText t("phone: @1 w I l @2 | syllable: @1 1 @2 | word: @1 1(function=funct) @2");
  on_word(t, 1, 2);
  run_rule(mark_nuclei);
  run_rule(phone_stress);
  EXPECT_EQ(t.read(Stream::phone, Field::phone_stress), "stress0 stress1 stress1");
}

// Three words "ab cd ef" numbered 1 to 3 in their sentence: @1 ab @2 @3 cd @4 @5 ef @6.
class PronounceWordsTest : public MorphTest {
 protected:
  // The blank between two words lies between marks of its own, so neighbouring words share no
  // mark. Only the first word's function is a choice; the other two are laid without one and read
  // back as ~funct.
  void lay_words(const char* function_of_first = "~funct") {
    tessel_ = std::make_unique<TesselText>(
        std::string("inp: @1 a b @2 ' ' @3 c d @4 ' ' @5 e f @6 | word: @1 1(function=") +
        function_of_first + ") @2 @3 2 @4 @5 3 @6");
    ASSERT_TRUE(tessel_->ok()) << tessel_->error();
  }
  // Takes mark numbers, not word numbers: (1, 4) runs from the start of "ab" to the end of "cd".
  // The driver sets the word marks for each word it takes.
  void pronounce(int group_left, int words_right) {
    vars().group_left = tessel_->mark(group_left);
    vars().words_right = tessel_->mark(words_right);
    EXPECT_EQ(run_rule(pronounce_words), kDone);
  }
  std::vector<std::string> calls_of(const std::string& stage) {
    std::vector<std::string> out;
    for (const std::string& c : lexicon().calls) {
      // The colon is part of the match, and rfind from position 0 tests the beginning only.
      // "syllabify:ab" asked for "syllabify" gives "ab".
      if (c.rfind(stage + ":", 0) == 0) out.push_back(c.substr(stage.size() + 1));
    }
    return out;
  }
  // Separate from the private member of the same name in MorphTest. The base's lay_word and dumps
  // work on that other tessel, so these tests lay and read their words through this one.
  std::unique_ptr<TesselText> tessel_;
};

using Words = std::vector<std::string>;

TEST_F(PronounceWordsTest, TheFirstGroupStartsAtItsFirstWordAndPronouncesTheNextAhead) {
  lay_words();
  pronounce(1, 4);
  EXPECT_EQ(calls_of("syllabify"), (Words{"ab", "cd"}));
}

// "cd" is passed over although nothing has pronounced it in this fresh tessel, so the driver does
// not judge by what earlier calls left behind.
TEST_F(PronounceWordsTest, ALaterGroupStartsBehindTheWordPronouncedAhead) {
  lay_words();
  pronounce(3, 6);
  EXPECT_EQ(calls_of("syllabify"), (Words{"ef"}));
}

// No list is filled, so the lookups miss and the word goes to the letter rules. Its stress then
// comes from assign_stress, and spr_stress is not called.
TEST_F(PronounceWordsTest, TheNormalRoadRunsItsStagesInOrder) {
  lexicon().syllables = 2;
  lay_words();
  pronounce(1, 2);
  EXPECT_EQ(lexicon().calls, (Words{"letters:ab", "syllabify:ab", "assign_stress:ab", "split:ab"}));
  EXPECT_EQ(tessel_->read(Stream::morph), "root");
  EXPECT_EQ(vars().word_found, 0);
  EXPECT_EQ(vars().word_has_phones, 0);
}

TEST_F(PronounceWordsTest, ABracketedWordKeepsItsPhonesAndTakesItsStressFromThem) {
  lay_words();
  // Phones laid before the driver runs stand for the bracketed pronunciation. They keep
  // letter_to_sound from being called, and spr_stress takes the place of assign_stress.
  write(Stream::phone, span(tessel_->mark(1), tessel_->mark(2)), "/A b/");
  pronounce(1, 2);
  EXPECT_EQ(lexicon().calls, (Words{"syllabify:ab", "spr_stress:ab", "split:ab"}));
  EXPECT_EQ(nuclei(), "A");
}

// Both words are found in the function word list, yet only "ab", whose token is marked funct, goes
// on to the reduction. Neither reaches the letter rules, syllabify or the stress stages.
TEST_F(PronounceWordsTest, AFunctionWordComesWholeFromItsDictionary) {
  lexicon().functwords = {"ab", "cd"};
  lay_words("funct");
  pronounce(1, 4);
  EXPECT_EQ(lexicon().calls, (Words{"functwords:ab", "reduce:ab", "functwords:cd"}));
}

// The cue "ab" is turned into a function word and still takes the normal road. "cd" goes to the
// name rules and misses syllabify, and "ef" is back on the normal road, so a cue reaches just one
// word ahead.
TEST_F(PronounceWordsTest, ASpanishNameCueSendsTheNextWordToTheNameRules) {
  lexicon().sets[WordSet::spanish_name_cues] = {"ab"};
  lay_words();
  pronounce(1, 6);
  EXPECT_EQ(calls_of("spanish"), (Words{"cd"}));
  EXPECT_EQ(calls_of("syllabify"), (Words{"ab", "ef"}));
  EXPECT_EQ(tessel_->read(Stream::word, Field::word_function), "funct ~funct ~funct");
  EXPECT_EQ(vars().funct_mark_word, 0);
}

TEST_F(PronounceWordsTest, ACueBeginningWithSIsNoFunctionWord) {
  tessel_ = std::make_unique<TesselText>("inp: @1 s a n @2 | word: @1 1 @2");
  lexicon().sets[WordSet::spanish_name_cues] = {"san"};
  pronounce(1, 2);
  EXPECT_EQ(tessel_->read(Stream::word, Field::word_function), "~funct");
  // The flag is still 1 when the driver returns, where the run through three words above ended
  // with 0.
  EXPECT_EQ(vars().funct_mark_word, 1);
}

// A null entry fails quietly, so a stage the library forgets to wire is only heard in speech
// ("and" keeping its /d/ and stress).
TEST(PronounceSteps, TheLibraryWiresEveryStage) {
  // Brings back the library's own table, so the check does not see hooks put in by another test.
  reset_pronounce_steps();
  const PronounceSteps& s = pronounce_steps();
  // The entries have different function types, so they are cast to one pointer type to share the
  // loop. The index in a failure message counts from 0 in this order: entry 3 is lookup_roots2. A
  // step added to the table must be added here by hand.
  const void* entries[] = {
      reinterpret_cast<const void*>(s.lookup_functwords),
      reinterpret_cast<const void*>(s.lookup_words),
      reinterpret_cast<const void*>(s.lookup_roots1),
      reinterpret_cast<const void*>(s.lookup_roots2),
      reinterpret_cast<const void*>(s.lookup_pnames),
      reinterpret_cast<const void*>(s.lookup_prod_prefixes),
      reinterpret_cast<const void*>(s.lookup_ess_suffix),
      reinterpret_cast<const void*>(s.lookup_suffixes),
      reinterpret_cast<const void*>(s.split_compound),
      reinterpret_cast<const void*>(s.split_compound_by_sets),
      reinterpret_cast<const void*>(s.userdict_lookup),
      reinterpret_cast<const void*>(s.reduce_function_word),
      reinterpret_cast<const void*>(s.letter_to_sound),
      reinterpret_cast<const void*>(s.syllabify),
      reinterpret_cast<const void*>(s.spr_stress),
      reinterpret_cast<const void*>(s.assign_stress),
      reinterpret_cast<const void*>(s.run_phone_split),
      reinterpret_cast<const void*>(s.spanish_name_rules),
      reinterpret_cast<const void*>(s.romanized_name_rules),
      reinterpret_cast<const void*>(s.slavic_name_rules),
      reinterpret_cast<const void*>(s.simple_letter_rules),
  };
  for (size_t i = 0; i < std::size(entries); ++i) EXPECT_NE(entries[i], nullptr) << "entry " << i;
}

}  // namespace
}  // namespace korvan::testing
