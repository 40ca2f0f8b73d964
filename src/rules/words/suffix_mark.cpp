// The common work of a suffix cut and the three stem repairs. A stripper sets root_right to the
// stem end and names the repairs the suffix may call for; mark_suffix looks the suffix up, and
// only a listed suffix is cut: the stem gets back the final e the suffix dropped ("hop|ing" ->
// "hope"), loses the consonant it doubled ("hopp|ing" -> "hop") or its y ("happi|ness" ->
// "happy"), and the suffix becomes a `suf` morph with the dictionary's phones.
#include "dict/word_dicts.h"
#include "rules/text/inp_text.h"
#include "rules/words/morph_letters.h"
#include "rules/words/morph_rules.h"
#include "rules/words/pronounce_steps.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

void clear_repairs() {
  RuleVars& v = vars();
  v.suffix_e_repair = 0;
  v.suffix_undouble_repair = 0;
  v.suffix_y_repair = 0;
}

bool stem_refused(const LetterSpan& stem) {
  return stem.empty() || stem.is("y") || !stem.any_non_con();
}

bool stem_in(WordSet set, SyncMark* end) {
  return in_word_set(set, Stream::inp, vars().root_left, end);
}

bool stem_is_root() { return root_lookup(vars().root_left, vars().root_right) == kDone; }

bool one_of(char c, std::string_view set) { return c != '\0' && set.find(c) != set.npos; }

// A consonant, then a letter that is no consonant, then one consonant but x, w or h, or one of
// ls, ns, dg, ng: hop(ing), rins(ing), hing(ing).
bool short_vowel_closed(const LetterSpan& s) {
  int k = 0;
  if (s.ends("ls") || s.ends("ns") || s.ends("dg") || s.ends("ng")) {
    k = 2;
  } else if (s.con_from_end(0) && !one_of(s.from_end(0), "xwh")) {
    k = 1;
  } else {
    return false;
  }
  return s.size() > k && !s.con_from_end(k) && s.con_from_end(k + 1);
}

bool vowel_then(const LetterSpan& s, std::string_view tail) {
  return s.ends(tail) && s.vow_from_end(static_cast<int>(tail.size()));
}

// A consonant, one of e, a, ou, u, i, then ng: (re)venging, plunging.
bool vowel_ng(const LetterSpan& s) {
  if (!s.ends("ng")) return false;
  for (std::string_view v : {"e", "a", "ou", "u", "i"}) {
    if (s.ends_before(2, v) && s.con_from_end(2 + static_cast<int>(v.size()))) return true;
  }
  return false;
}

// l after b c d f g k p s t z, after any consonants and a vowel or y: (en)ab|ling, cycl(ing).
bool stop_l(const LetterSpan& s) {
  if (!s.ends("l") || !one_of(s.from_end(1), "bcdfgkpstz")) return false;
  const int k = 2 + s.con_run_before(2);
  return s.vow_from_end(k) || s.from_end(k) == 'y';
}

bool restores_e(const LetterSpan& s, const LetterSpan& suffix) {
  if (short_vowel_closed(s)) return true;
  if (vowel_then(s, "s") || vowel_then(s, "rs") || vowel_then(s, "th") || vowel_then(s, "g")) {
    return true;
  }
  if (vowel_ng(s)) return true;
  if (s.ends("c") || s.ends("v") || (s.ends("u") && s.con_from_end(1)) || s.ends("ast")) {
    return true;
  }
  if ((s.ends_before(1, "ua") || s.ends_before(1, "ui")) && s.con_from_end(0)) return true;
  if (stop_l(s)) return true;
  if (s.ends("l") && s.con_run_before(1) == 2 && s.vow_from_end(3)) return true;
  // The whole stem is a vowel letter and rg, dg or one consonant but x: urg(ing), edg(ing),
  // us(ing).
  if (s.size() == 3 && !s.con(0) && (s.ends("rg") || s.ends("dg"))) return true;
  if (s.size() == 2 && !s.con(0) && s.con(1) && s.at(1) != 'x') return true;
  if (s.ends("iat")) return true;
  return s.ends("e") && suffix.begins("ed");
}

void replace_last(const LetterSpan& stem, int count, const LetterString& letters) {
  replace(stem.before_last(count), stem.right_of(stem.size() - 1), letters);
}

}  // namespace

int mark_suffix(PointerVar& end) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  const LetterSpan stem(v.root_left, v.root_right);
  if (stem_refused(stem)) {
    v.root_right = end.mark;
    clear_repairs();
    return proc.done(kFailed);
  }
  if (run_step(pronounce_steps().lookup_suffixes, v.root_right.get(), end.mark, kSuffixPhones) !=
      kDone) {
    v.root_right = end.mark;
    clear_repairs();
    v.lookup_rest = 1;
    return proc.done(kDone);
  }
  if (v.suffix_e_repair == 1) restore_e_stem(v.root_right);
  if (v.suffix_undouble_repair == 1) undouble_stem(v.root_right);
  if (v.suffix_y_repair == 1) restore_y_stem(v.root_right);
  lay_morph(v.root_right, end.mark, MorphName::suf);
  end.mark = v.root_right;
  clear_repairs();
  v.lookup_rest = 1;
  return proc.done(kDone);
}

int restore_e_stem(SyncMark* stem_end) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (stem_is_root() || stem_in(WordSet::e_stems_kept, v.root_right)) return proc.done(kFailed);
  const LetterSpan s(v.root_left, v.root_right);
  const LetterSpan suffix(v.root_right, v.word_right);
  if ((s.ends("c") || s.ends("g")) && suffix.begins("abl")) return proc.done(kFailed);
  if (!restores_e(s, suffix)) return proc.done(kFailed);
  SyncMark* m = split_before(Stream::inp, stem_end);
  write_letters(Stream::inp, span(m, stem_end), "e");
  return proc.done(kDone);
}

int undouble_stem(SyncMark* stem_end) {
  Procedure proc;
  if (!proc) return kFailed;
  const LetterSpan s(vars().root_left, vars().root_right);
  const char last = s.from_end(0);
  if (!s.con_from_end(0) || !s.con_from_end(1) || s.from_end(1) != last) return proc.done(kDone);
  if (last == 'f' || last == 's' || last == 'l') return proc.done(kDone);
  if (stem_is_root() || stem_in(WordSet::no_double_letter_stems, stem_end)) {
    return proc.done(kFailed);
  }
  const LetterSpan again(vars().root_left, vars().root_right);
  const int last_letter = again.size() - 1;
  write_value(Stream::inp, again.before_last(2), again.right_of(last_letter),
              again.value(last_letter));
  return proc.done(kDone);
}

int restore_y_stem(SyncMark* stem_end) {
  Procedure proc;
  if (!proc) return kFailed;
  const LetterSpan s(vars().root_left, vars().root_right);
  if (!s.ends("i")) return proc.done(kFailed);
  if (stem_is_root() || stem_in(WordSet::no_y_stems, stem_end)) return proc.done(kFailed);
  const LetterSpan again(vars().root_left, vars().root_right);
  replace_last(again, 1, "y");
  return proc.done(kDone);
}

int test_verb_ending() {
  Procedure proc;
  if (!proc) return kFailed;
  const LetterSpan s(vars().root_left, vars().root_right);
  return proc.done(s.ends("ate") || s.ends("ize") || s.ends("ify") || s.ends("esce"));
}

}  // namespace korvan
