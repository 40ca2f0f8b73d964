// F0 targets: a height in units of the phrase's pitch range becomes an F0 token, in tenths of a
// hertz, of no duration, placed at a proportion of a span on the time stream.
//
// The span is a vowel's acoustic nucleus (stretched over a nasal that closes its syllable, as in
// "sand"), or else the phone at the anchor itself. A target is never lower than 40 Hz; a falling
// target (negative height) uses at most 1.25 ranges of the voice, so a widened range does not
// make it plunge. Each token keeps the register it was made in, so that later rules can read its
// relative height back and the declined form can go on from it. A female voice also gets the
// tracheal pole and zero, which follow the target.
#include <algorithm>
#include <limits>

#include "rules/prosody/intonation_rules.h"
#include "tessel/notation/rules.h"
#include "tessel/time/duration.h"

namespace korvan {
namespace {

constexpr double kFloor = 400;  // 40 Hz
constexpr double kFieldMax = std::numeric_limits<std::int16_t>::max();
constexpr int kTrachealZeroAbovePole = 50;

struct TimingSpan {
  SyncMark* start;
  SyncMark* end;  // null when it cannot be found
};

TimingSpan timing_span(SyncMark* at) {
  PhoneContext phone(at, nullptr);
  if (!phone.is("{vow}")) return {at, phone.right()};
  SyncMark* s = nearest_left(Stream::acoust_nuc, at);
  const TokenAt nucleus = token_right(Stream::acoust_nuc, s);
  SyncMark* e = nucleus ? nucleus.right() : nullptr;
  if (e == nullptr) return {s, nullptr};
  PhoneContext after(e, nullptr);
  if (after.is("{nas}") && !after.starts(Stream::syllable)) e = after.right();
  return {s, e};
}

// A register value as the token's int field holds it: truncated toward zero, and kept within
// the field, so that no voice setting makes the track wrap round.
double field_value(double x) { return std::clamp(x, -kFieldMax, kFieldMax); }

double target_value(double p) {
  RuleVars& v = vars();
  const double range = p >= 0 ? v.f0_range : std::min<double>(v.f0_range, v.f0_fall_limit);
  return std::max(kFloor, v.f0_baseline + p * range);
}

void add_tracheal_tracks(const Range& at, double value) {
  const int pole = std::max(0, static_cast<int>(value / 10 - 100));
  write(Stream::FTZ, at, pole + kTrachealZeroAbovePole);
  write(Stream::FTP, at, pole);
}

// A time proportion beyond 0 or 1 puts a target outside its span ("ask" focused at the start of
// a question comes 0.15 of the span early); it stays inside the tessel, at its first or last
// moment, instead of failing with an error that would stop the sentence.
double within_tessel(SyncMark* start, double t, int span) {
  if (t >= 0 && t <= span) return t;
  if (t < 0) {
    const int before = span_ms(left_end(), start);
    return std::max(t, before == kNoDuration ? 0.0 : -before);
  }
  const int after = span_ms(start, right_end());
  return std::min(t, after == kNoDuration ? 0.0 : after);
}

// intonation_end only moves right, to the end of the rightmost target of the phrase.
void advance_intonation_end(SyncMark* target_right) {
  RuleVars& v = vars();
  SyncMark* m = v.intonation_end;
  if (m != nullptr && !is_defined(m, Stream::F0)) m = nearest_left(Stream::F0, m);
  for (; m != nullptr && is_defined(m, Stream::F0);) {
    if (m == target_right) {
      v.intonation_end = target_right;
      return;
    }
    const Link next = right_link(m, Stream::F0);
    m = next.is_token() ? next.token()->right : next.mark();
  }
}

}  // namespace

int insert_f0_target(SyncMark* at, double q, double p) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  const TimingSpan s = timing_span(at);
  const double value = field_value(target_value(p));
  v.f0_target_token.set(Field::F0_name, value);
  v.f0_target_token.set(Field::F0_f0_bline, field_value(v.f0_baseline));
  v.f0_target_token.set(Field::F0_f0_amana, field_value(v.f0_range));
  // A span without time (a vowel outside every acoustic nucleus, a phone not timed) gets no
  // target; the sentence goes on.
  const int d = span_ms(s.start, s.end);
  if (d == kNoDuration) return proc.done(kFailed);
  if (write(Stream::F0, point(s.start + ms(within_tessel(s.start, d * q, d))), v.f0_target_token) !=
      kDone) {
    return proc.done(kFailed);
  }
  const Range target = span(edited_left(), edited_right());
  v.last_target_right = edited_right();
  if (v.current_voice.get(Field::klatt_gender) == 1) add_tracheal_tracks(target, value);
  advance_intonation_end(v.last_target_right);
  return proc.done(kDone);
}

// The declination count from the end of the previous target to `at`, in weighted phones.
double phones_since(SyncMark* from, SyncMark* at) {
  if (from == nullptr) return 0;
  double t = 0;
  SyncMark* e2 = nearest_right(Stream::word, at);
  const TokenAt w = token_right(Stream::word, nearest_left(Stream::word, from));
  if (w && !lies_before(e2, w.right())) {
    t += count_between(Stream::phone, from, w.right()) * phone_weight(w);
  }
  SyncMark* e1 = w ? gap_rightmost(Stream::word, w.right()) : nullptr;
  if (e1 == nullptr || e2 == nullptr || !is_defined(e2, Stream::word)) return t;
  e2 = gap_rightmost(Stream::word, e2);
  for (TokenAt x = token_inside(Stream::word, e1, e2); x;
       x = token_inside(Stream::word, x.right(), e2)) {
    SyncMark* end = lies_before(x.right(), at) ? x.right() : at;
    t += count_between(Stream::phone, x.left(), end) * phone_weight(x);
  }
  return t;
}

int insert_declined_target(SyncMark* at, double q, double p) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  SyncMark* nearest = nearest_left(Stream::F0, at);
  double range = 0;
  double baseline = 0;
  SyncMark* from = nullptr;
  if (same_gap(Stream::F0, v.last_target_right, nearest)) {
    range = v.f0_target_token.get(Field::F0_f0_amana);
    baseline = v.f0_target_token.get(Field::F0_f0_bline);
    from = v.last_target_right;
  } else if (const TokenAt before_at = token_left(Stream::F0, nearest)) {
    range = before_at.get(Field::F0_f0_amana);
    baseline = before_at.get(Field::F0_f0_bline);
    from = before_at.right();
  }
  double t = phones_since(from, at);
  const double saved_range = v.f0_range;
  const double saved_baseline = v.f0_baseline;
  v.f0_range = range;
  v.f0_baseline = baseline;
  decline_pitch(t);
  const int r = insert_f0_target(at, q, p);
  v.f0_range = saved_range;
  v.f0_baseline = saved_baseline;
  return proc.done(r);
}

}  // namespace korvan
