// A growable grid of characters, the canvas of the chart.
//
// Every row has the same allocated width, a multiple of 96 columns, filled with spaces. Writing
// beyond the width grows every row in steps of 96 columns; writing beyond the last row adds rows
// of spaces. `last` is the highest column written so far. A growth that runs out of memory leaves
// the grid as it was and reports failure (0).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace korvan {

struct TextGrid {
  std::int16_t width = 0;  // allocated columns of every row
  std::int16_t last = -1;  // highest column written, -1 when none
  std::vector<std::string> rows;
};

// A grid of at least one row; the width is 96 for a request of 0 or less, else the next multiple
// of 96 above the request. None when memory fails.
std::unique_ptr<TextGrid> grid_create(int rows, int requested_width);
void grid_free(std::unique_ptr<TextGrid>& grid);

// Puts c at (row, column), growing the grid as needed. 1, or 0 when growing fails.
int grid_put(TextGrid& grid, int row, int column, char c);
// Shifts the rest of the row right by one and puts c at the column; last grows by one.
int grid_insert_char(TextGrid& grid, int row, int column, char c);
// Opens n cells at the column of one row (the content moves right) and fills them with c.
int grid_insert_fill(TextGrid& grid, int row, int column, char c, int n);
// Writes the text from the column in the first row where it fits: the cell before the column is
// blank (or the column is 0), the text's cells are blank and so is the cell after it. A new row
// is added when none fits.
int grid_place_label(TextGrid& grid, int column, const char* text);
// Opens n blank columns at the column in every row; in a row where the column lies inside a label
// the columns open at the first blank after it, so no label is cut.
int grid_open_columns(TextGrid& grid, int column, int n);

// The character at (row, column): 0 outside the grid.
char grid_get(const TextGrid& grid, int row, int column);
// The row's text from the column on; none outside the grid.
const char* grid_row_text(const TextGrid& grid, int row, int column);
int grid_rows(const TextGrid* grid);
// last + 1; 0 for no grid.
int grid_used_width(const TextGrid* grid);

}  // namespace korvan
