/*
 * Builds small tessels from one-line descriptions and compares the chart drawn from them with the
 * expected characters. Most cases go through chart(), which packs a list of streams into selection
 * bytes for chart_text; the last case uses print_chart and print_chart_range, which write to a
 * logical file backed by a text buffer. Marks are looked up by number in the text that the fixture
 * owns, so build() has to run before mark(). The last case also works on the shared logical files,
 * flush flag and abort flag, and resets them before it ends.
 */
#include "tessel/tools/chart.h"

#include <gtest/gtest.h>

#include "support/tessel_text.h"
#include "tessel/core/marks.h"
#include "tessel/io/error.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/message_pump.h"
#include "tessel/io/physical_file.h"
#include "tessel/io/text_buffer.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/state.h"
#include "tessel/time/runtime_start.h"

namespace korvan::testing {
namespace {

class ChartTest : public ::testing::Test {
 protected:
  void build(std::string_view line) {
    text_ = std::make_unique<TesselText>(line);
    // A failed ASSERT here returns from build() only; the calling test goes on with whatever was
    // built.
    ASSERT_TRUE(text_->ok()) << text_->error();
  }
  SyncMark* mark(int n) const { return text_->mark(n); }

 private:
  std::unique_ptr<TesselText> text_;
};

constexpr Stream kWordPhoneMs[] = {Stream::word, Stream::phone, Stream::Ms};

// Field 0 of each stream.
std::string chart(std::initializer_list<Stream> streams, ChartOptions o = {}) {
  // The first byte is the stream count, then come two bytes a stream: its number and the field.
  // {phone, Ms} gives 2, phone, 0, Ms, 0.
  std::vector<std::uint8_t> selection{static_cast<std::uint8_t>(streams.size())};
  for (Stream s : streams) selection.insert(selection.end(), {static_cast<std::uint8_t>(s), 0});
  std::string text;
  EXPECT_EQ(chart_text(selection.data(), o, text), 1);
  return text;
}

TEST_F(ChartTest, AnEmptyTesselShowsTheEndsOnly) {
  build("");
  EXPECT_EQ(chart({Stream::phone, Stream::Ms}), "phone: |  |\nMs:    |  |\n\n");
  // A gap of 3 puts three blanks between the two bars instead of the two seen above, and the
  // numbers add a ruler and a line with 1 and 2 under their bars.
  ChartOptions numbered;
  numbered.show_numbers = true;
  numbered.gap = 3;
  EXPECT_EQ(chart({Stream::Ms}, numbered), "Ms: |   |\n    +---+\n    1   2\n\n");
}

TEST_F(ChartTest, MarksShareColumnsAcrossRows) {
  // The word has no mark at @2, so its row stays blank where the other two rows have a bar.
  build("word: @1 7 @3 | phone: @1 k @2 a @3 | Ms: @1 30 @2 50 @3");
  EXPECT_EQ(chart({Stream::word, Stream::phone, Stream::Ms}),
            "word:  |  |  7          |  |\n"
            "phone: |  |  k   |  a   |  |\n"
            "Ms:    |  |  30  |  50  |  |\n"
            "\n");
  // Every field of a stream is a row of its own, labelled with the field's name.
  const std::string all = chart_of(std::initializer_list<Stream>{Stream::phone});
  EXPECT_NE(all.find("\n class:           |  |  con      |  vow      |  |\n"), std::string::npos)
      << all;
}

TEST_F(ChartTest, TextTooLongForItsMarksOpensColumnsInEveryRow) {
  // The long text is in the second row, yet the phone row above it is padded to the same width, so
  // column widths must be known before the first row is drawn.
  build("phone: @1 t @2 | word: @1 12345 @2");
  EXPECT_EQ(chart({Stream::phone, Stream::word}),
            "phone: |  |  t      |  |\n"
            "word:  |  |  12345  |  |\n"
            "\n");
}

TEST_F(ChartTest, TimeRowsCanShowSums) {
  // Only Ms has a mark at @4, so with sums on, 10 and 20 merge into one cell of 30. The value
  // -32767 is shown as GAP and is not added to its neighbours: the 30 before it stays apart from
  // the 30 after it.
  build("Ms: @1 30 @2 -32767 @3 10 @4 20 @5 | phone: @1 t @5");
  ChartOptions sums;
  sums.time_sums = true;
  EXPECT_EQ(chart({Stream::phone, Stream::Ms}, sums),
            "phone: |  |  t                  |  |\n"
            "Ms:    |  |  30  |  GAP  |  30  |  |\n"
            "\n");
  EXPECT_EQ(chart({Stream::phone, Stream::Ms}),
            "phone: |  |  t                         |  |\n"
            "Ms:    |  |  30  |  GAP  |  10  |  20  |  |\n"
            "\n");
}

TEST_F(ChartTest, SeparatingMarksKeepsAQuotedSpaceWhole) {
  // Even with a gap of 0, one blank stays between adjacent bars. The quoted space is three
  // characters wide and must not be split or trimmed to fit.
  build("inp: @1 ' ' @3 | word: @1 @2 7 @3");
  ChartOptions tight;
  tight.gap = 0;
  tight.separate_marks = true;
  EXPECT_EQ(chart({Stream::inp, Stream::word}, tight),
            "inp:  | |' ' | |\n"
            "word: | | |7 | |\n"
            "\n");
}

TEST_F(ChartTest, WideChartsArePrintedInPagesCutAtMarks) {
  // Each one-letter token takes 6 columns (a bar, the letter and two blanks on either side), so
  // forty need about 240, which cannot fit in fewer than three pages of 77 columns.
  std::string line = "phone:";
  for (int i = 0; i < 40; ++i) line += " t";
  build(line);
  // The longer label "acoust_nuc:" sets the label width for both rows: 11 characters and a blank,
  // hence the 12 checked below.
  const std::string text = chart({Stream::phone, Stream::acoust_nuc});
  int pages = 0;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string row = text.substr(at, end - at);
    EXPECT_LE(row.size(), 77u) << row;
    if (row.rfind("phone:", 0) == 0) {
      // The phone row occurs once on a page, so counting these rows counts pages.
      ++pages;
      // After the label, a page begins with the blanks before a bar, or with the bar.
      ASSERT_GT(row.size(), 12u) << row;
      EXPECT_EQ(row.substr(0, 12), "phone:      ") << row;
      EXPECT_EQ(row[row.find_first_not_of(' ', 12)], '|') << row;
    }
  }
  EXPECT_GE(pages, 3);
  EXPECT_EQ(text.substr(text.size() - 3), "|\n\n");
}

TEST_F(ChartTest, VariablesOnOneMarkTakeTwoRows) {
  build("phone: @1 t @2");
  // Two names under one bar would overprint, so each gets a line of its own. The null mark has no
  // column, and its name is left out.
  ChartVariable names[] = {{"here", mark(1)}, {"there", mark(1)}, {"gone", nullptr}};
  ChartOptions o;
  o.variables = names;
  EXPECT_EQ(chart({Stream::phone}, o),
            "phone: |  |  t  |  |\n"
            "       +--+-----+--+\n"
            "          here\n"
            "          there\n"
            "\n");
}

TEST_F(ChartTest, PrintsToALogicalFileUnlessAFlushIsRequested) {
  lfile_reset();
  ASSERT_EQ(init_runtime(0, nullptr, nullptr), 1);
  TextBuffer* out = textbuf_create(0);
  const int varout = lfile_find("varout");
  // The file is bound to the buffer and then opened, so that whatever is printed to varout can be
  // read back with textbuf_data.
  ASSERT_TRUE(lfile_assign(varout, "out", textbuf_file_kind, out, FileMode::write));
  ASSERT_TRUE(lfile_open("varout", FileMode::write));
  build("phone: @1 t @2");
  const std::uint8_t selection[] = {1, static_cast<std::uint8_t>(Stream::phone), 0};
  EXPECT_EQ(print_chart(varout, mark(1), mark(2), selection, 0, 0, nullptr, 2, 0, 0), 1);
  EXPECT_STREQ(textbuf_data(out), "phone: |  |  t  |  |\n\n");
  // The built-in evaluates LEFT and RIGHT first, and aborts when they have no place.
  textbuf_clear(out);
  const std::uint8_t streams[] = {static_cast<std::uint8_t>(Stream::phone)};
  machine_state().left = {mark(1), Stream::Ms, 0, 0.0, kPlainMark};
  machine_state().right = {mark(2), Stream::Ms, 0, 0.0, kPlainMark};
  // Success is 0 here, while print_chart returns 1 for a printed chart. The numbers read 1 3 4 2
  // because the two outer marks hold 1 and 2, and the phone marks follow with 3 and 4.
  EXPECT_EQ(print_chart_range(varout, 0, 1, 1, streams, 2), 0);
  EXPECT_STREQ(textbuf_data(out), "phone: | | t | |\n       +-+---+-+\n       1 3   4 2\n\n");
  // An offset of -5 in Ms cannot be placed, as this tessel has no Ms token to measure it in. The
  // call then returns 1 and leaves the abort flag up until clear_abort.
  machine_state().left = {mark(1), Stream::Ms, -5, 0.0, kMarkOffset};
  EXPECT_EQ(print_chart_range(varout, 0, 1, 1, streams, 0), 1);
  EXPECT_EQ(get_abort(), 1);
  clear_abort();
  textbuf_clear(out);
  set_flush_flag(1);
  EXPECT_EQ(print_chart(varout, mark(1), mark(2), selection, 0, 0, nullptr, 2, 0, 0), 0);
  set_flush_flag(0);
  EXPECT_STREQ(textbuf_data(out), "");
  // The logical files are reset before the buffer is freed, so that varout does not go on naming
  // freed memory.
  lfile_reset();
  textbuf_free(out);
  reset_error_reporting();
  clear_abort();
}

}  // namespace
}  // namespace korvan::testing
