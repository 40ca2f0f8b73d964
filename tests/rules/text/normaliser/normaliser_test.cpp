// The normaliser end to end: the words that texts become, the marks the words get, and that no
// printable text leaves it without progress.
#include <string>

#include "normaliser_fixture.h"
#include "rules/text/inp_text.h"
#include "rules/text/normaliser.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

using NormaliserWordsTest = NormaliserTest;

SyncMark* char_after_mark(SyncMark* m) { return char_after(m)->right; }

// Each text, normalised whole, and the letters of the words it became.
struct Case {
  const char* text;
  const char* words;
};

constexpr Case kWordCases[] = {
    // Words, capitals, apostrophes.
    {"Hello world.", "hello world"},
    {"They can't go.", "they can't go"},
    {"He said 'yes' loudly.", "he said yes loudly"},
    {"He said 'twas late.", "he said 'twas late"},
    // Numbers, money and times.
    {"I have 3 cats.", "i have three cats"},
    {"It is -5 now.", "it is minus five now"},
    {"Pages 3-4 now.", "pages three dash four now"},
    {"It costs $5.25 today.", "it costs five dollars and twenty five cents today"},
    {"Meet at 12:30 today.", "meet at twelve thirty today"},
    {"The 1990s were fun.", "the nineteen nineties were fun"},
    // Abbreviations, capitals and single letters.
    {"Dr. Smith is here.", "doctor smith is here"},
    {"The BBC said so.", "the bee bee see said so"},
    {"Plan B is good.", "plan bee is good"},
    {"Ask J. Smith now.", "ask jay smith now"},
    {"Ask b...-c now.", "ask bee see now"},  // the ellipsis goes before the dash
    {"Mind your p's and q's now.", "mind your pee's and cue's now"},
    {"The BBC's show.", "the bee bee see's show"},
    {"Call `:s me now.", "call em ee en owe double you"},
    // Symbols.
    {"Use and/or here.", "use and sslash or here"},
    {"Tom & Jerry ran.", "tom and jerry ran"},
    {"A state-of-the-art car.", "a state of the art car"},
    {"Wait -- now.", "wait now"},
    {"Say x*y now.", "say eks asterisk wie now"},
    {"Add +5 more.", "add plus five more"},
    {"Go to #1 now.", "go to number one now"},
    // Inline commands make no word; a word that is no command is spelled.
    {"`v2 Hi there.", "hi there"},
    {"`3 very good.", "very good"},
    {"Go `qq now.", "go back quote cue cue now"},
};

TEST_F(NormaliserWordsTest, TextsBecomeTheirWords) {
  for (const Case& c : kWordCases) EXPECT_EQ(words_of(c.text), c.words) << c.text;
}

TEST_F(NormaliserWordsTest, FunctionWordsAndAccents) {
  EXPECT_EQ(words_of("The dog of the man ran."), "the dog of the man ran");
  EXPECT_EQ(word_field(Field::word_function), "funct ~funct funct funct ~funct ~funct");
  // The last content word is the phrase's nucleus.
  EXPECT_EQ(word_field(Field::word_stress_level), "0 1 0 0 1 2");
  EXPECT_EQ(word_field(Field::word_name), "1 2 3 4 5 6");
}

TEST_F(NormaliserWordsTest, WordEndingInApostropheSIsLookedUpWithoutIt) {
  EXPECT_EQ(words_of("It's the man's dog."), "it's the man's dog");
  EXPECT_EQ(word_field(Field::word_function), "funct funct ~funct ~funct");
}

TEST_F(NormaliserWordsTest, StressCommandOutranksTheFunctionWordList) {
  EXPECT_EQ(words_of("`3 the dog."), "the dog");
  EXPECT_EQ(word_field(Field::word_stress_level), "3 0");
  EXPECT_EQ(word_field(Field::word_function), "~funct ~funct");
}

TEST_F(NormaliserWordsTest, WordAfterASlashIsNeverAFunctionWord) {
  EXPECT_EQ(words_of("dogs/the cats."), "dogs sslash the cats");
  EXPECT_EQ(word_field(Field::word_function), "~funct ~funct ~funct ~funct");
}

// The driver closes a spelled last word with a full stop of its own: the stop ends the spelling
// and is read as usual in the same step, so the step moves on.
TEST_F(NormaliserWordsTest, FullStopAfterASpelledLastWordIsReadAtOnce) {
  lay(".");
  RuleVars& v = vars();
  v.spell_mode = 1;
  v.phonemes_pending = 1;
  Mark end;
  end = start();
  run_rule(normalize_input, start(), end);
  EXPECT_EQ(v.spell_mode, 0);
  EXPECT_NE(end.get(), start());
}

TEST_F(NormaliserWordsTest, EllipsisTakesItsToneAndPause) {
  EXPECT_EQ(words_of("Wait... then go."), "wait then go");
  EXPECT_NE(read(Stream::Ms).find("450"), std::string::npos) << read(Stream::Ms);
}

// Where a sentence may end: "|" marks the punctuation tested, the result where it says the item
// ends ("-" when it ends no sentence).
TEST_F(NormaliserWordsTest, TrailingPunctuationEndsASentence) {
  struct PunctCase {
    const char* text;
    const char* ends;
  } cases[] = {
      {"go|.", "go.|"},                  // the end of the input
      {"go|.  Then", "go.|  Then"},      // two blanks and a capital
      {"go|.  \"Then", "go.  \"|Then"},  // ... after an opening quote
      {"go|.  42", "go.|  42"},          // ... or no letter
      {"go|. Then", "-"},                // one blank is not enough
      {"go|.  then", "-"},               // nor a small letter
      {"go|.\" he", "go.\"| he"},        // a closing quote and one blank
      {"go|?!  So", "go?!|  So"},        // a run of ? and !
      {"go|).  So", "go).|  So"},        // a bracket before the mark
      {"go|,  So", "-"},                 // a comma never ends one
  };
  for (const PunctCase& c : cases) {
    std::string input = c.text;
    const std::size_t bar = input.find('|');
    input.erase(bar, 1);
    lay(input);
    SyncMark* at = start();
    for (std::size_t i = 0; i < bar; ++i) at = char_after_mark(at);
    Mark end;
    end = at;
    const int held = run_rule(static_cast<int (*)(SyncMark*, Mark&)>(trailing_punct), at, end);
    const std::string result =
        held == kDone ? text(start(), end) + "|" + text(end, input_end()) : std::string("-");
    EXPECT_EQ(result, c.ends) << c.text;
  }
}

TEST_F(NormaliserWordsTest, NoPrintableTextStopsTheNormaliser) {
  for (char c = ' '; c <= '~'; ++c) {
    const std::string alone(1, c);
    for (const std::string& text :
         {alone, "a" + alone, alone + "a", "go " + alone + " now", "go" + alone + alone + "."}) {
      lay(text);
      EXPECT_TRUE(normalise()) << "\"" << text << "\" stuck at \"" << this->text() << "\"";
      reports.clear();
    }
  }
}

}  // namespace
}  // namespace korvan::testing
