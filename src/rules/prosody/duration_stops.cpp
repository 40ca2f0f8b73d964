// The durations of the stops, the flap and the glottal stop. The rules of p, t and k also give
// an aspirated stop's transition interval its length, and several set the release before a pause.
#include "rules/prosody/duration_consonant.h"

namespace korvan {
namespace {

// The mark comes from mark_transition, so the rules below depend on the transition stage having
// run first.
bool aspirated(const Consonant& c) { return c.p.has(Field::phone_transition, Transition::asp); }

double duration_p(const Consonant& c) {
  // An aspirated p gets 50 in a stressed syllable; in an unstressed one it gets 40 at the word
  // start and 20 elsewhere.
  if (aspirated(c))
    c.set_transition(c.word_initial() && c.p.unstressed() ? 40 : c.p.unstressed() ? 20 : 50);
  double d = 60;
  if (c.q == 'p') {
    d = 30;
  } else if (c.q == '#') {
    d = 115;
  } else if (c.b.is("{vow}") && c.ends(Stream::syllable)) {
    d = 80;
  }
  // This comes after the aspiration length so that the release before a pause has the last word:
  // 50 set above becomes 40.
  if (c.before_pause()) c.set_transition(40);
  return d;
}

double body_of_t(const Consonant& c) {
  if (c.b == 's' && c.q == 's') return 35;
  if (c.q == 't') return 30;
  // A nasal before the t outranks the final cluster row: the t of "prints" before a pause gets 30,
  // that of "cats" 95.
  if (c.b.in("/n G/")) return 30;
  // Before S, a t that opens a stressed syllable gets 45; otherwise the phone after the S decides,
  // 65 for a pause and 35 for anything else.
  if (c.q == 'S') return c.opens_stressed_syllable() ? 45 : c.q2 == '#' ? 65 : 35;
  if (c.q == 's' && c.q2 == '#') return 95;
  if (c.q.is("{nas}")) return 75;
  if (c.opens_stressed_syllable()) return 60;
  return 50;
}

double duration_t(const Consonant& c) {
  if (aspirated(c)) c.set_transition(c.p.unstressed() ? 30 : 70);
  const double d = body_of_t(c);
  // The pause length must be set last: a final unstressed t that is marked aspirated would
  // otherwise keep 30 instead of 80.
  if (c.before_pause()) c.set_transition(80);
  return d;
}

double duration_k(const Consonant& c) {
  // A word-final k keeps its transition as it is, unless the pause row below sets it to 80.
  if (aspirated(c) && !c.ends(Stream::word)) c.set_transition(c.p.unstressed() ? 40 : 70);
  if (c.q == '#') c.set_transition(80);
  if (c.b.is("{nas}") && c.q.is("{con}")) return 30;
  if (stop_fric_nasal(c.b)) return 50;
  if (stop_fric_nasal(c.q)) return 50;
  if (c.q == 's') return 70;
  if (c.q.unstressed()) return 50;
  return 80;
}

double body_of_b(const Consonant& c) {
  if (c.q == 'f') return 100;
  if (c.b.is("{nas}")) return 45;
  // This must precede the general stop and fricative row, which would cut a word-initial b after a
  // fricative from 80 to 50.
  if (c.word_initial() && c.b.is("{fric}")) return 80;
  if (c.b.is("{stop}") || c.b.is("{fric}")) return 50;
  if (c.word_initial()) return 90;
  if (c.p.unstressed()) return 50;
  // When the unstressed neighbour is the last phone before a pause, the b is not shortened and
  // gets 80.
  if (c.q.unstressed() && !(c.q2 == '#')) return 50;
  return 80;
}

double duration_b(const Consonant& c) {
  const double d = body_of_b(c);
  if (c.before_pause()) c.set_transition(75);
  return d;
}

double body_of_d(const Consonant& c) {
  if (c.b == 'l') return 40;
  if (c.b.is("{nas}")) return 15;
  // The left d here follows a nasal itself, so a d after "nd" is cut to 15 just as the d right
  // after the nasal is.
  if (c.b == 'd' && c.b.previous().is("{nas}")) return 15;
  if (!c.ends(Stream::syllable) && c.q.is("{nas}")) return 60;
  if (c.p.unstressed()) return 45;
  if (c.q.is("{vow}") && !c.q.stressed()) return 45;
  if (c.b.is("{nas}") || c.b.is("{stop}")) return 45;
  if (aspirated(c)) return 35;
  if (c.ends(Stream::word)) return 60;
  if (c.ends(Stream::inton_phr)) return 60;
  if (c.q == 'Z') return 50;
  return 80;
}

double duration_d(const Consonant& c) {
  const double d = body_of_d(c);
  // After l a final d gets a release of 40 instead of 130; the duration from the table is not
  // changed by it.
  if (c.before_pause()) c.set_transition(c.b == 'l' ? 40 : 130);
  return d;
}

double duration_g(const Consonant& c) {
  // 70 stays when no branch holds, as for an unstressed g between a vowel and a pause.
  double d = 70;
  if (c.b.is("{stop}")) {
    d = 55;
  } else if (c.ends(Stream::word) && c.q == 'r') {
    d = 40;
  } else if (c.b.is("{nas}")) {
    d = 25;
  } else if (c.p.unstressed() && !(c.q == '#')) {
    d = 50;
  }
  if (c.before_pause()) c.set_transition(130);
  return d;
}

double duration_F(const Consonant& c) { return c.b.is("{nas}") ? 15 : 20; }
// The parameter is unused but needed, since timed_consonant takes its tables with this signature.
double duration_glottal(const Consonant&) { return 90; }

}  // namespace

int consonant_duration_p() { return timed_consonant<duration_p>(); }
int consonant_duration_t() { return timed_consonant<duration_t>(); }
int consonant_duration_k() { return timed_consonant<duration_k>(); }
int consonant_duration_b() { return timed_consonant<duration_b>(); }
int consonant_duration_d() { return timed_consonant<duration_d>(); }
int consonant_duration_g() { return timed_consonant<duration_g>(); }
int consonant_duration_F() { return timed_consonant<duration_F>(); }
int consonant_duration_glottal() { return timed_consonant<duration_glottal>(); }

}  // namespace korvan
