// The velar /k/: its loci follow the vowels on both sides most of all the stops (the tongue
// meets the palate further forward before a front vowel), and its burst lies in the second or
// third formant's region by the vowel it releases into.
#include "rules/acoustics/consonant_rules.h"

namespace korvan {

using namespace consonant;  // NOLINT(google-build-using-namespace): the rules' own vocabulary

namespace {

int k_aspiration(const PhoneContext& p) {
  const PhoneContext b = p.previous();
  int ah = 60;
  if (p.before_pause()) ah = b.in("/i e/") ? 50 : b == 'I' ? 60 : 55;
  if (!p.stressed()) ah -= 5;
  Writes w;
  w << write_transition(Stream::AV, 0) << write_transition(Stream::AH, ah);
  return w.held() ? kDone : kFailed;
}

void k_onsets(const PhoneContext& p, const PhoneContext& b) {
  RuleVars& v = vars();
  const bool low_before = b.is("{low}") && same_syllable(b);
  if (b.is("{nas}")) {
    no_onsets();
  } else if (b.in("/e y/")) {
    v.f2_onset = 1900;
    v.f3_onset = 2500;
  } else if (b == 'i') {
    v.f2_onset = 2100;
  } else if (front_vowel(b)) {
    v.f2_onset = 1900;
    if (low_before) v.f1_onset = 500;
  } else if (b.is("{back}") && b != 'u' && p.before_pause()) {
    v.f1_onset = b == 'c' ? 500 : 400;
  } else if (b.in("/r l/") && same_syllable(b)) {
    v.f1_onset = 500;
  }
  if (b.is("{ret}")) {
    v.f2_onset = 1680;
  } else if (b.is("{cent}")) {
    v.f2_onset = 1760;
    if (low_before) v.f1_onset = 500;
  } else if (b == 'o') {
    v.f2_onset = 960;
  } else if (b == 'u') {
    v.f2_onset = 1000;
  }
}

void k_offsets(const PhoneContext& p, const PhoneContext& b, const PhoneContext& n) {
  RuleVars& v = vars();
  v.f1_offset = 300;
  v.f3_offset = 2300;
  if (front_y_or_palatal(n) || n.is("{alv}")) {
    v.f2_offset = 1900;
    v.f3_offset = !p.ends(Stream::syllable) && n.in("/i e y/") ? 2500 : 2600;
  } else if (n.is("{cent}")) {
    v.f2_offset = 1600;
    v.f3_offset = 2000;
  } else if (n.is("{back}")) {
    v.f2_offset = 1150;
    v.f3_offset = 2000;
  } else if (n == 'w') {
    v.f2_offset = 1150;
  } else if (n == '#') {
    if (b.in("/i e y/")) v.f2_offset = 1900;
  } else {
    v.f2_offset = 1600;
  }
}

constexpr Burst kKey = {10, 70, 0, 0, 60, 0, 0, 0};
constexpr Burst kKept = {10, 60, 0, 70, 0, 0, 0, 0};
constexpr Burst kCar = {10, 70, 0, 70, 0, 0, 0, 0};
constexpr Burst kQuick = {10, 70, 0, 60, 0, 0, 0, 0};
constexpr Burst kClip = {10, 70, 0, 65, 0, 0, 0, 0};
constexpr Burst kPlain = {10, 65, 0, 60, 0, 0, 0, 0};
constexpr Burst kFrontEnd = {10, 60, 0, 0, 60, 0, 0, 0};
constexpr Burst kRetroflexEnd = {10, 60, 0, 0, 70, 0, 0, 0};
constexpr Burst kEnd = {10, 65, 0, 70, 0, 0, 0, 0};

// The burst within a syllable ("key", "cat", "quick") and at its end ("picnic", "back").
const Burst& k_burst(const PhoneContext& p, const PhoneContext& b, const PhoneContext& n) {
  if (!p.ends(Stream::syllable)) {
    if (n.in("/i e y/")) return kKey;
    if (front_vowel(n)) return kKept;
    if (n.is("{vow}")) return kCar;
    if (n == 'w') return kQuick;
    if (n.in("/r l/")) return kClip;
    return kPlain;
  }
  if (n.is("{stop}") || n.is("{nas}")) return kKept;
  if (front_vowel(b) || b.in("/y X/")) return kFrontEnd;
  if (b.is("{cent}")) return kCar;
  if (b.is("{ret}")) return kRetroflexEnd;
  return kEnd;
}

}  // namespace

int consonant_acoustics_k() {
  Procedure proc;
  if (!proc) return kFailed;
  PhoneContext p = phone();
  PhoneContext b = p.previous();
  PhoneContext n = p.next();
  Writes w;
  if (p.has(Field::phone_transition, Transition::asp)) w << k_aspiration(p);
  vars().f1_onset = 300;
  vars().f2_onset = 1500;
  vars().f3_onset = 2300;
  k_onsets(p, b);
  vars().f2_offset = 1500;  // the offset locus, which a pause keeps
  k_offsets(p, b, n);
  if (!p.ends(Stream::syllable) && same_phone_next()) {
    no_burst();
  } else {
    w << release(k_burst(p, b, n));
  }
  w << closure_silent();
  return proc.done(w.held());
}

}  // namespace korvan
