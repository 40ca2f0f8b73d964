#include <string>
#include <vector>

#include "engine/engine_vars.h"
#include "engine/stages.h"
#include "engine/tessel_steps.h"
#include "engine_fixture.h"
#include "rules/text/normaliser.h"
#include "tessel/core/access.h"
#include "tessel/core/edit.h"
#include "tessel/core/values.h"
#include "tessel/notation/edits.h"
#include "tessel/notation/rule_vars.h"
#include "tessel/notation/walk.h"

namespace korvan::testing {
namespace {

// A normaliser that takes every character in and makes no word of it.
int normalise_all(SyncMark*, SyncMark*) {
  vars().chunk_right = vars().input_start;
  return 0;
}

struct LetterRunCalls {
  int count = 0;
};
LetterRunCalls letter_run_calls;

int count_letter_runs(SyncMark*, SyncMark*) {
  ++letter_run_calls.count;
  return 0;
}

// A normaliser that makes a word of every blank-separated piece with no back-quote or full stop
// in it. A piece that is one full stop ends the sentence, which it counts and clears.
bool is_char(const Token* t, InpChar c) { return inp_value(t) == static_cast<std::uint8_t>(c); }

struct ClosedSentences {
  int count = 0;
};
ClosedSentences closed_sentences;

int normalise_words(SyncMark* from, SyncMark*) {
  RuleVars& v = vars();
  v.chunk_right = v.input_start;
  int count = 0;
  bool full_stop = false;
  for (TokenAt t : tokens(Stream::inp, from, v.input_start)) {
    ++count;
    full_stop = is_char(t.token, InpChar::period);
  }
  v.sentence_complete = 0;
  v.new_words = count == 1 && full_stop ? 0 : 1;
  if (v.new_words == 0) {
    ++closed_sentences.count;
    vdelete_range(Stream::word, v.tessel_start, v.input_start);
    vdelete_range(Stream::inp, v.tessel_start, v.input_start);
  }
  return 0;
}

int words_of_pieces(SyncMark* from, SyncMark* to) {
  struct Piece {
    SyncMark* left;
    SyncMark* right;
  };
  Piece pieces[8];
  int n = 0;
  Piece at{nullptr, nullptr};
  bool word = true;
  auto close = [&] {
    if (at.left != nullptr && word && n < 8) pieces[n++] = at;
    at = {nullptr, nullptr};
    word = true;
  };
  for (TokenAt t : tokens(Stream::inp, from, to)) {
    if (is_char(t.token, InpChar::space)) {
      close();
      continue;
    }
    if (at.left == nullptr) at.left = t.token->left;
    at.right = t.token->right;
    word = word && !is_char(t.token, InpChar::backquote) && !is_char(t.token, InpChar::period);
  }
  close();
  // The driver hands the last piece over again when it reads on; it keeps its word.
  for (int i = 0; i < n; ++i) {
    if (any_token_between(Stream::word, pieces[i].left, pieces[i].right)) continue;
    write(Stream::word, span(pieces[i].left, pieces[i].right), vars().word_template);
  }
  return 0;
}

// The words of every group the pipeline pronounces, by their letters.
struct SpokenWords {
  std::string text;
};
SpokenWords spoken_words;

int note_group_words() {
  RuleVars& v = vars();
  for (TokenAt w : tokens(Stream::word, v.group_left, v.group_right)) {
    if (!spoken_words.text.empty()) spoken_words.text += ' ';
    for (TokenAt c : tokens(Stream::inp, w.token->left, w.token->right)) {
      spoken_words.text += format_record_field(Stream::inp, c.record(), 0);
    }
  }
  return 0;
}

// The words of every sentence rendered whole, by their letters.
struct RenderedSentences {
  std::vector<std::string> words;
};
RenderedSentences rendered_sentences;

int note_rendered_words(int, double) {
  RuleVars& v = vars();
  std::string text;
  for (TokenAt w : tokens(Stream::word, v.tessel_start, v.input_start)) {
    if (!text.empty()) text += ' ';
    for (TokenAt c : tokens(Stream::inp, w.token->left, w.token->right)) {
      text += format_record_field(Stream::inp, c.record(), 0);
    }
  }
  rendered_sentences.words.push_back(text);
  return 0;
}

class DriverTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    stages().normalize_input = normalise_all;
  }
  // The afterslash field of every inp token, as 'y' (yes) or '-'.
  static std::string escapes() {
    std::string out;
    for (TokenAt t : tokens(Stream::inp, tessel_left(), tessel_right())) {
      out +=
          *get_inp_afterslash(t.record()) == static_cast<std::uint8_t>(Afterslash::yes) ? 'y' : '-';
    }
    return out;
  }
};

