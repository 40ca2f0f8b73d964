// The nasals /n m G/: a nasal pole and, at the middle of the phone, a nasal zero; voicing that
// fades into a voiceless consonant after it ("tent", "lamp"); loci by place, pulled by the
// vowels beside them.
#include "rules/acoustics/consonant_rules.h"
#include "tessel/time/duration.h"

namespace korvan {

using namespace consonant;  // NOLINT(google-build-using-namespace): the rules' own vocabulary

namespace {

constexpr int kNasalZeroHz = 320;

// One FNZ target at the middle of the phone, and no other FNZ token over it. The phone's FNZ
// tokens go first: a target cannot be placed inside a token.
int nasal_zero() {
  RuleVars& v = vars();
  const std::int32_t d = duration(v.phone_left, v.phone_right);
  if (d == kNoDuration || erase(Stream::FNZ, span(v.phone_left, v.phone_right)) != kDone) {
    return kFailed;
  }
  // A nasal squeezed to no time by a fast speaking rate has no middle to place the zero at.
  if (d <= 0) return kFailed;
  return write(Stream::FNZ, point(v.phone_left + ms(d * 0.5)), kNasalZeroHz);
}

// After a sonorant and before a voiceless consonant the voicing falls through the nasal to one
// AV target at its end; false when the rule does not apply.
bool voicing_fades(bool before_any_stop, Writes& w) {
  PhoneContext p = phone();
  PhoneContext n = p.next();
  const bool voiceless_next = n.is("{~voic}") && n != '#';
  const std::int32_t d = duration(vars().phone_left, vars().phone_right);
  if (d <= 0) return false;  // unmeasurable or no instant for the target: voiced throughout
  if (!p.previous().is("{son}") || !(voiceless_next || (before_any_stop && n.is("{stop}")))) {
    return false;
  }
  w << erase(Stream::AV, p.span());
  w << write(Stream::AV, point_ending(vars().phone_right + ms(0)), 40);
  return true;
}

// The release of /n/ into a pause: a breathy, nasal interval whose voicing stops after 30 ms.
void n_before_pause(Writes& w) {
  RuleVars& v = vars();
  w << write_transition(Stream::AH, 45) << write_transition(Stream::FNZ, 250)
    << write_transition(Stream::FNP, 250);
  const int d = transition_ms();
  if (d > 30) {
    w << write(Stream::AV, span(v.phone_right, v.phone_right + ms(30)), 30);
    w << write(Stream::AV, span(v.phone_right + ms(30), v.phone_time_mark), 0);
  } else {
    w << write_transition(Stream::AV, 30);
  }
  w << write_phone(Stream::AV, 45);
}

// A voiceless stop before /n/ ("button") holds its last token 30 ms.
int hold_stop_before() {
  TokenAt transition = token_left(Stream::Ms, vars().phone_left);
  TokenAt last = transition ? token_left(Stream::Ms, transition.left()) : transition;
  if (!last) return kFailed;
  return write(Stream::Ms, span(last.left(), last.right()), 30);
}

}  // namespace

int consonant_acoustics_n() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = phone();
  PhoneContext b = p.previous();
  Writes w;
  v.f4_onset = 3400;
  v.f5_onset = 3800;
  w << write_phone(Stream::FNP, 270);
  if (!voicing_fades(true, w)) w << write_phone(Stream::AV, 48);
  if (p.before_pause()) n_before_pause(w);
  f1(300, 300);
  f2(1600, 1600);
  f3(2500, 2500);
  if (!p.starts(Stream::word) && tense_front(b)) {
    v.f2_onset = 1800;
    v.f3_onset = 2600;
  } else if (front_y_or_palatal(b)) {
    v.f2_onset = 1700;
  } else if (b == 'w' || b.is("{back}")) {
    v.f2_onset = 1200;
  }
  w << write_phone(Stream::B1, 40) << write_phone(Stream::B2, 300) << write_phone(Stream::B3, 260);
  w << nasal_zero();
  if (voiceless_stop(b)) w << hold_stop_before();
  return proc.done(w.held());
}

int consonant_acoustics_m() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = phone();
  PhoneContext b = p.previous();
  PhoneContext n = p.next();
  Writes w;
  w << write_phone(Stream::FNP, 270);
  if (p.on_mark_of(Stream::word)) {
    w << write_phone(Stream::AV, 57);
  } else if (!voicing_fades(false, w)) {
    w << write_phone(Stream::AV, 48);
  }
  f1(300, 200);
  f2(1000, 1000);
  v.f3_onset = 2500;
  if ((front_vowel(b) || b == 'y') && p.ends(Stream::word)) {
    v.f2_onset = 1100;
  } else if (b.in("/o u/")) {
    v.f2_onset = 850;
  } else if (b == 'l' && b.previous() == 'a' && b.previous().previous() == 'p') {
    v.f2_onset = 1400;  // "palm"
  }
  if (front_y_or_palatal(n)) v.f2_offset = 1500;
  if (b.is("{ret}")) v.f3_onset = 1800;
  v.f3_offset = 2300;
  if (p.before_pause()) w << write_transition(Stream::AH, 60);
  w << write_phone(Stream::B1, 80) << write_phone(Stream::B2, 175) << write_phone(Stream::B3, 120);
  w << nasal_zero();
  return proc.done(w.held());
}

namespace {

void ng_loci(const PhoneContext& p, const PhoneContext& b, const PhoneContext& n) {
  RuleVars& v = vars();
  v.f1_onset = 300;
  v.f2_onset = 1500;
  v.f3_onset = 2300;
  if (tense_front(b) || b == 'y') {
    v.f2_onset = 2000;
    if (p.before_pause()) v.f3_onset = 2500;
  } else if (front_vowel(b)) {
    v.f2_onset = p.before_pause() ? 1900 : 2200;
    v.f3_onset = 2500;
  } else if (b.in("/r l/") && same_syllable(b)) {
    v.f1_onset = 500;
    if (b == 'r') v.f2_onset = 1680;
  }
  v.f1_offset = 300;
  v.f2_offset = 1600;
  v.f3_offset = 2300;
  if (front_vowel(b)) {
    v.f2_offset = 2000;
  } else if (n.is("{vow}") && !front_vowel(n)) {
    v.f3_offset = 2000;  // F2 stays at 1600
  } else if (n == 'w') {
    v.f2_offset = 1150;
  } else if (n == '#' && b == 'y') {
    v.f2_offset = 2200;
  }
}

}  // namespace

int consonant_acoustics_G() {
  Procedure proc;
  if (!proc) return kFailed;
  PhoneContext p = phone();
  Writes w;
  vars().f5_onset = 4400;
  if (!voicing_fades(false, w)) w << write_phone(Stream::AV, 50);
  w << write_phone(Stream::FNP, 270);
  if (p.before_pause()) w << write_transition(Stream::AH, 50);
  ng_loci(p, p.previous(), p.next());
  w << write_phone(Stream::B2, 150) << write_phone(Stream::B3, 150);
  w << nasal_zero();
  return proc.done(w.held());
}

}  // namespace korvan
