// Repairing a laid-out chart after an edit: opening columns, keeping gaps after bars, writing a
// value's text. Shared by the chart's editing operations; each returns false when the grid
// cannot grow.
#pragma once

#include "tessel/tools/chart_layout.h"

namespace korvan {

// Opens a blank column at `column` of the written row; every other row opens its blank behind
// the word covering that column, and the mark columns from there on move right.
bool chart_open_column(Chart& c, int written_row, int column);
// Makes the chart's gap of blank cells follow `from` in the row, opening the missing ones.
// *after is the column after the gap.
bool chart_make_gap(Chart& c, int row, int from, int* after);
// Writes text from the column, opening a column wherever it meets a bar. *end is the column
// after it.
bool chart_write_value(Chart& c, int row, int column, const char* text, int* end);
bool chart_put(Chart& c, int row, int column, char ch);
// The rows that show the stream of row, as [first, last].
int chart_first_row_of(const Chart& c, int row);
int chart_last_row_of(const Chart& c, int row);

}  // namespace korvan
