// Adjustments after a root's main stress is placed: a secondary stress on a heavy final syllable
// ("-oid", "-ight"), a stress moved off the root before a stress-bearing suffix ("-ee",
// "-ability") or swapped before "-able", a root's primary stress demoted after a stressed
// prefix, a clash of two stresses at the root's start removed, and "-ation" roots such as
// "station" whose first syllable takes everything up to its vowel.
#include "rules/words/stress_rules.h"
#include "rules/words/syllab_marks.h"
#include "rules/words/word_rules.h"

namespace korvan {
namespace {

constexpr LetterPattern kHeavyFinals[] = {
    "[aeo][bwx]", "een",     "(ac|oc|ak|ok|aq|oq)", "{con}eme", "ess", "ight", "mont", "{con}our",
    "{con}act",   "u{con}e", "(yll|ill)",           "ee{con}+", "oid", "yte"};

bool root_ends_in(const LetterPattern& p) { return letters_from(vars().root_right).left(p); }
bool after_root(const LetterPattern& p) { return letters_from(vars().root_right).right(p); }

// The first syllable of the root with value v.
Syl first_of_value(int v) {
  for (Syl s = syllable_at(vars().root_left); s && strictly_before(s.a, vars().root_right);
       s = syllable_at(s.b)) {
    if (syllable_value_at(s.a) == v) return s;
  }
  return {};
}

void final_secondary() {
  bool listed = false;
  for (const LetterPattern& p : kHeavyFinals) listed = listed || root_ends_in(p);
  listed = listed && !root_ends_in("ure");
  SyncMark* last = on_left(Stream::syllable, vars().root_right);
  if (!listed || syllable_value_at(syllable_start_before(last)) != 0 ||
      vars().except_stress_found == 1) {
    return;
  }
  Syl s0 = vowel_syllable(vars().root_right);
  if (s0 && syllable_value_at(s0.a) == 0) write_syllable(s0.a, s0.b, 2);
}

// The word ends with an "s" or "'s" right after the root.
bool plural_after_root() {
  SyncMark* e = letters_from(vars().root_right).right("('s|s)");
  return e != nullptr && gap_rightmost(Stream::inp, e) ==
                             gap_rightmost(Stream::inp, on_left(Stream::inp, vars().word_right));
}

// Steps that read the suffix after the root; true when the stress-bearing suffix applied.
bool suffix_shift() {
  if (after_root("(ability|eer|ee)")) {
    Syl one = first_of_value(1);
    if (one) write_syllable(one.a, one.b, 2);
    return true;
  }
  TokenAt next = morph_after(vars().root_right);
  const bool swap = after_root("able") || (root_ends_in("(ize|ise)") && after_root("ment")) ||
                    (root_ends_in("(ary|ory)") && next.is(MorphName::suf));
  if (!swap || plural_after_root()) return false;
  Syl two = first_of_value(2);
  Syl one = first_of_value(1);
  if (!two || !one) return false;
  write_syllable(two.a, two.b, 1);
  write_syllable(one.a, one.b, 2);
  return false;
}

void stressed_prefix() {
  TokenAt pre = token_left(Stream::morph, vars().root_left);
  if (!pre.is(MorphName::pre) || syllables_between(pre.left(), pre.right()) == 0) return;
  bool stressed = false;
  for (Syl s = syllable_at(pre.left()); s && at_or_before(s.b, pre.right()); s = syllable_at(s.b)) {
    stressed = stressed || syllable_value_at(s.a) == 1;
  }
  if (!stressed) return;
  Syl last{};
  for (Syl s = syllable_at(vars().root_left); s && at_or_before(s.b, vars().word_right);
       s = syllable_at(s.b)) {
    if (syllable_value_at(s.a) == 1) last = s;
  }
  if (last) write_syllable(last.a, last.b, 2);
}

void initial_clash() {
  Syl first = syllable_at(vars().root_left);
  if (!first || syllable_value_at(first.a) != 2 || syllable_value_at(first.b) <= 0 ||
      first.b == on_left(Stream::syllable, vars().root_right) || vars().dict_stress_found == 1) {
    return;
  }
  if (has_prefix() == kDone) {
    write_syllable(first.a, first.b, 0);
    return;
  }
  TokenAt last_letter = letter_before(first.b);
  const bool i_before_vowel =
      last_letter.is(InpChar::i) && is_vowel_letter(letter_after(last_letter.right()));
  if (syllable_weight(first.b) == kDone || i_before_vowel) return;
  write_syllable(first.a, first.b, 0);
}

void ation_root() {
  if (vars().word_found != 0 || !root_ends_in("^{~vow}*{vow}{con}*ation")) return;
  TokenAt c = letter_after(vars().root_left);
  while (c && !is_vowel_letter(c)) c = letter_after(c.right());
  if (!c) return;
  SyncMark* end = on_right(Stream::syllable, c.right());
  if (end != nullptr && strictly_before(vars().root_left, end))
    write_syllable(vars().root_left, end, 2);
}

}  // namespace

int stress_adjust() {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  final_secondary();
  suffix_shift();
  stressed_prefix();
  initial_clash();
  ation_root();
  return proc.done(kDone);
}

}  // namespace korvan
