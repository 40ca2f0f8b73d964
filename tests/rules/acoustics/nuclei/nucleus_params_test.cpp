// The nucleus pass over a word: every nucleus visited with the voice of its word, and the breath
// after a nucleus that ends its sentence before a pause.
#include <gtest/gtest.h>

#include <string>

#include "rules/acoustics/acoustics.h"
#include "support/tessel_text.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::TesselText;

// "bar" before a pause, the sentence ending behind the r or after the pause.
TesselText bar(bool sentence_ends) {
  TesselText t(std::string("phone: @1 b @2 @3 a @4 r @5 @6 # @7 | nucleus: @3 nuc @5 |") +
               "acoust_nuc: @3 anuc @5 | word: @1 1 @5 | klatt: @1 1(gender=1) @5 |" +
               (sentence_ends ? "sentence: @1 sent @5 @6" : "sentence: @1 sent @7") +
               "| Ms: @1 50 @2 20 @3 100 @4 60 @5 30 @6 200 @7");
  EXPECT_TRUE(t.ok()) << t.error();
  vars().word_left = t.mark(1);
  vars().word_right = t.mark(5);
  return t;
}

TEST(NucleusParameters, BreathAfterTheLastNucleusOfASentence) {
  for (bool sentence_ends : {true, false}) {
    TesselText t = bar(sentence_ends);
    EXPECT_EQ(run_rule(nucleus_parameters, t.mark(1), t.mark(5)), kDone);
    // The r before the pause lasts 45 ms into it; a sentence end makes that 60 ms of breath.
    // (The voicing targets 1 ms inside the acoustic nucleus split its durations.)
    EXPECT_EQ(t.read(Stream::Ms),
              sentence_ends ? "50 20 1 99 59 1 60 200" : "50 20 1 99 59 1 45 200");
    EXPECT_EQ(t.read(Stream::AH), sentence_ends ? "45" : "");
    EXPECT_EQ(t.read(Stream::AV), "55 53");  // the nucleus /ar/
    EXPECT_EQ(vars().current_voice.get(Field::klatt_gender), 1);
  }
}

TEST(NucleusParameters, EveryNucleusOfTheWord) {
  // "aloo": a, then the nucleus /u l/, each with its own voicing; the l its bandwidth.
  TesselText t(
      "phone: @1 a @2 @3 u @4 l @5 | nucleus: @1 nuc @2 @3 nuc @5 |"
      "acoust_nuc: @1 anuc @2 @3 anuc @5 | syllable: @1 1 @2 @3 1 @5 | klatt: @1 1 @5 |"
      "Ms: @1 100 @2 20 @3 100 @4 80 @5");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(run_rule(nucleus_parameters, t.mark(1), t.mark(5)), kDone);
  EXPECT_EQ(t.read(Stream::AV), "54 52 60 58");
  EXPECT_EQ(t.read(Stream::B3), "400");
  // Each phone's targets became its formant tokens.
  EXPECT_EQ(t.read(Stream::F1), "780 320 450");
  EXPECT_EQ(t.read(Stream::F2), "1200 880 700");
  EXPECT_EQ(t.read(Stream::F3), "2550 2600 3000");
}

}  // namespace
}  // namespace korvan
