#include "tessel/time/duration.h"

#include <algorithm>

#include "tessel/core/marks.h"
#include "tessel/core/projection.h"
#include "tessel/io/error.h"
#include "tessel/time/order.h"
#include "tessel/time/time_expr.h"
#include "tessel/time/time_stream.h"

namespace korvan {
namespace {

constexpr const char* kDurTag = "dur()";

// What a walk from one mark to another found.
struct Measure {
  std::int32_t sum = 0;
  bool token_seen = false;
  bool gap = false;  // a token of undefined duration ended the walk (reported)
};

// Where a walk through ts starts or ends for m: m itself, or for a valid time base not defined
// in ts its left neighbour there, which has the same time.
SyncMark* time_anchor(SyncMark* m, Stream ts) {
  return is_defined(m, ts) ? m : sync_neighbour(Side::left, true, m, ts).mark();
}

Measure walk_right(SyncMark* from, SyncMark* to, Stream ts) {
  Measure r;
  for (SyncMark* m = time_anchor(from, ts); m && m != to;) {
    const Link next = right_link(m, ts);
    if (const Token* t = next.token()) {
      const std::int16_t d = token_duration(t, ts);
      if (d == kGapInt) {
        report_error(kDurTag, "A duration range contained a GAP");
        r.gap = true;
        return r;
      }
      r.sum += d;
      r.token_seen = true;
      m = t->right;
    } else {
      m = next.mark();
    }
  }
  return r;
}

bool has_time(SyncMark* m, Stream ts, const char* message) {
  if (m != nullptr && (is_defined(m, ts) || valid_time_base(m, ts))) return true;
  report_error(kDurTag, "%s", message);
  return false;
}

// The signed distance a..b, or kNoDuration. With raw, a walk that saw no token still counts as
// its offsets (the cache's partial walks need the plain number).
std::int32_t measure(const Timepoint& a, const Timepoint& b, Stream ts, bool assume_ordered,
                     bool raw) {
  const std::int32_t oa = offset_of(a);
  const std::int32_t ob = offset_of(b);
  if (a.mark == b.mark) return ob - oa;
  if (!has_time(a.mark, ts, "The left end base time is invalid") ||
      !has_time(b.mark, ts, "The right end base time is invalid")) {
    return kNoDuration;
  }
  const bool forwards = assume_ordered || sync_precedes(a.mark, b.mark);
  const Measure m = forwards ? walk_right(a.mark, time_anchor(b.mark, ts), ts)
                             : walk_right(b.mark, time_anchor(a.mark, ts), ts);
  if (m.gap) return kNoDuration;
  const std::int32_t result = forwards ? m.sum - oa + ob : -(m.sum + oa - ob);
  return !raw && !m.token_seen && result == 0 ? kNoDuration : result;
}

Timepoint plain(SyncMark* m) {
  Timepoint tp;
  tp.mark = m;
  return tp;
}

// A new duration of a rescaled token, kept within what a token holds (and off GAP).
std::int16_t scaled(std::int16_t old, double factor, double rounding) {
  const double value = static_cast<double>(old) * factor + rounding;
  const double limited = std::clamp(value, static_cast<double>(kGapInt + 1), 32767.0);
  return static_cast<std::int16_t>(limited);
}

}  // namespace

void duration_cache_init(DurationCache& cache) {
  cache = {tessel_state().left, tessel_state().left, 0};
}

std::int32_t dur_between(const Timepoint& a, const Timepoint& b, Stream ts, bool assume_ordered) {
  return measure(a, b, ts, assume_ordered, false);
}

std::int32_t dur(const Timepoint& a, const Timepoint& b, Stream ts) {
  return dur_between(a, b, ts, false);
}

std::int32_t dur_cached(const Timepoint& a, const Timepoint& b, Stream ts, DurationCache& cache,
                        bool direct) {
  if (direct) return dur(a, b, ts);
  const std::int32_t to_b = measure(plain(cache.end), b, ts, true, true);
  const std::int32_t to_a = measure(plain(cache.start), a, ts, true, true);
  if (to_b == kNoDuration || to_a == kNoDuration) return kNoDuration;
  const std::int32_t result = to_b + cache.duration - to_a;
  cache = {a.mark, b.mark, result + offset_of(a) - offset_of(b)};
  return result;
}

namespace timeexpr {

int set_duration(Timepoint& a, Timepoint& b, Stream ts, std::int32_t total) {
  if (timeexpr::vrange_2t(a, b, ts, RangeMode::two_point) != 0) return 1;
  const std::int32_t old_total = dur(a, b, ts);
  if (old_total == kNoDuration) {
    return report_error("TSTIME", "There are no tokens in the duration range"), 1;
  }
  const double factor = old_total == 0 ? 0.0 : static_cast<double>(total) / old_total;
  const bool integral = stream_value_type(ts) == FieldType::int16;
  const double rounding = !integral ? 0.0 : factor >= 0 ? 0.5 : -0.5;
  // Walk the range in its own direction, so that a reversed range never rescales what lies
  // beyond it. The order of the marks decides it: the sign of the total does not (tokens may be
  // negative or last 0 ms).
  const bool reversed = sync_precedes(b.mark, a.mark) != 0;
  SyncMark* from = reversed ? b.mark : a.mark;
  SyncMark* to = reversed ? a.mark : b.mark;
  for (SyncMark* m = from; m && m != to;) {
    const Link next = right_link(m, ts);
    if (Token* t = next.token()) {
      const std::int16_t d = scaled(token_duration(t, ts), factor, rounding);
      set_token_value(ts, token_data(t), &d);
      m = t->right;
    } else {
      m = next.mark();
    }
  }
  return 0;
}

}  // namespace timeexpr

int valid_time_base(SyncMark* m, Stream ts) {
  if (is_defined(m, ts)) return 1;
  SyncMark* left = sync_neighbour(Side::left, true, m, ts).mark();
  SyncMark* right = sync_neighbour(Side::right, true, m, ts).mark();
  for (SyncMark* at = left; at && at != right;) {
    const Link next = right_link(at, ts);
    if (const Token* t = next.token()) {
      if (token_duration(t, ts) != 0) return 0;
      at = t->right;
    } else {
      at = next.mark();
    }
  }
  return left && right ? 1 : 0;
}

SyncMark* prev_sync_in(SyncMark* m, Stream s, Stream ts) {
  if (m && !is_defined(m, ts) && !is_defined(m, s)) {
    m = sync_neighbour(Side::left, true, m, ts).mark();
  }
  while (m && !is_defined(m, s)) m = prev_sync(m, ts);
  return m;
}

SyncMark* next_sync_in(SyncMark* m, Stream s, Stream ts) {
  if (m && !is_defined(m, ts) && !is_defined(m, s)) {
    m = sync_neighbour(Side::right, true, m, ts).mark();
  }
  while (m && !is_defined(m, s)) m = next_sync(m, ts);
  return m;
}

}  // namespace korvan
