// The chart's editing operations. Each one finds its marks through the bars of its own row, so
// that only marks of the row's stream reach the access layer, changes the tessel, and then
// repairs the grid where the change shows.
#include <algorithm>
#include <cstdio>
#include <new>

#include "tessel/core/access.h"
#include "tessel/core/marks.h"
#include "tessel/tools/chart_edit.h"
#include "tessel/tools/chart_repair.h"

namespace korvan {
namespace {

Stream stream_of(const Chart& c, int row) { return c.rows[row].stream; }

SyncMark* mark_at(const Chart& c, int column) {
  return column >= 0 && chart_is_mark_column(c, column)
             ? const_cast<SyncMark*>(c.column_marks[column])
             : nullptr;
}

// The mark of the nearest bar of the row at or left of the column.
SyncMark* row_mark_left(const Chart& c, int row, int column) {
  return mark_at(c, chart_bar_at_or_left(c, row, column));
}

bool blank_between(Chart& c, int row, int left, int right) {
  for (int col = left + 1; col < right; ++col) {
    if (!chart_put(c, row, col, ' ')) return false;
  }
  return true;
}

bool place_number(Chart& c, const SyncMark* m, int column) {
  if (!c.numbers) return true;
  char text[16];
  std::snprintf(text, sizeof text, "%i", sync_number(m));
  return grid_place_label(*c.numbers, column, text) != 0;
}

// Removes the tokens between two bars of the row and repairs their cells.
int delete_range(Chart& c, int row, int from, int to) {
  const Stream s = stream_of(c, row);
  if (from > to) std::swap(from, to);
  const int left = chart_bar_at_or_left(c, row, from);
  const int right = chart_bar_at_or_left(c, row, to);
  SyncMark* a = mark_at(c, left);
  SyncMark* b = mark_at(c, right);
  if (a == nullptr || b == nullptr) return 0;
  if (a == b) return 1;
  if (!delete_tokens(s, a, b)) return 0;
  for (int col = left + 1; col < right; ++col) {
    if (chart_cell(c, row, col) == '|') {
      chart_remove_column(c, row, col);
    } else {
      chart_set_stream_cells(c, row, col, ' ');
    }
  }
  return 1;
}

}  // namespace

int chart_delete(Chart& c, int row, int from, int to) {
  if (from != to || chart_cell(c, row, from) != '|') return delete_range(c, row, from, to);
  const Stream s = stream_of(c, row);
  SyncMark* m = mark_at(c, from);
  if (m == nullptr || !tokens_agree_around(s, m) || !remove_sync(s, m)) return 0;
  chart_remove_column(c, row, from);
  chart_redraw_value(c, row, from - 1);  // 0 only when the merged span holds no token
  return 1;
}

int chart_insert_mark(Chart& c, int row, int column) {
  if (chart_inside_value(c, row, column) || chart_cell(c, row, column) == '|') return 0;
  const Stream s = stream_of(c, row);
  const bool before_next =
      chart_inside_text_left(c, row, column) && !chart_inside_text_right(c, row, column);
  SyncMark* beside = before_next ? mark_at(c, chart_bar_at_or_right(c, row, column))
                                 : row_mark_left(c, row, column);
  if (beside == nullptr) return 0;
  SyncMark* made = new_sync_beside(s, beside, before_next);
  if (made == nullptr) return 0;
  // A column shows one mark: where another stream's mark has this column, the new one gets a
  // column of its own here and the other moves on.
  if (chart_is_mark_column(c, column) && !chart_open_column(c, row, column)) return 0;
  chart_set_stream_cells(c, row, column, '|');
  try {
    if (static_cast<int>(c.column_marks.size()) <= column) c.column_marks.resize(column + 1);
    c.column_marks[column] = made;
    c.mark_columns[made] = column;
  } catch (const std::bad_alloc&) {
    return 0;
  }
  if (!chart_put(c, chart_ruler_row(c), column, '+') || !place_number(c, made, column)) return 0;
  // A bar put down over a text, or too close to one, has the values on both sides rewritten.
  chart_redraw_value(c, row, column - 1);
  chart_redraw_value(c, row, chart_bar_at_or_right(c, row, column) + 1);
  return 1;
}

int chart_insert_token(Chart& c, int row, int column, const void* value, const char* text) {
  const int bar = chart_bar_at_or_left(c, row, column);
  SyncMark* m = mark_at(c, bar);
  if (m == nullptr || !insert_token_before(stream_of(c, row), value, text, m)) return 0;
  return chart_redraw_value(c, row, bar - 1);
}

int chart_set_field(Chart& c, int row, int column, const void* value, const char* text, int f) {
  const int right = chart_bar_at_or_left(c, row, column);
  SyncMark* m = mark_at(c, right);
  if (m == nullptr || right == 0 || !set_field_left_of(stream_of(c, row), f, value, m)) return 0;
  const int left = chart_bar_at_or_left(c, row, right - 1);
  int start = 0;
  int end = 0;
  int after = 0;
  return blank_between(c, row, left, right) && chart_make_gap(c, row, left + 1, &start) &&
                 chart_write_value(c, row, start, text, &end) && chart_make_gap(c, row, end, &after)
             ? 1
             : 0;
}

// Every row of the stream is rewritten, so that rows showing other fields of a merged or new
// token agree with it.
int chart_redraw_value(Chart& c, int row, int column) {
  const int left = chart_bar_at_or_left(c, row, column);
  const int right = left < 0 ? -1 : chart_bar_at_or_right(c, row, left + 1);
  SyncMark* m = mark_at(c, right);
  if (m == nullptr) return 0;
  const int first = chart_first_row_of(c, row);
  const int last = chart_last_row_of(c, row);
  for (int r = first; r <= last; ++r) {
    if (!blank_between(c, r, left, right)) return 0;
  }
  const Stream s = stream_of(c, row);
  const Token* t = left_link(m, s).token();
  if (t == nullptr) return 0;
  int start = 0;
  if (!chart_make_gap(c, row, left + 1, &start)) return 0;
  int longest_end = start;
  int longest_row = row;
  for (int r = first; r <= last; ++r) {
    int end = start;
    if (!chart_write_value(c, r, start, format_field_value(s, t, c.rows[r].field), &end)) {
      return 0;
    }
    if (end > longest_end) longest_end = end, longest_row = r;
  }
  int after = 0;
  return chart_make_gap(c, longest_row, longest_end, &after) ? 1 : 0;
}

}  // namespace korvan
