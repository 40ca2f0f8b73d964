// The liquids /l r/ and the glides /w y/ outside a nucleus: voiced, with onset loci only where
// the vowel after them takes over the transition. After /p/, and after a voiceless fricative,
// the /r/ is devoiced: its voicing comes from what lies around it rather than a value of its own.
#include "rules/acoustics/consonant_rules.h"
#include "tessel/machine/edits.h"
#include "tessel/machine/state.h"

namespace korvan {

using namespace consonant;  // NOLINT(google-build-using-namespace): the rules' own vocabulary

namespace {

// m leaves the AV stream, so that the AV tokens beside it join; only where an empty step of AV
// lies on one side of it, as the run time cannot part two tokens.
int leave_av(SyncMark* m) {
  if (m == nullptr || !is_defined(m, Stream::AV)) return kFailed;
  if (left_link(m, Stream::AV).mark() == nullptr && right_link(m, Stream::AV).mark() == nullptr) {
    return kFailed;
  }
  Timepoint at;
  at.mark = m;
  machine_state().left = at;
  return rule_result(delete_left_sync(Stream::AV));
}

// Whether m can become a mark of AV: it is one, or it lies in an empty step of the stream (the
// run time refuses to place a mark inside a token).
bool can_join_av(SyncMark* m) {
  if (is_defined(m, Stream::AV)) return true;
  SyncMark* before = nearest_left(Stream::AV, m);
  return before != nullptr && right_link(before, Stream::AV).mark() != nullptr;
}

void r_loci(const PhoneContext& b, const PhoneContext& n) {
  RuleVars& v = vars();
  v.f1_onset = 400;
  if (b == 'T' || b.is("{alv}") || b.is("{pal}") || front_vowel(b)) {
    f2(1200, -1);
    f3(1800, -1);
  } else if (b == 'p') {
    f2(1400, -1);
    f3(1680, -1);
  } else if (b.is("{lab}")) {
    f2(1100, -1);
    f3(1680, -1);
  } else if (b.is("{con}")) {
    f2(1280, -1);
    f3(1800, -1);
  } else {
    f2(1000, -1);
    f3(1600, -1);
  }
  if (n == 'T' || n.is("{alv}") || n.is("{pal}") || front_vowel(n)) {
    v.f2_offset = 1200;
    v.f3_offset = 1800;
  }
}

}  // namespace

int consonant_acoustics_l() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = phone();
  const bool word_start = p.on_mark_of(Stream::word);
  v.f1_onset = 300;
  v.f2_onset = front_vowel(p.previous()) && !p.ends(Stream::inton_phr) ? 1050 : 1100;
  v.f3_onset = word_start ? 2800 : 3000;
  Writes w;
  w << write_phone(Stream::AV, word_start ? 50 : 55);
  if (p.before_pause()) w << write_transition(Stream::AH, 45);
  return proc.done(w.held());
}

int consonant_acoustics_r() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = phone();
  PhoneContext b = p.previous();
  Writes w;
  r_loci(b, p.next());
  w << write_phone(Stream::AV, 50);
  if (b == 'p' && same_syllable(b)) {  // "pray"
    w << erase(Stream::AV, p.span()) << leave_av(v.phone_right);
  } else if (b == 'b') {
    v.f2_onset = 960;
    v.f3_onset = 1560;
  }
  SyncMark* fricative_end = prev_empty_mark(Stream::phone, v.phone_left);
  if (voiceless_fricative(b) && same_syllable(b) && fricative_end != nullptr) {  // "fry"
    v.phone_mid = fricative_end;
    if (can_join_av(v.phone_mid)) {
      project(v.phone_mid, {Stream::AV});
      w << leave_av(v.phone_left);
    } else {
      w << kFailed;
    }
  }
  w << write_phone(Stream::B2, 100) << write_phone(Stream::B3, 120);
  return proc.done(w.held());
}

int consonant_acoustics_w() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = phone();
  PhoneContext b = p.previous();
  v.f1_onset = 290;
  v.f2_onset = 610;
  v.f3_onset = 2300;
  Writes w;
  w << write_phone(Stream::AV, 50);
  if ((b.is("{alv}") || b.is("{pal}") || b.is("{vel}")) && same_syllable(b)) {
    v.f2_onset = 750;  // "twin", "quick"
  } else if (front_vowel(p.next())) {
    v.f2_onset = 750;
  } else if (b.is("{ret}")) {
    f3(1800, 2300);
  }
  w << write_phone(Stream::B2, 80) << write_phone(Stream::B3, 60);
  return proc.done(w.held());
}

int consonant_acoustics_y() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  v.f1_onset = 300;
  v.f2_onset = 2100;
  v.f3_onset = 2900;
  Writes w;
  w << write_phone(Stream::AV, 58) << write_phone(Stream::B2, 250) << write_phone(Stream::B3, 500);
  return proc.done(w.held());
}

}  // namespace korvan
