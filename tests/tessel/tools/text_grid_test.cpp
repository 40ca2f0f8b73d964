/*
 * Exercises a character grid that grows on demand: its starting width, writes past its edges,
 * insertion within a row, and labels that must keep clear of each other. Every test builds its own
 * grid, so no state passes between them. Whole rows are compared through row_text, whose length
 * depends on the entire grid.
 */
#include "tessel/tools/text_grid.h"

#include <gtest/gtest.h>

#include <string>

namespace korvan {
namespace {

std::string row_text(const TextGrid& grid, int row) {
  std::string text = grid_row_text(grid, row, 0);
  // The used width belongs to the grid and not to this row, so shorter rows keep trailing blanks
  // up to it.
  return text.substr(0, static_cast<std::size_t>(grid_used_width(&grid)));
}

TEST(TextGridTest, WidthIsAMultipleOf96AboveTheRequest) {
  struct Case {
    // The expected width is 96 * (requested / 96 + 1), with a negative request counted as 0: 95
    // gives 96, while 96 already gives 192.
    int requested, width;
  } cases[] = {{0, 96}, {-5, 96}, {1, 96}, {95, 96}, {96, 192}, {200, 288}};
  for (const Case& c : cases) {
    auto grid = grid_create(2, c.requested);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->width, c.width) << c.requested;
    EXPECT_EQ(grid_rows(grid.get()), 2);
    EXPECT_EQ(grid_used_width(grid.get()), 0);
  }
  EXPECT_EQ(grid_rows(grid_create(0, 0).get()), 1);
  EXPECT_EQ(grid_used_width(nullptr), 0);
}

TEST(TextGridTest, PutGrowsRowsAndColumns) {
  auto grid = grid_create(1, 0);
  ASSERT_EQ(grid_put(*grid, 2, 95, 'a'), 1);
  EXPECT_EQ(grid->width, 96);
  ASSERT_EQ(grid_put(*grid, 0, 96, 'b'), 1);
  EXPECT_EQ(grid->width, 192);
  EXPECT_EQ(grid_rows(grid.get()), 3);
  EXPECT_EQ(grid_get(*grid, 2, 95), 'a');
  EXPECT_EQ(grid_get(*grid, 1, 150), ' ');
  EXPECT_EQ(grid_get(*grid, 3, 0), 0);
  EXPECT_EQ(grid_get(*grid, 0, 192), 0);
  EXPECT_EQ(grid_row_text(*grid, 5, 0), nullptr);
  EXPECT_EQ(grid_used_width(grid.get()), 97);
}

TEST(TextGridTest, InsertShiftsTheRestOfOneRow) {
  auto grid = grid_create(2, 0);
  for (int i = 0; i < 4; ++i) grid_put(*grid, 0, i, "abcd"[i]);
  grid_put(*grid, 1, 3, 'z');
  ASSERT_EQ(grid_insert_char(*grid, 0, 1, 'x'), 1);
  EXPECT_EQ(row_text(*grid, 0), "axbcd");
  ASSERT_EQ(grid_insert_fill(*grid, 0, 0, '-', 3), 1);
  EXPECT_EQ(row_text(*grid, 0), "---axbcd");
  EXPECT_EQ(row_text(*grid, 1), "   z    ");
}

TEST(TextGridTest, LabelsThatWouldTouchGoToANewRow) {
  auto grid = grid_create(1, 0);
  ASSERT_EQ(grid_place_label(*grid, 0, "left"), 1);
  ASSERT_EQ(grid_place_label(*grid, 4, "x"), 1);  // would touch "left"
  // "left" ends at column 3, so columns 4 and 5 stay blank and "yy" still fits in row 0.
  ASSERT_EQ(grid_place_label(*grid, 6, "yy"), 1);
  ASSERT_EQ(grid_place_label(*grid, 5, "z"), 1);  // touches "x" below and "yy"
  EXPECT_EQ(grid_rows(grid.get()), 3);
  EXPECT_EQ(row_text(*grid, 0), "left  yy");
  EXPECT_EQ(row_text(*grid, 1), "    x   ");
  EXPECT_EQ(row_text(*grid, 2), "     z  ");
}

TEST(TextGridTest, OpeningColumnsNeverCutsALabel) {
  auto grid = grid_create(2, 0);
  grid_place_label(*grid, 2, "abc");
  grid_place_label(*grid, 4, "d");  // second row
  // "abc" covers columns 2 to 4, so opening at 3 would split it and it stays put; "d" starts at 4
  // and moves to 6.
  ASSERT_EQ(grid_open_columns(*grid, 3, 2), 1);
  EXPECT_EQ(row_text(*grid, 0), "  abc  ");
  EXPECT_EQ(row_text(*grid, 1), "      d");
}

}  // namespace
}  // namespace korvan
