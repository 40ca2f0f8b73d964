#include <string>

#include "engine/engine_vars.h"
#include "engine/stages.h"
#include "engine_fixture.h"
#include "tessel/core/access.h"
#include "tessel/core/values.h"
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
