// The stress-bearing suffix morphs and the ordered classes of root endings. Each class is a list
// of endings (matched leftwards from the root's end), an optional condition, and where the stress
// goes; first match wins.
#include "dict/word_dicts.h"
#include "rules/words/stress_rules.h"
#include "rules/words/stress_suffix_rules.h"
#include "rules/words/word_rules.h"

namespace korvan::stress_suffix {
namespace {

template <std::size_t N>
using Endings = const LetterPattern (&)[N];

// The start of the first of the endings that the root ends in, or null.
template <std::size_t N>
SyncMark* root_ends_in(Endings<N> list) {
  for (const LetterPattern& p : list) {
    if (SyncMark* e = letters_from(vars().root_right).left(p)) return e;
  }
  return nullptr;
}

SyncMark* root_ends_in(const LetterPattern& p) { return letters_from(vars().root_right).left(p); }

// A letter that is not a consonant lies in the root before e.
bool vowel_bearing(SyncMark* e) { return e != nullptr && letters(e).left("{~con}.*") != nullptr; }

Syl or_s0(Syl s, Syl s0) { return s ? s : s0; }

// What a class made of the root: nothing matched, the stress is written, or the default rule
// is to run (from t).
enum class Outcome { no_match, done, default_rule };
Outcome done(int /*placement result, ignored*/) { return Outcome::done; }

// The syllable that ends at the syllable mark at or right of the root's end, and the one before.
Syl last_root_syllable() {
  SyncMark* end = on_right(Stream::syllable, vars().root_right);
  SyncMark* start = syllable_start_before(end);
  return start != nullptr ? Syl{start, end} : Syl{};
}
Syl penultimate() { return syllable_left_of(last_root_syllable(), vars().root_left); }

// "-asp-a", "-ost-o": an a or o, s, a letter read /p/, /t/ or /k/, an a or o.
SyncMark* s_stop_between_vowels() {
  SyncMark* e = root_ends_in("[ao]s.[ao]");
  if (e == nullptr) return nullptr;
  TokenAt s = letter_after(letter_after(e).right());
  TokenAt stop = letter_after(s.right());
  return phone_in(phone_after(stop.left()), "/p t k/") ? e : nullptr;
}

constexpr LetterPattern kClass2[] = {"ade",   "crat", "esce", "esse",   "esque", "ette", "ese",
                                     "graph", "ide",  "yde",  "ise",    "yse",   "ite",  "yte",
                                     "ize",   "yze",  "igue", "ique",   "ify",   "sfy",  "ogue",
                                     "og",    "ode",  "onym", "sphere", "tron"};
constexpr LetterPattern kClass3[] = {"ierre", "iere", "ieme"};
constexpr LetterPattern kClass4[] = {"oni", "ozzi", "ett{vow}", "ell{vow}", "iccio", "icci", "ini",
                                     "ino", "ina",  "isi",      "ucci",     "usa",   "ito",  "ita",
                                     "eda", "illo", "illa",     "ura",      "achi"};
constexpr LetterPattern kClass5First[] = {"atory", "escent", "[cgst]i[ao](l|n|us)",
                                          "ic",    "itis",   "ina",
                                          "ine",   "mony",   "ent",
                                          "ant",   "ence",   "ance",
                                          "osis",  "ous",    "[^s]ory"};
constexpr LetterPattern kClass9[] = {"o{con}+{~con}{con}+(ist|y)",
                                     "{~con}path(ist|y)",
                                     "{~con}gam(ist|y)",
                                     "{~con}{con}*phon(ist|y)",
                                     "{~con}{con}*iatr(ist|y)",
                                     "meter",
                                     "ically",
                                     "ency",
                                     "ity",
                                     "sory",
                                     "ular"};

SyncMark* class5_ending() {
  if (SyncMark* e = root_ends_in(kClass5First)) return e;
  if (SyncMark* e = s_stop_between_vowels()) return e;
  return root_ends_in("[ao]{~vow}[ao]");
}

// Classes 1 to 7.
Outcome early_classes(Syl s0) {
  if (SyncMark* e = root_ends_in("ile"); e != nullptr && letters(e).left("{~con}.*{~con}.*")) {
    return done(suffix_stress_more(e, s0.a, s0.b));
  }
  if (SyncMark* e = root_ends_in(kClass2); vowel_bearing(e)) {
    return done(suffix_stress_more(e, s0.a, s0.b));
  }
  if (root_ends_in(kClass3) != nullptr) return done(set_stress_weighted_skip(1, s0.a, s0.b));
  if (root_ends_in(kClass4) != nullptr) {
    Syl p = penultimate();
    return p ? done(set_syllable_stress(1, p.a, p.b)) : Outcome::default_rule;
  }
  if (SyncMark* e = class5_ending(); vowel_bearing(e)) {
    Syl x = or_s0(left_in_root(s0, 1), s0);
    return done(suffix_stress_more(e, x.a, x.b));
  }
  if (root_ends_in("mentary") != nullptr && vars().syllable_count == 5) {
    Syl x = or_s0(left_in_root(s0, 2), s0);
    return done(set_syllable_stress(1, x.a, x.b));
  }
  SyncMark* e = root_ends_in("ary");
  if (e == nullptr || vars().syllable_count <= 3) return Outcome::no_match;
  if (syllables_between(vars().root_left, on_left(Stream::syllable, e)) == 1) {
    direct(root_syllable(1), 1);
    return Outcome::done;
  }
  Syl x = or_s0(left_in_root(s0, 1), s0);
  return done(set_syllable_stress(2, x.a, x.b));
}

// Classes 8 to 12.
Outcome middle_classes(Syl s0, SyncMark*& t) {
  if (vowel_bearing(root_ends_in("lty"))) {
    Syl first = root_syllable(1);
    direct(first, 1);
    t = first.b;
    return Outcome::default_rule;
  }
  if (SyncMark* e = root_ends_in(kClass9); vowel_bearing(e)) {
    Syl x = or_s0(left_in_root(s0, 2), s0);
    return done(suffix_stress_more(e, x.a, x.b));
  }
  if (vowel_bearing(root_ends_in("(ism|asm)"))) {
    // The syllables left of the primary stress take the usual alternation.
    direct(penultimate(), 2);
    Syl x = or_s0(left_in_root(s0, 2), s0);
    return done(set_syllable_stress(1, x.a, x.b));
  }
  if (vowel_bearing(root_ends_in("ature"))) {
    direct(root_syllable(1), 1);
    return Outcome::done;
  }
  if (vowel_bearing(root_ends_in("(ative|itive)"))) {
    Syl s2 = left_in_root(s0, 2);
    Syl s3 = left_in_root(s0, 3);
    const bool ia = spells_left(s0.a, "sia", vars().root_left) ||
                    spells_left(s0.a, "cia", vars().root_left) ||
                    spells_left(s0.a, "tia", vars().root_left);
    const bool s2_first = s2 && s2.a == vars().root_left;
    direct(s2_first || (ia && s3 && s3.a == vars().root_left) ? s2 : or_s0(s3, s0), 1);
    return Outcome::done;
  }
  return Outcome::no_match;
}

// Classes 13 to 15.
Outcome late_classes(Syl s0, SyncMark*& t) {
  if (root_ends_in("^{~vow}*.{con}ador") != nullptr) {
    // The syllable that holds the root's end: a suffix's consonant may close it ("matadors").
    Syl last = last_root_syllable();
    return done(last ? set_syllable_stress(2, last.a, last.b) : kFailed);
  }
  SyncMark* e = root_ends_in("ate");
  if (e == nullptr) return Outcome::no_match;
  if (letters_from(vars().root_right).right("or") == nullptr) {
    set_syllable_stress(2, s0.a, s0.b);
    if (syllables_between(vars().root_left, s0.a) == 1) direct(root_syllable(1), 1);
    return Outcome::done;
  }
  SyncMark* m = letter_after(e).right();  // before the "te"
  const int n = syllables_between(vars().root_left, m);
  if (n >= 3) {
    SyncMark* end = on_left(Stream::syllable, m);
    SyncMark* start = syllable_start_before(end);
    return done(start != nullptr ? set_syllable_stress(2, start, end) : kFailed);
  }
  if (n == 2) {
    direct(root_syllable(1), 1);
    direct(root_syllable(2), 2);
    t = root_syllable(2).a;
  }
  return Outcome::default_rule;
}

}  // namespace

bool decides(SyncMark* e, Syl s0) {
  if (letters_from(e).right("ic") != nullptr) {
    if (lookup_except_stress(vars().root_left, vars().root_right) != kDone) {
      set_stress_weighted(1, s0.a, s0.b);
    }
    return true;
  }
  if (letters_from(e).right("al") != nullptr) {
    if (in_word_set(WordSet::second_syllable_roots, Stream::inp, vars().root_left,
                    vars().root_right)) {
      second_syllable_primary();
      return true;
    }
    Syl s1 = left_in_root(s0, 1);
    Syl x = syllable_weight(s0.b) == kDone ? s0 : or_s0(s1, s0);
    set_syllable_stress(1, x.a, x.b);
    return true;
  }
  if (vars().suffix_found != 1) return false;
  if (letters_from(e).right("ability") != nullptr) {
    SyncMark* start = on_left(Stream::syllable, e);
    direct(syllable_at(syllable_end_after(start)), 1);
  } else if (letters_from(e).right("(hood|ship)") != nullptr) {
    direct(syllable_at(e), 2);
  } else if (letters_from(e).right("(eer|ee)$") != nullptr) {
    direct(syllable_at(on_left(Stream::syllable, e)), 1);
  }
  return false;
}

bool ending_class(Syl s0, SyncMark*& t) {
  Outcome o = early_classes(s0);
  if (o == Outcome::no_match) o = middle_classes(s0, t);
  if (o == Outcome::no_match) o = late_classes(s0, t);
  return o == Outcome::done;
}

}  // namespace korvan::stress_suffix
