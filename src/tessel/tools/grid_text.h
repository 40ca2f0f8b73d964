// Writing whole texts into a text grid: along a row, and down a column.
#pragma once

#include "tessel/tools/text_grid.h"

namespace korvan {

// Puts the characters of text from (row, column) rightwards. 1, or 0 when the grid cannot grow.
int grid_write_across(TextGrid& grid, int row, int column, const char* text);
// Puts the characters of text from (row, column) downwards, one per row, and blanks the rest of
// the column below them. 1, or 0 when the grid cannot grow.
int grid_write_down(TextGrid& grid, int row, int column, const char* text);

}  // namespace korvan
