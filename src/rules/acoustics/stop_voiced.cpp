// The voiced stops /b d g/ and the flap /F/. Their closure carries a voice bar (low voicing
// with a steep spectral tilt) unless a fricative or voiceless stop lies next to it; /b d g/
// start with a 1 ms onset, so that their transitions begin at once, and before a pause they
// release into a short voiced, then breathy, interval.
#include "rules/acoustics/consonant_rules.h"

namespace korvan {

using namespace consonant;  // NOLINT(google-build-using-namespace): the rules' own vocabulary

namespace {

constexpr Burst kWeakB = {5, 43, 0, 0, 0, 0, 0, 70};
constexpr Burst kPlainB = {5, 60, 0, 0, 0, 0, 0, 70};

// The syllable that begins at phone_right is unstressed.
bool unstressed_syllable_after() {
  SyncMark* r = vars().phone_right;
  return is_defined(r, Stream::syllable) && token_right(Stream::syllable, r).value() == 0;
}

void b_loci(const PhoneContext& b, const PhoneContext& n) {
  RuleVars& v = vars();
  f1(200, 200);
  f2(1000, 1000);
  f3(2500, 2500);
  if (b.is("{nas}")) no_onsets();
  if (b.is("{cent}")) v.f2_onset = 800;
  if (n == 'U') v.f2_offset = 800;  // "book"
  if (front_y_or_palatal(b)) v.f2_onset = 1500;
  if (front_y_or_palatal(n)) v.f2_offset = 1500;
  if (n == 'l') v.f2_offset = 1100;
  if (b.is("{ret}")) f3(1800, 2300);
  if (n.is("{ret}")) v.f3_offset = 1800;
}

}  // namespace

int consonant_acoustics_b() {
  Procedure proc;
  if (!proc) return kFailed;
  PhoneContext p = phone();
  PhoneContext n = p.next();
  Writes w;
  if (n.in("/r l/")) w << write_transition(Stream::AV, 50);
  b_loci(p.previous(), n);
  if (same_phone_next()) {
    w << release(kNoRelease);
  } else {
    w << release(p.before_pause() || unstressed_syllable_after() ? kWeakB : kPlainB);
  }
  if (p.before_pause()) w << post_pause_sources(50, 50);
  if (!voice_bar_excluded()) w << voice_bar(true);
  w << closure_silent() << short_onset();
  return proc.done(w.held());
}

namespace {

void d_loci(const PhoneContext& p, const PhoneContext& b, const PhoneContext& n) {
  RuleVars& v = vars();
  alveolar_high_loci();
  f1(200, 200);
  f2(1600, 1600);
  f3(2600, 2600);
  if (b.is("{nas}")) {
    no_onsets();
  } else if (!p.starts(Stream::word) && tense_front(b)) {
    v.f2_onset = 1900;
    v.f3_onset = 2700;
  } else if (front_y_or_palatal(b)) {
    v.f2_onset = 1600;
    v.f3_onset = 2600;
  } else if (b == 'l') {
    v.f2_onset = 1100;
  }
  if (n.is("{pal}") || n == 'y' || tense_front(n)) {
    v.f2_offset = 1800;
    v.f3_offset = 2700;
  } else if (n == 'l') {
    v.f2_offset = 1100;
  }
}

int d_release(const PhoneContext& n) {
  if (same_phone_next()) return release(kNoRelease);
  if (n.is("{alv}") && n.is("{stop}") && n.ends(Stream::inton_phr)) {
    return release({10, 70, 0, 0, 0, 60, 0, 0});
  }
  if (n.is("{stop}") || (n == 'n' && n.ends(Stream::nucleus))) return release(kNoRelease);
  // A weaker burst at the word's end and into an unstressed syllable ("ready").
  const bool weak =
      vars().phone_right.get() == vars().word_right.get() || unstressed_syllable_after();
  const int af = weak ? 58 : 60;
  return release(by_voice({10, af, 0, 0, 60, 0, 0, 0}, {10, af, 0, 0, 0, 60, 0, 0},
                          {10, af, 0, 0, 0, 0, 60, 0}));
}

}  // namespace

int consonant_acoustics_d() {
  Procedure proc;
  if (!proc) return kFailed;
  PhoneContext p = phone();
  PhoneContext b = p.previous();
  PhoneContext n = p.next();
  Writes w;
  if (n.in("/r l/")) w << write_transition(Stream::AV, 50);
  d_loci(p, b, n);
  w << d_release(n);
  if (p.before_pause()) {
    w << (b == 'l' ? write_transition(Stream::AH, 60) : post_pause_sources(45, 55));
  }
  if (!voice_bar_excluded() && b != 'l') w << voice_bar(true);
  w << closure_silent() << short_onset();
  return proc.done(w.held());
}

}  // namespace korvan
