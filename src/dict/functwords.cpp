// Function words and frequent words: a ready pronunciation of one or two syllables for the
// words that are said most ("the", "because", "about"). A function word also becomes one of the
// word group's unaccented words, unless an inline command gave it a stress level; a frequent
// word gets the tokens of a whole word around its phones.
#include "dict/functwords.h"

#include "dict/dict_procedure.h"
#include "dict/functwords_entries.h"
#include "dict/word_callbacks.h"
#include "dict/word_dicts.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constinit WordMakingHooks the_hooks;

// One stressed syllable over l..r, or the pair of a two-syllable word.
void insert_syllables(SyllablePattern pattern, SyncMark* l, SyncMark* r, SyncMark* boundary) {
  if (pattern == SyllablePattern::one) {
    write(Stream::syllable, span(l, r), 1);
  } else {
    insert_stress_pair(static_cast<int>(pattern), boundary, nullptr);
  }
}

// Unaccented, as the function word it is, unless a command set its stress.
void mark_function_word() {
  TokenOf<Stream::word>& word = vars().word_template;
  if (word.get(Field::word_stress_level) != -1) return;
  word.set(Field::word_stress_level, 0);
  word.set(Field::word_function, Function::funct);
}

// Every stream a word spans, so that its marks stand in all of them: all but inp, inton_phr,
// sentence, nucleus and acoust_nuc.
void project_word_mark(SyncMark* m) {
  for (int i = index_of(Stream::word); i < kStreamCount; ++i) {
    Stream s = stream_at(i);
    if (s == Stream::nucleus || s == Stream::acoust_nuc) continue;
    project(m, {s});
  }
}

}  // namespace

WordMakingHooks& word_making_hooks() { return the_hooks; }

int insert_stress_pair(int pattern, SyncMark* boundary, SyncMark* /*other*/) {
  Procedure proc;
  if (!proc) return kFailed;
  auto p = static_cast<SyllablePattern>(pattern);
  if (p != SyllablePattern::second_stressed && p != SyllablePattern::first_stressed) {
    return proc.done(kDone);
  }
  bool second = p == SyllablePattern::second_stressed;
  Mark b = boundary;
  write(Stream::syllable, span(vars().word_left, b), second ? 0 : 1);
  write(Stream::syllable, span(b, vars().word_right), second ? 1 : 0);
  return proc.done(kDone);
}

int lookup_functwords(SyncMark* left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark l = left;
  Mark r = right;
  int label = find_entry(Dict::functwords, l, r);
  if (label == kNoEntry) return proc.done(kFailed);
  Mark boundary;
  SyllablePattern pattern = SyllablePattern::one;
  if (write_functword_phones(Dict::functwords, label, l, r, boundary, pattern) != kDone) {
    return proc.done(kFailed);
  }
  mark_function_word();
  insert_syllables(pattern, l, r, boundary);
  call_back(word_callbacks().mark_nuclei);
  call_back(word_callbacks().phone_stress);
  return proc.done(kDone);
}

int insert_word_tokens(SyncMark* boundary, SyncMark* /*other*/, int pattern) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark b = boundary;
  RuleVars& v = vars();
  insert_syllables(static_cast<SyllablePattern>(pattern), v.word_left, v.word_right, b);
  write(Stream::klatt, span(v.word_left, v.word_right), v.current_voice);
  write(Stream::DI, span(v.word_left, v.word_right), static_cast<int>(v.di_value));
  write(Stream::word, span(v.word_left, v.word_right), v.word_template);
  call_back(word_callbacks().mark_nuclei);
  if (v.accent_given == 0) {
    if (v.word_template.get(Field::word_stress_level) == -1) {
      v.word_template.set(Field::word_stress_level, 1);
    }
    v.content_word_seen = 1;
  }
  call_back(the_hooks.default_accents);
  call_back(the_hooks.reset_word_vars);
  return proc.done(kDone);
}

int lookup_freqwords(SyncMark* left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark l = left;
  Mark r = right;
  int label = find_entry(Dict::freqwords, l, r);
  if (label == kNoEntry) return proc.done(kFailed);
  Mark boundary;
  SyllablePattern pattern = SyllablePattern::one;
  if (write_functword_phones(Dict::freqwords, label, l, r, boundary, pattern) != kDone) {
    return proc.done(kFailed);
  }
  insert_word_tokens(boundary, nullptr, static_cast<int>(pattern));
  project_word_mark(vars().word_left);
  project_word_mark(vars().word_right);
  return proc.done(kDone);
}

}  // namespace korvan
