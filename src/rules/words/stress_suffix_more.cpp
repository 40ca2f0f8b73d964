// Where an ending class puts the stress, by the letters at its start E, on or around the
// syllable X that the class chose. Rows are tried in order; an ending with no row writes nothing.
#include "dict/word_dicts.h"
#include "rules/words/stress_rules.h"
#include "rules/words/stress_suffix_rules.h"
#include "rules/words/word_rules.h"

namespace korvan {
namespace {

using stress_suffix::direct;
using stress_suffix::root_syllable;

struct Row {
  SyncMark* e;
  Syl x;

  // Without "$" a pattern only has to fit the letters straight after E, so "ical" also takes the
  // ending "ically".
  bool at(const LetterPattern& p) const { return letters_from(e).right(p) != nullptr; }
  template <std::size_t N>
  bool at_any(const LetterPattern (&list)[N]) const {
    for (const LetterPattern& p : list) {
      if (at(p)) return true;
    }
    return false;
  }
  // X is the root's second syllable.
  bool second() const {
    Syl before = syllable_left_of(x, vars().root_left);
    return before && before.a == vars().root_left;
  }
  Syl left_or_x() const {
    Syl l = syllable_left_of(x, vars().root_left);
    return l ? l : x;
  }
};

// A value of 2 on X can still give the root its primary stress, because the walk to the left
// writes 1 as its first echo. With X the third syllable, plain(2, X) skips the second and writes 1
// on the first; plain(1, X) writes 2 there instead.
int plain(int v, Syl s) { return set_syllable_stress(v, s.a, s.b); }
int weighted(int v, Syl s) { return set_stress_weighted(v, s.a, s.b); }
int skip(int v, Syl s) { return set_stress_weighted_skip(v, s.a, s.b); }
bool in_gram_category(SyncMark* from) {
  return lookup_gram_category(from, vars().root_right) == kDone;
}

// The phones of the letter right of m become the one phone v.
void respell(SyncMark* m, PhoneSym v) {
  PhoneString one;
  one.push(v.value);
  respell_letter(letter_after(m), one);
}

constexpr LetterPattern kTionBefore[] = {"menta", "ienta", "fica", "iza", "ena", "enda"};
constexpr LetterPattern kSkipOne[] = {"o{con}+{~con}{con}+(ist|y)", "{~con}(path|gam)(ist|y)",
                                      "{~con}{con}*(phon|iatr)(ist|y)", "meter"};
constexpr LetterPattern kRow7[] = {"ina",  "ini", "ino", "itis", "ity",  "isi",
                                   "osis", "ell", "ett", "ency", "sory", "ular"};

// Has to run before the "[cgst]i[ao](l|n|us)$" row, which also fits "tion" but places the stress
// plainly. In "documentation" the letters left of E end in "menta", so the skipping placement is
// used.
bool tion_row(const Row& r) {
  if (!r.at("tion")) return false;
  for (const LetterPattern& p : kTionBefore) {
    if (letters(r.e).left(p) != nullptr) return true;
  }
  return false;
}

// "-aspa", "-ota": an a or o, then s and a letter read /p/, /t/ or /k/, or one non-vowel, then
// an o or a, ending the root.
bool vowel_consonant_vowel(const Row& r) {
  if (r.at("[ao]{~vow}[oa]$")) return true;
  if (!r.at("[ao]s.[oa]$")) return false;
  TokenAt stop = letter_after(letter_after(letter_after(r.e).right()).right());
  return phone_in(phone_after(stop.left()), "/p t k/");
}

bool first_rows(const Row& r) {
  if (r.at("ite$")) {
    if (in_gram_category(vars().root_left)) {
      direct(root_syllable(1), 1);
    } else {
      weighted(2, r.x);
    }
    return true;
  }
  // "-yde" goes with "-ide", as "-yte" with "-ite": it has no row of its own.
  if (r.at("(ide|yde|ode|tron|yte|{con}on)$")) return weighted(2, r.x), true;
  if (tion_row(r) || r.at_any(kSkipOne)) return skip(1, r.x), true;
  if (r.at("(ade|ette|esce|esse|ese|escent|esque)$") || r.at("[cgst]i[ao](l|n|us)$") ||
      vowel_consonant_vowel(r) || r.at("(igue|ique|ode)$")) {
    return plain(1, r.x), true;
  }
  return false;
}

bool row7(const Row& r) {
  if (!r.at_any(kRow7)) return false;
  if (SyncMark* itis = letters_from(vars().root_right).left("itis")) respell(itis, 'Y');
  // With exactly two syllables before the one where E lies, the second takes 1 with no echo, and
  // dict_stress_found is set as after a dictionary hit. Other counts leave the flag alone.
  if (r.at("ity") && syllables_between(vars().root_left, on_left(Stream::syllable, r.e)) == 2) {
    direct(root_syllable(2), 1);
    vars().dict_stress_found = 1;
    return true;
  }
  plain(1, r.x);
  return true;
}

bool row8(const Row& r) {
  if (!r.at("(ature|crat|ify|sfy|onym)")) return false;
  // For "sfy" E lies after the i, so the i is looked for from the root's end instead of from E.
  SyncMark* i = letters_from(vars().root_right).left("ify");
  if (i == nullptr) i = letters_from(vars().root_right).left("isfy");
  if (i != nullptr) {
    respell(i, 'I');
    respell(letter_before(vars().root_right).left(), 'Y');
  }
  plain(2, r.x);
  return true;
}

bool ate_ile_rows(Row& r) {
  if (r.at("ate")) {
    plain(2, r.x);
    // Comes after plain, so the 0 lands on X alone and a 1 written further left stays.
    if (in_gram_category(vars().word_left) || in_gram_category(vars().root_left)) direct(r.x, 0);
    return true;
  }
  if (!r.at("ile")) return false;
  // Only the letters before "ile" are looked up; suffix_stress has already tried the whole root
  // against this set.
  if (in_word_set(WordSet::second_syllable_roots, Stream::inp, vars().root_left, r.e)) {
    direct(root_syllable(2), 1);
    direct(r.x, 2);
    r.x = root_syllable(2);
    direct(r.x, 1);
  } else {
    plain(2, r.x);
  }
  if (in_gram_category(vars().root_left)) direct(r.x, 0);
  return true;
}

bool middle_rows(const Row& r) {
  // Must precede the next row, whose skipping placement could pass over the second syllable when
  // it is light. In "a-pol-o-gize" X is the fourth syllable and gets 2, the third is skipped and
  // "pol" gets 1.
  if (r.at("(ise|ize)") && letters(r.e).left("{vow}log") != nullptr) return plain(2, r.x), true;
  if (r.at("(atory|graph|ogue|og|sphere|ise|ize|yse|yze)")) return skip(2, r.x), true;
  if (r.at("(ical|ic|olysis)")) return weighted(1, r.x), true;
  if (r.at("mony")) {
    if (r.second()) {
      direct(root_syllable(1), 1);
    } else {
      weighted(2, r.x);
    }
    return true;
  }
  return false;
}

bool last_rows(const Row& r) {
  // A light X hands the stress to the syllable on its left, or keeps it when X is the root's
  // first.
  if (r.at("(ent|ence|ine)")) {
    return plain(1, syllable_weight(r.x.b) == kDone ? r.x : r.left_or_x()), true;
  }
  if (r.at("(ant|ance)")) {
    // Here the last letter of X decides, not its weight.
    return plain(1, is_vowel_letter(letter_before(r.x.b)) ? r.left_or_x() : r.x), true;
  }
  if (r.at("ous")) {
    // An X ending in a vowel phone passes the stress left, unless the phone just before "ous" is S
    // or J.
    const bool open = is_vowel(phone_before(r.x.b)) && !phone_in(phone_before(r.e), "/S J/");
    return weighted(1, open ? r.left_or_x() : r.x), true;
  }
  if (r.at(".ory")) {
    // The plain walk from a second syllable writes nothing on the word's first one, so its 1 is
    // written directly.
    if (r.second()) {
      direct(root_syllable(1), 1);
    } else {
      plain(2, r.x);
    }
    return true;
  }
  return false;
}

}  // namespace

int suffix_stress_more(SyncMark* ending, SyncMark* start, SyncMark* end) {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  Row r{ending, Syl{start, end}};
  if (ending == nullptr || !r.x) return proc.done(kDone);
  if (first_rows(r) || row7(r) || row8(r) || ate_ile_rows(r) || middle_rows(r)) {
    return proc.done(kDone);
  }
  // The result is dropped: kDone goes back even when no row fits, and ending_class then counts the
  // root as decided, so default_stress does not run.
  last_rows(r);
  return proc.done(kDone);
}

}  // namespace korvan
