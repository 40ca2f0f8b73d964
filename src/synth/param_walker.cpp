// A cursor moves in two steps. Its first use finds the left point: the span's left mark when the
// stream defines it (or the start of the run of marks it lies in), else the nearest mark to its
// left there, walked further left until a mark with a time is reached. Then, and each time the
// asked time passes the segment's end, the next right point is found: when the run of marks after
// the left point holds a timed mark, the segment is a ramp to the last of them; otherwise it is a
// plateau, extended over following tokens of the same value and over runs of no duration, up to the
// timed mark where the value changes.
#include "synth/param_walker.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "synth/fixed_point.h"
#include "tessel/core/marks.h"
#include "tessel/core/projection.h"
#include "tessel/io/error.h"

namespace korvan {
namespace {

constexpr const char* kTag = "RUNKLATT";

void gap_token_error(Stream s, const SyncMark* m) {
  report_error(kTag, "GAP token in stream \"%s\", to the right of sync mark %i", get_stream_name(s),
               sync_number(m));
}

// The segment from c.left to its last timed mark when the run after c.left holds one (a ramp,
// or the flat end at ^right); false when there is none.
bool find_ramp(ParamCursor& c, Stream s, Stream ts, bool* failed) {
  SyncMark* last_timed = nullptr;
  SyncMark* m = c.left;
  while (m != right_end() && right_link(m, s).is_mark()) {
    m = right_link(m, s).mark();
    if (is_defined(m, ts)) last_timed = m;
  }
  if (last_timed == nullptr) return false;
  c.right = last_timed;
  c.left_value = c.right_value = c.current_value;
  c.change = 0;
  if (last_timed == right_end()) return true;
  const Token* after = right_link(m, s).token();
  const std::int16_t v = after != nullptr ? token_int_value(after, s) : kGapInt;
  if (v == kGapInt) {
    gap_token_error(s, m);
    *failed = true;
    return true;
  }
  c.right_value = v;
  c.change = v - c.left_value;
  return true;
}

// The plateau that starts at c.left. Returns false after a report when the track is malformed.
bool find_plateau(ParamCursor& c, Stream s, Stream ts) {
  std::int16_t v = kGapInt;
  SyncMark* r = nullptr;
  SyncMark* m = c.left;
  for (;;) {
    if (m == right_end()) {
      r = m;
      break;
    }
    const Link next = right_link(m, s);
    if (SyncMark* n = next.mark()) {
      if (is_defined(m, ts)) r = m;
      if (is_defined(n, ts)) {
        // A run that takes time ends the plateau: the ramp starts at its first timed mark.
        if (r != nullptr && is_defined(r, ts) && range_duration_ms(r, n, ts) != 0) break;
        r = n;
      }
      m = n;
      continue;
    }
    const Token* t = next.token();
    if (t == nullptr) break;
    const std::int16_t g = token_int_value(t, s);
    if (v != kGapInt && g != v) {
      if (g != kGapInt) break;
      gap_token_error(s, m);
      return false;
    }
    v = g;
    r = m = t->right;
  }
  if (r == nullptr || !is_defined(r, ts)) {
    report_error(kTag,
                 "Sync mark %i is an inflection point in stream \"%s\", but is not defined in the "
                 "time stream",
                 sync_number(m), get_stream_name(s));
    return false;
  }
  if (v == kGapInt) {
    report_error(kTag, "Expected to find a token after sync mark %i in stream \"%s\"",
                 sync_number(c.left), get_stream_name(s));
    return false;
  }
  c.right = r;
  c.left_value = c.right_value = v;
  c.change = 0;
  return true;
}

// Finds the segment that starts at c.left; on failure it becomes an empty one there.
bool find_right_point(ParamCursor& c, Stream s, Stream ts) {
  bool failed = false;
  if (!find_ramp(c, s, ts, &failed)) failed = !find_plateau(c, s, ts);
  if (!failed) return true;
  c.right = c.left;
  c.left_value = c.right_value = c.current_value;
  c.change = 0;
  return false;
}

// A span that starts inside a run of marks after a token starts inside the ramp from that token:
// the walk begins at the run's first mark.
SyncMark* run_start(SyncMark* m, Stream s) {
  SyncMark* first = gap_start(m, s);
  return left_link(first, s).is_token() ? first : m;
}

bool first_segment(const ParamWalker& w, ParamCursor& c, Stream s) {
  const Stream ts = w.time_stream;
  SyncMark* l = is_defined(w.span_left, s)
                    ? run_start(w.span_left, s)
                    : sync_neighbour(Side::left, true, w.span_left, s).mark();
  if (l == nullptr) l = left_end();
  while (!is_defined(l, ts)) {
    SyncMark* p = prev_sync(l, s);
    if (p == nullptr) break;
    l = p;
  }
  c.left = l;
  c.start = l == w.span_left ? 0 : -range_duration_ms(l, w.span_left, ts);
  const Token* before = left_link(gap_start(l, s), s).token();
  c.current_value = before != nullptr ? token_int_value(before, s) : 0;
  const bool ok = find_right_point(c, s, ts);
  c.end = ok ? range_duration_ms(w.span_left, c.right, ts) : c.start;
  c.length = c.end - c.start;
  return ok;
}

bool next_segment(const ParamWalker& w, ParamCursor& c, Stream s) {
  c.left = c.right;
  c.start = c.end;
  c.current_value = c.right_value;
  if (!find_right_point(c, s, w.time_stream)) {
    c.length = 0;
    return false;
  }
  c.length = range_duration_ms(c.left, c.right, w.time_stream);
  c.end += c.length;
  return true;
}

}  // namespace

int param_walker_init(ParamWalker& walker, Stream ts, SyncMark* left, std::int32_t span_ms) {
  try {
    walker.cursors.assign(static_cast<std::size_t>(kStreamCount), ParamCursor{});
  } catch (const std::bad_alloc&) {
    return 0;
  }
  walker.time_stream = ts;
  walker.span_left = left;
  walker.span_ms = span_ms;
  return 1;
}

std::int16_t param_value_at(ParamWalker& walker, Stream s, std::int32_t t, bool* failed) {
  ParamCursor& c = walker.cursors[static_cast<std::size_t>(index_of(s))];
  bool ok = c.left != nullptr || first_segment(walker, c, s);
  while (ok && c.end < t) ok = next_segment(walker, c, s);
  if (!ok) *failed = true;
  if (c.change == 0 || c.length == 0) return c.left_value;
  // left_value + change·(t - start)/length, truncated toward zero, in exact integers: the
  // quotient of the whole sum, since integer division truncates as the conversion would.
  const std::int64_t sum =
      std::int64_t{c.change} * (std::int64_t{t} - c.start) + std::int64_t{c.left_value} * c.length;
  const std::int64_t value = sum / c.length;
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

std::int32_t range_duration_ms(SyncMark* left, SyncMark* right, Stream ts) {
  std::int32_t sum = 0;
  SyncMark* m = left;
  while (m != right) {
    const Link next = m != nullptr && m != right_end() ? right_link(m, ts) : Link();
    if (const Token* t = next.token()) {
      sum += token_int_value(t, ts);
      m = t->right;
    } else if (next.is_mark()) {
      m = next.mark();
    } else {
      report_error(kTag, "Pointers out of order");
      return 0;
    }
  }
  return sum;
}

std::int16_t token_int_value(const Token* token, Stream s) {
  const FieldDescriptor& f = stream_descriptor(s).fields[0];
  const std::uint8_t* data = token_data(token) + f.offset;
  switch (f.type) {
    case FieldType::enum8:
      return *data;
    case FieldType::enum16:
    case FieldType::int16: {
      std::int16_t v;
      std::memcpy(&v, data, sizeof v);
      return v;
    }
    case FieldType::real: {
      double v;
      std::memcpy(&v, data, sizeof v);
      return v == kGapReal ? kGapInt : trunc16(v);
    }
  }
  return kGapInt;
}

}  // namespace korvan
