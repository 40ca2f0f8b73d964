// The -s endings: the possessive ("cat's", "dogs'", "boss'") and the plural or third-person -s
// and -es ("cats", "babies", "potatoes", "churches"). Each cut moves root_right back to the stem
// end, repairs a stem spelling that the ending changed, and lays the suffix with /z/ or /Xz/;
// whether /z/ becomes /s/ after a voiceless phone is settled by the letter rules' suffix pass.
#include "rules/text/inp_text.h"
#include "rules/words/morph_letters.h"
#include "rules/words/morph_rules.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

bool in_set(WordSet set, SyncMark* a, SyncMark* b) { return in_word_set(set, Stream::inp, a, b); }

// The stem end of a possessive word w, or null when it has none.
SyncMark* possessive_stem_end(const LetterSpan& w) {
  SyncMark* l = vars().root_left;
  if (w.ends("'s")) return w.before_last(2);
  if (w.ends("s'") && in_set(WordSet::s_in_stem, l, w.before_last(1))) return w.before_last(1);
  if (w.ends("ss'") || w.ends("x'")) return w.before_last(1);
  if (w.ends("us'") || w.ends("is'")) {
    return in_set(WordSet::s_always_suffix, l, w.before_last(1)) ? w.before_last(2)
                                                                 : w.before_last(1);
  }
  if (w.ends("s'")) return w.before_last(2);
  return nullptr;
}

// One token y (or o) for the two letters that end the stem: babie -> baby, potatoe -> potato.
void respell_end(const LetterSpan& stem, const LetterString& letter) {
  replace(stem.before_last(2), stem.right_of(stem.size() - 1), letter);
}

bool sibilant_before_e(const LetterSpan& stem) {
  if (!stem.ends("e")) return false;
  return stem.ends_before(1, "ch") || stem.ends_before(1, "sh") || stem.ends_before(1, "ss") ||
         stem.ends_before(1, "zz") || stem.ends_before(1, "j") || stem.ends_before(1, "x");
}

// A listed -s word skips the ie rule: only its o and e are repaired.
void repair_stem(SyncMark* suffix_end, bool listed) {
  RuleVars& v = vars();
  LetterSpan stem(v.root_left, v.root_right);
  if (!listed && stem.ends("ie") && stem.size() >= 4 &&
      !in_set(WordSet::ie_kept_before_s, v.root_left, v.root_right)) {
    respell_end(stem, "y");
    return;
  }
  if (stem_shape_ok(v.root_left, v.root_right) != kDone && stem.ends("oe") &&
      !in_set(WordSet::oe_kept_before_s, v.root_left, suffix_end)) {
    respell_end(stem, "o");
    return;
  }
  if (sibilant_before_e(stem)) v.root_right = stem.before_last(1);
}

bool takes_xz(const LetterSpan& stem, const LetterSpan& suffix) {
  if (suffix.is("es")) return true;
  if (stem.ends("ce") || stem.ends("se") || stem.ends("ze") || stem.ends("ge")) return true;
  if (stem.ends("ss") && stem.vow_from_end(2)) return true;
  if ((stem.ends("s") || stem.ends("z") || stem.ends("x")) && stem.vow_from_end(1)) return true;
  const bool hissing = stem.ends("sh") || stem.ends("ch") || stem.ends("s") || stem.ends("z");
  return hissing && suffix.is("'s");
}

// Whether the root's one morph token ends where the stem does, so the cut splits it in two.
bool root_morph_spans_stem() {
  const RuleVars& v = vars();
  if (!is_defined(v.root_left, Stream::morph)) return false;
  TokenAt t = token_right(Stream::morph, v.root_left);
  return t && t.right() == nearest_right(Stream::morph, v.root_right);
}

}  // namespace

int possessive_suffix() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  const LetterSpan w(vars().root_left, vars().word_right);
  SyncMark* stem_end = possessive_stem_end(w);
  // An apostrophe and s with no stem before them ("'s") are no possessive.
  if (stem_end == nullptr || stem_end == w.left_of(0)) return proc.done(kFailed);
  vars().root_right = stem_end;
  s_suffix_phones(vars().word_right);
  return proc.done(kDone);
}

int es_stem() {
  Procedure proc{Stream::morph};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  Mark suffix_end = v.root_right.get();
  const LetterSpan root(v.root_left, v.root_right);
  // A lone "s" is the whole root, not a plural ending.
  if (!root.ends("s") || root.size() < 2 || in_set(WordSet::s_in_stem, v.root_left, v.root_right)) {
    return proc.done(kFailed);
  }
  const bool listed = in_set(WordSet::s_always_suffix, v.root_left, v.root_right);
  const char before = root.from_end(1);
  if (!listed && (before == 'i' || before == 'u' || before == 's')) return proc.done(kFailed);
  v.root_right = root.before_last(1);
  repair_stem(suffix_end, listed);
  s_suffix_phones(suffix_end);
  return proc.done(kDone);
}

int s_suffix_phones(SyncMark* end) {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (root_morph_spans_stem()) {
    erase(Stream::morph, span(v.root_left, end));
    lay_morph(v.root_left, v.root_right, MorphName::root);
  }
  lay_morph(v.root_right, end, MorphName::suf);
  v.lookup_rest = 1;
  const LetterSpan stem(v.root_left, v.root_right);
  const LetterSpan suffix(v.root_right, end);
  if (takes_xz(stem, suffix)) {
    write(Stream::phone, span(v.root_right, end), "/X z/");
  } else {
    write(Stream::phone, span(v.root_right, end), "/z/");
  }
  return proc.done(kDone);
}

}  // namespace korvan
