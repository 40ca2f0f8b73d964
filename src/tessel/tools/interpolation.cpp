// The value of a track at a point: first the marks of the track that bracket the point (found by
// walking the point through its time stream, or set by frame generation), then either the one
// target that covers the point, or the targets on either side and the point's share of the time
// between them.
#include "tessel/tools/interpolation.h"

#include "tessel/core/marks.h"
#include "tessel/core/projection.h"
#include "tessel/io/error.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/number.h"
#include "tessel/machine/state.h"
#include "tessel/machine/typed_value.h"
#include "tessel/time/time_expr.h"
#include "tessel/time/time_stream.h"

namespace korvan {
namespace {

constexpr const char* kTag = "val()";

// Marks of the track around the point. Both are the same mark when the point stands on one, and a
// null side means that the value is undefined.
struct Bracket {
  SyncMark* left = nullptr;
  SyncMark* right = nullptr;
};

// The three measured distances of one evaluation.
struct Caches {
  // From the end of the left target to the start of the right one.
  DurationCache* targets;
  // From the end of the left target to the point.
  DurationCache* to_point;
  // From the point to the start of the right target; used only when there is no left one.
  DurationCache* from_point;
};

// Brings any field to an int16: an enum8 as 0 to 255, a real truncated, everything else read as a
// 16-bit integer. The bytes are copied out with memcpy because a field's offset need not suit the
// alignment of its type.
std::int16_t field_value(Stream s, const Token* t, int f) {
  const FieldDescriptor& d = stream_descriptor(s).fields[f];
  const std::uint8_t* at = token_data(t) + d.offset;
  if (d.type == FieldType::enum8) return *at;
  if (d.type == FieldType::real) {
    double x;
    std::memcpy(&x, at, sizeof x);
    return truncate_int16(x);
  }
  std::int16_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

// Field 0 is GAP, or field f admits GAP and holds it.
bool fails_gap_test(Stream s, const Token* t, int f) {
  if (record_is_gap(s, token_data(t))) return true;
  const FieldDescriptor& d = stream_descriptor(s).fields[f];
  // In a field that does not admit GAP, the same number is taken as an ordinary value.
  return d.gap_allowed != 0 && field_value(s, t, f) == kGapInt;
}

Timepoint place_at(SyncMark* m, Stream ts) {
  Timepoint tp;
  tp.mark = m;
  tp.time_stream = ts;
  tp.kind = kPlainMark;
  return tp;
}

// Walks tp and finds its bracket; false after a report.
bool bracket_of_point(Timepoint& tp, Stream s, Bracket& b) {
  const Stream ts = tp.time_stream;
  // time_walk moves tp, so the expression is saved first for the reports to quote it as it was
  // given.
  const int number = sync_number(tp.mark);
  const std::int32_t offset = tp.offset;
  const WalkStatus status = time_walk(tp);
  SyncMark* m = tp.mark;
  switch (status) {
    case WalkStatus::invalid_base:
      return report_error(kTag, "The base time expression (%d+%d) is invalid", number, offset),
             false;
    case WalkStatus::outside:
      return report_error(kTag, "The time expression (%d+%d) falls outside the tessel", number,
                          offset),
             false;
    case WalkStatus::inside_token: {
      // After the walk the sign of the offset tells on which side of the mark the token lies: at
      // -3 it is the one to the left, at 3 the one to the right.
      const Token* t = tp.offset < 0 ? left_link(m, ts).token() : right_link(m, ts).token();
      // Without a duration the point's share of the token cannot be measured.
      if (t == nullptr || token_duration(t, ts) == kGapInt) {
        return report_error(kTag, "The time stream contains a GAP"), false;
      }
      b = {prev_sync_in(t->left, s, ts), next_sync_in(t->right, s, ts)};
      return true;
    }
    case WalkStatus::shared:
      // Several marks stand at this time. The left side is sought from the first of them and the
      // right side from the last, so the bracket does not depend on which one the walk stopped at.
      b.left = prev_sync_in(same_time_in(ts, same_time_first(ts, m), s, true), s, ts);
      b.right = next_sync_in(same_time_in(ts, same_time_last(ts, m), s, false), s, ts);
      return true;
    case WalkStatus::on_mark:
      b = {prev_sync_in(m, s, ts), next_sync_in(m, s, ts)};
      return true;
  }
  return false;
}

// none sends val() on to the neighbouring targets, while failed means that a report has been made
// and the result is GAP.
enum class Inside { none, value, failed };

// The value of the target(s) between the bracket's marks, when any lies there.
Inside value_inside(const Bracket& b, Stream s, int f, std::int16_t& value) {
  bool taken = false;
  // Follows the track from mark to token to mark until the right mark is reached. The right mark
  // must not be null: mark() gives null for a token, and the walk would end there as if it had
  // arrived. With both marks equal the loop does not run and the answer is none.
  for (Link at = b.left; !at.is_null() && at.mark() != b.right;) {
    if (SyncMark* m = at.mark()) {
      at = right_link(m, s);
      continue;
    }
    const Token* t = at.token();
    if (fails_gap_test(s, t, f)) {
      return report_error(kTag, "Stream %s contains a GAP", stream_name(s)), Inside::failed;
    }
    const std::int16_t v = field_value(s, t, f);
    // More than one target can lie in the bracket, and then they must agree: 500 and 500 give 500,
    // but 500 and 520 are reported.
    if (taken && v != value) {
      report_error(kTag, "There are inconsistent targets (%d ~= %d) in stream %s", value, v,
                   stream_name(s));
      return Inside::failed;
    }
    value = v;
    taken = true;
    at = t->right;
  }
  return taken ? Inside::value : Inside::none;
}

// The nearest target beyond the bracket on one side, with the place where it ends towards the
// point; null when there is none or it is GAP.
const Token* target_beyond(SyncMark* from, Stream s, Stream ts, bool rightwards, Timepoint& end) {
  SyncMark* m = from;
  while (m != nullptr) {
    const Link l = rightwards ? right_link(m, s) : left_link(m, s);
    // A mark linked directly to another mark has an empty span between them, which is stepped
    // over.
    if (l.is_mark()) {
      m = l.mark();
      continue;
    }
    const Token* t = l.token();
    if (t == nullptr) return nullptr;
    SyncMark* edge = rightwards ? t->left : t->right;
    // The end of the target may have no place in the time stream. The nearest mark that has one is
    // then taken on the side towards the point, so the measured distance does not reach into the
    // target.
    if (!is_defined(edge, ts)) {
      edge = sync_neighbour(rightwards ? Side::left : Side::right, true, edge, ts).mark();
    }
    end = place_at(edge, ts);
    return edge != nullptr ? t : nullptr;
  }
  return nullptr;
}

// The value where two targets meet with no time between them: -1 takes the left one, 1 the right
// one and 0 their mean, cut towards zero, so 500 and 521 give 510. Other modes give GAP.
std::int16_t coincident(std::int16_t vl, std::int16_t vr, int mode) {
  if (mode == -1) return vl;
  if (mode == 0) return static_cast<std::int16_t>(static_cast<std::int16_t>(vl + vr) / 2);
  if (mode == 1) return vr;
  return kGapInt;
}

// Returns GAP so that callers can report and leave in one statement.
std::int16_t undefined_at(const Timepoint& tp, Stream s) {
  report_error(kTag, "The value of %s at (%s %d+%d) is undefined", stream_name(s),
               stream_name(tp.time_stream), sync_number(tp.mark), static_cast<int>(tp.offset));
  return kGapInt;
}

// Used when no target covers the point. Two targets give a linear interpolation in time; a single
// one gives its own value only where the point touches it, since nothing is extrapolated.
std::int16_t between_targets(const Bracket& b, Timepoint& tp, Stream s, int f, int mode,
                             const Caches& c, bool direct, int* interpolated) {
  const Stream ts = tp.time_stream;
  Timepoint t1;
  Timepoint t2;
  const Token* left = target_beyond(b.left, s, ts, false, t1);
  const Token* right = target_beyond(b.right, s, ts, true, t2);
  // A target that is GAP counts as absent, which leaves the other side to decide alone.
  if (left != nullptr && fails_gap_test(s, left, f)) left = nullptr;
  if (right != nullptr && fails_gap_test(s, right, f)) right = nullptr;
  if (left != nullptr && right != nullptr) {
    const std::int16_t vl = field_value(s, left, f);
    const std::int16_t vr = field_value(s, right, f);
    const std::int32_t total = dur_cached(t1, t2, ts, *c.targets, direct);
    // Keeps a zero total out of the division below. The flag stays 0 on this path, so frame
    // generation may repeat the value in later frames of the same token.
    if (total == 0 || total == kNoDuration) return coincident(vl, vr, mode);
    *interpolated = 1;
    std::int32_t d = dur_cached(t1, tp, ts, *c.to_point, direct);
    // A distance that cannot be measured puts the point at the left target, and the result is vl.
    if (d == kNoDuration) d = 0;
    const auto change = static_cast<std::int16_t>(vr - vl);
    // With 500 on the left, 600 on the right, 20 between them and the point 5 after the left one,
    // this is 500 + 100 * 0.25 = 525.
    return truncate_int16(vl + change * (static_cast<double>(d) / total));
  }
  if (left != nullptr) {
    // At distance 0 the point is on the target's edge and takes its value; any measured distance
    // beyond that is undefined.
    const std::int32_t d = dur_cached(t1, tp, ts, *c.to_point, direct);
    return d == 0 || d == kNoDuration ? field_value(s, left, f) : undefined_at(tp, s);
  }
  if (right != nullptr) {
    const std::int32_t d = dur_cached(tp, t2, ts, *c.from_point, direct);
    return d == 0 || d == kNoDuration ? field_value(s, right, f) : undefined_at(tp, s);
  }
  report_error(kTag, "The value of %s is undefined--there are no targets", stream_name(s));
  return kGapInt;
}

}  // namespace

// Only tracks marked as amplitude follow the time stream's own mode; the others get 0, the mean of
// the two targets.
int default_coincidence_mode(Stream s, Stream ts) {
  return stream_descriptor(s).amplitude != 0 ? stream_descriptor(ts).interpolation_mode : 0;
}

// Finds the bracket, looks for a target inside it, and interpolates only when there is none. GAP
// as a result stands for failure. interpolated becomes 1 only when the value depends on the
// point's place between two targets, which tells frame generation not to reuse it.
std::int16_t val(Timepoint& tp, Stream s, int f, int mode, int kind, int* interpolated) {
  *interpolated = 0;
  // 0 asks for the default, so a caller cannot force the mean on an amplitude track whose time
  // stream has another mode.
  if (mode == 0) mode = default_coincidence_mode(s, tp.time_stream);
  GenerationTables& tables = generation_tables();
  // In a generation run tp has already been walked and the brackets moved along with it, so both
  // are taken as they stand. Otherwise, or when there are no tables, the point is walked here,
  // which changes tp.
  const bool direct = kind == kEvaluatePoint || !tables.allocated();
  Bracket b;
  DurationCache scratch[3];
  // A single evaluation measures into throwaway caches and leaves those of a generation run
  // untouched.
  Caches caches{&scratch[0], &scratch[1], &scratch[2]};
  if (direct) {
    if (!bracket_of_point(tp, s, b)) return kGapInt;
  } else {
    const int i = index_of(s);
    b = {tables.bracket_left[i], tables.bracket_right[i]};
    caches = {&tables.target_to_target[i], &tables.target_to_point[i], &tables.point_to_target[i]};
  }
  // The track has no usable mark on one side of the point.
  if (b.left == nullptr || b.right == nullptr) return undefined_at(tp, s);
  std::int16_t value = 0;
  switch (value_inside(b, s, f, value)) {
    case Inside::value:
      return value;
    case Inside::failed:
      return kGapInt;
    case Inside::none:
      break;
  }
  return between_targets(b, tp, s, f, mode, caches, direct, interpolated);
}

// Walks the point itself even when generation tables exist, and drops the interpolation flag.
std::int16_t val_at(Timepoint& tp, Stream s, int f, int mode) {
  int scratch = 0;
  return val(tp, s, f, mode, kEvaluatePoint, &scratch);
}

int range_value(VarCell* var, Stream s, int f) {
  // LEFT is passed by reference, so the walk moves the machine's own LEFT.
  std::int16_t value = val_at(machine_state().left, s, f, 0);
  if (value == kGapInt) {
    // The variable keeps its old value on failure, but its selector is reset just as on success.
    reset_selector(var);
    report_error("VAL", "Can't take the value of this range");
    return rule_abort();
  }
  TypedRef src;
  src.value = &value;
  src.type = type_code(ValueType::integer);
  assign_value(var_ref(var), src);
  reset_selector(var);
  return 0;
}

}  // namespace korvan
