// Syllables are found on phones, one per vowel phone. Each prefix is a unit of its own, and each
// root together with the suffixes that follow it is another, so no syllable spans a prefix
// boundary or the boundary between two roots. Inside a unit a vowel's syllable starts where its
// onset begins: all the consonants at the start of a root or after a prefix, else the longest
// English onset that the consonants before the vowel end in ("ex-tra", "at-las").
#include "rules/words/stress_rules.h"
#include "rules/words/syllab_marks.h"
#include "rules/words/word_rules.h"
#include "tessel/core/access.h"

namespace korvan {
namespace {

Manner manner(TokenAt t) { return static_cast<Manner>(field_of(t, Field::phone_manner_of_artic)); }
bool voiceless(TokenAt t) { return t.has(Field::phone_voicing, Voicing::not_voic); }
bool liquid(TokenAt t) { return manner(t) == Manner::liq; }
bool liquid_or_w(TokenAt t) { return liquid(t) || phone_of(t) == PhoneSym('w').value; }
bool voiceless_stop(TokenAt t) { return manner(t) == Manner::stop && voiceless(t); }
bool is_s(TokenAt t) { return phone_of(t) == PhoneSym('s').value; }

// Only consonant phones (or none) lie from `from` to the vowel mark v.
bool only_consonants(SyncMark* from, SyncMark* v) {
  if (from == nullptr || !at_or_before(from, v)) return false;
  SyncMark* start = on_right(Stream::phone, from);
  if (start == nullptr) return false;
  for (TokenAt t : tokens(Stream::phone, start, v)) {
    if (!at_or_before(t.right(), v)) return false;
    if (!is_consonant(t)) return false;
  }
  return true;
}

// The first prefix end of the word from which only consonants lead to v.
SyncMark* prefix_end_before(SyncMark* v) {
  SyncMark* from = on_right(Stream::morph, vars().word_left);
  if (from == nullptr) return nullptr;
  for (TokenAt m : tokens(Stream::morph, from, on_right(Stream::morph, vars().word_right))) {
    if (!at_or_before(m.right(), v)) break;
    if (m.is(MorphName::pre) && only_consonants(m.right(), v)) return m.right();
  }
  return nullptr;
}

// Clusters that no onset begins with (/tl/, /stl/, /spw/, /stw/, /sr/, /Tl/, /dl/), read from
// the candidate's first phone; c[n - 1] is that phone.
bool barred(const TokenAt* c, int n) {
  auto is = [&](int i, PhoneSym ph) { return phone_of(c[n - 1 - i]) == ph.value; };
  if (n >= 2 && (is(0, 't') || is(0, 'T') || is(0, 'd')) && is(1, 'l')) return true;
  if (n >= 2 && is(0, 's') && is(1, 'r')) return true;
  if (n == 3 && is(0, 's') && is(1, 't') && (is(2, 'l') || is(2, 'w'))) return true;
  return n == 3 && is(0, 's') && is(1, 'p') && is(2, 'w');
}

// How many of the consonants c[0] (next to the vowel), c[1], c[2] the best onset takes.
int onset_length(const TokenAt* c, int n) {
  auto fits = [&](int len, bool ok) { return len <= n && ok && !barred(c, len); };
  if (n >= 3 && fits(3, is_s(c[2]) && voiceless_stop(c[1]) && liquid_or_w(c[0]))) return 3;
  if (n >= 2 && fits(2, is_s(c[1]) && voiceless_stop(c[0]))) return 2;
  if (n >= 2 && fits(2, manner(c[1]) == Manner::fric && voiceless(c[1]) && liquid_or_w(c[0]))) {
    return 2;
  }
  if (n >= 2 && fits(2, manner(c[1]) == Manner::stop && liquid_or_w(c[0]))) return 2;
  if (n >= 2 && fits(2, !liquid(c[1]) && phone_of(c[0]) == PhoneSym('y').value)) return 2;
  return n >= 1 ? 1 : 0;
}

}  // namespace

SyncMark* find_onset(SyncMark* v, SyncMark* bound) {
  if (only_consonants(vars().root_left, v)) return vars().root_left;
  if (SyncMark* p = prefix_end_before(v)) return p;
  TokenAt c[3];
  int n = 0;
  for (TokenAt t = phone_before(v); n < 3 && is_consonant(t); t = phone_before(t.left())) {
    if (bound != nullptr && !at_or_before(bound, t.left())) break;
    c[n++] = t;
  }
  int len = onset_length(c, n);
  return len == 0 ? v : c[len - 1].left();
}

int mark_syllables(SyncMark* a, SyncMark* b) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark from;
  Mark to;
  from = on_right(Stream::phone, a);
  to = on_right(Stream::phone, b);
  if (!from || !to) return proc.done(kFailed);
  // The walk runs from a's gap to b's. A phone ends in a gap at its first mark and begins at its
  // last, so any mark of either gap bounds the walk and the onsets alike; taking a's and b's own
  // marks spares crossing a gap that runs on over the words not yet pronounced.
  Mark v;
  for (TokenAt t = phone_after(from, to); t && at_or_before(t.right(), to); t = next_phone(t, to)) {
    if (!is_vowel(t)) continue;
    v = t.left();
    SyncMark* onset = find_onset(v, from);
    project(onset, {Stream::syllable});
    vars().syllable_count += 1;
  }
  project(b, {Stream::syllable});
  const int value = vars().syllable_count == 1 ? 1 : 0;
  for (SyncMark* m = b; m != nullptr && m != a && strictly_before(a, m);) {
    SyncMark* prev = prev_in(Stream::syllable, m);
    if (prev == nullptr || strictly_before(prev, a)) break;
    if (left_link(m, Stream::syllable).is_mark()) write_syllable(prev, m, value);
    m = prev;
  }
  return proc.done(kDone);
}

