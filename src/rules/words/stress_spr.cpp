// Stress of a word typed as phones in brackets: "[1hEl0o]". A digit 0, 1 or 2 written before a
// syllable's vowel (or before the syllable) gives that syllable its value.
#include "rules/words/stress_rules.h"
#include "rules/words/syllab_marks.h"
#include "rules/words/word_rules.h"
#include "tessel/io/logical_file.h"

namespace korvan {
namespace {

int digit_value(TokenAt c) {
  if (c.is(InpChar::digit0)) return 0;
  if (c.is(InpChar::digit1)) return 1;
  if (c.is(InpChar::digit2)) return 2;
  return -1;
}

// The opening bracket stands just left of the word, with only digits between, or opens the
// root itself: a root from the user's root dictionary holds its bracketed translation in its own
// characters ("[1muv0mxnt]"). The mark of the bracket's right side, or null.
SyncMark* after_bracket(SyncMark* word_left) {
  TokenAt c = letter_before(word_left);
  while (c && c.value() >= static_cast<int>(InpChar::digit0) &&
         c.value() <= static_cast<int>(InpChar::digit9)) {
    c = letter_before(c.left());
  }
  if (c.is(InpChar::open_bracket)) return c.right();
  TokenAt own = letter_after(vars().root_left);
  return own.is(InpChar::open_bracket) ? own.right() : nullptr;
}

// A stress digit followed by blanks and a letter lies between a and b.
bool has_stress_digit(SyncMark* a, SyncMark* b) {
  for (TokenAt c = letter_after(a); c && at_or_before(c.right(), b); c = letter_after(c.right())) {
    if (digit_value(c) < 0) continue;
    TokenAt n = letter_after(c.right());
    while (n.is(InpChar::space)) n = letter_after(n.right());
    if (n.has(Field::inp_character_type, CharacterType::letter)) return true;
  }
  return false;
}

// The digit that stresses the syllable from s to e: the nearest one left of its first vowel
// inside the syllable, else one just before the syllable; -1 when none.
int digit_for(SyncMark* s, SyncMark* e) {
  TokenAt v = phone_after(s);
  while (v && !is_vowel(v) && at_or_before(v.right(), e)) v = next_phone(v, e);
  if (!is_vowel(v) || !is_defined(v.left(), Stream::inp)) return -1;
  for (SyncMark* m = v.left(); m != nullptr && !is_defined(m, Stream::syllable);) {
    TokenAt c = token_left(Stream::inp, m);
    if (!c) return -1;
    if (digit_value(c) >= 0) return digit_value(c);
    m = c.left();
  }
  return digit_value(token_left(Stream::inp, on_left(Stream::inp, s)));
}

void warn_unstressed() {
  lfile_printf(static_cast<int>(BuiltinLfile::cmdout), false, "\nwarning: no stress marked on [");
  SyncMark* from = on_right(Stream::phone, vars().word_left);
  if (from != nullptr) {
    for (TokenAt p : tokens(Stream::phone, from, vars().word_right)) {
      if (!at_or_before(p.right(), vars().word_right)) break;
      lfile_printf(static_cast<int>(BuiltinLfile::cmdout), false, "%s", kPhoneNames[p.value()]);
    }
  }
  lfile_printf(static_cast<int>(BuiltinLfile::cmdout), true, "]\n");
}

}  // namespace

int spr_stress() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  SyncMark* open = after_bracket(vars().word_left);
  // The digits between the bracket and the word stress its first syllable, so they count too.
  if (open == nullptr || !has_stress_digit(open, vars().word_right)) {
    if (syllables_between(vars().word_left, vars().word_right) == 1) {
      SyncMark* s = on_right(Stream::syllable, vars().word_left);
      write_syllable(s, syllable_end_after(s), 1);
    } else {
      warn_unstressed();
    }
    return proc.done(kDone);
  }
  for (SyncMark* s = on_right(Stream::syllable, vars().root_left);
       s != nullptr && strictly_before(s, vars().root_right);) {
    SyncMark* e = syllable_end_after(s);
    if (e == nullptr) break;
    if (int d = digit_for(s, e); d >= 0) write_syllable(s, e, d);
    s = e;
  }
  return proc.done(kDone);
}

}  // namespace korvan
