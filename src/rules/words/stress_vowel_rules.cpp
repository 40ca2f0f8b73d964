// Whole-root fix-ups that depend on the stress, in order: s voiced before m or n after a stressed
// vowel ("prism"), a liquid drawn into the stressed syllable before it ("mer-it" -> "mer-it"
// with the r closing it), /x r/ joined into /R/ within and across syllables, "-ically" losing
// its "al"; then, for words read by the letter rules only, the voicing of s after prefixes and
// in "ex-", long vowels under stress ("-ize", "i-" before a vowel), /y/ before u ("reg-yu-lar"),
// and an /R/ before a reduced vowel split back into /r/ ("sev-R-al" -> "sev-ral").
#include "rules/words/stress_vowel_rules.h"

#include "rules/words/syllab_marks.h"
#include "rules/words/word_rules.h"

namespace korvan {
namespace vowel_rules {

bool stressed(Syl s) { return s && syllable_value_at(s.a) > 0; }

bool root_begins(const LetterPattern& p) { return letters_from(vars().root_left).right(p); }
bool root_ends(const LetterPattern& p) { return letters_from(vars().root_right).left(p); }

// The syllable that ends at m (a syllable mark in m's gap), or empty.
Syl syllable_ending_at(SyncMark* m) {
  SyncMark* end = on_left(Stream::syllable, m);
  if (end == nullptr || !same_place(end, m)) return {};
  end = gap_leftmost(Stream::syllable, end);
  SyncMark* start = syllable_start_before(end);
  return start != nullptr ? Syl{start, end} : Syl{};
}

}  // namespace vowel_rules

namespace {

using vowel_rules::root_ends;
using vowel_rules::stressed;
using vowel_rules::syllable_ending_at;

// Rule 1: "prism", "Thames": the rightmost s after a stressed vowel before n or an inner m.
void s_before_nasal() {
  TokenAt found{nullptr, Stream::inp};
  for (TokenAt c = letter_after(vars().root_left);
       c && strictly_before(c.left(), vars().root_right); c = letter_after(c.right())) {
    TokenAt s = letter_after(c.right());
    TokenAt n = s ? letter_after(s.right()) : s;
    if (!is_vowel_letter(c) || !letter_is(s, 's') || !stressed(syllable_ending_at(c.right()))) {
      continue;
    }
    const bool inner_m = letter_is(n, 'm') && strictly_before(n.right(), vars().root_right);
    if (letter_is(n, 'n') || inner_m) found = s;
  }
  respell_letter(found, "/z/");
}

// Rule 3: a vowel ending a stressed syllable draws the /r/ or /l/ after it in.
void liquid_closes_syllable() {
  vars().phone_iter = vars().root_left.get();
  SyncMark* end = on_right(Stream::phone, vars().word_right);
  for (TokenAt v = phone_after(vars().phone_iter, end);
       v && at_or_before(v.right(), vars().root_right); v = phone_after(vars().phone_iter, end)) {
    vars().phone_iter = v.right();
    TokenAt liquid = next_phone(v, end);
    Syl syl = syllable_ending_at(v.right());
    if (!is_vowel(v) || !syl || syllable_value_at(syl.a) != 1 ||
        gap_right_has(Stream::phone, v.right(), Stream::morph) || !phone_in(liquid, "/r l/") ||
        next_phone(liquid).has(Field::phone_tenseness, Tenseness::tense)) {
      continue;
    }
    Syl next = syllable_at(syl.b);
    if (!next || syllable_value_at(next.a) != 0 || !at_or_before(liquid.right(), next.b)) continue;
    resyllabify(syl.a, liquid.right(), next.b, 1, 0);
  }
  vars().phone_iter = vars().root_right.get();
}

// Rule 4: /x r/ inside one syllable becomes /R/, once per syllable.
void join_x_r_within() {
  for (Syl s = syllable_at(vars().word_left); s && at_or_before(s.b, vars().word_right);
       s = syllable_at(s.b)) {
    SyncMark* end = on_right(Stream::phone, s.b);
    for (TokenAt x = phone_after(s.a, end); x && at_or_before(x.right(), s.b);
         x = next_phone(x, end)) {
      TokenAt r = next_phone(x, end);
      if (phone_is(x, 'x') && phone_is(r, 'r') && at_or_before(r.right(), s.b) &&
          !gap_right_has(Stream::phone, x.right(), Stream::syllable)) {
        write(Stream::phone, span(x.left(), r.right()), "/R/");
        break;
      }
    }
  }
}

// Rule 5: /x/ closing a syllable and /r/ opening the next become /R/ in the first.
void join_x_r_across() {
  Mark at;
  at = vars().root_left.get();
  TokenAt first = phone_after(vars().root_left);
  SyncMark* end = on_right(Stream::phone, vars().word_right);
  for (TokenAt x = first; x && at_or_before(x.right(), vars().word_right);
       x = phone_after(at, end)) {
    at = x.right();
    TokenAt r = next_phone(x, end);
    Syl before = syllable_ending_at(x.right());
    if (!phone_is(x, 'x') || x.token == first.token || !before || !phone_is(r, 'r') ||
        !gap_left_has(Stream::phone, r.left(), Stream::syllable)) {
      continue;
    }
    if (gap_right_has(Stream::phone, x.right(), Stream::morph) &&
        !phone_in(next_phone(r), "/x X/")) {
      continue;
    }
    Syl after = syllable_at(before.b);
    const int kept = syllable_value_at(after.a);
    Mark r_end;
    r_end = r.right();
    write(Stream::phone, span(x.left(), r.right()), "/R/");
    resyllabify(before.a, r_end, after.b, 0, kept);
    at = after.b;
  }
}

// Rule 6: "basically": the root's "al" before "ly" loses its last phone and syllable.
void ically() {
  if (!root_ends("ical") || !letters_from(vars().root_right).right("ly")) return;
  Syl last = syllable_ending_at(vars().root_right);
  Syl before = syllable_left_of(last, vars().word_left);
  delete_phone(phone_before(vars().root_right));
  if (last && before) merge_syllables(before.a, last.b, syllable_value_at(before.a));
}

}  // namespace

int stressed_vowel_rules() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  s_before_nasal();
  if (vars().syllable_count <= 1) return proc.done(kDone);
  liquid_closes_syllable();
  join_x_r_within();
  join_x_r_across();
  ically();
  if (vars().word_found == 1) return proc.done(kFailed);
  vowel_rules::letter_rule_fixes();
  return proc.done(kDone);
}

}  // namespace korvan
