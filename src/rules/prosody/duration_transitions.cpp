// The transition interval behind a phone: whether it is aspirated or voiced, and how long it
// lasts, from the phone P and its right neighbour Q across the interval R..T. The tables are
// first match wins; a group is entered on its test of P alone, and a group whose rows all fail
// gives its own last value.
#include <algorithm>

#include "rules/prosody/duration_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using P = const PhoneContext&;

// P, Q and the marks that every table reads. R..T is empty in the phone stream, so a step right
// from R can also meet a boundary that lies at T, while a step left from R cannot.
struct Neighbours {
  PhoneContext p, q;
  SyncMark* r;  // behind P
  SyncMark* t;  // the end of the transition interval
  // Boundary tests: "at R" steps right from R, "left of R" steps left from it, "at T" right of T.
  bool syl_at_r() const { return boundary_right(r, Stream::syllable); }
  bool syl_left_of_r() const { return boundary_left(r, Stream::syllable); }
  bool syl_at_t() const { return boundary_right(t, Stream::syllable); }
  bool word_at_r() const { return boundary_right(r, Stream::word); }
  bool word_at_t() const { return boundary_right(t, Stream::word); }
};

// The class {son} takes in vowels too, so they are shut out here.
bool sonorant_consonant(P x) { return x.is("{son}") && !x.is("{vow}"); }
// /s/ right before x in the same syllable: "spin", "stop", "sky" are not aspirated.
bool after_s_cluster(P x) { return x.previous() == 's' && !x.starts(Stream::syllable); }

// Each row is enough by itself. A word-initial voiceless stop needs no test for a preceding s,
// since that s would belong to another word.
bool aspirated(const Neighbours& c) {
  P p = c.p;
  P q = c.q;
  if (voiceless_stop(p) && p.starts(Stream::word)) return true;
  // k does not depend on stress. It fails only after an s cluster or when Q ends its word and
  // something other than a pause follows Q.
  if (p == 'k' && !after_s_cluster(p) && !(q.ends(Stream::word) && !(q.next() == '#'))) {
    return true;
  }
  // p, t and k are aspirated here before a Q that is not unstressed, but not across a word
  // boundary.
  if (voiceless_stop(p) && !after_s_cluster(p) && !q.unstressed() && !c.word_at_r()) return true;
  // t before an unstressed Q still counts if no syllable mark lies at R or left of it in the gap.
  if (p == 't' && !c.syl_left_of_r() && !after_s_cluster(p) && q.unstressed()) return true;
  return p == 'g' && !c.syl_at_r() && q == 'r';
}

void mark_transition(const Neighbours& c) {
  P p = c.p;
  P q = c.q;
  // The phone's mark stays untouched while an /h/ interval is in force, because that interval
  // supplies the aspiration.
  if (vars().h_aspiration_flag == 1) return;
  Transition mark = Transition::tvoic;
  // A final voiceless stop must be caught first, since the next branch returns for every pause and
  // would leave it unmarked.
  if (q == '#' && voiceless_stop(p)) {
    mark = Transition::asp;
  } else if ((p.is("{~voic}") && q.is("{~voic}")) || p == '#' || q == '#' ||
             (stop_fric_nasal(p) && stop_fric_nasal(q))) {
    // Nothing is written here, so the field keeps the value it had.
    return;
  } else if (aspirated(c)) {
    mark = Transition::asp;
  }
  set(Stream::phone, Field::phone_transition, p.span(), mark);
}

