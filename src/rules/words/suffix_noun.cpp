// Noun suffixes: -ance, -ness, -ment, -or, -ship and the name endings -ford, -ston, -son, -ton,
// -man and -land. The name endings are cut only where the stem looks like a first part
// ("Washing|ton", but not "Clinton" or "Barton").
#include "rules/words/morph_rules.h"
#include "rules/words/pronounce_steps.h"
#include "rules/words/suffix_table.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using Kind = LetterRun::Kind;

bool ment_stem(const LetterSpan& s) { return !s.empty() && s.from_end(0) != 'u'; }

// -or after "at", after a stem of two vowel groups ending in s (profess|or, not sens|or), or
// after a vowel, consonants, a vowel and "ct" (direct|or).
bool or_stem(const LetterSpan& s) {
  if (s.ends("at")) return true;
  if (s.ends("s")) {
    const int k = 1 + s.con_run_before(1);
    if (!s.vow_from_end(k)) return false;
    const int cons = s.con_run_before(k + 1);
    return cons > 0 && s.vow_from_end(k + 1 + cons);
  }
  if (!s.ends("ct") || !s.vow_from_end(2)) return false;
  const int cons = s.con_run_before(3);
  return cons > 0 && s.vow_from_end(3 + cons);
}

// -ston after "ng" (Kingston), or after "le" behind a consonant other than l or r.
bool ston_stem(const LetterSpan& s) {
  if (s.ends("ng")) return true;
  return s.ends("le") && s.con_from_end(2) && s.from_end(2) != 'l' && s.from_end(2) != 'r';
}

// -ham after a stem that ends in letters that are no consonants, with consonants before them
// and one more non-consonant before those.
bool ham_stem(const LetterSpan& s) {
  int k = 0;
  while (k < s.size() && !s.con_from_end(k)) ++k;
  if (k == 0) return false;
  const int cons = s.con_run_before(k);
  return cons > 0 && k + cons < s.size() && !s.con_from_end(k + cons);
}

bool son_stem(const LetterSpan& s) { return s.from_end(0) != 's'; }

// -ton, unless after t, y, w, i or gh, or after a stem of consonants, vowels and an optional r or
// n: Washing|ton, but Clinton, Barton.
bool ton_stem(const LetterSpan& s) {
  if (s.ends("t") || s.ends("y") || s.ends("w") || s.ends("i") || s.ends("gh")) return false;
  return !s.shaped({{Kind::con}, {Kind::vow, 1}, {Kind::one_of, 0, 1, "rn"}});
}

bool land_stem(const LetterSpan&) {
  return in_word_set(WordSet::land_first_parts, Stream::inp, vars().root_left.get(),
                     vars().root_right.get());
}

constexpr SuffixRule kNounRules[] = {
    {"ance", kEDY},
    {"ability", kEDY},
    {"age", kEDY},
    {"edness", kEDY},
    {"ee", kED},
    {"ism", kED},
    {"ness", kRepairY},
    {"hood", kRepairY},
    {"ment", kRepairY, ment_stem},
    {"or", kRepairE, or_stem},
    {"less", kRepairY},
    {"ess"},
    {"dom"},
    {"ship"},
    {"eer"},
    {"ford"},
    {"ley"},
    {"strom"},
    {"ston", kNoRepair, ston_stem},
    {"ham", kNoRepair, ham_stem},
    {"son", kNoRepair, son_stem, true},
    {"sen", kNoRepair, son_stem, true},
    {"ton", kNoRepair, ton_stem},
};

constexpr SuffixRule kLandRules[] = {{"land", kNoRepair, land_stem}};

// The normaliser writes a capital as its lower-case letter marked upper case.
bool capital_first(const LetterSpan& root) {
  const Token* first = root.token(0);
  return first != nullptr && record_field(Stream::inp, token_data(first), Field::inp_letcase) ==
                                 static_cast<int>(LetterCase::upper);
}

// -man and -men after a listed first part or in a name: "sportsman" keeps the plural of its first
// part, sports + man.
SuffixCut man_suffix(Mark& end) {
  RuleVars& v = vars();
  const LetterSpan root(v.root_left, end);
  if (!(root.ends("man") || root.ends("men")) || root.size() < 4) return {};
  Mark stem_end = root.before_last(3);
  v.root_right = stem_end.get();
  if (!in_word_set(WordSet::man_first_parts, Stream::inp, v.root_left, v.root_right) &&
      !capital_first(root)) {
    v.root_right = end.get();
    return {};
  }
  if (LetterSpan(v.root_left, v.root_right).ends("s") && es_stem() == kDone) {
    lay_morph(stem_end, end, MorphName::suf);
    write(Stream::phone, span(stem_end, end), "/m x n/");
    return {"man", CutResult::kept};
  }
  v.root_right = stem_end.get();
  SyncMark* before = end;
  if (mark_suffix(end) != kDone) return {"man", CutResult::refused};
  return {"man", end.get() != before ? CutResult::cut : CutResult::kept};
}

SuffixCut noun_cut(Mark& end) {
  SuffixCut c = cut_suffix(kNounRules, end);
  if (c.result != CutResult::none) return c;
  c = man_suffix(end);
  if (c.result != CutResult::none) return c;
  return cut_suffix(kLandRules, end);
}

void noun_follow_ups(std::string_view s, Mark& end) {
  if (named(s, {"ability", "ee", "ship"}) && compound_follows()) return;
  if (named(s, {"ism", "ness", "less", "edness", "ess", "hood", "dom", "ship"}) &&
      first_success(end, {strip_noun_suffix, strip_ly_suffix, strip_er_suffix, strip_ing_suffix})) {
    return;
  }
  if (s == "ness" && first_success(end, {strip_ly_suffix, strip_ward_suffix})) return;
  if (named(s, {"ism", "ment", "ness"})) strip_adjective_suffix(end);
}

}  // namespace

int strip_noun_suffix(Mark& end) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (stripping_stops()) return proc.done(kFailed);
  if (run_step(pronounce_steps().lookup_ess_suffix, v.root_left.get(), end.get()) == kDone) {
    return proc.done(kDone);
  }
  const SuffixCut c = noun_cut(end);
  if (c.result == CutResult::cut) noun_follow_ups(c.suffix, end);
  return proc.done(c.held());
}

}  // namespace korvan
