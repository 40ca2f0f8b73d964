/*
 * Checks edits made through a chart, where a column picks out a mark or token and the change goes
 * into both the tessel and the drawn rows. A chart is built from a selection of streams and then
 * laid out before any edit. After most edits the test lays out a second chart from the changed
 * tessel and compares the two, so a drawing that was not kept up shows as a difference. The
 * comparison ignores spacing, because an edited chart may use other columns than a fresh one.
 */
#include "tessel/tools/chart_edit.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/tessel_text.h"
#include "tessel/core/marks.h"
#include "tessel/tools/grid_text.h"

namespace korvan::testing {
namespace {

// Rows of word, phone with its stress, and Ms.
const std::uint8_t kSelection[] = {
    3, std::uint8_t(index_of(Stream::word)), 1, 0, std::uint8_t(index_of(Stream::phone)), 2, 0,
    9, std::uint8_t(index_of(Stream::Ms)),   1, 0};
// These are row numbers in the chart, and stress takes a row of its own below phone.
constexpr int kWord = 0, kPhone = 1, kStress = 2, kMs = 3;

// Returns null when either the build or the layout fails, so callers test the pointer before using
// it.
std::unique_ptr<Chart> laid_out(bool numbers = false) {
  auto c = chart_build(kSelection, numbers, {}, 2);
  if (c && !chart_layout(*c, false, false)) c.reset();
  return c;
}

// What each row shows: its bars and texts in order, one blank apart; then the ruler's marks.
std::string shown(const Chart& c) {
  std::string out;
  for (int row = 0; row <= chart_ruler_row(c); ++row) {
    std::string line;
    for (int col = 0; col < c.used; ++col) {
      const char ch = chart_cell(c, row, col);
      // Blanks around each bar keep it from joining a neighbouring text when the line is split
      // into words.
      line += ch == '|' ? std::string(" | ") : std::string(1, ch);
    }
    if (row == chart_ruler_row(c)) {
      // For the ruler only the number of marks counts, as their positions depend on the spacing.
      out += std::to_string(std::count(line.begin(), line.end(), '+')) + " marks";
      break;
    }
    std::istringstream words(line);
    std::string word;
    while (words >> word) out += word + ' ';
    out += '\n';
  }
  return out;
}

class ChartEditTest : public ::testing::Test {
 protected:
  void build(std::string_view line) {
    text_ = std::make_unique<TesselText>(line);
    ASSERT_TRUE(text_->ok()) << text_->error();
    chart_ = laid_out();
    ASSERT_TRUE(chart_);
  }
  Chart& chart() { return *chart_; }
  // Looks the column up anew at each call, since an edit can move it; at() throws if the mark has
  // no column.
  int column(int n) const { return chart_->mark_columns.at(text_->mark(n)); }
  std::string tessel(Stream s) const { return text_->read(s, true); }
  const TesselText& text() const { return *text_; }
  // The edited chart shows what a fresh layout of the edited tessel shows.
  void expect_current() {
    auto fresh = laid_out();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(shown(*chart_), shown(*fresh));
  }

