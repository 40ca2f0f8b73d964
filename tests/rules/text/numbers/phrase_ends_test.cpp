// Phrase and sentence ends: which punctuation closes what, and the tones, windows, accents and
// pauses the closed phrases get.
#include <string>

#include "normaliser_fixture.h"
#include "rules/text/inp_text.h"
#include "rules/text/phrase_ends.h"
#include "tessel/core/access.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

using PhraseEndsTest = NormaliserTest;

// Field f of every token of s, separated by blanks.
std::string read_field(Stream s, Field f) {
  std::string out;
  for (TokenAt t : tokens(s, tessel_left(), tessel_right())) {
    if (!out.empty()) out += ' ';
    out += format_record_field(s, t.record(), index_of(f));
  }
  return out;
}

struct PhraseCase {
  const char* text;
  const char* type;  // of each inton_phr token
  const char* phr_tone;
  const char* bound_tone;
  const char* wind_size;
};

constexpr PhraseCase kPhraseCases[] = {
    {"He left.", ".", "l", "l", "0"},
    {"Stop!", ".", "l", "l", "8"},
    {"Stop it!!", ".", "l", "l", "10"},
    {"Is it here?", "?", "h", "h", "0"},
    {"Is it here?!", "?", "h", "h", "7"},
    {"Where is it?", ".", "l", "l", "0"},
    {"And where is it?", ".", "l", "l", "0"},
    {"Yes, he left.", ", .", "l l", "l l", "0 0"},
    {"Yes; he left.", ", .", "l l", "l l", "0 0"},
    {"He left:", ".", "l", "l", "0"},
};

TEST_F(PhraseEndsTest, PunctuationGivesThePhraseItsTune) {
  for (const PhraseCase& c : kPhraseCases) {
    words_of(c.text);
    EXPECT_EQ(read_field(Stream::inton_phr, Field::inton_phr_type), c.type) << c.text;
    EXPECT_EQ(read_field(Stream::inton_phr, Field::inton_phr_phr_tone), c.phr_tone) << c.text;
    EXPECT_EQ(read_field(Stream::inton_phr, Field::inton_phr_bound_tone), c.bound_tone) << c.text;
    EXPECT_EQ(read_field(Stream::inton_phr, Field::inton_phr_wind_size), c.wind_size) << c.text;
    EXPECT_EQ(read(Stream::sentence), "sent") << c.text;
  }
}

TEST_F(PhraseEndsTest, NucleusAndPauses) {
  // Each phrase's last accent candidate is its nucleus: stress level 2, high in a statement; a
  // candidate between the phrase's first and its nucleus gets a high prenuclear accent. A phrase
  // pause is 150 ms, a sentence's 400.
  EXPECT_EQ(words_of("Big dogs, he said."), "big dogs he said");
  EXPECT_EQ(word_field(Field::word_stress_level), "1 2 0 2");
  EXPECT_EQ(word_field(Field::word_acc_valu), "--- h --- h");
  EXPECT_EQ(read(Stream::phone), "# #");
  EXPECT_EQ(read(Stream::Ms), "150 400");
  // A long pause scale stops at the longest pause a token holds.
  words_of("`ep1000 Big dogs, he said.");
  EXPECT_EQ(read(Stream::Ms), "15000 32767");
  // A question rises onto a low nucleus.
  words_of("Is it big?");
  EXPECT_EQ(word_field(Field::word_acc_valu), "--- h l");
}

TEST_F(PhraseEndsTest, FocusedNucleusDeaccentsTheWordsBeforeIt) {
  // A focused nucleus takes the stress of the weak word before it, never the sentence's first.
  EXPECT_EQ(words_of("The big `3 dog ran."), "the big dog ran");
  EXPECT_EQ(word_field(Field::word_stress_level), "0 0 3 0");
  // From level 4 on, the whole run of weak words before it as well.
  EXPECT_EQ(words_of("The big old `4 dog ran."), "the big old dog ran");
  EXPECT_EQ(word_field(Field::word_stress_level), "0 0 0 4 0");
}

