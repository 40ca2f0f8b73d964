/*
 * Keeps text in rows of equal width, padded with blanks, that grow on demand. Writing functions
 * first call reserve, which creates the needed cells or refuses, and then raise last, a column
 * mark shared by the rows. The inserting functions use last to work out how much room a shift to
 * the right needs.
 */
#include "tessel/tools/text_grid.h"

#include <algorithm>
#include <new>

namespace korvan {
namespace {

constexpr int kColumnStep = 96;
constexpr int kMaxWidth = 32736;  // the largest multiple of 96 that an int16 holds

// The result exceeds the request: 95 gives 96, but 96 gives 192.
int width_for(int requested) {
  return requested <= 0 ? kColumnStep : (requested / kColumnStep) * kColumnStep + kColumnStep;
}

bool is_blank(char c) { return c == ' '; }

// Makes room for (row, column). Rows and columns are added together or not at all.
bool reserve(TextGrid& grid, int row, int column) {
  if (row < 0 || column < 0) return false;
  int width = grid.width;
  if (column >= width) width = width_for(column + 1);
  if (width > kMaxWidth) return false;
  const std::size_t rows =
      std::max<std::size_t>(grid.rows.size(), static_cast<std::size_t>(row) + 1);
  if (width == grid.width && rows == grid.rows.size()) return true;
  try {
    // Growth happens in a copy that is swapped in when complete, so running out of memory leaves
    // rows and width as they were.
    std::vector<std::string> grown = grid.rows;
    for (std::string& text : grown) text.resize(static_cast<std::size_t>(width), ' ');
    grown.resize(rows, std::string(static_cast<std::size_t>(width), ' '));
    grid.rows.swap(grown);
  } catch (const std::bad_alloc&) {
    return false;
  }
  grid.width = static_cast<std::int16_t>(width);
  return true;
}

void note_written(TextGrid& grid, int column) {
  grid.last = static_cast<std::int16_t>(std::max<int>(grid.last, column));
}

// Where a blank column may open in a row without cutting the label that covers the column.
int label_safe_column(const std::string& text, int column) {
  // With "ab cd", column 1 moves on to 2, the blank after "ab", while column 3 stays, because a
  // blank already precedes "cd".
  int at = column;
  while (at > 0 && at < static_cast<int>(text.size()) && !is_blank(text[at]) &&
         !is_blank(text[at - 1])) {
    ++at;
  }
  return at;
}

}  // namespace

std::unique_ptr<TextGrid> grid_create(int rows, int requested_width) {
  auto grid = std::unique_ptr<TextGrid>(new (std::nothrow) TextGrid);
  if (!grid) return nullptr;
  grid->width = static_cast<std::int16_t>(std::min(width_for(requested_width), kMaxWidth));
  try {
    grid->rows.assign(static_cast<std::size_t>(std::max(rows, 1)),
                      std::string(static_cast<std::size_t>(grid->width), ' '));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return grid;
}

void grid_free(std::unique_ptr<TextGrid>& grid) { grid.reset(); }

int grid_put(TextGrid& grid, int row, int column, char c) {
  if (!reserve(grid, row, column)) return 0;
  grid.rows[row][column] = c;
  note_written(grid, column);
  return 1;
}

int grid_insert_fill(TextGrid& grid, int row, int column, char c, int n) {
  if (n <= 0) return 1;
  // Room is made for last + n, so the n cells overwritten at the row's end lie right of last. With
  // last 9, inserting 3 at column 4 moves columns 4 to 9 to 7 to 12.
  const int end = std::max<int>(grid.last, column) + n;
  if (!reserve(grid, row, end)) return 0;
  std::string& text = grid.rows[row];
  std::copy_backward(text.begin() + column, text.end() - n, text.end());
  std::fill_n(text.begin() + column, n, c);
  note_written(grid, grid.last < 0 ? column + n - 1 : grid.last + n);
  return 1;
}

int grid_insert_char(TextGrid& grid, int row, int column, char c) {
  return grid_insert_fill(grid, row, column, c, 1);
}

int grid_place_label(TextGrid& grid, int column, const char* text) {
  const int length = static_cast<int>(std::char_traits<char>::length(text));
  auto fits = [&](int row) {
    // One cell on either side is tested as well, so labels stay a blank apart: "ab" at column 4
    // needs 3 to 6 free. Cells outside the grid read as 0 and count as free.
    for (int at = column - 1; at <= column + length; ++at) {
      if (at >= 0 && !is_blank(grid_get(grid, row, at)) && grid_get(grid, row, at) != 0) {
        return false;
      }
    }
    return true;
  };
  int row = 0;
  while (row < grid_rows(&grid) && !fits(row)) ++row;
  // When no row fits, row equals the row count and this adds a new one. Reserving the whole label
  // first means no put can fail halfway.
  if (!reserve(grid, row, column + std::max(length, 1) - 1)) return 0;
  for (int i = 0; i < length; ++i) grid_put(grid, row, column + i, text[i]);
  return 1;
}

int grid_open_columns(TextGrid& grid, int column, int n) {
  if (n <= 0) return 1;
  if (!reserve(grid, 0, std::max<int>(grid.last, column) + n)) return 0;
  for (std::string& text : grid.rows) {
    // Rows may open at different places, since a label covering the column is passed over first:
    // opening 2 at column 1 turns "ab cd" into "ab   cd".
    const int at = label_safe_column(text, column);
    if (at >= static_cast<int>(text.size())) continue;
    std::copy_backward(text.begin() + at, text.end() - n, text.end());
    std::fill_n(text.begin() + at, n, ' ');
  }
  if (grid.last >= column) note_written(grid, grid.last + n);
  return 1;
}

char grid_get(const TextGrid& grid, int row, int column) {
  if (row < 0 || column < 0 || row >= grid_rows(&grid) || column >= grid.width) return 0;
  return grid.rows[row][column];
}

const char* grid_row_text(const TextGrid& grid, int row, int column) {
  // Unlike grid_get, column may equal the width, which gives an empty string. The pointer leads
  // into the row itself, so growing the grid makes it invalid.
  if (row < 0 || column < 0 || row >= grid_rows(&grid) || column > grid.width) return nullptr;
  return grid.rows[row].c_str() + column;
}

int grid_rows(const TextGrid* grid) { return grid ? static_cast<int>(grid->rows.size()) : 0; }

int grid_used_width(const TextGrid* grid) { return grid ? grid->last + 1 : 0; }

}  // namespace korvan