 private:
  std::unique_ptr<TesselText> text_;
  std::unique_ptr<Chart> chart_;
};

TEST_F(ChartEditTest, ABarGoesOnlyBetweenTokensThatAgree) {
  build("phone: @1 GAP(stress=stress2) @2 GAP @3 GAP @4 | Ms: @1 30 @5 50 @4");
  const std::string before = shown(chart());
  // Both tokens are gaps, but the first has stress2, so they do not agree and mark 2 stays. Mark 3
  // stands between two equal tokens, which merge. In Ms the durations differ and are added, 30 +
  // 50 = 80.
  EXPECT_EQ(chart_delete(chart(), kPhone, column(2), column(2)), 0);
  EXPECT_EQ(shown(chart()), before);
  EXPECT_EQ(tessel(Stream::phone), "@1 GAP @2 GAP @3 GAP @4");
  EXPECT_EQ(chart_delete(chart(), kPhone, column(3), column(3)), 1);
  EXPECT_EQ(tessel(Stream::phone), "@1 GAP @2 GAP @4");
  expect_current();
  EXPECT_EQ(chart_delete(chart(), kMs, column(5), column(5)), 1);
  EXPECT_EQ(tessel(Stream::Ms), "@1 80 @4");
  expect_current();
}

TEST_F(ChartEditTest, DeletingARangeTakesItsTokensAndInnerMarks) {
  build("word: @1 7 @4 | phone: @1 k @2 a @3 t @4 | Ms: @1 10 @2 10 @3 10 @4");
  // Tokens k and a go, and so does mark 2 between them. The outer marks 1 and 3 stay, with an
  // empty span left in phone.
  EXPECT_EQ(chart_delete(chart(), kPhone, column(1), column(3)), 1);
  EXPECT_EQ(tessel(Stream::phone), "@1 @3 t @4");
  expect_current();
  // Inside one value there is nothing between the marks of the two columns.
  EXPECT_EQ(chart_delete(chart(), kPhone, column(3) + 2, column(3) + 3), 1);
  EXPECT_EQ(tessel(Stream::phone), "@1 @3 t @4");
}

TEST_F(ChartEditTest, NewMarksGoWhereTheColumnStands) {
  build("phone: @1 k @2 | Ms: @1 300 @2");
  const int ms_text = column(1) + 4;  // the "0" in the middle of "300"
  // A column within the text of a value names no place between tokens, so nothing is inserted.
  EXPECT_EQ(chart_insert_mark(chart(), kMs, ms_text), 0);
  // Just behind the text of k: a mark before @2, k keeps its place.
  const int after_k = column(1) + 4;
  ASSERT_EQ(chart_cell(chart(), kPhone, after_k - 1), 'k');
  EXPECT_EQ(chart_insert_mark(chart(), kPhone, after_k), 1);
  EXPECT_EQ(tessel(Stream::phone), "@1 k . @2");
  expect_current();
  // Just after the bar of @1, before k's text: a mark after @1.
  EXPECT_EQ(chart_insert_mark(chart(), kPhone, column(1) + 1), 1);
  EXPECT_EQ(tessel(Stream::phone), "@1 . k . @2");
  expect_current();
}

TEST_F(ChartEditTest, ANewMarkTakesAColumnOfItsOwn) {
  build("phone: @1 k @2 | Ms: @1 10 @3 10 @2");
  // The column is blank in phone but carries the bar of mark 3 in Ms. The new mark is a different
  // one, so it cannot share that column, and mark 3 is pushed to the right.
  const int shared = column(3);
  ASSERT_EQ(chart_cell(chart(), kPhone, shared), ' ');
  EXPECT_EQ(chart_insert_mark(chart(), kPhone, shared), 1);
  EXPECT_EQ(tessel(Stream::phone), "@1 k . @2");
  EXPECT_GT(column(3), shared);
  expect_current();
}

TEST_F(ChartEditTest, TokensAndFieldsAreWrittenIntoTheirRows) {
  build("word: @1 7 @3 | phone: @1 k @2 @3 | Ms: @1 10 @2 10 @3");
  const auto a = static_cast<std::uint8_t>(Phone::a);
  // The column is that of the bar on the right, so the token fills the empty span from mark 2 to
  // mark 3. The same column then addresses its stress, one row down.
  EXPECT_EQ(chart_insert_token(chart(), kPhone, column(3), &a, "a"), 1);
  EXPECT_EQ(tessel(Stream::phone), "@1 k @2 a @3");
  expect_current();
  const auto stress2 = static_cast<std::uint8_t>(Stress::stress2);
  EXPECT_EQ(chart_set_field(chart(), kStress, column(3), &stress2, "stress2",
                            index_of(Field::phone_stress)),
            1);
  EXPECT_EQ(text().read(Stream::phone, Field::phone_stress), "stress1 stress2");
  expect_current();
  EXPECT_EQ(chart_redraw_value(chart(), kPhone, column(2) + 1), 1);
  expect_current();
  EXPECT_EQ(chart_redraw_value(chart(), kPhone, 0), 0);  // the empty span after ^left
}

TEST_F(ChartEditTest, TheEndColumnsStay) {
  build("phone: @1 k @2");
  const std::string before = shown(chart());
  // The first and last columns hold the ends of the chart, and a request to remove either one is
  // ignored.
  chart_remove_column(chart(), kPhone, 0);
  chart_remove_column(chart(), kPhone, chart().used - 1);
  EXPECT_EQ(shown(chart()), before);
}

TEST_F(ChartEditTest, ShiftingAMarkMovesItsBarAndRecord) {
  build("phone: @1 k @2");
  const int at = column(2);
  // The shift needs a blank cell on the right to move into. The bar, the ruler's mark and the
  // recorded column must move together, or later lookups would point at an empty cell.
  ASSERT_EQ(chart_cell(chart(), kPhone, at + 1), ' ');
  EXPECT_EQ(chart_shift_mark(chart(), kPhone, at), 1);
  EXPECT_EQ(chart_cell(chart(), kPhone, at), ' ');
  EXPECT_EQ(chart_cell(chart(), kPhone, at + 1), '|');
  EXPECT_EQ(chart_cell(chart(), chart_ruler_row(chart()), at + 1), '+');
  EXPECT_EQ(column(2), at + 1);
  const std::string before = shown(chart());
  EXPECT_EQ(chart_shift_mark(chart(), kPhone, at), 0);  // no mark there any more
  EXPECT_EQ(shown(chart()), before);
}

TEST(GridTextTest, WritesAcrossAndDown) {
  auto g = grid_create(3, 0);
  ASSERT_TRUE(g);
  ASSERT_EQ(grid_write_across(*g, 0, 0, "xyz"), 1);
  ASSERT_EQ(grid_write_across(*g, 2, 0, "abc"), 1);
  // Writing down also blanks the rest of the column: Q replaces y, R goes in row 1, and the b in
  // row 2 disappears although the text is only two characters long.
  ASSERT_EQ(grid_write_down(*g, 0, 1, "QR"), 1);
  EXPECT_EQ(std::string(grid_row_text(*g, 0, 0)).substr(0, 3), "xQz");
  EXPECT_EQ(std::string(grid_row_text(*g, 1, 0)).substr(0, 3), " R ");
  EXPECT_EQ(std::string(grid_row_text(*g, 2, 0)).substr(0, 3), "a c");
}

}  // namespace
}  // namespace korvan::testing
