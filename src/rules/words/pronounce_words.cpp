// The word driver: every word of a group takes one of four roads to its phones, syllables and
// stress. Phones already laid by a bracketed transcription are kept; a function word comes whole
// from its dictionary; a word after a Spanish-name cue, or any word while a name mode is on, is
// read by a whole-word letter rule set; every other word takes the normal road of pronounce_word.
#include "rules/text/inp_text.h"
#include "rules/words/pronounce_steps.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// Whether m is reached from `from` rightwards over empty marks of s.
bool reaches_over_empty(Stream s, SyncMark* from, const SyncMark* m) {
  for (SyncMark* p = from; p != nullptr; p = next_empty_mark(s, p)) {
    if (p == m) return true;
  }
  return false;
}

// The first word of a sentence starts its group; in a later group the first word was pronounced
// ahead, as the previous group's look-ahead word.
SyncMark* first_unpronounced(SyncMark* group_left) {
  TokenAt w = token_right(Stream::word, group_left);
  if (!w || w.value() == 1) return group_left;
  return w.right();
}

// Phone tokens run from word_left to word_right: the word came in brackets.
bool phones_cover_word() {
  SyncMark* m = vars().word_left;
  SyncMark* end = vars().word_right;
  if (!is_defined(m, Stream::phone) || !is_defined(end, Stream::phone)) return false;
  int phones = 0;
  while (m != end) {
    Link next = right_link(m, Stream::phone);
    if (next.is_token()) {
      m = next.token()->right;
      ++phones;
    } else if (next.is_mark() && !is_defined(next.mark(), Stream::word)) {
      m = next.mark();
    } else {
      return next.mark() == end && phones > 0;
    }
  }
  return phones > 0;
}

bool is_function_word() {
  return token_right(Stream::word, vars().word_left).has(Field::word_function, Function::funct);
}

// The rule set a name mode (or a Spanish-name cue before the word) chooses, else null.
int (*name_rules())() {
  const RuleVars& v = vars();
  const PronounceSteps& s = pronounce_steps();
  if (v.spanish_names_mode == 1 || v.funct_mark_word == 1) return s.spanish_name_rules;
  if (v.romanized_names_mode == 1) return s.romanized_name_rules;
  if (v.slavic_names_mode == 1) return s.slavic_name_rules;
  if (v.simple_letters_mode == 1) return s.simple_letter_rules;
  return nullptr;
}

bool takes_name_rules() {
  const RuleVars& v = vars();
  return v.spanish_names_mode == 1 || v.funct_mark_word == 1 || v.romanized_names_mode == 1 ||
         v.slavic_names_mode == 1 || v.simple_letters_mode == 1;
}

void read_by_name_rules() {
  RuleVars& v = vars();
  const bool spanish = v.spanish_names_mode == 1 || v.funct_mark_word == 1;
  if (run_step(name_rules()) == kDone) {
    v.word_has_phones = 0;
  } else {
    pronounce_word();
  }
  if (spanish) v.funct_mark_word = 0;
}

// A member of the cue set makes the next word a Spanish name, and is itself a function word
// unless it begins with s ("san").
void note_spanish_cue() {
  RuleVars& v = vars();
  SyncMark* l = v.word_left;
  SyncMark* r = v.word_right;
  if (!is_defined(l, Stream::inp) || !is_defined(r, Stream::inp)) return;
  if (!in_word_set(WordSet::spanish_name_cues, Stream::inp, l, r)) return;
  v.funct_mark_word = 1;
  if (!is(char_after(l), InpChar::s)) {
    set(Stream::word, Field::word_function, span(l, r), Function::funct);
  }
}

void pronounce_one() {
  RuleVars& v = vars();
  if (phones_cover_word()) v.word_has_phones = 1;
  if (v.word_has_phones == 0 && run_step(pronounce_steps().lookup_functwords, v.word_left.get(),
                                         v.word_right.get()) == kDone) {
    if (is_function_word()) run_step(pronounce_steps().reduce_function_word);
    return;
  }
  if (takes_name_rules()) return read_by_name_rules();
  note_spanish_cue();
  pronounce_word();
}

}  // namespace

int pronounce_words() {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (!v.group_left || !v.words_right || !is_defined(v.group_left, Stream::word)) {
    return proc.done(kFailed);
  }
  v.word_left = gap_rightmost(Stream::word, first_unpronounced(v.group_left));
  Mark end = is_defined(v.words_right, Stream::word) ? gap_rightmost(Stream::word, v.words_right)
                                                     : v.words_right.get();
  proc.boundary({Stream::word});
  while (v.word_left.get() != end.get()) {
    TokenAt w = token_right(Stream::word, v.word_left);
    if (!w) break;
    v.word_right = w.right();
    if (is_defined(v.words_right, Stream::word) &&
        reaches_over_empty(Stream::word, v.words_right, v.word_left)) {
      break;
    }
    pronounce_one();
    v.word_left = gap_rightmost(Stream::word, v.word_right);
  }
  return proc.done(kDone);
}

int pronounce_word() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  const PronounceSteps& s = pronounce_steps();
  v.root_left = v.word_left;
  v.root_right = v.word_right;
  v.prefix_count = 0;  // counts this word's prefixes only when its morphology runs
  if (v.word_found == 0 && v.word_has_phones == 0) {
    morph_decompose();
    if (v.word_has_phones == 0) run_step(s.letter_to_sound);
  }
  run_step(s.syllabify);
  if (v.word_has_phones == 1 && v.prefix_count == 0) {
    run_step(s.spr_stress);
  } else if (v.syllable_count > 1) {
    run_step(s.assign_stress);
  }
  run_step(s.run_phone_split);
  mark_nuclei();
  phone_stress();
  v.word_has_phones = 0;
  v.word_found = 0;
  return proc.done(kDone);
}

}  // namespace korvan
