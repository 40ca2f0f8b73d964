// Editing the tessel through a laid-out chart.
//
// A place in the chart (a row and a column) names a place in the tessel: the row's stream and
// field, and the mark of the column, or for a column between marks the mark of the nearest mark
// column to its left. Each edit changes the tessel through the access layer and then repairs the
// chart so that it shows the change, without laying it out again: for example, deleting the bar
// between two GAP tokens of a row merges them and takes the bar's column out of the stream's
// rows.
//
// Edits return 1, or 0 when the access layer refuses the change (tessel and chart then stay as
// they were) or the grid cannot grow (after a change of the tessel the chart is then partly
// repaired). Nothing is reported here.
#pragma once

#include "tessel/tools/chart_layout.h"

namespace korvan {

// Cell queries on the main grid. A bar is `|` in a chart row, `+` in the ruler row.
int chart_bar_at_or_left(const Chart& c, int row, int column);
// The nearest `|` at or right of the column; in the ruler row the column before the next `+`.
int chart_bar_at_or_right(const Chart& c, int row, int column);
// The nearest non-blank cell (non-`-` in the ruler row) left / right of the column; -1 for none.
int chart_skip_blanks_left(const Chart& c, int row, int column);
int chart_skip_blanks_right(const Chart& c, int row, int column);
bool chart_inside_text_left(const Chart& c, int row, int column);
bool chart_inside_text_right(const Chart& c, int row, int column);
bool chart_inside_value(const Chart& c, int row, int column);
// The mark of the column (of the nearest mark column left of it).
SyncMark* chart_mark_of_column(const Chart& c, int column);
// The mark with that display number among the chart's mark columns, or null.
SyncMark* chart_mark_by_number(const Chart& c, int number);

// From = to on a bar: the mark goes when the tokens on its two sides agree, and the merged value
// is redrawn. Otherwise the tokens of the row's stream between the marks of the two columns are
// deleted.
int chart_delete(Chart& c, int row, int from, int to);
// A new mark at the column: before the next bar's mark when the column follows a value's text,
// else after the mark of the bar at or left of it. Refused inside a value.
int chart_insert_mark(Chart& c, int row, int column);
// A new token, from a value of field 0's type (text is its written form), ending at the
// column's mark.
int chart_insert_token(Chart& c, int row, int column, const void* value, const char* text);
// Field f of the token left of the column's mark := value, and the text in this row.
int chart_set_field(Chart& c, int row, int column, const void* value, const char* text, int f);
// Rewrites the texts of the token that covers the column in this and the following rows of its
// stream. 0 when no token lies there.
int chart_redraw_value(Chart& c, int row, int column);
// Takes the mark at the column away from the rows of the row's stream (not at the chart's ends);
// the column stops being a mark column when no row shows a bar there.
void chart_remove_column(Chart& c, int row, int column);
// Writes ch into the column in every row of the row's stream.
void chart_set_stream_cells(Chart& c, int row, int column, char ch);
// chart_shift_mark, which moves a mark one column right, is in chart_layout.h with the layout's
// other repairs.

}  // namespace korvan
