// LEFT and RIGHT. Setting them is plain assignment; snapping and moving first evaluate the time
// point (time_hooks.h) and then look for a mark of the wanted stream beside it.
#include "tessel/machine/left_right.h"

#include "tessel/core/marks.h"
#include "tessel/core/projection.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/number.h"
#include "tessel/machine/state.h"
#include "tessel/machine/statements.h"
#include "tessel/machine/time_hooks.h"

namespace korvan {

namespace {

// Returns a reference into the machine state, so the helpers below change LEFT in place. The same
// holds for right_point. vds_enter saves both points and leaving puts them back, so a change made
// here lasts only until the current rule procedure is left.
Timepoint& left_point() { return machine_state().left; }
Timepoint& right_point() { return machine_state().right; }

// Assigns a whole new time point rather than just the mark, so an offset, time stream or snap kind
// left from an earlier setting goes back to its default.
void set_plain(Timepoint& tp, const PointerVar* v) { tp = Timepoint{.mark = v->mark}; }

bool real_time_stream(Stream s) { return stream_value_type(s) == FieldType::real; }

// Keeps the mark and replaces the kind, which also drops a snap bit set earlier. A floor or
// ceiling snap must therefore be chosen after the offset. Only the offset field that fits the time
// stream's value type is written.
void set_offset(Timepoint& tp, Stream s, double x, bool from_int) {
  tp.kind = kMarkOffset;
  tp.time_stream = s;
  if (real_time_stream(s)) {
    tp.real_offset = x;
  } else {
    // An int came in through a double, which holds a 32-bit value exactly, so a plain cast gives
    // it back. A float is cut towards zero: 2.7 gives 2 and -2.7 gives -2.
    tp.offset = from_int ? static_cast<std::int32_t>(x) : truncate_int(x);
  }
}

int set_offset_var(Timepoint& tp, Stream s, VarCell* var) {
  double x = 0.0;
  if (var->tag == type_code(ValueType::integer)) {
    x = static_cast<IntVar*>(var)->value;
  } else if (var->tag == type_code(ValueType::real)) {
    x = static_cast<FloatVar*>(var)->value;
  } else {
    // Reached before tp is touched, so the time point is unchanged when the abort unwinds.
    return rule_abort();
  }
  tp.kind = kMarkOffset;
  tp.time_stream = s;
  tp.offset = truncate_int(x);
  return 0;
}

void set_kind(Timepoint& tp, Stream s, std::uint8_t snap) {
  // Overwrites the kind, so a floor and a ceiling snap cannot both be set. Mark and offset stay as
  // they were.
  tp.kind = kMarkOffset | snap;
  tp.time_stream = s;
}

// The nearest mark defined in s on the given side, when tp's mark is not defined in s.
void snap(Timepoint& tp, Stream s, Side side) {
  if (tp.mark != nullptr && !is_defined(tp.mark, s)) {
    const Link l = sync_neighbour(side, true, tp.mark, s);
    // With no neighbouring mark the point keeps the mark it has, and the callers still report
    // success.
    if (l.is_mark()) tp.mark = l.mark();
  }
}

int snap_throwing(Timepoint& tp, Stream s, Side side) {
  // Here 0 means the evaluation failed, while in the testing forms a nonzero result does. The
  // evaluation must come first, because snap looks only at the mark.
  if (vctxt_tv(tp) == 0) return rule_abort();
  snap(tp, s, side);
  return 0;
}

int snap_testing(Timepoint& tp, Stream s, Side side) {
  // The flag follows the direction of the snap, not which of the two points is snapped; compare
  // move_testing.
  if (vtstctxz_tv(tp, side == Side::right) != 0) return 1;
  snap(tp, s, side);
  return 0;
}

void move(Timepoint& tp, Stream s, Side side) {
  if (tp.mark != nullptr)
    tp.mark = side == Side::left ? gap_start(tp.mark, s) : gap_end(tp.mark, s);
}

int move_throwing(Timepoint& tp, Stream s, Side side) {
  if (vmove_tv(tp) == 0) return rule_abort();
  move(tp, s, side);
  return 0;
}

// An ambiguous time resolves to the rightmost mark for LEFT and the leftmost for RIGHT.
int move_testing(Timepoint& tp, Stream s, Side side, bool first) {
  if (vtstmove_tv(tp, first) != 0) return 1;
  move(tp, s, side);
  return 0;
}

// Hands the machine's own time point to the evaluation and then reads the mark from it. If the
// evaluation fails, v keeps its old value.
int get_point(Timepoint& tp, PointerVar* v) {
  if (vsync_tv(tp) == 0) return rule_abort();
  // Must run before the assignment, while v still holds its old mark.
  trail_if_set(v);
  v->mark = tp.mark;
  return 0;
}

}  // namespace

void set_left(PointerVar* v) { set_plain(left_point(), v); }
void set_right(PointerVar* v) { set_plain(right_point(), v); }
void set_left_2(PointerVar* v) { set_left(v); }
void set_right_2(PointerVar* v) { set_right(v); }
// Both arguments are dereferenced unchecked, so neither may be null.
void set_left_right(PointerVar* l, PointerVar* r) {
  set_left(l);
  set_right(r);
}

void offset_left(Stream s, int n) { set_offset(left_point(), s, n, true); }
void offset_right(Stream s, int n) { set_offset(right_point(), s, n, true); }
void offset_left_float(Stream s, double x) { set_offset(left_point(), s, x, false); }
void offset_right_float(Stream s, double x) { set_offset(right_point(), s, x, false); }
int offset_left_var(Stream s, VarCell* var) { return set_offset_var(left_point(), s, var); }
int offset_right_var(Stream s, VarCell* var) { return set_offset_var(right_point(), s, var); }

void left_stream_only(Stream s) { set_kind(left_point(), s, kFloorSnap); }
void right_stream_only(Stream s) { set_kind(right_point(), s, kFloorSnap); }
void left_stream_kind10(Stream s) { set_kind(left_point(), s, kCeilingSnap); }
void right_stream_kind10(Stream s) { set_kind(right_point(), s, kCeilingSnap); }

int snap_left_leftward(Stream s) { return snap_throwing(left_point(), s, Side::left); }
int snap_right_leftward(Stream s) { return snap_throwing(right_point(), s, Side::left); }
int snap_left_rightward(Stream s) { return snap_throwing(left_point(), s, Side::right); }
int snap_right_rightward(Stream s) { return snap_throwing(right_point(), s, Side::right); }
int try_snap_left_leftward(Stream s) { return snap_testing(left_point(), s, Side::left); }
int try_snap_right_leftward(Stream s) { return snap_testing(right_point(), s, Side::left); }
int try_snap_left_rightward(Stream s) { return snap_testing(left_point(), s, Side::right); }
int try_snap_right_rightward(Stream s) { return snap_testing(right_point(), s, Side::right); }

int move_left_leftward(Stream s) { return move_throwing(left_point(), s, Side::left); }
int move_right_leftward(Stream s) { return move_throwing(right_point(), s, Side::left); }
int move_left_rightward(Stream s) { return move_throwing(left_point(), s, Side::right); }
int move_right_rightward(Stream s) { return move_throwing(right_point(), s, Side::right); }
int try_move_left_leftward(Stream s) { return move_testing(left_point(), s, Side::left, false); }
// The last argument depends on the point being moved and not on the direction: true for both RIGHT
// forms, false for both LEFT forms.
int try_move_right_leftward(Stream s) { return move_testing(right_point(), s, Side::left, true); }
int try_move_left_rightward(Stream s) { return move_testing(left_point(), s, Side::right, false); }
int try_move_right_rightward(Stream s) { return move_testing(right_point(), s, Side::right, true); }

int get_left(PointerVar* v) { return get_point(left_point(), v); }
int get_right(PointerVar* v) { return get_point(right_point(), v); }

int compare_left_right() {
  // The comparison works on copies, so nothing it does to the time points themselves reaches LEFT
  // and RIGHT.
  Timepoint a = left_point();
  Timepoint b = right_point();
  return vcomp_pta(a, b) != 0 ? 1 : 0;
}

}  // namespace korvan
