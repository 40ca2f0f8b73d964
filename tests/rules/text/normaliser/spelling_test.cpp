// Spelling out: where each walk stops, and that every character it passes is named.
#include "rules/text/spelling.h"
#include "normaliser_fixture.h"
#include "tessel/notation/rules.h"

namespace korvan::testing {
namespace {

class SpellingTest : public NormaliserTest {
 protected:
  // The text after spell_token from the start, with "|" where it stopped.
  std::string spelled(std::string_view input) {
    lay(input);
    Mark end;
    end = start();
    run_rule(spell_token, start(), end);
    return text(start(), end) + "|" + text(end, input_end());
  }
};

TEST_F(SpellingTest, TokenStopsAtTheBlankOrTheEndingPunctuation) {
  struct Case {
    const char* text;
    const char* spelled;
  } cases[] = {
      {"* x", " asterisk| x"},              // a lone symbol
      {"xb, c", " eks bee|, c"},            // the comma ends the token
      {"xb,c d", " eks bee comma see| d"},  // a comma inside the token is spelled too
      {"!", " exclamation `0 point|"},      // the first character always
      {"xy.", " eks wie|."},                // a period ending the input
      {"q", " cue|"},                       // to the very end of the input
  };
  for (const Case& c : cases) EXPECT_EQ(spelled(c.text), c.spelled) << c.text;
}

TEST_F(SpellingTest, LettersNamesEveryCharacterBetweenTheMarks) {
  lay("ok?");
  Token* question = nullptr;
  for (TokenAt t : tokens(Stream::inp, start(), vars().input_start)) question = t.token;
  run_rule(spell_letters, start(), question->left);
  EXPECT_EQ(text(), " owe kay?");
  EXPECT_EQ(vars().read_next_chunk, 0);
}

}  // namespace
}  // namespace korvan::testing
