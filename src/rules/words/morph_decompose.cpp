// Morphological decomposition of one word. The attempts run in a fixed order, each a step whose
// failure only moves on to the next: the possessive, the whole word in the words dictionary, the
// word as a known root, the one-syllable stem with its plural, prefixes, contractions and the
// plural, compounds or suffixes, compounds by word sets, and the short prefixes. The first
// attempt that leaves a known root ends the decomposition; a word nothing recognises is one bare
// root for the letter rules.
#include "rules/text/inp_text.h"
#include "rules/words/morph_rules.h"
#include "rules/words/pronounce_steps.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

void clear_word_flags() {
  RuleVars& v = vars();
  v.except_stress_found = 0;
  v.prefix_count = 0;
  v.root_count = 0;
  v.compound_split = 0;
  v.word_found = 0;
  v.dict_stress_found = 0;
  v.suffix_found = 0;
}

// A trailing apostrophe left by a possessive ("dogs'") is no letter of the word.
void drop_final_apostrophe() {
  Token* last = char_before(vars().word_right);
  if (is(last, InpChar::apostrophe)) erase(Stream::inp, span(last->left, last->right));
}

void lay_root_here() {
  RuleVars& v = vars();
  lay_morph(v.root_left, v.root_right, MorphName::root);
  v.root_count += 1;
}

bool rest_is_known_root() {
  RuleVars& v = vars();
  return v.lookup_rest == 1 && root_lookup(v.root_left, v.root_right) == kDone;
}

bool whole_word_known() {
  RuleVars& v = vars();
  if (run_step(pronounce_steps().lookup_words, v.word_left, v.root_right.get()) != kDone) {
    return false;
  }
  lay_morph(v.word_left, v.root_right, MorphName::root);
  v.word_found = 1;
  v.root_count += 1;
  return true;
}

// A one-syllable word loses at most its plural -s: "cats" is cat + s.
void one_syllable_word() {
  RuleVars& v = vars();
  es_stem();
  lay_root_here();
  if (v.lookup_rest == 1) root_lookup(v.root_left, v.root_right);
}

// The steps behind the prefixes: true when one of them found the root.
bool affixes_and_compounds() {
  RuleVars& v = vars();
  const PronounceSteps& s = pronounce_steps();
  clitic_suffixes();
  es_stem();
  if (rest_is_known_root()) return true;
  if (run_step(s.split_compound) != kDone) {
    strip_suffixes();
    if (rest_is_known_root()) return true;
  }
  if (v.compound_split == 0) run_step(s.split_compound_by_sets);
  if (v.compound_split != 0) return true;
  short_prefixes();
  return rest_is_known_root();
}

}  // namespace

int lay_morph(SyncMark* a, SyncMark* b, MorphName name) {
  return write_value(Stream::morph, a, b, static_cast<std::uint8_t>(name));
}

int morph_decompose() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  clear_word_flags();
  possessive_suffix();
  v.lookup_rest = 0;
  drop_final_apostrophe();
  if (whole_word_known()) return proc.done(kDone);
  if (root_lookup(v.root_left, v.root_right) == kDone) return proc.done(kDone);
  if (stem_shape_ok(v.root_left, v.root_right) == kDone) {
    one_syllable_word();
    return proc.done(kDone);
  }
  strip_prefixes();
  if (v.word_found == 1) return proc.done(kDone);
  if (affixes_and_compounds()) return proc.done(kDone);
  if (v.word_has_phones == 0) lay_morph(v.root_left, v.root_right, MorphName::root);
  v.root_count += 1;
  return proc.done(kDone);
}

int root_lookup(PointerVar& left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark l = left.mark;
  Mark r = right;
  if (user_dict_entry(l, r) == kDone) {
    left.mark = l;
    return proc.done(kDone);
  }
  const PronounceSteps& s = pronounce_steps();
  if (run_step(s.lookup_roots1, l, right) != kDone &&
      run_step(s.lookup_roots2, l, right) != kDone &&
      run_step(s.lookup_pnames, l, right) != kDone) {
    return proc.done(kFailed);
  }
  lay_morph(l, right, MorphName::root);
  vars().root_count += 1;
  vars().word_found = 1;
  left.mark = l;
  return proc.done(kDone);
}

int test_root_vowel() {
  Procedure proc;
  if (!proc) return kFailed;
  Token* c = char_after(vars().root_left);
  while (c != nullptr && !is_vowel_letter(c)) c = char_after(c->right);
  if (c == nullptr) return proc.done(kFailed);
  for (SyncMark* m = c->right; m != nullptr; m = next_empty_mark(Stream::inp, m)) {
    if (is_defined(m, Stream::syllable)) return proc.done(kDone);
  }
  return proc.done(kFailed);
}

}  // namespace korvan
