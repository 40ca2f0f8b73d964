// The transition interval behind every phone: its marks, its length, the aspiration mark of the
// phone, and the /h/ that becomes the aspiration of the phone after it.
#include <gtest/gtest.h>

#include "duration_fixture.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::DurationTest;
using testing::kPit;

TEST_F(DurationTest, EveryPhoneButTheLastGetsATransitionBehindIt) {
  lay(kPit, 4);
  time_transitions();
  EXPECT_EQ(read_marks(Stream::phone), "@1 p @2 . I @3 . t @4 . # @5");
  // p and t are aspirated (word-initial, and before the pause), I voices into the t.
  EXPECT_EQ(read(Stream::phone, Field::phone_transition), "asp tvoic asp ---");
  EXPECT_EQ(read(Stream::Ms), "30 25 30 350");  // the pause keeps its own length
  EXPECT_EQ(read(Stream::TL), "0 0 0");
  // The nucleus begins behind p's transition, and the syllable end gets a mark behind t's.
  EXPECT_EQ(read_marks(Stream::nucleus), ". nuc @3");
  EXPECT_EQ(read_marks(Stream::syllable), "@1 1 @4 .");
}

struct TransitionRow {
  const char* phones;
  int ms;
};

class TransitionLength : public DurationTest,
                         public ::testing::WithParamInterface<TransitionRow> {};

// One word of two phones, both in one syllable: the length of the only transition.
TEST_P(TransitionLength, OfTheFirstPhone) {
  const std::string line =
      std::string("phone: @1 ") + GetParam().phones + " @3 | syllable: @1 1 @3 | word: @1 1 @3";
  lay(line, 3);
  time_transitions();
  EXPECT_EQ(read(Stream::Ms), std::to_string(GetParam().ms)) << GetParam().phones;
}

INSTANTIATE_TEST_SUITE_P(Rows, TransitionLength,
                         ::testing::Values(TransitionRow{"n @2 l", 10}, TransitionRow{"G @2 l", 30},
                                           TransitionRow{"w @2 a", 40}, TransitionRow{"w @2 e", 60},
                                           TransitionRow{"I @2 w", 85}, TransitionRow{"A @2 w", 85},
                                           TransitionRow{"i @2 w", 30}, TransitionRow{"u @2 w", 30},
                                           TransitionRow{"s @2 i", 60}, TransitionRow{"f @2 r", 1},
                                           TransitionRow{"r @2 z", 40}, TransitionRow{"m @2 b", 1},
                                           TransitionRow{"D @2 R", 55}));

// n before a, inside a syllable ("many") and across a syllable boundary ("unable").
TEST_F(DurationTest, ASyllableBoundaryBehindThePhoneCounts) {
  lay("phone: @1 n @2 a @3 | syllable: @1 1 @3 | word: @1 1 @3", 3);
  time_transitions();
  EXPECT_EQ(read(Stream::Ms), "50");
  lay("phone: @1 n @2 a @3 | syllable: @1 1 @2 1 @3 | word: @1 1 @3", 3);
  time_transitions();
  EXPECT_EQ(read(Stream::Ms), "10");
}

struct AspirationRow {
  const char* word;
  int ms;
};

class HAspiration : public DurationTest, public ::testing::WithParamInterface<AspirationRow> {};

// "ahead": the /h/ between two touching phones leaves its stretch to the aspiration of the E.
TEST_P(HAspiration, BetweenTouchingPhones) {
  lay(std::string("phone: @1 x(stress=stress0) @2 h @3 E @4 d @5 | syllable: @1 0 @2 1 @5 | "
                  "word: @1 ") +
          GetParam().word + " @5 | nucleus: @1 nuc @2 @3 nuc @4",
      5);
  time_transitions();
  EXPECT_EQ(read_marks(Stream::phone), "@1 x @2 @3 E @4 . d @5");
  EXPECT_EQ(read(Stream::phone, Field::phone_diaph_ghost), "--- h ---");
  EXPECT_EQ(read(Stream::Ms), std::to_string(GetParam().ms) + " 25");
  EXPECT_EQ(read(Stream::AH), "52");
  EXPECT_EQ(read(Stream::AV), "0");
  EXPECT_EQ(read(Stream::AF), "0");
  EXPECT_TRUE(is_defined(mark(3), Stream::B3));
}

INSTANTIATE_TEST_SUITE_P(Words, HAspiration,
                         ::testing::Values(AspirationRow{"1(stress_level=1)", 90},
                                           AspirationRow{"1(stress_level=0)", 75},
                                           AspirationRow{"1(function=funct)", 50}));

TEST_F(DurationTest, HBehindAnEmptyStretchIsMergedIntoTheVowel) {
  lay("phone: @1 x(stress=stress0) @2 @3 h @4 E @5 | word: @1 1(stress_level=1) @5 | "
      "nucleus: @1 nuc @2 @4 nuc @5",
      5);
  time_transitions();
  EXPECT_EQ(read_marks(Stream::phone), "@1 x @2 @3 E @5");
  EXPECT_EQ(read(Stream::phone, Field::phone_diaph_ghost), "--- h");
  EXPECT_EQ(read_marks(Stream::nucleus), "@1 nuc @2 @3 nuc @5");
  EXPECT_EQ(read(Stream::Ms), "90");
  EXPECT_EQ(read(Stream::AH), "52");
}

TEST_F(DurationTest, HThatStartsTheUtteranceIsMergedIntoTheVowel) {
  lay("phone: @1 @2 h @3 a @4 t @5 | word: @1 1(stress_level=1) @5 | nucleus: @3 nuc @4", 5);
  time_transitions();
  EXPECT_EQ(read_marks(Stream::phone), "@1 @2 a @4 . t @5");
  EXPECT_EQ(read(Stream::phone, Field::phone_diaph_ghost), "h ---");
  EXPECT_EQ(read_marks(Stream::nucleus), "@2 nuc @4");
  EXPECT_EQ(read(Stream::Ms), "90 50");
}

TEST_F(DurationTest, AnEmptyStretchBehindAPhoneHoldsItsTransition) {
  lay("phone: @1 a @2 @3 t @4 | syllable: @1 1 @4 | word: @1 1 @4", 4);
  time_transitions();
  EXPECT_EQ(read_marks(Stream::phone), "@1 a @2 @3 t @4");
  EXPECT_EQ(read(Stream::Ms), "50");
  EXPECT_EQ(read(Stream::TL), "");
}

// Two pauses in a row ("Go, ."): the gap between them is no syllable boundary, and the
// transition must still end before the second pause's own length begins.
TEST_F(DurationTest, APauseStraightBehindAPause) {
  lay("phone: @1 a @2 # @3 # @4 | syllable: @1 1 @2 | word: @1 1 @2 | Ms: @2 200 @3 300 @4", 4);
  time_transitions();
  EXPECT_EQ(read(Stream::Ms), "30 200 1 300");
}

}  // namespace
}  // namespace korvan