int after_vowel(const Neighbours& c) {
  P p = c.p;
  P q = c.q;
  const bool reduced = p.in("/x X/");
  // The syllable-final l after x must be taken before the general l rows, where it would get a
  // shorter interval.
  if (p == 'x' && q == 'l' && q.ends(Stream::syllable)) return 75;
  // A reduced vowel gets 15 before a stop or nasal across a syllable boundary and 20 inside the
  // syllable. Before a fricative across the boundary neither row holds and the search goes on.
  if (reduced && c.syl_at_r() && (q.is("{stop}") || q.is("{nas}"))) return 15;
  if (reduced && !c.syl_at_r() && stop_fric_nasal(q)) return 20;
  if (p.is("{back}") && !c.syl_left_of_r() && q.is("{vel}")) return 40;
  if (q == 'f' && p.is("{back}") && !p.is("{low}")) return 10;
  if (q == 'f' && p.is("{front}")) return 15;
  if (q == 'k' && !c.syl_left_of_r() && p == 'A') return 40;
  if (p.is("{front}") && q.is("{nas}")) return 20;
  if (p.is("{front}") && (q.is("{stop}") || q.is("{fric}"))) return 25;
  // Front vowels before a stop have left with 25, so this 45 goes to other lax vowels before g.
  if (q == 'g' && !p.is("{tense}")) return 45;
  if (q == 'z') return 50;
  // The flap is kept out of the alveolars and the glottal stop is let in, so the two rows below
  // treat '?' like a t.
  const bool alveolar_close = (q.is("{alv}") && !(q == 'F')) || q == '?';
  if (p.in("/c a/") && alveolar_close) return 50;
  if (alveolar_close) return 40;
  if (p == 'u' && !c.syl_at_r() && q == 'r') return 50;
  if (p == 'a' && !c.syl_at_r() && q == 'w') return 50;
  if (q == 'r' && p == 'a') return 60;
  if (q == 'w' && !p.is("{front}")) return 30;
  // A front tense vowel gets 45 before an r in the next word; within a word it goes on to the
  // front row for r and gets 60.
  if (c.word_at_r() && q == 'r' && p.is("{front}") && p.is("{tense}")) return 45;
  if (q == 'w' && p.is("{front}") && p.is("{tense}")) return 30;
  if (q == 'l' && p.in("/H u U/")) return 80;
  if (!p.is("{front}") && q.in("/l w r/")) return 30;
  if (c.word_at_t() && sonorant_consonant(q)) return 65;
  if (q == 'w') return 85;
  if (p == 'c' && !c.syl_at_t() && q == 'y') return 75;
  if (!c.syl_at_t() && q == 'y') return 75;
  if (q == 'r' && p.is("{front}")) return 60;
  if (q == 'r') return 40;
  if (p.in("/E I/") && !c.syl_at_t() && q == 'l') return 80;
  if (q == 'l' && !p.is("{front}")) return 40;
  if (!c.syl_at_t() && q == 'l') return 60;
  if (q == 'l') return 50;
  // Only a front vowel before an unstressed vowel gets 30; other pairs of vowels take the 65
  // below.
  if (p.is("{front}") && q.is("{vow}") && q.unstressed()) return 30;
  if (q.is("{vow}")) return 65;
  if (q == 'p' && !(p.is("{front}") && p.is("{tense}"))) return 30;
  if (q.is("{stop}")) return 20;
  return 30;
}

int after_nasal(const Neighbours& c) {
  P p = c.p;
  P q = c.q;
  // This must precede the next row: G before t keeps 30 ms, while n before t gets 1.
  if (q.is("{alv}") && p.is("{vel}")) return 30;
  // The value is 1 and not 0, so the interval still has a length.
  if (q.is("{stop}") || q.is("{nas}") || q.is("{fric}")) return 1;
  if (p == 'm') return 15;
  if (p == 'n') {
    if (q.in("/c a/") && !c.syl_at_t()) return 50;
    if (q == 'R' && !c.syl_at_t()) return 40;
    return 10;
  }
  return 30;
}

int after_r(const Neighbours& c) {
  P q = c.q;
  if (q == 'z') return 40;
  // Within a syllable t gets 50 and so has to be asked before the alveolar row, which gives 25
  // across a boundary.
  if (!c.syl_at_t() && q == 't') return 50;
  if (q.is("{alv}") || q.is("{pal}")) return 25;
  if (stop_fric_nasal(q)) return 25;
  if (q.in("/i e/")) return 65;
  // Before o and c the r gets the last value, 30, instead of the 45 of the other sonorants.
  if (q.is("{son}") && !q.in("/o c/")) return 45;
  return 30;
}

int after_l(const Neighbours& c) {
  P q = c.q;
  // A word-initial l is finished by the rows that test this flag, so everything from the y row on
  // concerns an l later in its word.
  const bool initial = boundary_left(c.p.left(), Stream::word);
  if (stop_fric_nasal(q)) return 25;
  if (initial && q.is("{son}") && !q.is("{front}")) return 20;
  if (initial && q == 'i') return 40;
  if (initial) return 30;
  if (q == 'y') return 55;
  if (q.in("/o U c w/")) return 20;
  if (q.in("/u a w/")) return 35;
  if (q.is("{son}") && !q.in("/l r/")) return 65;
  if (q.is("{vel}")) return 60;
  return 30;
}

