// Laying out a chart in text grids (see chart.h for what a chart shows).
//
// The layout fills one row at a time, walking its stream from ^left to ^right. A mark that an
// earlier row already placed keeps its column; a mark new to this row gets a column between the
// columns of the marks it lies between in the global order, and a token's text is written
// between its two bars. When text does not fit, the bar behind it moves right, or a new column
// is opened: a column opens in every row at once (in other rows behind the word that covers it,
// so no value is cut), and every mark column from there on moves right by one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "tessel/core/access.h"
#include "tessel/tools/chart.h"
#include "tessel/tools/text_grid.h"

namespace korvan {

struct ChartRow {
  Stream stream;
  int field;
  std::string label;  // the field's name, or the stream's for field 0
};

struct Chart {
  Chart() = default;
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;
  ~Chart();

  FieldList fields;
  std::vector<ChartRow> rows;
  std::vector<ChartVariable> variables;
  int gap = 2;
  bool show_numbers = false;
  std::unique_ptr<TextGrid> main;                         // the chart rows, then the ruler
  std::unique_ptr<TextGrid> numbers;                      // when numbers are shown
  std::unique_ptr<TextGrid> labels;                       // when variables are listed
  int used = 0;                                           // columns in use
  std::vector<const SyncMark*> column_marks;              // the mark of each mark column
  std::unordered_map<const SyncMark*, int> mark_columns;  // and the column of each placed mark
};

// A chart of the selected fields with ^left and ^right placed; none when memory fails.
std::unique_ptr<Chart> chart_build(const std::uint8_t* selection, bool show_numbers,
                                   std::span<const ChartVariable> variables, int gap);
void chart_free(std::unique_ptr<Chart>& chart);

// Fills every row (time rows showing sums when asked), separates adjacent bars when asked, and
// places the numbers and variable names. 0 when memory fails or a flush is requested.
int chart_layout(Chart& chart, bool time_sums, bool separate_marks);

// Repairs of a laid-out grid, which the layout makes as it fills rows and the chart's editing
// operations make after an edit. Each gives false (0) when the grid cannot grow.
//
// Opens a blank column at `column` of the written row; every other row opens its blank behind
// the word covering that column (a quoted space counts as part of the word), and every mark
// column from there on moves right.
bool chart_open_column(Chart& chart, int written_row, int column);
// Makes the chart's gap of blank cells follow `from` in the row, opening the missing ones where
// the first non-blank cell stands. *after is the column after the gap.
bool chart_make_gap(Chart& chart, int row, int from, int* after);
// Moves the mark at the column (0 when the column shows none) one column right: its bar in
// every row of the row's stream, its `+` on the ruler and its record. The next column must not
// be a mark column.
int chart_shift_mark(Chart& chart, int row, int column);

int chart_ruler_row(const Chart& chart);
// The cell of a main-grid row, a blank beyond the grid.
char chart_cell(const Chart& chart, int row, int column);
bool chart_is_mark_column(const Chart& chart, int column);

}  // namespace korvan
