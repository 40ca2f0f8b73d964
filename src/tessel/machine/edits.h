// Tessel edits from rules: inserts, deletions, projection, merging, fields and durations.
//
// Each works on stream s between LEFT and RIGHT. A two-point range resolves both and projects
// them into s (range mode, timepoint.h); "before RIGHT" puts a new mark in s immediately left of
// RIGHT and makes it LEFT; "after LEFT" puts one immediately right of LEFT and makes it RIGHT
// (with a nonzero mode the new mark is also projected beside the old one in every stream the
// old one is in). No edit is undone by backtracking.
//
// Results: 0 done, 1 the range cannot be formed (the statement fails), unless stated. Aborting
// operations throw through rule_abort.
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/machine/cursor.h"
#include "tessel/machine/timepoint.h"
#include "tessel/machine/variables.h"

namespace korvan {

// Tokens from literals replace what lies between LEFT and RIGHT; each returns 0 once the range
// was formed, whatever the insertion reported.
int insert_string(Stream s, Bytes values, RangeMode mode);
int insert_shorts(Stream s, Bytes bytes, RangeMode mode);
int insert_ints(Stream s, Bytes bytes, RangeMode mode);
int insert_floats(Stream s, Bytes items, RangeMode mode);

// From a typed literal list (type byte first). insert_list_range: 0, 1 when the range fails, 245
// when the insertion fails. The other two abort on either failure; a list of the type byte alone
// just leaves the new sync mark.
int insert_list_range(Stream s, Bytes list, RangeMode mode);
int insert_list_before_right(Stream s, Bytes list, RangeMode mode);
int insert_list_after_left(Stream s, Bytes list, RangeMode mode);

// One token made from a variable (a whole token variable, or a value converted to field 0's
// type). Abort when the token cannot be made.
int insert_2ptv(Stream s, VarCell* var, RangeMode mode);
int insert_lv(Stream s, VarCell* var, RangeMode mode);
int insert_rv(Stream s, VarCell* var, RangeMode mode);

// Tokens named on one line of logical file lfile, in reading order. read_tokens: 1 when reading
// or the range fails; the other two abort when their range cannot be formed.
int read_tokens(int lfile, Stream s, RangeMode mode);
int read_tokens_before_right(int lfile, Stream s, RangeMode mode);
int read_tokens_after_left(int lfile, Stream s, RangeMode mode);

int delete_range(Stream s, RangeMode mode);
// LEFT's mark leaves s, its two tokens merging; aborts on failure.
int delete_left_sync(Stream s);
// With an empty list every stream is emptied; in every case the cursor is reset.
int clear_streams(StreamList streams);

// Projection and merging; all abort on failure.
int project_left(Stream s);
int project_ptr(StreamList streams, PointerVar* v);
int proj_l(Stream s);
int project_right_after_left(Stream s);
int merge_left_right();

// Field f of every token of s in the range := a variable or a constant, only when the field has
// the value's type. 0 once the range is formed.
int mark_v(Stream s, int f, VarCell* var, RangeMode mode);
int mark_v_char(Stream s, int f, std::uint8_t c, RangeMode mode);
int mark_v_short(Stream s, int f, std::int16_t v, RangeMode mode);
int mark_v_int(Stream s, int f, int n, RangeMode mode);
int mark_v_float(Stream s, int f, double x, RangeMode mode);

// Rescales the durations of time stream s in the range to add up to var (as an int).
int set_range_duration(Stream s, VarCell* var, RangeMode mode);

}  // namespace korvan
