// The last stressed-vowel fix-ups: /y/ before a u after a consonant ("regular" /rEgyxlR/), the
// a of "-ary" after a secondary stress, the i of "-ist", and an /R/ before a reduced vowel that
// becomes /r/ opening that vowel's syllable ("sev-R-al" -> "se-vral").
#include "rules/words/stress_vowel_rules.h"
#include "rules/words/word_rules.h"

namespace korvan::vowel_rules {
namespace {

// The u at c is kept from a /y/ or an affricate by the letters around it.
bool u_blocked(TokenAt c) {
  TokenAt next = letter_after(c.right());
  SyncMark* end = vars().root_right;
  // "cut", "cute": one consonant letter (and a final e) ends the root.
  if (is_consonant_letter(next)) {
    TokenAt e = letter_after(next.right());
    if (same_place(next.right(), end) || (letter_is(e, 'e') && same_place(e.right(), end))) {
      return true;
    }
  }
  TokenAt before = letter_before(c.left());
  TokenAt after2 = next ? letter_after(next.right()) : next;
  if (is_consonant_letter(before) && !letter_is(before, 'n') && is_consonant_letter(next) &&
      is_consonant_letter(after2)) {
    return true;
  }
  return letter_is(before, 'l') && is_consonant_letter(letter_before(before.left()));
}

bool u_stress_fits(Syl u_syl) {
  Syl before = syllable_left_of(u_syl, vars().word_left);
  const int b = syllable_value_at(before.a);
  const int u = syllable_value_at(u_syl.a);
  return before && ((b > 0 && u == 0) || (b == 1 && u == 2));
}

void y_before_u(TokenAt c) {
  TokenAt v = phone_after(c.left());
  while (v && !is_vowel(v) && at_or_before(v.right(), c.right())) v = next_phone(v);
  TokenAt prev = phone_before(v ? v.left() : nullptr);
  if (!is_vowel(v) ||
      !(prev.has(Field::phone_manner_of_artic, Manner::stop) || phone_in(prev, "/f v m n l/"))) {
    return;
  }
  if (!u_stress_fits(syllable_holding(v.left())) || u_blocked(c)) return;
  if (phone_is(prev, 't')) {
    rewrite_phone(prev, PhoneSym('C').value);
  } else if (phone_is(prev, 'd')) {
    rewrite_phone(prev, PhoneSym('J').value);
  } else {
    PhoneString two;
    two.push(PhoneSym('y').value);
    two.push(phone_of(v));
    write(Stream::phone, span(v.left(), v.right()), two);
  }
}

// Rule 24: the rightmost syllable boundary B before /R/ + a reduced vowel, the stress falling on
// the syllable before B.
void r_before_reduced_vowel() {
  if (root_ends("(rous|rage|rate|ral|rist)")) return;
  TokenAt first = phone_after(vars().root_left);
  Syl best{};
  TokenAt best_r{nullptr, Stream::phone};
  SyncMark* end = on_right(Stream::phone, vars().word_right);
  for (TokenAt r = next_phone(first, end); r && at_or_before(r.right(), vars().word_right);
       r = next_phone(r, end)) {
    TokenAt before = phone_before(r.left());
    if (!phone_is(r, 'R') || !phone_in(next_phone(r), "/x X/") || before.token == first.token) {
      continue;
    }
    if (phone_in(before, "/t d/") && is_vowel(phone_before(before.left()))) continue;
    Syl after_b = syllable_holding(r.left());
    if (after_b.a == r.left() || !strictly_before(first.right(), after_b.a)) continue;
    Syl before_b = syllable_left_of(after_b, vars().word_left);
    if (syllable_value_at(before_b.a) == 1 && syllable_value_at(after_b.a) == 0) {
      best = after_b;
      best_r = r;
    }
  }
  if (!best) return;
  Syl vowel_syl = syllable_at(best.b);
  rewrite_phone(best_r, PhoneSym('r').value);
  if (vowel_syl) merge_syllables(best.a, vowel_syl.b, syllable_value_at(vowel_syl.a));
}

}  // namespace

void u_after_consonant() {
  for (TokenAt c = letter_after(vars().root_left);
       c && strictly_before(c.left(), vars().root_right); c = letter_after(c.right())) {
    if (letter_is(c, 'u')) y_before_u(c);
  }
}

void final_syllable_fixes() {
  if (SyncMark* e = letters_from(vars().root_right).left("ary");
      e != nullptr && is_defined(e, Stream::phone)) {
    Syl last = syllable_ending_at(vars().root_right);
    Syl before = syllable_left_of(last, vars().root_left);
    if (syllable_value_at(last.a) == 0 && syllable_value_at(before.a) == 2) {
      respell_letter(letter_after(e), "/e/");
    }
  }
  TokenAt i = phone_after(vars().root_right, vars().word_right);
  if (phone_is(i, 'I') && phone_is(next_phone(i), 's') &&
      phone_is(next_phone(next_phone(i)), 't') &&
      syllable_value_at(syllable_holding(i.left()).a) == 0) {
    rewrite_phone(i, PhoneSym('X').value);
  }
  r_before_reduced_vowel();
}

}  // namespace korvan::vowel_rules
