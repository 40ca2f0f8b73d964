#include <string>

#include "engine/phoneme_output.h"
#include "sentence_fixture.h"
#include "tessel/core/edit.h"
#include "tessel/notation/rule_vars.h"

namespace korvan::testing {
namespace {

class PhonemesTest : public SentenceTest {
 protected:
  std::string written() {
    collect_phonemes(vars().tessel_end);
    write_phonemes();
    return output();
  }
};

struct PhonemeCase {
  const char* line;  // a sentence that ends at @9
  const char* expected;
};

TEST_F(PhonemesTest, WordsSyllablesAndPhones) {
  const PhonemeCase cases[] = {
      {"word: @1 1 @3 | syllable: @1 1 @2 0 @3 | phone: @1 h E l @2 o @3 | inton_phr: @1 1 @3 |"
       "inp: @3 . @9",
       "[1hEl0o]."},
      // words apart by a blank; a word without syllables is its brackets
      {"word: @1 1 @2 2 @3 | syllable: @1 2 @2 | phone: @1 n o @2 | inton_phr: @1 1 @3",
       "[2no] []"},
      // the punctuation between two phrases after the first one's last word
      {"word: @1 1 @2 @3 2 @4 | syllable: @1 1 @2 @3 1 @4 | phone: @1 y E s @2 @3 n o @4 |"
       "inton_phr: @1 1 @2 @3 2 @4 | inp: @2 , @3",
       "[1yEs], [1no]"},
  };
  for (const PhonemeCase& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_TRUE(lay(std::string(c.line) + " | Ms: @9", 9));
    EXPECT_EQ(transcribe_sentence(0), c.expected);
  }
}

TEST_F(PhonemesTest, PhonesWrittenTheirOwnWay) {
  const PhonemeCase cases[] = {
      {"phone: @1 b a y @2", "[1bY]"},
      {"phone: @1 b a @5 y @2", "[1ba0y]"},  // split by a syllable: two phones
      {"phone: @1 k a w @2", "[1kW]"},
      {"phone: @1 b c y @2", "[1bO]"},
      {"phone: @1 t S I p @2", "[1CIp]"},
      {"phone: @1 d Z A m @2", "[1JAm]"},
      {"phone: @1 b U ? n @2", "[1bUtn]"},
      {"phone: @1 l E F(diaph_ghost=d) R @2", "[1lEdR]"},
      {"phone: @1 F a @2", "[1Fa]"},  // a flap typed in brackets stands for no stop
      {"phone: @1 s I n k @2", "[1sIGk]"},
      {"phone: @1 a(diaph_ghost=h) w @2", "[1hW]"},
  };
  for (const PhonemeCase& c : cases) {
    SCOPED_TRACE(c.line);
    const bool split = std::string(c.line).find("@5") != std::string::npos;
    const std::string syllables = split ? "syllable: @1 1 @5 0 @2" : "syllable: @1 1 @2";
    ASSERT_TRUE(lay(
        std::string(c.line) + " | word: @1 1 @2 | " + syllables + " | inton_phr: @1 1 @2 | Ms: @9",
        9));
    EXPECT_EQ(transcribe_sentence(0), c.expected);
  }
}

TEST_F(PhonemesTest, AnHBeforeTheSyllableIsWrittenWithItsFirstPhone) {
  ASSERT_TRUE(
      lay("phone: @1 h @2 a y @3 | word: @1 1 @3 | syllable: @2 1 @3 | inton_phr: @1 1 @3"
          " | Ms: @9",
          9));
  EXPECT_EQ(transcribe_sentence(0), "[1hY]");
}

TEST_F(PhonemesTest, AnSInAStressedRootIsVoicedBeforeAVoicedConsonant) {
  const char* line =
      "phone: @1 k a s @2 m @3 I k @4 | word: @1 1 @4 | syllable: @1 1 @3 0 @4 |"
      "inton_phr: @1 1 @4 | Ms: @9";
  ASSERT_TRUE(lay(line, 9));
  vars().root_right = t().mark(4);
  EXPECT_EQ(transcribe_sentence(0), "[1kazm0Ik]");
  // A morph boundary beside the s keeps it voiceless.
  ASSERT_TRUE(lay(std::string(line) + " | morph: @1 root @2 suf @4", 9));
  vars().root_right = t().mark(4);
  EXPECT_EQ(transcribe_sentence(0), "[1kasm0Ik]");
}

TEST_F(PhonemesTest, TheDriversFullStopIsLeftOut) {
  ASSERT_TRUE(
      lay("word: @1 1 @2 | syllable: @1 1 @2 | phone: @1 o @2 | inton_phr: @1 1 @2 |"
          "inp: @2 . @9",
          9));
  vars().phonemes_pending = 1;
  EXPECT_EQ(written(), "[1o]");
}

// The text of the next sentence, read ahead, lies in the last phrase's gap until it has a phrase
// of its own; its punctuation is not this sentence's.
TEST_F(PhonemesTest, ThePunctuationEndsWithTheSentencesText) {
  ASSERT_TRUE(
      lay("word: @1 1 @2 | syllable: @1 1 @2 | phone: @1 o @2 | inton_phr: @1 1 @2 |"
          "inp: @2 ! @3 ' ' h i ! @9",
          9));
  vars().text_scan_mark = t().mark(3);
  EXPECT_EQ(written(), "[1o]!");
}

// Streaming deletes the first words of a sentence once they are rendered, before its last
// group is pronounced; the transcription still holds the whole sentence, once.
TEST_F(PhonemesTest, WordsRenderedEarlierStayInTheTranscription) {
  ASSERT_TRUE(
      lay("word: @1 1 @2 2 @3 | syllable: @1 1 @2 1 @3 | phone: @1 o @2 u @3 |"
          "inton_phr: @1 1 @3 | inp: @3 . @9",
          9));
  collect_phonemes(t().mark(2));
  for (Stream s : {Stream::phone, Stream::syllable, Stream::word}) {
    vdelete_range(s, vars().tessel_start, t().mark(2));
  }
  EXPECT_EQ(written(), "[1o] [1u].");
  write_phonemes();  // the next sentence starts with nothing collected
  EXPECT_EQ(output(), "[1o] [1u].");
}

}  // namespace
}  // namespace korvan::testing
