// The durations of the glides, liquids and nasals.
#include "rules/prosody/duration_consonant.h"

namespace korvan {
namespace {

// The cluster row comes first and ignores stress, so w after a voiceless stop keeps 20 even where
// an unstressed w gets 10.
double duration_w(const Consonant& c) {
  if (!c.starts(Stream::syllable) && voiceless_stop(c.b)) return 20;  // "twin", "quick"
  if (c.p.unstressed()) return 10;
  return 50;
}

double duration_y(const Consonant& c) {
  if (!c.starts(Stream::syllable) && stop_fric_nasal(c.b)) return 10;
  // This reads the mark that mark_transition left on the phone before, so the transitions must
  // have been marked before this rule runs.
  if (c.b.has(Field::phone_transition, Transition::asp)) return 10;
  // The bare test of c.b keeps a y without a left neighbour out of this row; it gets 50, as it
  // does after a pause.
  if (c.b && !(c.b == '#') && c.q == 'i') return 20;
  return 50;
}

double duration_l(const Consonant& c) {
  // A word-initial l is settled here. The || binds tighter than the conditional, so either an
  // obstruent before it or a phrase start gives 50.
  if (boundary_left(c.p.left(), Stream::word)) {
    return obstruent(c.b) || c.starts(Stream::inton_phr) ? 50 : 80;
  }
  if (c.b == 'n') return 20;
  const bool voiceless_before = c.b.is("{con}") && c.b.is("{~voic}");
  // b is named because the voiceless test does not take it; after another voiced stop, as in
  // "glue", the l gets 40.
  if (!c.starts(Stream::word) && (voiceless_before || c.b == 'b')) return 20;  // "play", "blue"
  return 40;
}

double duration_r(const Consonant& c) {
  // This must precede the cluster row, which would give an r after b 10 or 20 instead of 30.
  if (c.b.in("/m b/")) return 30;
  if (!c.starts(Stream::word) && (c.b.is("{stop}") || c.b.is("{fric}"))) {
    return c.q == '#' ? 20 : 10;
  }
  return c.p.unstressed() ? 40 : 50;
}

double body_of_n(const Consonant& c) {
  const PhoneContext& b = c.b;
  const PhoneContext& q = c.q;
  // A word-final n after these vowels ends here, so even before a pause it gets 90 and not the 100
  // of the pause row.
  if (b.in("/X x/") && c.ends(Stream::word)) return q == 'd' ? 100 : 90;
  if (b.in("/X x/") && !c.starts(Stream::syllable)) return b.previous() == 'm' ? 50 : 90;
  if (q.is("{vow}") && q.unstressed()) return 30;
  if (q == '#') return 100;
  if (b == '?') return 100;
  if (q == 'f') return 90;
  if (q == '?') return 45;
  if (q == 'n') return 30;
  if (b.is("{low}") && !c.ends(Stream::word) && q == 't') return 40;
  if (q == 's') return 70;
  // f and s have left with 90 and 70, so this 50 serves the other voiceless stops and fricatives.
  if (q.is("{~voic}") && (q.is("{stop}") || q.is("{fric}"))) return 50;
  if (!c.starts(Stream::syllable) && b.in("/y w/") && b.previous().is("{vow}")) return 75;
  if (!c.ends(Stream::syllable) && q == 'd') return 100;
  // A nucleus mark at the left edge of the n means that a nucleus begins with the n itself.
  if (boundary_right(c.p.left(), Stream::nucleus)) return 75;  // a syllabic n
  if (!c.starts(Stream::syllable) && b == 's') return 30;
  return 70;
}

double duration_n(const Consonant& c) {
  if (c.before_pause()) c.set_transition(80);
  return body_of_n(c);
}

double body_of_m(const Consonant& c) {
  const PhoneContext& b = c.b;
  const PhoneContext& q = c.q;
  if (b == 's' && !c.starts(Stream::syllable)) return 30;
  if (q.unstressed()) return 50;
  if (c.p.unstressed() && !(q == '#')) return 50;
  if (obstruent(b)) return 60;
  // A sentence start is asked before the word start, which would otherwise give 100 to an m inside
  // an utterance.
  if (c.starts(Stream::sentence)) return 80;
  if (boundary_right(c.p.left(), Stream::word) && !c.first_in_utterance()) return 100;
  if (q == 'm') return 20;
  // The lax vowel must be tested before the plain p row: m before p gets 60 after such a vowel and
  // 40 otherwise.
  if (b.is("{vow}") && !b.is("{tense}") && q == 'p') return 60;
  if (q == 'p') return 40;
  if (b.is("{nas}")) return 45;
  if (q == 'n') return 55;
  return 90;
}

double duration_m(const Consonant& c) {
  // A pause settles both lengths at once, so the rows of body_of_m are not asked at all.
  if (c.before_pause()) {
    c.set_transition(50);
    return 100;
  }
  return body_of_m(c);
}

double duration_G(const Consonant& c) {
  if (c.before_pause()) return c.p.unstressed() ? 85 : 120;
  // A velar stop in the same syllable, as in "ink", shortens G to 50 whatever the stress, so it
  // stands before the stress row.
  if (!c.ends(Stream::syllable) && c.q.is("{vel}") && c.q.is("{stop}")) return 50;
  if (c.p.unstressed()) return 80;
  if (obstruent(c.q)) return 80;
  return 100;
}

}  // namespace

int consonant_duration_w() { return timed_consonant<duration_w>(); }
int consonant_duration_y() { return timed_consonant<duration_y>(); }
int consonant_duration_l() { return timed_consonant<duration_l>(); }
int consonant_duration_r() { return timed_consonant<duration_r>(); }
int consonant_duration_n() { return timed_consonant<duration_n>(); }
int consonant_duration_m() { return timed_consonant<duration_m>(); }
int consonant_duration_G() { return timed_consonant<duration_G>(); }

}  // namespace korvan
