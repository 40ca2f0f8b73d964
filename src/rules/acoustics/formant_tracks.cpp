// The F1 .. F5 tokens of one phone, from the onset and offset targets its rules left.
//
// An onset is written over the phone's first Ms token and an offset over its last; the frame
// driver interpolates between them, so the span between carries no token. Before that the
// targets are adjusted to the phone's neighbours: a consonant that opens the utterance, and a
// fricative before a pause, hold one value throughout. After writing, F1 is carried into the
// gap beside a voiced stop (the vowel's F1 holds into the closure), and after r the vowel's F3
// rises slowly from the r's low value over 64 ms instead of from an onset of its own.
#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/consonant_rules.h"
#include "rules/acoustics/formant_targets.h"

namespace korvan {
namespace {

constexpr int kVoicedStopGapMs = 25;  // the part of a gap next to a voiced stop left to the stop
constexpr int kRiseAfterRMs = 64;

struct Formant {
  Stream stream;
  Int& onset;
  Int& offset;
};

// Both targets one value: the one the phone reaches (its offset) when it has one.
void hold(Formant& f) {
  if (f.offset == -1) {
    f.offset = static_cast<int>(f.onset);
  } else {
    f.onset = static_cast<int>(f.offset);
  }
}

// An onset token over the phone's first Ms token and an offset token over its last, or one
// token over the whole phone when the two agree.
int write_track(const Formant& f) {
  RuleVars& v = vars();
  if (f.onset == -1) {
    if (f.offset == -1) return kDone;
    return write(f.stream, span(v.offset_transition_start, v.phone_right), f.offset);
  }
  if (f.onset == f.offset) return write(f.stream, span(v.phone_left, v.phone_right), f.onset);
  if (write(f.stream, span(v.phone_left, v.onset_transition_end), f.onset) != kDone) {
    return kFailed;
  }
  return write(f.stream, span(v.offset_transition_start, v.phone_right), f.offset);
}

bool voiced_stop(const PhoneContext& p) { return p.is("{stop}") && p.is("{voic}"); }

// The vowel's F1 offset held into the gap before a voiced stop, up to 25 ms before the stop.
int f1_into_gap_after(const PhoneContext& p, const Formant& f1) {
  RuleVars& v = vars();
  SyncMark* gap_end = next_empty_mark(Stream::phone, v.phone_right);
  if (gap_end == nullptr) return kDone;
  v.phone_time_mark = gap_end;
  if (!voiced_stop(p.next()) || f1.offset == -1) return kDone;
  if (duration(v.phone_right, gap_end) <= kVoicedStopGapMs) return kDone;
  return write(Stream::F1, span(v.phone_right, gap_end - ms(kVoicedStopGapMs)), f1.offset);
}

// The vowel's F1 onset reached 25 ms into the gap after a voiced stop (not in "ga").
int f1_into_gap_before(const PhoneContext& p, const Formant& f1) {
  RuleVars& v = vars();
  SyncMark* gap_start = prev_empty_mark(Stream::phone, v.phone_left);
  if (gap_start == nullptr) return kDone;
  v.phone_mid = gap_start;
  if (!voiced_stop(p.previous()) || (p.previous() == 'g' && p == 'a')) return kDone;
  if (f1.onset == -1 || duration(gap_start, v.phone_left) <= kVoicedStopGapMs) return kDone;
  return write(Stream::F1, span(gap_start + ms(kVoicedStopGapMs), v.phone_left), f1.onset);
}

// Whether the F3 rise after r (or, for /R/, after l or w) applies; binds phone_mid.
bool rises_after_r(const PhoneContext& p, const Formant& f3) {
  SyncMark* gap_start = prev_empty_mark(Stream::phone, vars().phone_left);
  if (gap_start == nullptr || (f3.onset == -1 && f3.offset == -1)) return false;
  vars().phone_mid = gap_start;
  const PhoneContext before = p.previous();
  return (before == 'r' && p.is("{vow}")) || (before.in("/l w/") && p == 'R');
}

int f3_rise_after_r(Formant& f3) {
  RuleVars& v = vars();
  if (f3.offset == -1) f3.offset = static_cast<int>(f3.onset);
  if (duration(v.phone_mid, v.phone_right) < kRiseAfterRMs + 1) {
    if (write(Stream::F3, span(v.offset_transition_start, v.phone_right), f3.offset) == kDone) {
      return kDone;
    }
  }
  return write(Stream::F3, span(v.phone_mid + ms(kRiseAfterRMs), v.phone_right), f3.offset);
}

// The phone begins at utterance_start: only empty marks lie between them (the first word's
// left mark is a mark of its own, one empty step after the utterance's).
bool opens_utterance(const PhoneContext& p) {
  SyncMark* start = vars().utterance_start;
  return start != nullptr && PhoneContext(start, nullptr).token() == p.token();
}

int write_tracks(const PhoneContext& p, Formant (&f)[5]) {
  const bool vowel = p.is("{vow}");
  if (write_track(f[0]) != kDone) return kFailed;
  if (vowel && f1_into_gap_after(p, f[0]) != kDone) return kFailed;
  if (vowel && f1_into_gap_before(p, f[0]) != kDone) return kFailed;
  if (write_track(f[1]) != kDone) return kFailed;
  const int f3 = rises_after_r(p, f[2]) ? f3_rise_after_r(f[2]) : write_track(f[2]);
  if (f3 != kDone) return kFailed;
  for (int i = 3; i < 5; ++i) {
    if (f[i].onset != -1 && write_track(f[i]) != kDone) return kFailed;
  }
  return kDone;
}

}  // namespace

int formant_tracks() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = PhoneContext::current();
  if (!p) return proc.done(kFailed);
  Formant f[5] = {{Stream::F1, v.f1_onset, v.f1_offset},
                  {Stream::F2, v.f2_onset, v.f2_offset},
                  {Stream::F3, v.f3_onset, v.f3_offset},
                  {Stream::F4, v.f4_onset, v.f4_offset},
                  {Stream::F5, v.f5_onset, v.f5_offset}};
  const bool fricative = p.is("{fric}");
  if (opens_utterance(p)) {
    if (!p.is("{vow}") && !fricative) {
      for (Formant& x : f) hold(x);
    }
  } else if (fricative && p.before_pause()) {
    for (Formant& x : f) x.offset = static_cast<int>(x.onset);
  }
  bind_transition_ends();
  for (Formant& x : f) {
    if (x.offset == -1 && x.onset != -1) x.offset = static_cast<int>(x.onset);
  }
  return proc.done(write_tracks(p, f));
}

}  // namespace korvan