TEST_F(PhraseEndsTest, WhatEndsASentence) {
  // Two sentences: one blank after a closing quote is enough.
  words_of("\"He left.\" She stayed.");
  EXPECT_EQ(read(Stream::sentence), "sent sent");
  // A comma at the end of the input closes the sentence as a comma phrase.
  words_of("Yes,");
  EXPECT_EQ(read(Stream::sentence), "sent");
  EXPECT_EQ(read_field(Stream::inton_phr, Field::inton_phr_type), ",");
  EXPECT_EQ(read_field(Stream::inton_phr, Field::inton_phr_bk_index), "1");
  // A sentence end straight behind a phrase end closes the sentence over a phrase of no words.
  for (const char* text : {"Go, \".", "Go; \"!"}) {
    words_of(text);
    EXPECT_EQ(read(Stream::sentence), "sent") << text;
    EXPECT_EQ(read_field(Stream::inton_phr, Field::inton_phr_type), ",") << text;
  }
  // A period glued to a letter is spelled and ends nothing.
  EXPECT_EQ(words_of("Open file.txt now"), "open file period tee eks tee now");
  EXPECT_EQ(read(Stream::sentence), "");
}

TEST_F(PhraseEndsTest, QuotationClosedByACommaMakesNoBreak) {
  EXPECT_EQ(words_of("\"Go home,\" he said."), "go home he said");
  EXPECT_EQ(read_field(Stream::inton_phr, Field::inton_phr_type), ".");
  // The quotation's accent stands for the sentence: the words after it stay unstressed.
  EXPECT_EQ(word_field(Field::word_stress_level), "1 2 0 0");
  // A later sentence begins behind the blanks after the one before.
  words_of(" \"Go home,\" he said.");
  EXPECT_EQ(read_field(Stream::inton_phr, Field::inton_phr_type), ".");
  EXPECT_EQ(word_field(Field::word_stress_level), "1 2 0 0");
}

TEST_F(PhraseEndsTest, AbbreviationPeriod) {
  // Before a word the period goes; before two blanks and a capital it ends the sentence.
  EXPECT_EQ(words_of("Dr. Smith came."), "doctor smith came");
  EXPECT_EQ(text().find("Dr."), std::string::npos) << text();
  EXPECT_EQ(read(Stream::sentence), "sent");
  EXPECT_EQ(words_of("He lives on Elm St.  Then he left."), "he lives on elm street then he left");
  EXPECT_EQ(read(Stream::sentence), "sent sent");
}

Token* second_word() {
  Token* first = first_token_right(Stream::word, tessel_left(), nullptr);
  return first != nullptr ? first_token_right(Stream::word, first->right, nullptr) : nullptr;
}

// The word before another word, from the left mark of the second: a number word before "one"
// keeps a unit after it in the plural ("twenty one feet").
TEST_F(PhraseEndsTest, PreviousWordBeforeOne) {
  words_of("twenty one ft");
  ASSERT_NE(second_word(), nullptr);
  EXPECT_EQ(run_rule(check_previous_word, second_word()->left), kDone);
  words_of("about one ft");
  ASSERT_NE(second_word(), nullptr);
  EXPECT_EQ(run_rule(check_previous_word, second_word()->left), kFailed);
  EXPECT_EQ(run_rule(check_previous_word, start()), kFailed) << "no word before the first";
}

TEST_F(PhraseEndsTest, EllipsisAndWordEnds) {
  lay("a... b");
  Mark b;
  b = start();
  SyncMark* after_a = behind(start());
  EXPECT_EQ(run_rule(ellipsis, after_a, b), kDone);
  EXPECT_EQ(vars().ellipsis_at_end, 0);
  lay("a.... b");
  EXPECT_EQ(run_rule(ellipsis, behind(start()), b), kFailed);  // four periods
  lay("a ...");
  EXPECT_EQ(run_rule(ellipsis, behind(start()), b), kDone);
  EXPECT_EQ(vars().ellipsis_at_end, 1);

  for (const char* text : {"a b", "a,", "a", "a-", "a\"", "a' b", "a)", "a]", "a/"}) {
    lay(text);
    EXPECT_EQ(run_rule(scan_word_end, behind(start())), kDone) << text;
  }
  for (const char* text : {"ab", "a1", "a'b", "a("}) {
    lay(text);
    EXPECT_EQ(run_rule(scan_word_end, behind(start())), kFailed) << text;
  }
}

}  // namespace
}  // namespace korvan::testing
