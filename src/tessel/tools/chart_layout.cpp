#include "tessel/tools/chart_layout.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "tessel/core/marks.h"
#include "tessel/io/message_pump.h"
#include "tessel/time/order.h"

namespace korvan {
namespace {

bool flush_requested() { return pump_messages() != 0; }

// One row being filled: the chart, the main-grid row and its stream.
struct RowFill {
  Chart& chart;
  int row;
  Stream stream;
  int field;
};

TextGrid& grid(Chart& c) { return *c.main; }

void put(Chart& c, int row, int column, char ch) {
  if (!grid_put(grid(c), row, column, ch)) throw std::bad_alloc();
}

int column_of(const Chart& c, const SyncMark* m) {
  const auto found = c.mark_columns.find(m);
  return found == c.mark_columns.end() ? -1 : found->second;
}

const SyncMark* mark_at(const Chart& c, int column) {
  return column >= 0 && column < static_cast<int>(c.column_marks.size()) ? c.column_marks[column]
                                                                         : nullptr;
}

// A cell that belongs to a value: not a blank or a bar, or the blank of a quoted space (' ').
bool is_word_cell(const Chart& c, int row, int column) {
  const char ch = chart_cell(c, row, column);
  if (ch == ' ') {
    return chart_cell(c, row, column - 1) == '\'' && chart_cell(c, row, column + 1) == '\'';
  }
  return ch != '|';
}

void register_mark(Chart& c, const SyncMark* m, int column) {
  if (static_cast<int>(c.column_marks.size()) <= column) c.column_marks.resize(column + 1);
  c.column_marks[column] = m;
  c.mark_columns[m] = column;
  put(c, chart_ruler_row(c), column, '+');
}

void place_mark(Chart& c, int row, const SyncMark* m, int column) {
  put(c, row, column, '|');
  if (!chart_is_mark_column(c, column)) register_mark(c, m, column);
}

// Opens a blank column at `column` of the row being written; every other row opens its blank
// behind the word covering that column, and every mark column from there on moves right.
void open_column(Chart& c, int written_row, int column) {
  const int ruler = chart_ruler_row(c);
  for (int row = 0; row < ruler; ++row) {
    int at = column;
    if (row != written_row) {
      while (at < c.used && is_word_cell(c, row, at)) ++at;
    }
    if (!grid_insert_char(grid(c), row, at, ' ')) throw std::bad_alloc();
  }
  if (!grid_insert_char(grid(c), ruler, column, '-')) throw std::bad_alloc();
  if (column < static_cast<int>(c.column_marks.size())) {
    c.column_marks.insert(c.column_marks.begin() + column, nullptr);
    for (std::size_t i = column + 1; i < c.column_marks.size(); ++i) {
      if (c.column_marks[i]) c.mark_columns[c.column_marks[i]] = static_cast<int>(i);
    }
  }
  for (TextGrid* g : {c.numbers.get(), c.labels.get()}) {
    if (g && !grid_open_columns(*g, column, 1)) throw std::bad_alloc();
  }
  ++c.used;
}

// Moves the mark at `column` one column right in every row of the stream (the next column is
// not a mark column).
void shift_mark(Chart& c, Stream s, int column) {
  const SyncMark* m = mark_at(c, column);
  for (int row = 0; row < chart_ruler_row(c); ++row) {
    if (c.rows[row].stream != s || chart_cell(c, row, column) != '|') continue;
    put(c, row, column, ' ');
    put(c, row, column + 1, '|');
  }
  put(c, chart_ruler_row(c), column, '-');
  c.column_marks[column] = nullptr;
  if (column + 1 >= c.used) c.used = column + 2;
  register_mark(c, m, column + 1);
}

// Makes `gap` blank cells follow `from`, opening the missing ones where the first non-blank
// cell stands. Returns the column after the gap.
int make_gap(Chart& c, int row, int from) {
  for (int i = 0; i < c.gap; ++i) {
    if (chart_cell(c, row, from + i) == ' ') continue;
    for (int n = i; n < c.gap; ++n) open_column(c, row, from + i);
    break;
  }
  return from + c.gap;
}
int make_gap(RowFill& f, int from) { return make_gap(f.chart, f.row, from); }

// Writes the text of a token whose right mark was placed by this row: it fills blanks, then
// pushes the fresh bar right while nothing stands behind it, then opens columns.
int write_before_new_mark(RowFill& f, int column, const char* text) {
  Chart& c = f.chart;
  for (; *text && chart_cell(c, f.row, column) == ' '; ++text, ++column) {
    put(c, f.row, column, *text);
  }
  for (; *text && chart_cell(c, f.row, column) == '|' && chart_is_mark_column(c, column) &&
         !chart_is_mark_column(c, column + 1);
       ++text, ++column) {
    shift_mark(c, f.stream, column);
    put(c, f.row, column, *text);
  }
  for (; *text; ++text, ++column) {
    open_column(c, f.row, column);
    put(c, f.row, column, *text);
  }
  return column;
}

// Writes the text of a token whose right mark had its column before: it fills the cells up to
// the bar, then opens columns.
int write_before_old_mark(RowFill& f, int column, const char* text) {
  Chart& c = f.chart;
  for (; *text && chart_cell(c, f.row, column) != '|'; ++text, ++column) {
    put(c, f.row, column, *text);
  }
  for (; *text; ++text, ++column) {
    open_column(c, f.row, column);
    put(c, f.row, column, *text);
  }
  return column;
}

int next_mark_column(const Chart& c, int from) {
  for (int column = from; column < static_cast<int>(c.column_marks.size()); ++column) {
    if (c.column_marks[column]) return column;
  }
  return -1;
}

// Gives v, a mark new to the chart, a column at or after `start`: behind every mark column
// whose mark lies before v, in a column of its own. Returns v's column.
int place_new_mark(RowFill& f, SyncMark* v, int start) {
  Chart& c = f.chart;
  int column = start;
  for (int mc = next_mark_column(c, column);
       mc >= 0 && sync_precedes(const_cast<SyncMark*>(mark_at(c, mc)), v);
       mc = next_mark_column(c, column)) {
    column = mc + 1;
  }
  if (chart_is_mark_column(c, column)) open_column(c, f.row, column);
  place_mark(c, f.row, v, column);
  return column;
}

const Token* token_left_of(const SyncMark* m, Stream s) { return left_link(m, s).token(); }

const char* token_text(const RowFill& f, const Token* t) {
  return format_record_field(f.stream, token_data(t), f.field);
}

// The marks of the row's stream after cur up to the next one that has a column (^right at the
// latest; null only for a broken stream).
SyncMark* marks_up_to_placed(const Chart& c, SyncMark* cur, Stream s,
                             std::vector<SyncMark*>& fresh) {
  fresh.clear();
  SyncMark* h = next_sync(cur, s);
  while (h && column_of(c, h) < 0) {
    fresh.push_back(h);
    h = next_sync(h, s);
  }
  return h;
}

void fill_row(RowFill& f) {
  Chart& c = f.chart;
  std::vector<SyncMark*> fresh;
  for (SyncMark* cur = tessel_left(); cur != tessel_right();) {
    SyncMark* h = marks_up_to_placed(c, cur, f.stream, fresh);
    if (!h) return;
    put(c, f.row, column_of(c, h), '|');
    int bar = column_of(c, cur);
    for (SyncMark* v : fresh) {
      const int start = make_gap(f, bar + 1);
      place_new_mark(f, v, start);
      if (const Token* t = token_left_of(v, f.stream)) {
        make_gap(f, write_before_new_mark(f, start, token_text(f, t)));
      }
      bar = column_of(c, v);
    }
    const int start = make_gap(f, bar + 1);
    if (const Token* t = token_left_of(h, f.stream)) {
      make_gap(f, write_before_old_mark(f, start, token_text(f, t)));
    }
    cur = h;
  }
}

// The running sum of a time row.
struct TimeSum {
  bool open = false;
  std::int32_t total = 0;
  void add(std::int32_t d) {
    total = open ? total + d : d;
    open = true;
  }
};

std::string take_sum(TimeSum& sum) {
  char text[16];
  std::snprintf(text, sizeof text, "%i", static_cast<int>(sum.total));
  sum.open = false;
  return text;
}

// A time row shows, between the marks it must show, the sum of the durations there; a mark
// gets a column only where a GAP token begins or ends, or where another row placed it.
void fill_time_row(RowFill& f) {
  Chart& c = f.chart;
  const Stream s = f.stream;
  auto is_gap_token = [s](const Token* t) { return t && record_is_gap(s, token_data(t)); };
  auto duration = [s](const Token* t) { return record_time_value(s, token_data(t)); };
  std::vector<SyncMark*> fresh;
  for (SyncMark* cur = tessel_left(); cur != tessel_right();) {
    SyncMark* h = marks_up_to_placed(c, cur, s, fresh);
    if (!h) return;
    put(c, f.row, column_of(c, h), '|');
    int start = make_gap(f, column_of(c, cur) + 1);
    TimeSum sum;
    for (SyncMark* v : fresh) {
      const Token* left = token_left_of(v, s);
      const Token* right = right_link(v, s).token();
      bool placed = false;
      if (left && !is_gap_token(left)) sum.add(duration(left));
      if (is_gap_token(left)) {
        place_new_mark(f, v, start);
        make_gap(f, write_before_new_mark(f, start, "GAP"));
        start = make_gap(f, column_of(c, v) + 1);
        placed = true;
      }
      if (is_gap_token(right)) {
        if (!placed) place_new_mark(f, v, start);
        if (sum.open) make_gap(f, write_before_new_mark(f, start, take_sum(sum).c_str()));
        start = make_gap(f, column_of(c, v) + 1);
      }
    }
    const Token* last = token_left_of(h, s);
    if (last && !is_gap_token(last)) sum.add(duration(last));
    // A GAP token ending at a mark that other rows placed shows "GAP" like every other one.
    const std::string text = is_gap_token(last) ? std::string("GAP")
                             : sum.open         ? take_sum(sum)
                                                : std::string();
    if (!text.empty()) make_gap(f, write_before_old_mark(f, start, text.c_str()));
    cur = h;
  }
}

void separate_adjacent_bars(Chart& c, int row) {
  for (int column = 0; column + 1 < c.used; ++column) {
    if (chart_cell(c, row, column) == '|' && chart_cell(c, row, column + 1) == '|') {
      open_column(c, row, column + 1);
    }
  }
}

bool fill_rows(Chart& c, bool time_sums, bool separate_marks) {
  auto fill = [&](int row, bool as_time_row) {
    if (flush_requested()) return false;
    RowFill f{c, row, c.rows[row].stream, c.rows[row].field};
    as_time_row ? fill_time_row(f) : fill_row(f);
    if (separate_marks) {
      if (flush_requested()) return false;
      separate_adjacent_bars(c, row);
    }
    return true;
  };
  // Without sums, time rows go first so that their marks lay down the columns.
  for (int pass = 0; pass < 2; ++pass) {
    const bool time_pass = (pass == 0) != time_sums;
    for (int row = 0; row < chart_ruler_row(c); ++row) {
      if ((is_time_stream(c.rows[row].stream) != 0) != time_pass) continue;
      if (!fill(row, time_pass && time_sums)) return false;
    }
  }
  return true;
}

bool place_names(Chart& c) {
  if (c.numbers) {
    for (int column = 0; column < static_cast<int>(c.column_marks.size()); ++column) {
      if (!c.column_marks[column]) continue;
      char text[16];
      std::snprintf(text, sizeof text, "%i", sync_number(c.column_marks[column]));
      if (!grid_place_label(*c.numbers, column, text)) return false;
    }
  }
  if (flush_requested()) return false;
  for (const ChartVariable& v : c.variables) {
    const int column = column_of(c, v.mark);
    if (column >= 0 && c.labels && !grid_place_label(*c.labels, column, v.name)) return false;
  }
  return true;
}

bool make_rows(Chart& c, const std::uint8_t* selection) {
  if (!field_list_build(&c.fields, selection)) return false;
  for (int e = 0; e < c.fields.count; ++e) {
    const FieldListEntry& entry = c.fields.entries[e];
    const Stream s = stream_at(entry.stream);
    for (int i = 0; i < entry.field_count; ++i) {
      const int f = entry.fields[i];
      c.rows.push_back({s, f, f == 0 ? get_stream_name(s) : get_field_name(s, f)});
    }
  }
  return true;
}

void place_ends(Chart& c) {
  const int ruler = chart_ruler_row(c);
  for (int column = 0; column < c.used; ++column) put(c, ruler, column, '-');
  for (int row = 0; row < ruler; ++row) {
    for (int column = 0; column < c.used; ++column) put(c, row, column, ' ');
    place_mark(c, row, tessel_left(), 0);
    place_mark(c, row, tessel_right(), c.used - 1);
  }
}

}  // namespace

int chart_ruler_row(const Chart& chart) { return static_cast<int>(chart.rows.size()); }

char chart_cell(const Chart& chart, int row, int column) {
  const char ch = grid_get(*chart.main, row, column);
  return ch == 0 ? ' ' : ch;
}

bool chart_is_mark_column(const Chart& chart, int column) {
  return mark_at(chart, column) != nullptr;
}

std::unique_ptr<Chart> chart_build(const std::uint8_t* selection, bool show_numbers,
                                   std::span<const ChartVariable> variables, int gap) {
  try {
    auto c = std::make_unique<Chart>();
    c->gap = std::max(gap, 0);
    c->show_numbers = show_numbers;
    c->used = c->gap + 2;
    c->variables.assign(variables.begin(), variables.end());
    if (!make_rows(*c, selection)) return nullptr;
    c->main = grid_create(chart_ruler_row(*c) + 1, c->used);
    if (show_numbers) c->numbers = grid_create(1, 0);
    if (!variables.empty()) c->labels = grid_create(1, 0);
    if (!c->main || (show_numbers && !c->numbers) || (!variables.empty() && !c->labels)) {
      return nullptr;
    }
    place_ends(*c);
    return c;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

Chart::~Chart() { field_list_free(&fields); }

void chart_free(std::unique_ptr<Chart>& chart) { chart.reset(); }

bool chart_open_column(Chart& chart, int written_row, int column) {
  try {
    open_column(chart, written_row, column);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool chart_make_gap(Chart& chart, int row, int from, int* after) {
  try {
    *after = make_gap(chart, row, from);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

int chart_shift_mark(Chart& chart, int row, int column) {
  if (!chart_is_mark_column(chart, column)) return 0;
  try {
    shift_mark(chart, chart.rows[row].stream, column);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

int chart_layout(Chart& chart, bool time_sums, bool separate_marks) {
  try {
    return fill_rows(chart, time_sums, separate_marks) && place_names(chart) ? 1 : 0;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

}  // namespace korvan
