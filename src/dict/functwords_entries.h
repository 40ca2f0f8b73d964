// The entries of the function-word and frequent-word dictionaries that are more than one run of
// phones: words of two syllables, and the words whose phones hang on the next word ("have to").
#pragma once

#include "dict/dictionaries.h"
#include "dict/functwords.h"
#include "tessel/core/tessel.h"
#include "tessel/notation/literals.h"
#include "tessel/notation/variables.h"

namespace korvan {

struct TwoSyllables {
  int label;
  PhoneString first;
  PhoneString second;
  SyllablePattern pattern;
  bool syllabic_n = false;  // the n of the second syllable is a vowel: "couldn't" /k U/ /d n t/
};

// Writes the entry's phones over l..r and sets pattern; for two syllables, boundary := the new
// phone mark between them. kDone, or kFailed when the entry declines the word or a write fails.
int write_functword_phones(Dict d, int label, SyncMark* l, SyncMark* r, Mark& boundary,
                           SyllablePattern& pattern);

}  // namespace korvan
