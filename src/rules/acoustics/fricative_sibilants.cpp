// The sibilants /s z S Z/: strong frication high in the spectrum, where the voice decides which
// formants carry it (a smaller vocal tract puts the noise higher, and 8000 Hz leaves no room for
// the fifth formant).
#include "rules/acoustics/consonant_rules.h"

namespace korvan {

using namespace consonant;  // NOLINT(google-build-using-namespace): the rules' own vocabulary

namespace {

// Only onsets are set here. `formant_tracks` copies an onset into an offset still at -1, so each
// locus ends up as one value over the phone. For a child voice the locus sits in F3, which is why
// the callers skip their own `f3` there: 2600 would overwrite the 3400 or 3800.
void sibilant_voice_loci() {
  RuleVars& v = vars();
  if (low_rate()) {
    if (child_voice()) {
      v.f3_onset = 3800;
    } else {
      v.f4_onset = gender_one() ? 3800 : 3500;
    }
  } else if (child_voice()) {
    v.f3_onset = 3400;
  } else if (gender_one()) {
    v.f4_onset = 4700;
  } else {
    v.f4_onset = 4000;
    v.f5_onset = 4300;
  }
}

void s_loci(const PhoneContext& p) {
  RuleVars& v = vars();
  PhoneContext b = p.previous();
  PhoneContext n = p.next();
  v.f1_onset = 300;
  v.f1_offset = 300;
  // The starting values, 1260 in and 1360 out; the tests below replace the onset from the phone
  // before and the offset from the phone after, independently.
  f2(1260, 1360);
  if (!child_voice()) f3(2600, 2600);
  // The stronger pull to 1800 applies only inside a word; at a word start the milder test below
  // decides.
  if (!p.starts(Stream::word) && tense_front(b)) {
    v.f2_onset = 1800;
  } else if (front_y_or_palatal(b)) {
    v.f2_onset = 1460;
    if (!child_voice()) v.f3_onset = 2600;
  }
  if (front_y_or_palatal(n)) {
    // Before `A` the F2 offset stays at 1360.
    if (n != 'A') v.f2_offset = 1560;
    if (!child_voice()) v.f3_offset = 2600;
  }
}

}  // namespace

int consonant_acoustics_s() {
  Procedure proc;
  if (!proc) return kFailed;
  PhoneContext p = phone();
  Writes w;
  sibilant_voice_loci();
  const bool nasal_next = !p.ends(Stream::syllable) && p.next().is("{nas}");
  w << write_phone(Stream::AF, nasal_next ? 60 : 70);  // "smile"
  if (low_rate() || gender_one()) w << write_phone(Stream::A4F, 50);
  if (child_voice()) w << write_phone(Stream::A3F, 50);
  w << write_phone(Stream::A5F, 50);
  s_loci(p);
  return proc.done(w.held());
}

int consonant_acoustics_z() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = phone();
  Writes w;
  sibilant_voice_loci();
  w << write_phone(Stream::AF, 65);
  if (child_voice()) w << write_phone(Stream::A3F, 50);
  w << write_phone(Stream::A4F, 50) << write_phone(Stream::A5F, 50);
  // Must precede `voicing_targets`, which measures the phone with its edge tokens already at 0 ms.
  // A remaining 60 ms gets one target of 37 at 30 ms; 100 ms between two sonorants gets targets at
  // 40 and 60 ms.
  w << zero_edge_tokens();
  w << voicing_targets(37, true);
  f1(300, 300);
  v.f2_onset = 1600;
  if (!child_voice()) f3(2600, 2600);
  if (!p.starts(Stream::syllable) && p.previous() == 'l') v.f2_onset = 1000;
  PhoneContext n = p.next();
  // Written last so that 0 replaces the voicing targets; no syllable test, so it also applies
  // across a boundary.
  if (voiceless_fricative(n) || voiceless_stop(n)) w << write_phone(Stream::AV, 0);  // "newsprint"
  return proc.done(w.held());
}

int consonant_acoustics_S() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = phone();
  PhoneContext b = p.previous();
  v.f1_onset = 300;
  v.f2_onset = 1560;
  v.f3_onset = 2400;
  f4(3600, 3600);
  v.f5_onset = 4000;
  if (b.is("{alv}") || b.is("{pal}") || front_vowel(b)) v.f2_onset = 1800;
  if (b == 't' && same_syllable(b)) {  // the affricate of "church"
    v.f3_onset = 2600;
    f4(3800, 3800);
    // The one case where F3 moves, from 2600 down to 2200; otherwise the offset follows the onset.
    if (p.next() == 'R') v.f3_offset = 2200;
  }
  // No AV is written here; `phone_defaults` lays 0 over a non-sonorant phone that has none.
  Writes w;
  w << write_phone(Stream::AF, 55);
  if (child_voice()) w << write_phone(Stream::A2F, 59);
  w << write_phone(Stream::A3F, 62) << write_phone(Stream::A4F, 62);
  return proc.done(w.held());
}

int consonant_acoustics_Z() {
  Procedure proc;
  if (!proc) return kFailed;
  PhoneContext p = phone();
  f1(300, 300);
  f2(1700, 1700);
  f3(2300, 2300);
  f4(3300, 3300);
  // Either phone's transition is enough to voice the whole phone at 40.
  const bool voiced = p.has(Field::phone_transition, Transition::tvoic) ||
                      p.previous().has(Field::phone_transition, Transition::tvoic);
  Writes w;
  w << write_phone(Stream::AF, 65) << write_phone(Stream::AV, voiced ? 40 : 0);
  w << write_phone(Stream::A3F, 65) << write_phone(Stream::A4F, 50);
  return proc.done(w.held());
}

}  // namespace korvan
