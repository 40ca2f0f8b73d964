/*
 * Answers questions about places by moving a mark onto the syllable, phone, letter or morph stream
 * and reading the link beside it, and replaces whole tokens between two marks. A missing neighbour
 * comes back as a null mark, a null token or an empty Syl, so the helpers can be chained with one
 * test at the end. Syllable rewrites run in a fixed order: tokens erased, inner marks removed, new
 * tokens written. vowel_syllable and morph_after take the word's bounds from the shared rule
 * variables; the other walks rely on the marks they are given.
 */
#include "rules/words/syllab_marks.h"

#include <utility>

#include "tessel/core/access.h"
#include "tessel/core/marks.h"
#include "tessel/machine/edits.h"
#include "tessel/machine/state.h"

namespace korvan {

bool strictly_before(SyncMark* a, SyncMark* b) {
  if (a == nullptr || b == nullptr || a == b) return false;
  // The spine walk can meet only marks that are on the spine, so a nonsequential mark, like any
  // mark outside spine mode, is left to the general precedes test.
  if (!tessel_state().spine_mode || is_nonsequential(a) || is_nonsequential(b)) {
    return precedes(a, b) != 0;
  }
  // Step out from b both ways at once: the walk costs the distance between the two marks, where
  // a walk in one direction would cross the rest of the sentence whenever the answer is no.
  for (SyncMark *l = b->spine_left, *r = b->spine_right; l != nullptr || r != nullptr;) {
    // Reaching a on the left walk proves the order, on the right walk disproves it. When one side
    // runs out the other goes on alone, and the loop ends once both are null.
    if (l == a) return true;
    if (r == a) return false;
    if (l != nullptr) l = l->spine_left;
    if (r != nullptr) r = r->spine_right;
  }
  return false;
}

bool at_or_before(SyncMark* a, SyncMark* b) { return a == b || strictly_before(a, b); }

SyncMark* syllable_start_before(SyncMark* m) {
  if (m == nullptr || !is_defined(m, Stream::syllable)) return nullptr;
  Link l = left_link(m, Stream::syllable);
  return l.is_token() ? l.token()->left : nullptr;
}

SyncMark* syllable_end_after(SyncMark* m) {
  if (m == nullptr || !is_defined(m, Stream::syllable)) return nullptr;
  Link r = right_link(m, Stream::syllable);
  return r.is_token() ? r.token()->right : nullptr;
}

int syllable_value_at(SyncMark* m) {
  if (m == nullptr || !is_defined(m, Stream::syllable)) return -1;
  Link r = right_link(m, Stream::syllable);
  return r.is_token() ? TokenAt{r.token(), Stream::syllable}.value() : -1;
}

bool write_syllable(SyncMark* a, SyncMark* b, int v) {
  // The order of a and b is not tested here; merge_syllables and resyllabify test it before they
  // clear anything.
  return a != nullptr && b != nullptr && a != b && write(Stream::syllable, span(a, b), v) == kDone;
}

namespace {

// The syllable tokens from `from` to `to` go, and the marks between them leave the stream.
void clear_syllables(SyncMark* from, SyncMark* to) {
  erase(Stream::syllable, span(from, to));
  for (SyncMark* m = next_in(Stream::syllable, from); m != nullptr && m != to;) {
    // The successor is read first, because m is no longer in the syllable stream after
    // remove_sync. The outer marks from and to stay, as the new token needs them.
    SyncMark* next = next_in(Stream::syllable, m);
    remove_sync(Stream::syllable, m);
    m = next;
  }
}

}  // namespace

void merge_syllables(SyncMark* from, SyncMark* to, int v) {
  if (from == nullptr || to == nullptr || !strictly_before(from, to)) return;
  clear_syllables(from, to);
  write_syllable(from, to, v);
}

void resyllabify(SyncMark* from, SyncMark* cut, SyncMark* to, int left_value, int right_value) {
  if (from == nullptr || cut == nullptr || to == nullptr || !strictly_before(from, cut) ||
      !strictly_before(cut, to)) {
    return;
  }
  clear_syllables(from, to);
  // Projection has to follow the clearing, which removes each inner syllable mark and so would
  // take cut out again.
  project(cut, {Stream::syllable});
  write_syllable(from, cut, left_value);
  write_syllable(cut, to, right_value);
}

int syllables_between(SyncMark* a, SyncMark* b) {
  int n = 0;
  SyncMark* from = on_right(Stream::syllable, a);
  if (from == nullptr || b == nullptr || !at_or_before(from, b)) return 0;
  for (TokenAt t : tokens(Stream::syllable, from, on_right(Stream::syllable, b))) {
    // A syllable that begins before b but ends right of it is not counted.
    if (!at_or_before(t.right(), b)) break;
    ++n;
  }
  return n;
}

SyncMark* nth_syllable_from(SyncMark* a, int n, SyncMark* limit) {
  SyncMark* m = on_right(Stream::syllable, a);
  // The start mark already is syllable 1, so n = 3 takes two steps and n = 1 none.
  for (int i = 1; m != nullptr && i < n; ++i) {
    m = syllable_end_after(m);
    if (m != nullptr && limit != nullptr && !strictly_before(m, limit)) return nullptr;
  }
  // A mark with no syllable token on its right starts no syllable, so reaching the n-th mark is
  // not enough.
  if (m == nullptr || syllable_end_after(m) == nullptr) return nullptr;
  if (limit != nullptr && !strictly_before(m, limit)) return nullptr;
  return m;
}

Syl syllable_at(SyncMark* m) {
  SyncMark* a = on_right(Stream::syllable, m);
  SyncMark* b = syllable_end_after(a);
  return b != nullptr ? Syl{a, b} : Syl{};
}

Syl syllable_left_of(Syl s, SyncMark* limit) {
  SyncMark* a = syllable_start_before(s.a);
  if (a == nullptr || (limit != nullptr && !at_or_before(limit, a))) return {};
  return Syl{a, s.a};
}

Syl vowel_syllable(SyncMark* p) {
  for (TokenAt t = phone_before(p); t; t = phone_before(t.left())) {
    if (!at_or_before(vars().word_left, t.left())) break;
    if (is_vowel(t)) {
      // The vowel's left mark need not be a syllable mark: in a syllable with an onset the nearest
      // one on the left stands before the consonants.
      SyncMark* a = on_left(Stream::syllable, t.left());
      SyncMark* b = syllable_end_after(a);
      return b != nullptr ? Syl{a, b} : Syl{};
    }
  }
  return {};
}

TokenAt phone_after(SyncMark* m) {
  m = on_right(Stream::phone, m);
  return m ? token_right(Stream::phone, m) : TokenAt{nullptr, Stream::phone};
}

TokenAt phone_after(SyncMark* m, SyncMark* limit) {
  m = on_right(Stream::phone, m);
  SyncMark* end = on_right(Stream::phone, limit);
  // Both marks are moved to the phone stream first, so equal marks mean that nothing is left
  // before the limit and no gap is entered.
  if (m == nullptr || m == end) return TokenAt{nullptr, Stream::phone};
  return TokenAt{first_token_right(Stream::phone, m, end), Stream::phone};
}

TokenAt phone_before(SyncMark* m) {
  m = on_left(Stream::phone, m);
  return m ? token_left(Stream::phone, m) : TokenAt{nullptr, Stream::phone};
}

std::uint8_t phone_of(TokenAt t) { return static_cast<std::uint8_t>(t.value()); }
bool phone_in(TokenAt t, const PhoneString& set) {
  if (!t) return false;
  for (std::uint8_t v : set) {
    if (v == phone_of(t)) return true;
  }
  return false;
}

bool is_vowel(TokenAt t) { return t.has(Field::phone_class, PhoneClass::vow); }
bool is_consonant(TokenAt t) { return t.has(Field::phone_class, PhoneClass::con); }
int field_of(TokenAt t, Field f) { return t.get(f); }

bool rewrite_phone(TokenAt t, std::uint8_t v) {
  if (!t) return false;
  PhoneString one;
  one.push(v);
  return write(Stream::phone, span(t.left(), t.right()), one) == kDone;
}

bool write_name(Stream s, SyncMark* l, SyncMark* r, std::uint8_t v) {
  if (l == nullptr || r == nullptr || l == r) return false;
  // insert_string is passed no marks here; the two_point range goes in through the machine state,
  // which must be set before the call.
  machine_state().left = Position(l).timepoint();
  machine_state().right = Position(r).timepoint();
  return insert_string(s, Bytes(&v, 1), RangeMode::two_point) == 0;
}

void delete_phone(TokenAt t) {
  if (!t) return;
  SyncMark* l = t.left();
  erase(Stream::phone, span(l, t.right()));
  // The left mark goes only if a phone ends there, and that phone then reaches over the freed
  // stretch. After a gap, or at the very start of the tessel, the mark stays. l was read before
  // the erase because t's token is gone by now.
  if (l != tessel_left() && left_link(l, Stream::phone).is_token()) {
    remove_sync(Stream::phone, l);
  }
}

TokenAt next_phone(TokenAt t, SyncMark* end) {
  if (!t) return t;
  return TokenAt{first_token_right(Stream::phone, t.right(), end), Stream::phone};
}

TokenAt morph_after(SyncMark* m) {
  SyncMark* end = on_right(Stream::morph, vars().word_right);
  if (m == nullptr || m == end) return TokenAt{nullptr, Stream::morph};
  return TokenAt{first_token_right(Stream::morph, m, end), Stream::morph};
}

TokenAt letter_after(SyncMark* m) {
  // Moving left here and right in letter_before makes a mark inside a letter yield that same
  // letter from both functions: between the two phones of an "x" both return the x.
  m = on_left(Stream::inp, m);
  return m ? token_right(Stream::inp, m) : TokenAt{nullptr, Stream::inp};
}

TokenAt letter_before(SyncMark* m) {
  m = on_right(Stream::inp, m);
  return m ? token_left(Stream::inp, m) : TokenAt{nullptr, Stream::inp};
}

bool same_place(SyncMark* a, SyncMark* b) {
  // Two null marks are equal but name no place, so they give false.
  if (a == nullptr || b == nullptr || a == b) return a == b && a != nullptr;
  SyncMark* pa = on_right(Stream::phone, a);
  SyncMark* pb = on_right(Stream::phone, b);
  if (pa == nullptr || pb == nullptr) return false;
  if (pa == pb) return true;
  // From the left one across empty steps only: a gap can run on over the rest of the sentence.
  if (strictly_before(pb, pa)) std::swap(pa, pb);
  // A phone on the right yields no mark and ends the walk, so two marks with a phone between them
  // are not in one place.
  for (SyncMark* m = right_link(pa, Stream::phone).mark(); m != nullptr;
       m = right_link(m, Stream::phone).mark()) {
    if (m == pb) return true;
  }
  return false;
}

Syl syllable_holding(SyncMark* m) {
  SyncMark* a = on_left(Stream::syllable, m);
  // If m lies in a gap of the syllable stream, the walk goes to the gap's last mark, so the answer
  // is the syllable that follows the gap.
  if (a != nullptr && !right_link(a, Stream::syllable).is_token()) {
    a = gap_rightmost(Stream::syllable, a);
  }
  SyncMark* b = syllable_end_after(a);
  return b != nullptr ? Syl{a, b} : Syl{};
}

bool letter_is(TokenAt c, char ch) {
  // The second test refuses longer letter names that merely begin with ch.
  return c && kInpNames[c.value()][0] == ch && kInpNames[c.value()][1] == '\0';
}

void respell_letter(TokenAt c, const PhoneString& phones) {
  // A letter inside a phone that spells several letters ("ll") has no phones of its own.
  if (!c || !is_defined(c.left(), Stream::phone) || !is_defined(c.right(), Stream::phone)) return;
  write(Stream::phone, span(c.left(), c.right()), phones);
}

bool is_vowel_letter(TokenAt t) { return t.has(Field::inp_letter_type, LetterType::vow); }
bool is_consonant_letter(TokenAt t) { return t.has(Field::inp_letter_type, LetterType::con); }

SyncMark* spells_right(SyncMark* m, const LetterString& text, SyncMark* limit) {
  SyncMark* at = m;
  for (std::uint8_t v : text) {
    // The limit is compared with the start of each letter, before it is read. An empty text
    // returns m itself.
    if (at == nullptr || (limit != nullptr && !strictly_before(at, limit))) return nullptr;
    TokenAt c = letter_after(at);
    if (!c || c.value() != v) return nullptr;
    at = c.right();
  }
  return at;
}

SyncMark* spells_left(SyncMark* m, const LetterString& text, SyncMark* limit) {
  SyncMark* at = m;
  // Letters are met from right to left, so the text is read backwards: for "ion" the n is compared
  // first, and the result is the mark left of the i.
  for (int i = text.size - 1; i >= 0; --i) {
    if (at == nullptr || (limit != nullptr && !strictly_before(limit, at))) return nullptr;
    TokenAt c = letter_before(at);
    if (!c || c.value() != text.values[i]) return nullptr;
    at = c.left();
  }
  return at;
}

}  // namespace korvan