TEST_F(DriverTest, AnUnfinishedSentenceWaitsForTheNextCall) {
  EXPECT_EQ(say("two words"), 0);
  EXPECT_EQ(text_of(Stream::inp), "two' 'words");
  EXPECT_EQ(say(nullptr, true), 0);
  EXPECT_EQ(text_of(Stream::inp), "");  // no word was made of it, so nothing is left to say
}

// The last sentence is closed and spoken when it holds a word, whatever follows that word.
TEST_F(DriverTest, TheLastSentenceIsSpokenWhenItHoldsAWord) {
  struct Case {
    const char* text;
    bool spoken;
  };
  const Case cases[] = {
      {"hello world", true}, {"go `v2", true}, {"hi ...", true}, {"`v2", false}, {"...", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    stages().normalize_input = normalise_words;
    stages().make_word_tokens = words_of_pieces;
    closed_sentences.count = 0;
    EXPECT_EQ(say(c.text), 0);
    EXPECT_EQ(closed_sentences.count, 0);  // it waits for more text
    EXPECT_EQ(say(nullptr, true), 0);
    EXPECT_EQ(closed_sentences.count > 0, c.spoken);
    EXPECT_EQ(text_of(Stream::inp), "");
    EXPECT_EQ(text_of(Stream::word), "");
  }
}

// The normaliser turns each dash inside a word into a blank where it stands and takes the blank
// in the next pass; the driver must go on although that pass moved nothing.
TEST_F(DriverTest, AWordOfSeveralPartsAtTheEndIsSpoken) {
  struct Case {
    const char* text;
    const char* words;
  };
  const Case cases[] = {{"say one-to-one.", "say one to one"},
                        {"x-to-y.", "x to y"},
                        {"a-b-c-d.", "a b c d"},
                        {"one-two", "one two"},
                        {"one-to-one now.", "one to one now"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    stages().normalize_input = normalize_stage;
    stages().pronounce_words = note_group_words;
    spoken_words.text.clear();
    EXPECT_EQ(say(c.text, true), 0);
    EXPECT_EQ(spoken_words.text, c.words);
    EXPECT_EQ(text_of(Stream::inp), "");
  }
}

// A sentence whose text was read with the one before keeps the phrase ends of its commas; a
// quotation closed by a comma makes none, at the start of the text or after a sentence.
TEST_F(DriverTest, ASentenceReadAheadKeepsItsPhrases) {
  struct Case {
    const char* text;
    const char* transcription;
  };
  const Case cases[] = {{"Yes. Big dogs, he said.", "[].[] [],  [] []."},
                        {"Big dogs, he said.", "[] [],  [] []."},
                        {"Yes. \"Big dogs,\" he said.", "[].[] [] [] []."},
                        {"\"Big dogs,\" he said.", "[] [] [] []."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    stages().normalize_input = normalize_stage;
    engine_vars().speech_off = 1;
    engine_vars().phoneme_output_on = 1;
    EXPECT_EQ(say(c.text, true), 0);
    EXPECT_EQ(phonemes(), c.transcription);
  }
}

// A call that used its text up leaves no sentence complete behind: the next call's first
// sentence, rendered whole, was otherwise rendered before any of its words were made.
TEST_F(DriverTest, TheNextCallsFirstSentenceIsRenderedWithItsWords) {
  stages().normalize_input = normalize_stage;
  stages().synthesize_chunks = note_rendered_words;
  rendered_sentences.words.clear();
  EXPECT_EQ(say("`eq100 One.", true), 0);
  EXPECT_EQ(say("Two words. Three.", true), 0);
  EXPECT_EQ(rendered_sentences.words, (std::vector<std::string>{"one", "two words", "three"}));
}

TEST_F(DriverTest, TheNextCallsTextFollowsTheUnfinishedSentence) {
  EXPECT_EQ(say("two words"), 0);
  EXPECT_EQ(say("and more"), 0);
  EXPECT_EQ(say("still"), 0);
  EXPECT_EQ(text_of(Stream::inp), "two' 'words' 'and' 'more' 'still");
}

TEST_F(DriverTest, BlankRunsBecomeOneOrTwoBlanks) {
  EXPECT_EQ(say("a b  c     d"), 0);
  EXPECT_EQ(text_of(Stream::inp), "a' 'b' '' 'c' '' 'd");
}

TEST_F(DriverTest, ABackslashMakesTheNextCharacterLiteral) {
  EXPECT_EQ(say("x\\^y \\\\z"), 0);
  EXPECT_EQ(text_of(Stream::inp), "x^y' '\\z");
  EXPECT_EQ(escapes(), "-y--y-");
  // A backslash at the very end of the text stores nothing.
  EXPECT_EQ(say("q\\"), 0);
  EXPECT_EQ(text_of(Stream::inp), "x^y' '\\z' 'q");
}

TEST_F(DriverTest, ACircumflexEndsTheTextOfTheCall) {
  EXPECT_EQ(say("ab^cd"), 0);
  EXPECT_EQ(text_of(Stream::inp), "ab");
  // The rest waits in the channel; the piece read next is kept apart from "ab".
  EXPECT_EQ(say(nullptr), 0);
  EXPECT_EQ(text_of(Stream::inp), "ab' 'cd");
}

TEST_F(DriverTest, EveryPrintableCharacterIsRead) {
  std::string all;
  for (char c = 0x21; c < 0x7F; ++c) {
    if (c != '^' && c != '\\') all += c;
  }
  EXPECT_EQ(say(all.c_str()), 0);
  EXPECT_EQ(text_of(Stream::inp), all);
}

TEST_F(DriverTest, AForeignCharacterEndsTheCallWithAnError) {
  EXPECT_EQ(say("caf\xc3\xa9 au lait"), 1);
  EXPECT_EQ(last_error(), -3);
  EXPECT_NE(diagnostics().find("Error: TESLIO: \"\\xC3\" is not a token name in stream \"inp\""),
            std::string::npos)
      << diagnostics();
  EXPECT_EQ(text_of(Stream::inp), "caf");
}

TEST_F(DriverTest, LetterRunCommandsSwitchTheRewriting) {
  stages().letter_runs = count_letter_runs;
  letter_run_calls.count = 0;
  EXPECT_EQ(say("one `:a two three `:na four"), 0);
  // "one", then nothing until "`:na" switches it on again for itself and "four".
  EXPECT_EQ(letter_run_calls.count, 3);
  EXPECT_EQ(engine_vars().letter_runs_off, 0);
}

TEST_F(DriverTest, AnEmptyTextLeavesTheTesselAlone) {
  EXPECT_EQ(say(""), 0);
  EXPECT_EQ(text_of(Stream::inp), "");
  EXPECT_EQ(say("   "), 0);
  EXPECT_EQ(text_of(Stream::inp), "");
}

// The driver must end whatever the text and whatever the normaliser does with it, even when it
// takes nothing in at all.
TEST_F(DriverTest, EveryTextEnds) {
  const char* texts[] = {"",       " ",          "^",          "\\",
                         "\\\\",   "a\\",        "   x   ",    "a.b.c. d! e?",
                         "``:a `", "[1hEl0o] [", "1,234.5 $6", "\n\n\nx\n",
                         "a^b^c^", ". . . ."};
  for (const bool normalising : {true, false}) {
    for (const char* text : texts) {
      for (const bool finish : {false, true}) {
        SCOPED_TRACE(std::string(text) + (normalising ? "" : " (no normaliser)") +
                     (finish ? " (finish)" : ""));
        SetUp();
        stages().normalize_input = normalising ? normalise_all : nullptr;
        EXPECT_EQ(say(text, finish), 0);
        EXPECT_EQ(say(nullptr, finish), 0);
      }
    }
  }
}

}  // namespace
}  // namespace korvan::testing
