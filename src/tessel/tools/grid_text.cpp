/*
 * Lays texts into the grid cell by cell through grid_put; the first cell it refuses ends the call
 * with 0, and the cells before it stay written.
 */
#include "tessel/tools/grid_text.h"

namespace korvan {

int grid_write_across(TextGrid& grid, int row, int column, const char* text) {
  for (int i = 0; text[i] != '\0'; ++i) {
    if (!grid_put(grid, row, column + i, text[i])) return 0;
  }
  return 1;
}

int grid_write_down(TextGrid& grid, int row, int column, const char* text) {
  int at = row;
  for (; *text != '\0'; ++text, ++at) {
    if (!grid_put(grid, at, column, *text)) return 0;
  }
  // The row count is read after the text is in, as grid_put may have added rows.
  for (; at < grid_rows(&grid); ++at) {
    if (!grid_put(grid, at, column, ' ')) return 0;
  }
  return 1;
}

}  // namespace korvan
