// The letter-to-sound rules inside word pronunciation: the consonant and vowel passes over one
// root, the procedure of each letter, and the shared long-vowel and palatal rules.
//
// Every letter procedure is a rule procedure over the letters (`inp`) of the root between
// root_left and root_right, with `morph` as its boundary stream, so no context reaches into a
// neighbouring morph ("$" is the root end, "^" its start). It is called with the marks around
// one letter, writes the phones of the first alternative that holds over the letters that
// alternative takes (replacing what lay there), and moves `r` behind them: a digraph such as
// "ch" is taken whole, so its second letter is never visited on its own. kDone; a letter
// procedure ends with a default row and never fails.
#pragma once

#include <span>

#include "tessel/notation/rules.h"

namespace korvan {

// The letters' marks of the current root, from its first letter (the end of root_left's gap) to
// the end of root_right's gap; false when either is not in inp. The name rule sets walk the
// same span.
bool root_span(SyncMark*& from, SyncMark*& end);

// Phones run without a gap over the letter v..r: a consonant rule took it (the u of "qu").
bool under_phones(SyncMark* v, SyncMark* r);

// Two phone tokens of one phone name.
bool same_phone(const Token* a, const Token* b);

// The two passes over the root root_left..root_right; both always succeed.
int lts_consonants();
int lts_vowels();

// Consonant letters (y among them: it reads as a vowel or a consonant here).
int lts_b(Mark& l, Mark& r);
int lts_c(Mark& l, Mark& r);
int lts_d(Mark& l, Mark& r);
int lts_f(Mark& l, Mark& r);
int lts_g(Mark& l, Mark& r);
int lts_h(Mark& l, Mark& r);
int lts_j(Mark& l, Mark& r);
int lts_k(Mark& l, Mark& r);
int lts_l(Mark& l, Mark& r);
int lts_m(Mark& l, Mark& r);
int lts_n(Mark& l, Mark& r);
int lts_p(Mark& l, Mark& r);
int lts_q(Mark& l, Mark& r);
int lts_r(Mark& l, Mark& r);
int lts_s(Mark& l, Mark& r);
int lts_t(Mark& l, Mark& r);
int lts_v(Mark& l, Mark& r);
int lts_w(Mark& l, Mark& r);
int lts_x(Mark& l, Mark& r);
int lts_y(Mark& l, Mark& r);
int lts_z(Mark& l, Mark& r);

// Vowel letters, called by lts_vowels when long_vowel does not apply.
int lts_a(Mark& l, Mark& r);
int lts_e(Mark& l, Mark& r);
int lts_i(Mark& l, Mark& r);
int lts_o(Mark& l, Mark& r);
int lts_u(Mark& l, Mark& r);

// The long value of the vowel letter l..r (letter_token holds it) in an open-syllable or suffix
// context: kDone after writing it, kFailed when no rule applies or a blocking rule does (then
// the letter's own rules decide). r is not moved.
int long_vowel(Mark& l, Mark& r);
// The consonant before the i or u right of l turned palatal (nation, nature, vision): kDone
// after rewriting its phones, kFailed (nothing changed) otherwise.
int palatalize(SyncMark* l);

// Questions the letter rules share.

// The mark behind the letter right of m; null when none is.
SyncMark* after_letter(SyncMark* m);
// The letter right of m (an InpChar value); 0 when none is.
int letter_right(SyncMark* m);
// The phone token right of m across empty phone marks (a silent letter has none); none when m
// is not a phone mark.
PhoneContext phone_right_of(SyncMark* m);
// The root begins with these letters.
bool root_begins(const LetterPattern& p);
// The root (root_left..root_right) is in the set.
bool root_in(WordSet set);

// Runs a table as a letter procedure of its own: a frame with `morph` as boundary.
int letter_procedure(std::span<const LetterRule> rules, Mark& l, Mark& r);

// The stress rules' prefix test on the root, and the prefix rules' onset test from p.
bool root_has_prefix();
bool onset_ok_at(SyncMark* p);

}  // namespace korvan
