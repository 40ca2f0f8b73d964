/*
 * Answers questions about single cells of a laid-out chart and makes the small grid repairs that
 * the editing operations build on. Searches scan one row for bars or non-blank cells, and marks
 * are looked up through the per-column mark table. Writes go to the main grid, usually to every
 * row of a stream's block at once. Removing a column keeps the grid, the ruler, both directions of
 * the mark table and the label grids in step.
 */
#include "tessel/core/marks.h"
#include "tessel/tools/chart_edit.h"
#include "tessel/tools/chart_repair.h"

namespace korvan {
namespace {

bool is_ruler(const Chart& c, int row) { return row == chart_ruler_row(c); }
char blank_of(const Chart& c, int row) { return is_ruler(c, row) ? '-' : ' '; }
char bar_of(const Chart& c, int row) { return is_ruler(c, row) ? '+' : '|'; }

bool same_stream(const Chart& c, int a, int b) { return c.rows[a].stream == c.rows[b].stream; }

// Blanks a label that starts at the column: its first character there, a blank before it.
void erase_labels_at(TextGrid* g, int column) {
  // The number and label grids are optional, so a null one is skipped.
  if (g == nullptr) return;
  for (int row = 0; row < grid_rows(g); ++row) {
    const char first = grid_get(*g, row, column);
    const char before = column > 0 ? grid_get(*g, row, column - 1) : ' ';
    // A non-blank cell to the left means a label that began earlier merely crosses this column.
    // With "12" in columns 5 and 6, removing column 6 leaves it whole.
    if (first == ' ' || first == 0 || (before != ' ' && before != 0)) continue;
    for (int at = column; grid_get(*g, row, at) != ' ' && grid_get(*g, row, at) != 0; ++at) {
      grid_put(*g, row, at, ' ');
    }
  }
}

}  // namespace

bool chart_put(Chart& c, int row, int column, char ch) {
  return grid_put(*c.main, row, column, ch) != 0;
}

// Only adjacent rows form a block: a stream listed again further down has a separate one.
int chart_first_row_of(const Chart& c, int row) {
  while (row > 0 && same_stream(c, row - 1, row)) --row;
  return row;
}

int chart_last_row_of(const Chart& c, int row) {
  while (row + 1 < chart_ruler_row(c) && same_stream(c, row + 1, row)) ++row;
  return row;
}

// On success end is the column just past the text. On failure end is untouched, but characters
// already written stay in the grid.
bool chart_write_value(Chart& c, int row, int column, const char* text, int* end) {
  for (; *text != '\0'; ++text, ++column) {
    if (chart_cell(c, row, column) == '|' && !chart_open_column(c, row, column)) return false;
    if (!chart_put(c, row, column, *text)) return false;
  }
  *end = column;
  return true;
}

int chart_bar_at_or_left(const Chart& c, int row, int column) {
  for (int at = column; at >= 0; --at) {
    if (chart_cell(c, row, at) == bar_of(c, row)) return at;
  }
  return -1;
}

int chart_bar_at_or_right(const Chart& c, int row, int column) {
  if (is_ruler(c, row)) {
    // Starts one past the column, so a `+` on the column itself is not found: from column 3 with
    // the next `+` at 6 the result is 5.
    for (int at = column + 1; at < c.used; ++at) {
      if (chart_cell(c, row, at) == '+') return at - 1;
    }
    return -1;
  }
  for (int at = column; at < c.used; ++at) {
    if (chart_cell(c, row, at) == '|') return at;
  }
  return -1;
}

int chart_skip_blanks_left(const Chart& c, int row, int column) {
  for (int at = column - 1; at >= 0; --at) {
    if (chart_cell(c, row, at) != blank_of(c, row)) return at;
  }
  return -1;
}

int chart_skip_blanks_right(const Chart& c, int row, int column) {
  for (int at = column + 1; at < c.used; ++at) {
    if (chart_cell(c, row, at) != blank_of(c, row)) return at;
  }
  return -1;
}

bool chart_inside_text_left(const Chart& c, int row, int column) {
  const int at = chart_skip_blanks_left(c, row, column);
  return at >= 0 && chart_cell(c, row, at) != '|';
}

bool chart_inside_text_right(const Chart& c, int row, int column) {
  const int at = chart_skip_blanks_right(c, row, column);
  return at >= 0 && chart_cell(c, row, at) != '|';
}

// The cell at the column itself is not examined. In `|  7  |` column 4 has the 7 on its left but a
// bar on its right, so it is not inside.
bool chart_inside_value(const Chart& c, int row, int column) {
  return chart_inside_text_left(c, row, column) && chart_inside_text_right(c, row, column);
}

SyncMark* chart_mark_of_column(const Chart& c, int column) {
  for (int at = column; at >= 0; --at) {
    if (chart_is_mark_column(c, at)) return const_cast<SyncMark*>(c.column_marks[at]);
  }
  return nullptr;
}

SyncMark* chart_mark_by_number(const Chart& c, int number) {
  for (const SyncMark* m : c.column_marks) {
    if (m != nullptr && sync_number(m) == number) return const_cast<SyncMark*>(m);
  }
  return nullptr;
}

void chart_set_stream_cells(Chart& c, int row, int column, char ch) {
  for (int r = chart_first_row_of(c, row); r <= chart_last_row_of(c, row); ++r) {
    chart_put(c, r, column, ch);
  }
}

void chart_remove_column(Chart& c, int row, int column) {
  if (column <= 0 || column >= c.used - 1) return;
  chart_set_stream_cells(c, row, column, ' ');
  // Another row still showing a bar here keeps the ruler's `+`, the mark and its labels.
  for (int r = 0; r < chart_ruler_row(c); ++r) {
    if (chart_cell(c, r, column) == '|') return;
  }
  chart_put(c, chart_ruler_row(c), column, '-');
  if (chart_is_mark_column(c, column)) {
    // The map entry goes first, because its key is read from the slot cleared next.
    c.mark_columns.erase(c.column_marks[column]);
    c.column_marks[column] = nullptr;
  }
  erase_labels_at(c.numbers.get(), column);
  erase_labels_at(c.labels.get(), column);
}

}  // namespace korvan
