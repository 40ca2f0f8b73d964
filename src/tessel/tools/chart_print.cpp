// Printing a laid-out chart in pages.
//
// A page holds at most 77 characters per line, the row labels included. Its right end is pulled
// left until every chart row can be cut there: at a bar, at the chart's end, or in blanks before
// a bar (the number and label rows: anywhere but inside a label). Each row then prints from its
// first cut at or after the page start to its first cut at or after the page end, so a value
// is never split; the next page starts at the first mark column at or after the end, and at the
// latest one page width after the start.
#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "tessel/core/marks.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/message_pump.h"
#include "tessel/machine/state.h"
#include "tessel/time/builtins.h"
#include "tessel/tools/chart.h"
#include "tessel/tools/chart_layout.h"

namespace korvan {
namespace {

constexpr int kPageWidth = 77;

// Where printed lines go; write returns 0 when the output failed.
struct ChartOutput {
  int (*write)(void* context, const char* text);
  void* context;
  bool pump;  // yield to the host after each line; a flush request stops printing
};

bool stop_requested(const ChartOutput& out) { return out.pump && pump_messages() != 0; }

bool is_blank(char c) { return c == ' ' || c == 0; }

bool row_cut_ok(const Chart& c, int row, int column) {
  if (column >= c.used) return true;
  for (int at = column; at < c.used; ++at) {
    const char ch = chart_cell(c, row, at);
    if (ch == '|') return true;
    if (ch != ' ') return false;
  }
  return true;
}

bool label_cut_ok(const TextGrid& g, int row, int column) {
  return is_blank(grid_get(g, row, column)) || is_blank(grid_get(g, row, column - 1));
}

template <typename CutOk>
int first_cut_from(int column, int limit, CutOk ok) {
  while (column < limit && !ok(column)) ++column;
  return std::min(column, limit);
}

template <typename CutOk>
int last_cut_before(int start, int end, CutOk ok) {
  while (end > start && !ok(end)) --end;
  return end;
}

int label_width(const Chart& c) {
  int width = 0;
  for (const ChartRow& r : c.rows) {
    width = std::max(width, static_cast<int>(r.label.size()) + (r.field != 0 ? 3 : 2));
  }
  return width;
}

std::string row_label(const ChartRow& r, int width) {
  std::string label = (r.field != 0 ? " " : "") + r.label + ":";
  label.resize(std::max<std::size_t>(label.size(), width), ' ');
  return label;
}

int page_end(const Chart& c, int start, int width) {
  const int full = std::min(start + width, c.used);
  int end = full;
  for (int row = 0; row < chart_ruler_row(c); ++row) {
    end = last_cut_before(start, end, [&](int col) { return row_cut_ok(c, row, col); });
  }
  for (const TextGrid* g : {c.numbers.get(), c.labels.get()}) {
    for (int row = 0; row < grid_rows(g); ++row) {
      end = last_cut_before(start, end, [&](int col) { return label_cut_ok(*g, row, col); });
    }
  }
  return end == start ? full : end;
}

std::string cells(const Chart& c, int row, int from, int to) {
  std::string text;
  for (int col = from; col < to; ++col) text += chart_cell(c, row, col);
  return text;
}

bool emit(const ChartOutput& out, const std::string& line) {
  return out.write(out.context, line.c_str()) != 0 && !stop_requested(out);
}

// The number or label rows that have text on the page; false when printing must stop.
bool print_name_rows(const TextGrid& g, int start, int end, const std::string& indent,
                     const ChartOutput& out) {
  const int limit = std::max(grid_used_width(&g), end);
  for (int row = 0; row < grid_rows(&g); ++row) {
    auto ok = [&](int col) { return label_cut_ok(g, row, col); };
    const int from = first_cut_from(start, limit, ok);
    const int to = first_cut_from(end, limit, ok);
    std::string line = indent;
    line.append(static_cast<std::size_t>(from - start), ' ');
    for (int col = from; col < to; ++col) {
      line += is_blank(grid_get(g, row, col)) ? ' ' : grid_get(g, row, col);
    }
    const std::size_t last = line.find_last_not_of(' ');
    if (last == std::string::npos || last < indent.size()) continue;
    line.resize(last + 1);
    line += '\n';
    if (!emit(out, line)) return false;
  }
  return true;
}

// One page; false when printing must stop.
bool print_page(const Chart& c, int start, int end, int width, const ChartOutput& out) {
  for (int row = 0; row < chart_ruler_row(c); ++row) {
    auto ok = [&](int col) { return row_cut_ok(c, row, col); };
    const int from = first_cut_from(start, c.used, ok);
    const int to = first_cut_from(end, c.used, ok);
    std::string line = row_label(c.rows[row], width);
    line.append(static_cast<std::size_t>(from - start), ' ');
    line += cells(c, row, from, to);
    line += '\n';
    if (!emit(out, line)) return false;
  }
  const std::string indent(width, ' ');
  std::string ruler = indent;
  ruler += cells(c, chart_ruler_row(c), start, end);
  ruler += '\n';
  if (c.numbers) {
    if (!emit(out, ruler) || !print_name_rows(*c.numbers, start, end, indent, out)) {
      return false;
    }
  }
  if (c.labels) {
    if (!emit(out, ruler) || !print_name_rows(*c.labels, start, end, indent, out)) {
      return false;
    }
  }
  return emit(out, "\n");
}

int first_mark_column(const Chart& c, int from) {
  while (from < c.used && !chart_is_mark_column(c, from)) ++from;
  return from;
}

void print_pages(const Chart& c, const ChartOutput& out) {
  const int width = label_width(c);
  const int page = std::max(kPageWidth - width, 1);
  for (int start = 0; start < c.used;) {
    const int end = page_end(c, start, page);
    if (!print_page(c, start, end, width, out)) return;
    start = std::min(first_mark_column(c, end), start + page);
  }
}

int append_text(void* context, const char* text) {
  static_cast<std::string*>(context)->append(text);
  return 1;
}

int write_lfile(void* context, const char* text) {
  return lfile_write(*static_cast<const int*>(context), text, true);
}

// The variables of a compiled variable-reference list: a two-byte header holding twice their
// count, then one two-byte reference per variable.
std::vector<ChartVariable> listed_variables(const std::uint8_t* list) {
  std::vector<ChartVariable> variables;
  if (!list) return variables;
  const int count = var_ref_half(list);
  for (int i = 0; i < count; ++i) {
    variables.push_back(
        {var_slot_text(list, i), static_cast<const SyncMark*>(var_ref_target(list, i))});
  }
  return variables;
}

std::unique_ptr<Chart> laid_out_chart(const std::uint8_t* selection, const ChartOptions& o) {
  auto chart = chart_build(selection, o.show_numbers, o.variables, o.gap);
  if (chart && !chart_layout(*chart, o.time_sums, o.separate_marks)) chart_free(chart);
  return chart;
}

}  // namespace

int print_chart(int lfile, SyncMark* from, SyncMark* to, const std::uint8_t* selection,
                int show_numbers, int time_sums, const std::uint8_t* var_list, int gap, int unused,
                int separate_marks) {
  (void)from;
  (void)to;
  (void)unused;
  try {
    const std::vector<ChartVariable> variables = listed_variables(var_list);
    ChartOptions options;
    options.show_numbers = show_numbers != 0;
    options.time_sums = time_sums != 0;
    options.separate_marks = separate_marks != 0;
    options.gap = gap;
    options.variables = variables;
    auto chart = laid_out_chart(selection, options);
    if (!chart) return 0;
    print_pages(*chart, {write_lfile, &lfile, true});
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

int print_chart_range(int lfile, int spare, int columns, int n, const std::uint8_t* streams,
                      int flags) {
  (void)spare;
  if (!evaluate_inner_range()) return 1;
  std::vector<std::uint8_t> selection{static_cast<std::uint8_t>(n)};
  for (int i = 0; i < n; ++i) selection.insert(selection.end(), {streams[i], 0});
  const MachineState& m = machine_state();
  print_chart(lfile, m.left.mark, m.right.mark, selection.data(), (flags & 2) != 0, 0, nullptr,
              columns, 0, 0);
  return 0;
}

int chart_text(const std::uint8_t* selection, const ChartOptions& options, std::string& text) {
  text.clear();
  auto chart = laid_out_chart(selection, options);
  if (!chart) return 0;
  try {
    print_pages(*chart, {append_text, &text, false});
  } catch (const std::bad_alloc&) {
    text.clear();
    return 0;
  }
  return 1;
}

std::string chart_of(std::span<const Stream> streams, const ChartOptions& options) {
  std::vector<std::uint8_t> selection{static_cast<std::uint8_t>(streams.size())};
  for (Stream s : streams) {
    const int fields = get_field_count(s);
    selection.push_back(static_cast<std::uint8_t>(index_of(s)));
    selection.push_back(static_cast<std::uint8_t>(fields - 1));
    for (int f = 1; f < fields; ++f) selection.push_back(static_cast<std::uint8_t>(f));
  }
  std::string text;
  chart_text(selection.data(), options, text);
  return text;
}

}  // namespace korvan
