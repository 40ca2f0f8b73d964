// The chart: a text picture of the tessel, the first thing to look at when a rule misbehaves.
//
// One row per selected stream field, every sync mark drawn as a bar `|` in a column shared by
// all rows whose stream defines it, each token's value written between its two bars, and a
// ruler row with `+` at every mark column. For example, a tessel with one word of two phones,
// lasting 30 and 50 ms (the outer bars are ^left and ^right):
//
//   word:  |  |  7          |  |
//   phone: |  |  k   |  a   |  |
//   Ms:    |  |  30  |  50  |  |
//
// Optionally the marks' numbers and the names of pointer variables stand under the ruler.
// Charts wider than a page are printed in pages of at most 77 characters per line, each page
// cut at a mark column.
//
// The layout always covers the whole tessel from ^left to ^right.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tessel/core/tessel.h"

namespace korvan {

// A pointer variable to show under the mark it holds.
struct ChartVariable {
  const char* name;
  const SyncMark* mark;
};

struct ChartOptions {
  bool show_numbers = false;
  // Rows of time streams show the sums of their durations between the marks that other rows
  // (or GAP tokens) place, instead of every token.
  bool time_sums = false;
  bool separate_marks = false;  // a blank column between any two adjacent bars
  int gap = 2;                  // blank columns after a bar before text
  std::span<const ChartVariable> variables;
};

// The chart of the streams and fields named by selection (a count byte, 0 for every stream with
// all its fields, then per stream: stream byte, length byte, field bytes) as text, with its pages.
// 1, or 0 when it could not be laid out (out of memory, or a flush requested meanwhile).
int chart_text(const std::uint8_t* selection, const ChartOptions& options, std::string& text);

// The same for a list of streams with all their fields (an empty list: every stream); empty text
// when it could not be laid out. Meant for tests and debuggers: chart_of(kStreams) with
// `constexpr Stream kStreams[] = {Stream::phone, Stream::Ms};`.
std::string chart_of(std::span<const Stream> streams, const ChartOptions& options = {});

// Prints the chart to a logical file, a row at a time, yielding to the host between rows; a
// flush request stops it early (the pages written stay). from and to are accepted but the chart
// covers the whole tessel. var_list is a compiled variable-reference list (none: no variables).
// 1 when printed, 0 when the chart could not be built.
int print_chart(int lfile, SyncMark* from, SyncMark* to, const std::uint8_t* selection,
                int show_numbers, int time_sums, const std::uint8_t* var_list, int gap, int unused,
                int separate_marks);

// The rule built-in: LEFT and RIGHT are evaluated as an inner range (the rule program aborts
// when they cannot be), then a chart of field 0 of the n listed streams is printed to lfile, with
// at least `columns` blank columns after each bar and, with bit 1 of flags, the marks' numbers.
// 0, or 1 after an abort outside every rule procedure.
int print_chart_range(int lfile, int spare, int columns, int n, const std::uint8_t* streams,
                      int flags);

}  // namespace korvan
