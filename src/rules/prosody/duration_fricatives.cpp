// The durations of the fricatives.
#include "rules/prosody/duration_consonant.h"

namespace korvan {
namespace {

// A pause is neither class, so callers test '#' for themselves.
bool fric_or_stop(const PhoneContext& x) { return x.is("{fric}") || x.is("{stop}"); }

// The first row that holds wins, and the left neighbour is asked before the right: between two
// stops an f gets 110, not 70.
double duration_f(const Consonant& c) {
  if (fric_or_stop(c.b)) return 110;
  if (fric_or_stop(c.q)) return 70;
  // The exception for '#' lets an f in an unstressed syllable before a pause go on to 150 instead
  // of stopping at 100.
  if (c.p.unstressed() && !(c.q == '#')) return 100;
  if (c.q.unstressed()) return 100;
  return 150;
}

double duration_v(const Consonant& c) {
  if (c.q.unstressed()) return 60;
  // This row must stay above the test of the current phone's stress, or a v in an unstressed final
  // syllable would drop from 150 to 60.
  if (c.q == '#') return 150;
  if (c.p.unstressed()) return 60;
  if (stop_fric_nasal(c.b)) return 50;
  if (stop_fric_nasal(c.q)) return 50;
  return 80;
}

// s before t: "mists", "list", "best".
double s_before_t(const Consonant& c) {
  // Neither the s nor the t may end its word, so that the phone after the t still belongs to the
  // same cluster. In "mists" before a pause the first s gets 110, elsewhere 55.
  const bool within = !c.ends(Stream::word) && !c.q.ends(Stream::word);
  if (c.word_initial()) return 100;
  if (within && c.q2 == 's') return c.q2.next() == '#' ? 110 : 55;
  if (c.q.ends(Stream::word) && c.q2 == '#') return 150;
  if (c.q.stressed() && c.q2 == '#') return 180;
  return 80;
}

double duration_s(const Consonant& c) {
  const PhoneContext& b = c.b;
  const PhoneContext& q = c.q;
  if (q == 's') return 30;
  if (b.is("{alv}") && !c.starts(Stream::syllable) && q.is("{alv}") && !c.ends(Stream::syllable)) {
    return 80;
  }
  if (!c.starts(Stream::word) && b == 't') {
    // This is the second s of "mists", which gets the same pair of values as the first one does in
    // s_before_t.
    if (b.previous() == 's' && !b.starts(Stream::word)) return q == '#' ? 110 : 55;
    return 80;
  }
  if (stop_fric_nasal(b)) return 100;
  if (q.is("{fric}")) return 100;
  if (q.is("{vow}") && q.unstressed()) return 100;
  if (q == 't') return s_before_t(c);
  // Unstressed vowels have already left with 100 and t with its own table, so 120 goes to the
  // remaining unstressed neighbours.
  if (q.unstressed()) return 120;
  if (q == 'n' && c.q2 == '#') return 140;
  // A p or k that is itself followed by a pause fails this row and goes on to 100 or 140, by the
  // stress of the s.
  if (voiceless_stop(q) && !(c.q2 == '#')) return 100;
  if (q == '#') return 200;
  if (c.p.unstressed()) return 100;
  return 140;
}

double duration_z(const Consonant& c) {
  if (c.word_initial()) return 130;
  if (c.q == '#') return 150;
  if (c.q.unstressed()) return 85;
  if (c.p.unstressed()) return 85;
  if (c.q.is("{fric}")) return 50;
  if (c.q.is("{stop}")) return 85;
  if (!c.starts(Stream::syllable) && c.b == 'd') return 80;
  return 100;
}

double body_of_S(const Consonant& c) {
  if (c.b == 't' && !c.starts(Stream::syllable)) return c.q == '#' ? 160 : 75;
  if (c.q == '#') return c.p.unstressed() ? 150 : 180;
  if (c.q.is("{fric}")) return 90;
  if (c.b.is("{nas}")) return 100;
  if (c.q.is("{stop}") || c.q.is("{nas}")) return 110;
  if (c.p.unstressed()) return 100;
  if (c.q.unstressed()) return 125;
  return 150;
}

// The shortening applies to whatever the table gave: 150 becomes 99 after a fricative, and 180
// before a pause becomes 118.8.
double duration_S(const Consonant& c) {
  const double d = body_of_S(c);
  return c.b.is("{fric}") ? d * 0.66 : d;
}

double duration_Z(const Consonant& c) {
  if (c.q == '#') return 100;
  if (c.b == 'd') return 50;
  return 80;
}

double duration_T(const Consonant& c) {
  double d = 115;
  if (stop_fric_nasal(c.b) || c.q.is("{fric}")) {
    d = 70;
  } else if (c.q.unstressed() || (c.p.unstressed() && !(c.q == '#'))) {
    d = 80;
  }
  // The transition length is set apart from d, so the phone's own duration stays as the rows above
  // chose it.
  if (c.before_pause()) c.set_transition(40);
  return d;
}

double duration_D(const Consonant& c) {
  if (c.b == '#' || c.first_in_utterance()) return 15;
  // Stress is asked before the pause here, so an unstressed D before a pause gets 50 and only
  // other ones reach 150.
  if (c.p.unstressed()) return 50;
  if (c.q == '#') return 150;
  if (c.ends(Stream::word)) return 120;
  return 50;
}

}  // namespace

int consonant_duration_f() { return timed_consonant<duration_f>(); }
int consonant_duration_v() { return timed_consonant<duration_v>(); }
int consonant_duration_s() { return timed_consonant<duration_s>(); }
int consonant_duration_z() { return timed_consonant<duration_z>(); }
int consonant_duration_S() { return timed_consonant<duration_S>(); }
int consonant_duration_Z() { return timed_consonant<duration_Z>(); }
int consonant_duration_T() { return timed_consonant<duration_T>(); }
int consonant_duration_D() { return timed_consonant<duration_D>(); }

}  // namespace korvan
