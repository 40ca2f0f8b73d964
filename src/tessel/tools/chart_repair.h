// Repairing a laid-out chart after an edit, beside the column, gap and mark-shift repairs of
// chart_layout.h: writing a value's text. Shared by the chart's editing operations; each returns
// false when the grid cannot grow.
#pragma once

#include "tessel/tools/chart_layout.h"

namespace korvan {

// Writes text from the column, opening a column wherever it meets a bar. *end is the column
// after it.
bool chart_write_value(Chart& c, int row, int column, const char* text, int* end);
bool chart_put(Chart& c, int row, int column, char ch);
// The rows that show the stream of row, as [first, last].
int chart_first_row_of(const Chart& c, int row);
int chart_last_row_of(const Chart& c, int row);

}  // namespace korvan
