// What the stop rules share: the release burst grown at the stop's end, the silent closure, the
// voice bar under a voiced closure, and the release of a voiced stop into a pause.
//
// A stop's Ms tokens are 0, d and 0 (its onset, closure and offset); a burst adds one token of
// its own length behind them, so the phone grows at its end and the transition interval after
// it keeps its length.
#include "rules/acoustics/consonant_rules.h"

namespace korvan {
namespace consonant {
namespace {

// The left mark of the phone's last Ms token, or null.
SyncMark* last_ms_token_start() {
  TokenAt last = token_left(Stream::Ms, vars().phone_right);
  return last ? last.left() : nullptr;
}

}  // namespace

int release(const Burst& b) {
  return insert_release_burst(b.dur, b.af, b.a1f, b.a2f, b.a3f, b.a4f, b.a5f, b.ab);
}

const Burst& by_voice(const Burst& child, const Burst& low_or_gender_one, const Burst& other) {
  if (child_voice()) return child;
  return low_rate() || gender_one() ? low_or_gender_one : other;
}

void no_burst() { vars().burst_mark = vars().phone_right.get(); }

// AB 0 with it, so that the bypass of a burst (/p b/) begins a run of AB tokens from the phone's
// left edge: the default tracks then keep the burst instead of laying 0 over the whole phone.
int closure_silent() {
  if (!inside_phone(vars().burst_mark)) return kFailed;
  const Range closure = span(vars().phone_left, vars().burst_mark);
  const int r = write(Stream::AF, closure, 0);
  return r == kDone ? write(Stream::AB, closure, 0) : r;
}

bool voice_bar_excluded() {
  PhoneContext p = phone();
  return p.previous().is("{fric}") || voiceless_stop(p.previous()) || p.next().is("{fric}");
}

int voice_bar(bool silent_burst) {
  SyncMark* start = last_ms_token_start();
  if (start == nullptr) return kFailed;
  vars().burst_mark = start;
  if (!inside_phone(start)) return kFailed;
  RuleVars& v = vars();
  int r = write(Stream::TL, span(v.phone_left, v.burst_mark), 35);
  if (r == kDone) r = write(Stream::AV, span(v.phone_left, v.burst_mark), 35);
  if (r == kDone && silent_burst) r = write(Stream::AV, span(v.burst_mark, v.phone_right), 0);
  return r;
}

int post_pause_sources(int av, int ah) {
  const int d = transition_ms();
  if (d <= 0) return kFailed;
  RuleVars& v = vars();
  // A transition shorter than the 40 ms release ends the voicing at its own end.
  const int voiced = d < 30 ? d : 30;
  int r = voiced == d ? write_transition(Stream::AV, av)
                      : write(Stream::AV, span(v.phone_right, v.phone_right + ms(voiced)), av);
  if (r == kDone && d > 40) {
    r = write(Stream::AV, span(v.phone_right + ms(40), v.phone_time_mark), 0);
  }
  if (r == kDone) r = write_transition(Stream::AH, ah);
  return r;
}

int short_onset() {
  RuleVars& v = vars();
  if (SyncMark* start = last_ms_token_start()) v.burst_mark = start;
  if (!inside_phone(v.onset_transition_end)) return kFailed;
  return write(Stream::Ms, span(v.phone_left, v.onset_transition_end), 1);
}

}  // namespace consonant

int insert_release_burst(int dur, int af, int a1f, int a2f, int a3f, int a4f, int a5f, int ab) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (v.phone_right.get() == nullptr || !is_defined(v.phone_right, Stream::Ms)) {
    return proc.done(kFailed);
  }
  v.burst_mark = split_before(Stream::Ms, v.phone_right);
  const Range burst = span(v.burst_mark, v.phone_right);
  const struct {
    Stream stream;
    int value;
  } parallel[] = {{Stream::A1F, a1f}, {Stream::A2F, a2f}, {Stream::A3F, a3f},
                  {Stream::A4F, a4f}, {Stream::A5F, a5f}, {Stream::AB, ab}};
  for (const auto& [stream, value] : parallel) {
    if (value != 0 && write(stream, burst, value) != kDone) return proc.done(kFailed);
  }
  if (consonant::bind_transition() &&
      write(Stream::AF, span(v.phone_right, v.phone_time_mark), 0) != kDone) {
    return proc.done(kFailed);
  }
  int r = write(Stream::AF, burst, af);
  if (r == kDone) r = write(Stream::TL, burst, 0);
  if (r == kDone) r = write(Stream::Ms, burst, dur);
  return proc.done(r);
}

}  // namespace korvan