namespace {

// Empty steps of the phone stream close up: a phone reaches over the letters that gave none.
void close_phone_gaps(SyncMark* from, SyncMark* to) {
  SyncMark* m = on_right(Stream::phone, from);
  bool seen_phone = false;
  while (m != nullptr && m != to && strictly_before(m, to)) {
    Link right = right_link(m, Stream::phone);
    if (right.is_token()) {
      seen_phone = true;
      m = right.token()->right;
      continue;
    }
    SyncMark* next = right.mark();
    if (seen_phone && next != nullptr) remove_sync(Stream::phone, m);
    m = next;
  }
}

void syllabify_prefixes() {
  SyncMark* from = on_right(Stream::morph, vars().word_left);
  SyncMark* to = on_right(Stream::morph, vars().word_right);
  if (from == nullptr || to == nullptr) return;
  for (TokenAt m : tokens(Stream::morph, from, to)) {
    if (m.is(MorphName::pre)) mark_syllables(m.left(), m.right());
  }
}

// Each root with the suffixes straight after it.
void syllabify_roots() {
  SyncMark* from = on_right(Stream::morph, vars().word_left);
  SyncMark* to = on_right(Stream::morph, vars().word_right);
  if (from == nullptr || to == nullptr) return;
  Mark unit_end;
  for (TokenAt m : tokens(Stream::morph, from, to)) {
    if (!m.is(MorphName::root)) continue;
    vars().root_left = m.left();
    unit_end = m.right();
    for (TokenAt s = morph_after(unit_end); s && s.is(MorphName::suf); s = morph_after(unit_end)) {
      if (!at_or_before(s.right(), to)) break;
      unit_end = s.right();
    }
    mark_syllables(vars().root_left, unit_end);
  }
}

}  // namespace

int syllabify() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  vars().syllable_count = 0;
  if (vars().prefix_count != 0) syllabify_prefixes();
  syllabify_roots();
  close_phone_gaps(vars().word_left, vars().word_right);
  return proc.done(kDone);
}

}  // namespace korvan
