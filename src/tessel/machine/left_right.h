// Setting, moving, snapping and reading LEFT and RIGHT.
//
// Operations documented as throwing call rule_abort after the time evaluation has reported why
// it failed. Results: 0 done, 1 failed (test forms), unless stated.
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/machine/variables.h"

namespace korvan {

void set_left(PointerVar* v);
void set_right(PointerVar* v);
void set_left_2(PointerVar* v);
void set_right_2(PointerVar* v);
void set_left_right(PointerVar* l, PointerVar* r);

// Kind := mark plus offset in time stream s.
void offset_left(Stream s, int n);
void offset_right(Stream s, int n);
void offset_left_float(Stream s, double x);
void offset_right_float(Stream s, double x);
// An int variable, or a float truncated towards zero; throws for any other variable.
int offset_left_var(Stream s, VarCell* var);
int offset_right_var(Stream s, VarCell* var);

void left_stream_only(Stream s);  // floor snap
void right_stream_only(Stream s);
void left_stream_kind10(Stream s);  // ceiling snap
void right_stream_kind10(Stream s);

// Snap to the nearest mark defined in s on that side; throw when the point cannot be evaluated.
int snap_left_leftward(Stream s);
int snap_right_leftward(Stream s);
int snap_left_rightward(Stream s);
int snap_right_rightward(Stream s);
int try_snap_left_leftward(Stream s);
int try_snap_right_leftward(Stream s);
int try_snap_left_rightward(Stream s);
int try_snap_right_rightward(Stream s);

// Move to the leftmost (rightmost) mark of the gap in s; throw when it cannot be evaluated.
int move_left_leftward(Stream s);
int move_right_leftward(Stream s);
int move_left_rightward(Stream s);
int move_right_rightward(Stream s);
int try_move_left_leftward(Stream s);
int try_move_right_leftward(Stream s);
int try_move_left_rightward(Stream s);
int try_move_right_rightward(Stream s);

// v := LEFT (RIGHT) evaluated as a sync mark (splitting a time token it falls in); throws.
int get_left(PointerVar* v);
int get_right(PointerVar* v);
// Compare result := 0 when LEFT and RIGHT denote the same place, else 1; 1 only when they
// cannot be evaluated.
int compare_left_right();

}  // namespace korvan
