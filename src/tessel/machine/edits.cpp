// Deletions, projection, merging, fields over a range and durations.
#include "tessel/machine/edits.h"

#include "tessel/core/edit.h"
#include "tessel/core/projection.h"
#include "tessel/io/error.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/number.h"
#include "tessel/machine/range.h"
#include "tessel/machine/state.h"
#include "tessel/machine/time_hooks.h"
#include "tessel/machine/typed_value.h"

namespace korvan {

namespace {
Timepoint& left_point() { return machine_state().left; }
Timepoint& right_point() { return machine_state().right; }
}  // namespace

// vrange_2t reports success as 0, unlike vrange_l and vrange_r, so these three helpers turn both
// conventions into true for success.
bool form_two_point(Stream s, RangeMode mode) {
  return vrange_2t(left_point(), right_point(), s, mode) == 0;
}
// RIGHT is the existing point and LEFT receives the new mark; the last argument is true for every
// mode but two_point.
bool form_before_right(Stream s, RangeMode mode) {
  return vrange_l(right_point(), left_point(), s, mode != RangeMode::two_point) != 0;
}
bool form_after_left(Stream s, RangeMode mode) {
  return vrange_r(left_point(), right_point(), s, mode != RangeMode::two_point) != 0;
}

int delete_range(Stream s, RangeMode mode) {
  if (!form_two_point(s, mode)) return 1;
  // The marks are read only now, because forming the range resolves LEFT and RIGHT and may change
  // them.
  vdelete_range(s, left_point().mark, right_point().mark);
  return 0;
}

int delete_left_sync(Stream s) {
  Timepoint& l = left_point();
  // vsync_tv has to run first: it resolves LEFT to the mark that the removal then uses.
  if (vsync_tv(l) == 0 || vremove_sync(s, l.mark, nullptr) == 0) return rule_abort();
  return 0;
}

int clear_streams(StreamList streams) {
  if (streams.empty()) {
    for (int i = 0; i < kStreamCount; ++i) empty_stream(stream_at(i));
  }
  // A default cursor holds no mark, so a later cursor_step returns 0 instead of following links
  // from a mark whose stream was emptied.
  machine_state().cursor = MatchCursor{};
  return 0;
}

int project_left(Stream s) {
  Timepoint& l = left_point();
  if (vsync_tv(l) == 0 || project_sync(l.mark, s) == 0) return rule_abort();
  return 0;
}

int project_ptr(StreamList streams, PointerVar* v) {
  for (Stream s : streams) {
    // LEFT is set again for each stream because project_left works on LEFT and resolves it in
    // place. The caller's LEFT is lost unless the list is empty.
    left_point() = Timepoint{.mark = v->mark};
    project_left(s);
  }
  return 0;
}

int proj_l(Stream s) {
  Timepoint& l = left_point();
  Timepoint& r = right_point();
  if (vsync_tv(l) == 0 || vsync_tv(r) == 0) return rule_abort();
  // Both neighbours are looked up before vproject links LEFT into s between them.
  const Link before = sync_neighbour(Side::left, true, l.mark, s);
  const Link after = sync_neighbour(Side::right, true, l.mark, s);
  if (vproject(l.mark, before, after, s) == 0) {
    report_error("PROJ_L", "Project failed");
    return rule_abort();
  }
  // LEFT must already be in s, since RIGHT is placed relative to it.
  if (project_before(r.mark, l.mark, s) == 0) return rule_abort();
  return 0;
}

int project_right_after_left(Stream s) {
  Timepoint& l = left_point();
  Timepoint& r = right_point();
  if (vsync_tv(l) == 0 || vsync_tv(r) == 0) return rule_abort();
  if (project_sync(l.mark, s) == 0 || project_after(r.mark, l.mark, s) == 0) return rule_abort();
  return 0;
}

int merge_left_right() {
  Timepoint& l = left_point();
  Timepoint& r = right_point();
  if (vsync_tv(l) == 0 || vsync_tv(r) == 0) return rule_abort();
  if (vmerge(l.mark, r.mark) == 0) {
    report_error("MERGE", "Can't merge these sync marks");
    return rule_abort();
  }
  return 0;
}

namespace {

FieldType field_type(Stream s, int f) { return stream_descriptor(s).fields[f].type; }

// A field that is out of range or of another type is skipped and still returns 0; only a failed
// range returns 1. value must point to an object of the wanted type.
int set_fields(Stream s, int f, FieldType wanted, const void* value, RangeMode mode) {
  if (!form_two_point(s, mode)) return 1;
  if (f >= 0 && f < field_count(s) && field_type(s, f) == wanted) {
    set_field_in_range(s, f, left_point().mark, right_point().mark, value);
  }
  return 0;
}

}  // namespace

int mark_v(Stream s, int f, VarCell* var, RangeMode mode) {
  const TypedRef ref = var_ref(var);
  // Reset before any return, so a failed range does not leave a selection on the variable.
  reset_selector(var);
  if (!form_two_point(s, mode)) return 1;
  if (f < 0 || f >= field_count(s) || static_cast<std::int16_t>(field_type(s, f)) != ref.type) {
    return 0;
  }
  // Reached only when field and variable types agree; of those, just int and real are written.
  if (ref.type != type_code(ValueType::integer) && ref.type != type_code(ValueType::real)) {
    report_error("LOC", "Can't get var type in mark_v");
    return 0;
  }
  set_field_in_range(s, f, left_point().mark, right_point().mark, ref.value);
  return 0;
}

int mark_v_char(Stream s, int f, std::uint8_t c, RangeMode mode) {
  return set_fields(s, f, FieldType::enum8, &c, mode);
}
int mark_v_short(Stream s, int f, std::int16_t v, RangeMode mode) {
  return set_fields(s, f, FieldType::enum16, &v, mode);
}
int mark_v_int(Stream s, int f, int n, RangeMode mode) {
  // Keeps the low 16 bits: 70000 is stored as 4464.
  const std::int16_t v = static_cast<std::int16_t>(n);
  return set_fields(s, f, FieldType::int16, &v, mode);
}
int mark_v_float(Stream s, int f, double x, RangeMode mode) {
  return set_fields(s, f, FieldType::real, &x, mode);
}

int set_range_duration(Stream s, VarCell* var, RangeMode mode) {
  const TypedRef ref = var_ref(var);
  reset_selector(var);
  // A real 120.7 counts as 120; for a type other than int or real the total stays 0.
  std::int32_t total = 0;
  if (ref.type == type_code(ValueType::integer)) total = read_i16(ref.value);
  if (ref.type == type_code(ValueType::real)) total = truncate_int(read_f64(ref.value));
  if (!form_two_point(s, mode)) return 1;
  return set_duration(left_point(), right_point(), s, total) == 0 ? 0 : 1;
}

}  // namespace korvan