int after_stop(const Neighbours& c) {
  P p = c.p;
  P q = c.q;
  if (stop_fric_nasal(q)) return 1;
  if (p == 't' && !c.syl_at_r() && q == 'S') return 1;
  // k before w must be asked first, or it would get the 25 that other stops have before w.
  if (p == 'k' && q == 'w') return 30;
  if (q.is("{nas}") || q == 'w') return 25;
  if (q.is("{stop}")) return 1;
  // Voicing matters here: d before a stressed front vowel gets 30, while t inside a word goes on
  // to 50.
  if (q.is("{front}") && (p.is("{alv}") || p.is("{vel}")) && p.is("{voic}")) return 30;
  if (p == 't' && c.word_at_r() && q.is("{vow}")) return 20;
  // b is closed within its own block and never reaches the rows for stressed vowels below.
  if (p == 'b') {
    if (!c.syl_at_r() && q.in("/l r/")) return 10;
    if (q.in("/a o c/")) return 15;
    if (q == 'e') return 20;
    return 30;
  }
  if (p == 'p' && q == 'R' && q.unstressed()) return 40;
  // Labials and the flap are excluded, so p before a stressed vowel gets the last 30, not 50.
  if (!p.is("{lab}") && !(p == 'F') && q.is("{vow}") && !q.unstressed()) return 50;
  if (p == 'F') return 25;
  return 30;
}

int after_fricative(const Neighbours& c) {
  P p = c.p;
  P q = c.q;
  if (q.is("{nas}")) return 25;
  if (q.is("{stop}") || q.is("{nas}")) return 1;
  // f is settled before the test of place, so a neighbour with the same place of articulation does
  // not cut it to 1.
  if (p == 'f') return q == 'r' ? 1 : 30;
  // Where P and Q share a place of articulation, the transition shrinks to 1 ms; this outranks the
  // rows for s and D.
  if (p.get(Field::phone_place_of_artic) == q.get(Field::phone_place_of_artic)) return 1;
  if (p == 's') return q == 'i' ? 60 : 30;
  if (p == 'D') {
    if (q == 'R') return 55;
    if (q == 'e') return 20;
    return 30;
  }
  if (q.is("{vow}")) return 40;
  if (!c.syl_left_of_r() && (q.is("{stop}") || q.is("{fric}"))) return 1;
  if (p == 'v' && q == 'D') return 35;
  if (q.is("{fric}")) return 20;
  return 30;
}

int after_w(const Neighbours& c) {
  P q = c.q;
  // An n or r in the same syllable is asked before the consonant row below.
  if (!c.syl_at_t() && q == 'n') return 20;
  if (q == 'e') return 60;
  if (!c.syl_at_t() && q == 'r') return 30;
  if (q.is("{con}") && !q.is("{alv}") && !q.is("{pal}")) return 15;
  return 40;
}

int after_y(const Neighbours& c) {
  P q = c.q;
  // Every front neighbour ends here, so the later rows see only the rest.
  if (q.is("{front}") || q == 'X') return 50;
  if (!c.syl_at_t() && q.in("/l r/")) return 50;
  if (q == 'l') return 20;
  if (q == 'r') return 35;
  if (q.is("{son}")) return 50;
  // Sonorants have left with 50, so 15 goes to the other consonants.
  if (q.is("{con}")) return 15;
  return 30;
}

// A pause after which an aspiration interval follows ("... ah") keeps a longer gap.
int after_pause(const Neighbours& c) {
  // With no AH mark to the right, no token beside it or a token of value 0, the pause gets 1 ms.
  SyncMark* at = nearest_right(Stream::AH, c.r);
  TokenAt ah = at != nullptr ? token_right(Stream::AH, at) : TokenAt{nullptr, Stream::AH};
  return ah && ah.value() != 0 ? 50 : 1;
}

int transition_ms(const Neighbours& c) {
  P p = c.p;
  if (p.is("{vow}")) return after_vowel(c);
  if (p.is("{nas}")) return after_nasal(c);
  if (p == 'r') return after_r(c);
  if (p == 'l') return after_l(c);
  if (p.is("{stop}")) return after_stop(c);
  if (p.is("{fric}")) return after_fricative(c);
  if (p == 'w') return after_w(c);
  if (p == 'y') return after_y(c);
  if (p == '#') return after_pause(c);
  return 30;
}

}  // namespace

// The caller must have set phone_left, phone_right and phone_time_mark. dur is written only when
// the procedure starts, so callers preset it.
int phone_duration(int& dur) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  Neighbours c{PhoneContext::current(), {}, v.phone_right, v.phone_time_mark};
  // Q is found from P and so is filled in after the marks.
  c.q = c.p.next();
  mark_transition(c);
  dur = transition_ms(c);
  if (v.h_aspiration_flag == 1) {
    bool touches = false;
    // Looks for phone_left at R and then at each empty mark after it.
    for (SyncMark* m = c.r; m != nullptr && !touches; m = next_empty_mark(Stream::phone, m)) {
      touches = m == v.phone_left.get();
    }
    // If phone_left lies in that stretch, the interval is a fixed 50; otherwise the table value is
    // raised to at least 70, so 40 becomes 70 and 85 stays.
    dur = touches ? 50 : std::max(dur, 70);
  }
  return proc.done(kDone);
}

}  // namespace korvan
