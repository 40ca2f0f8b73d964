// What the function-word and frequent-word dictionaries share: the syllables of a word of one
// or two syllables, and the word tokens that a frequent word is given around its phones.
#pragma once

#include "tessel/core/tessel.h"

namespace korvan {

// How a word's phones fall into syllables.
enum class SyllablePattern : int {
  one = 1,              // one stressed syllable
  second_stressed = 2,  // "again"
  first_stressed = 3,   // "into"
};

// The two syllable tokens of a two-syllable word, word_left..boundary and boundary..word_right:
// 0 then 1 for second_stressed, 1 then 0 for first_stressed; nothing for another pattern. The
// third mark is not read. kDone.
int insert_stress_pair(int pattern, SyncMark* boundary, SyncMark* other);

// Finishes a word that lookup_freqwords pronounced over word_left..word_right: its syllables,
// the voice, DI and word tokens, its nuclei and its default accent; the second mark is not read.
// kDone.
int insert_word_tokens(SyncMark* boundary, SyncMark* other, int pattern);

// The text rules that end the making of a word (the default accent, and the reset of the word
// variables for the next word). They stand below the dictionaries and hand these in; until
// then insert_word_tokens skips them.
struct WordMakingHooks {
  int (*default_accents)() = nullptr;
  int (*reset_word_vars)() = nullptr;
};
WordMakingHooks& word_making_hooks();

}  // namespace korvan
