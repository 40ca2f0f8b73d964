// The velar /g/ and the flap /F/. The /g/ follows the vowels beside it like /k/ and has a voice
// bar like /b d/; the flap is a voiced tap with a short, weak release.
#include "rules/acoustics/consonant_rules.h"

namespace korvan {

using namespace consonant;  // NOLINT(google-build-using-namespace): the rules' own vocabulary

namespace {

// The first match wins, so a nasal is settled before the other tests, and a tense front vowel gets
// F2 2200 rather than the 2000 of the other front vowels. Whatever a branch leaves alone keeps the
// 300, 1500 and 2300 set at the top.
void g_onsets(const PhoneContext& p, const PhoneContext& b) {
  RuleVars& v = vars();
  const bool low_before = b.is("{low}") && same_syllable(b);
  v.f1_onset = 300;
  v.f2_onset = 1500;
  v.f3_onset = 2300;
  if (b.is("{nas}")) {
    no_onsets();
  } else if (tense_front(b) || b == 'y') {
    v.f2_onset = 2200;
    v.f3_onset = p.before_pause() ? 2900 : 2500;
  } else if (front_vowel(b)) {
    v.f2_onset = 2000;
    if (low_before) v.f1_onset = 400;
  } else if (b == 'l') {
    v.f2_onset = 1000;
  } else if (b == 'r') {
    v.f2_onset = 1680;
  } else if (b.is("{cent}")) {
    v.f2_onset = 1500;
    if (low_before) v.f1_onset = 400;
  } else if (b.is("{back}")) {
    v.f2_onset = 1000;
  }
}

// Apart from /w l/, which are tested first, a front vowel before the /g/ outweighs whatever
// follows it. With /i/ before and '#' after, F2 becomes 2000 and the '#' branch is not reached.
void g_offsets(const PhoneContext& b, const PhoneContext& n) {
  RuleVars& v = vars();
  v.f1_offset = 300;
  v.f2_offset = 1500;
  v.f3_offset = 2300;
  if (n.in("/w l/")) {
    v.f2_offset = 1150;
  } else if (front_vowel(b)) {
    v.f2_offset = 2000;
  } else if (front_vowel(n) || n == 'y') {
    v.f2_offset = 1900;
    v.f3_offset = 2400;
  } else if (n.is("{vow}")) {
    v.f2_offset = 1600;
    v.f3_offset = 2000;
  } else if (n == '#') {
    if (b == 'y') v.f2_offset = 1900;
  } else {
    v.f2_offset = 1600;
    v.f3_offset = 2300;
  }
}

// The values stand in the order release() passes them on: length, AF, A1F to A5F, AB. This burst
// thus lasts 10 with AF 65 and A2F 70; a zero from A1F to AB is not written to its stream.
constexpr Burst kOpenG = {10, 65, 0, 70, 0, 0, 0, 0};
constexpr Burst kPlainG = {10, 65, 0, 65, 0, 0, 0, 0};
constexpr Burst kRetroflexG = {10, 55, 0, 0, 60, 50, 0, 0};

const Burst& g_burst(const PhoneContext& p, const PhoneContext& b, const PhoneContext& n) {
  if (!p.ends(Stream::syllable)) {
    if (same_phone_next()) return kNoRelease;
    return n.is("{vow}") || n.in("/y w l/") ? kOpenG : kPlainG;
  }
  if (b.is("{low}")) return kPlainG;
  if (tense_front(b) || b == 'y') return kOpenG;
  if (b.is("{ret}")) return kRetroflexG;
  return kPlainG;
}

}  // namespace

int consonant_acoustics_g() {
  Procedure proc;
  if (!proc) return kFailed;
  PhoneContext p = phone();
  PhoneContext b = p.previous();
  PhoneContext n = p.next();
  Writes w;
  if (p.has(Field::phone_transition, Transition::asp)) {
    w << write_transition(Stream::AH, 50) << write_transition(Stream::AV, 0);
  }
  g_onsets(p, b);
  g_offsets(b, n);
  // The burst has to exist before voice_bar() runs, which takes the last Ms token for the burst,
  // sets AV 0 over it and leaves burst_mark at its start, where closure_silent() then stops.
  w << release(g_burst(p, b, n));
  if (p.before_pause()) w << post_pause_sources(45, 50);
  if (!voice_bar_excluded() && !p.before_pause()) w << voice_bar(true);
  w << closure_silent() << short_onset();
  return proc.done(w.held());
}

int consonant_acoustics_F() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = phone();
  PhoneContext b = p.previous();
  PhoneContext n = p.next();
  Writes w;
  // Written before the burst exists, the voice bar ends where the flap's last Ms token begins.
  if (!voice_bar_excluded()) w << voice_bar(false);
  f1(300, 300);
  f2(1600, 1600);
  f3(2500, 2500);
  if (tense_front(b)) {
    f2(1900, 1900);  // "city"
    f3(2700, 2700);
  } else if (front_y_or_palatal(b)) {
    v.f2_onset = 1600;
    v.f3_onset = 2500;
  } else if (b.is("{back}") || b == 'w') {
    f2(1400, 1600);
  }
  if (n.is("{pal}") || n == 'y' || (front_vowel(n) && n != 'A')) v.f2_offset = 1800;
  // by_voice() returns a reference to one of these temporaries, which live only until the end of
  // the statement, so its result must be used here and not be kept in a reference. The choice
  // moves the level 60 from A3F for a child to A4F or A5F for the others.
  w << release(
      by_voice({5, 45, 0, 0, 60, 0, 0, 0}, {5, 45, 0, 0, 0, 60, 0, 0}, {5, 45, 0, 0, 0, 0, 60, 0}));
  w << closure_silent();
  return proc.done(w.held());
}

}  // namespace korvan
