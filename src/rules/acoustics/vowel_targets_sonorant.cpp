// Formant targets of the sonorants that can stand in a nucleus: y, w, l, r and syllabic n, with
// their bandwidths, nasal resonances and the breath and length they take before a pause.
#include "rules/acoustics/nucleus_param_tracks.h"
#include "rules/acoustics/nucleus_params.h"
#include "rules/acoustics/vowel_targets_set.h"

namespace korvan {
namespace {

// phone_time_mark := one empty step right of the nucleus; whether the pause phone follows it.
bool pause_after_nucleus() {
  RuleVars& v = vars();
  if (!v.nucleus_right) return false;
  SyncMark* m = next_empty_mark(Stream::phone, v.nucleus_right);
  if (m == nullptr) return false;
  v.phone_time_mark = m;
  return PhoneContext(m, nullptr) == '#';
}

// The phone's middle part, between the ends of its transitions, lasts ms. Marks left over from
// an earlier phone (when this one's durations could not be crossed) would retime that phone
// instead: the middle must begin inside this one.
int middle_lasts(int ms_value) {
  RuleVars& v = vars();
  if (!distinct(v.onset_transition_end, v.offset_transition_start)) return kFailed;
  if (duration(v.phone_left, v.onset_transition_end) <= 0) return kFailed;
  return write(Stream::Ms, span(v.onset_transition_end, v.offset_transition_start), ms_value);
}

}  // namespace

int vowel_targets_y() {
  Procedure proc;
  if (!proc) return kFailed;
  const PhoneContext p = PhoneContext::current();
  const PhoneContext next = p.next();
  const bool function_word =
      token_right(Stream::word, vars().word_left).has(Field::word_function, Function::funct);
  f1(400);
  if (next == 'l' && next_in(p, Stream::syllable)) {
    onsets(400, 1640, 2440);
  } else if (function_word) {  // "you"
    onsets(400, 1760, 2360);
  } else if (next.in("/x X/") && next_in(p, Stream::syllable) && next.next() == 'l' &&
             !next.ends(Stream::syllable)) {
    f2(1600);
  } else {
    onsets(400, 1800, 2500);
  }
  return proc.done(kDone);
}

int vowel_targets_w() {
  Procedure proc;
  if (!proc) return kFailed;
  onsets(400, 1020, 2560);
  return proc.done(write(Stream::B3, PhoneContext::current().span(), 500));
}

int vowel_targets_l() {
  Procedure proc;
  if (!proc) return kFailed;
  const PhoneContext p = PhoneContext::current();
  if (write(Stream::B3, p.span(), 400) != kDone) return proc.done(kFailed);
  const PhoneContext prev = p.previous();
  if (prev.is("{vow}") && prev.is("{back}")) {  // "pool"
    f2(700);
  } else if (prev.is("{vow}") && prev.is("{front}")) {
    f2(900, 900);
  } else if (p.next() == 'y') {
    f2(1050, 1050);
  } else {
    f2(900);
  }
  f1(450);
  f3(3000);
  if (p.next().is("{vow}")) {
    vars().f1_offset = 300;
    vars().f2_offset = 1100;
  }
  return proc.done(kDone);
}

int vowel_targets_r() {
  Procedure proc;
  if (!proc) return kFailed;
  const PhoneContext p = PhoneContext::current();
  onsets(440, 1320, 1600);
  if (p.previous() == 'a') {  // "car"
    f1(520);
    f3(1800);
  } else if (p.previous() == 'c') {
    f1(520);
    f2(1240);
  }
  if (pause_after_nucleus())
    write(Stream::Ms, span(vars().nucleus_right, vars().phone_time_mark), 45);
  return proc.done(kDone);
}

namespace {

// The nasal resonances and bandwidths of a syllabic n, in this order; the first edit that fails
// ends the rule.
int n_resonances(const PhoneContext& p) {
  const struct {
    Stream stream;
    int value;
  } rows[] = {{Stream::FNZ, 450}, {Stream::FNP, 270}, {Stream::B2, 200},
              {Stream::B3, 300},  {Stream::B4, 500},  {Stream::B5, 500}};
  for (const auto& row : rows) {
    if (write(row.stream, p.span(), row.value) != kDone) return kFailed;
  }
  return kDone;
}

}  // namespace

int vowel_targets_n() {
  Procedure proc;
  if (!proc) return kFailed;
  const PhoneContext p = PhoneContext::current();
  if (n_resonances(p) != kDone) return proc.done(kFailed);
  f1(300, 300);
  f2(1600);
  f3(2500, 2500);
  if (p.next() == 'n' && next_in(p, Stream::word)) {  // "mitten nap"
    if (middle_lasts(40) != kDone) return proc.done(kFailed);
    vars().f2_offset = 1600;
    return proc.done(kDone);
  }
  if (middle_lasts(80) != kDone) return proc.done(kFailed);
  vars().f2_offset = 1900;
  if (p.next().is("{pal}") || p.next() == 'y') {
    vars().f2_offset = 2000;
    vars().f3_offset = 3300;
  }
  if (pause_after_nucleus()) {
    RuleVars& v = vars();
    if (write(Stream::AH, span(v.nucleus_right, v.phone_time_mark), 60) == kDone) middle_lasts(160);
  }
  return proc.done(kDone);
}

}  // namespace korvan
