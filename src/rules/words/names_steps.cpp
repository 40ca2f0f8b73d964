// The steps that the whole-word letter rule sets share around their letter walk.
#include "rules/words/morph_rules.h"
#include "rules/words/names_skeleton.h"
#include "rules/words/word_rules.h"
#include "tessel/core/access.h"

namespace korvan {

int name_word_letters(const NameLetterSet& set) {
  RuleVars& v = vars();
  v.root_left = v.word_left.get();
  v.root_right = v.word_right.get();
  // A word that came in brackets keeps the transcription's stress and vowels: the normal road
  // only syllabifies it, where the name stress and vowel reduction would rewrite it.
  if (v.word_has_phones == 1) return kFailed;
  if (root_lookup(v.root_left, v.root_right) == kDone) return kFailed;
  lay_morph(v.word_left, v.word_right, MorphName::root);
  name_letters(set);
  return kDone;
}

bool last_two_syllables(SyncMark*& a, SyncMark*& b) {
  RuleVars& v = vars();
  if (!is_defined(v.word_right, Stream::syllable)) return false;
  TokenAt last = token_left(Stream::syllable, v.word_right);
  if (!last || precedes(last.left(), v.word_left)) return false;
  TokenAt before = token_left(Stream::syllable, last.left());
  if (!before || precedes(before.left(), v.word_left)) return false;
  a = before.left();
  b = last.left();
  return true;
}

int penult_stress() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  SyncMark* a = nullptr;
  SyncMark* b = nullptr;
  if (!last_two_syllables(a, b)) return proc.done(kDone);
  Mark l = a;
  Mark r = b;
  return proc.done(set_syllable_stress(1, l, r));
}

int final_stress() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (!is_defined(v.word_right, Stream::syllable)) return proc.done(kDone);
  TokenAt last = token_left(Stream::syllable, v.word_right);
  if (!last || precedes(last.left(), v.word_left)) return proc.done(kDone);
  Mark a = last.left();
  return proc.done(set_syllable_stress(1, a, v.word_right));
}

int single_syllable_stress() {
  Procedure proc;
  if (!proc) return kFailed;
  return proc.done(write(Stream::syllable, span(vars().word_left, vars().word_right), 1));
}

int syllable_tokens_in_word() {
  RuleVars& v = vars();
  SyncMark* from = nearest_right(Stream::syllable, v.word_left);
  if (from == nullptr || !is_defined(v.word_right, Stream::syllable) ||
      precedes(v.word_right, from)) {
    return 0;
  }
  int n = 0;
  for (TokenAt t : tokens(Stream::syllable, from, v.word_right)) {
    if (t) ++n;
  }
  return n;
}

bool word_ends_in(const LetterPattern& p) {
  return letters_from(vars().word_right).left(p) != nullptr;
}

void finish_name_word(bool keep_vowels) {
  if (!keep_vowels) reduce_vowels();
  phone_split();
  // The other roads end with the phones' stress too; without it every vowel of a name would
  // keep the stress it was made with.
  phone_stress();
}

}  // namespace korvan
