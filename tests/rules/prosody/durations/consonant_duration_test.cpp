// Consonant durations: three Ms tokens over each consonant, the aspiration and release lengths
// of its transition, and the user's duration adjustment.
#include <gtest/gtest.h>

#include <memory>

#include "duration_fixture.h"
#include "tessel/io/error.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/physical_file.h"
#include "tessel/io/text_buffer.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::DurationTest;
using testing::kPit;

TEST_F(DurationTest, StopsGetTheirBodyAspirationAndRelease) {
  lay(kPit, 4);
  time_consonants();
  // p: 0 60 0 and an aspiration of 50; the vowel gets nothing here; t: 0 50 0, and its
  // aspiration is replaced by the 80 ms release before the pause.
  EXPECT_EQ(read(Stream::Ms), "0 60 0 50 25 0 50 0 80 350");
  EXPECT_EQ(vars().segment_duration, 50);
}

struct ConsonantRow {
  const char* line;
  int group_end;
  const char* ms;
};

class ConsonantDuration : public DurationTest,
                          public ::testing::WithParamInterface<ConsonantRow> {};

TEST_P(ConsonantDuration, IsLaid) {
  lay(GetParam().line, GetParam().group_end);
  time_consonants();
  EXPECT_EQ(read(Stream::Ms), GetParam().ms) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConsonantDuration,
    ::testing::Values(
        // S after a fricative: 150 x 0.66, truncated.
        ConsonantRow{"phone: @1 f @2 S @3 i @4 | syllable: @1 1 @4 | word: @1 1 @4", 4,
                     "0 70 0 30 0 99 0 40"},
        // r after b in a cluster: 30 whatever its first row said.
        ConsonantRow{"phone: @1 b @2 r @3 a @4 | syllable: @1 1 @4 | word: @1 1 @4", 4,
                     "0 90 0 10 0 30 0 45"},
        // m before the pause: 100, and a release of 50.
        ConsonantRow{"phone: @1 a @2 m @3 # @4 | syllable: @1 1 @3 | word: @1 1 @3 | "
                     "Ms: @3 200 @4",
                     3, "30 0 100 0 50 200"},
        // An h between vowels keeps its aspiration and gets no duration of its own.
        ConsonantRow{"phone: @1 a @2 h @3 a @4 | syllable: @1 1 @2 1 @4 | word: @1 1 @4", 4,
                     "75"}));

struct BufferDeleter {
  void operator()(TextBuffer* b) const { textbuf_free(b); }
};

class AdjustedDuration : public DurationTest {
 protected:
  void SetUp() override {
    DurationTest::SetUp();
    ASSERT_EQ(lfile_init(12, report_error), 1);
    cmdout_.reset(textbuf_create(0));
    lfile_assign(lfile_find("cmdout"), "cmdout", textbuf_file_kind, cmdout_.get(), FileMode::write);
    lfile_open("cmdout", FileMode::write);
  }
  void TearDown() override {
    lfile_reset();
    DurationTest::TearDown();
  }
  std::string cmdout() const { return textbuf_data(cmdout_.get()); }

  void adjust(int amount, int mode, int percent) {
    vars().dur_adjust_amount = amount;
    vars().dur_adjust_mode = mode;
    vars().dur_adjust_percent = percent;
  }

 private:
  std::unique_ptr<TextBuffer, BufferDeleter> cmdout_;
};

TEST_F(AdjustedDuration, APercentageLengthensEveryConsonant) {
  lay(kPit, 4);
  adjust(50, 2, 1);
  time_consonants();
  EXPECT_EQ(read(Stream::Ms), "0 90 0 50 25 0 75 0 80 350");
  EXPECT_EQ(cmdout(), "");
}

TEST_F(AdjustedDuration, ThreeMillisecondsAreEnough) {
  lay(kPit, 4);
  adjust(3, 0, 0);
  time_consonants();
  EXPECT_EQ(read(Stream::Ms), "0 3 0 50 25 0 3 0 80 350");
  EXPECT_EQ(cmdout(), "");
}

TEST_F(AdjustedDuration, TooShortIsReportedAndLaidAsItIs) {
  lay(kPit, 4);
  adjust(2, 0, 0);
  time_consonants();
  EXPECT_EQ(read(Stream::Ms), "0 2 0 50 25 0 2 0 80 350");
  EXPECT_EQ(cmdout(),
            "error: adjusted duration too small; must be at least 3\n"
            "error: adjusted duration too small; must be at least 3\n");
}

}  // namespace
}  // namespace korvan
