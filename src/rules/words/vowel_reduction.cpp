// The full vowels of a root's unstressed syllables become reduced ones, /x/ (schwa) or /X/
// (reduced high vowel), chosen by the letter that spells them and the phones around them; a few
// stay full (tense vowels at the root's end, vowels before another vowel, "dis-", "in-"), and an
// "i" before a vowel after n or l becomes the glide /y/ ("mil-lion" -> "mil-yon").
#include "rules/words/syllab_marks.h"
#include "rules/words/word_rules.h"

namespace korvan {
namespace {

enum class Walk { next, stop, fail };

bool alveolar_or_palatal(TokenAt t) {
  return t.has(Field::phone_place_of_artic, Place::alv) ||
         t.has(Field::phone_place_of_artic, Place::pal);
}

// The phone after v inside the word.
TokenAt after(TokenAt v) {
  TokenAt n = next_phone(v, on_right(Stream::phone, vars().word_right));
  return n && at_or_before(n.right(), vars().word_right) ? n : TokenAt{nullptr, Stream::phone};
}

// Rule a: "million", "onion": an i after n or l before a vowel letter and m, n, l or r.
bool becomes_glide(TokenAt letter) {
  if (!letter_is(letter, 'i')) return false;
  TokenAt before = letter_before(letter.left());
  if (!letter_is(before, 'n') && !letter_is(before, 'l')) return false;
  bool vowel_letter = false;
  for (TokenAt c = letter_after(vars().root_left); c && strictly_before(c.left(), before.left());
       c = letter_after(c.right())) {
    vowel_letter = vowel_letter || is_vowel_letter(c);
  }
  if (!vowel_letter) return false;
  SyncMark* i_end = letter.right();
  if (gap_right_has(Stream::inp, i_end, Stream::morph)) return false;
  TokenAt next = letter_after(i_end);
  if (is_vowel_letter(next) && !gap_right_has(Stream::inp, next.right(), Stream::morph) &&
      letters(next.right()).right("[mnlr]")) {
    return true;
  }
  return letters(i_end).right("(us|at)") != nullptr;
}

void make_glide(TokenAt v, Syl syl) {
  SyncMark* y = v.left();
  Syl prev = syllable_left_of(syl, vars().word_left);
  TokenAt following = token_right(Stream::syllable, v.right());
  rewrite_phone(v, PhoneSym('y').value);
  if (!prev || !following) return;
  const int prev_value = syllable_value_at(prev.a);
  const int next_value = following.value();
  resyllabify(prev.a, y, following.right(), prev_value, next_value);
}

bool root_begins(const LetterPattern& p) {
  return letters_from(vars().root_left).right(p) != nullptr;
}

// Rules b to g: vowels that stay full.
bool keeps(TokenAt v, Syl syl) {
  TokenAt n = after(v);
  if (v.has(Field::phone_tenseness, Tenseness::tense) && same_place(v.right(), vars().root_right)) {
    return true;
  }
  if (is_vowel(n)) {
    if (phone_in(v, "/E I/"))
      rewrite_phone(v, PhoneSym('i').value);
    else if (phone_is(v, 'U'))
      rewrite_phone(v, PhoneSym('u').value);
    else if (phone_in(v, "/a A/"))
      rewrite_phone(v, PhoneSym('e').value);
    return true;
  }
  const bool first = syl.a == on_right(Stream::syllable, vars().root_left);
  if (first && root_begins("(dis|im|in|trans|tran)")) return true;
  Syl second = syllable_at(syl.b);
  if (same_place(v.left(), vars().root_left) && root_begins("(al!l|an!n){con}{vow}") && first &&
      syllable_value_at(syl.a) == 0 && second && syllable_value_at(second.a) != 0) {
    return true;
  }
  if (phone_is(v, 'I') && phone_is(n, 'G')) return true;
  bool vowel_before = false;
  for (TokenAt t = phone_after(vars().root_left); t && strictly_before(t.left(), v.left());
       t = next_phone(t)) {
    vowel_before = vowel_before || is_vowel(t);
  }
  const bool ar = (phone_is(v, 'a') && phone_is(n, 'r')) || (phone_is(v, 'A') && phone_is(n, 'n'));
  if (!vowel_before && ar) {
    Syl next = syllable_at(n ? n.right() : syl.b);
    if (next && syllable_value_at(next.a) == 1) return true;
  }
  return false;
}

// Rules h to o: the reduced vowel.
PhoneSym reduced(TokenAt v, TokenAt letter, Syl syl) {
  TokenAt n = after(v);
  if (letter_is(letter, 'a') && same_place(v.left(), vars().root_left)) return 'x';
  if (letter_is(letter, 'a')) {
    TokenAt h = letter_after(letter.right());
    SyncMark* end = letter_is(h, 'h') ? h.right() : letter.right();
    if (gap_right_has(Stream::inp, end, Stream::syllable) ||
        gap_right_has(Stream::inp, letter.right(), Stream::syllable)) {
      return 'x';
    }
  }
  if (letter_is(letter, 'o') && !alveolar_or_palatal(n)) return 'x';
  if (letter_is(letter_before(v.right()), 'u') && !alveolar_or_palatal(n)) return 'x';
  if (phone_is(n, 'l')) return 'x';
  if (n && alveolar_or_palatal(n)) return 'X';
  if (same_place(v.right(), syl.b) && !phone_is(n, 'r')) return 'X';
  if (v.has(Field::phone_backness, Backness::front) && n && !phone_in(n, "/r l m n/")) return 'X';
  if (n.has(Field::phone_place_of_artic, Place::vel)) return 'X';
  return 'x';
}

// The vowel of an unstressed syllable, after the consonants that open it; fails the walk when
// a suffix begins among those consonants.
Walk reduce_syllable(Syl syl) {
  TokenAt t = phone_after(syl.a);
  for (; is_consonant(t); t = next_phone(t)) {
    if (gap_left_has(Stream::phone, t.left(), Stream::morph) &&
        morph_after(on_right(Stream::morph, t.left())).is(MorphName::suf)) {
      return Walk::fail;
    }
  }
  if (t && gap_left_has(Stream::phone, t.left(), Stream::morph) &&
      morph_after(on_right(Stream::morph, t.left())).is(MorphName::suf)) {
    return Walk::fail;
  }
  if (!is_vowel(t) || !at_or_before(t.right(), syl.b) || phone_in(t, "/R x X/")) return Walk::next;
  TokenAt letter = letter_after(t.left());
  if (becomes_glide(letter)) {
    make_glide(t, syl);
    return Walk::next;
  }
  if (keeps(t, syl)) return Walk::next;
  rewrite_phone(t, reduced(t, letter, syl).value);
  return Walk::next;
}

// Step 6: whether the walk goes on after this syllable.
bool goes_on(Syl syl) {
  TokenAt s = phone_after(vars().root_right, vars().word_right);
  if (letters_from(syl.b).right("{con}*{vow}+{con}*") == on_right(Stream::inp, vars().root_right) &&
      phone_in(s, "/z s/")) {
    return true;
  }
  return syl.b != on_left(Stream::syllable, vars().root_right);
}

}  // namespace

int reduce_vowels() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  Mark p;
  p = gap_rightmost(Stream::syllable, on_right(Stream::syllable, vars().root_left));
  // The walk stops in the word's last gap at the latest, where no syllable follows; its first
  // mark does as well as its last, which may lie far off over the words not yet pronounced.
  SyncMark* end = on_right(Stream::syllable, vars().word_right);
  while (p && end != nullptr && p != end) {
    TokenAt before = phone_before(p);
    if (same_place(p, vars().root_right) ||
        (phone_in(before, "/s z/") && same_place(before.left(), vars().root_right))) {
      break;
    }
    Syl syl = syllable_at(p);
    if (!syl) break;
    if (syllable_value_at(syl.a) == 0) {
      Walk w = reduce_syllable(syl);
      if (w == Walk::fail) return proc.done(kFailed);
      syl = syllable_at(p);
      if (!syl || !goes_on(syl)) break;
    }
    p = syl.b;
  }
  return proc.done(kDone);
}

}  // namespace korvan
