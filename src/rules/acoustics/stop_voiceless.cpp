// The voiceless stops /p t k/: aspiration over the transition interval, the formant loci the
// neighbours pull the transitions towards, and the release burst that context chooses. The
// closure itself carries no frication.
#include "rules/acoustics/consonant_rules.h"

namespace korvan {

using namespace consonant;  // NOLINT(google-build-using-namespace): the rules' own vocabulary

namespace {

// Adjusts the loci 300, 1000 and 2500 that consonant_acoustics_p() sets just before, so it must
// run after them. The first match wins: a low vowel of the same syllable raises F1 to 500 and
// leaves F2 at 1000, even if it is a front vowel too.
void p_onsets(const PhoneContext& b) {
  RuleVars& v = vars();
  if (b.is("{low}") && same_syllable(b)) {
    v.f1_onset = 500;
  } else if (b.is("{cent}")) {
    v.f2_onset = 800;
  } else if (front_vowel(b) && !b.is("{tense}")) {
    v.f2_onset = 1200;  // "lip"
  } else if (front_y_or_palatal(b) || b.is("{alv}")) {
    v.f2_onset = 1500;
  } else if (b.is("{nas}")) {
    no_onsets();
  }
}

constexpr Burst kStrongP = {5, 60, 0, 0, 0, 0, 0, 70};
constexpr Burst kPhraseFinalP = {5, 70, 0, 0, 0, 0, 0, 70};
constexpr Burst kPlainP = {5, 50, 0, 0, 0, 0, 0, 70};

const Burst& p_burst(const PhoneContext& p) {
  PhoneContext b = p.previous();
  if (same_phone_next()) return kNoRelease;
  if (p.starts(Stream::word) && p.next().is("{vow}")) return kStrongP;  // "pin"
  if ((front_vowel(b) || b == 'l') && p.ends(Stream::word)) return kStrongP;
  if (b == 'l' && p.ends(Stream::inton_phr)) return kPhraseFinalP;
  return kPlainP;
}

}  // namespace

int consonant_acoustics_p() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = phone();
  PhoneContext b = p.previous();
  PhoneContext n = p.next();
  Writes w;
  w << write_transition(Stream::AV, 0);
  if (p.has(Field::phone_transition, Transition::asp)) {
    w << write_transition(Stream::AH, n == 'r' ? 65 : 60);
  }
  // Stands after the aspirated case, so that before a pause this AH level is the last one written
  // to the transition.
  if (p.before_pause()) {
    w << write_transition(Stream::AH, b.is("{vow}") && !front_vowel(b) ? 40 : 55);
  }
  f1(300, 300);
  f2(1000, 1000);
  f3(2500, 2500);
  p_onsets(b);
  if (p.on_mark_of(Stream::word)) v.f1_offset = 400;
  if (n.in("/a c/")) v.f2_offset = 800;
  if (front_y_or_palatal(n) || n == 'X' || n.is("{alv}")) v.f2_offset = 1500;
  // Has to follow the general F3 loci, since it replaces both ends: 2500 and 2500 become 1800 and
  // 2300.
  if (b.is("{ret}")) f3(1800, 2300);
  w << release(p_burst(p));
  w << closure_silent();
  return proc.done(w.held());
}

namespace {

// In "meet" the tense vowel matches the third test, so F2 starts at 1800 while F3 stays at the
// caller's 2600. When the /t/ starts its word that test is passed over, and a vowel that meets the
// wider last test gets F3 2800 as well.
void t_onsets(const PhoneContext& p, const PhoneContext& b) {
  RuleVars& v = vars();
  if (b.is("{nas}")) {
    no_onsets();
  } else if (b.is("{low}") && same_syllable(b)) {
    v.f1_onset = 500;
  } else if (!p.starts(Stream::word) && tense_front(b)) {
    v.f2_onset = 1800;  // "meet"
  } else if (front_y_or_palatal(b)) {
    v.f2_onset = 1800;
    v.f3_onset = 2800;
  }
}

}  // namespace

int consonant_acoustics_t() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  PhoneContext p = phone();
  PhoneContext n = p.next();
  Writes w;
  alveolar_high_loci();
  if (p.has(Field::phone_transition, Transition::asp)) {
    w << write_transition(Stream::AV, 0) << write_transition(Stream::AH, 63);
  }
  f1(300, 300);
  f2(1600, 1600);
  f3(2600, 2600);
  t_onsets(p, p.previous());
  if (front_y_or_palatal(n)) {
    // Before /A/ only F3 rises; F2 keeps its offset of 1600.
    v.f3_offset = 2700;
    if (n != 'A') v.f2_offset = 1700;
  }
  if (same_phone_next() || n == 'n') {
    // Sets burst_mark to phone_right, so that closure_silent() below writes AF 0 and AB 0 across
    // the whole phone. Some branch must set the mark for this phone, because closure_silent()
    // measures the closure by it.
    no_burst();  // "button": the closure opens through the nose
  } else if (!p.ends(Stream::syllable) && n == 'S') {
    w << release({5, 70, 0, 0, 0, 60, 0, 0});
  } else {
    w << release(by_voice({10, 70, 0, 0, 50, 0, 0, 0}, {10, 70, 0, 0, 0, 50, 0, 0},
                          {10, 70, 0, 0, 0, 0, 50, 0}));
  }
  if (p.before_pause()) w << write_transition(Stream::AV, 0) << write_transition(Stream::AH, 55);
  w << closure_silent();
  return proc.done(w.held());
}

}  // namespace korvan
