// The stressed-vowel fix-ups of words that the letter rules read, rules in order: each looks at
// the root's letters and the values of its syllables and rewrites the phones of one letter.
#include "rules/words/stress_vowel_rules.h"
#include "rules/words/word_rules.h"

namespace korvan::vowel_rules {
namespace {

SyncMark* root_start() { return vars().root_left; }

// The letter after the first n letters of the root.
TokenAt root_letter(int n) {
  TokenAt c = letter_after(root_start());
  for (int i = 0; i < n && c; ++i) c = letter_after(c.right());
  return c;
}

Syl root_syl(int n) {
  SyncMark* a = nth_syllable_from(vars().root_left, n, vars().root_right);
  return a != nullptr ? Syl{a, syllable_end_after(a)} : Syl{};
}
int root_value(int n) { return syllable_value_at(root_syl(n).a); }

// Rule 8: "exact" /Igz-/: the x of "ex" before a vowel or h when the second syllable is stressed.
bool ex_voicing() {
  if (!root_begins("ex({vow}|h)") || !stressed(root_syl(2))) return false;
  // Phone by phone: a syllable starts between the two phones of the x.
  TokenAt x = root_letter(1);
  Mark at;
  at = x.left();
  for (TokenAt p = phone_after(at); p && at_or_before(p.right(), x.right()); p = phone_after(at)) {
    at = p.right();
    if (phone_is(p, 'k')) rewrite_phone(p, PhoneSym('g').value);
    if (phone_is(p, 's')) rewrite_phone(p, PhoneSym('z').value);
  }
  return true;
}

// Rule 10: the s after a prefix-like beginning is /z/: "absolve", "possess", "resist".
void s_after_prefix() {
  TokenAt s{nullptr, Stream::inp};
  if ((root_begins("(ab|ob|de)s{vow}[lrg]") || root_begins("poss{vow}")) && root_value(1) == 0) {
    s = root_letter(2);
  } else if (root_begins("(pre|re|po)s{vow}")) {
    TokenAt c = root_begins("pre") ? root_letter(3) : root_letter(2);
    if (gap_left_has(Stream::inp, c.left(), Stream::syllable)) s = c;
  } else if (root_begins("trans") &&
             phone_after(root_letter(5).left()).has(Field::phone_voicing, Voicing::voic)) {
    s = root_letter(4);
  }
  if (s) respell_letter(s, "/z/");
}

int phones_under(TokenAt c) {
  int n = 0;
  for (TokenAt p = phone_after(c.left()); p && at_or_before(p.right(), c.right());
       p = next_phone(p)) {
    ++n;
  }
  return n;
}

// Rule 11: "client", "diet": a stressed single-phone i before a vowel letter is /Y/.
void i_before_vowel() {
  for (TokenAt c = letter_after(root_start()); c && strictly_before(c.left(), vars().root_right);
       c = letter_after(c.right())) {
    if (letter_is(c, 'i') && is_vowel_letter(letter_after(c.right())) && phones_under(c) == 1 &&
        stressed(syllable_ending_at(c.right()))) {
      respell_letter(c, "/Y/");
    }
  }
}

// Rule 13: "-ize", "-ite", "-ine" under stress, read inside the root's own morph.
int final_ize() {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  if (SyncMark* e = letters_from(vars().root_right).left("{con}i[ztns]e")) {
    TokenAt i = letter_after(letter_after(e).right());
    if (stressed(syllable_holding(i.left()))) respell_letter(i, "/Y/");
  }
  return proc.done(kDone);
}

// Rules 12 to 15: long vowels at the root's start and end.
void long_vowels() {
  if (root_begins("i{con}{vow}") && !root_begins("i(m|n|dio|ter)"))
    respell_letter(root_letter(0), "/Y/");
  final_ize();
  if (SyncMark* e = letters_from(vars().root_right).left("{con}y")) {
    TokenAt y = letter_after(letter_after(e).right());
    Syl holding = syllable_holding(y.left());
    Syl before = syllable_left_of(holding, vars().root_left);
    if (before && syllable_value_at(before.a) == 0 && stressed(holding)) respell_letter(y, "/Y/");
  }
  if (SyncMark* e = letters_from(vars().root_right).left("{~vow}o{con}a")) {
    TokenAt o = letter_after(letter_after(e).right());
    if (stressed(syllable_ending_at(o.right()))) respell_letter(o, "/o/");
  }
}

// Rules 16 to 18: "vagary", "notable", "ceremony".
void vowels_before_endings() {
  if (root_begins("^{~vow}*{vow}{con}r*ary$") && root_value(1) == 1 && root_value(2) == 2) {
    TokenAt v = letter_after(root_start());
    while (v && !is_vowel_letter(v)) v = letter_after(v.right());
    PhoneString strong;
    strong.push(static_cast<std::uint8_t>(v.get(Field::inp_strong_pronunc)));
    if (v && strong.values[0] != 0) respell_letter(v, strong);
  }
  if (SyncMark* o_end = letters_from(vars().root_left).right("^{con}*o")) {
    TokenAt c = letter_after(o_end);
    TokenAt v = c ? letter_after(c.right()) : c;
    const bool ok = is_consonant_letter(c) && !letter_is(c, 'w') && !letter_is(c, 'x') &&
                    (letter_is(v, 'a') || letter_is(v, 'o')) && !letters(v.right()).right("tive") &&
                    stressed(root_syl(1));
    if (ok) respell_letter(letter_before(o_end), "/o/");
  }
  if (SyncMark* e = letters_from(vars().root_right).left("mony")) {
    TokenAt o = letter_after(letter_after(e).right());
    if (syllable_value_at(syllable_ending_at(o.right()).a) == 2) respell_letter(o, "/o/");
  }
}

// Rules 19 and 20: an initial a before the primary stress is reduced.
void initial_a() {
  if (root_begins("a{~vow}{vow}") && syllables_between(vars().root_left, vars().root_right) >= 3 &&
      root_value(1) == 2 && root_value(2) == 1) {
    respell_letter(root_letter(0), "/x/");
    write_syllable(root_syl(1).a, root_syl(1).b, 0);
    return;
  }
  if (root_begins("ka[nm]") && (root_value(1) == 2 || root_value(1) == 0) && root_value(2) == 1) {
    respell_letter(root_letter(1), "/x/");
  }
}

}  // namespace

void letter_rule_fixes() {
  if (!ex_voicing() && !root_begins("trans(s|ce)")) s_after_prefix();
  i_before_vowel();
  long_vowels();
  vowels_before_endings();
  initial_a();
  u_after_consonant();
  final_syllable_fixes();
}

}  // namespace korvan::vowel_rules
